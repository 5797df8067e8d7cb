/*
 * Builds the four city screens, the visual effect manager and the talent effects from scene
 * objects, and registers them with icon atlases and equipment models under their resource paths.
 * RegisterCityFxContent drives it all: it gives the asset registry builder functions that fill the
 * root they are handed. The atlas helpers look up what already lies under a path and add to it, so
 * several calls can fill one atlas. Screen handlers sit on active roots with their visible parts
 * in hidden groups, and the buttons find their target through a singleton at the moment of the
 * tap.
 */
#include "city/fx/CityFxContent.h"

#include "UiBuild.h"

#include <memory>
#include <string>

#include "city/ModelLayers.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/PopupRewardHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GunBodyNode.h"
#include "data/ResourcePaths.h"
#include "fx/AudioCon.h"
#include "fx/BendingTravelAnimation.h"
#include "fx/Lighting.h"
#include "fx/MeshAnime.h"
#include "fx/ShotSpeedSync.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/sound/SoundSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace content {

namespace {

using game::ResourcePaths;
using platform::SceneObject;

constexpr const char* kBossRewardLayer = "UI3Dmodel_BossReward";

// Each name is both the end of a template's path and the key that BuildTalentEffect compares, so a
// spelling such as "Talent_Thander" must be the same in both places. A name that matches no branch
// there gets only the bare particles object.
const char* const kTalentEffects[] = {
    "Dead",           "Talent_RegenHp",     "Talent_Poison",       "Talent_Coin",
    "Talent_Punchx5", "Talent_Brick",       "Talent_Swordx5",      "Talent_SmokeBoom",
    "Talent_TeamRegenHp", "Talent_ShockSpark", "Talent_SuperPoison", "Talent_Molotov",
    "Talent_FireBall", "Talent_Missile",    "Talent_SuperTeamRegenHp", "Talent_FireBall(Small)",
    "Talent_Explode", "Talent_Brick_Hit",   "Talent_Thander",      "Talent_Molotov_Hit"};

// An active, empty object that serves as a parent.
SceneObject& Group(const char* name, SceneObject& parent) { return SceneObject::Create(name, &parent); }

// The object is switched off before it is returned, so whatever the caller adds lands on an
// already inactive object.
SceneObject& Hidden(const char* name, SceneObject& parent) {
  auto& o = SceneObject::Create(name, &parent);
  o.SetActive(false);
  return o;
}

// A hidden part of a screen, over its whole parent.
SceneObject& HiddenPanel(const char* name, SceneObject& parent) { return StretchedRoot(Hidden(name, parent)); }

// Makes a hidden text cell with all four of its references filled. Rectangle, image and group
// share the cell's own object, while the label gets a child so that picture and text are separate
// objects.
game::BaseBoxData& Cell(const char* name, SceneObject& parent) {
  auto& o = Hidden(name, parent);
  auto& cell = o.Add<game::BaseBoxData>();
  cell.rect = o.Add<platform::UiRect>();
  cell.baseImage = o.Add<platform::Image>();
  cell.baseText = SceneObject::Create("Text", &o).Add<platform::Label>();
  cell.canavsGroup = o.Add<platform::UiGroup>();
  return cell;
}

// Adds 64 by 64 sprites to an atlas by name. A name the atlas already holds keeps its sprite, so
// calling this twice with overlapping lists changes nothing the first call made.
void RegisterAtlas(const char* atlas, std::initializer_list<const char*> names) {
  const std::string path = std::string(ResourcePaths::kSpriteFolder) + atlas;
  auto found = platform::Assets::TryLoad<platform::SpriteAtlas>(path);
  // The first call for a path finds nothing and starts a new atlas. Later calls go on filling the
  // one found, which keeps sprites from earlier calls.
  auto a = found ? found : std::make_shared<platform::SpriteAtlas>();
  a->name = atlas;
  for (const char* n : names)
    if (!a->sprites.count(n)) a->sprites[n] = std::make_shared<platform::Sprite>(platform::Sprite{n, {64, 64}, nullptr});
  platform::Assets::Register(path, a);
}

// Adds sprites numbered from 0 up to but not including `count`: "flag_" with 11 gives flag_0 to
// flag_10. Unlike RegisterAtlas, it replaces a sprite that already has the name.
void RegisterNumbered(const char* atlas, const std::string& prefix, int count) {
  const std::string path = std::string(ResourcePaths::kSpriteFolder) + atlas;
  auto found = platform::Assets::TryLoad<platform::SpriteAtlas>(path);
  auto a = found ? found : std::make_shared<platform::SpriteAtlas>();
  a->name = atlas;
  for (int i = 0; i < count; ++i) {
    const std::string n = prefix + std::to_string(i);
    a->sprites[n] = std::make_shared<platform::Sprite>(platform::Sprite{n, {64, 64}, nullptr});
  }
  platform::Assets::Register(path, a);
}

// An equipment model: its mesh and material on the root (what a rig's slot
// takes), and for guns the muzzle that the slot's muzzle is aligned to.
void RegisterModel(const std::string& path, bool gun = false) {
  // Path and flag are captured by value, because the builder is kept by the registry and outlives
  // this call.
  platform::Assets::RegisterTemplate(path, [path, gun](SceneObject& root) {
    SceneObject::Create("Mesh", &root);
    auto& r = root.Add<platform::MeshRenderer>();
    auto mesh = std::make_shared<platform::Mesh>();
    // Takes what follows the last slash, so a path ending in "/12" names the mesh "12". Without a
    // slash, rfind gives npos, adding 1 wraps to 0, and the whole path is used.
    mesh->name = path.substr(path.rfind('/') + 1);
    mesh->vertexCount = 24;
    r.SetSharedMesh(mesh);
    r.SetSharedMaterial(std::make_shared<platform::Material>("Standard", mesh->name));
    if (gun) {
      // The muzzle is a child, 0.05 up and 0.6 along z, so it moves with the gun. Models
      // registered without the flag get neither the muzzle nor a GunBodyNode.
      auto& muzzle = SceneObject::Create("gunNode", &root);
      muzzle.transform().SetLocalPosition({0, 0.05f, 0.6f});
      root.Add<game::GunBodyNode>().gunNode = muzzle;
    }
  });
}

// An effect's own light, fading from full at 2 a second once it first runs.
game::Lighting& Flash(SceneObject& effect) {
  auto& light = effect.Add<platform::Light>();
  light.type = platform::LightType::Point;
  light.intensity = 2.0f;
  auto& lighting = effect.Add<game::Lighting>();
  lighting.lighting = 2.0f;
  return lighting;
}

// An effect's own sound, looped every `gap` seconds until `until`, on the
// effect's own source (outside the sound switch, as such effects are).
void LoopedSound(SceneObject& effect, const char* clip, float gap, float until) {
  // The source must not start by itself; the AudioCon added next holds the clip and its timing.
  effect.Add<platform::SoundSource>().playOnCreate = false;
  auto& audio = effect.Add<game::AudioCon>();
  // seGroup and timeing are filled as a pair, one gap for one clip.
  audio.seGroup.push_back(platform::Assets::Load<platform::SoundClip>(std::string(game::SoundHandler::kSoundFolder) + clip));
  audio.timeing.push_back(gap);
  audio.loopFlg = true;
  audio.loopEndTime = until;
}

// A particle system that shows a sheet of tiles on its own quad.
platform::ParticleEmitter& Sheet(SceneObject& o, const std::string& texture) {
  // At 8 particles a second that live half a second, about 4 are alive at once. The fixed seed
  // makes each run look the same. The emitter is returned so that the caller can set the speed,
  // which is left untouched here.
  auto& ps = o.Add<platform::ParticleEmitter>();
  ps.looping = true;
  ps.startLifetime = 0.5f;
  ps.rateOverTime = 8.0f;
  ps.SetRandomSeed(7);
  auto& quad = o.Add<platform::MeshRenderer>();
  quad.SetSharedMaterial(std::make_shared<platform::Material>("Particles", texture));
  return ps;
}

// A talent's effect. The fireball burns through a sheet of flames with
// sparks that trail behind it, the smoke bomb's cloud rolls, the thunder's
// light flickers, the molotov's fire crackles; the others are bare particles.
void BuildTalentEffect(SceneObject& root, const std::string& name) {
  // Every talent gets this child, also where the branch below puts its light or sound on the root.
  auto& particles = SceneObject::Create("Particles", &root);
  if (name == "Talent_FireBall") {
    // Flames start at speed 30 and sparks at 5, so the sparks fall behind.
    Sheet(particles, name).startSpeed = 30.0f;
    auto& flames = particles.Add<game::MeshAnime>();
    flames.uvX = 4;
    flames.uvY = 2;
    // The sparks have their own emitter on a child of the flames' object, and so follow its
    // position. Their texture name is built from the effect's, "Talent_FireBall_Sparks".
    auto& sparks = SceneObject::Create("Sparks", &particles);
    Sheet(sparks, name + "_Sparks").startSpeed = 5.0f;
    sparks.Add<game::ShotSpeedSync>();
  } else if (name == "Talent_SmokeBoom") {
    Sheet(particles, name);
    particles.Add<game::MeshAnime>().offsetAnimeYFlg = true;
  } else if (name == "Talent_Molotov_Hit") {
    // The blast's bang is the talent's; the fire it leaves crackles while it burns.
    LoopedSound(root, "TalentFire", 0.5f, 1.4f);
  } else if (name == "Talent_Thander") {
    // Starts from the common flash and replaces its rate of 2 with 12. The flicker's upper bound
    // of 2.0 equals the intensity that Flash gives the light.
    auto& lighting = Flash(root);
    lighting.flashingFlg = true;
    lighting.lighting = 12.0f;
    lighting.minLight = 0.3f;
    lighting.maxLight = 2.0f;
    lighting.flashingOff = 0.8f;
    lighting.flashingOffPower = 3.0f;
  }
}

}  // namespace

