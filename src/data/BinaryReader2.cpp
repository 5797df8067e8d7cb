#include "data/BinaryReader2.h"

#include <cstring>

namespace game {

// Every device the game runs on is little-endian, so host order equals the
// plain reader's order.
int16_t BinaryReader2::ReadInt16() {
  Take(a16.data(), a16.size());
  int16_t v;
  std::memcpy(&v, a16.data(), sizeof v);
  return v;
}

int32_t BinaryReader2::ReadInt32() {
  Take(a32.data(), a32.size());
  int32_t v;
  std::memcpy(&v, a32.data(), sizeof v);
  return v;
}

int64_t BinaryReader2::ReadInt64() {
  Take(a64.data(), a64.size());
  int64_t v;
  std::memcpy(&v, a64.data(), sizeof v);
  return v;
}

void BinaryReader2::printLog(std::span<const uint8_t>, std::string_view) const {}

}  // namespace game
