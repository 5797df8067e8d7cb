#pragma once
// A byte reader that keeps the group of bytes it last read for each integer
// width. Nothing in the game makes one; records accept it for completeness.
#include <array>
#include <string_view>

#include "data/ByteReader.h"

namespace game {

class BinaryReader2 : public ByteReader {
 public:
  using ByteReader::ByteReader;

  int16_t ReadInt16() override;
  int32_t ReadInt32() override;
  int64_t ReadInt64() override;

  // Kept for debugging sessions; writes nothing.
  void printLog(std::span<const uint8_t> bytes, std::string_view text) const;

  std::array<uint8_t, 2> a16{};
  std::array<uint8_t, 4> a32{};
  std::array<uint8_t, 8> a64{};
};

}  // namespace game