// Builds the manager with three kinds of children: active empty groups, a hidden store of
// templates, and single hidden effects that hang on the root itself. Every reference is set here,
// so a new field of the manager needs its object made here as well.
game::VisualEffectManager& BuildVisualEffectManager(SceneObject& parent) {
  auto& root = SceneObject::Create("VisualEffectManager", &parent);
  auto& fx = root.Add<game::VisualEffectManager>();
  fx.centerPoint = &Group("centerPoint", root);
  fx.boxGroup = &Group("boxGroup", root);
  fx.textGroup = &Group("textGroup", root);
  fx.hitGroup = &Group("hitGroup", root);
  fx.msgDialogGroup = &Group("msgDialogGroup", root);
  fx.imageGroup = &Group("imageGroup", root);
  fx.bulletGroup = &Group("bulletGroup", root);
  fx.talentEffectGroup = &Group("talentEffectGroup", root);
  fx.bulletShallGroup = &Group("bulletShallGroup", root);
  // The store is hidden and so is each template in it. Activating a template in place would
  // therefore still show nothing; it has to be used from under an active parent.
  auto& templates = Hidden("templates", root);

  auto& boxObj = Hidden("Box", templates);
  auto& box = boxObj.Add<game::TextEffectBoxData>();
  box.rect = boxObj.Add<platform::UiRect>();
  box.image = SceneObject::Create("Icon", &boxObj).Add<platform::Image>();
  box.text = SceneObject::Create("Number", &boxObj).Add<platform::Label>();
  auto& travel = boxObj.Add<game::BendingTravelAnimation>();
  // The travel starts disabled, so a box does not set off before the animation is switched on for
  // it.
  travel.SetEnabled(false);
  box.travelAnimation = travel;
  fx.box = box;

  fx.text = Cell("Text", templates);
  fx.msgDialog = Cell("MsgDialog", templates);
  fx.hit = &Hidden("Hit", templates);
  fx.image = Hidden("Image", templates).Add<platform::Image>();
  // Four bullets, one per gun type, pushed in order so that baseBullets[g] has gunType g.
  for (int32_t g = 0; g < 4; ++g) {
    auto& b = Hidden(("Bullet_" + std::to_string(g)).c_str(), templates).Add<game::BulletBoxData>();
    b.gunType = g;
    b.trail = &SceneObject::Create("Trail", &b.object());
    fx.baseBullets.emplace_back(b);
  }
  auto& shellObj = Hidden("BulletShell", templates);
  auto& shell = shellObj.Add<game::BulletShellData>();
  // The shell is the one template with a physics body, so its fall can be left to the physics.
  shell.rBody = shellObj.Add<platform::Body>();
  fx.bulletShell = shell;

  // From here on the effects hang on the active root and not in the template store, so activating
  // one is enough to show it.
  fx.smallSuccess = &Hidden("smallSuccess", root);
  fx.bigSuccess = &Hidden("bigSuccess", root);
  fx.paperFirework = &Hidden("paperFirework", root);
  fx.bossChangeStage = &Hidden("bossChangeStage", root);
  // The boss's change of stage strikes like lightning (its sounds are the fighter's).
  Flash(*fx.bossChangeStage).flashFlg = true;
  fx.psWinFirework = &Hidden("psWinFirework", root);
  fx.psWinText = Hidden("psWinText", root).Add<platform::Label>();
  fx.psLevelUp = &Hidden("psLevelUp", root);
  fx.psLevelUpText = Hidden("psLevelUpText", root).Add<platform::Label>();
  return fx;
}

