/*
 * Drives one vehicle from its set-up and seating through movement and damage to its death.
 * SwitchCar or SetupHeli brings in the model along with its seats, so it has to come before the
 * crew is seated. StartGame starts the crew, OnUpdate gives self-steering cars a new target on
 * arrival, and BeingHit lowers HP until Die takes over. The mode decides how the car steers and,
 * for an enemy, whether its death goes to the crew or to the police carrier.
 */
#include "shooter/actors/VehicleScript.h"

#include <cmath>

#include "data/ResourcePaths.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/HudMarker.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliAni.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game {

namespace {
// Prefers the player's moving body and falls back to the player object; null when there is no
// player.
platform::SceneObject* PlayerBody() {
  auto* p = PlayerController::GetInstance().get();
  if (!p) return nullptr;
  return p->MoveBody.get() ? p->MoveBody.get() : &p->object();
}
}  // namespace

// ---- frame ----------------------------------------------------------------------------

void VehicleScript::OnUpdate() {
  // This runs before the mode check, so the bar follows vehicles that do not steer themselves too.
  if (auto* bar = HpBar.get()) bar->transform().SetLocalPosition(HpBarPosition());
  if (mode != VehicleMode::AutoMapRun_Smooth && mode != VehicleMode::Police_CatchPlayer &&
      mode != VehicleMode::Police_Patrol)
    return;
  auto* a = agent.get();
  // A new target is set only within kArrive of the old one. A chasing car thus drives to where the
  // player was at its last arrival, then aims again.
  if (!isStarted || !a || a->remainingDistance() > kArrive || !isAlive) return;
  if (mode == VehicleMode::Police_CatchPlayer) {
    if (auto* body = PlayerBody()) GoTo(body->transform().position());
  } else {
    ChooseWanderTarget();
  }
}

void VehicleScript::OnDestroyed() { RemoveHpBar(); }

platform::Vec3 VehicleScript::HpBarPosition() const {
  VehiclePosScript* pos = vehiclePos.get();
  platform::SceneObject* anchor = pos ? pos->HpPos.get() : nullptr;
  return HudMarker::Position(anchor ? anchor->transform().position() : transform().position());
}

// ---- set-up -------------------------------------------------------------------------------

void VehicleScript::Setup() {
  isEnemy = false;
  isAlive = true;
  object().SetName(object().name() + "_friendly");
}

void VehicleScript::Setup_Enemy() {
  isEnemy = true;
  isAlive = true;
  // A spawn point re-runs this on each copy of an enemy template: one suffix.
  if (object().name().find("_enemy") == std::string::npos) object().SetName(object().name() + "_enemy");
}

void VehicleScript::SetStatus(float hp, float def) {
  MaxHP = HP = hp;
  defence = def;
  // Both SetStatus versions clear this flag, so a vehicle to be protected has to be marked after
  // its status is set.
  isProtectTarget = false;
}

void VehicleScript::SetStatus(VehicleStrength vs) {
  MaxHP = HP = VelkFormula::GetEnemyVehHP(this, static_cast<int32_t>(vs));
  defence = VelkFormula::GetEnemyVehDef(this, static_cast<int32_t>(vs));
  isProtectTarget = false;
}

void VehicleScript::SetFloorHP() {
  // Adds 2 % of 200 per floor: floor 10 gives 200 + 40 = 240.
  MaxHP = HP = 200.0f + 200.0f * 0.02f * static_cast<float>(StaticHelper::GetFloor());
  defence = 1;
}

void VehicleScript::SetFloorHP_ChaseCar() {
  // Adds 5 % of 300 per floor: floor 10 gives 300 + 150 = 450.
  MaxHP = HP = 300.0f + 300.0f * 0.05f * static_cast<float>(StaticHelper::GetFloor());
  defence = 1;
}

void VehicleScript::SwitchCar(int32_t id) {
  if (auto* old = model.get()) {
    // The seats sit on the model, so their reference has to go with it. If the load below fails,
    // the vehicle stays without model and seats.
    vehiclePos = nullptr;
    platform::Destroy(*old);
    model = nullptr;
  }
  auto pf = platform::Assets::LoadTemplate(ResourcePaths::CarPath(id));
  if (!pf.get()) return;  // logged by Assets
  platform::SceneObject& copy = platform::Clone(*pf, &transform());
  copy.transform().SetLocalScale({1, 1, 1});
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalEulerAngles({0, 180, 0});
  copy.SetActive(true);
  model = copy;
  if (auto* pos = copy.Get<VehiclePosScript>()) vehiclePos = *pos;
}

