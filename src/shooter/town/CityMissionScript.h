#pragma once
// The town mission director. Its store issues missions city by city into
// four slots and a waiting queue per city, clears a played one, and issues
// the boss missions that unlock the next building; a mission is a bare id in
// the profile whose type and city follow from the id by a repeatable draw.
// Its run plays one mission: the build behind the black cover, the camera
// tour and the start banner, progress by kind, the win with its reward and
// result panel, or the failure that puts the player back on the map.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"

namespace game {

class UserSetting;
class NPCorder;
class NPCScript;
class MissionPointScript;
class NPCStandScript;
class PlayerController;
class RandomMissionScript;
class TriggerPointScript;
class VehicleScript;

class CityMissionScript : public platform::Component {
 public:
  using ProgressType = UserKey::StageProgressType::Value;

  inline static platform::Ref<CityMissionScript> instance;
  static platform::Ref<CityMissionScript> GetInstance() { return instance; }
  void OnCreate() override;
  void OnStart() override { CheckZeroMission(); }

  platform::Ref<NPCorder> OrderPaper;
  platform::Ref<platform::SceneObject> EnemyChar_NPC;
  platform::Ref<platform::SceneObject> EnemyChar_NPC_Stand;
  // Stand objects by map zone.
  std::map<int32_t, std::vector<platform::Ref<platform::SceneObject>>> StandNPC_List;
  ProgressType currentProgressType = UserKey::StageProgressType::Enemy;
  // The row copy of the mission being played.
  std::shared_ptr<UserSetting> playingMission;
  float maxProgress = 0;
  float currentProgress = 0;
  platform::Ref<platform::SceneObject> MissionObject;
  int32_t lastMap = -999;
  platform::Ref<MissionPointScript> missionPoint;
  bool NeedBlackBeforeFinish = false;
  bool DieOnCar = false;
  bool DieOnHeli = false;
  std::function<void()> BossUnlock;
  float triggerBoxTime = 2;
  bool isMissionOver = false;
  float _misisonTime = 0;
  int32_t _roundShot = 0;
  int32_t _enemyHead = 1;
  // The enemy vehicle copied for the police and helicopter chases.
  platform::Ref<platform::SceneObject> Vehicle_pf;

  // A made mission stays in play until it completes or fails; only then do
  // kills, cleared points and boss deaths count toward it.
  bool IsPlayingMission() const { return missionInPlay; }
  // A death or cleared point of the town: counted by the director while a
  // town mission is in play (true), else left to the stage run (false).
  static bool ReportTownProgress(ProgressType type, float value);

  // ---- mission store -------------------------------------------------------------------
  static constexpr int32_t kSlots = 4, kQueueKeys = 1000, kCities = 10;

  static int32_t GetMissionTypeById(int32_t id);
  // The kind the mission in play was built as; -1 before the first. The type
  // lookup re-seeds the shared generator, so readers take it from here.
  int32_t PlayingType() const { return playingType; }
  static int32_t GetMissionCityPosById(int32_t id);
  // {low, high + 1} of a built mission's targets.
  static std::array<int32_t, 2> getMinMaxByStage(int32_t type, int32_t floor);
  static int32_t getMissionAddAmount(int32_t floor);
  static void CheckZeroMission();
  static void GenNextMission(int32_t nextId);
  // After a cleared normal mission: a floor up, then the new missions.
  static void IssueAfterClear();
  void ClearLastMission();
  static void CheckBossMission();
  static void makeBossMission(int32_t cityId, int32_t missionId);

  // ---- the run ---------------------------------------------------------------------------
  static constexpr const char* kClockCall = "Result_Add_MissionTime";
  static constexpr float kBlackTime = 0.6f, kStarterDelay = 1.2f;

