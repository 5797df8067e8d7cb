#pragma once
// One play of the shooter world (a run): a world-map stage, a challenge, the
// arena, the base room's tutorial stage or a town mission. Builds the stage
// through the scenario, counts its progress against the target, starts and
// stops its actors, pays the reward and leads back to the base room. Holds
// the registries of the run's NPCs, vehicles and trigger points.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ResourcePaths.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/RunScenario.h"

namespace game {

class TheHighwayScript;

class FPSGameCanter : public platform::Component {
 public:
  static constexpr std::string_view kCityPrefix = ResourcePaths::kCityGroundPrefix;
  static constexpr std::string_view kCityFolder = ResourcePaths::kCityGroundFolder;
  static constexpr std::string_view kHighwayPath = ResourcePaths::kHighwayGround;
  static constexpr int32_t kTutorStage = -110;
  static constexpr int32_t kLastFloorRaiseStage = 160;
  static constexpr int32_t kAdvEvery = 4;

  inline static platform::Ref<FPSGameCanter> instance;
  static platform::Ref<FPSGameCanter> GetInstance() { return instance; }

  // The stage scenario builder the run works with (none: targets are 0).
  static void UseScenario(std::shared_ptr<RunScenario> s) { scenario_ = std::move(s); }
  static RunScenario* scenario() { return scenario_.get(); }

  platform::Ref<platform::SceneObject> CurrentCity;
  platform::Ref<platform::SceneObject> NPC_pf;
  platform::Ref<platform::SceneObject> NPC_parent;
  platform::Ref<NPCorder> OrderPaper;
  std::vector<platform::Ref<NPCScript>> NPC;
  platform::Ref<platform::SceneObject> Vehicle_pf;
  std::vector<platform::Ref<VehicleScript>> vehicle;
  platform::Ref<platform::SceneObject> TriggerPoint_pf;
  std::vector<platform::Ref<TriggerPointScript>> trigger;
  int32_t stage = 0;
  int32_t winType = 0;
  float found_score = 0;
  platform::Ref<TheHighwayScript> highway;
  float CurrentProgress = 0;
  float CurrentTarget = 0;
  bool isTimeLimit = false;
  float TimeLeft = 0;
  float TimeMax = 0;
  bool gameStarted = false;
  bool isChallenge = false;
  bool isArena = false;
  bool canReviveNow = true;
  bool isTutorStage = false;
  bool isWin = false;
  int32_t advCounter = 0;
  // A stage run (not a town mission) is set up and not yet left.
  bool isStageRun = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // ---- set-up and start ------------------------------------------------------
  void Setup(int32_t _stage, int32_t difficulty, bool _isChallenge);
  // The developer test room's entry.
  void Setup(int32_t maxHp, int32_t _stage, int32_t weapon1, int32_t weapon2);
  void Setup_Arena(int32_t difficulty);
  void StartGame();
  void StartGameII();
  bool IsGameStarted() const { return gameStarted; }
  int32_t GetWinType() const { return winType; }
  std::vector<platform::Ref<TriggerPointScript>>& GetTriggerPoint() { return trigger; }
  void SetTimeLimit(float seconds, const std::string& caption);

  // ---- map ground ----------------------------------------------------------
  void CreateCity(int32_t cityId);
  void CreateHighWay();
  void KillGround();
  platform::Routine InitCity(std::string name);

  // ---- progress, end, reward and exit ----------------------------------------
  void AddProgress(float amount);
  void AddScore(float amount);
  // A stage actor's report (a kill, a car, a boss, a cleared checkpoint...):
  // during a started stage run it counts when it is the stage's progress
  // kind, and kills add to the score (enemy 1, car 10, boss 100).
  void ReportActorProgress(UserKey::StageProgressType::Value kind, float value = 1.0f);
  void StageComplete();
  void StageComplete_U() { StageComplete(); }
  void StageLose();
  void EndGame();
  void NextStage();
  void ExitGame();
  void ClearGame();
  void ClearGameII();
  void BackTower();
  void OutGame() { OutGameII(); }
  void OutGameII();
  bool GetCanReveieNow() const { return canReviveNow; }
  void SetCanReveieNow(bool allowed);
  // The tutorial gates of a won exit; when none holds, the video counter.
  void OpenNewTutor();
  void OpenAdv();
  // The reward of a won run: r[0..4], with the coins and experience paid.
  std::array<float, 5> GetReward();

  // ---- registries --------------------------------------------------------------
  int32_t CreateNPC();
  int32_t CreateVehicle();
  int32_t CreateTriggerPoint();
  NPCScript* GetNPC(int32_t id) { return NPC.at(static_cast<size_t>(id)).get(); }
  VehicleScript* GetVehicle(int32_t id) { return vehicle.at(static_cast<size_t>(id)).get(); }
  TriggerPointScript* GetTrigger(int32_t id) { return trigger.at(static_cast<size_t>(id)).get(); }
  void LocalNPC(int32_t id, float x, float y, float z);
  void LocalVehicle(int32_t id, float x, float y, float z);
  void LocalTrigger(int32_t id, float x, float y, float z);
  void LookNPC(int32_t id, float x, float y, float z);
  void LookVehicle(int32_t id, float x, float y, float z);
  void LookTrigger(int32_t id, float x, float y, float z);
  void RotateNPC(int32_t id, float x, float y, float z);
  void RotateVehicle(int32_t id, float x, float y, float z);
  void RotateTrigger(int32_t id, float x, float y, float z);
  void OrderNPC(int32_t id, const NPCorder& card);
  NPCorder* MakeOrderCard();
  std::vector<platform::Ref<platform::SceneObject>> GetNPCList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetVehicleList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetTriggerList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetAliveNPCList() const;
  std::vector<platform::Ref<NPCScript>> GetAliveNPCList(float cx, float cy, float cz, float radius) const;
  std::vector<platform::Ref<platform::SceneObject>> GetAliveVehicleList() const;
  std::vector<platform::Ref<platform::SceneObject>> GetAliveTriggerList() const;
  void ClearNPC();
  void ClearVehicle();
  void ClearTrigger();

 private:
  void SetupStage();
  void SetupChallenge();
  void ClearTimeLimit() { isTimeLimit = false; }
  // A stage's exit takes a player seated in the car (driver or gunner) back on foot.
  void ReturnSeatedPlayer();
  void StartActors();
  platform::SceneObject* CopyTemplate(const platform::Ref<platform::SceneObject>& pf);
  platform::SceneObject* CopyGround(const std::string& path);

  inline static std::shared_ptr<RunScenario> scenario_;
  float timerProgress_ = 0;
};

}  // namespace game