void VehicleScript::SetupHeli() {
  if (auto* old = model.get()) {
    vehiclePos = nullptr;
    platform::Destroy(*old);
    model = nullptr;
  }
  auto pf = platform::Assets::LoadTemplate(ResourcePaths::kHeliV);
  if (!pf.get()) return;  // logged by Assets
  platform::SceneObject& heli = platform::Clone(*pf, &transform());
  heli.SetActive(true);
  OtherModel = heli;
  // Raising the centre by half the box's size puts its underside at flight height: a box 4 high is
  // centred 2 above kHeliHeight.
  if (auto* box = theCollider.get()) box->SetCenter({0, box->size().y / 2.0f + kHeliHeight, 0});
  if (auto* boom = PoliceExplode.get()) boom->transform().SetLocalPosition({0, kHeliHeight, 0});
  heli.transform().SetLocalPosition({0, kHeliHeight, 0});
  heli.transform().SetLocalEulerAngles({20, 0, 0});
  if (auto* pos = heli.Get<VehiclePosScript>()) vehiclePos = *pos;
}

void VehicleScript::SetHighWayMode(PoliceCarController& carrier) {
  policeCarrier = carrier;
  mode = VehicleMode::Highway;
  if (auto* a = agent.get()) {
    // In this mode the agent must neither move nor turn the car, or it would work against whatever
    // else places it.
    a->SetUpdatePosition(false);
    a->SetUpdateRotation(false);
  }
}

void VehicleScript::SetHome(TriggerPointScript& point) { home_Trigger = point; }

void VehicleScript::GetOnDriverSeat(NPCScript& npc) {
  Driver = npc;
  // Without a seat layout the driver is still recorded and takes part in StartGame, Stop and Die,
  // but is not placed on the model.
  if (auto* pos = vehiclePos.get()) pos->PutPassagner(0, npc.object());
}

void VehicleScript::GetOnGuestSeat(NPCScript& npc) {
  VehiclePosScript* pos = vehiclePos.get();
  int32_t seats = pos ? pos->GetSeatNumber() : 0;
  // The 1 stands for the driver. With 4 seats the guests 1 to 3 get in and the fourth is refused,
  // as 3 + 1 >= 4. With no layout, seats is 0 and every guest is refused.
  if (static_cast<int32_t>(Guest.size()) + 1 >= seats) {
    platform::Log::Error(kCarFull);
    return;
  }
  Guest.emplace_back(npc);
  // The guest is already in the list, so its size is the seat number: the first guest gets seat 1,
  // after the driver's 0.
  if (pos) pos->PutPassagner(static_cast<int32_t>(Guest.size()), npc.object());
}

// ---- run --------------------------------------------------------------------------------

void VehicleScript::StartGame() {
  isStarted = true;
  if (auto* d = Driver.get()) d->StartGame();
  for (auto& g : Guest)
    if (auto* n = g.get()) n->StartGame();
  // The two police modes get their first target from OnUpdate instead.
  if (mode == VehicleMode::AutoMapRun_Smooth) ChooseWanderTarget();
}

void VehicleScript::Stop() {
  if (auto* a = agent.get()) a->Stop();
  if (auto* d = Driver.get()) d->Stop();
  for (auto& g : Guest)
    if (auto* n = g.get()) n->Stop();
}

// ---- movement -------------------------------------------------------------------------------

float VehicleScript::Heading() const {
  float y = transform().eulerAngles().y;
  // Brings a negative yaw into the same range as the aimer's, so that ChooseWanderTarget can
  // subtract the two.
  return y < 0 ? y + 360.0f : y;
}

