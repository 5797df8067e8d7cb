/*
 * Builds pieces of the city HUD from code and stores them in the InterfaceManager's fields,
 * through which the HUD drives them later. Taps go the other way: button handlers hold a Ref to
 * their target and call its methods. Order matters, since some builders use what is already there:
 * AddFloorPanel needs the auto-call group, AddBattleControls needs the experience text and the
 * police star group, and MoveBattleButtonsIntoTheBattleHead needs the battle head, the boss button
 * and the switch. Picture-only parts go through Decorative once their children exist, so that they
 * do not catch taps.
 */
#include "city/CityHudParts.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UiBuild.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/PoliceEventHandler.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/world/TalentButtonData.h"
#include "fx/BaseBoxData.h"
#include "fx/EnableAndDisableAnimator.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiGroup.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipPlayer.h"

namespace content {

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  for (int32_t i = 0; i < 3; ++i) {
    // The three buttons are centred on the root, 120 apart: x is -120, 0 and 120.
    auto& o = UiObject("TalentButton" + std::to_string(i), hudRoot, {-120.0f + 120.0f * static_cast<float>(i), -500},
                       {100, 100});
    auto& b = o.Add<game::TalentButtonData>();
    b.index = i;
    b.talentFrame = o.Add<platform::Image>();
    b.talentIcon = Picture("Icon", o);
    b.blockImage = Picture("Block", o);
    // The block picture starts unfilled and the flash below starts with alpha 0, so neither covers
    // the icon at first.
    b.blockImage->SetFillAmount(0);
    b.frameEffect = Picture("Flash", o);
    b.frameEffect->SetColor({1, 1, 1, 0});
    b.timeText = Text("Time", o);
    b.nameText = Text("Name", o);
    platform::Ref<game::TalentButtonData> ref(b);
    auto& button = o.Add<platform::Button>();
    // The handler captures the Ref, not the local reference b, and tests it on each tap, so a tap
    // does nothing once the button data is gone.
    button.onClick.Subscribe(o, [ref] {
      if (ref) ref->SelectButton();
    });
    b.talentButton = button;
    // The slot must equal b.index, as both come from the same i; talentButtons needs room for
    // three.
    hud.talentButtons[static_cast<size_t>(i)] = b;
  }
}

void AddPoliceWarning(platform::SceneObject& hudRoot) {
  auto& o = UiObject("PoliceEvent", hudRoot, {0, 200}, {400, 80});
  auto& warning = o.Add<game::PoliceEventHandler>();
  auto& group = UiObject("buttonGroup", o, {0, 0}, {400, 80});
  // Only the inner group is hidden. The outer object with the handler stays active, so the handler
  // can still bring the group up.
  group.SetActive(false);
  warning.buttonGroup = group;
  auto& clips = group.Add<platform::ClipPlayer>();
  // Without this the warning clip could play as soon as it is created instead of when the police
  // event asks for it.
  clips.playOnCreate = false;
  clips.AddClip("ui_policeComing", 1.5f);
  warning.warningAniamtion = clips;
}

namespace {

constexpr std::string_view kBossBarShowState = "BossInfo_show";

// The player's bar warns while the hp is low: "PlayerInfo" over its idle
// state; the boss's bar comes in by "BossInfo_show" whenever it shows.
std::shared_ptr<const platform::AnimationControllerDef> InfoBarAnimator(game::RoleType role) {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = "PlayerInfo";
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "PlayerInfo_idle", .length = 1.0f, .loop = true});
  layer.states.push_back({.name = "PlayerInfo", .length = 0.6f, .loop = true});
  // Only the boss's controller has the show state, so asking the player's bar for it would find
  // nothing. The name comes from the constant that AddInfoBars also uses, which keeps the two
  // equal.
  if (role == game::RoleType::Boss) layer.states.push_back({.name = std::string(kBossBarShowState), .length = 0.4f, .loop = false});
  def->layers.push_back(std::move(layer));
  return def;
}

