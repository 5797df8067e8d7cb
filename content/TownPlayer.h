#pragma once
// The shooter world's scripted player in the town (game-run --town). On a
// new profile it starts as a player back from the stages (kStartLevel,
// kStartCoins). On each map it buys the buildings it can afford through the
// building popup, collects the coins its buildings there hold, takes a
// waiting mission at its giver's place and fights what the mission brings
// (leaving it after kMissionLimit seconds), then walks through the centre to
// a gate whose town its level opens: towards a map whose buildings hold
// coins, else one not yet visited.
// Goal "crossings=K" ends the run after K crossings.
#include <cstdint>
#include <set>
#include <string>

#include "WorldPlayer.h"
#include "platform/base/Vec3.h"

namespace content {

class TownPlayer : public WorldPlayer {
 public:
  static constexpr int32_t kStartLevel = 20;
  static constexpr int64_t kStartCoins = 3000;
  static constexpr double kSettle = 1.5;         // on a new map before acting
  static constexpr double kPressStep = 0.3;      // between two presses
  static constexpr double kMissionLimit = 20;    // a mission not over by then is left
  static constexpr double kWalkLimit = 45;       // a walk not done by then is given up
  static constexpr float kReach = 2.0f;          // close enough to a place
  static constexpr float kKeepDistance = 10.0f;  // from a mission's enemy

  void BeforeFrame() override;
  bool done() const override { return goalCrossings_ > 0 && crossings_ >= goalCrossings_; }
  std::vector<std::string> goals() const override { return {"crossings=K"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;

 private:
  enum class Phase { Wait, Settle, Buy, Collect, Mission, Fight, ToCentre, ToGate, Crossing, Idle };
  void Start();
  bool BuyOne();
  bool CollectOne();
  bool TakeMission();
  void FightStep();
  // Turns to the point and walks on; true once within kReach.
  bool WalkTo(platform::Vec3 to);
  void Stop();
  bool PickGate();
  double Now() const;

  Phase phase_ = Phase::Wait;
  double since_ = 0;
  bool started_ = false;
  int32_t goalCrossings_ = 0;
  int32_t crossings_ = 0, lastMap_ = 0;
  std::set<int32_t> visited_;
  std::set<int32_t> triedMissions_;
  platform::Vec3 gateAt_;
  platform::Vec3 standAt_;
  int64_t bought_ = 0, coinsSpent_ = 0, collections_ = 0, incomeCollected_ = 0;
  int64_t missionsTaken_ = 0, missionsWon_ = 0, missionsLeft_ = 0, walksGivenUp_ = 0;
  bool missionWalked_ = false;
};

}  // namespace content
