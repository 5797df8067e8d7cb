#pragma once
// The shooter world's scripted player in the town (game-run --town). A
// profile whose town tutorial status is below 30 first plays the opening
// story through the input system: a choice in the view-quality chooser, the
// story's presses, a typed name, the message buttons, the walks into the
// marked areas, the fight, then the weapon-shop tutorial (to the stand, in,
// buy and equip the gun shown, out) and the first town mission (to the
// giver, Play, fight and walk its points until it is won). It gives the
// story up after kStoryLimit seconds. Then, on a new profile, it goes on as a
// player back from the stages (kStartLevel, kStartCoins). On each map it buys the buildings it can afford through the
// building popup, collects the coins its buildings there hold, takes a
// waiting mission at its giver's place and fights what the mission brings
// (leaving it after kMissionLimit seconds), then walks through the centre to
// a gate whose town its level opens: towards a map whose buildings hold
// coins, else one not yet visited.
// Goal "crossings=K" ends the run after K crossings.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "WorldPlayer.h"
#include "platform/base/Vec3.h"

namespace platform {
class SceneObject;
}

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
  static constexpr double kStoryLimit = 240;     // the opening story not over by then is given up
  static constexpr double kTapStep = 0.35;       // between two story taps: past the story's press block
  static constexpr const char* kName = "Kavo";   // typed into the name panel
  static constexpr float kSight = 30.0f;         // a story mission's enemies fought within this

  void BeforeFrame() override;
  bool done() const override { return goalCrossings_ > 0 && crossings_ >= goalCrossings_; }
  std::vector<std::string> goals() const override { return {"crossings=K"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;

 private:
  enum class Phase { Story, Wait, Settle, Buy, Collect, Mission, Fight, ToCentre, ToGate, Crossing, Idle };
  void Start();
  // The opening story and the town tutorials: one tap when one is due
  // (true), else a walk or a fight towards what the story waits for.
  bool StoryTap(double now);
  void StoryMove();
  void StoryMission();
  // Presses of a later town tutorial that speaks while the errands run.
  bool TutorTap(double now);
  void FightTargets(const std::vector<platform::Vec3>& enemies);
  bool Tap(platform::SceneObject* button, double now);
  bool BuyOne();
  bool CollectOne();
  bool TakeMission();
  void FightStep();
  // Turns to the point and walks on; true once within kReach.
  bool WalkTo(platform::Vec3 to);
  void Stop();
  bool PickGate();
  double Now() const;

  Phase phase_ = Phase::Story;
  bool storyChecked_ = false;
  int32_t statusAtStart_ = -1;
  int64_t storyPresses_ = 0;
  bool storyGivenUp_ = false;
  double storyFrom_ = -1, lastTap_ = -1;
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
  bool missionCounted_ = false;  // the story's mission, once taken
};

}  // namespace content
