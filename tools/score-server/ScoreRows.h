#pragma once
// The rows the score server stores and sends: one leaderboard row and one
// capture row, with the reply texts the game's parsers read.
#include <array>
#include <cstdint>
#include <string>

namespace scoreserver {

// The four leaderboards, by the index the game gives them.
enum class Board : int32_t { CityLevel = 0, PlayerLevel = 1, Gambler = 2, MaxDamage = 3 };
inline constexpr int32_t kBoardCount = 4;

struct BoardRow {
  int64_t id = 0;
  std::string name;
  int32_t score = 0;
  int32_t icon = 0;
  int32_t country = 0;
  // "id,name,score,icon,flag"
  std::string ReplyText() const;
};

struct CaptureRow {
  int64_t id = 0;
  std::string name;
  int32_t defensePower = 0;
  int32_t attackScore = 0;
  int32_t icon = 0;
  int32_t country = 0;
  int32_t level = 1;
  std::array<int32_t, 4> teamIds{0, -1, -1, -1};
  std::array<int32_t, 4> teamLevels{1, 1, 1, 1};
  int32_t bossLevel = 1;
  std::array<int32_t, 4> equipmentIds{0, 0, 0, 0};
  // The twenty columns joined by ",": id, name, defence, attack, icon,
  // country, level, four team ids, four team levels, boss level, four
  // equipment ids.
  std::string ReplyText() const;
};

// Rows joined by ";" with one more piece, the row count, which the game
// never reads as a row (its parsers drop the last piece).
template <typename Rows>
std::string ReplyOf(const Rows& rows) {
  std::string out;
  for (const auto& r : rows) out += r.ReplyText() + ";";
  return out + std::to_string(rows.size());
}

}  // namespace scoreserver
