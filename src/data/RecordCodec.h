#pragma once
// The record codec driven by field tables. A record lists its fields once, in
// declaration order, as member pointers (`static constexpr auto Fields()`), and
// that one list drives serialize, deserialize, copyFrom and toString:
//
//   class UserValue : public Record<UserValue> {
//    public:
//     static constexpr auto Fields() { return std::tuple{&UserValue::id_, &UserValue::stringValue_}; }
//     ...
//
// Field kinds: int32_t, int64_t, double, bool, std::string and
// std::shared_ptr<IntMap<R>> for a record type R.
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "data/AbstractContent.h"
#include "data/ByteReader.h"
#include "data/ByteWriter.h"
#include "data/IntMap.h"

namespace game {

namespace codec {

template <class V>
struct IsRecordMap : std::false_type {};
template <class R>
struct IsRecordMap<std::shared_ptr<IntMap<R>>> : std::true_type {
  using Value = R;
};

// Doubles in their general form with up to 15 significant digits.
std::string DoubleText(double value);
std::string ReadString(ByteReader& reader);

inline void Write(int32_t v, ByteWriter& w) { w.WriteInt32(v); }
inline void Write(int64_t v, ByteWriter& w) { w.WriteInt64(v); }
inline void Write(double v, ByteWriter& w) { w.WriteDouble(v); }
inline void Write(bool v, ByteWriter& w) { w.WriteBool(v); }
inline void Write(const std::string& v, ByteWriter& w) { AbstractContent::putString(v, w); }
template <class R>
void Write(const std::shared_ptr<IntMap<R>>& map, ByteWriter& w) {
  w.WriteInt32(static_cast<int32_t>(map->size()));
  for (const auto& [key, record] : *map) {
    w.WriteInt32(key);
    if (record) {
      record->serialize(w);
    } else {
      R().serialize(w);  // maps hold no empty slots; never write a hole
    }
  }
}

inline void Read(int32_t& v, ByteReader& r) { v = r.ReadInt32(); }
inline void Read(int64_t& v, ByteReader& r) { v = r.ReadInt64(); }
inline void Read(double& v, ByteReader& r) { v = r.ReadDouble(); }
inline void Read(bool& v, ByteReader& r) { v = r.ReadBool(); }
inline void Read(std::string& v, ByteReader& r) { v = ReadString(r); }
template <class R>
void Read(std::shared_ptr<IntMap<R>>& map, ByteReader& r) {
  int32_t count = r.ReadInt32();
  map->clear();
  for (int32_t i = 0; i < count; ++i) {
    int32_t key = r.ReadInt32();
    auto record = std::make_shared<R>();
    record->deserialize(r);
    AddNew(*map, key, std::move(record), "record map");
  }
}

template <class V>
void Copy(V& to, const V& from) {
  to = from;
}
template <class R>
void Copy(std::shared_ptr<IntMap<R>>& to, const std::shared_ptr<IntMap<R>>& from) {
  // Fresh records only: a copy shares nothing with its source. The target map
  // is not emptied (copies go into fresh records).
  for (const auto& [key, record] : *from) {
    auto fresh = std::make_shared<R>();
    fresh->copyFrom(record.get());
    AddNew(*to, key, std::move(fresh), "record map");
  }
}

inline void AppendText(std::string& out, int32_t v) { out += std::to_string(v); }
inline void AppendText(std::string& out, int64_t v) { out += std::to_string(v); }
inline void AppendText(std::string& out, double v) { out += DoubleText(v); }
inline void AppendText(std::string& out, bool v) { out += v ? "True" : "False"; }
inline void AppendText(std::string& out, const std::string& v) { out += v; }
template <class R>
void AppendText(std::string&, const std::shared_ptr<IntMap<R>>&) {}  // maps are left out

}  // namespace codec

// Implements the four record operations and toString from D::Fields().
template <class D>
class Record : public AbstractContent {
 public:
  void serialize(ByteWriter& writer) const override {
    writeCompressed(writer);
    std::apply([&](auto... field) { (codec::Write(self().*field, writer), ...); }, D::Fields());
  }

  void deserialize(ByteReader& reader) override {
    readCompressed(reader);
    std::apply([&](auto... field) { (codec::Read(self().*field, reader), ...); }, D::Fields());
  }
  using AbstractContent::deserialize;

  void copyFrom(const IContent* source) override {
    const D* from = dynamic_cast<const D*>(source);
    if (from == nullptr) return;
    std::apply([&](auto... field) { (codec::Copy(self().*field, from->*field), ...); }, D::Fields());
  }

  std::shared_ptr<IContent> NewInstance() const override { return std::make_shared<D>(); }

  // Every plain field's text in order, joined with nothing; maps are left out.
  std::string toString() const {
    std::string out;
    std::apply([&](auto... field) { (codec::AppendText(out, self().*field), ...); }, D::Fields());
    return out;
  }

 protected:
  Record() = default;
  // A by-value copy would share the maps; copies go through copyFrom.
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

 private:
  D& self() { return static_cast<D&>(*this); }
  const D& self() const { return static_cast<const D&>(*this); }
};

}  // namespace game
