#pragma once
// Appends little-endian values to a growing byte buffer: the record codec's
// writer. Saves write it hot, so each value is one bounds check and one copy
// into a buffer that grows geometrically and is trimmed when it is read.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace game {

static_assert(std::endian::native == std::endian::little, "the codec writes host order");

class ByteWriter {
 public:
  ByteWriter() = default;
  explicit ByteWriter(size_t reserve) { Grow(reserve); }
  // Writes into `storage` (its old content is overwritten): a recycled
  // buffer spares the allocation and the zero fill.
  ByteWriter(std::vector<uint8_t>&& storage, size_t reserve) : bytes_(std::move(storage)) {
    if (bytes_.size() < reserve) bytes_.resize(reserve);  // within the old capacity: no new allocation
    cur_ = bytes_.data();
    end_ = bytes_.data() + bytes_.size();
  }
  ByteWriter(const ByteWriter&) = delete;
  ByteWriter& operator=(const ByteWriter&) = delete;

  void WriteByte(uint8_t value) { Value(value); }
  void WriteBool(bool value) { Value(static_cast<uint8_t>(value ? 1 : 0)); }
  void WriteInt32(int32_t value) { Value(value); }
  void WriteInt64(int64_t value) { Value(value); }
  void WriteDouble(double value) { Value(value); }
  void WriteBytes(const void* data, size_t size) {
    if (static_cast<size_t>(end_ - cur_) < size) Grow(size);
    if (size != 0) std::memcpy(cur_, data, size);
    cur_ += size;
  }
  void WriteBytes(std::string_view text) { WriteBytes(text.data(), text.size()); }

  // Room for `size` bytes at the returned cursor; the caller writes through
  // it and hands the advanced cursor back with Commit. Lets hot loops keep
  // the cursor in a register.
  uint8_t* Reserve(size_t size) {
    if (static_cast<size_t>(end_ - cur_) < size) Grow(size);
    return cur_;
  }
  void Commit(uint8_t* cursor) { cur_ = cursor; }

  // What was written so far.
  const std::vector<uint8_t>& Bytes() const {
    Trim();
    return bytes_;
  }
  std::vector<uint8_t> Take() {
    Trim();
    std::vector<uint8_t> out = std::move(bytes_);
    bytes_.clear();
    cur_ = end_ = nullptr;
    return out;
  }
  size_t Size() const { return static_cast<size_t>(cur_ - Begin()); }
  void Clear() { cur_ = Begin(); }

 private:
  template <class T>
  [[gnu::always_inline]] void Value(T value) {
    if (static_cast<size_t>(end_ - cur_) < sizeof(T)) Grow(sizeof(T));
    std::memcpy(cur_, &value, sizeof(T));
    cur_ += sizeof(T);
  }
  uint8_t* Begin() const { return const_cast<uint8_t*>(bytes_.data()); }
  void Grow(size_t need) {
    size_t used = Size();
    size_t want = bytes_.size() * 2;
    if (want < used + need) want = used + need;
    if (want < 256) want = 256;
    bytes_.resize(want);
    cur_ = bytes_.data() + used;
    end_ = bytes_.data() + bytes_.size();
  }
  // Cuts the buffer to the written bytes; the next write grows it again.
  void Trim() const {
    size_t used = Size();
    bytes_.resize(used);
    cur_ = end_ = Begin() + used;
  }

  mutable std::vector<uint8_t> bytes_;
  mutable uint8_t* cur_ = nullptr;
  mutable uint8_t* end_ = nullptr;
};

}  // namespace game