namespace {

// A picture with its own rectangle, which keeps its default place and size unless the caller sets
// them. The image is returned because that is what the handlers refer to.
platform::Image& Bar(const char* name, SceneObject& parent) {
  auto& o = SceneObject::Create(name, &parent);
  o.Add<platform::UiRect>();
  return o.Add<platform::Image>();
}

platform::Label& Caption(const char* name, SceneObject& parent) {
  return SceneObject::Create(name, &parent).Add<platform::Label>();
}

// A button with its rectangle and face, so a touch at its place reaches it.
platform::Button& Press(const char* name, SceneObject& parent, platform::Vec2 position, std::function<void()> fn) {
  // The rectangle is always 220 by 90, centred on `position`. Buttons in a row therefore need
  // centres more than 220 apart to keep clear of each other.
  auto& o = SceneObject::Create(name, &parent);
  auto& rect = o.Add<platform::UiRect>();
  rect.SetAnchoredPosition(position);
  rect.SetSize({220, 90});
  o.Add<platform::Image>();  // the face a touch lands on
  auto& b = o.Add<platform::Button>();
  b.onClick.Subscribe(b, std::move(fn));
  return b;
}

}  // namespace

// Builds the death, boss reward, next day and city name screens under one parent and returns their
// handlers. Each has the same frame: a stretched active root with the handler, and a stretched
// hidden "group" with a UiGroup that holds all that is seen.
CityBattleScreens BuildCityBattleScreens(SceneObject& parent) {
  CityBattleScreens out;
  // The screens lie over the whole canvas: their rectangles place from its centre.
  StretchedRoot(parent);
  {
    // Over the whole screen, so the offer's buttons sit at its centre.
    auto& root = StretchedRoot(SceneObject::Create("DeadAnimation", &parent));
    auto& h = root.Add<game::DeadAnimationHandler>();
    auto& g = HiddenPanel("group", root);
    h.group = &g;
    h.canvasGroup = g.Add<platform::UiGroup>();
    h.block = Bar("block", g);
    auto& dead = HiddenPanel("deadGroup", g);
    h.deadGroup = &dead;
    h.frame = Bar("frame", dead);
    h.titleText = Caption("titleText", dead);
    h.supTitleText = Caption("supTitleText", dead);
    auto& offer = Hidden("respwaningGroup", g);
    offer.Add<platform::UiRect>().SetStretch();
    h.respwaningGroup = &offer;
    h.diamondCostText = Caption("diamondCostText", offer);
    h.heartText = Caption("heartText", offer);
    // Looks the manager up at each tap instead of keeping a pointer from build time. The screen
    // can thus be built before there is a battle, and a tap without one does nothing.
    auto battle = [] { return game::BattleManager::instance.get(); };
    // The respawn offer (one of potion, video or diamonds) beside the close.
    constexpr platform::Vec2 kRespawn{-150, -120}, kClose{150, -120};
    // The three respawn buttons are built active at the same spot, so whoever opens the offer must
    // leave just one of them on. At 220 wide they cover x -260 to -40 and the close button covers
    // 40 to 260, which leaves 80 between them.
    h.freeButton = Press("freeButton", offer, kRespawn, [battle] { if (auto* b = battle()) b->RespwaningButtonByPotion(); });
    h.videoButton = Press("videoButton", offer, kRespawn, [] {
      // Through the singleton, so a copy of this canvas binds to its own screen.
      if (auto* d = game::DeadAnimationHandler::instance.get()) d->RespwaningButtonByVideo();
    });
    h.diamondButton = Press("diamondButton", offer, kRespawn, [battle] { if (auto* b = battle()) b->RespwaningButtonByDiamond(); });
    Press("closeButton", offer, kClose, [battle] { if (auto* b = battle()) b->RespwaningCloseButton(); });
    out.dead = &h;
  }
  {
    auto& root = StretchedRoot(SceneObject::Create("PopupReward", &parent));
    auto& h = root.Add<game::PopupRewardHandler>();
    auto& g = HiddenPanel("group", root);
    h.group = &g;
    h.canvasGroup = g.Add<platform::UiGroup>();
    h.frame = Bar("frame", g);
    h.itemRotatePoint = &Hidden("itemRotatePoint", g);
    h.starsIcon = Bar("starsIcon", g);
    h.itemTypeImage = Bar("itemTypeImage", g);
    h.itemTypeText = Caption("itemTypeText", g);
    h.uiAnimator = &SceneObject::Create("uiAnimator", &g);
    // Each pass adds one entry to every treasure list, so index i means the same box in all of
    // them and is also the number passed to SelectButton.
    for (int i = 0; i < 3; ++i) {
      auto& point = SceneObject::Create(("treasurePoint_" + std::to_string(i)).c_str(), &g);
      // The points stand at x -300, 0 and 300, the same places as the select buttons below, so a
      // tap on a box lands on its button. Moving one set means moving the other.
      point.transform().SetLocalPosition({static_cast<float>(i - 1) * 300.0f, 0, 0});
      h.treasurePoints.emplace_back(point);
      // The holder is hidden and the item box inside it is not, so switching the holder alone
      // shows or hides the box.
      auto& holder = Hidden(("treasureRotatePoint_" + std::to_string(i)).c_str(), g);
      h.treasureRotatePoints.emplace_back(holder);
      h.itemBoxes.emplace_back(SceneObject::Create("ItemBox", &holder));
      h.selectButtons.emplace_back(Press(("selectButton_" + std::to_string(i)).c_str(), g,
                                         {static_cast<float>(i - 1) * 300.0f, 0}, [i] {
        if (auto* p = game::PopupRewardHandler::instance.get()) p->SelectButton(i);
      }));
    }
    Press("closeButton", g, {0, -300}, [] {
      if (auto* p = game::PopupRewardHandler::instance.get()) p->CloseButton();
    });
    out.bossReward = &h;
  }
  {
    auto& root = StretchedRoot(SceneObject::Create("NextDayAnimation", &parent));
    auto& h = root.Add<game::NextDayAnimationHandler>();
    auto& g = HiddenPanel("group", root);
    h.group = &g;
    h.canvasGroup = g.Add<platform::UiGroup>();
    h.dayText = Caption("dayText", g);
    h.characterIcon = Bar("characterIcon", g);
    // Ten nodes in a row from x 0 to 540, kept in order so that locationNodes[i] is the i-th from
    // the left.
    for (int i = 0; i < 10; ++i) {
      auto& node = Bar(("locationNode_" + std::to_string(i)).c_str(), g);
      node.transform().SetLocalPosition({static_cast<float>(i) * 60.0f, 0, 0});
      h.locationNodes.emplace_back(node);
    }
    auto& animator = SceneObject::Create("animator", &g);
    // The controller is defined in code with two states in one layer: a one second idle that loops
    // and the two second animation itself. Code that plays them goes by these names, so they must
    // not be changed here alone.
    auto def = std::make_shared<platform::AnimationControllerDef>();
    def->name = "NextDayAnimation";
    platform::AnimLayerDef layer;
    layer.states.push_back({.name = "NextDayAnimation_Idle", .length = 1.0f, .loop = true});
    layer.states.push_back({.name = "NextDayAnimation", .length = 2.0f});
    // The layer is moved into the definition, so all its states have to be added before this line.
    def->layers.push_back(std::move(layer));
    animator.Add<platform::AnimationController>().SetController(def);
    h.animatorHandler = &animator;
    out.nextDay = &h;
  }
  {
    auto& root = StretchedRoot(SceneObject::Create("CityNameAnimation", &parent));
    auto& h = root.Add<game::CityNameAnimationHandler>();
    auto& g = HiddenPanel("group", root);
    h.group = &g;
    h.canvasGroup = g.Add<platform::UiGroup>();
    // The name has a UiGroup of its own inside the panel's, so it can be changed apart from the
    // frame and the flag.
    auto& name = SceneObject::Create("name", &g);
    h.nameCanvasGroup = name.Add<platform::UiGroup>();
    h.nameText = name.Add<platform::Label>();
    h.frame = Bar("frame", g);
    h.flagImage = SceneObject::Create("flagImage", &g).Add<platform::Image>();
    out.cityName = &h;
  }
  // A caller that builds the screens directly gets the four handlers here. The registered template
  // drops them, and the buttons made above do not need them.
  return out;
}