// Builds either bar, with role choosing the parts that differ. The boss gets strengthTypeText and
// no hpTotalValue, the player the reverse, so code that reads these fields must look at the role
// or test for null.
game::InterfaceInfoData& InfoBar(const char* name, platform::SceneObject& hudRoot, platform::Vec2 at, game::RoleType role) {
  auto& o = UiObject(name, hudRoot, at, {320, 70});
  auto& bar = o.Add<game::InterfaceInfoData>();
  bar.roleType = role;
  // The boss's frame is its own child: the set-up sizes it by the boss's strength.
  if (role == game::RoleType::Boss) bar.frame = Picture("frame", o);
  else bar.frame = o.Add<platform::Image>();
  bar.nameText = UiLabel("nameText", o, {0, 20}, {300, 30}, "");
  bar.hpBar = Picture("hpBar", o);
  bar.hpBar->SetFillAmount(1);
  bar.hpValue = UiLabel("hpValue", o, {120, -15}, {80, 30}, "100 %");
  if (role == game::RoleType::Boss) bar.strengthTypeText = UiLabel("strengthTypeText", o, {-120, -15}, {120, 30}, "");
  else bar.hpTotalValue = UiLabel("hpTotalValue", o, {-60, -15}, {180, 30}, "");
  auto& animator = o.Add<platform::AnimationController>();
  animator.SetController(InfoBarAnimator(role));
  bar.animator = animator;
  return bar;
}

// A progress mark: it plays "ProgressSlot" when it lights.
std::shared_ptr<const platform::AnimationControllerDef> ProgressSlotAnimator() {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = "ProgressSlot";
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "ProgressSlot", .length = 0.5f, .loop = false});
  def->layers.push_back(std::move(layer));
  return def;
}

// Pictures that only show: taps pass through them to what lies below.
void Decorative(platform::SceneObject& root) {
  // An image whose own object has a Button keeps its pointer target, because the button is tapped
  // through it. The test looks at that object only, so an icon on a child of a button is made to
  // let taps through. Images added after this call are not changed.
  for (platform::Image* image : root.GetAllInChildren<platform::Image>(true))
    if (!image->object().Get<platform::Button>()) image->pointerTarget = false;
}

// A box with a picture and a number, as the floor and buff boxes hold them.
game::BaseBoxData& Box(const std::string& name, platform::SceneObject& parent, platform::Vec2 at) {
  auto& o = UiObject(name, parent, at, {60, 60});
  auto& box = o.Add<game::BaseBoxData>();
  box.baseImage = o.Add<platform::Image>();
  box.baseText = UiLabel("baseText", o, {0, -20}, {60, 24}, "");
  return box;
}

}  // namespace

