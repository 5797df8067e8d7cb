#pragma once
// The listener type of the game clock's once-per-second tick.
#include <functional>

namespace game {

using RefreshSec = std::function<void()>;

}  // namespace game
