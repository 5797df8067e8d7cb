#include "data/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace game {

void ByteReader::Take(void* out, size_t size) {
  if (Remaining() < size) throw EndOfDataError("unable to read beyond the end of the data");
  std::memcpy(out, data_.data() + pos_, size);
  pos_ += size;
}

uint8_t ByteReader::ReadByte() {
  uint8_t v;
  Take(&v, 1);
  return v;
}

int16_t ByteReader::ReadInt16() {
  int16_t v;
  Take(&v, sizeof v);
  return v;
}

int32_t ByteReader::ReadInt32() {
  int32_t v;
  Take(&v, sizeof v);
  return v;
}

int64_t ByteReader::ReadInt64() {
  int64_t v;
  Take(&v, sizeof v);
  return v;
}

double ByteReader::ReadDouble() {
  double v;
  Take(&v, sizeof v);
  return v;
}

std::vector<uint8_t> ByteReader::ReadBytes(size_t count) {
  size_t n = std::min(count, Remaining());
  std::vector<uint8_t> out(data_.begin() + pos_, data_.begin() + pos_ + n);
  pos_ += n;
  return out;
}

}  // namespace game
