#pragma once
// The city world's scripted player. The city plays itself; the player sets
// up the new account (name, skin, mask), claims the daily reward, calls the
// boss once a boss floor's shops are done, opens the boss's treasure box,
// and on a defeat's respawn offer taps its close (the free respawn from a
// random point; in a capture battle it gives up). After a lost boss fight
// it calls again only once it bought an equipment level or after a while.
// Between fights (car idle or driving) it runs errands on a fixed game-time
// schedule: the upgrades (levels of the worn gun, mask and bag through the
// equipment menu, buddies), the tower (collect the shop
// rooms, buy the next floor or build a room when it can pay, then the stock
// market, sic bo and the slot machine where their rooms stand), the
// underground (a floor when it can pay), the spin wheel's free daily turn,
// the four leaderboards, and once the capture map unlocks an attack on its
// weakest location. It plays the city tutorial: one tap on the tutorial's
// next button per step once its message or focus frame has grown in, and
// while a tutorial runs everything else waits. No new floor for a while
// logs one warning and is reported as `stalledAt`. Goal: "floor=N" ends the
// run on reaching floor N.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "WorldPlayer.h"

namespace game {
class BattleManager;
class DeadAnimationHandler;
}  // namespace game

namespace platform {
class SceneObject;
}

namespace content {

class CityPlayer : public WorldPlayer {
 public:
  static constexpr const char* kPlayerName = "CityDriver";
  static constexpr int32_t kSkin = 2;
  static constexpr int32_t kMask = 1;
  // Game seconds of the first tower, leaderboard and capture errands, and
  // between two of each.
  static constexpr float kFirstTowerVisit = 30, kTowerEvery = 60;
  static constexpr float kFirstRanking = 20, kRankingEvery = 300;
  static constexpr float kCaptureEvery = 90;
  // The city level from which the capture map opens.
  static constexpr int32_t kCaptureUnlockLevel = 36;
  // Game seconds from a boss floor's last shop to the boss call: the car's
  // route starts the boss tutorials first.
  static constexpr float kBossCallDelay = 1;
  // Game seconds after a lost boss fight before the next call when no
  // upgrade was bought meanwhile (one bought calls it sooner).
  static constexpr float kBossRetryAfter = 180;
  // Game seconds without a new floor before the run is reported stalled.
  static constexpr float kStallAfter = 1200;
  // Game seconds a tap is given to land before it is tried again.
  static constexpr float kTapRetry = 0.5f;
  // Level-ups of one worn item per upgrade errand at most.
  static constexpr int32_t kLevelUpsPerVisit = 5;
  // Game seconds a running tutorial may offer nothing to press before one
  // warning, and before a tap that did not move its step is tried again.
  static constexpr float kTutorialStall = 60, kTutorialRetry = 1;
  // The tutorial index from which each equipment tab (gun, mask, bag) has
  // been opened by its tutorial.
  static constexpr int32_t kTabOpenedAt[3] = {7, 8, 11};

  void BeforeFrame() override;
  void AfterFrame() override;
  bool done() const override;
  std::vector<std::string> goals() const override { return {"floor=N"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;

 private:
  // One step of an errand: true once done. A step that is not done within
  // its time-out ends the errand (its clean-up runs).
  struct Step {
    std::function<bool()> run;
    float timeout = 5;
  };
  // Taps the running tutorial's next button; true while a tutorial runs.
  bool PlayTutorial();
  // After a tutorial: leaves the screen it ended on.
  void LeaveTutorialScreens();
  void HandlePopups();
  // In a fight, taps the first ready talent button now and then.
  void PressTalents(const game::BattleManager& battle);
  bool CityIsFree() const;
  void RunErrand();
  void StartErrand(std::deque<Step> steps, std::function<void()> cleanUp);
  std::deque<Step> TowerErrand();
  std::deque<Step> UndergroundErrand();
  std::deque<Step> WheelErrand();
  std::deque<Step> UpgradeErrand();
  std::deque<Step> RankingErrand();
  std::deque<Step> CaptureErrand();
  // Confirms the box the last step opened (the player's own request).
  Step Confirm();
  // Taps the button (looked up at each try) until `done` holds.
  static Step TapUntil(std::function<platform::SceneObject*()> button, std::function<bool()> done,
                       float timeout = 5);
  // In the open equipment menu on `tab`: level-ups of the worn item.
  Step LevelWorn(int32_t tab);
  static bool WornLevelAffordable(int32_t tab);
  static platform::SceneObject* DefeatCloseButton(const game::DeadAnimationHandler& dead);
  bool BossRetryDue(float now) const;
  // A stall (no new floor for kStallAfter) logs one warning and is kept.
  void WatchProgress(float now);

  int32_t goalFloor_ = 0;
  int64_t setupFrames_ = 0;
  bool accountDone_ = false;
  bool dailyDone_ = false;
  int32_t lastStatus_ = 0;
  int64_t battlesWon_ = 0, battlesLost_ = 0, deaths_ = 0, respawns_ = 0;
  int32_t highestFloor_ = 0, highestCity_ = 0;

  std::deque<Step> errand_;
  std::function<void()> cleanUp_;
  float stepStart_ = 0;
  float nextTower_ = kFirstTowerVisit, nextRanking_ = kFirstRanking, nextCapture_ = 0;
  int32_t nextErrand_ = 0;  // which of tower, underground, wheel comes next

  // The errands' figures.
  int64_t towerVisits_ = 0, shopsCollected_ = 0, towerFloorsBought_ = 0, roomsBuilt_ = 0, undergroundFloorsBought_ = 0;
  int64_t stockTrades_ = 0, sicBoRolls_ = 0, slotSpins_ = 0, wheelSpins_ = 0;
  int64_t casinoBalance_ = 0, casinoCoinsBefore_ = 0;
  int64_t captureWon_ = 0, captureLost_ = 0, captureDiamonds_ = 0;
  int64_t rankSubmits_ = 0;
  int64_t talentPresses_ = 0, fightFrames_ = 0;
  int64_t equipmentLevelUps_ = 0, buddiesBought_ = 0, buddyLevelUps_ = 0;
  int64_t defendersSet_ = 0;  // the defender team's size after the last capture errand
  int64_t ranks_[4] = {0, 0, 0, 0};
  int32_t captureTarget_ = -1;

  // The tutorial: presses, the step last pressed, when it last offered a
  // button, and when errands were paused for it.
  int64_t tutorialPresses_ = 0;
  bool tutorialRunning_ = false, tutorialStallWarned_ = false, tutorialEnded_ = false;
  int32_t pressedStatus_ = -1, pressedStep_ = -1;
  float pressedAt_ = 0, tutorialOffered_ = 0, pausedAt_ = 0, tutorialEndedAt_ = 0;
  float bossReadySince_ = -1, bossCalledAt_ = -100;
  // The last boss loss, and the level-ups bought by then.
  bool bossLost_ = false, defeatTapped_ = false;
  float bossLostAt_ = 0, defeatTappedAt_ = -100;
  int64_t levelUpsAtLoss_ = 0, bossFightsLost_ = 0;
  // The watchdog: the floor last reached, when, and the first stall's game second.
  int32_t progressFloor_ = 0;
  float lastProgressAt_ = 0;
  bool stallWarned_ = false;
  int64_t stalledAt_ = 0;
};

}  // namespace content
