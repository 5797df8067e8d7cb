#pragma once
// The town mission director: issues missions city by city into four slots
// and a waiting queue per city, clears a played one, and issues the boss
// missions that unlock the next building. A mission is a bare id in the
// profile; its type and city follow from the id by a repeatable draw.
// Running missions comes with the town map.
#include <array>
#include <cstdint>
#include <memory>

#include "data/UserSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class CityMissionScript : public platform::Component {
 public:
  inline static platform::Ref<CityMissionScript> instance;
  static platform::Ref<CityMissionScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  bool isStarted = false;
  int32_t deathsHandled = 0;
  bool carEnd = false;
  bool heliEnd = false;
  int32_t roundShots = 0;
  int32_t enemyHeads = 0;
  void StartGame() { isStarted = true; }
  void Result_Add_RoundShot(int32_t n) { roundShots += n; }
  // One more head in the mission result; the value is not used.
  void Result_Add_EnemyHead(float) { ++enemyHeads; }
  // The player died in the car or in the helicopter.
  void SwitchOnCarEnd(bool on) { carEnd = on; }
  void SwitchOnHeliEnd(bool on) { heliEnd = on; }
  void DieInMission() {
    isStarted = false;
    ++deathsHandled;
  }

  // ---- mission store -------------------------------------------------------------------
  static constexpr int32_t kSlots = 4, kQueueKeys = 1000, kCities = 10;
  // The row copy of the mission being played.
  std::shared_ptr<UserSetting> playingMission;
  // The template of the town's standing figures.
  platform::Ref<platform::SceneObject> EnemyChar_NPC_Stand;

  void OnStart() override { CheckZeroMission(); }

  static int32_t GetMissionTypeById(int32_t id);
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
  // The popup's play button: the mission of that slot row is being played.
  // The fade, build and count come with the mission run.
  void MakeMission(const std::shared_ptr<UserSetting>& us) {
    if (!us) return;
    playingMission = std::make_shared<UserSetting>();
    playingMission->copyFrom(us.get());
    isMissionOver = false;
  }
  bool isMissionOver = false;
  // The map grid calls it on every map build; the stands come with the mission run.
  void ChangeMap(int32_t next) { lastMap = next; }
  int32_t lastMap = -999;

 private:
  // A random free slot of the city, else the queue; false when all is taken.
  static bool PlaceMission(int32_t cityId, int32_t missionId);
};

}  // namespace game
