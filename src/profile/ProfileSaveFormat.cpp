#include "profile/ProfileSaveFormat.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <unordered_map>

#include "profile/UserProfile.h"
#include "profile/Utf8Text.h"

namespace game {
namespace {

constexpr uint8_t kHeadCompressed = 1;
constexpr uint8_t kHeadEnvelope = 2;
// The smallest map entry: a key and at least one byte of value.
constexpr size_t kMinEntryBytes = 5;

template <class R>
constexpr bool kById = std::is_same_v<R, UserWeapon>;

bool HasEnvelope(const AbstractContent& r) {
  return r.getUUID() != ContentUuid{} || r.getTopicId() != 0 || r.getEventId() != 0 || r.getCommandId() != 0 ||
         r.getPassword().has_value();
}

class GraphWriter {
 public:
  explicit GraphWriter(size_t reserve) : w_(reserve) {}

  template <class R>
  void Record(const R& r) {
    bool envelope = HasEnvelope(r);
    w_.WriteByte(static_cast<uint8_t>((r.getCompressed() ? kHeadCompressed : 0) | (envelope ? kHeadEnvelope : 0)));
    if (envelope) Envelope(r);
    std::apply([&](auto... field) { (Field(r.*field), ...); }, R::Fields());
  }

  ByteWriter& out() { return w_; }

 private:
  void Envelope(const AbstractContent& r) {
    ContentUuid id = r.getUUID();
    w_.WriteBytes(id.data(), id.size());
    w_.WriteInt64(r.getTopicId());
    w_.WriteInt64(r.getEventId());
    w_.WriteInt32(r.getCommandId());
    auto password = r.getPassword();
    w_.WriteBool(password.has_value());
    if (password) AbstractContent::putString(*password, w_);
  }

  template <class V>
  void Field(const V& v) {
    codec::Write(v, w_);
  }

  template <class R>
  void Field(const std::shared_ptr<IntMap<R>>& map) {
    w_.WriteInt32(static_cast<int32_t>(map->size()));
    for (const auto& [key, record] : *map) {
      w_.WriteInt32(key);
      if constexpr (kById<R>) {
        Shared(record);
      } else if (record) {
        Record(*record);
      } else {
        Record(R());
      }
    }
  }

  void Shared(const std::shared_ptr<UserWeapon>& record) {
    static const UserWeapon kEmpty;
    const UserWeapon* key = record ? record.get() : &kEmpty;
    auto [it, fresh] = ids_.emplace(key, static_cast<int32_t>(ids_.size()));
    w_.WriteInt32(it->second);
    if (fresh) Record(*key);
  }

  ByteWriter w_;
  std::unordered_map<const UserWeapon*, int32_t> ids_;
};

class GraphReader {
 public:
  explicit GraphReader(std::span<const uint8_t> bytes) : r_(bytes) {}

  template <class R>
  void Record(R& r) {
    uint8_t head = r_.ReadByte();
    if (head & ~(kHeadCompressed | kHeadEnvelope)) throw SaveFormatError("save data: bad record head");
    r.setCompressed(head & kHeadCompressed);
    if (head & kHeadEnvelope) Envelope(r);
    std::apply([&](auto... field) { (Field(r.*field), ...); }, R::Fields());
  }

  ByteReader& in() { return r_; }

 private:
  void Envelope(AbstractContent& r) {
    ContentUuid id{};
    std::vector<uint8_t> raw = r_.ReadBytes(id.size());
    if (raw.size() != id.size()) throw EndOfDataError("save data: cut envelope");
    std::copy(raw.begin(), raw.end(), id.begin());
    r.setUUID(id);
    r.setTopic(r_.ReadInt64());
    r.setEventId(r_.ReadInt64());
    r.setCommandId(r_.ReadInt32());
    if (r_.ReadBool()) {
      r.setPassword(Text());
    } else {
      r.setPassword(std::nullopt);
    }
  }

  std::string Text() {
    int32_t length = r_.ReadInt32();
    if (length < 0 || static_cast<size_t>(length) > r_.Remaining()) {
      throw SaveFormatError("save data: text length out of range");
    }
    std::vector<uint8_t> bytes = r_.ReadBytes(static_cast<size_t>(length));
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Utf8Text::IsValid(raw) ? std::string(raw) : Utf8Text::Sanitize(raw);
  }

  void Field(std::string& v) { v = Text(); }

  template <class V>
  void Field(V& v) {
    codec::Read(v, r_);
  }

  template <class R>
  void Field(std::shared_ptr<IntMap<R>>& map) {
    int32_t count = r_.ReadInt32();
    if (count < 0 || static_cast<size_t>(count) > r_.Remaining() / kMinEntryBytes) {
      throw SaveFormatError("save data: map count out of range");
    }
    map->clear();
    for (int32_t i = 0; i < count; ++i) {
      int32_t key = r_.ReadInt32();
      std::shared_ptr<R> record;
      if constexpr (kById<R>) {
        record = Shared();
      } else {
        record = std::make_shared<R>();
        Record(*record);
      }
      if (!map->emplace(key, std::move(record)).second) throw SaveFormatError("save data: a key twice in one map");
    }
  }

  std::shared_ptr<UserWeapon> Shared() {
    int32_t id = r_.ReadInt32();
    if (id >= 0 && static_cast<size_t>(id) < ids_.size()) return ids_[static_cast<size_t>(id)];
    if (id < 0 || static_cast<size_t>(id) != ids_.size()) throw SaveFormatError("save data: bad object id");
    auto record = std::make_shared<UserWeapon>();
    ids_.push_back(record);
    Record(*record);
    return record;
  }

  ByteReader r_;
  std::vector<std::shared_ptr<UserWeapon>> ids_;
};

// Saves repeat: start each buffer at the size of the last one.
std::atomic<size_t> lastSize{4096};

}  // namespace

std::vector<uint8_t> ProfileSaveFormat::Write(const UserProfile& profile) {
  GraphWriter g(lastSize.load(std::memory_order_relaxed) + 256);
  ByteWriter& w = g.out();
  w.WriteBytes(kMagic, sizeof kMagic);
  w.WriteInt32(static_cast<int32_t>(kVersion));
  w.WriteByte(kRootProfile);
  g.Record(profile);
  lastSize.store(w.Size(), std::memory_order_relaxed);
  return w.Take();
}

std::shared_ptr<UserProfile> ProfileSaveFormat::Read(std::span<const uint8_t> bytes) {
  GraphReader g(bytes);
  ByteReader& r = g.in();
  std::vector<uint8_t> magic = r.ReadBytes(sizeof kMagic);
  if (magic.size() != sizeof kMagic || !std::equal(magic.begin(), magic.end(), kMagic)) {
    throw SaveFormatError("save data: not a profile save");
  }
  if (static_cast<uint32_t>(r.ReadInt32()) != kVersion) throw SaveFormatError("save data: unknown format version");
  if (r.ReadByte() != kRootProfile) return nullptr;
  auto profile = std::make_shared<UserProfile>();
  g.Record(*profile);
  if (r.Remaining() != 0) throw SaveFormatError("save data: bytes after the profile");
  return profile;
}

}  // namespace game
