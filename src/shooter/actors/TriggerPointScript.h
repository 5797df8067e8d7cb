/*
 * Declares the state a mission point carries through its life and the calls that drive it. The
 * set-up calls fill the type, templates, team and limits, the play calls and platform events work
 * on them, and the spawn and timer counters change as play goes on. Much of the state is public,
 * so other code can read or set it without passing through a method here.
 */
#pragma once
// One place of a mission: a box that notices the player, the NPC team that
// belongs to it, walls, a marker and pick-up models, and one behaviour: a
// timer point the player stands in, a soldier or vehicle spawn point, or a
// checkpoint whose cleared team opens the next one of its chain.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/VehicleScript.h"

namespace game {

// The type decides what StartSpwan schedules and how BoxTrigger answers the player. With stable,
// the default, neither does anything, though StartGame still starts the active soldiers of the
// team.
enum class PointType : int32_t { stable = 0, timer = 1, spwanPoint_Man = 2, spwanPoint_Car = 3, checkPoint_ClearMan = 4 };

class TriggerPointScript : public platform::Component {
 public:
  // StartSpwan schedules under these two names and StopSpwan cancels by them, so both must use the
  // same constants.
  static constexpr const char* kSpawnMan = "AutoSpwanEnemy_Man";
  static constexpr const char* kSpawnCar = "AutoSpwanEnemy_Car";
  static constexpr float kNextPointDelay = 3.0f;

  std::vector<platform::Ref<platform::SceneObject>> DummyItem;
  platform::Ref<platform::SceneObject> MissionTips;
  platform::Ref<platform::SceneObject> WallSquare;
  platform::Ref<platform::SceneObject> CarStopPoint;
  // Used once this checkpoint is cleared. When it is null and isLastPoint is false, clearing the
  // team leads to nothing further.
  platform::Ref<TriggerPointScript> NextPoint;
  // Area for random soldier positions; when null, the point's own position is used.
  platform::Ref<platform::BoxCollider> spwanBox;
  // One of these is drawn for the car's stopping place; when the list is empty, the box collider
  // on this object serves instead.
  std::vector<platform::Ref<platform::BoxCollider>> carStopBox;
  std::vector<platform::Ref<platform::SceneObject>> TheBox;
  bool isLastPoint = false;
  std::function<void()> callback_Finish;
  std::string timmingText;
  // Seconds left, counting down from GetPeriod while timming is true.
  float getTimer = 0;
  std::vector<platform::Ref<NPCScript>> npcTeam;
  std::vector<platform::Ref<VehicleScript>> vehTeam;
  platform::Ref<NPCScript> SpwanNPC;
  platform::Ref<VehicleScript> SpwanVehicle;
  platform::Vec3 theSpwanPoint{};
  int32_t spwanLimit = 0;
  float spwanTime = 0;
  // Also the divisor for the info bar's share, so a timer needs a period above zero.
  float GetPeriod = 0;
  PointType poinType = PointType::stable;
  bool timming = false;
  bool isAlive = true;
  bool SpwanAtStart = false;
  // Spawned so far less what ReduceSpwan gave back; spawning pauses while it is at spwanLimit or
  // above.
  int32_t spwanedAmount = 0;
  bool isSetCarArrowTarget = false;
  int32_t numberOfSpwan = 1;
  bool willUpgradeCar = false;
  int32_t arena_upgradeTime = 0;
  // Set by StartGame, cleared by EndGame.
  bool isStarted = false;

  // ---- set-up ------------------------------------------------------------------
  void SetTimeAction(std::function<void()> ac, const std::string& actionText, float time);
  void SetSpwanMan(NPCScript& npc, float _spwanTime, int32_t _spwanLimit, platform::Vec3 spwanPoint);
  void SetSpwanCar(VehicleScript& veh, float _spwanTime, int32_t _spwanLimit, platform::Vec3 spwanPoint);
  void setLoopSpwan(float _spwanTime, int32_t _spwanLimit, platform::Vec3 spwanPoint);
  void SetNumbOfSpwan(int32_t i) { numberOfSpwan = i; }
  void SetSpwawnAtStart(bool b) { SpwanAtStart = b; }
  void SetCarArrowTarget() { isSetCarArrowTarget = true; }
  void ArenaCarUpgrade() {
    // Starting again from 0 makes the next car the weakest step, 220 HP.
    arena_upgradeTime = 0;
    willUpgradeCar = true;
  }
  void SetCheckPointClearMan(TriggerPointScript* nextPoint, const std::vector<platform::Ref<NPCScript>>& list, bool lastPoint);
  void InputNPC(const std::vector<platform::Ref<NPCScript>>& list, bool active);
  void RandomCarStopPoint();
  void PickOneBox();

  // ---- play ------------------------------------------------------------------------
  void StartGame();
  void EndGame();
  void Clear();
  void SpwanReadyNPC();
  void SwitchAllNpc(bool b);
  void SwitchWallSquare(bool b);
  void NpcDie(NPCScript& npc);
  void ReduceSpwan(int32_t i) { spwanedAmount -= i; }
  bool GetIsAlive() const { return isAlive; }
  const std::vector<platform::Ref<NPCScript>>& GetNpc() const { return npcTeam; }
  const std::vector<platform::Ref<VehicleScript>>& GetVehicle() const { return vehTeam; }
  // Gives null for an index outside the list as well as for an item that is gone.
  platform::SceneObject* GetDummyItem(int32_t id) const;
  platform::Vec3 GetRandomGenPoint() const;

  void BoxTrigger();
  void BoxExit();
  void TimeOut();
  void SpawnManTick();
  void SpawnCarTick();

  void OnUpdate() override;
  void OnOverlapBegin(platform::Collider& other) override;
  void OnOverlapEnd(platform::Collider& other) override;
  void OnDestroyed() override;

 private:
  void StartSpwan();
  void StopSpwan();
  static platform::Vec3 RandomIn(const platform::Collider& box);
};

}  // namespace game
