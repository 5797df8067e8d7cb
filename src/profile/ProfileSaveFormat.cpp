#include "profile/ProfileSaveFormat.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "profile/UserProfile.h"
#include "data/RecordArena.h"
#include "data/Utf8Text.h"

namespace game {
namespace {

constexpr uint8_t kHeadCompressed = 1;
constexpr uint8_t kHeadEnvelope = 2;
// The smallest map entry: a key and at least one byte of value.
constexpr size_t kMinEntryBytes = 5;

template <class R>
constexpr bool kById = std::is_same_v<R, UserWeapon>;

class GraphWriter {
 public:
  GraphWriter(std::vector<uint8_t>&& storage, size_t reserve) : w_(std::move(storage), reserve) {}

  template <class R>
  void Record(const R& r) {
    Entry<R, false>(0, r);
  }

  // A record, after its map key when WithKey. Plain fields go through a local
  // cursor with one bounds check per run; texts and maps write themselves and
  // the run starts again after them.
  template <class R, bool WithKey>
  void Entry(int32_t key, const R& r) {
    constexpr size_t fixed = FixedBytes<R>();
    uint8_t* p = w_.Reserve(fixed + 5);
    if constexpr (WithKey) {
      std::memcpy(p, &key, sizeof key);
      p += sizeof key;
    }
    if (r.hasEnvelope()) {
      *p++ = static_cast<uint8_t>((r.getCompressed() ? kHeadCompressed : 0) | kHeadEnvelope);
      w_.Commit(p);
      Envelope(r);
      p = w_.Reserve(fixed);
    } else {
      *p++ = r.getCompressed() ? kHeadCompressed : 0;
    }
    std::apply([&](auto... field) { (Put(p, r.*field, fixed), ...); }, R::Fields());
    w_.Commit(p);
  }

  ByteWriter& out() { return w_; }

 private:
  void Envelope(const AbstractContent& r) {
    ContentUuid id = r.getUUID();
    w_.WriteBytes(id.data(), id.size());
    w_.WriteInt64(r.getTopicId());
    w_.WriteInt64(r.getEventId());
    w_.WriteInt32(r.getCommandId());
    const auto& password = r.password();
    w_.WriteBool(password.has_value());
    if (password) AbstractContent::putString(*password, w_);
  }

  // Bytes a field takes in the local run: plain values whole, texts and maps
  // their count.
  template <class V>
  static constexpr size_t RunBytes() {
    if constexpr (std::is_same_v<V, bool>) {
      return 1;
    } else if constexpr (std::is_arithmetic_v<V>) {
      return sizeof(V);
    } else {
      return 4;
    }
  }
  template <class R>
  static constexpr size_t FixedBytes() {
    return std::apply(
        [](auto... field) {
          return (size_t{0} + ... + RunBytes<std::remove_cvref_t<decltype(std::declval<R>().*field)>>());
        },
        R::Fields());
  }

  template <class V>
  void Put(uint8_t*& p, const V& v, size_t fixed) {
    if constexpr (std::is_same_v<V, bool>) {
      *p++ = v ? 1 : 0;
    } else if constexpr (std::is_arithmetic_v<V>) {
      std::memcpy(p, &v, sizeof v);
      p += sizeof v;
    } else if constexpr (std::is_same_v<V, std::string>) {
      if (!Utf8Text::IsValid(v)) {
        w_.Commit(p);
        AbstractContent::putString(v, w_);
        p = w_.Reserve(fixed);
        return;
      }
      auto length = static_cast<int32_t>(v.size());
      std::memcpy(p, &length, sizeof length);
      p += sizeof length;
      if (!v.empty()) {
        w_.Commit(p);
        w_.WriteBytes(v.data(), v.size());
        p = w_.Reserve(fixed);
      }
    } else {
      auto count = static_cast<int32_t>(v->size());
      std::memcpy(p, &count, sizeof count);
      p += sizeof count;
      if (count != 0) {
        w_.Commit(p);
        Entries(*v);
        p = w_.Reserve(fixed);
      }
    }
  }

  template <class R>
  void Entries(const IntMap<R>& map) {
    for (const auto& [key, record] : map) {
      if constexpr (kById<R>) {
        w_.WriteInt32(key);
        Shared(record);
      } else if (record) {
        Entry<R, true>(key, *record);
      } else {
        Entry<R, true>(key, R());
      }
    }
  }

  void Shared(const std::shared_ptr<UserWeapon>& record) {
    static const UserWeapon kEmpty;
    const UserWeapon* key = record ? record.get() : &kEmpty;
    auto [id, fresh] = ids_.Find(key);
    w_.WriteInt32(id);
    if (fresh) Record(*key);
  }