void AddFloorPanel(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  auto& head = UiObject("topGroupBase", hudRoot, {0, 200}, {400, 80});
  hud.topGroupBase = head;
  for (int32_t i = 0; i < 5; ++i) {
    // Five boxes, 80 apart, centred on the head: x runs from -160 to 160. The order they are added
    // in is their index in floorGroups.
    auto& box = Box("floorGroup_" + std::to_string(i), head, {-160.0f + 80.0f * static_cast<float>(i), 0});
    // The boss mark takes the number's place on boss floors.
    box.baseImage_2 = Picture("bossMark", box.object());
    box.baseImage_2->object().SetActive(false);
    hud.floorGroups.emplace_back(box);
  }
  auto& pvp = UiObject("topGroupPvp", hudRoot, {0, 200}, {400, 80});
  hud.vsText = UiLabel("vsText", pvp, {0, 0}, {400, 40}, "");
  // The pvp head lies at the same place and size as topGroupBase, so it starts hidden to keep the
  // two from overlapping.
  pvp.SetActive(false);
  hud.topGroupPvp = pvp;

  auto& progress = UiObject("progressGroup", hudRoot, {0, 160}, {200, 30});
  hud.progressGroup = progress;
  // The bar starts with zero width, matching the "0 %" text, and the HUD is given its rect rather
  // than its image, so progress is a matter of width, not of fill.
  auto& bar = UiObject("progressBar", progress, {0, 0}, {0, 20});
  bar.Add<platform::Image>();
  hud.progressBar = *bar.Get<platform::UiRect>();
  hud.progressText = UiLabel("progressText", progress, {120, 0}, {80, 30}, "0 %");
  // The loop follows the size of the HUD's array, so the marks always match its slots. With three
  // of them, x is -32, 31.3 and 94.6.
  for (size_t i = 0; i < hud.prgressImages.size(); ++i) {
    auto& mark = UiObject("prgressImage_" + std::to_string(i), progress,
                          {-32.0f + 63.3f * static_cast<float>(i), 0}, {24, 24});
    mark.Add<platform::Image>();
    mark.Add<platform::AnimationController>().SetController(ProgressSlotAnimator());
    mark.SetActive(false);
    hud.prgressImages[i] = mark;
  }
  auto& soon = UiObject("maxFloorComingSoonText", hudRoot, {0, 160}, {300, 30});
  soon.Add<platform::Label>();
  soon.SetActive(false);
  hud.maxFloorComingSoonText = soon;

  // The auto-call switch: a tap flips it.
  platform::SceneObject& group = *hud.autoCallBossGroup;
  // The group is not made here: hud.autoCallBossGroup is dereferenced just above, so it must be
  // set before this function is called.
  hud.autoCallBossFrame = group.Add<platform::Image>();
  const platform::Ref<game::InterfaceManager> ref(hud);
  group.Add<platform::Button>().onClick.Subscribe(group, [ref] {
    if (ref) ref->AutoCallBossButton();
  });
  hud.autoCallBossOn = UiObject("autoCallBossOn", group, {30, 0}, {40, 40});
  hud.autoCallBossOff = UiObject("autoCallBossOff", group, {-30, 0}, {40, 40});
  // The switch starts in its off look: the on part is hidden and the off part stays visible.
  hud.autoCallBossOn->SetActive(false);
  // Comes last because it reaches only images that already exist under these four roots. The
  // auto-call group is not among them.
  for (platform::SceneObject* part : {&head, &pvp, &progress, &soon}) Decorative(*part);
}

void AddBattleControls(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  hud.uiBase = hudRoot;
  // When the value group is missing, the experience group goes straight under the root, so the bar
  // still exists but is not hidden together with the player's values.
  platform::Transform* values = hudRoot.transform().Find(kPlayerValueGroup);
  auto& exp = UiObject("expGroup", values ? values->object() : hudRoot, {-300, 260}, {160, 30});
  hud.expGroup = exp;
  hud.expBar = Picture("expBar", exp);
  hud.expBar->SetFillAmount(0);
  // The text already exists and is only moved under the new group. With false its local values are
  // kept, so it is now placed relative to expGroup, not to its former parent. hud.expText must be
  // set beforehand.
  hud.expText->object().transform().SetParent(&exp.transform(), false);

  auto& battle = UiObject(std::string(kBattleHead), hudRoot, {0, 0}, kScreenPanel);
  hud.uiBattle = battle;
  // The reload button under the magazine and its bar: a tap reloads the gun
  // (the icons and the bar over it let taps through).
  auto& reload = UiObject(std::string(kReloadButton), battle, {266, -435}, {170, 60});
  // This image shares its object with the Button added below, which is why Decorative, run on the
  // whole battle head at the end, leaves it able to take taps.
  reload.Add<platform::Image>();
  const platform::Ref<game::InterfaceManager> ref(hud);
  reload.Add<platform::Button>().onClick.Subscribe(reload, [ref] {
    if (ref) ref->PlayerReloadingButton();
  });
  for (int32_t i = 0; i < 12; ++i) {
    // Twelve bullets side by side, 12 apart: x goes from 200 for the first to 332 for the last.
    auto& bullet = UiObject("gunBullet_" + std::to_string(i), battle, {200.0f + 12.0f * static_cast<float>(i), -420},
                            {10, 30});
    hud.gunBullets.emplace_back(bullet.Add<platform::Image>());
  }
  hud.reloadingBar = UiObject("reloadingBar", battle, {270, -450}, {150, 10}).Add<platform::Image>();
  hud.reloadingBar->SetFillAmount(0);
  for (int32_t i = 0; i < 5; ++i) {
    // The boxes stack downwards in steps of 70: y is 100, 30, -40, -110 and -180. They start
    // hidden.
    auto& buff = Box("potionBuffBox_" + std::to_string(i), battle, {-300, 100.0f - 70.0f * static_cast<float>(i)});
    buff.object().SetActive(false);
    hud.potionBuffBoxes.emplace_back(buff);
  }
  auto& tower = UiObject("uiTower", hudRoot, {0, 0}, kScreenPanel);
  // The tower head fills the same panel as the battle head, so only the battle head is active at
  // the start.
  tower.SetActive(false);
  hud.uiTower = tower;

  // The star group must be set before this call, as it is dereferenced without a test.
  platform::SceneObject& stars = *hud.policeStarsGroup;
  for (int32_t i = 0; i < 5; ++i) {
    auto& star = UiObject("policeStar_" + std::to_string(i), stars, {-100.0f + 50.0f * static_cast<float>(i), 0},
                          {40, 40});
    // The stars start hidden, so the row is empty until the HUD switches some on.
    star.SetActive(false);
    hud.policeStars.emplace_back(star.Add<platform::Image>());
  }
  for (platform::SceneObject* part : {&exp, &battle, &stars}) Decorative(*part);
}

