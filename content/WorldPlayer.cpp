/*
 * Refuses any goal by default, with a reason built from the virtual goals(), so an overriding
 * world's list shows in it.
 */
#include "WorldPlayer.h"

namespace content {

bool WorldPlayer::SetGoal(std::string_view goal, std::string& why) {
  std::vector<std::string> offered = goals();
  if (offered.empty()) {
    why = "this world offers no goals yet";
  } else {
    why = "unknown goal '" + std::string(goal) + "' (goals:";
    for (const auto& g : offered) why += " " + g;
    why += ")";
  }
  return false;
}

}  // namespace content