  // Object ids of the records written so far: a small open-addressing table
  // (a save holds a few dozen owned weapons), no allocation per record.
  class ObjectIds {
   public:
    ObjectIds() : slots_(256) {}
    // The record's id and whether it is new (then it gets the next id).
    std::pair<int32_t, bool> Find(const void* record) {
      if ((static_cast<size_t>(count_) + 1) * 2 > slots_.size()) Rehash(slots_.size() * 2);
      size_t mask = slots_.size() - 1;
      for (size_t i = Hash(record) & mask;; i = (i + 1) & mask) {
        if (slots_[i].record == record) return {slots_[i].id, false};
        if (slots_[i].record == nullptr) {
          slots_[i] = {record, count_};
          return {count_++, true};
        }
      }
    }

   private:
    struct Slot {
      const void* record = nullptr;
      int32_t id = 0;
    };
    static size_t Hash(const void* p) { return (reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 20; }
    void Rehash(size_t size) {
      std::vector<Slot> old = std::move(slots_);
      slots_.assign(size, Slot{});
      size_t mask = size - 1;
      for (const Slot& s : old) {
        if (s.record == nullptr) continue;
        size_t i = Hash(s.record) & mask;
        while (slots_[i].record != nullptr) i = (i + 1) & mask;
        slots_[i] = s;
      }
    }
    std::vector<Slot> slots_;
    int32_t count_ = 0;
  };

  ByteWriter w_;
  ObjectIds ids_;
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
    std::span<const uint8_t> bytes = r_.ReadSpan(static_cast<size_t>(length));
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Utf8Text::IsValid(raw) ? std::string(raw) : Utf8Text::Sanitize(raw);
  }

  void Field(std::string& v) {
    int32_t length = r_.ReadInt32();
    if (length < 0 || static_cast<size_t>(length) > r_.Remaining()) {
      throw SaveFormatError("save data: text length out of range");
    }
    std::span<const uint8_t> bytes = r_.ReadSpan(static_cast<size_t>(length));
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (Utf8Text::IsValid(raw)) {
      v.assign(raw);  // into the field's own buffer: no allocation for short texts
    } else {
      v = Utf8Text::Sanitize(raw);
    }
  }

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
    map->reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      int32_t key = r_.ReadInt32();
      std::shared_ptr<R> record;
      if constexpr (kById<R>) {
        record = Shared();
      } else {
        record = NewRecord<R>();
        Record(*record);
      }
      if (!map->emplace(key, std::move(record)).second) throw SaveFormatError("save data: a key twice in one map");
    }
  }

  std::shared_ptr<UserWeapon> Shared() {
    int32_t id = r_.ReadInt32();
    if (id >= 0 && static_cast<size_t>(id) < ids_.size()) return ids_[static_cast<size_t>(id)];
    if (id < 0 || static_cast<size_t>(id) != ids_.size()) throw SaveFormatError("save data: bad object id");
    auto record = NewRecord<UserWeapon>();
    ids_.push_back(record);
    Record(*record);
    return record;
  }

  ByteReader r_;
  std::vector<std::shared_ptr<UserWeapon>> ids_;
};

// Saves repeat: start each buffer at the size of the last one, in the buffer
// of an earlier snapshot when its writer has handed it back.
std::atomic<size_t> lastSize{4096};
std::mutex spareMutex;
std::vector<uint8_t> spare;

}  // namespace

std::vector<uint8_t> ProfileSaveFormat::Write(const UserProfile& profile) {
  std::vector<uint8_t> storage;
  {
    std::lock_guard lock(spareMutex);
    storage.swap(spare);
  }
  GraphWriter g(std::move(storage), lastSize.load(std::memory_order_relaxed) + 256);
  ByteWriter& w = g.out();
  w.WriteBytes(kMagic, sizeof kMagic);
  w.WriteInt32(static_cast<int32_t>(kVersion));
  w.WriteByte(kRootProfile);
  g.Record(profile);
  lastSize.store(w.Size(), std::memory_order_relaxed);
  return w.Take();
}

void ProfileSaveFormat::Recycle(std::vector<uint8_t> buffer) {
  std::lock_guard lock(spareMutex);
  if (buffer.capacity() > spare.capacity()) spare.swap(buffer);
}

std::shared_ptr<UserProfile> ProfileSaveFormat::Read(std::span<const uint8_t> bytes) {
  // Every record and map of the profile in one arena.
  RecordArena::Scope arena;
  GraphReader g(bytes);
  ByteReader& r = g.in();
  std::vector<uint8_t> magic = r.ReadBytes(sizeof kMagic);
  if (magic.size() != sizeof kMagic || !std::equal(magic.begin(), magic.end(), kMagic)) {
    throw SaveFormatError("save data: not a profile save");
  }
  if (static_cast<uint32_t>(r.ReadInt32()) != kVersion) throw SaveFormatError("save data: unknown format version");
  if (r.ReadByte() != kRootProfile) return nullptr;
  auto profile = NewRecord<UserProfile>();
  g.Record(*profile);
  if (r.Remaining() != 0) throw SaveFormatError("save data: bytes after the profile");
  return profile;
}

}  // namespace game
