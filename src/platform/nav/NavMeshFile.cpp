/*
 * Packs a baked navigation mesh into one byte buffer and unpacks it again. The layout is the
 * magic, the word count and words of input, the size and bytes of data, the polygon count, then a
 * 64-bit checksum over all of that. The reader tests the magic and the checksum first and then
 * walks the fields in the same order, so writer and reader must change together.
 */
#include "platform/nav/NavMeshFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

constexpr char kMagic[8] = {'N', 'A', 'V', 'M', 'E', 'S', 'H', '1'};
// Every count is checked against this before anything is reserved.
constexpr uint32_t kMaxWords = 64u << 20;

uint64_t Fnv1a(const unsigned char* p, size_t n, uint64_t h = 14695981039346656037ull) {
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Low byte first whatever the machine, so 0x01020304 is stored as 04 03 02 01 and U32 puts it back
// the same way.
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Walks the bytes between the magic and the checksum. pos_ never passes end_, so end_ - pos_
// cannot wrap; that needs end to be at least the magic's length, which Read's size test ensures.
class Cursor {
 public:
  Cursor(const std::vector<unsigned char>& bytes, size_t end) : bytes_(bytes), end_(end) {}
  bool U32(uint32_t& v) {
    if (end_ - pos_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return true;
  }
  // The pointer aims into the caller's vector and lives only as long as its bytes do, so Read
  // copies the block out.
  bool Bytes(size_t n, const unsigned char*& p) {
    if (end_ - pos_ < n) return false;
    p = bytes_.data() + pos_;
    pos_ += n;
    return true;
  }
  bool done() const { return pos_ == end_; }

 private:
  const std::vector<unsigned char>& bytes_;
  size_t end_;
  size_t pos_ = sizeof kMagic;
};

}  // namespace

std::string NavMeshFile::FileName(const std::string& mapPath) {
  std::string name = mapPath;
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':') c = '_';
  return name + ".navmesh";
}

bool NavMeshFile::Write(const std::string& path, std::string& why) const {
  std::vector<unsigned char> bytes(kMagic, kMagic + sizeof kMagic);
  PutU32(bytes, static_cast<uint32_t>(input.size()));
  for (uint32_t w : input) PutU32(bytes, w);
  PutU32(bytes, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  PutU32(bytes, static_cast<uint32_t>(polygons));
  const uint64_t sum = Fnv1a(bytes.data(), bytes.size());
  // Low half first, so the eight bytes form one little-endian 64-bit number, as Read rebuilds it.
  PutU32(bytes, static_cast<uint32_t>(sum));
  PutU32(bytes, static_cast<uint32_t>(sum >> 32));

  const std::string temp = path + ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f || !f.flush()) {
      why = "cannot write '" + temp + "'";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is taken before the remove, which overwrites ec.
    why = "cannot rename '" + temp + "': " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

NavMeshFile::ReadResult NavMeshFile::Read(const std::string& path, NavMeshFile& out, std::string& why) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    why = "no file '" + path + "'";
    return ReadResult::Missing;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) {
    why = "cannot read '" + path + "'";
    return ReadResult::Corrupt;
  }
  const size_t tail = 8;
  // At least 16 bytes are needed, magic plus checksum; testing the length first keeps memcmp and
  // the subtraction for body in range.
  if (bytes.size() < sizeof kMagic + tail || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    why = "'" + path + "' is not a baked navigation mesh";
    return ReadResult::Corrupt;
  }
  const size_t body = bytes.size() - tail;
  uint64_t stored = 0;
  for (size_t i = 0; i < tail; ++i) stored |= uint64_t{bytes[body + i]} << (8 * i);
  if (Fnv1a(bytes.data(), body) != stored) {
    why = "'" + path + "' fails its checksum";
    return ReadResult::Corrupt;
  }
  Cursor c(bytes, body);
  uint32_t words = 0, size = 0, polygons = 0;
  const unsigned char* p = nullptr;
  NavMeshFile file;
  bool ok = c.U32(words) && words <= kMaxWords;
  if (ok) {
    file.input.resize(words);
    for (uint32_t& w : file.input) ok = ok && c.U32(w);
  }
  ok = ok && c.U32(size) && size > 0 && c.Bytes(size, p);
  if (ok) file.data.assign(p, p + size);
  // The cursor must land exactly on the checksum, so leftover bytes are refused as well as missing
  // ones.
  ok = ok && c.U32(polygons) && c.done();
  if (!ok) {
    why = "'" + path + "' is cut short or holds more than its counts";
    return ReadResult::Corrupt;
  }
  file.polygons = static_cast<int32_t>(polygons);
  out = std::move(file);
  return ReadResult::Ok;
}

}  // namespace platform