void VehicleScript::ChooseWanderTarget() {
  auto* map = MapDataHolder::GetInstance().get();
  if (!map) return;
  platform::SceneObject* dot = Dot.get();
  platform::SceneObject* aimer = Aimer.get();
  platform::Vec3 target = map->GetRandomGenPoint();
  auto turn = [&](platform::Vec3 p) {
    if (dot) dot->transform().SetPosition(p);
    // Without an aimer the turn counts as 0, so the first point drawn is taken.
    if (!aimer) return 0.0f;
    aimer->transform().LookAt(p);
    float y = aimer->transform().eulerAngles().y;
    if (y < 0) y += 360.0f;
    // The plain difference: 350 against 10 counts as 340.
    return std::fabs(Heading() - y);
  };
  // Draws again while the turn is too sharp, at most kTurnRetries times. The last draw is then
  // taken without a check, so the car gets a target in any case.
  for (int32_t i = 0; i < kTurnRetries && turn(target) > kMaxTurn; ++i) target = map->GetRandomGenPoint();
  GoTo(target);
}

void VehicleScript::GoTo(platform::Vec3 position) {
  if (auto* a = agent.get()) {
    // A car halted by Stop or StopCar needs Resume before a new destination can move it.
    a->Resume();
    a->SetDestination(position);
  }
  CarMove();
}

void VehicleScript::DriveTo(platform::Vec3 position) {
  // Cars in other modes ignore the call, so outside orders do not disturb their own steering.
  if (mode == VehicleMode::Driving) GoTo(position);
}

void VehicleScript::CarMove() {
  if (auto* s = psSmoke.get()) s->emissionEnabled = true;
  // Turns the crew back to face along their seats each time the car sets off.
  if (auto* d = Driver.get()) d->transform().SetLocalEulerAngles({});
  for (auto& g : Guest)
    if (auto* n = g.get()) n->transform().SetLocalEulerAngles({});
}

// Ends only the smoke and the engine sound; StopCar halts the agent as well.
void VehicleScript::StopMove() {
  if (auto* s = psSmoke.get()) s->emissionEnabled = false;
  if (auto* snd = carIngSound.get()) snd->SetActive(false);
}

void VehicleScript::StopCar() {
  if (auto* a = agent.get()) a->Stop();
  StopMove();
}

// Puts one crew member on foot at the given exit and sends him after the player. Exit 0 is the
// driver's and the guests follow from 1; if the exit point is missing, he appears at the car's own
// position.
void VehicleScript::Release(NPCScript& npc, size_t exit) {
  platform::Vec3 at = transform().position();
  if (exit < PolicePosition.size())
    if (auto* p = PolicePosition[exit].get()) at = p->transform().position();
  npc.transform().SetPosition(at);
  auto* a = npc.agent.get();
  // The warp comes before position updates are switched on below, so the agent does not pull him
  // back to an old place.
  if (a) a->Warp(at);
  if (auto* order = npc.order.get())
    if (auto* body = PlayerBody()) order->Chasing(*body);
  npc.ReRunOrder();
  npc.isUpdateAgentPos = true;
  if (a) {
    a->SetUpdatePosition(true);
    a->SetUpdateRotation(true);
  }
  npc.npcMode = NpcMode::Walker;
}

void VehicleScript::ReleaseCrew() {
  if (auto* d = Driver.get()) Release(*d, 0);
  // At most three gunners leave; any further one stays aboard.
  for (size_t i = 0; i < 3 && i < Guest.size(); ++i)
    if (auto* g = Guest[i].get()) Release(*g, i + 1);
}

void VehicleScript::DownCarPolice() {
  ReleaseCrew();
  if (auto* a = agent.get()) {
    // Stop alone would not last, since GoTo calls Resume; at speed 0 the car stays put even then.
    a->SetSpeed(0);
    a->Stop();
    a->SetUpdatePosition(false);
  }
}

void VehicleScript::CheckChaseUpPlayer() {
  auto* body = PlayerBody();
  // The crew only gets out within 8 units of the player; farther away, or without a player, the
  // car drives on.
  if (!body || platform::Vec3::Distance(body->transform().position(), transform().position()) > 8.0f) return;
  ReleaseCrew();
  if (auto* a = agent.get()) {
    a->SetSpeed(0);
    a->Stop();
  }
}

// ---- damage -----------------------------------------------------------------------------------

