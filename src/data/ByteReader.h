#pragma once
// Reads little-endian values from a byte span it does not own: the record
// codec's reader. A fixed-size read past the end throws EndOfDataError; a run
// of bytes returns what is there.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

namespace game {

class EndOfDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}
  virtual ~ByteReader() = default;

  // The fixed-size reads are inline: a save's decode makes tens of
  // thousands of them.
  uint8_t ReadByte() { return Read<uint8_t>(); }
  bool ReadBool() { return ReadByte() != 0; }
  virtual int16_t ReadInt16() { return Read<int16_t>(); }
  virtual int32_t ReadInt32() { return Read<int32_t>(); }
  virtual int64_t ReadInt64() { return Read<int64_t>(); }
  double ReadDouble() { return Read<double>(); }
  // Up to `count` bytes; fewer when the data ends first.
  std::vector<uint8_t> ReadBytes(size_t count);
  // The next `count` bytes in place (valid while the data is), or
  // EndOfDataError without moving when fewer remain.
  std::span<const uint8_t> ReadSpan(size_t count);

  size_t Remaining() const { return data_.size() - pos_; }
  size_t Position() const { return pos_; }

 protected:
  // Copies `size` bytes out or throws EndOfDataError without moving.
  void Take(void* out, size_t size) {
    if (Remaining() < size) ThrowEnd();
    std::memcpy(out, data_.data() + pos_, size);
    pos_ += size;
  }

 private:
  template <class V>
  V Read() {
    V v;
    Take(&v, sizeof v);
    return v;
  }
  [[noreturn]] static void ThrowEnd();

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

}  // namespace game
