#include "city/CityHudParts.h"

#include <memory>
#include <string>

#include "UiBuild.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/PoliceEventHandler.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/world/TalentButtonData.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipPlayer.h"

namespace content {

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  for (int32_t i = 0; i < 3; ++i) {
    auto& o = UiObject("TalentButton" + std::to_string(i), hudRoot, {-120.0f + 120.0f * static_cast<float>(i), -500},
                       {100, 100});
    auto& b = o.Add<game::TalentButtonData>();
    b.index = i;
    b.talentFrame = o.Add<platform::Image>();
    b.talentIcon = Picture("Icon", o);
    b.blockImage = Picture("Block", o);
    b.blockImage->SetFillAmount(0);
    b.frameEffect = Picture("Flash", o);
    b.frameEffect->SetColor({1, 1, 1, 0});
    b.timeText = Text("Time", o);
    b.nameText = Text("Name", o);
    platform::Ref<game::TalentButtonData> ref(b);
    auto& button = o.Add<platform::Button>();
    button.onClick.Subscribe(o, [ref] {
      if (ref) ref->SelectButton();
    });
    b.talentButton = button;
    hud.talentButtons[static_cast<size_t>(i)] = b;
  }
}

void AddPoliceWarning(platform::SceneObject& hudRoot) {
  auto& o = UiObject("PoliceEvent", hudRoot, {0, 200}, {400, 80});
  auto& warning = o.Add<game::PoliceEventHandler>();
  auto& group = UiObject("buttonGroup", o, {0, 0}, {400, 80});
  group.SetActive(false);
  warning.buttonGroup = group;
  auto& clips = group.Add<platform::ClipPlayer>();
  clips.playOnCreate = false;
  clips.AddClip("ui_policeComing", 1.5f);
  warning.warningAniamtion = clips;
}

namespace {

// The player's bar warns while the hp is low: "PlayerInfo" over its idle state.
std::shared_ptr<const platform::AnimationControllerDef> InfoBarAnimator() {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = "PlayerInfo";
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "PlayerInfo_idle", .length = 1.0f, .loop = true});
  layer.states.push_back({.name = "PlayerInfo", .length = 0.6f, .loop = true});
  def->layers.push_back(std::move(layer));
  return def;
}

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
  animator.SetController(InfoBarAnimator());
  bar.animator = animator;
  return bar;
}

}  // namespace

void AddInfoBars(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  hud.playerInfo = InfoBar("playerInfo", hudRoot, {-450, 200}, game::RoleType::Player);
  hud.bossInfo = InfoBar("bossInfo", hudRoot, {450, 200}, game::RoleType::Boss);
  // Shown by a boss fight's set-up only.
  hud.bossInfo->object().SetActive(false);
  // None, hand gun, machine gun, sniper gun, shot gun.
  hud.strengthTypeColors = {{1, 1, 1, 1}, {1, 0.85f, 0.2f, 1}, {1, 0.45f, 0.1f, 1}, {0.3f, 0.7f, 1, 1}, {0.9f, 0.2f, 0.2f, 1}};
}

}  // namespace content