void MoveBattleButtonsIntoTheBattleHead(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  platform::SceneObject* battle = hud.uiBattle.get();
  // The switch is searched for from the root by its bare name, so this has to happen before the
  // move. Afterwards its path is kAutoCallBossSwitchPath.
  platform::Transform* autoCall = hudRoot.transform().Find(kAutoCallBossSwitch);
  // All three are tested before anything moves, so a wrong build order logs an error and leaves
  // the HUD as it was, not half moved.
  if (!battle || !hud.uiBossButton || !autoCall) {
    platform::Log::Error("city HUD: the battle head, the boss button and the auto-call switch must be placed first");
    return;
  }
  // The battle head has the root's size and centre: local places stay.
  std::vector<platform::Transform*> moved{&hud.uiBossButton->transform(), autoCall};
  // Empty talent slots are skipped without an error, so talent buttons added after this call stay
  // outside the battle head.
  for (const auto& talent : hud.talentButtons)
    if (talent) moved.push_back(&talent->transform());
  // The false keeps local positions instead of screen positions. That is right only while the
  // battle head shares the root's size and centre.
  for (platform::Transform* t : moved) t->SetParent(&battle->transform(), false);
}

void AddHudLayers(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  // Creation order sets the drawing order among siblings: layer 5 lies lowest, layer 6 above it
  // and the broken glass on top.
  hud.uiLayer5 = UiObject("uiLayer5", hudRoot, {0, 0}, kScreenPanel);
  hud.uiLayer6 = UiObject("uiLayer6", hudRoot, {0, 0}, kScreenPanel);
  // The cracked screen only shows; taps pass through it.
  auto& glass = UiObject("brokenGlass", hudRoot, {0, 0}, kScreenPanel);
  glass.Add<platform::Image>().pointerTarget = false;
  auto& group = glass.Add<platform::UiGroup>();
  group.blocksPointer = false;
  group.interactable = false;
  // The glass is hidden twice, by alpha 0 and by being inactive, so showing it takes both
  // switching the object on and raising the alpha.
  group.SetAlpha(0);
  glass.SetActive(false);
  hud.brokenGlassCanvasGroup = group;
}

void AddInfoBars(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  // The bars mirror each other, the player's at x -450 on the left and the boss's at 450 on the
  // right.
  hud.playerInfo = InfoBar("playerInfo", hudRoot, {-450, 200}, game::RoleType::Player);
  hud.bossInfo = InfoBar("bossInfo", hudRoot, {450, 200}, game::RoleType::Boss);
  // Shown by a boss fight's set-up only, coming in each time.
  hud.bossInfo->object().Add<game::EnableAndDisableAnimator>().animationName = std::string(kBossBarShowState);
  // Hidden only after the show animation's component has its state name, so the name is already
  // set when the bar is first switched on.
  hud.bossInfo->object().SetActive(false);
  // None, hand gun, machine gun, sniper gun, shot gun.
  hud.strengthTypeColors = {{1, 1, 1, 1}, {1, 0.85f, 0.2f, 1}, {1, 0.45f, 0.1f, 1}, {0.3f, 0.7f, 1, 1}, {0.9f, 0.2f, 0.2f, 1}};
}

}  // namespace content
