#pragma once
// Other players' capture teams to seed an empty store with, so the capture
// map has opponents from the first run. A seed file holds one capture row a
// line, in the reply's column order; "#" starts a comment line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ScoreRows.h"

namespace scoreserver {

class OpponentSeed {
 public:
  // `count` players with ids 1..count, levels spread over the whole range
  // (more of them low), teams and defence power as the game computes them.
  // The same seed gives the same text.
  static std::string Generate(int32_t count, uint32_t seed);
  // The rows of a seed text; a line that is no valid row is skipped and
  // counted in `skipped`.
  static std::vector<CaptureRow> Parse(std::string_view text, int32_t& skipped);
  // A capture row read as the server checks a capture submit.
  static bool ParseRow(std::string_view line, CaptureRow& row);
};

}  // namespace scoreserver
