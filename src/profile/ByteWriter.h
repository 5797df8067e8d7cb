/*
 * Copies each value's bytes to the end of one vector without tags or padding, so a reader must
 * take the fields in the same order and widths.
 */
#pragma once
// Appends little-endian values to a growing byte buffer: the record codec's writer.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace game {

// Put copies memory as it lies, which is little-endian only on such a host.
static_assert(std::endian::native == std::endian::little, "the codec writes host order");

class ByteWriter {
 public:
  ByteWriter() = default;
  explicit ByteWriter(size_t reserve) { bytes_.reserve(reserve); }

  void WriteByte(uint8_t value) { bytes_.push_back(value); }
  void WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }
  void WriteInt32(int32_t value) { Put(&value, sizeof value); }
  void WriteInt64(int64_t value) { Put(&value, sizeof value); }
  void WriteDouble(double value) { Put(&value, sizeof value); }
  void WriteBytes(const void* data, size_t size) { Put(data, size); }
  void WriteBytes(std::string_view text) { Put(text.data(), text.size()); }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // Moves the buffer out without a copy and leaves the writer empty.
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  size_t Size() const { return bytes_.size(); }
  void Clear() { bytes_.clear(); }

 private:
  void Put(const void* data, size_t size) {
    size_t at = bytes_.size();
    bytes_.resize(at + size);
    // An empty string_view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (size != 0) std::memcpy(bytes_.data() + at, data, size);
  }

  std::vector<uint8_t> bytes_;
};

}  // namespace game
