/*
 * Formats one stored row as comma-separated text, numbers in decimal, with each four-value array
 * spread in place so the columns keep their order.
 */
#include "ScoreRows.h"

#include <fmt/format.h>

namespace scoreserver {

std::string BoardRow::ReplyText() const { return fmt::format("{},{},{},{},{}", id, name, score, icon, country); }

std::string CaptureRow::ReplyText() const {
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{}", id, name, defensePower, attackScore, icon, country, level,
                     fmt::join(teamIds, ","), fmt::join(teamLevels, ","), bossLevel, fmt::join(equipmentIds, ","));
}

}  // namespace scoreserver
