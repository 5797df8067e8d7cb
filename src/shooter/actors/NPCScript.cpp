/*
 * Runs a soldier of either side: its looks, orders, movement, target choice, shooting, hits, death
 * and revival. OnUpdate drives it through npcStatue: while Moving or Waiting it walks its order
 * and looks for a target, and once one is in range it turns to Shooting until the target is lost.
 * The order card says where to go, while chaseType says how far a target may pull the soldier
 * away. Setup and status calls come first, then StartGame, because OnUpdate does nothing before
 * that or without an order. Death either starts a revival countdown or removes the object after a
 * delay.
 */
#include "shooter/actors/NPCScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ResourcePaths.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "fx/SoundHandler.h"
#include "platform/anim/AnimationController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/EnemyController.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/RedRingScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/run/TheCoinScript.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/worldmap/NewTutorScript.h"
#include "tables/shooter/StageEnemyFactor.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {

namespace {

using platform::Vec3;

bool Has(const std::string& name, const std::string& part) { return name.find(part) != std::string::npos; }

// A marker over a world point in the HUD's 1334 x 750 frame centred on the
// screen, or parked off screen when the point lies behind the camera.
bool ToHud(Vec3 world, Vec3& out) {
  auto* player = PlayerController::GetInstance().get();
  auto* cam = player ? player->MainCamera.get() : nullptr;
  if (!cam) {
    out = {0, 2000, 0};
    return false;
  }
  // The sign of the dot product tells front from back; a point level with the camera plane counts
  // as behind.
  const Vec3 v = world - cam->transform().position();
  if (Vec3::Dot(v, cam->transform().forward()) <= 0) {
    out = {0, 2000, 0};
    return false;
  }
  const Vec3 s = cam->WorldToScreenPoint(world);
  // The camera's own pixel size is preferred, because its screen points are measured in it; the
  // screen size stands in when that is not positive.
  const float w = cam->pixelWidth() > 0 ? cam->pixelWidth() : static_cast<float>(platform::App::screenWidth);
  const float h = cam->pixelHeight() > 0 ? cam->pixelHeight() : static_cast<float>(platform::App::screenHeight);
  out = {s.x / w * 1334.0f - 667.0f, s.y / h * 750.0f - 375.0f, 0};
  return true;
}

void SetHudPosition(platform::SceneObject& marker, Vec3 at) {
  if (auto* rect = marker.Get<platform::UiRect>()) rect->SetAnchoredPosition3D(at);
}

// The stage factor row for the running stage: key trunc(stage / 3) + 1, and
// row 1 for a negative stage (StageFactorKey). A stage beyond the table is a
// fault of the content: it plays on row 1, with one error naming stage and key.
const StageEnemyFactor* StageFactorRow(int32_t stage) {
  const int32_t key = VelkDatabase::StageFactorKey(stage);
  auto& map = VelkDatabase::StageFactorInformationMap;
  if (auto it = map.find(key); it != map.end() && it->second) return it->second.get();
  // Static, so a missing key is logged once however many soldiers ask for it.
  static std::vector<int32_t> reported;
  if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
    reported.push_back(key);
    platform::Log::Errorf("NPCScript: stage {} has no stage factor row {}; using row 1", stage, key);
  }
  if (auto it = map.find(1); it != map.end() && it->second) return it->second.get();
  return nullptr;
}

}  // namespace

// ---- life of the object ------------------------------------------------------------------------

void NPCScript::OnCreate() {
  SeatAgent();
  // An ally rig is only hidden here, since SetFriend may still need it; an ally model without a
  // rig is thrown away at once.
  if (auto* friendRig = HBN_Friend.get())
    friendRig->object().SetActive(false);
  else if (auto* m = Model_Friend.get())
    Discard(*m);
}

// Must be called again after isUpdateAgentPos changes. With the flag off the agent no longer
// writes the transform, so it cannot pull a seated soldier off its vehicle.
void NPCScript::SeatAgent() {
  if (auto* a = agent.get()) {
    a->SetUpdatePosition(isUpdateAgentPos);
    a->SetUpdateRotation(isUpdateAgentPos);
  }
}

void NPCScript::OnDestroyed() {
  // The bar and the ring belong to the HUD and not to this object's children, so they have to be
  // taken down separately.
  killHpBar();
  if (auto* ring = redRing.get())
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->RemoveRedRing(*ring);
}

// The result is cached in CharAni, so code that swaps the model has to clear that field to force a
// new search.
platform::AnimationController* NPCScript::Animator() {
  if (auto* a = CharAni.get()) return a;
  // The last animator below the ally model, if there is one, else below the
  // soldier.
  platform::SceneObject* root = Model_Friend.get() ? Model_Friend.get() : &object();
  // Dead references are purged first because the test below dereferences each remaining entry
  // without a null check.
  std::erase_if(discarded_, [](const platform::Ref<platform::SceneObject>& r) { return !r.get(); });
  platform::AnimationController* found = nullptr;
  for (auto* a : root->GetAllInChildren<platform::AnimationController>(true)) {
    // A model given to Discard may still be found among the children, so an animator on it or
    // below it is passed over.
    const bool gone = std::any_of(discarded_.begin(), discarded_.end(), [a](const auto& r) {
      return &a->object() == r.get() || a->transform().IsChildOf(r.get()->transform());
    });
    if (!gone) found = a;
  }
  CharAni = found;
  return found;
}

void NPCScript::Discard(platform::SceneObject& model) {
  // Remembered before it is destroyed, so that Animator does not pick the old model's animator
  // again.
  discarded_.emplace_back(model);
  platform::Destroy(model);
}

void NPCScript::Play(std::string_view state) {
  if (auto* a = Animator()) a->Play(state);
}

// A soldier without an order counts as a tower.
NpcAiType NPCScript::Kind() const {
  auto* o = order.get();
  return o ? o->OrderType : NpcAiType::Tower;
}

