#pragma once
// The registry and spawner of a stage's actors: soldiers and stage vehicles
// by index handle, civilians on foot and in cars kept up to their limits,
// the endless, police and zombie spawners, the arena's rising strength, and
// the area and target queries bullets and NPCs use.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game {

class EnemyCenter : public platform::Component {
 public:
  static constexpr const char* kEdgeSpawn = "NewAutoSpwanEnemy_Edge";
  static constexpr const char* kPoliceWave = "ADDEnemy";
  static constexpr const char* kZombieWave = "ADDZombie";
  static constexpr const char* kUpgrade = "NPCUpgrade";
  static constexpr const char* kVillagerSpawn = "AutoSpwanVillager";
  static constexpr const char* kVillagerCarSpawn = "AutoSpwanVillagerCar";
  // Civilians walk in from the map's edge at most once this often.
  static constexpr float kVillagerInterval = 2.0f;
  // The spawners stop adding once the registry holds more than this.
  static constexpr size_t kMaxNpcs = 99;

  inline static platform::Ref<EnemyCenter> instance;
  static platform::Ref<EnemyCenter> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<platform::SceneObject> EnemyChar_NPC;
  platform::Ref<platform::SceneObject> Vehicle_pf;
  // The scene's single-boss template for MakeBossD.
  platform::Ref<platform::SceneObject> BossD;
  platform::Ref<NPCorder> OrderPaper;
  std::vector<platform::Ref<platform::SceneObject>> spwanPoint;
  std::vector<platform::Ref<NPCScript>> enemy_list;
  std::vector<platform::Ref<VehicleScript>> vehicle_list;
  // Police cars the scene puts in; bosses made for the stage.
  std::vector<platform::Ref<PoliceCarController>> car_list;
  std::vector<platform::Ref<BossController>> boss_list;
  platform::Ref<BossController> theBoss;
  std::vector<platform::Ref<VillagerScript>> villager_list;
  std::vector<platform::Ref<VillagerCarScript>> villagerCar_list;
  int32_t floor = 0;
  bool isAutoSpwan = false;
  platform::Ref<platform::SceneObject> stageNpc;
  float spwanInterval = 0;
  int32_t spwanLimit = 0;
  platform::Ref<VillagerScript> village_pf;
  int32_t villagerLimit = 0;
  bool haveVillager = false;
  platform::Ref<VillagerCarScript> villageCar_pf;
  int32_t villagerCarLimit = 0;
  bool haveVillagerCar = false;
  int32_t arena_upgradeTime = 0;

  // The run's view: spawning between StartGame and StopGame; stage actors
  // and civilians until their clears.
  bool isSpawning = false;
  bool hasCivilians = false;
  bool hasStageActors = false;

  // ---- life cycle ------------------------------------------------------------
  void StartGame();
  void StopGame();
  void ClearGame();
  void ClearGameII();

  // ---- index handles -------------------------------------------------------------
  int32_t CreateNPC();
  NPCScript* GetNPC(int32_t id) { return enemy_list.at(static_cast<size_t>(id)).get(); }
  void OrderNPC(int32_t id, const NPCorder& order);
  NPCorder* MakeOrderCard();
  void LocalNPC(int32_t id, platform::Vec3 position);
  void LookNPC(int32_t id, platform::Vec3 angles);
  void RotateNPC(int32_t id, platform::Vec3 point);
  void ClearNPC();
  void RemoveEnemy(NPCScript& npc);
  int32_t CreateVehicle();
  VehicleScript* GetVehicle(int32_t id) { return vehicle_list.at(static_cast<size_t>(id)).get(); }
  void LocalVehicle(int32_t id, platform::Vec3 position);
  void LookVehicle(int32_t id, platform::Vec3 angles);
  void RotateVehicle(int32_t id, platform::Vec3 point);
  void ClearVehicle();

  // ---- bosses ----------------------------------------------------------------------
  // A copy of "Prefabs/Velk/Boss/" + name under the registry, at the map's
  // first middle start point, given the registry's stage number, listed,
  // switched on and set up; null when the template is missing (logged by the
  // loader).
  platform::SceneObject* MakeBoss(const std::string& name);
  // Replaces theBoss by a fresh copy of BossD, placed like MakeBoss. The
  // registry starts, stops and clears it apart from the boss list.
  void MakeBossD();

 private:
  // A copy of the template under the registry, local scale one, at the map's
  // first middle start point, given the registry's stage number.
  BossController* CopyBoss(platform::SceneObject& tpl, platform::SceneObject*& copy);

