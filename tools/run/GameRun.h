#pragma once
// One run of the game as the headless runner plays it, for the runner and the
// long-run benchmarks alike: the chosen world's scripted player taps start on
// the cover, "Game" loads, and the world plays until the asked game time or
// goal; then the run leaves through the quit path.
//
// Deterministic unless `realtime`: a manual clock from setting `startTime`
// moves with the frame step, the shared random generator is seeded from
// setting `seed` before the cover loads, and every web request is finished
// before the next frame starts. The caller loads the settings and the data
// folder first; wall pacing in real time is the caller's too.
#include <cstdint>
#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "Worlds.h"

namespace platform {
class ManualClock;
}
namespace scoreserver {
class ScoreServer;
class RefusingPort;
}

namespace content {

class GameRun {
 public:
  // The cover gets this long to bring up "Game" before the run gives up.
  static constexpr double kCoverLimit = 60.0;

  struct Options {
    double seconds = 10.0;      // game time "Game" runs for
    double step = 1.0 / 60.0;   // the fixed frame step
    bool realtime = false;
    std::string until;          // a goal the world offers, or empty
  };

  enum class Start { Ok, BadUsage, Failed };

  // A whole number, the whole text (as seeds and stage numbers are given).
  static bool ParseWhole(const std::string& text, int32_t& out);

  GameRun();
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Registers the content, checks world, seed, start time and goal, starts
  // the embedded score server when setting `scoreServer` asks for it, and
  // loads the first scene. BadUsage and Failed come with the reason in
  // `why`; Failed is logged as an error too.
  Start Begin(const Options& options, std::string& why);
  // Plays one frame; false instead, with stopReason() set, once the run is over.
  bool Frame();
  // Leaves through the quit path (so quit saves run), then waits for every
  // started save and request and stops the embedded server. Logs an error
  // when "Game" never came up.
  void Finish();
  // The game's summary with the run's own fields; the wall time gives frames per second.
  Summary Summarize(double wallSeconds) const;

  const WorldEntry* world() const { return world_; }
  const ScriptedPlayer* player() const { return player_.get(); }
  const std::string& stopReason() const { return stopReason_; }
  int64_t frames() const { return frames_; }
  // Wall seconds the frames waited at their end for the web replies of the
  // frame (deterministic runs only; 0 unless TimeReplyWaits was asked, as the
  // two clock reads a frame cost more than most of its phases): on a busy
  // machine a large share of the time the game thread is off its core.
  void TimeReplyWaits() { timeReplyWaits_ = true; }
  double replyWaitSeconds() const { return replyWait_; }
  int32_t seed() const { return seed_; }
  // Game time since "Game" came up (0 before).
  double gameSeconds() const;
  // "Game" came up and the world plays.
  bool inGame() const { return player_ && player_->gameStartedAt() >= 0; }

 private:
  Options options_;
  const WorldEntry* world_ = nullptr;
  std::unique_ptr<ScriptedPlayer> player_;
  std::unique_ptr<scoreserver::ScoreServer> scoreServer_;
  std::unique_ptr<scoreserver::RefusingPort> offline_;
  std::shared_ptr<platform::ManualClock> clock_;
  std::string startText_;
  int64_t startTicks_ = 0;
  int32_t seed_ = 0;
  int64_t frames_ = 0;
  double replyWait_ = 0;
  bool timeReplyWaits_ = false;
  std::string stopReason_;
  bool finished_ = false;
};

}  // namespace content