void VehicleScript::BeingHit(Bullet_Self& bullet) { BeingHit(bullet.GetDamage()); }

void VehicleScript::BeingHit(float damage) {
  if (!isAlive) return;
  if (auto* l = hitLight.get()) l->Play();
  HP -= damage;
  auto* hud = BattleUIManager::GetInstance().get();
  // The guard avoids a division by zero for a vehicle whose status was never set. With 150 of 200
  // HP left the ratio is 0.75.
  float ratio = MaxHP > 0 ? HP / MaxHP : 0.0f;
  if (isProtectTarget && hud) hud->SetBossHp(ratio);
  // The bar is made at the first hit, so an undamaged vehicle shows none.
  if (!HpBar.get() && hud)
    if (auto* bar = hud->MakeHpBar()) HpBar = *bar;
  if (auto* bar = HpBar.get()) bar->SetHp(ratio);
  if (HP <= 0) Die();
}

void VehicleScript::CarDie() {
  if (auto* a = agent.get()) a->Stop();
  if (auto* box = theCollider.get()) box->SetEnabled(false);
}

void VehicleScript::Die() {
  if (!isAlive) return;
  // Cleared before anything else, so a further hit or a second Die during the steps below returns
  // at once and nothing is reported twice.
  isAlive = false;
  CarDie();
  if (auto* s = Shadow.get()) s->SetActive(false);
  if (auto* boom = PoliceExplode.get()) boom->Play();
  if (auto* a = agent.get()) a->Stop();
  if (auto* box = object().Get<platform::BoxCollider>()) box->SetEnabled(false);
  if (isProtectTarget)
    if (auto* run = FPSGameCanter::GetInstance().get()) run->StageLose();
  // Only an enemy's death counts as progress and reaches its crew; a friendly car's crew is left
  // as it is.
  if (isEnemy) {
    StageDramaScript::ReportActor(UserKey::StageProgressType::Car, 1);
    if (mode == VehicleMode::Highway) {
      // The crew comes back with the carrier.
      RemoveHpBar();
      if (auto* carrier = policeCarrier.get()) carrier->Die();
    } else {
      if (auto* d = Driver.get()) d->Die();
      for (auto& g : Guest)
        if (auto* n = g.get()) n->Die();
      RemoveHpBar();
    }
  }
  // Gives the place back to the spawn point: at 3 of 3 the count falls to 2, and a later tick can
  // send another car.
  if (auto* home = home_Trigger.get()) home->ReduceSpwan(1);
  // The test goes by the model's name, so a helicopter model without "Heli" in it would not spin
  // down.
  if (auto* heli = OtherModel.get(); heli && heli->name().find("Heli") != std::string::npos) HeliDie();
}

void VehicleScript::HeliDie() {
  platform::SceneObject* heli = OtherModel.get();
  if (!heli) return;
  // The spin takes 3 seconds and the model may be destroyed before that, so the callback checks
  // the reference.
  platform::Ref<platform::SceneObject> model_ref(*heli);
  // Euler values tween linearly: three full turns.
  platform::Tweens::RotateEuler(heli->transform(), {0, 1080, 0}, 3.0f)
      .SetFrom(platform::Vec3{0, 0, 0})
      .OnComplete([model_ref] {
        if (auto* m = model_ref.get())
          if (auto* rotor = m->GetInChildren<HeliAni>(true)) rotor->StopEngine();
      });
  // The fall to local height 0 ends half a second before the spin does, so the rotor stops only
  // after touchdown.
  platform::Tweens::MoveLocalY(heli->transform(), 0, 2.5f);
}

// Revives the crew alone; the vehicle's own HP and isAlive stay as they are.
void VehicleScript::CarReviveMan() {
  if (auto* d = Driver.get()) d->Revive();
  for (auto& g : Guest)
    if (auto* n = g.get()) n->Revive();
}

void VehicleScript::RemoveHpBar() {
  auto* bar = HpBar.get();
  if (!bar) return;
  // The HUD is told while the bar still exists. Once HpBar is null, a second call, such as
  // OnDestroyed after Die, does nothing.
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->RemoveHPbar(bar->object());
  platform::Destroy(bar->object());
  HpBar = nullptr;
}

}  // namespace game