// ---- identity -------------------------------------------------------------------------------------

void NPCScript::Setup_Enemy() {
  Anchor();
  isEnemy = true;
  // Names matter beyond display: Aimming recognises its target by looking for the target's name
  // inside the names of the objects its ray hits.
  object().SetName(object().name() + "_enemy");
  SetNotFriend();
  // An id of -1 keeps the look the soldier already has.
  if (randomOutLookId != -1) SetRandomOutLook(randomOutLookId);
  object().SetTag("Enemy");
}

void NPCScript::Setup_Police() {
  Anchor();
  isEnemy = true;
  object().SetName(object().name() + "_enemy");
  SetNotFriend();
  SetOutLook(1, platform::Random::IntRange(1, 4));
  object().SetTag("Enemy");
}

void NPCScript::Setup_Freind() {
  Anchor();
  isEnemy = false;
  object().SetName(object().name() + "_friendly");
  // Without an ally id the soldier keeps its own body and loses the ally model; the overload with
  // an id shows the ally model instead.
  SetNotFriend();
}

void NPCScript::Setup_Freind(int32_t id) {
  Anchor();
  isEnemy = false;
  object().SetName(object().name() + "_friendly");
  SetFriend(id);
}

void NPCScript::Just_Setup() { Anchor(); }

// ---- looks -------------------------------------------------------------------------------------------

void NPCScript::SetOutLook(int32_t type, int32_t index) {
  static constexpr const char* kPrefix[] = {"Police_", "Staff_", "defender_"};
  // The close-combat weapon waits beside the muzzle while the model changes.
  platform::SceneObject* weapon = isCqWeapon ? CqWeapon.get() : nullptr;
  if (weapon)
    if (auto* hand = GunHead.get() ? GunHead->transform().parent() : nullptr) weapon->transform().SetParent(hand);
  // The type picks the name prefix, so type 1 with index 3 asks the rig for "Police_3". A type
  // outside 1 to 3 leaves both the stored look and the rig alone.
  if (type >= 1 && type <= 3) {
    outLookType = type;
    outLookIndex = index;
    if (auto* rig = HBN.get()) rig->SetupEnemy(HC.get(), kPrefix[type - 1] + std::to_string(index));
  }
  // The rig may have swapped the model, so the cached animator is dropped and looked up again.
  CharAni = nullptr;
  if (auto* a = Animator())
    if (auto* box = a->object().Get<platform::BoxCollider>()) box->SetEnabled(false);
  if (!weapon) return;
  auto* rig = HBN.get();
  // The rig's gun slot can only be looked up after SetupEnemy above. When there is no such slot,
  // the weapon stays where it was put at the start.
  auto* gunSlot = rig && rig->equipments.size() > 2 ? rig->equipments[2].get() : nullptr;
  if (!gunSlot) return;
  // The weapon takes the gun's place in the hierarchy at local zero, and the gun it replaces is
  // hidden.
  weapon->transform().SetParent(gunSlot->transform().parent(), false);
  weapon->transform().SetLocalPosition({});
  gunSlot->object().SetActive(false);
  weapon->SetActive(true);
}

void NPCScript::SetRandomOutLook(int32_t type) {
  int32_t index = 0;
  if (type == 1) index = platform::Random::IntRange(1, 4);
  if (type == 2) index = platform::Random::IntRange(1, 9);
  if (type == 3) index = platform::Random::IntRange(4, 6);
  // For an unknown type the index stays 0 and SetOutLook rejects the type, so the look does not
  // change.
  SetOutLook(type, index);
}

void NPCScript::SetFriend(int32_t id) {
  auto* model = Model_Friend.get();
  if (model) model->SetActive(true);
  if (auto* rig = HBN_Friend.get()) {
    rig->object().SetActive(true);
    rig->ChangeSkin(id);
    rig->ChangeEquipment_V(1, id, id);
    rig->ChangeEquipment_V(2, id, id);
    rig->RefreshGun(0, 0);
  }
  // This catches the soldier's own body, which has to go once the ally model is shown. An animator
  // on the soldier itself is spared, because discarding it would destroy the whole soldier.
  if (auto* a = Animator(); a && &a->object() != &object()) {
    const bool inAlly = model && a->transform().IsChildOf(model->transform());
    if (!inAlly) Discard(a->object());
  }
  CharAni = nullptr;
  if (model) {
    auto all = model->GetAllInChildren<platform::AnimationController>(true);
    // The last animator is taken, the same choice Animator makes.
    if (!all.empty()) CharAni = *all.back();
  }
}

void NPCScript::SetNotFriend() {
  if (auto* m = Model_Friend.get()) Discard(*m);
  // Clearing the reference also sends Animator back to searching below the soldier itself.
  Model_Friend = nullptr;
  HBN_Friend = nullptr;
  HC_Friend = nullptr;
}

void NPCScript::SetBossIIOutLook() {
  SetNotFriend();
  // The old body goes before the template is loaded, so if loading fails the soldier is left
  // without that body.
  if (auto* a = Animator(); a && &a->object() != &object()) Discard(a->object());
  CharAni = nullptr;
  platform::Ref<platform::SceneObject> tpl = platform::Assets::LoadTemplate(ResourcePaths::kBossBModel);
  if (!tpl.get()) return;
  auto& body = platform::Clone(*tpl, &transform());
  body.transform().SetLocalPosition({});
  body.transform().SetLocalEulerAngles({});
  body.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  body.SetActive(true);
  // Set directly from the new body, so no search through the children is needed.
  CharAni = body.GetInChildren<platform::AnimationController>(true);
}

// ---- numbers ----------------------------------------------------------------------------------------

void NPCScript::SetStatus(float hp, float gunDamage, float attackRange, float attackCooldown, float detectRange) {
  health_Max = health = hp;
  attack = gunDamage;
  attack_Range = attackRange;
  attack_CD_Max = attackCooldown;
  detectRadius = detectRange;
  baseMiss = VelkFormula::GetEnemyMissChance();
}

