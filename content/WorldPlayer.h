#pragma once
// What a world adds to the scripted player: its moves each frame while
// "Game" runs, the goals `--until` can ask for, and its lines of the run's
// summary. The cover part (the tap on start) is common and lives in
// ScriptedPlayer; one implementation per world is registered with Worlds.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace content {

class WorldPlayer {
 public:
  using Value = std::variant<int64_t, double, std::string>;
  struct SummaryLine {
    std::string key;  // a JSON key: letters and digits, first lower case
    Value value;
  };

  virtual ~WorldPlayer() = default;

  // Once a frame while "Game" runs: before the step (inject input) and after it.
  virtual void BeforeFrame() {}
  virtual void AfterFrame() {}
  // True once the goal given to SetGoal is reached; the run then ends.
  virtual bool done() const { return false; }
  // The goals this world offers, as the usage text shows them ("floor=N").
  virtual std::vector<std::string> goals() const { return {}; }
  // Takes a goal from `--until`; false (with the reason) when the world
  // offers no such goal or the text does not parse.
  virtual bool SetGoal(std::string_view goal, std::string& why);
  // The world's own lines of the summary, in a fixed order.
  virtual std::vector<SummaryLine> SummaryLines() const { return {}; }
  // How far the run got, in one short line ("floor 12 city 2 ..."): the
  // runner prints it once a game hour of a long run. Empty: nothing to say.
  virtual std::string ProgressLine() const { return {}; }
};

}  // namespace content
