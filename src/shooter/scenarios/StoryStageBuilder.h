#pragma once
// The story stages are built in code, one recipe per drama id. This class
// holds what every recipe shares: the common start and the dispatch from a
// drama id to its recipe, the building blocks the recipes are written in
// (map, sky, music, goal, mission point, player placement, cars, soldiers
// and their orders, groups on points, spawners, vehicles, bosses, time limit,
// civilians, timer actions), the tutorial stage and the negative dramas.
// Recipes 1 to 24 live in StoryDramasEarly, 25 to 54 in StoryDramasLate.
//
// A missing scene part (no player, no registry, a mission point without the
// point a recipe names) is logged and skipped, so the stage still builds.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "rules/NpcStrength.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/actors/VehicleStrength.h"
#include "shooter/run/CarController.h"

namespace game {

class BossController;
class MissionPointScript;
class NPCScript;
class PlayerController;
class StageDramaScript;
class TriggerPointScript;
class VehicleScript;
class VillagerCarScript;
class VillagerScript;

class StoryStageBuilder {
 public:
  using ProgressType = UserKey::StageProgressType::Value;
  using Group = std::vector<platform::Ref<NPCScript>>;

  // The table covers drama ids -11 to 54 (index id + 11); -110 is tested first.
  static constexpr int32_t kFirstId = -11;
  static constexpr int32_t kLastId = 54;
  static constexpr int32_t kTableSize = kLastId - kFirstId + 1;
  static constexpr int32_t kTutorStage = -110;
  static constexpr int32_t kTutorTarget = 30;
  // Recipes 1 to 24 are the early ones, 25 to 54 the late ones.
  static constexpr int32_t kLastEarly = 24;
  // A timer action on a point needs this long a stand.
  static constexpr float kStandSeconds = 5;
  // "look (2, per point 1-8)": one index drawn per group.
  static constexpr int32_t kLookPerGroup = -1;

  // A recipe builds drama `dramaId` with the builder's blocks and returns the target.
  using Recipe = int32_t (*)(StageDramaScript& frame, StoryStageBuilder& b, int32_t dramaId);
  struct Entry {
    Recipe recipe = nullptr;
    // The drama whose recipe runs (42 runs 34's).
    int32_t runs = 0;
  };

  // ---- dispatch -------------------------------------------------------------
  // The frame's story stage: the frame has reset its fields and switched the
  // cars off; this picks the recipe and returns its target (0 without one).
  static int32_t Build(StageDramaScript& frame, int32_t dramaId);
  static const std::array<Entry, kTableSize>& Table();
  // The drama whose recipe an id runs; empty when the id has none.
  static std::optional<int32_t> RecipeOf(int32_t dramaId);

  explicit StoryStageBuilder(StageDramaScript& frame) : frame_(frame) {}
  StageDramaScript& frame() const { return frame_; }

  // ---- map, sky, music, goal --------------------------------------------------
  void City(int32_t k) const;
  void Highway() const;
  void SkyDay() const;
  void SkyNight() const;
  void SkyBox(int32_t n) const;
  static void Music(int32_t id);
  void Goal(ProgressType kind) const;

  // ---- mission point ------------------------------------------------------------
  static std::string MissionPointPath(int32_t number);
  // Loads "Prefabs/Mission/MissionPoint_nnnn", copies it into the scene and
  // holds its mission point in the frame (the frame's Clear destroys it).
  MissionPointScript* LoadMissionPoint(int32_t number) const;
  MissionPointScript* Mission() const;
  int32_t PointCount() const;
  // Elements of the held mission point; a missing one is logged and null.
  TriggerPointScript* Point(int32_t k) const;
  platform::SceneObject* PointObject(int32_t k) const;
  platform::SceneObject* ArrowTarget(int32_t k) const;
  platform::SceneObject* CarStop(int32_t k) const;
  platform::SceneObject* Dummy(int32_t k, int32_t j) const;
  // Where an element stands; the origin for a missing one.
  static platform::Vec3 At(const platform::SceneObject* o);
  // Turns an object toward a point about the vertical only.
  static void Turn(platform::SceneObject& o, platform::Vec3 target);