// Derives the numbers from the floor. At floor 50 health is 30 + 30 * 50 * 0.02 = 60 and attack is
// 2 + 2 * 50 * 0.02 = 4, both twice their value at floor 0.
void NPCScript::SetStatus(float attackRange, float detectRange, NpcStrength strength) {
  const int32_t f = StaticHelper::GetFloor();
  const float ff = static_cast<float>(f);
  health_Max = health = 30.0f + 30.0f * ff * 0.02f;
  attack = 2.0f + 2.0f * ff * 0.02f;
  attack_CD_Max = 1.25f;
  // Whole numbers throughout, as the floor is.
  baseMiss = static_cast<float>(15 + (100 - f) * 30 / 100);
  attack_Range = attackRange;
  detectRadius = detectRange;
  npcStrength = strength;
}

void NPCScript::SetSpeed(float value) {
  if (auto* a = agent.get()) a->SetSpeed(value);
}

// Type 0 gives up a target that is out of range, type 1 chases it until it is chaseDis away from
// lastChasePos, and type 2 chases without that leash. Call it where the soldier should be
// anchored, as the present position is stored.
void NPCScript::SetChaseType(int32_t type, float distance) {
  lastChasePos = transform().position();
  chaseDis = distance;
  chaseType = type;
}

// The two points serve different ends at death: PointBelong is told which enemy died, while
// SpwanCenter has its spawn count reduced by one.
void NPCScript::SetPointBelong(TriggerPointScript& point) { PointBelong = point; }
void NPCScript::SetSpwanPoint(TriggerPointScript& point) { SpwanCenter = point; }

void NPCScript::SetRandomDirection() {
  transform().SetEulerAngles({0, static_cast<float>(platform::Random::IntRange(0, 359)), 0});
}

// ---- coins --------------------------------------------------------------------------------------------

void NPCScript::SetDropCoin(bool flyToPlayer) {
  isCoinflyToPlayer = flyToPlayer;
  // Without any factor row the coin value and count keep what they had.
  if (const StageEnemyFactor* row = StageFactorRow(StageDramaScript::GetStage())) {
    CoinValue = static_cast<float>(row->getCoinValue());
    NumberOfCoin = row->getCoinDrop();
  }
}

void NPCScript::SetDropCoinAmount(float ratio) {
  // Scales the current count, so it belongs after SetDropCoin, which overwrites it. A count of 5
  // at ratio 0.5 becomes 2, and a result of 0 is raised to 1.
  NumberOfCoin = static_cast<int32_t>(static_cast<float>(NumberOfCoin) * ratio);
  if (NumberOfCoin <= 0) NumberOfCoin = 1;
}

// ---- vehicles -----------------------------------------------------------------------------------------

void NPCScript::SetVehicleTurrntMode(VehicleScript& v) {
  isUpdateAgentPos = false;
  SeatAgent();
  if (auto* run = FPSGameCanter::GetInstance().get())
    if (NPCorder* card = run->MakeOrderCard()) {
      card->Tower();
      RunOrder(*card);
    }
  vehicle = v;
  v.GetOnGuestSeat(*this);
}

void NPCScript::SetVehicleDriverMode(VehicleScript& v) {
  isUpdateAgentPos = false;
  SeatAgent();
  // Car mode makes MoveToPos and StopMove steer the vehicle instead of the soldier's agent. Set it
  // before an order runs, or that order would move the agent.
  npcMode = NpcMode::Car;
  vehicle = v;
  v.GetOnDriverSeat(*this);
}

void NPCScript::SetVehicleDriverMode_Heli(VehicleScript& v) {
  isUpdateAgentPos = false;
  SeatAgent();
  npcMode = NpcMode::Heli;
  vehicle = v;
  v.GetOnDriverSeat(*this);
}

// ---- orders -------------------------------------------------------------------------------------------

void NPCScript::RunOrder(NPCorder& card) {
  // Keeps the given card itself, not a copy, and moves it below the soldier. Later changes such as
  // ChasingOrder rewrite that same card, so it must not be shared; MakeOrder is the way to run a
  // card that others use.
  order = card;
  platform::SceneObject* folder = OrderFile.get() ? OrderFile.get() : &object();
  card.transform().SetParent(&folder->transform(), false);
  ReRunOrder();
}

void NPCScript::MakeOrder(const NPCorder& card) {
  auto* paper = OrderPaper.get();
  // The copy is cloned from the soldier's own template card when there is one, else built on a new
  // object.
  NPCorder* copy = paper ? platform::Clone(paper->object()).Get<NPCorder>()
                         : &platform::SceneObject::Create("Order").Add<NPCorder>();
  copy->Copy(card);
  RunOrder(*copy);
}

// Starts the present order from the beginning, which is also how a soldier returns to its task
// after a lost target, a stop or a revival. A patrol begins again at its first position and does
// not resume where it left off.
void NPCScript::ReRunOrder() {
  auto* o = order.get();
  if (!o) return;
  switch (o->OrderType) {
    case NpcAiType::Tower:
      npcStatue = NpcStatue::Moving;
      StopMove();
      break;
    case NpcAiType::Patrol:
      npcStatue = NpcStatue::Moving;
      step = 0;
      if (!o->MultiPos->empty()) MoveToPos((*o->MultiPos)[0]);
      break;
    case NpcAiType::AttackMove:
    case NpcAiType::DirectMove:
      npcStatue = NpcStatue::Moving;
      MoveToPos(o->MovePos);
      break;
    case NpcAiType::Chasing:
    case NpcAiType::Follow:
    case NpcAiType::Protect:
      // The target is copied from the card into TargetChase, which MoveDetection later follows as
      // it moves. A target that is already gone gives no first move.
      npcStatue = NpcStatue::Moving;
      TargetChase = o->Target;
      if (auto* t = TargetChase.get()) MoveToPos(t->transform().position());
      break;
    case NpcAiType::RandomMove:
      step = 0;
      npcStatue = NpcStatue::Moving;
      RandomMove();
      break;
    case NpcAiType::Vehicle_Turret:
      break;
  }
}