// Fills the asset registry with all that this code provides. Calls that share an atlas may come in
// any order, since each one adds to what is there.
void RegisterCityFxContent() {
  RegisterScreenTemplate(ResourcePaths::kCityBattleScreens,
                         [](SceneObject& root) { BuildCityBattleScreens(root); });
  // The layer the boss reward draws its boxes and item on.
  NameModelLayer(kBossRewardLayer);
  // The builder captures the name as a pointer. It points to a string literal, which lives as long
  // as the program, so it is still valid whenever the effect is built.
  for (const char* name : kTalentEffects)
    platform::Assets::RegisterTemplate(std::string(ResourcePaths::kTalentEffectFolder) + name,
                                       [name](SceneObject& root) { BuildTalentEffect(root, name); });
  platform::Assets::RegisterTemplate(ResourcePaths::kVisualEffectManager,
                                     [](SceneObject& root) { BuildVisualEffectManager(root); });

  RegisterAtlas(ResourcePaths::kAtlasMainMenu,
                {"Coin", "Diamond", "EXP_green", "SpecialPoint", "TreasureBox", "gun_0", "gun_1", "gun_2", "gun_3",
                 "Button_yellow", "Button_gray", "Mask", "Bag", "Attack", "Defense", "itemDamage", "Pvp_button",
                 "Pvp_button_locked", "Map"});
  RegisterAtlas(ResourcePaths::kAtlasMainMenu2,
                {"Frame", "AutoFrame_On", "AutoFrame_Off", "Notice_OfflineReward", "Teammate_addbuddy", "Teammate_noSeat"});
  // The talent buttons' and the talent screen's pictures by talent type.
  for (const char* prefix : {"talent_box_", "talent_frame_", "talent_type_"})
    RegisterNumbered(ResourcePaths::kAtlasMainMenu2, prefix, 4);
  RegisterAtlas(ResourcePaths::kAtlasOtherIcon, {"Founded", "Reloading", "MsgBox"});
  // A second call for the same atlas: the three names from the line before stay in it.
  RegisterAtlas(ResourcePaths::kAtlasOtherIcon, {"ComboFrame_0", "ComboFrame_1", "ComboFrame_2"});
  // The last argument is a count and not the highest number, so these give flag_0 to flag_10,
  // tower_0 to tower_9, towerBonus_0 to towerBonus_7 and potionBuff_0 to potionBuff_4.
  RegisterNumbered(ResourcePaths::kAtlasOtherIcon, "flag_", 11);
  RegisterNumbered(ResourcePaths::kAtlasOtherIcon, "tower_", 10);
  RegisterNumbered(ResourcePaths::kAtlasOtherIcon, "towerBonus_", 8);
  RegisterNumbered(ResourcePaths::kAtlasOtherIcon, "potionBuff_", 5);
  // The item qualities the generator makes reach 8 from floor 63 on.
  RegisterAtlas(ResourcePaths::kAtlasOtherIcon,
                {"1stars", "2stars", "3stars", "4stars", "5stars", "6stars", "7stars", "8stars"});
  RegisterNumbered(ResourcePaths::kAtlasTalentIcon, "talent_", 20);
  RegisterNumbered(ResourcePaths::kAtlasBuddyIcon, "buddy_", 12);
  RegisterNumbered(ResourcePaths::kAtlasCarIcon, "car_", 12);
  RegisterNumbered(ResourcePaths::kAtlasCharacterIcon, "character_icon_", 12);
  RegisterNumbered(ResourcePaths::kAtlasDefenderIcon, "defender_", 12);
  for (const char* prefix : {"HandGun_", "MachineGun_", "Sniper_", "Shotgun_", "Bag_", "Item_"})
    RegisterNumbered(ResourcePaths::kAtlasEquipmentIcon, prefix, 12);
  // Masks get 15 icons, 0 to 14, to match the 15 mask models registered below; the other equipment
  // icons stop at 11.
  RegisterNumbered(ResourcePaths::kAtlasEquipmentIcon, "Mask_", 15);

  // Each of the four gun folders gets 17 models: 0 to 14, then 50 and 80. All are registered as
  // guns, so each one has a muzzle.
  for (const char* folder : {ResourcePaths::kEquipmentHandGun, ResourcePaths::kEquipmentMachineGun,
                             ResourcePaths::kEquipmentSniper, ResourcePaths::kEquipmentShotgun})
  {
    // The city's twelve guns of each type, and the shooter's weapon rows (up to 14, 50 and 80).
    for (int i = 0; i <= 14; ++i) RegisterModel(folder + std::to_string(i), true);
    // Only these two numbers are added; nothing is registered for 15 to 49 or 51 to 79.
    for (int i : {50, 80}) RegisterModel(folder + std::to_string(i), true);
  }
  // The generator draws masks 0 to 14; bags and items stay within 12.
  for (int i = 0; i < 15; ++i) RegisterModel(ResourcePaths::kEquipmentMask + std::to_string(i));
  // Bags and items take the flag's default and so have no muzzle. Their numbers 0 to 11 match the
  // icons registered above.
  for (const char* folder : {ResourcePaths::kEquipmentBag, ResourcePaths::kEquipmentItem})
    for (int i = 0; i < 12; ++i) RegisterModel(folder + std::to_string(i));
  // There is one model of this kind, so the constant is the full path and no number is added.
  RegisterModel(ResourcePaths::kEquipmentRpg, true);
  // Both ends count here, which gives nine boxes, 0 to 8.
  for (int q = 0; q <= 8; ++q) RegisterModel(ResourcePaths::kTreasureItemBox + std::to_string(q));
}

}  // namespace content
