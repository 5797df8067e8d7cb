#include "shooter/ShooterStage.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "app/AdsManager.h"
#include "fx/Rotate.h"
#include "fx/SelfFlashingCust.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Md5Hex.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventTrigger.h"
#include "shooter/run/BattleUIManager.h"
#include "platform/ui/Image.h"
#include "profile/CloudSaveManager.h"
#include "shooter/BaseRoomOpening.h"
#include "shooter/ReviveOffer.h"
#include "shooter/HeliContent.h"
#include "shooter/PlayerCarContent.h"
#include "shooter/actors/BossContent.h"
#include "shooter/actors/PoliceContent.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/base/BaseRoomContent.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/BulletContent.h"
#include "shooter/actors/SoldierContent.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/TheCoinScript.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/FPSInputter.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace content {
namespace {

using platform::SceneObject;

SceneObject* CopyOf(std::string_view path, SceneObject* parent) {
  auto pf = platform::Assets::LoadTemplate(std::string(path));
  if (!pf.get()) return nullptr;  // logged by Assets
  SceneObject& copy = platform::Clone(*pf);
  if (parent) copy.transform().SetParent(&parent->transform(), false);
  copy.SetActive(true);
  return &copy;
}

template <class T>
platform::Ref<SceneObject> ActorTemplate(const char* name, SceneObject& parent) {
  auto& o = SceneObject::Create(name, &parent);
  o.Add<T>();
  o.SetActive(false);
  return o;
}

// A bullet template of that kind under the factory, inactive.
platform::Ref<SceneObject> BulletTemplate(const char* name, BulletKind kind, game::Bullet_Manager& bullets) {
  auto& o = SceneObject::Create(name, &bullets.object());
  BuildBullet(o, kind);
  o.SetActive(false);
  return o;
}

// A soldier template under `parent`, inactive, with the scene's order paper.
platform::Ref<SceneObject> SoldierTemplate(const char* name, SceneObject& parent, game::NPCorder& paper) {
  auto& soldier = BuildSoldier(SceneObject::Create(name, &parent));
  soldier.SetActive(false);
  soldier.Get<game::NPCScript>()->OrderPaper = paper;
  return soldier;
}

platform::Ref<SceneObject> InactiveCopy(std::string_view path, SceneObject& parent) {
  SceneObject* copy = CopyOf(path, &parent);
  if (copy) copy->SetActive(false);
  return copy ? platform::Ref<SceneObject>(*copy) : platform::Ref<SceneObject>();
}

// The coin the coin center copies. It is placed awake, so it is the first
// coin to wake and hides itself; its copies are made hidden. Its touch box is
// a metre across, about the player's reach at the feet.
void PlaceCoinTemplate(game::CoinCenter& center) {
  auto& coin = SceneObject::Create("Coin_pf", &center.object());
  auto& script = coin.Add<game::TheCoinScript>();
  platform::Physics::AddBox(coin, {.size = {1, 1, 1}, .isTrigger = true});
  // The coin's face spins and glints; its touch box stays as it lies.
  auto& face = SceneObject::Create("Face", &coin);
  face.Add<game::Rotate>();
  auto& glint = face.Add<platform::SpriteRenderer>();
  glint.SetSharedMaterial(std::make_shared<platform::Material>("Sprites/Flash", "Coin"));
  face.Add<game::SelfFlashingCust>();
  auto& glitter = SceneObject::Create("coin_part", &coin).Add<platform::ParticleEmitter>();
  glitter.playOnCreate = false;
  glitter.looping = false;
  glitter.duration = 0.3f;
  glitter.startLifetime = 0.3f;
  glitter.rateOverTime = 0.0f;
  glitter.bursts = {platform::ParticleBurst{.time = 0, .minCount = 4, .maxCount = 4}};
  script.coin_part = glitter;
  center.Coin_pf = coin;
}

// The view pad: a drag there turns the view. It lies behind every other HUD
// part, so a press on a button is the button's; its press and release events
// are bound here, on the HUD's copy (a copy keeps no bound events).
void PlaceViewPad(SceneObject& hud) {
  platform::Transform* padNode = hud.transform().Find("Pad");
  if (!padNode) {
    platform::Log::Error("StageHud: no view pad (Pad)");
    return;
  }
  SceneObject& pad = padNode->object();
  padNode->SetAsFirstSibling();
  pad.Add<platform::Image>();
  auto& inputter = pad.Add<game::FPSInputter>();
  platform::Ref<game::FPSInputter> ref(inputter);
  auto& events = pad.Add<platform::EventTrigger>();
  events.Add(platform::EventTriggerType::PointerDown, [ref](platform::PointerEventData&) {
    if (auto* p = ref.get()) p->PointerDown();
  });
  events.Add(platform::EventTriggerType::PointerUp, [ref](platform::PointerEventData&) {
    if (auto* p = ref.get()) p->PointerUp();
  });
}

// The fire button is held: down presses the player's fire, up releases it.
// Bound on the HUD's copy, as the view pad's events are.
void PlaceFireButton(SceneObject& hud) {
  platform::Transform* node = hud.transform().Find("FireBtn");
  if (!node) {
    platform::Log::Error("StageHud: no fire button (FireBtn)");
    return;
  }
  auto& events = node->object().Add<platform::EventTrigger>();
  events.Add(platform::EventTriggerType::PointerDown, [](platform::PointerEventData&) {
    if (auto* p = game::PlayerController::GetInstance().get()) p->PressFire();
  });
  events.Add(platform::EventTriggerType::PointerUp, [](platform::PointerEventData&) {
    if (auto* p = game::PlayerController::GetInstance().get()) p->ReleaseFire();
  });
}

// The car's pedals are held: down and up reach the driving model through
// the HUD. Bound on the HUD's copy, as the fire button's events are.
void PlacePedals(SceneObject& hud) {
  for (const auto& pedal : {std::pair{"CarDrivingBtn/Car_Step", &game::BattleUIManager::StepTheCar},
                            std::pair{"CarDrivingBtn/Car_Brake", &game::BattleUIManager::BrakeTheCar}}) {
    const char* path = pedal.first;
    auto press = pedal.second;
    platform::Transform* node = hud.transform().Find(path);
    if (!node) {
      platform::Log::Errorf("StageHud: no pedal ({})", path);
      continue;
    }
    auto& events = node->object().Add<platform::EventTrigger>();
    for (const bool down : {true, false})
      events.Add(down ? platform::EventTriggerType::PointerDown : platform::EventTriggerType::PointerUp,
                 [press, down](platform::PointerEventData&) {
                   if (auto* h = game::BattleUIManager::GetInstance().get()) (h->*press)(down);
                 });
  }
}

}  // namespace