void NPCScript::ChasingOrder(platform::SceneObject& target) {
  if (!order.get()) {
    // Without a card and without a template to make one from, the soldier cannot be sent chasing
    // and the call does nothing.
    if (!OrderPaper.get()) return;
    RunOrder(*platform::Clone(OrderPaper->object()).Get<NPCorder>());
  }
  order->Chasing(target);
  ReRunOrder();
}

void NPCScript::nextOrder() {
  // Falls back to holding the place only when no further orders are listed.
  if (!order_list.empty() || !order.get()) return;
  order->Tower();
  ReRunOrder();
}

void NPCScript::chaseTarget() {
  if (auto* t = TargetChase.get()) MoveToPos(t->transform().position());
}

// ---- life cycle -----------------------------------------------------------------------------------------

void NPCScript::StartGame() {
  isStartGame = true;
  // The order runs at once, while isStartFrame makes OnUpdate skip one frame before it acts on it.
  ReRunOrder();
  isStartFrame = true;
}

void NPCScript::Stop() {
  // A dead soldier must stay Dead, because the revival countdown in OnUpdate runs only in that
  // state.
  if (!isAlive || npcStatue == NpcStatue::Dead) return;
  // OnUpdate neither moves nor shoots while Idling; running an order again ends this.
  npcStatue = NpcStatue::Idling;
  StopMove();
}

void NPCScript::StopMove() {
  if (npcMode == NpcMode::Car) {
    if (auto* v = vehicle.get()) v->StopMove();
    return;
  }
  Play("idle");
  // The agent is stopped only while it stands on the mesh.
  if (auto* a = agent.get(); a && a->isOnNavMesh()) a->Stop();
}

void NPCScript::MoveToPos(Vec3 point) {
  // A spawn template waits inactive: it only keeps its order, which each
  // copy starts when it starts (its own agent is off and steers nowhere).
  if (!object().activeInHierarchy()) return;
  if (npcMode == NpcMode::Car) {
    if (auto* v = vehicle.get()) v->DriveTo(point);
    return;
  }
  // MoveToPos is called again and again during a chase, so the walk clip is started only when it
  // is not already playing; otherwise it would keep jumping back to its first frame.
  if (auto* a = Animator(); a && !a->GetCurrentAnimatorStateInfo(0).IsName("walk")) a->Play("walk");
  if (auto* a = agent.get()) {
    a->SetDestination(point);
    // StopMove halts the agent, so a new destination alone is not enough to get it walking again.
    a->Resume();
  }
}

void NPCScript::RandomMove() {
  if (auto* map = MapDataHolder::GetInstance().get()) MoveToPos(map->GetRandomGenPoint());
}

// ---- each frame -------------------------------------------------------------------------------------------

void NPCScript::OnUpdate() {
  if (!isStartGame) return;
  if (isStartFrame) {
    isStartFrame = false;
    return;
  }
  if (!order.get()) return;
  const float dt = platform::Time::delta;
  // Only a soldier with a respawn base time counts down; the timer is set in Die and cleared in
  // Revive.
  if (npcStatue == NpcStatue::Dead && respwan_timer > 0 && respwanTimeBase > 0) {
    respwan_timer -= dt;
    if (respwan_timer <= 0) Revive();
  }
  moveRedRing();
  moveHpBar();
  if (npcStatue == NpcStatue::Moving || npcStatue == NpcStatue::Waiting) {
    MoveDetection();
    forceMoveTimer -= dt;
    // After a blocked shot or a broken leash the soldier only moves until this runs out. Without
    // the pause it could pick the same target again in the next frame.
    if (forceMoveTimer > 0) return;
    switch (Kind()) {
      case NpcAiType::Tower:
      case NpcAiType::Patrol:
      case NpcAiType::AttackMove:
      case NpcAiType::Chasing:
      case NpcAiType::Protect:
      case NpcAiType::RandomMove:
        TargetFinding();
        if (TargetEnemy.get()) TargetDetection();
        break;
      // Follow, DirectMove and Vehicle_Turret end up here: these soldiers move but do not look for
      // targets.
      default: break;
    }
  }
  // Tested separately and not as an else, so a soldier that TargetDetection has just switched to
  // Shooting handles its first shot in the same frame.
  if (npcStatue == NpcStatue::Shooting) {
    if (canRideAndShoot) MoveDetection();
    if (TargetEnemy.get())
      ShootEnemy();
    else
      npcStatue = NpcStatue::Moving;
  }
}

void NPCScript::MoveDetection() {
  auto* a = agent.get();
  const float remaining = a ? a->remainingDistance() : 0.0f;
  // Zero means the agent has no way left to go. A car goes on, since its movement is the vehicle's
  // and not the agent's.
  if (remaining == 0 && npcMode != NpcMode::Car) return;
  const Vec3 at = transform().position();
  if (willGoDownCar)
    if (auto* p = PlayerController::GetInstance().get();
        p && Vec3::Distance(at, p->transform().position()) <= 20)
      if (auto* v = vehicle.get()) v->DownCarPolice();
  auto* o = order.get();
  // Within 2 units counts as arrived, so the soldier need not hit the point exactly.
  if (remaining <= 2) {
    StopMove();
    if (o && o->OrderType == NpcAiType::Patrol && !o->MultiPos->empty()) {
      // The step wraps round: with 3 positions it runs 0, 1, 2 and then 0 again.
      step = step + 1 >= static_cast<int32_t>(o->MultiPos->size()) ? 0 : step + 1;
      MoveToPos((*o->MultiPos)[static_cast<size_t>(step)]);
    } else if (o && o->OrderType == NpcAiType::RandomMove) {
      RandomMove();
    } else {
      StopMove();
    }
  } else if (a && o && Vec3::Distance(a->destination(), at) > 2 &&
             (o->OrderType == NpcAiType::AttackMove || o->OrderType == NpcAiType::DirectMove)) {
    // Puts an order move back after a chase.
    MoveToPos(o->MovePos);
  }
  // A moving target is followed by setting the destination anew every CHASE_DELAY seconds rather
  // than each frame. A target the soldier began to chase by itself goes before the one named in
  // its order.
  chase_again_delay -= platform::Time::delta;
  if (chase_again_delay <= 0) {
    const NpcAiType k = Kind();
    if (auto* t = TargetChase_Auto.get())
      MoveToPos(t->transform().position());
    else if (k == NpcAiType::Protect || k == NpcAiType::Follow || k == NpcAiType::Chasing)
      if (auto* c = TargetChase.get()) MoveToPos(c->transform().position());
    chase_again_delay = CHASE_DELAY;
  }
}