  // ---- the player ------------------------------------------------------------------
  enum class Arrow { Untouched, Off, On, OnNearest };
  struct Placement {
    bool setup = true;                       // PlayerController.Setup() first
    std::optional<platform::Vec3> at;        // MoveBody put there
    bool warp = false;                       // the agent follows
    bool yaw0 = true;                        // body rotation zero
    const platform::SceneObject* faces = nullptr;  // body turned toward it
    bool onFoot = false;                     // SetWalkMode(true)
    bool finish = true;                      // ResetCharacter, navigation on
    Arrow arrow = Arrow::Untouched;
    platform::SceneObject* arrowTarget = nullptr;  // with Arrow::On
  };
  PlayerController* Player() const;
  platform::SceneObject* PlayerObject() const;
  platform::Vec3 PlayerPosition() const;
  platform::Vec3 EdgePoint() const;
  platform::Vec3 MiddlePoint() const;
  platform::Vec3 GenPoint() const;
  void PlacePlayer(const Placement& how) const;
  void FacePlayerTo(platform::Vec3 target) const;
  void ArrowOn(platform::SceneObject* target) const;

  // ---- the player's car and helicopter -------------------------------------------------
  // Gunner seat at an edge point in `mode`, optionally driving to a point.
  void GunnerCar(VehicleMode mode, std::optional<platform::Vec3> startAndGo = std::nullopt) const;
  void DriverCar() const;
  void HighwayCar() const;
  // The helicopter over the map centre; `sideGun` seats the player at its gun.
  void HeliOverCentre(bool sideGun) const;

  // ---- soldiers ---------------------------------------------------------------------------
  enum class Side { Unset, Enemy, Ally };
  enum class Coins { Unset, Stay, Fly };
  struct Status {
    float hp, gunDamage, attackRange, attackCooldown, detectRange;
  };
  struct Strength {
    float attackRange, detectRange;
    NpcStrength kind;
  };
  struct Look {
    int32_t type, index;  // index kLookPerGroup: drawn once per group
  };
  struct ChaseType {
    int32_t type;
    float distance;
  };
  struct Respawn {
    float base, factor, multiple;
  };
  // One soldier's dress, applied in a fixed order: side, numbers, the calls
  // that override them (HP, coins), switches, look, then shown.
  struct SoldierDef {
    Side side = Side::Unset;
    std::optional<int32_t> allyId;  // "ally n"
    std::optional<Status> status;
    std::optional<Strength> strength;
    std::optional<float> hp;
    bool chasesWhenDamaged = false;
    bool chasesPlayerWhenDamaged = false;
    bool randomDirection = false;
    bool warnedShots = false;
    bool hpHidden = false;
    bool closeCombat = false;
    bool notFriend = false;
    bool canRideShoot = false;
    bool untargetable = false;
    bool protect = false;
    bool bossTwoLook = false;
    std::optional<int32_t> randomLookType;
    std::optional<float> speed;
    std::optional<ChaseType> chaseType;
    std::optional<Respawn> respawn;
    std::optional<Look> look;
    Coins coins = Coins::Unset;
    std::optional<float> coinAmount;
    bool shown = false;
  };
  struct Order {
    NpcAiType kind = NpcAiType::Tower;
    platform::Vec3 at{};
    platform::SceneObject* target = nullptr;
    static Order Tower() { return {}; }
    static Order AttackMove(platform::Vec3 p) { return {NpcAiType::AttackMove, p, nullptr}; }
    static Order Chasing(platform::SceneObject* who) { return {NpcAiType::Chasing, {}, who}; }
    static Order Protect(platform::SceneObject* who) { return {NpcAiType::Protect, {}, who}; }
  };

  // An inactive copy of the frame's soldier template, parked on the ground.
  NPCScript* CloneSoldier() const;
  // A soldier of the stage run's list; its index for OrderRegistered.
  int32_t RegisteredSoldier() const;
  NPCScript* Registered(int32_t id) const;
  // A registered soldier at `at` (agent warped) with its order, then dressed.
  NPCScript* RegisteredSoldierAt(platform::Vec3 at, const Order& order, const SoldierDef& def) const;
  // A soldier of the registry's list, already set up as an enemy.
  NPCScript* PooledSoldier() const;
  void Dress(NPCScript& npc, const SoldierDef& def) const;
  // A clone or pooled soldier runs a filled copy of the frame's order template.
  void GiveOrder(NPCScript& npc, const Order& order) const;
  void OrderRegistered(int32_t id, const Order& order) const;
  // A vehicle crew member makes its own copy.
  void GiveCrewOrder(NPCScript& npc, const Order& order) const;
  static int32_t DrawGroupLook();
  // `count` dressed clones with one order each; a per-group look is drawn once.
  Group MakeGroup(int32_t count, SoldierDef def, const Order& order) const;
  // Hands a group to point k of the mission point, shown or hidden.
  void HandOver(int32_t k, const Group& group, bool shown) const;
  // Point k's group, shown, then a counting 5 s stand with caption textId.
  void WayPointGroup(int32_t k, int32_t count, const SoldierDef& def, int32_t textId) const;
  // Turns point k into a 5 s timer point: +1 ClearWayPoint or nothing.
  void PointAction(int32_t k, int32_t textId, bool counts) const;
  static const std::function<void()>& AddWayPoint();
  static const std::function<void()>& DoNothing();
  // A crew member of a vehicle: dressed clone seated as driver or gunner.
  NPCScript* Crew(VehicleScript& v, bool driver, const SoldierDef& def, std::optional<Order> order) const;