  void MakeMission(const UserSetting& us);
  void MakeMission(const std::shared_ptr<UserSetting>& us);
  void StartGame();
  void StartTimer();
  void AddProgress(ProgressType type, float value);
  void SetUpTargetSpeech(int32_t remain);
  void DieInMission() { FailMission(); }
  void SwitchOnCarEnd(bool b) { DieOnCar = b; }
  void SwitchOnHeliEnd(bool b) { DieOnHeli = b; }
  MissionPointScript* GetMissionPoint() const;
  void MissionCloestArrowTarget();
  // Shots, heads and seconds of the result panel; the values are not used.
  void Result_Add_RoundShot(float) { ++_roundShot; }
  void Result_Add_EnemyHead(float) { ++_enemyHead; }
  void Result_Add_MissionTime() { _misisonTime += 1; }
  // Stops the clock: {seconds, shots per (kills + 1), coins of a mission now}.
  std::array<float, 3> Result_GetResult();
  void clearResult();
  void ChangeMap(int32_t next);
  void addStandNPC(int32_t zone, platform::SceneObject& npc);

  void ClearMission();
  void ClearMission_AutoCar();
  void FinishMission();
  void FailMission();
  void getReward();
  void ReveiePlayerLocal();
  // A police car with its driver and gunner chasing the player; and a
  // police man wandering the map. No mission calls them.
  void CallPolice();
  void PutPoliceNPC(int32_t zone);
  // Standing figures of a zone, gone when the map changes; no mission
  // calls them.
  NPCStandScript* PutMissionNPC(int32_t zone);
  NPCStandScript* PutMeatNPC(int32_t zone);
  NPCStandScript* PutShopNPC(int32_t zone);
  // A one-point walk mission on town 1's template; no mission calls it.
  void MakeMissionII();

  void SetRandomMission() {}
  void OpenPlayerArrow() {}
  void dataInput() {}

  // ---- the builders ----------------------------------------------------------------------
  // Builds mission `type` (0 to 13, -1 for a random one, above 9999 a boss
  // fight) on town `map`; leaves its tour queued, not played.
  void makeMissionReal(int32_t map, int32_t type);
  void BuildBossFight(int32_t id);
  // The unlock of boss 10 c + j: building j of town c buyable, a boss
  // killed, fame 50 + 50 j.
  static void UnlockBoss(int32_t bossId);
  // The mission template of town `map` (three digits) and the boss arenas.
  static std::string MissionTemplatePath(int32_t map);
  static std::string BossArenaPath(int32_t town);
  static constexpr const char* kBossTemplate = "BossCon_All";

 private:
  static bool PlaceMission(int32_t cityId, int32_t missionId);
  // The steps after the tour: the mission may start.
  void TourDone();
  void CompleteMission();

  // Builder helpers.
  int32_t CountFromRange() const;
  NPCScript* CopyEnemy(platform::SceneObject* parent);
  NPCorder& FreshOrder();
  void OrderTower(NPCScript& npc);
  void OrderChase(NPCScript& npc, platform::SceneObject& target, bool copyOfPaper);
  NPCScript* StreetEnemy();
  NPCScript* ProtectedAlly(platform::Vec3 at);
  std::vector<platform::Ref<NPCScript>> PointGuards(int32_t n, bool route);
  void WayPointAction(TriggerPointScript& point, int32_t textId, bool counts);
  void PointShot(TriggerPointScript& point, int32_t points);
  void CityTour(float seconds);
  void ReturnTour();
  // The player set up at `at`, turned to the map edge's face point, on foot
  // or not, with navigation and the arrow on; null without a player.
  PlayerController* PlacePlayerFacingEdge(platform::Vec3 at, bool onFoot);
  void PlaceOnFootAtEdge();
  void PlaceSeatedInCar();
  void PlaceSelfDrivingCar(bool warpAfterFirstMove);
  void PlaceWaitingHeli();
  void RiderPair(VehicleScript& car, int32_t type);
  void BuildType(int32_t type, RandomMissionScript* points);
  NPCStandScript* PutStand(int32_t zone, UserKey::StandNPCType::Value kind, platform::Vec3 at, const char* name);

  bool missionInPlay = false;
  int32_t playingType = -1;
  // The mission's opening tour has ended (its start may be pressed).
  bool tourDone = false;
  int32_t builtMap = 1;
  int32_t rangeLow = 0, rangeHigh = 1;
  // An end step the builder adds to the opening tour (type 3).
  std::function<void()> builderEndStep;
};

}  // namespace game