void NPCScript::TargetFinding() {
  findEnemy_again_delay -= platform::Time::delta;
  if (findEnemy_again_delay > 0) return;
  // A dead or hidden target is let go first, so that the search below can replace it.
  if (auto* t = TargetEnemy.get(); t && (!t->activeInHierarchy() || !checkEnemyAlive())) DropTarget();
  if (Kind() == NpcAiType::Chasing) TargetEnemy = TargetChase;
  // A valid target is kept even when another comes nearer. The delay is not reset here, so while a
  // target is held this check runs each frame.
  if (TargetEnemy.get()) return;

  std::vector<platform::Ref<platform::SceneObject>> candidates;
  auto append = [&candidates](const std::vector<platform::Ref<platform::SceneObject>>& list) {
    candidates.insert(candidates.end(), list.begin(), list.end());
  };
  // Enemies weigh soldiers, the player and vehicles alike. Allies are limited by npcTarget, and
  // bosses also need willShootBoss.
  if (isEnemy) {
    auto* run = FPSGameCanter::GetInstance().get();
    if (run) append(run->GetAliveNPCList());
    if (auto* p = PlayerController::GetInstance().get()) candidates.emplace_back(p->object());
    if (run) append(run->GetAliveVehicleList());
  } else if (auto* center = EnemyCenter::GetInstance().get()) {
    if (npcTarget == NpcTarget::All || npcTarget == NpcTarget::Man) append(center->GetAliveEnemyList());
    if (npcTarget == NpcTarget::All || npcTarget == NpcTarget::Car) append(center->GetAliveCarList());
    if (willShootBoss && (npcTarget == NpcTarget::All || npcTarget == NpcTarget::Boss))
      append(center->GetAliveBossList());
  }
  // The nearest wins; a tie keeps the earlier one.
  const Vec3 at = transform().position();
  float best = 9999999.0f;
  for (auto& c : candidates) {
    auto* o = c.get();
    if (!o) continue;
    const float d = Vec3::Distance(at, o->transform().position());
    if (d < best) {
      best = d;
      TargetEnemy = *o;
    }
  }
  // Set after a search even if it found nothing, so an idle soldier does not build the lists each
  // frame.
  findEnemy_again_delay = DECTECT_TARGET_DELAY;
}

void NPCScript::StartAutoChase() {
  TargetChase_Auto = TargetEnemy;
  // A tower keeps its post as the leash anchor.
  if (Kind() != NpcAiType::Tower) lastChasePos = transform().position();
}

void NPCScript::TargetDetection() {
  auto* t = TargetEnemy.get();
  if (!t) return;
  const Vec3 at = transform().position();
  const float d = Vec3::Distance(at, t->transform().position());
  // With detectRadius 20 and attack_Range 10, a target at 15 units starts a chase while the
  // soldier stays Moving; at 8 units the range test below takes over.
  if (chaseType != 0 && detectRadius > attack_Range && d <= detectRadius) StartAutoChase();
  if (d <= attack_Range) {
    // One that can ride and shoot keeps moving while it fires; others halt first.
    if (!canRideAndShoot) StopMove();
    npcStatue = NpcStatue::Shooting;
    if ((chaseType == 1 || chaseType == 2) && !TargetChase_Auto.get())
      StartAutoChase();
    else
      TargetChase_Auto = nullptr;
    return;
  }
  if (chaseType == 0) {
    // The search looks at no distance limit, so a soldier that does not chase has to drop a far
    // target here.
    DropTarget();
  } else if (chaseType == 1 && Vec3::Distance(at, lastChasePos) >= chaseDis) {
    // The leash is broken: a tower walks back to its anchor, while others take up their order
    // again. The timer then keeps them from choosing a target at once.
    DropTarget();
    if (Kind() == NpcAiType::Tower)
      MoveToPos(lastChasePos);
    else
      ReRunOrder();
    forceMoveTimer = AIM_FAIL_DELAY;
  }
}

