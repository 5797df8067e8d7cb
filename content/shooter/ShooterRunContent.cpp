#include "shooter/ShooterRunContent.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UiBuild.h"
#include "city/world/GunBodyNode.h"
#include "city/world/HumanBodyNode.h"
#include "fx/TextCounter.h"
#include "platform/core/Assets.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "fx/SpriteSwitcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScaler.h"
#include "fx/UIButtonEffect.h"
#include "shooter/actors/RedRingScript.h"
#include "shooter/run/HpBarScript.h"
#include "fx/UIButtonII.h"
#include "platform/ui/UiGroup.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/actors/VehiclePosScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityMissionScript.h"
#include "profile/UserKey.h"

namespace content {
namespace {

using platform::SceneObject;

// One burst of `count` particles when played, none on its own.
platform::ParticleEmitter& Burst(SceneObject& parent, const char* name, float duration, float lifetime, int count) {
  auto& ps = SceneObject::Create(name, &parent).Add<platform::ParticleEmitter>();
  ps.playOnCreate = false;
  ps.looping = false;
  ps.duration = duration;
  ps.startLifetime = lifetime;
  ps.rateOverTime = 0.0f;
  ps.bursts = {platform::ParticleBurst{.time = 0, .minCount = count, .maxCount = count}};
  return ps;
}

// A muzzle flash: a short burst when played.
platform::ParticleEmitter& Flash(SceneObject& parent, const char* name) { return Burst(parent, name, 0.1f, 0.05f, 3); }

// An equipment slot: the mesh that equipment copies replace.
void Slot(SceneObject& node, platform::Vec3 size) {
  auto& r = node.Add<platform::MeshRenderer>();
  auto mesh = std::make_shared<platform::Mesh>();
  mesh->name = node.name();
  mesh->bounds = platform::Bounds{platform::Vec3{0, 0, 0}, size};
  r.SetSharedMesh(mesh);
  r.SetSharedMaterial(std::make_shared<platform::Material>("Standard", node.name()));
}

void BuildPlayer(SceneObject& root) {
  root.SetName("Player");
  root.SetTag("Player");  // what the minimaps follow
  auto& player = root.Add<game::PlayerController>();
  platform::Physics::AddCapsule(root, {});
  // The body stands: knocks move it, never tip it over (the sight turns on
  // its own node above it).
  root.Add<platform::Body>().SetConstraints(platform::BodyConstraints::FreezeRotation);
  // The sight turns about the eye: a node at the feet would swing the eye
  // a metre forward when looking down, past anything closer than its height.
  auto& rotate = SceneObject::Create("RotateBody", &root);
  rotate.transform().SetLocalPosition({0, 1.6f, 0});
  auto& cam = SceneObject::Create("TheCam", &rotate);
  // The camera's two places beside it: the eye's own, and the driver's high
  // view above and behind the wheel, in which the gun and arms are put away.
  auto& eyeAt = SceneObject::Create("CameraPos_Eye", &rotate);
  auto& highAt = SceneObject::Create("CameraPos_Driver", &rotate);
  highAt.transform().SetLocalPosition({0, 0.9f, -1.8f});
  auto& gunAndBody = SceneObject::Create("GunAndBody", &cam);
  auto& hand = SceneObject::Create("GunHand", &gunAndBody);
  auto& gun = SceneObject::Create("NormalGun", &hand);
  auto& rpg = SceneObject::Create("RPG", &hand);
  auto& cqb = SceneObject::Create("CQBWeapon", &hand);
  auto& meat = SceneObject::Create("TheMeat", &hand);
  auto& skill = SceneObject::Create("SkillShootPos", &cam);
  // The side gunner's mini gun mounts here, beside the eye: it fires where
  // the sight looks (the gun hand is put away in the helicopter).
  auto& special = SceneObject::Create("SpecialWeapon", &cam);
  special.transform().SetLocalPosition({0.35f, -0.35f, 0.6f});
  auto& body = SceneObject::Create("TheOutlookBody", &root);
  auto& bag = SceneObject::Create("Bag", &body);
  auto& arrow = SceneObject::Create("BeingHitArrow", &root);
  // Turned towards the guide arrow's target: its yaw under the sight is the
  // target's bearing from where the player looks.
  auto& compass = SceneObject::Create("Compass", &rotate);
  player.MoveBody = root;
  player.RotateBody = rotate;
  player.CameraObject = cam;
  player.TheCam = cam;
  player.CameraPos[0] = eyeAt;
  player.CameraPos[1] = highAt;
  player.GunAndBody = gunAndBody;
  // The eye's lens: the scope narrows it.
  player.MainCamera = cam.Add<platform::Camera>();
  player.GunHand = hand;
  player.NormalGun = gun;
  player.RPG = rpg;
  player.CQBWeapon = cqb;
  player.TheMeat = meat;
  player.SkillShootPos = skill;
  player.SpecialWeapon = special;
  player.TheOutlookBody = body;
  player.Bag = bag;
  player.BeingHitArrow = arrow;
  player.Compass = compass;
  // The heal's glow around the player: a rise of sparks when played.
  player.Effect_Heal = Burst(root, "Effect_Heal", 1.0f, 0.8f, 12);
  for (int i = 0; i < 5; ++i) {
    auto& head = SceneObject::Create("GunHead" + std::to_string(i + 1), &gun);
    player.GunHead[static_cast<size_t>(i)] = head;
    player.shotFire1[static_cast<size_t>(i)] = Flash(head, "shotFire1");
    player.shotFire2[static_cast<size_t>(i)] = Flash(head, "shotFire2");
  }
  // The rig: the visible body, the gun slots in the hand and the back bag.
  auto& skin = SceneObject::Create("Body", &body).Add<platform::SkinnedMeshRenderer>();
  skin.SetLocalBounds(platform::Bounds{platform::Vec3{0, 0.9f, 0}, platform::Vec3{0.8f, 1.8f, 0.5f}});
  skin.SetSharedMaterial(std::make_shared<platform::Material>("Standard", "PlayerSkin"));
  SceneObject::Create("headNode", &body).transform().SetLocalPosition({0, 1.9f, 0});
  Slot(bag, {0.5f, 0.6f, 0.3f});
  for (int slot = 2; slot < game::kHumanEquipmentTypeCount; ++slot) {
    auto& node = SceneObject::Create(std::string(game::HumanEquipmentTypeName(slot)), &gun);
    Slot(node, {0.08f, 0.15f, 0.6f});
    node.Add<game::GunBodyNode>().gunNode = SceneObject::Create("gunNode", &node);
    node.SetActive(slot == 2);
  }
  auto& rig = root.Add<game::HumanBodyNode>();
  rig.Setup();  // the scene's own binding; the first run binds again
  player.bodyNode = rig;
}

platform::Image& UiImage(std::string name, SceneObject& parent, platform::Vec2 at, platform::Vec2 size) {
  return UiObject(std::move(name), parent, at, size).Add<platform::Image>();
}

SceneObject& Cover(const char* name, const char* scalerName, SceneObject& parent, platform::Ref<SceneObject>& cover,
                   platform::Ref<platform::UiGroup>& bg, platform::Ref<SceneObject>& scaler) {
  SceneObject& o = UiObject(name, parent, {0, 0}, {1334, 750});
  bg = o.Add<platform::UiGroup>();
  SceneObject& s = UiObject(scalerName, o, {0, 0}, {1334, 750});
  cover = o;
  scaler = s;
  o.SetActive(false);
  return s;
}

// An icon the HUD swaps sprites on.
game::SpriteSwitcher& Icon(std::string name, SceneObject& parent, platform::Vec2 at, platform::Vec2 size) {
  auto& image = UiImage(std::move(name), parent, at, size);
  auto& icon = image.object().Add<game::SpriteSwitcher>();
  icon.theImage = image;
  return icon;
}

// A HUD control with a picture: a tap calls fn on the player (or the run) of
// the moment, as the scene's players and runs come and go.
SceneObject& PlayerControl(std::string name, SceneObject& parent, platform::Vec2 at, platform::Vec2 size,
                           void (*fn)(game::PlayerController&)) {
  auto& o = UiObject(std::move(name), parent, at, size);
  o.Add<platform::Image>();
  o.Add<platform::Button>().onClick.Subscribe(o, [fn] {
    if (auto* p = game::PlayerController::GetInstance().get()) fn(*p);
  });
  return o;
}

SceneObject& RunControl(std::string name, SceneObject& parent, platform::Vec2 at, platform::Vec2 size,
                        void (*fn)(game::FPSGameCanter&)) {
  auto& o = UiObject(std::move(name), parent, at, size);
  o.Add<platform::Image>();
  o.Add<platform::Button>().onClick.Subscribe(o, [fn] {
    if (auto* run = game::FPSGameCanter::GetInstance().get()) fn(*run);
  });
  return o;
}

}  // namespace

std::vector<game::MiniMap::Data> MiniMapIcons() {
  // The icon's sprite is "MiniMapIcon-<kind>-<tag>": the map screen reads the
  // kind to find the street guide's next target (8 to 10 the town missions,
  // 13 the story's mission giver). Entry 1 is the player's own dot.
  struct Entry {
    std::string_view tag;
    int kind;
  };
  const Entry entries[] = {{"Enemy", 0},
                           {"Player", 1},
                           {game::UserKey::Tag_Weapon, 2},
                           {game::UserKey::Tag_Food, 3},
                           {game::UserKey::Tag_Garage, 4},
                           {game::UserKey::Tag_Casino, 5},
                           {game::UserKey::Tag_Hotel, 6},
                           {game::UserKey::Tag_Salon, 7},
                           {game::UserKey::Tag_Mission_Rob, 8},
                           {game::UserKey::Tag_Mission_Car, 9},
                           {game::UserKey::Tag_Mission_Kill, 10},
                           {game::UserKey::Tag_Boss_Fight, 11},
                           {game::UserKey::Tag_Weed, 12},
                           {"Mission", 13}};
  std::vector<game::MiniMap::Data> out;
  for (const Entry& e : entries) {
    game::MiniMap::Data d;
    d.Tag = std::string(e.tag);
    d.IconSprite = std::make_shared<platform::Sprite>();
    d.IconSprite->name = fmt::format("MiniMapIcon-{}-{}", e.kind, e.tag);
    d.IconSprite->size = {64, 64};
    d.UpdateRotate = e.kind <= 1;
    out.push_back(std::move(d));
  }
  return out;
}

game::MiniMap& PlaceMiniMap(SceneObject& display, const std::string& name) {
  auto& map = display.Add<game::MiniMap>();
  // The map camera and the icon plane hang high over the streets, out of play.
  auto& cam = SceneObject::Create(name + "_Camera", &display);
  auto& camera = cam.Add<platform::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 60;
  map.miniMap_Camera = cam;
  map.iconsGameobjectsHolder = SceneObject::Create(name + "_Icons", &display);
  map.playerIcon = UiObject("PlayerIcon", display, {0, 0}, {24, 24});
  map.miniMapUi = display;
  map.GameObjects = MiniMapIcons();
  return map;
}

game::BetterCameraManager& PlaceCameraDirector(SceneObject& parent, const std::string& name, bool cityView) {
  // The director's object is the pivot; the carrier with its camera hangs
  // under it. Built hidden so that creation sees which director it is.
  auto& pivot = SceneObject::Create(name, &parent.transform());
  pivot.SetActive(false);
  auto& director = pivot.Add<game::BetterCameraManager>();
  director.isVarurAdar = cityView;
  auto& carrier = SceneObject::Create("Carryer_Cam", &pivot);
  auto& camObj = SceneObject::Create("Cam", &carrier);
  auto& cam = camObj.Add<platform::Camera>();
  director.Carryer_Cam = carrier;
  director.Carryer_Movable = SceneObject::Create("Carryer_Movable", &pivot);
  director.LookPoint = SceneObject::Create("LookPoint", &parent.transform());
  if (cityView) director.TheCam = cam;
  pivot.SetActive(true);
  return director;
}

namespace {

// The street HUD's small map: it follows the player, found by its tag.
void PlaceStreetMiniMap(SceneObject& display) { PlaceMiniMap(display, "StreetMiniMap").SearchPlayer = true; }

// A pictured button under the parent whose tap calls fn(hud).
template <typename Fn>
SceneObject& HudButton(std::string name, SceneObject& parent, game::BattleUIManager& hud, platform::Vec2 at,
                       platform::Vec2 size, Fn fn) {
  auto& image = UiImage(std::move(name), parent, at, size);
  platform::Ref<game::BattleUIManager> ref(hud);
  image.object().Add<platform::Button>().onClick.Subscribe(image.object(), [ref, fn] {
    if (ref) fn(*ref);
  });
  return image.object();
}

// The covers' words (each rises from the middle to the top of its cover),
// the fly text at the top, and the revive offer with its three controls.
void PlaceCoverWordsAndRevive(SceneObject& root, game::BattleUIManager& hud) {
  hud.Complete_Word = UiLabel("Complete_Word", *hud.Close_UI, {0, 0}, {600, 100}, "", 48).object().Get<platform::UiRect>();
  hud.Die_Word = UiLabel("Die_Word", *hud.Die_UI, {0, 0}, {600, 100}, "", 48).object().Get<platform::UiRect>();
  auto& top = UiLabel("OnTopText", root, {0, 40}, {800, 50}, "", 30);
  top.object().SetActive(false);
  hud.OnTopText = top;
  auto& revive = UiObject("ReviveCover", root, {0, 0}, {1334, 750});
  revive.Add<platform::Image>().SetColor({0, 0, 0, 0.6f});
  UiLabel("ReviveWord", revive, {0, 150}, {600, 80}, "", 40);
  HudButton("ConfirmRevive", revive, hud, {-200, -100}, {220, 90}, [](game::BattleUIManager& h) { h.PressConfirmRevive(); });
  HudButton("CancelRevive", revive, hud, {200, -100}, {220, 90}, [](game::BattleUIManager& h) { h.PressCancelRevive(); });
  revive.SetActive(false);
  hud.ReviveCover = revive;
}

// The vehicles' controls: the leave button, the driving group with its
// accelerator and brake (held while pressed) and car camera button, and the helicopter's rocket
// button with its reload fill and count.
void PlaceRideControls(SceneObject& root, game::BattleUIManager& hud) {
  auto& leave = HudButton("DownCarBtn", root, hud, {300, -150}, {100, 100}, [](game::BattleUIManager& h) { h.PressDownCar(); });
  leave.SetActive(false);
  hud.DownCarBtn = leave;
  auto& driving = UiObject("CarDrivingBtn", root, {0, 0}, {1334, 750});
  // The pedals' press and release events are bound on the HUD's copy (a
  // copy keeps no bound events).
  hud.Car_Step = UiImage("Car_Step", driving, {560, -250}, {120, 120}).object();
  hud.Car_Brake = UiImage("Car_Brake", driving, {420, -280}, {120, 120}).object();
  // The car camera button turns the driver's view back over the bonnet.
  HudButton("CarCamBtn", driving, hud, {560, -100}, {100, 100}, [](game::BattleUIManager& h) { h.AdjustCarCam(); });
  driving.SetActive(false);
  hud.CarDrivingBtn = driving;
  auto& rocket = HudButton("Heli_Rocket", root, hud, {180, -150}, {120, 120}, [](game::BattleUIManager& h) { h.UseRocket(); });
  hud.Heli_Rocket[0] = rocket.Get<platform::Image>();
  auto& fill = UiImage("Heli_Rocket_CD", rocket, {0, 0}, {120, 120});
  fill.pointerTarget = false;
  hud.Heli_Rocket[1] = fill;
  hud.Heli_Rocket_Amount = UiLabel("Heli_Rocket_Amount", rocket, {40, -40}, {60, 30}, "0");
}

void BuildHud(SceneObject& root) {
  root.SetName("StageHud");
  root.Add<platform::UiRect>().SetSize({1334, 750});
  root.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  root.Add<platform::UiCanvas>();
  auto& hud = root.Add<game::BattleUIManager>();
  hud.Black = UiImage("Black", root, {0, 0}, {1334, 750});
  hud.Black->object().SetActive(false);
  hud.Score = UiLabel("Score", root, {0, 340}, {200, 40}, "0");
  hud.Progress = UiLabel("Progress", root, {-500, 300}, {300, 40}, "");
  auto& bag = UiLabel("CoinBag", root, {500, 340}, {200, 40}, "0");
  hud.CoinBag = bag.object().Add<game::TextCounter>();
  hud.Bullet = UiLabel("Bullet", root, {560, -300}, {160, 40}, "0/0");
  hud.Health = UiLabel("Health", root, {-560, -300}, {160, 40}, "");
  auto& info = UiObject("BarInfoBox", root, {0, -200}, {400, 60});
  hud.BarInfoBox = info;
  hud.BarWord = UiLabel("BarWord", info, {0, 20}, {300, 30}, "");
  hud.BarPercent = UiLabel("BarPercent", info, {160, 0}, {80, 30}, "0%");
  hud.Bar_bar = UiImage("Bar_bar", info, {0, -10}, {380, 16});
  info.SetActive(false);

  SceneObject& stage = Cover("Stage_UI", "Stage_Scaler", root, hud.Stage_UI, hud.Stage_bg, hud.Stage_Scaler);
  hud.Stage_word = UiLabel("StageText", stage, {0, 120}, {800, 120}, "");
  hud.WinCond_text = UiLabel("GoalText", stage, {0, -40}, {800, 80}, "");
  // The cover's start begins the built stage.
  RunControl("StartBtn", stage, {0, -160}, {240, 80}, [](game::FPSGameCanter& r) { r.StartGame(); });
  SceneObject& done = Cover("Close_UI", "Close_Scaler", root, hud.Close_UI, hud.Close_bg, hud.Close_Scaler);
  for (int i = 0; i < 5; ++i) {
    auto& c = UiLabel("Counter" + std::to_string(i), done, {0, 120.0f - 60.0f * static_cast<float>(i)}, {300, 50}, "0");
    hud.Close_Score_total[static_cast<size_t>(i)] = c.object().Add<game::TextCounter>();
  }
  hud.Close_NextStage = RunControl("Close_NextStage", done, {0, -250}, {240, 80}, [](game::FPSGameCanter& r) { r.NextStage(); });
  SceneObject& dying = Cover("Die_UI", "Die_Scaler", root, hud.Die_UI, hud.Die_bg, hud.Die_Scaler);
  // The death cover's button leads on: a town mission's death is the mission
  // director's; a stage the player fell in ends as lost and is left.
  RunControl("DieExit", dying, {0, -200}, {240, 80}, [](game::FPSGameCanter& r) {
    auto* missions = game::CityMissionScript::GetInstance().get();
    if (missions && missions->playingMission) {
      r.OutGame();
      return;
    }
    if (r.IsGameStarted()) r.StageLose();
    // The cover is its own button's to close.
    if (auto* h = game::BattleUIManager::GetInstance().get()) h->CloseDyingCover();
    r.ExitGame();
  });
  // The exit panel: leave the stage, or go on playing.
  hud.Exit_UI = UiObject("Exit_UI", root, {0, 0}, {600, 400});
  hud.Exit_UI->Add<platform::Image>();
  RunControl("ExitConfirm", *hud.Exit_UI, {-140, -120}, {200, 80}, [](game::FPSGameCanter& r) { r.ExitGame(); });
  platform::Ref<game::BattleUIManager> panelHud(hud);
  auto& stay = UiObject("ExitCancel", *hud.Exit_UI, {140, -120}, {200, 80});
  stay.Add<platform::Image>();
  stay.Add<platform::Button>().onClick.Subscribe(stay, [panelHud] {
    if (panelHud) panelHud->CloseExitUI();
  });
  hud.Exit_UI->SetActive(false);

  auto& boss = UiObject("Boss_UI", root, {0, 300}, {600, 40});
  hud.Boss_UI = boss;
  hud.Boss_Hp = boss.Add<platform::Image>();
  hud.Boss_Name = UiLabel("BossName", boss, {0, 30}, {400, 30}, "");
  hud.TimerIcon = UiObject("BossTimer", boss, {-320, 0}, {40, 40});
  boss.SetActive(false);

  auto& aim = UiObject("Aimmer", root, {0, 0}, {120, 120});
  hud.Aimmer = aim;
  const platform::Vec2 bars[4] = {{0, 30}, {0, -30}, {30, 0}, {-30, 0}};
  for (int i = 0; i < 4; ++i) hud.Aimer[static_cast<size_t>(i)] = UiImage("Aimer" + std::to_string(i), aim, bars[i], {4, 16});
  // The hit marks flash over the aimer when a shot lands; they only tint, so
  // taps at the middle of the screen go through them.
  const auto hitMark = [&aim](const char* name, platform::Vec2 size) {
    auto& mark = UiObject(name, aim, {0, 0}, size);
    mark.Add<platform::Image>().pointerTarget = false;
    auto& group = mark.Add<platform::UiGroup>();
    group.blocksPointer = false;
    mark.SetActive(false);
    return platform::Ref<platform::UiGroup>(group);
  };
  hud.DamageLine = hitMark("DamageLine", {60, 60});
  hud.DamageLine_Cri = hitMark("DamageLine_Cri", {80, 80});
  // The danger arrows at the screen's edges, for shots coming from a side,
  // and the guide arrow above the aimer; all of them only tint.
  const auto tint = [&root](const char* name, platform::Vec2 at, platform::Vec2 size) -> SceneObject& {
    auto& o = UiObject(name, root, at, size);
    o.Add<platform::Image>().pointerTarget = false;
    o.SetActive(false);
    return o;
  };
  hud.LeftCaution = tint("LeftCaution", {-610, 0}, {60, 240});
  hud.RightCaution = tint("RightCaution", {610, 0}, {60, 240});
  auto& guide = UiObject("Arrow_UI", root, {0, 200}, {120, 120});
  guide.SetActive(false);
  hud.Arrow = guide;
  auto& pointer = UiObject("Arrow_arrow", guide, {0, 0}, {40, 100});
  pointer.Add<platform::Image>().pointerTarget = false;
  hud.ArrowPointer = pointer;
  hud.NewHpBar = UiImage("NewHpBar", root, {-450, 330}, {300, 24});
  hud.NewHpBarNum = UiLabel("NewHpBarNum", root, {-450, 300}, {200, 30}, "HP:0");
  // The screen-edge warnings only tint: taps go through them.
  hud.Health_caution = UiImage("Health_caution", root, {0, 0}, {1334, 750});
  hud.Health_caution->pointerTarget = false;
  hud.Shield_caution = UiImage("Shield_caution", root, {0, 0}, {1334, 750});
  hud.Shield_caution->pointerTarget = false;
  // The warning rings before a soldier's warned shot and the HP bars over
  // hit actors: the HUD copies each template under its parent and places
  // the copy over its actor; the templates stay parked off the canvas.
  // Neither takes a tap.
  auto& rings = UiObject("Caution_parent", root, {0, 0}, {1334, 750});
  hud.Caution_parent = rings;
  auto& ring = UiImage("RedRing", rings, {0, 2000}, {120, 120});
  ring.pointerTarget = false;
  ring.SetColor({1, 0, 0, 1});
  ring.object().Add<game::RedRingScript>();
  hud.Caution_pf = ring.object();
  auto& hpBars = UiObject("HpBar_parent", root, {0, 0}, {1334, 750});
  hud.HpBar_parent = hpBars;
  auto& back = UiImage("HpBar", hpBars, {0, 2000}, {80, 10});
  back.pointerTarget = false;
  back.SetColor({0, 0, 0, 0.6f});
  auto& fill = UiImage("Fill", back.object(), {0, 0}, {80, 10});
  fill.pointerTarget = false;
  fill.SetColor({1, 0, 0, 1});
  fill.type = platform::ImageType::Filled;
  fill.SetFillAmount(1);
  back.object().Add<game::HpBarScript>().HpBar = fill;
  hud.HpBar_pf = back.object();
  hud.ManHead = UiObject("ManHead", root, {-620, 330}, {50, 50});
  hud.CarHead = UiObject("CarHead", root, {-620, 330}, {50, 50});
  hud.CarHead->SetActive(false);
  auto& moon = UiObject("Moon", root, {0, 0}, {300, 300});
  // A crescent only tints: taps go through it.
  UiImage("inner", moon, {0, 0}, {300, 300}).pointerTarget = false;
  moon.SetActive(false);
  hud.Damage_Moon_pf = moon;
  hud.Damage_Moon_parent = root;
  hud.Reload_Circle = UiImage("Reload_Circle", root, {0, 0}, {80, 80});
  hud.Reload_Circle->pointerTarget = false;
  hud.Reload_Circle->object().SetActive(false);
  hud.JoyStick = UiObject("JoyStick", root, {-500, -250}, {200, 200});
  // The fire button is held: its press and release events are bound where
  // the HUD is placed (a copy keeps no bound events).
  hud.FireBtn = UiObject("FireBtn", root, {500, -250}, {120, 120});
  hud.FireBtn->Add<platform::Image>();
  // Held, the fire button sinks; let go, it pops back. It sends no message.
  hud.FireBtn->Add<game::UIButtonII>().isOnRelease = true;
  hud.FireBtn->Add<game::UIButtonEffect>();
  hud.ScopeButton = PlayerControl("ScopeButton", root, {500, -100}, {80, 80}, [](game::PlayerController& p) { p.PressScope(); });
  hud.JumpBtn = PlayerControl("JumpBtn", root, {620, -230}, {80, 80}, [](game::PlayerController& p) { p.Jump(); });
  // Tapping the rounds count reloads.
  PlayerControl("ReloadBtn", root, {560, -340}, {160, 40}, [](game::PlayerController& p) { p.PressReload(); });
  hud.StreetUI = UiObject("StreetUI", root, {0, 0}, {1334, 750});
  // The gun skill's button fires the skill; its cool-down ring only tints.
  auto& skill = UiObject("GunSkill", root, {400, -150}, {80, 80});
  skill.Add<platform::Image>();
  platform::Ref<game::BattleUIManager> skillHud(hud);
  skill.Add<platform::Button>().onClick.Subscribe(skill, [skillHud] {
    if (skillHud) skillHud->PressWeaponSkill();
  });
  hud.GunSkillBtn = skill;
  hud.GunSkill_txt = UiLabel("GunSkill_txt", skill, {0, -40}, {80, 30}, "0");
  hud.GunSkill_CD = UiImage("GunSkill_CD", skill, {0, 0}, {80, 80});
  hud.GunSkill_CD->pointerTarget = false;
  hud.EnterCarBtn = UiObject("EnterCarBtn", root, {300, -130}, {100, 100});
  hud.EnterCarBtn->Add<platform::Image>();
  platform::Ref<game::BattleUIManager> enterHud(hud);
  hud.EnterCarBtn->Add<platform::Button>().onClick.Subscribe(*hud.EnterCarBtn, [enterHud] {
    if (enterHud) enterHud->PressEnterCar();
  });
  hud.EnterCarBtn->SetActive(false);
  auto& fly = UiObject("FlyCoin", root, {0, 0}, {40, 40});
  fly.SetActive(false);
  hud.FlyCoin_pf = fly;
  hud.CoinParent = root;
  hud.CoinTarget = bag.object().Get<platform::UiRect>();

  // Damage directions, weapon and item icons, police stars.
  const platform::Vec2 edges[4] = {{0, 300}, {0, -300}, {-600, 0}, {600, 0}};
  for (int i = 0; i < 4; ++i)
    hud.Damaged_Player[static_cast<size_t>(i)] =
        UiObject("Damaged_" + std::to_string(i), root, edges[i], {400, 100}).Add<platform::UiGroup>();
  auto& gunInfo = UiObject("GunInfo", root, {450, 250}, {300, 120});
  hud.GunInfo = gunInfo;
  hud.Info_Weapon = Icon("Info_Weapon", gunInfo, {0, 0}, {200, 80});
  void (*const useItem[3])(game::PlayerController&) = {[](game::PlayerController& p) { p.PressItem1(); },
                                                        [](game::PlayerController& p) { p.PressItem2(); },
                                                        [](game::PlayerController& p) { p.PressItem3(); }};
  for (int i = 0; i < 3; ++i) {
    auto& button = PlayerControl("SupItem_" + std::to_string(i), root, {150.0f + 110.0f * i, -300}, {100, 100}, useItem[i]);
    hud.SupItem_UI[static_cast<size_t>(i)] = button;
    hud.SupItem_Icon[static_cast<size_t>(i)] = Icon("Icon", button, {0, 0}, {80, 80});
    hud.SupItem_Amount[static_cast<size_t>(i)] = UiLabel("Amount", button, {30, -30}, {60, 30}, "0");
    button.SetActive(false);
  }
  auto& stars = UiObject("AllPoliceStar", root, {0, 250}, {300, 50});
  hud.PoliceStarGroup = stars;
  for (int i = 0; i < 5; ++i) hud.PoliceStars.emplace_back(UiObject("PoliceStar" + std::to_string(i), stars, {-120.0f + 60.0f * i, 0}, {50, 50}));
  // What the tutorials hide and lock.
  hud.ExitBtn = UiObject("ExitBtn", root, {620, 330}, {80, 80});
  hud.ExitBtn->Add<platform::Image>();
  platform::Ref<game::BattleUIManager> exitHud(hud);
  hud.ExitBtn->Add<platform::Button>().onClick.Subscribe(*hud.ExitBtn, [exitHud] {
    if (exitHud) exitHud->OpenExitUI();
  });
  hud.SwitchGunBtn =
      PlayerControl("SwitchGunBtn", root, {600, -100}, {80, 80}, [](game::PlayerController& p) { p.PressSwitchGun(); })
          .Get<platform::Button>();
  hud.WeaponBtn = hud.SwitchGunBtn->object();
  hud.TutorBlack = UiObject("TutorBlack", root, {0, 0}, {1334, 750});
  hud.Pad = UiObject("Pad", root, {300, 0}, {700, 750});
  hud.MiniMap = UiObject("MiniMap", root, {560, 260}, {200, 200});
  PlaceStreetMiniMap(*hud.MiniMap);
  // Under the minimap, the button that opens the town's map screen.
  auto& mapBtn = UiImage("TownMapBtn", root, {560, 130}, {80, 80});
  platform::Ref<game::BattleUIManager> mapHud(hud);
  mapBtn.object().Add<platform::Button>().onClick.Subscribe(mapBtn.object(), [mapHud] {
    if (mapHud) mapHud->PressMap();
  });
  hud.PointStar = UiObject("PointStar", root, {0, 330}, {200, 40});
  hud.Coin = bag.object();
  hud.Lower_Health = UiObject("Lower_Health", root, {-450, 330}, {320, 60});
  hud.Lower_Health->SetActive(false);
  // A stand's offer (a shop's door, a giver's talk): its words and the button that takes it.
  auto& inter = UiObject("NPCInter_UI", root, {300, 60}, {360, 160});
  hud.NPCInter_UI = inter;
  hud.NPCInter_Des = UiLabel("NPCInter_Des", inter, {0, 40}, {340, 50}, "");
  auto& take = UiImage("NPCInter_Btn", inter, {0, -40}, {200, 60});
  platform::Ref<game::BattleUIManager> hudRef(hud);
  take.object().Add<platform::Button>().onClick.Subscribe(take.object(), [hudRef] {
    if (hudRef) hudRef->PressInteractive();
  });
  hud.NPCInter_BtnDes = UiLabel("NPCInter_BtnDes", take.object(), {0, 0}, {200, 60}, "");
  inter.SetActive(false);
  PlaceCoverWordsAndRevive(root, hud);
  PlaceRideControls(root, hud);
}

void Collider(SceneObject& root, const char* name, bool trigger) {
  root.SetName(name);
  platform::Physics::AddBox(root, {.size = {1, 2, 1}, .isTrigger = trigger});
}

}  // namespace

void RegisterShooterRunTemplates() {
  for (int i = 0; i < kCarModels; ++i)
    platform::Assets::RegisterTemplate("Prefabs/Car/car_" + std::to_string(i), [i](SceneObject& root) {
      root.SetName("car_" + std::to_string(i));
      SceneObject::Create("Body", &root);
      // Seat 0 is the driver's; the gunners stand on the back.
      auto& seats = root.Add<game::VehiclePosScript>();
      auto& hp = SceneObject::Create("HpPos", &root);
      hp.transform().SetLocalPosition({0, 2.5f, 0});
      seats.HpPos = hp;
      const platform::Vec3 at[kCarSeats] = {{-0.5f, 0.6f, 0.4f}, {0.5f, 1.2f, -1.0f}, {-0.5f, 1.2f, -1.0f}, {0, 1.2f, -1.8f}};
      for (int s = 0; s < kCarSeats; ++s) {
        auto& seat = SceneObject::Create("Seat_" + std::to_string(s), &root);
        seat.transform().SetLocalPosition(at[s]);
        seats.PassagnerPos.emplace_back(seat);
      }
    });
  platform::Assets::RegisterTemplate(std::string(kPlayerTemplate), BuildPlayer);
  platform::Assets::RegisterTemplate(std::string(kStageHudTemplate), BuildHud);
  platform::Assets::RegisterTemplate(std::string(kEnemyDummyTemplate),
                                     [](SceneObject& r) { Collider(r, "enemy_Dummy", false); });
  platform::Assets::RegisterTemplate(std::string(kWallTemplate), [](SceneObject& r) { Collider(r, "Wall_block", false); });
  platform::Assets::RegisterTemplate(std::string(kTreasureBoxTemplate), [](SceneObject& r) {
    Collider(r, "TreasureBox", true);
    r.Add<game::TreasureBoxScript>();
  });
}

}  // namespace content
