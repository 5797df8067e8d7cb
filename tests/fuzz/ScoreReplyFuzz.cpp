// A score-server reply as the game reads it: the same text through the
// leaderboard and the capture row parsers, the own-rank text and the
// opponents' pick. Rows keep their columns within the ranges the screens and
// the capture battle rely on, and a capture row survives the map location's
// text form of its team and equipment lists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSetup.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "rules/Formula.h"

namespace {

using Protocol = game::ScoreServerProtocol;

[[noreturn]] void Fail() { std::abort(); }

bool IsCell(const std::string& name) { return name.find_first_of(",;") == std::string::npos; }

// Ranks are the rows' places in the reply: from 1, rising, within the reply.
template <typename Row>
void CheckRanks(const std::vector<Row>& rows, std::string_view text) {
  int32_t last = 0;
  const auto pieces = static_cast<int64_t>(std::count(text.begin(), text.end(), ';'));
  for (const Row& r : rows) {
    if (r.rank <= last || r.rank > pieces || !IsCell(r.name)) Fail();
    last = r.rank;
  }
}

void CheckCapture(const game::CaptureRankData& r) {
  if (r.level < 1 || r.level > game::Formula::maxCharacterLevel) Fail();
  if (r.bosslevel < 1 || r.bosslevel > game::Formula::maxCaptureBossLevel) Fail();
  if (r.teamIds.size() != 4 || r.teamLevels.size() != 4 || r.equipmentIds.size() != 4) Fail();
  for (size_t s = 0; s < 4; ++s) {
    // Slot 0 always holds a defender; the others a defender or nothing (-1).
    const bool known = r.teamIds[s] >= 0 && r.teamIds[s] <= Protocol::kMaxTeamId;
    if (!known && (s == 0 || r.teamIds[s] != -1)) Fail();
    if (r.teamLevels[s] < 1 || r.teamLevels[s] > game::Formula::maxCaptureDefenderLevel) Fail();
    if (r.equipmentIds[s] < 0) Fail();
  }
  // The capture map keeps the lists as text on the location.
  if (game::Formula::StringToIntList(game::Formula::IntListToString(r.teamIds)) != r.teamIds ||
      game::Formula::StringToIntList(game::Formula::IntListToString(r.teamLevels)) != r.teamLevels ||
      game::Formula::StringToIntList(game::Formula::IntListToString(r.equipmentIds)) != r.equipmentIds)
    Fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (fuzz::QuietEngine(), true);
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto top = Protocol::InitTopRankData(text);
  CheckRanks(top, text);
  const auto capture = Protocol::InitRankData(text);
  CheckRanks(capture, text);
  for (const auto& r : capture) CheckCapture(r);

  const int64_t own = capture.empty() ? (top.empty() ? 1 : top.front().id) : capture.front().id;
  const std::string topRank = Protocol::getPlayerRank(top, own);
  const std::string captureRank = Protocol::getPlayerRank(capture, own);
  if (!top.empty() && top.front().id == own && topRank != std::to_string(top.front().rank)) Fail();
  if (!capture.empty() && captureRank != std::to_string(capture.front().rank)) Fail();

  const auto opponents = Protocol::Opponents(capture, own);
  std::set<int64_t> ids;
  for (const auto& r : opponents)
    if (r.id == own || !ids.insert(r.id).second) Fail();

  if (Protocol::MyRankText(text).find('\n') != std::string::npos) Fail();
  fuzz::AfterInput();
  return 0;
}