void NPCScript::ShootEnemy() {
  attack_CD -= platform::Time::delta;
  // The ring is called RED_RING_ANI seconds before the shot is due, so its animation ends about
  // when the bullet leaves. isCalledRed keeps it to one ring per shot.
  if (attack_CD <= RED_RING_ANI && !isCalledRed && isTimeCrsis && !isNextShotTimeCrsis) CallRedMark();
  // The cooldown has already been reduced, so it runs on during a stun and the soldier may fire as
  // soon as the stun ends.
  if (attack_CD > 0 || isStunned) return;
  auto* t = TargetEnemy.get();
  if (!t || !t->activeInHierarchy() || !checkEnemyAlive()) {
    DropTarget();
    ReRunOrder();
    return;
  }
  const Vec3 at = transform().position();
  const Vec3 there = t->transform().position();
  // The target may have walked off during the cooldown, so range is measured again. Chasers go
  // after it and keep it as target; others drop it, and an attack-move heads on to its goal.
  if (Vec3::Distance(at, there) > attack_Range) {
    if (chaseType == 1 || chaseType == 2) {
      npcStatue = NpcStatue::Moving;
      if (auto* c = TargetChase_Auto.get()) MoveToPos(c->transform().position());
    } else {
      DropTarget();
      npcStatue = NpcStatue::Moving;
      if (Kind() == NpcAiType::AttackMove) MoveToPos(order->MovePos);
    }
    return;
  }
  // Looks at the target's place at the soldier's own height, which turns it without tilting it.
  // The bullet takes its direction from this rotation.
  transform().LookAt({there.x, at.y, there.z});
  // A failed aim leaves the cooldown spent, so the soldier can fire as soon as it is shooting
  // again with a clear line.
  if (!Aimming()) return;
  if (auto* a = Animator()) a->Play("shooting", 0, 0.0f);

  auto* factory = Bullet_Manager::GetInstance().get();
  const Vec3 muzzle = GunHead.get() ? GunHead->transform().position() : at;
  if (factory && isEnemy) {
    Bullet_Self& b = factory->MakeEnemyBullet();
    const float speed = npcStrength == NpcStrength::SuperRider ? 150.0f : 50.0f;
    b.Setup_time(muzzle, transform().eulerAngles(), speed, 3, attack, BulletType::Normal);
    b.SetEnemy();
    const int32_t r = VelkUtils::Throw100D();
    // Smoke adds 30 to the miss limit: with baseMiss 30 a throw of 45 hits in clear air and misses
    // in smoke. Bullets of allies get no such throw.
    const float m = baseMiss + (isSmoked ? 30.0f : 0.0f);
    if (static_cast<float>(r) <= m) b.SetWillMiss();
    if (isNextShotTimeCrsis && isTimeCrsis) {
      b.SetDamageCar();
      if (VelkUtils::Throw100D(10)) b.SetWillMiss();
    }
  } else if (factory) {
    Bullet_Self& b = factory->MakeABullet();
    b.Setup_time(muzzle, transform().eulerAngles(), 50, 3, attack, BulletType::Normal);
    b.SetCanSeeBullet();
    b.SetNoTail();
  }
  SoundHandler::Play("GunFire_1");
  isCalledRed = false;
  attack_CD = attack_CD_Max;
  if (isTimeCrsis) {
    // In this mode the wait varies between one and two times attack_CD_Max: with 2 seconds it lies
    // between 2 and 4. It keeps soldiers from firing in step.
    attack_CD += platform::Random::FloatRange(0, attack_CD_Max);
    // Decided one shot ahead, because the ring has to know it before the next bullet is made.
    isNextShotTimeCrsis = VelkUtils::Throw100D(70);
  }
}

// Checks the line of fire with a ray from the aimer. When it is blocked the soldier goes back to
// Moving, so the caller must not fire after a false result.
bool NPCScript::Aimming() {
  auto* t = TargetEnemy.get();
  if (!t) return false;
  // The muzzle, then the soldier itself, stands in for a missing aimer; whichever is used gets
  // turned to the target.
  platform::SceneObject* aimer = Aimer.get() ? Aimer.get() : (GunHead.get() ? GunHead.get() : &object());
  aimer->transform().LookAt(t->transform().position());
  auto hits = platform::Physics::RayCastAll(aimer->transform().position(), aimer->transform().forward(), 1000);
  // Sorted by distance because the loop stops at the first hit that decides. A wall at 5 units
  // before a target at 10 blocks, while a wall at 12 does not.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const platform::RayHit& a, const platform::RayHit& b) { return a.distance < b.distance; });
  const std::string& targetName = t->name();
  bool blocked = false;
  for (const auto& h : hits) {
    auto* o = h.object();
    if (!o) continue;
    if (Has(o->name(), "_block")) {
      blocked = true;
      break;
    }
    // Other objects in the way are ignored, and a ray that meets neither a block nor the target
    // counts as clear.
    if (Has(o->name(), targetName)) break;
  }
  if (!blocked) return true;
  // A chaser keeps its target and walks for a moment to get a better line; one that does not chase
  // forgets it and searches again.
  if (chaseType != 0)
    forceMoveTimer = AIM_FAIL_DELAY;
  else
    TargetEnemy = nullptr;
  npcStatue = NpcStatue::Moving;
  return false;
}

bool NPCScript::checkEnemyAlive() const {
  auto* t = TargetEnemy.get();
  if (!t) return false;
  // Checked before the sides are told apart, since soldiers fight on both.
  if (auto* n = t->Get<NPCScript>()) return n->isAlive;
  if (isEnemy) {
    if (auto* p = t->Get<PlayerController>()) return p->GetIsAlive();
    // The body the player moves (town chasers are sent after it) is the player too.
    if (auto* p = PlayerController::GetInstance().get(); p && p->MoveBody.get() == t) return p->GetIsAlive();
    if (auto* v = t->Get<VehicleScript>()) return v->GetIsAlive();
    return false;
  }
  if (auto* v = t->Get<VehicleScript>()) return v->GetIsAlive();
  if (auto* e = t->Get<EnemyController>()) return e->GetIsAlive();
  if (auto* c = t->Get<PoliceCarController>()) return c->GetIsAlive();
  if (auto* b = t->Get<BossController>()) return b->GetIsAlive();
  // A target of no known kind counts as dead, so the soldier lets it go instead of firing at it
  // for good.
  return false;
}

// ---- warning ring and hit-point bar ---------------------------------------------------------------------

void NPCScript::CallRedMark() {
  // Set before the HUD is asked, so a missing HUD or ring does not lead to a new try each frame.
  isCalledRed = true;
  auto* hud = BattleUIManager::GetInstance().get();
  platform::SceneObject* ring = hud ? hud->MakeRedRing() : nullptr;
  redRing = ring;
  if (!ring) return;
  if (auto* ani = ring->Get<RedRingScript>()) ani->StartAni(RED_RING_ANI);
  // OnUpdate has already moved the rings for this frame, so the new one is placed here and does
  // not show at its starting spot.
  moveRedRing();
}

