#include "shooter/ShooterStage.h"

#include <fmt/format.h>

#include <memory>

#include "app/AdsManager.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Md5Hex.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "shooter/HeliContent.h"
#include "shooter/PlayerCarContent.h"
#include "shooter/actors/PoliceContent.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/StandInStage.h"
#include "shooter/StandInTargetRange.h"
#include "shooter/base/BaseRoomContent.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/BulletContent.h"
#include "shooter/actors/SoldierContent.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace content {
namespace {

using platform::SceneObject;

std::shared_ptr<StandInStage>& Stage() {
  static std::shared_ptr<StandInStage> stage;
  return stage;
}
platform::Ref<StandInTargetRange>& Range() {
  static platform::Ref<StandInTargetRange> range;
  return range;
}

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

}  // namespace

void PlaceShooterStage() {
  SceneObject& root = SceneObject::Create(kShooterRootObject);
  auto& bullets = SceneObject::Create("Bullet_Manager", &root.transform()).Add<game::Bullet_Manager>();
  // Soldiers' shots fly with a hit box. The player's shots stay bare while
  // the stand-in range resolves them itself.
  auto& hostile = SceneObject::Create("bullet_enemy_pf", &bullets.object());
  BuildBullet(hostile, BulletKind::Hostile);
  hostile.SetActive(false);
  bullets.bullet_enemy_pf = hostile;
  SceneObject::Create("AdsManager", &root.transform()).Add<game::AdsManager>();
  auto& center = SceneObject::Create("EnemyCenter", &root.transform()).Add<game::EnemyCenter>();
  auto& soldier = BuildSoldier(SceneObject::Create("EnemyChar_NPC", &center.object()));
  soldier.SetActive(false);
  center.EnemyChar_NPC = soldier;
  center.OrderPaper = BuildOrderPaper(center.object());
  soldier.Get<game::NPCScript>()->OrderPaper = center.OrderPaper;
  // The registry's vehicle template waits inactive under it.
  if (SceneObject* veh = CopyOf(kVehicleTemplate, &center.object())) {
    veh->SetActive(false);
    center.Vehicle_pf = *veh;
  }
  SceneObject::Create("CoinCenter", &root.transform()).Add<game::CoinCenter>();
  PlaceBaseRoom(root);

  if (SceneObject* hud = CopyOf(kStageHudTemplate, nullptr)) {
    if (SceneObject* stick = hud->transform().Find("JoyStick") ? &hud->transform().Find("JoyStick")->object() : nullptr) {
      stick->Add<platform::Image>();
      stick->Add<game::JoyStickScript>();
    }
  }
  // The player stands under the body it moves: its own object keeps to the
  // body's origin each frame.
  auto& rig = SceneObject::Create("PlayerRig", &root.transform());
  if (SceneObject* player = CopyOf(kPlayerTemplate, &rig)) player->Get<game::PlayerController>()->MoveBody = rig;

  auto& runObj = SceneObject::Create("FPSGameCanter", &root.transform());
  auto& run = runObj.Add<game::FPSGameCanter>();
  // The player's sight fires on objects named "enemy".
  run.NPC_pf = ActorTemplate<game::NPCScript>("enemy_NPC", runObj);
  platform::Physics::AddBox(*run.NPC_pf, {.center = {0, StandInTargetRange::kBodyHeight, 0}, .size = {1, 2, 1}});
  run.Vehicle_pf = ActorTemplate<game::VehicleScript>("Vehicle", runObj);
  run.TriggerPoint_pf = ActorTemplate<game::TriggerPointScript>("TriggerPoint", runObj);
  run.OrderPaper = SceneObject::Create("OrderPaper", &runObj.transform()).Add<game::NPCorder>();
  run.NPC_parent = SceneObject::Create("Actors", &root.transform());

  PlacePlayerHeli(root);
  PlacePlayerCar(root);
  PlacePoliceCar(&root);

  Stage() = std::make_shared<StandInStage>();
  game::FPSGameCanter::UseScenario(Stage());
  auto& range = SceneObject::Create("TargetRange", &root.transform()).Add<StandInTargetRange>();
  range.stage = Stage().get();
  Range() = range;
}

StandInStage* PlacedStage() { return Stage().get(); }
StandInTargetRange* PlacedRange() { return Range().get(); }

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
      s += fmt::format("npc {} {} {} {:.3f}\n", i, v3(n->object().transform().position()), n->isAlive,
                       Range().get() ? Range()->LifeOf(static_cast<int32_t>(i)) : 0.0f);
  for (size_t i = 0; i < run->vehicle.size(); ++i)
    if (auto* n = run->vehicle[i].get()) s += fmt::format("vehicle {} {}\n", i, v3(n->object().transform().position()));
  for (size_t i = 0; i < run->trigger.size(); ++i)
    if (auto* n = run->trigger[i].get()) s += fmt::format("trigger {} {}\n", i, v3(n->object().transform().position()));
  return platform::Md5Hex(s);
}

}  // namespace content
