#pragma once
// The scripted player of the developers' test room. It acts by taps on the
// room's buttons and the keyboard only, and reads what the room shows. It
// steps the device simulation through every device with F7 (back to the
// first), then: coins by the room's coin button until they cover its plan,
// one level of the handgun and one of the HP, the handgun and the shotgun
// worn (the submachine gun taken off), a step down from stage 0 (which
// keeps it there), the highest stage raised by the stages button until the
// chosen one is within it, the chosen stage (setting `stage`, default 1) by
// the stage buttons, and start. Once the room has set
// the stage up, the shooter player's stage play plays it to its end (the
// complete or death cover left, the game's own way back to the base).
// Goal "played" ends the run once that stage was left. A room that stops
// answering for kStallReport seconds logs one warning and reports
// `stalledAt`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ShooterPlayer.h"
#include "WorldPlayer.h"
#include "bot/BotHands.h"
#include "bot/Watchdog.h"

namespace game {
class RoomTestUI;
}

namespace content {

class TestRoomPlayer : public WorldPlayer {
 public:
  static constexpr int32_t kGun = 0;           // the handgun, levelled once
  static constexpr int32_t kSecondGun = 3;     // the shotgun, worn beside it
  static constexpr double kLook = 0.3;         // after a tap, before the next look
  static constexpr double kStartWait = 3.0;    // for the room's fade and set-up after start
  static constexpr int32_t kMostTaps = 200;    // taps in the room before it is given up on
  static constexpr double kStallReport = 120.0;

  void BeforeFrame() override;
  void AfterFrame() override;
  bool done() const override { return goalPlayed_ && stage_.startedStageOver(); }
  std::vector<std::string> goals() const override { return {"played"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;

 private:
  enum class Step { Wait, Keys, Coins, LevelUp, Equip, Stages, Start, Starting, Stage, Done };
  // The room while it shows and takes taps (its cover gone), else null.
  static game::RoomTestUI* ShownRoom();
  // A number a room text shows ("$12", "Lv.3", "95"); -1 for none.
  static int64_t Shown(const std::string& text);
  // Taps the room's button at `path`; true once the tap was sent.
  bool TapRoom(game::RoomTestUI& room, std::string_view path);
  void InRoom(game::RoomTestUI& room);
  // What the plan still has to pay: the levels not taken yet and the stage.
  int64_t CoinsNeeded(const game::RoomTestUI& room) const;
  std::string WornGuns(const game::RoomTestUI& room) const;
  double Now() const;

  Step step_ = Step::Wait;
  double lookAt_ = 0, startedAt_ = 0;
  BotHands hands_;
  ShooterPlayer stage_;
  Watchdog watchdog_{"TestRoomPlayer", static_cast<float>(kStallReport)};
  bool configured_ = false, goalPlayed_ = false, keyDown_ = false, floorLooked_ = false;
  int32_t chosen_ = 1;
  bool gunLevelled_ = false, hpLevelled_ = false;
  int64_t gunLevelBefore_ = -1, hpBefore_ = -1;
  int64_t taps_ = 0, keyPresses_ = 0, coinGrants_ = 0, stageGrants_ = 0, levelUps_ = 0, equipTaps_ = 0;
  int64_t stageSteps_ = 0, starts_ = 0, maxHpShown_ = 0, coinsLeft_ = 0;
  int32_t simDevice_ = 0;
  std::string worn_;
};

}  // namespace content