void NPCScript::moveRedRing() {
  auto* ring = redRing.get();
  if (!ring) return;
  const Vec3 muzzle = GunHead.get() ? GunHead->transform().position() : transform().position();
  Vec3 at;
  // In front of the camera a soldier must be more than 7 units to the side before a caution shows,
  // while behind it any sideways offset is enough. At x = -5 it warns on the left only when it is
  // behind.
  const float threshold = ToHud(muzzle, at) ? 7.0f : 0.0f;
  SetHudPosition(*ring, at);
  auto* player = PlayerController::GetInstance().get();
  auto* hud = BattleUIManager::GetInstance().get();
  if (!player || !hud) return;
  const float x = player->transform().InverseTransformPoint(transform().position()).x;
  if (x < -threshold) hud->OpenLeftCaution();
  if (x > threshold) hud->OpenRightCaution();
}

void NPCScript::moveHpBar() {
  auto* bar = HpBar.get();
  if (!bar) return;
  hideHP_timer -= platform::Time::delta;
  // When the timer has run out the bar is parked off screen but kept, and the next hit brings it
  // back.
  Vec3 at{0, 2000, 0};
  if (hideHP_timer > 0) ToHud(HpBar_Pos.get() ? HpBar_Pos->transform().position() : transform().position(), at);
  if (auto* rect = bar->rectT.get())
    rect->SetAnchoredPosition3D(at);
  else
    SetHudPosition(bar->object(), at);
}

void NPCScript::killHpBar() {
  auto* bar = HpBar.get();
  if (!bar) return;
  // The HUD lets go of the bar before it is destroyed.
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->RemoveHPbar(bar->object());
  platform::Destroy(bar->object());
  HpBar = nullptr;
}

// ---- hits ---------------------------------------------------------------------------------------------------

void NPCScript::BeingHit(Bullet_Self& bullet) {
  if (!isAlive) return;
  platform::SceneObject* shooter = bullet.GetShooter();
  // A soldier already chasing is not turned to a new target by a hit.
  const bool chasing = Kind() == NpcAiType::Chasing && order.get();
  if (isDamgedToChase && !chasing && shooter) {
    ChasingOrder(*shooter);
  } else if (isDamgedToChasePlayer && !chasing && shooter) {
    // The chase goes to the player here, whoever fired the bullet.
    if (auto* p = PlayerController::GetInstance().get()) ChasingOrder(p->object());
  }
  // Damage comes after the chase order on purpose: the order sets the state to Moving, which would
  // undo Dead if this hit kills.
  BeingHit(bullet.GetDamage());
}

void NPCScript::BeingHit(float damage) {
  if (!isAlive) return;
  if (auto* a = Animator()) {
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    // The hurt clip plays only over the last 30 percent of the shooting clip, so a hit does not
    // cut off the visible shot.
    if (info.IsName("shooting") && info.normalizedTime > 0.7f) a->Play("hurt");
  }
  if (auto* b = Blood.get()) b->Play();
  health -= damage;
  auto* hud = BattleUIManager::GetInstance().get();
  // The bar is made at the first hit, so unhurt soldiers take no place in the HUD.
  if (!HpBar.get() && !dontDisplayHp && hud) HpBar = hud->MakeHpBar();
  const float ratio = health_Max != 0 ? health / health_Max : 0.0f;
  if (auto* bar = HpBar.get()) {
    hideHP_timer = HP_HIDE_TIME;
    bar->SetHp(ratio);
  }
  // The soldier to be protected also shows its health on the boss bar.
  if (isProtectTarget && hud) hud->SetBossHp(ratio);
  if (health <= 0) Die();
}

void NPCScript::EatCondition(BulletType type) {
  if (type == BulletType::Smoke) Smoked();
  if (type == BulletType::Stun) Stunned();
}

namespace {
// Shows and plays an effect, and after `seconds` clears its flag and hides it
// again, unless the soldier is gone by then.
void TimedEffect(NPCScript& npc, bool NPCScript::* flag, platform::Ref<platform::ParticleEmitter> NPCScript::* part,
                 float seconds) {
  npc.*flag = true;
  if (auto* p = (npc.*part).get()) {
    p->object().SetActive(true);
    p->Play();
  }
  // The delayed call holds a reference that may go empty, and is bound to the soldier as well, so
  // it does not touch one that is gone.
  platform::Ref<NPCScript> self(npc);
  platform::Tweens::DelayedCall(seconds, [self, flag, part] {
    auto* n = self.get();
    if (!n) return;
    n->*flag = false;
    if (auto* p = (n->*part).get()) {
      p->Stop();
      p->object().SetActive(false);
    }
  }).BindTo(npc);
}
}  // namespace

// A stun keeps ShootEnemy from firing but does not stop the soldier walking; smoke raises the miss
// limit instead.
void NPCScript::Stunned() { TimedEffect(*this, &NPCScript::isStunned, &NPCScript::Stun_part, UserKey::Bomb_Stun_Period); }
void NPCScript::Smoked() { TimedEffect(*this, &NPCScript::isSmoked, &NPCScript::Smoke_part, UserKey::Bomb_Smoke_Period); }

// ---- death and revival --------------------------------------------------------------------------------------

