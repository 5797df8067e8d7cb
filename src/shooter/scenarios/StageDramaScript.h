#pragma once
// The stage scenario frame: turns a stage id into a built stage (map, mission
// point, actors, goal kind) and returns its target; routes progress reports
// to the run; writes the HUD's target line. It registers itself as the run's
// scenario builder when it is created.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "rules/NpcStrength.h"
#include "rules/RulesNotices.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/MoiveScript.h"
#include "shooter/actors/NPCorder.h"

namespace game {

class NPCScript;
class RandomMissionScript;
class VehicleScript;

class StageDramaScript : public platform::Component {
 public:
  using ProgressType = UserKey::StageProgressType::Value;
  static constexpr int32_t kTutorStage = -110;
  static constexpr int32_t kTutorTarget = 30;
  static constexpr int32_t kMissionTypes = 14;
  // Text ids of the target line, by goal kind, and of the sub-target line.
  static constexpr int32_t kTextEnemy = 13000001, kTextCar = 13000002, kTextTimer = 13000003,
                           kTextBoss = 13000004, kTextVillager = 13000005, kTextWayPoint = 13000006,
                           kTextSubTarget = 13000007;

  inline static platform::Ref<StageDramaScript> instance;
  static platform::Ref<StageDramaScript> GetInstance() { return instance; }

  platform::Ref<NPCorder> OrderPaper;
  platform::Ref<platform::SceneObject> EnemyChar_NPC;
  platform::Ref<platform::SceneObject> Vehicle_pf;
  platform::Ref<platform::SceneObject> Trigger_pf;
  platform::Ref<platform::SceneObject> Villager_pf;
  platform::Ref<platform::SceneObject> VillagerCar_pf;
  // `stage` lives with the formulas that read it (StageProgress).
  int32_t inputStage = 1;
  float factor = 1;
  int32_t ChallengeId = 1;
  ProgressType currentProgressType = UserKey::StageProgressType::Enemy;
  platform::Ref<MissionPointScript> missionPoint;
  platform::Ref<MoiveScript> moive;
  int32_t repeatMissionType = -1;
  bool isArena = false;
  // The copied random-mission template of a stage that does not use its points.
  platform::Ref<platform::SceneObject> missionTemplate;

  // The values live with the formulas that read them; these names write them.
  inline static int32_t& scenarioStage = StageProgress::scenarioStage;
  inline static int32_t& worldMapDifficulty = StageProgress::worldMapDifficulty;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

  // ---- identity ---------------------------------------------------------------
  // The stage number the last builder stored.
  static int32_t GetStage() { return StageProgress::scenarioStage; }
  // The world map's difficulty, or 0 without a world map; refreshed into the
  // value the formulas read.
  static int32_t GetDiff();
  int32_t GetInputStage() const { return inputStage; }
  int32_t GetRepeatType() const { return repeatMissionType; }
  int32_t GetChallengeId() const { return ChallengeId; }
  float GetFactor() const { return factor; }
  bool GetIsAnrean() const { return isArena; }
  ProgressType GetProgressType() const { return currentProgressType; }
  MissionPointScript* GetMissionPoint() const { return missionPoint.get(); }

  // ---- builders -----------------------------------------------------------------
  int32_t StageIdentifier(int32_t id);
  int32_t SetUpDrama(int32_t stage_Id);
  int32_t SmallStageGenerator(int32_t id);
  int32_t SetUpRepeatArea(int32_t map, int32_t type);
  int32_t SetUpChallenge(int32_t stage_Id);
  int32_t SetUpUnlimited();
  // The map and the mission type a generated stage index picks.
  static int32_t GetMapId(int32_t id);
  static int32_t GetRepeatTypeFor(int32_t id);
  static std::vector<int32_t> MapList(int32_t id);
  static std::vector<int32_t> TypeList(int32_t id);
  // The goal kind of a random mission type.
  static ProgressType RepeatGoal(int32_t type);

  // ---- progress -------------------------------------------------------------------
  void AddProgress(ProgressType type, float value);
  // A stage actor's report (NPC, vehicle, boss death, cleared checkpoint
  // chain): counts toward a started stage run through AddProgress; outside a
  // stage run it finishes nothing.
  static void ReportActor(ProgressType type, float value);
  void SetUpTargetSpeech(int32_t remain);
  void SetUpSubTarget(int32_t remain);

  // ---- run hooks ------------------------------------------------------------------
  void StartGame();
  void EndGame();
  void Clear();
  void CleanUp();
  void MissionCloestArrowTarget();
  // The mission point's trigger points (empty without one).
  std::vector<platform::Ref<TriggerPointScript>> GetMissionPointTriggers() const;

  // Copies a map's mission template into the scene (it goes with Clear).
  // When the stage uses its points (`hold`), gives its point builder; a
  // template without one has its mission point held as laid out.
  RandomMissionScript* LoadRandomMission(const std::string& path, bool hold = true);
  // Random mission types whose points the stage uses.
  static bool RepeatTypeUsesPoints(int32_t type);

  static std::string ReplaceTarget(std::string text, int32_t value);

 private:
  // What a builder makes its actors from; each logs and gives null when the
  // scene lacks the template.
  NPCScript* CloneSoldier();
  VehicleScript* CopyVehicle();
  // A pooled soldier of the registry (null without one).
  NPCScript* PooledSoldier();
  // A registered soldier of the run at `at`, holding its place (facing
  // `face` when given): an untargetable ally whose death loses the stage.
  NPCScript* ProtectedFriend(platform::Vec3 at, std::optional<platform::Vec3> face);
  // Hands the soldier a copy of the order template.
  void GiveOrder(NPCScript& npc, NpcAiType kind, platform::SceneObject* target = nullptr);
  // The civilians walking (`walkers`) and driving (`cars`, 0 for none) around
  // the stage; coins by the stage's table, or set when `fixedCoins`.
  void Crowd(int32_t walkers, int32_t cars, bool coinsFly, bool fixedCoins = false);
  // One crew member of a stage vehicle, seated as driver or gunner: shown,
  // warned, 99999 HP with a hidden bar.
  struct Crew {
    NpcAiType order = NpcAiType::Tower;  // the driver's order
    NpcStrength strength = NpcStrength::SuperRider;
    int32_t lookType = 1, lookIndex = 1;  // lookIndex -1: drawn from 1 to 6
    float miss = 0;                       // 0 keeps the template's
    enum class Coins { None, Table, Arena } coins = Coins::None;
  };
  NPCScript* Crewman(VehicleScript& vehicle, bool driver, const Crew& how);
  // A car spawn point of the run at `at`, spawning `vehicle` at `spawnAt`.
  TriggerPointScript* CarSpawnPoint(VehicleScript& vehicle, platform::Vec3 at, platform::Vec3 spawnAt);
  // The soldiers of every mission point; `count` and `dress` per point.
  template <typename Count, typename Dress>
  void PointGroups(bool shown, Count count, Dress dress);
  void SetStage(int32_t s) { StageProgress::scenarioStage = s; }
  void UsePoints(MissionPointScript* mp);
  // A 5-second stand on the point; `counts` adds one ClearWayPoint.
  void WayPointAction(TriggerPointScript& point, int32_t textId, bool counts);
};

}  // namespace game
