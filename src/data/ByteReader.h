#pragma once
// Reads little-endian values from a byte span it does not own: the record
// codec's reader. A fixed-size read past the end throws EndOfDataError; a run
// of bytes returns what is there.
#include <cstdint>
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

  uint8_t ReadByte();
  bool ReadBool() { return ReadByte() != 0; }
  virtual int16_t ReadInt16();
  virtual int32_t ReadInt32();
  virtual int64_t ReadInt64();
  double ReadDouble();
  // Up to `count` bytes; fewer when the data ends first.
  std::vector<uint8_t> ReadBytes(size_t count);

  size_t Remaining() const { return data_.size() - pos_; }
  size_t Position() const { return pos_; }

 protected:
  // Copies `size` bytes out or throws EndOfDataError without moving.
  void Take(void* out, size_t size);

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

}  // namespace game