void NPCScript::Die() {
  // A destroyed vehicle calls this for every crew member, dead ones too: a
  // second death reports, pays and counts nothing.
  if (!isAlive) return;
  if (DieCallTutor)
    if (auto* tutor = NewTutorScript::GetInstance().get()) tutor->SomeGuyDie();
  if (auto* s = Shadow.get()) s->SetActive(false);
  npcStatue = NpcStatue::Dead;
  // From here checkEnemyAlive fails for this soldier, so others drop it although the body stays in
  // the scene for a while.
  isAlive = false;
  if (auto* c = collider.get()) c->SetEnabled(false);
  if (auto* a = Animator()) a->Play("dead");
  DeathSound();
  if (auto* a = agent.get()) a->Stop();
  if (auto* box = object().Get<platform::BoxCollider>()) box->SetEnabled(false);
  if (auto* body = rigidbody.get()) {
    // The speed is cleared before physics lets go of the body, so it does not drift.
    body->SetVelocity({});
    body->SetKinematic(true);
  }
  SpillCoins();
  if (isProtectTarget)
    if (auto* run = FPSGameCanter::GetInstance().get()) run->StageLose();
  if (isEnemy) {
    // Deaths that belong to the tutorial go to the tutor above and are not reported as stage
    // kills.
    if (!DieCallTutor) ReportKill();
    if (auto* p = PointBelong.get()) p->NpcDie(*this);
    killHpBar();
    if (auto* m = FlyMoney_part.get()) m->Play();
  }
  if (auto* s = SpwanCenter.get()) s->ReduceSpwan(1);

  static int32_t nextDieId = 0x4E500000;
  tweenId_Die = ++nextDieId;
  platform::Ref<NPCScript> self(*this);
  if (respwanTimeBase > 0) {
    const int32_t n = platform::Random::IntRange(0, static_cast<int32_t>(respwanTimeMultiple));
    // With base 10, factor 2 and a throw of 3 the soldier returns after 10 + 3 * 2 = 16 seconds.
    // The random part keeps a group from coming back all at once.
    respwan_timer = respwanTimeBase + static_cast<float>(n) * respwanTimeFactor;
    platform::Tweens::DelayedCall(2.0f, [self] {
      // Only the body is hidden. If the animator sits on the soldier itself it is left alone,
      // because hiding it would switch off the whole object that counts down to the revival.
      if (auto* npc = self.get())
        if (auto* a = npc->Animator(); a && &a->object() != &npc->object()) a->object().SetActive(false);
    }).SetId(tweenId_Die).BindTo(*this);
  } else {
    platform::Tweens::DelayedCall(5.0f, [self] {
      auto* npc = self.get();
      if (!npc) return;
      if (npc->isEnemy)
        if (auto* center = EnemyCenter::GetInstance().get()) center->RemoveEnemy(*npc);
      if (auto* a = npc->agent.get()) a->Stop();
      if (auto* a = npc->Animator()) a->SetEnabled(false);
      platform::Destroy(npc->object());
    }).SetId(tweenId_Die).BindTo(*this);
  }
  if (StaticHelper::GetUserProfile()) StaticHelper::AddUserSettingInt(UserKey::Profile_Killed, 1);
  if (auto* director = CityMissionScript::GetInstance().get()) director->Result_Add_EnemyHead(2);
}

void NPCScript::ReportKill() {
  // A stage run counts kills toward its goal through its scenario frame;
  // outside a started run a report changes nothing.
  if (StageDramaScript::GetInstance().get())
    StageDramaScript::ReportActor(UserKey::StageProgressType::Enemy, 1);
  else if (auto* run = FPSGameCanter::GetInstance().get())
    run->ReportActorProgress(UserKey::StageProgressType::Enemy, 1);
}

void NPCScript::DeathSound() {
  // The second throw is made only when the first fails, so at most one sound plays and many deaths
  // are silent.
  if (VelkUtils::Throw100D(20))
    SoundHandler::Play("TalentPoison", 0.5f);
  else if (VelkUtils::Throw100D(40))
    SoundHandler::Play("TalentSmoke", 0.5f);
}

void NPCScript::SpillCoins() {
  if (NumberOfCoin < 1) return;
  // Copied into locals, so the delayed spill uses the numbers from the moment of death and can do
  // without the soldier.
  const int32_t count = NumberOfCoin;
  const float value = CoinValue;
  const bool fly = isCoinflyToPlayer;
  auto make = [value, fly](Vec3 at) {
    auto* center = CoinCenter::GetInstance().get();
    TheCoinScript* coin = center ? center->MakeACoin() : nullptr;
    if (!coin) return;
    coin->object().SetActive(true);
    coin->Setup(value, fly);
    coin->transform().SetPosition(at);
  };
  if (auto* part = SpwanCoin_part.get()) {
    platform::ParticleBurst burst;
    burst.time = 0;
    // Least and most are the same, so the burst throws out one particle for each coin.
    burst.minCount = burst.maxCount = count;
    part->bursts = {burst};
    part->Play();
    platform::Ref<platform::ParticleEmitter> spill(*part);
    platform::Tweens::DelayedCall(1.5f, [spill, make] {
      auto* p = spill.get();
      if (!p) return;
      // After 1.5 seconds the coins appear where the particles have got to, one for each particle
      // still present.
      for (const auto& particle : p->GetParticles()) make(particle.position);
    }).BindTo(*part);
    return;
  }
  // A soldier without the coin burst drops its coins where it fell.
  platform::Ref<NPCScript> self(*this);
  // The soldier is removed 5 seconds after death at the earliest, so it is still there to give the
  // position.
  platform::Tweens::DelayedCall(1.5f, [self, make, count] {
    auto* npc = self.get();
    if (!npc) return;
    for (int32_t i = 0; i < count; ++i) make(npc->transform().position());
  }).BindTo(*this);
}

// Undoes the death in order: the body has to be active again before an animation is played on it,
// and running the order moves the state from Dead to Moving, so the soldier acts again.
void NPCScript::Revive() {
  if (auto* a = Animator()) a->object().SetActive(true);  // the body shows again
  health = health_Max;
  respwan_timer = 0;
  isAlive = true;
  Play("idle");
  ReRunOrder();
  if (auto* c = collider.get()) c->SetEnabled(true);
  if (auto* body = rigidbody.get()) body->SetKinematic(false);
}

}  // namespace game