void PlaceShooterStage() {
  SceneObject& root = SceneObject::Create(kShooterRootObject);
  // The world starts from here. The runner's base room and stages are
  // started by the runner itself, so the root is sent to the "nothing"
  // tutorial; the town run overrides this (see PlaceTown).
  auto& start = root.Add<game::KavoCenter>();
  start.isForceGoTutor = true;
  start.TutorId = -1;
  // and opens in the base room.
  root.Add<BaseRoomOpening>();
  // The HUD's revive offer, near the end of a stage's player.
  root.Add<ReviveOffer>();
  auto& bullets = SceneObject::Create("Bullet_Manager", &root.transform()).Add<game::Bullet_Manager>();
  bullets.bullet_pf = BulletTemplate("bullet_pf", BulletKind::Friendly, bullets);
  bullets.bullet_enemy_pf = BulletTemplate("bullet_enemy_pf", BulletKind::Hostile, bullets);
  bullets.bullet_CannonBall_pf = BulletTemplate("bullet_CannonBall_pf", BulletKind::CannonBall, bullets);
  bullets.bullet_Rocket_pf = BulletTemplate("bullet_Rocket_pf", BulletKind::Rocket, bullets);
  bullets.bullet_fake_pf = BulletTemplate("bullet_fake_pf", BulletKind::Tracer, bullets);
  auto& center = SceneObject::Create("EnemyCenter", &root.transform()).Add<game::EnemyCenter>();
  center.OrderPaper = BuildOrderPaper(center.object());
  center.EnemyChar_NPC = SoldierTemplate("EnemyChar_NPC", center.object(), *center.OrderPaper);
  // The registry's vehicle template waits inactive under it.
  center.Vehicle_pf = InactiveCopy(kVehicleTemplate, center.object());
  // The single boss MakeBossD copies.
  center.BossD = InactiveCopy(BossTemplatePath("BossCon_D"), center.object());
  PlaceCoinTemplate(SceneObject::Create("CoinCenter", &root.transform()).Add<game::CoinCenter>());
  PlaceBaseRoom(root);
  // Behind the option pages' cloud buttons: the manager and its two
  // platform objects on one node.
  auto& cloudObj = SceneObject::Create("CloudSaveManager", &root.transform());
  auto& cloud = cloudObj.Add<game::CloudSaveManager>();
  cloud.save_IOS = cloudObj.Add<game::CloudSave_IOS>();
  cloud.save_AN = cloudObj.Add<game::CloudSave_An>();

  if (SceneObject* hud = CopyOf(kStageHudTemplate, nullptr)) {
    if (SceneObject* stick = hud->transform().Find("JoyStick") ? &hud->transform().Find("JoyStick")->object() : nullptr) {
      stick->Add<platform::Image>();
      stick->Add<game::JoyStickScript>();
    }
    PlaceViewPad(*hud);
    PlaceFireButton(*hud);
    PlacePedals(*hud);
  }
  // The player stands under the body it moves: its own object keeps to the
  // body's origin each frame.
  auto& rig = SceneObject::Create("PlayerRig", &root.transform());
  if (SceneObject* player = CopyOf(kPlayerTemplate, &rig)) player->Get<game::PlayerController>()->MoveBody = rig;
  if (auto* p = rig.GetInChildren<game::PlayerController>(true)) p->MapParent = root;  // where a ride hands it back

  auto& runObj = SceneObject::Create("FPSGameCanter", &root.transform());
  auto& run = runObj.Add<game::FPSGameCanter>();
  run.OrderPaper = BuildOrderPaper(runObj);
  run.NPC_pf = SoldierTemplate("NPC_pf", runObj, *run.OrderPaper);
  run.Vehicle_pf = InactiveCopy(kVehicleTemplate, runObj);
  run.TriggerPoint_pf = ActorTemplate<game::TriggerPointScript>("TriggerPoint", runObj);
  run.NPC_parent = SceneObject::Create("Actors", &root.transform());

  // The stage scenario frame builds every stage from its templates.
  auto& dramaObj = SceneObject::Create("StageDramaScript", &root.transform());
  auto& drama = dramaObj.Add<game::StageDramaScript>();
  drama.OrderPaper = BuildOrderPaper(dramaObj);
  drama.EnemyChar_NPC = SoldierTemplate("EnemyChar_NPC", dramaObj, *drama.OrderPaper);
  drama.Vehicle_pf = InactiveCopy(kVehicleTemplate, dramaObj);
  drama.Trigger_pf = ActorTemplate<game::TriggerPointScript>("Trigger_pf", dramaObj);
  drama.Villager_pf = InactiveCopy(kVillagerTemplate, dramaObj);
  drama.VillagerCar_pf = InactiveCopy(kVillagerCarTemplate, dramaObj);

  // The cut scenes' camera director.
  PlaceCameraDirector(root, "BetterCameraManager", false);
  PlacePlayerHeli(root);
  PlacePlayerCar(root);
  PlacePoliceCar(&root);
}