 public:

  // ---- spawners ------------------------------------------------------------------
  void SetSpwanNPC(platform::SceneObject& npc, float interval, int32_t limit);
  void SetPreSpwanAutoNPC(int32_t count);
  void SetEnemyAction(int32_t type);
  void GenRanEnemy();
  void ArenaNPCUpgrade();
  void NewAutoSpwanEnemy_Edge();
  void NewAutoSpwanEnemy_Middle_NS();
  void NewAutoSpwanEnemy_Middle();
  void ADDEnemy();
  void ADDZombie();
  void NPCUpgrade();

  // ---- civilians -------------------------------------------------------------------
  // The template is parked inactive under the registry; `upLimit` copies are
  // placed at random ground points at once, not started.
  void SetVillager(int32_t upLimit, VillagerScript& villager);
  VillagerScript* MakeVillager(bool edge, bool started);
  // The stage's start for the crowd: every civilian walks, and the crowd is
  // refilled every kVillagerInterval seconds.
  void StartVillager();
  void AutoSpwanVillager();
  void RemoveVillager(VillagerScript& v);
  void ClearVillager();
  void SetVillagerCar(int32_t upLimit, VillagerCarScript& villagerCar);
  VillagerCarScript* MakeVillagerCar(bool edge, bool started);
  void AutoSpwanVillagerCar();
  void RemoveVillagerCar(VillagerCarScript& v);
  void ClearVillagerCar();

  // ---- queries ---------------------------------------------------------------------
  std::vector<platform::Ref<NPCScript>> FindAliveEnemy(platform::Vec3 center, float radius) const;
  std::vector<platform::Ref<VehicleScript>> FindAliveVehicle(platform::Vec3 center, float radius) const;
  std::vector<platform::Ref<VillagerScript>> FindAliveVillager(platform::Vec3 center, float radius) const {
    return AliveWithin(villager_list, center, radius);
  }
  std::vector<platform::Ref<VillagerCarScript>> FindAliveVillagerCar(platform::Vec3 center, float radius) const {
    return AliveWithin(villagerCar_list, center, radius);
  }
  std::vector<platform::Ref<PoliceCarController>> FindAliveCar(platform::Vec3 center, float radius) const {
    return AliveWithin(car_list, center, radius);
  }
  // The bosses of the list, then the single boss when it is set.
  std::vector<platform::Ref<BossController>> FindAliveBoss(platform::Vec3 center, float radius) const;
  std::vector<platform::Ref<platform::SceneObject>> GetAliveBossList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetCarList() const { return ObjectsOf(car_list); }
  std::vector<platform::Ref<platform::SceneObject>> GetBossList() const { return ObjectsOf(boss_list); }
  const std::vector<platform::Ref<BossController>>& GetTheBossList() const { return boss_list; }
  BossController* GetTheBoss() const { return theBoss.get(); }
  std::vector<platform::Ref<platform::SceneObject>> GetAliveEnemyList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetAliveCarList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetAliveNPCList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetAliveVehicleList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetEnemyList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetNPCList() const { return GetEnemyList(); }
  std::vector<platform::Ref<platform::SceneObject>> GetVehicleList() const;

 private:
  NPCScript* SpawnFrom(platform::SceneObject& tpl, platform::Vec3 at, bool groundAndWarp);
  void UseRespawnPoints();
  platform::Vec3 RandomSpawnPoint() const;
  void GiveOrder(NPCScript& npc, NpcAiType kind);
  static platform::Vec3 CivilianPoint(bool edge);
  static bool Within(const platform::Component& c, platform::Vec3 center, float radius);
  template <typename T>
  static std::vector<platform::Ref<platform::SceneObject>> ObjectsOf(const std::vector<platform::Ref<T>>& list) {
    std::vector<platform::Ref<platform::SceneObject>> out;
    for (auto& r : list)
      if (T* p = r.get()) out.emplace_back(p->object());
    return out;
  }
  template <typename T>
  static std::vector<platform::Ref<T>> AliveWithin(const std::vector<platform::Ref<T>>& list, platform::Vec3 center,
                                                    float radius) {
    std::vector<platform::Ref<T>> out;
    for (auto& r : list)
      if (T* p = r.get(); p && p->GetIsAlive() && Within(*p, center, radius)) out.emplace_back(p);
    return out;
  }
};

}  // namespace game
