#include "profile/ProfileSaveFormat.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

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

// Bytes a field takes in a record's run at least: plain values whole, texts
// and maps their count (what follows the count is checked when it is read).
template <class V>
constexpr size_t FieldBytes() {
  if constexpr (std::is_same_v<V, bool>) {
    return 1;
  } else if constexpr (std::is_arithmetic_v<V>) {
    return sizeof(V);
  } else {
    return 4;
  }
}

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

  template <class R>
  static constexpr size_t FixedBytes() {
    return std::apply(
        [](auto... field) {
          return (size_t{0} + ... + FieldBytes<std::remove_cvref_t<decltype(std::declval<R>().*field)>>());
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

// Reads through a local cursor. A record's plain fields and the counts and
// lengths of its texts and maps are checked against the remaining bytes once,
// at the record's start; after each text or map the rest of the record is
// checked again, so no field is read past the end.
class GraphReader {
 public:
  explicit GraphReader(std::span<const uint8_t> bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {
    ids_.reserve(64);  // a played profile's owned weapons and vehicles, without regrowth
  }

  // The record's fields go through a local cursor, which stays in a
  // register: the member one is reread after every store the compiler
  // cannot tell from it (the arena's and the records' pointers). It goes
  // back to the member around what reads through the member (maps).
  template <class R>
  void Record(R& r) {
    Need(1 + RestBytes<R, 0>());
    CheckedRecord(r);
  }
  // A record whose head and plain fields are known to be in the data.
  template <class R>
  void CheckedRecord(R& r) {
    uint8_t head = *p_++;
    if (head & ~(kHeadCompressed | kHeadEnvelope)) throw SaveFormatError("save data: bad record head");
    r.setCompressed(head & kHeadCompressed);
    if (head & kHeadEnvelope) {
      Envelope(r);
      Need(RestBytes<R, 0>());
    }
    const uint8_t* p = p_;
    Fields(r, p, std::make_index_sequence<std::tuple_size_v<decltype(R::Fields())>>());
    p_ = p;
  }

  template <class V>
  V Take() {
    Need(sizeof(V));
    return Unchecked<V>();
  }
  void Bytes(void* out, size_t n) {
    Need(n);
    std::memcpy(out, p_, n);
    p_ += n;
  }
  size_t Remaining() const { return static_cast<size_t>(end_ - p_); }

 private:
  void Need(size_t n) const {
    if (Remaining() < n) [[unlikely]] ThrowEnd();
  }
  [[noreturn]] static void ThrowEnd() { throw EndOfDataError("unable to read beyond the end of the data"); }

  template <class V>
  V Unchecked() {
    V v;
    std::memcpy(&v, p_, sizeof v);
    p_ += sizeof v;
    return v;
  }
  // The least bytes of the fields from the one at `From` on.
  template <class R, size_t From>
  static constexpr size_t RestBytes() {
    return std::apply(
        [](auto... field) {
          size_t i = 0, sum = 0;
          ((sum += i++ >= From ? FieldBytes<std::remove_cvref_t<decltype(std::declval<R>().*field)>>() : 0), ...);
          return sum;
        },
        R::Fields());
  }

  template <class R, size_t... I>
  void Fields(R& r, const uint8_t*& p, std::index_sequence<I...>) {
    constexpr auto fields = R::Fields();
    (Field<RestBytes<R, I + 1>()>(r.*std::get<I>(fields), p), ...);
  }

  void Envelope(AbstractContent& r) {
    ContentUuid id{};
    if (Remaining() < id.size()) throw EndOfDataError("save data: cut envelope");
    Bytes(id.data(), id.size());
    r.setUUID(id);
    r.setTopic(Take<int64_t>());
    r.setEventId(Take<int64_t>());
    r.setCommandId(Take<int32_t>());
    if (Take<uint8_t>() != 0) {
      Need(4);
      r.setPassword(Text(0));
    } else {
      r.setPassword(std::nullopt);
    }
  }

  // A text's bytes, its length already in range; `rest` bytes must follow it.
  std::string_view TextBytes(size_t rest, const uint8_t*& p) {
    int32_t length;
    std::memcpy(&length, p, sizeof length);
    p += sizeof length;
    if (length < 0 || static_cast<size_t>(length) > static_cast<size_t>(end_ - p) - rest) {
      throw SaveFormatError("save data: text length out of range");
    }
    std::string_view raw(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
    p += length;
    return raw;
  }
  std::string Text(size_t rest) {
    std::string_view raw = TextBytes(rest, p_);
    return Utf8Text::IsValid(raw) ? std::string(raw) : Utf8Text::Sanitize(raw);
  }

  // Plain fields: their bytes are already checked.
  template <size_t Rest, class V>
    requires std::is_arithmetic_v<V>
  void Field(V& v, const uint8_t*& p) {
    if constexpr (std::is_same_v<V, bool>) {
      v = *p++ != 0;
    } else {
      V value;
      std::memcpy(&value, p, sizeof value);
      p += sizeof value;
      v = value;
    }
  }

  template <size_t Rest>
  void Field(std::string& v, const uint8_t*& p) {
    std::string_view raw = TextBytes(Rest, p);
    if (raw.empty()) {
      v.clear();  // most texts of a save: no library call
    } else if (Utf8Text::IsValid(raw)) {
      v.assign(raw);  // into the field's own buffer: no allocation for short texts
    } else {
      v = Utf8Text::Sanitize(raw);
    }
  }

  template <size_t Rest, class R>
  void Field(std::shared_ptr<IntMap<R>>& map, const uint8_t*& p) {
    p_ = p;
    Entries<Rest>(map);
    p = p_;
  }

  // Flattened: a load fills about 500 maps and 2,000 records, and the calls
  // to the map's add, the arena and the record reader were a third of it.
  template <size_t Rest, class R>
  [[gnu::flatten]] void Entries(std::shared_ptr<IntMap<R>>& map) {
    int32_t count = Unchecked<int32_t>();
    if (count < 0 || static_cast<size_t>(count) > (Remaining() - Rest) / kMinEntryBytes) {
      throw SaveFormatError("save data: map count out of range");
    }
    if (!map->empty() || map->HasFreePlaces()) map->clear();  // a record's own new map is empty
    IntMap<R>& m = *map;
    m.reserve(static_cast<size_t>(count));
    // Saved maps mostly hold their keys in rising order: a key above every
    // key so far cannot be there already, so only the others are looked up.
    int32_t highest = std::numeric_limits<int32_t>::min();
    for (int32_t i = 0; i < count; ++i) {
      std::shared_ptr<R> record;
      int32_t key;
      if constexpr (kById<R>) {
        key = Take<int32_t>();
        record = Shared();
      } else {
        // The key, the record's head and its plain fields in one check.
        Need(sizeof key + 1 + RestBytes<R, 0>());
        key = Unchecked<int32_t>();
        record = Make<R>();
        CheckedRecord(*record);
      }
      if (key > highest) [[likely]] {
        highest = key;
      } else if (m.contains(key)) {
        throw SaveFormatError("save data: a key twice in one map");
      }
      m.AppendNew(key, std::move(record));
    }
    Need(Rest);
  }

  // Inline for the reason NewRecord is.
  [[gnu::always_inline]] std::shared_ptr<UserWeapon> Shared() {
    int32_t id = Take<int32_t>();
    if (id >= 0 && static_cast<size_t>(id) < ids_.size()) return ids_[static_cast<size_t>(id)];
    if (id < 0 || static_cast<size_t>(id) != ids_.size()) throw SaveFormatError("save data: bad object id");
    auto record = Make<UserWeapon>();
    ids_.push_back(record);
    Record(*record);
    return record;
  }

  // A new record in the load's arena, looked up once for the whole load.
  template <class R>
  [[gnu::always_inline]] std::shared_ptr<R> Make() {
    return std::allocate_shared<R>(RecordArenaAllocator<R>(arena_));
  }

  const uint8_t* p_;
  const uint8_t* end_;
  RecordArena* arena_ = RecordArena::Current();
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
  if (bytes.size() < sizeof kMagic || !std::equal(kMagic, kMagic + sizeof kMagic, bytes.begin())) {
    throw SaveFormatError("save data: not a profile save");
  }
  uint8_t magic[sizeof kMagic];
  g.Bytes(magic, sizeof magic);
  if (g.Take<uint32_t>() != kVersion) throw SaveFormatError("save data: unknown format version");
  if (g.Take<uint8_t>() != kRootProfile) return nullptr;
  auto profile = NewRecord<UserProfile>();
  g.Record(*profile);
  if (g.Remaining() != 0) throw SaveFormatError("save data: bytes after the profile");
  return profile;
}

}  // namespace game