std::string ShooterStateHash() {
  auto* run = game::FPSGameCanter::GetInstance().get();
  if (!run) return {};
  auto v3 = [](platform::Vec3 p) { return fmt::format("{:.3f},{:.3f},{:.3f}", p.x, p.y, p.z); };
  std::string s = fmt::format("run {} {} {:.3f}/{:.3f} {:.3f} {} {} {} {:.3f}\n", run->stage, run->winType,
                              run->CurrentProgress, run->CurrentTarget, run->found_score, run->gameStarted, run->isWin,
                              run->isStageRun, run->TimeLeft);
  if (auto* p = game::PlayerController::GetInstance().get()) {
    platform::SceneObject* body = p->MoveBody.get() ? p->MoveBody.get() : &p->object();
    s += fmt::format("player {} {:.3f} {:.3f} {} {} {}\n", v3(body->transform().position()), p->Health, p->Shield,
                     p->bullet, p->IsAlive, p->reloading);
  }
  for (size_t i = 0; i < run->NPC.size(); ++i)
    if (auto* n = run->NPC[i].get())
      s += fmt::format("npc {} {} {} {:.3f}\n", i, v3(n->object().transform().position()), n->isAlive, n->health);
  for (size_t i = 0; i < run->vehicle.size(); ++i)
    if (auto* n = run->vehicle[i].get()) s += fmt::format("vehicle {} {}\n", i, v3(n->object().transform().position()));
  for (size_t i = 0; i < run->trigger.size(); ++i)
    if (auto* n = run->trigger[i].get()) s += fmt::format("trigger {} {}\n", i, v3(n->object().transform().position()));
  // The registry's soldiers, vehicles, civilians and bosses, and the mission's points with their teams.
  if (auto* center = game::EnemyCenter::GetInstance().get()) {
    for (auto& r : center->enemy_list)
      if (auto* n = r.get()) s += fmt::format("soldier {} {} {:.3f}\n", v3(n->transform().position()), n->isAlive, n->health);
    for (auto& r : center->vehicle_list)
      if (auto* v = r.get()) s += fmt::format("car {} {} {:.3f}\n", v3(v->transform().position()), v->isAlive, v->HP);
    for (auto& r : center->villager_list)
      if (auto* v = r.get()) s += fmt::format("walker {} {}\n", v3(v->transform().position()), v->isAlive);
    for (auto& r : center->villagerCar_list)
      if (auto* v = r.get()) s += fmt::format("driver {} {}\n", v3(v->transform().position()), v->isAlive);
    for (auto& r : center->boss_list)
      if (auto* b = r.get())
        s += fmt::format("boss {} {} {:.3f}/{:.3f}\n", v3(b->transform().position()), b->isAlive, b->HP, b->MaxHP);
  }
  if (auto* frame = game::StageDramaScript::GetInstance().get()) {
    s += fmt::format("stage {} {} {} {}\n", frame->GetRepeatType(), frame->GetChallengeId(),
                     static_cast<int32_t>(frame->GetProgressType()), frame->GetIsAnrean());
    if (auto* mp = frame->GetMissionPoint())
      for (auto& t : mp->triggerPoint)
        if (auto* p = t.get()) {
          s += fmt::format("point {} {}\n", v3(p->transform().position()), p->isAlive);
          for (auto& r : p->GetNpc())
            if (auto* n = r.get()) s += fmt::format(" guard {} {} {:.3f}\n", v3(n->transform().position()), n->isAlive, n->health);
        }
  }
  return platform::Md5Hex(s);
}

}  // namespace content