  // ---- spawning ------------------------------------------------------------------------------
  void AutoSpawn(NPCScript& tpl, float interval, int32_t limit) const;
  void PreSpawn(int32_t n) const;
  void RandomEnemies(int32_t n) const;
  void EnemyAction(int32_t a) const;
  // `tpl` chases the protected vehicle, spawned every `interval` s up to 100;
  // the boss bar shows the vehicle's health under caption 12000017.
  void EscortChase(NPCScript& tpl, VehicleScript& protectedVehicle, float interval) const;
  // n pooled enemies at random ground points, warped, each dressed and ordered.
  Group PooledAtRandom(int32_t n, SoldierDef def, const Order& order) const;

  // ---- vehicles ---------------------------------------------------------------------------------
  struct VehicleDef {
    std::optional<std::pair<float, float>> hpDefence;
    std::optional<VehicleStrength> strength;
    bool enemy = false;
    std::optional<int32_t> model;
    bool protect = false;  // after the status, which clears it
  };
  VehicleScript* VehicleCopy(const VehicleDef& def) const;
  int32_t RegisteredVehicle(const VehicleDef& def, platform::Vec3 at) const;
  VehicleScript* RegisteredVehicleAt(int32_t id) const;
  void DressVehicle(VehicleScript& v, const VehicleDef& def) const;
  // A registered trigger point at `at` that spawns `v` from `spawnAt`.
  TriggerPointScript* CarSpawnTrigger(platform::Vec3 at, VehicleScript& v, float interval, int32_t limit,
                                      platform::Vec3 spawnAt, bool carArrow) const;
  // The highway's chaser template.
  void HighwayChaser(VehicleScript& v) const;
  // An enemy chase car with its driver (and gunner unless `gunner` is empty),
  // given to a car spawn trigger at `triggerAt`, spawning from `spawnAt`.
  struct ChaseCar {
    VehicleDef vehicle;
    SoldierDef driver;
    std::optional<SoldierDef> gunner;
  };
  VehicleScript* MakeChaseCar(const ChaseCar& def) const;
  // A highway chase car: two gunners, then the highway takes it.
  void HighwayChase(const VehicleDef& vehicle, const SoldierDef& gunner) const;

  // ---- bosses ----------------------------------------------------------------------------------------
  BossController* MakeBoss(const std::string& name) const;
  // Moves the boss and warps its agent there.
  void PutBoss(BossController& boss, platform::Vec3 at) const;
  void BossFaces(BossController& boss, platform::Vec3 target) const;
  // The player faces the boss, is reset with navigation on and the arrow on
  // it; the boss faces the player; music 20000.
  void BossFacing(BossController& boss) const;
  // A boss made and put at `at`; null when missing.
  BossController* BossAt(const std::string& name, platform::Vec3 at) const;

  // ---- time limit, civilians -------------------------------------------------------------------------
  void TimeLimit(float seconds, int32_t textId) const;
  struct WalkerStatus {
    float hp, gunDamage, attackRange, attackCooldown;
  };
  struct WalkerDef {
    Coins coins = Coins::Unset;
    std::optional<WalkerStatus> status;  // instead of the formula HP
    std::optional<Look> fixedLook;
    bool closeCombat = false;
  };
  VillagerScript* Walkers(int32_t limit, const WalkerDef& def) const;
  VillagerCarScript* CivilianCars(int32_t limit, Coins coins) const;
  void CrowdEnding(int32_t walkers, int32_t cars) const;
  void CrowdEndingFlyingCoins(int32_t walkers, int32_t cars) const;
  void WalkersOnly(int32_t walkers) const;

  // ---- the tutorial stage and the negative dramas -------------------------------------------------------
  static int32_t Tutorial(StageDramaScript& frame, StoryStageBuilder& b, int32_t dramaId);
  static int32_t Negative(StageDramaScript& frame, StoryStageBuilder& b, int32_t dramaId);

  // Logs a recipe's missing scene part once per call site.
  static void Missing(const std::string& what);

 private:
  platform::SceneObject* Ground() const;
  StageDramaScript& frame_;
};

}  // namespace game
