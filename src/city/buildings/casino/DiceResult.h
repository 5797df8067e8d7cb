#pragma once
#include <cstdint>

namespace game {

// The winning box of a sic bo roll; also the box, text and rate index.
enum class DiceResult : int32_t { Small = 0, Big = 1, AnyTriple = 2 };

}  // namespace game
