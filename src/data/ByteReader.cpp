/*
 * Hands out runs of bytes, as a copy or in place, moving the position by what was given.
 */
#include "data/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace game {

void ByteReader::ThrowEnd() { throw EndOfDataError("unable to read beyond the end of the data"); }

std::vector<uint8_t> ByteReader::ReadBytes(size_t count) {
  size_t n = std::min(count, Remaining());
  std::vector<uint8_t> out(data_.begin() + pos_, data_.begin() + pos_ + n);
  pos_ += n;
  return out;
}

std::span<const uint8_t> ByteReader::ReadSpan(size_t count) {
  // Compared with what remains, as pos_ + count could wrap for a huge count.
  if (Remaining() < count) ThrowEnd();
  auto out = data_.subspan(pos_, count);
  pos_ += count;
  return out;
}

}  // namespace game
