/*
 * Makes up opponents' capture teams as text and reads such text back into rows. Generate draws
 * each player from one seeded random engine, with level setting the bounds for boss, defenders and
 * attack score, and writes one row a line. Parse splits a text into lines and hands each to
 * ParseRow, which accepts a row only if all its columns are in range. A limit changed on one side
 * must be matched on the other, or generated rows are skipped when read.
 */
#include "OpponentSeed.h"

#include <algorithm>
#include <random>

#include "ScoreForm.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"
#include "tables/CaptureDefenderDatabase.h"

namespace scoreserver {

namespace {

constexpr const char* kFirst[] = {"Ash", "Bo", "Cai", "Dee", "Eli", "Fen", "Gus", "Hana", "Ivo", "Jun",
                                  "Kai", "Lia", "Mo", "Nia", "Oto", "Pia", "Quin", "Ren", "Sol", "Tam"};
constexpr const char* kLast[] = {"Ray", "Fox", "Stone", "Vale", "Wolf", "Reed", "Hart", "Cole"};

}  // namespace

std::string OpponentSeed::Generate(int32_t count, uint32_t seed) {
  game::GameDatabase::Init();
  // The whole text comes from this one sequence of draws, so adding, removing or moving a draw
  // changes the rows after it for the same seed.
  std::mt19937 random(seed);
  // Engine output only (distributions differ between libraries).
  auto below = [&random](uint32_t n) { return int32_t(random() % n); };
  // The leading "#" makes Parse pass over this line without counting it as skipped.
  std::string out = "# capture teams of other players, made by: score-server --make-seed " + std::to_string(count) +
                    " --seed-number " + std::to_string(seed) + "\n";
  for (int32_t i = 0; i < count; ++i) {
    CaptureRow r;
    r.id = i + 1;
    r.name = std::string(kFirst[below(std::size(kFirst))]) + kLast[below(std::size(kLast))];
    // Squared spread: half the players below level 30.
    const double t = double(i) / std::max(1, count - 1);
    // With 101 players, number 50 has t = 0.5 and so lands a quarter of the way up the level
    // range, plus 0 to 2. The max(1, ...) above keeps a count of 1 from dividing by zero.
    r.level = std::clamp(int32_t(1 + t * t * (game::Formula::maxCharacterLevel - 1)) + below(3), 1,
                         game::Formula::maxCharacterLevel);
    r.icon = below(8);
    r.country = below(20);
    r.bossLevel = std::clamp(1 + r.level / 3 + below(3), 1, game::Formula::maxCaptureBossLevel);
    // Stronger defender types only for stronger players.
    const int32_t pool = std::min(game::ScoreServerProtocol::kMaxTeamId + 1, 2 + r.level / 10);
    // At level 30 the pool is types 0 to 4, if the protocol has that many, and the team has 2
    // defenders; level 75 is the first with 4. The pool bounds the team because no type is used
    // twice.
    const int32_t defenders = std::min({4, pool, 1 + r.level / 25});
    std::vector<int32_t> types(static_cast<size_t>(pool));
    for (size_t k = 0; k < types.size(); ++k) types[k] = int32_t(k);
    int64_t defence = game::Formula::getCaptureBossDP(r.bossLevel);
    for (int32_t s = 0; s < 4; ++s) {
      if (s >= defenders) {
        // An empty slot is -1 with level 1, since ParseRow refuses a level below 1 even there.
        r.teamIds[size_t(s)] = -1;
        r.teamLevels[size_t(s)] = 1;
        continue;
      }
      // One step of a shuffle: slot `s` gets a random type from those not yet taken, so a team
      // never repeats one.
      std::swap(types[size_t(s)], types[size_t(s + below(uint32_t(types.size() - size_t(s))))]);
      r.teamIds[size_t(s)] = types[size_t(s)];
      r.teamLevels[size_t(s)] =
          std::clamp(1 + r.level / 7 + below(2), 1, game::Formula::maxCaptureDefenderLevel);
      defence += int64_t(r.teamLevels[size_t(s)]) *
                 game::GameDatabase::GetCaptureDefender(r.teamIds[size_t(s)])->getBaseDp();
    }
    // Summed in 64 bits and capped before narrowing; ParseRow refuses a higher value.
    r.defensePower = int32_t(std::min<int64_t>(defence, game::Formula::maxCaptureTeamDp));
    r.attackScore = below(uint32_t(20 * r.level + 1));
    for (auto& e : r.equipmentIds) e = below(3);
    out += r.ReplyText() + "\n";
  }
  return out;
}

// On failure `row` may be partly filled, so use it only when this returns true.
bool OpponentSeed::ParseRow(std::string_view line, CaptureRow& row) {
  std::vector<std::string_view> cols;
  size_t start = 0;
  // The <= keeps an empty last column after a trailing comma, so the count of 20 stays exact.
  while (start <= line.size()) {
    size_t end = std::min(line.find(',', start), line.size());
    cols.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  if (cols.size() != 20) return false;
  auto number = [&](size_t c, int64_t min, int64_t max, auto& out) {
    auto v = ScoreForm::StrictInteger(cols[c], min, max);
    // Narrowed only after the range check, so each range must fit its field.
    if (v) out = static_cast<std::remove_reference_t<decltype(out)>>(*v);
    return v.has_value();
  };
  bool ok = number(0, 1, INT64_MAX, row.id) && game::ScoreServerProtocol::IsValidName(cols[1]) &&
            number(2, 0, game::Formula::maxCaptureTeamDp, row.defensePower) &&
            number(3, 0, INT32_MAX, row.attackScore) && number(4, 0, 999, row.icon) &&
            number(5, 0, 999, row.country) && number(6, 1, game::Formula::maxCharacterLevel, row.level) &&
            number(15, 1, game::Formula::maxCaptureBossLevel, row.bossLevel);
  // Team ids are columns 7 to 10, their levels 11 to 14, and equipment 16 to 19; the boss level
  // sits between at 15.
  for (size_t s = 0; ok && s < 4; ++s)
    ok = number(7 + s, -1, game::ScoreServerProtocol::kMaxTeamId, row.teamIds[s]) &&
         number(11 + s, 1, game::Formula::maxCaptureDefenderLevel, row.teamLevels[s]) &&
         number(16 + s, 0, 9999, row.equipmentIds[s]);
  if (ok) row.name = std::string(cols[1]);
  return ok;
}

std::vector<CaptureRow> OpponentSeed::Parse(std::string_view text, int32_t& skipped) {
  std::vector<CaptureRow> rows;
  skipped = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    // Accepts files with Windows line ends, whose "\r" would otherwise spoil the last column.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    CaptureRow row;
    if (ParseRow(line, row))
      rows.push_back(std::move(row));
    else
      ++skipped;
  }
  return rows;
}

}  // namespace scoreserver
