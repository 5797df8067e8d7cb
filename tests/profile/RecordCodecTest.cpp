// The record codec's byte form, reading rules, deep copy and text form.
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

#include <string>
#include <vector>

#include "data/BinaryReader2.h"
#include "data/RecordCodec.h"
#include "data/UserSetting.h"
#include "profile/UserUnlockItem.h"
#include "profile/UserValue.h"
#include "profile/UserWeapon.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

// Small records that exercise each field kind.
class IntText : public Record<IntText> {
 public:
  // The order of this tuple is the order of the bytes and of the text: number_ goes out first,
  // then text_ as a four-byte length and its bytes.
  static constexpr auto Fields() { return std::tuple{&IntText::number_, &IntText::text_}; }
  int32_t number_ = 0;
  std::string text_;
};

class OneBool : public Record<OneBool> {
 public:
  static constexpr auto Fields() { return std::tuple{&OneBool::flag_}; }
  bool flag_ = false;
};

// The map comes first on purpose of position: tail_, ratio_ and big_ read correctly only if the
// reader consumed exactly the map's count and entries. An empty Holder takes 1 + 4 + 4 + 8 + 8 =
// 25 bytes.
class Holder : public Record<Holder> {
 public:
  static constexpr auto Fields() {
    return std::tuple{&Holder::rows_, &Holder::tail_, &Holder::ratio_, &Holder::big_};
  }
  std::shared_ptr<IntMap<OneBool>> rows_ = NewIntMap<OneBool>();
  int32_t tail_ = 0;
  double ratio_ = 0;
  int64_t big_ = 0;
};

// Derives from AbstractContent directly and has no Fields(), so its form is the leading flag byte
// alone and NewInstance() gives null.
class Bare : public AbstractContent {};

// Returns the whole form including the leading compressed byte, so field offsets in these tests
// start at 1, not 0.
template <class R>
Bytes Write(const R& record) {
  ByteWriter w;
  record.serialize(w);
  return w.Take();
}

// Reads into a record the caller already holds. That lets a test see which old content is replaced
// and, after a throw, which fields were already set.
template <class R>
void ReadInto(R& record, const Bytes& bytes) {
  ByteReader r(bytes);
  record.deserialize(r);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(RecordCodec, WorkedExamplesAreByteExact) {
  IntText a;
  a.number_ = 7;
  a.text_ = "abc";
  // The flag byte comes first, then 7 as four bytes with the low byte first, then the text length
  // 3 in the same form, then the three characters without a terminator.
  EXPECT_EQ(Write(a), (Bytes{0x00, 0x07, 0, 0, 0, 0x03, 0, 0, 0, 0x61, 0x62, 0x63}));
  EXPECT_EQ(a.toString(), "7abc");

  Holder h;
  auto row = std::make_shared<OneBool>();
  row->flag_ = true;
  h.rows_->emplace(5, row);
  h.tail_ = 0;
  h.ratio_ = 1.5;
  h.big_ = -2;
  // After the flag come the count 1 and the key 5, then the row's complete form with a flag byte
  // of its own (0x00) before its bool (0x01). 1.5 is 0x3FF8000000000000 and -2 is two's
  // complement, both low byte first.
  EXPECT_EQ(Write(h), Concat({{0x00},
                              {0x01, 0, 0, 0, 0x05, 0, 0, 0, 0x00, 0x01},
                              {0, 0, 0, 0},
                              {0, 0, 0, 0, 0, 0, 0xF8, 0x3F},
                              {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}));

  IntText empty;
  EXPECT_EQ(Write(empty), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Write(Holder()).size(), 1u + 4 + 4 + 8 + 8);
}

TEST(RecordCodec, TextIsCountedInUtf8Bytes) {
  IntText a;
  a.text_ = "\xC3\xA9";  // one two-byte character
  Bytes b = Write(a);
  // Index 5 is the low byte of the text length, after one flag byte and the four bytes of number_.
  EXPECT_EQ(b[5], 2);
  IntText back;
  ReadInto(back, b);
  EXPECT_EQ(back.text_, a.text_);
}

// Both directions repair the text. The written length is taken after the repair: the two bytes
// 'x', 0xC3 become 'x' plus the three-byte U+FFFD, so the length says 4.
TEST(RecordCodec, IllFormedUtf8BecomesReplacementCharacter) {
  Bytes data = {0, 1, 0, 0, 0, 3, 0, 0, 0, 'a', 0xFF, 'b'};
  IntText r;
  ReadInto(r, data);
  EXPECT_EQ(r.text_, "a\xEF\xBF\xBD" "b");
  IntText w;
  w.text_ = std::string("x\xC3", 2);  // cut sequence
  Bytes out = Write(w);
  EXPECT_EQ(out, (Bytes{0, 0, 0, 0, 0, 4, 0, 0, 0, 'x', 0xEF, 0xBF, 0xBD}));
}

TEST(RecordCodec, BoolReadsAnyNonZeroAsTrueAndWritesOne) {
  OneBool b;
  ReadInto(b, {0, 2});
  EXPECT_TRUE(b.flag_);
  EXPECT_EQ(Write(b), (Bytes{0, 1}));
  // The leading byte follows the same rule: 7 sets the compressed flag, while the 0 after it turns
  // flag_ back from the true left by the first read.
  ReadInto(b, {7, 0});
  EXPECT_TRUE(b.getCompressed());
  EXPECT_FALSE(b.flag_);
}

TEST(RecordCodec, NonPositiveMapCountReadsEmptyAndNextFieldFollowsCount) {
  for (int32_t count : {0, -1, -100000}) {
    Holder h;
    // A row is present beforehand, so the check for an empty map shows that the old content goes
    // even when the count brings no entries.
    h.rows_->emplace(9, std::make_shared<OneBool>());
    ByteWriter w;
    w.WriteByte(0);
    w.WriteInt32(count);
    w.WriteInt32(42);
    w.WriteDouble(0.25);
    w.WriteInt64(3);
    ReadInto(h, w.Bytes());
    EXPECT_TRUE(h.rows_->empty()) << count;
    EXPECT_EQ(h.tail_, 42);
    EXPECT_EQ(h.ratio_, 0.25);
    EXPECT_EQ(h.big_, 3);
  }
}

// Holders of the map pointer see the new content, because reading refills the map instead of
// replacing it. The source has keys 3 and 1 in that order, so finding 3 first shows that the walk
// follows places, not key values.
TEST(RecordCodec, ReadingReplacesMapContentInTheSameMapObject) {
  Holder source;
  auto t = std::make_shared<OneBool>();
  t->flag_ = true;
  source.rows_->emplace(3, t);
  source.rows_->emplace(1, std::make_shared<OneBool>());

  Holder target;
  auto mapBefore = target.rows_;
  target.rows_->emplace(7, std::make_shared<OneBool>());
  ReadInto(target, Write(source));
  EXPECT_EQ(target.rows_, mapBefore);
  ASSERT_EQ(target.rows_->size(), 2u);
  EXPECT_EQ(target.rows_->begin()->first, 3);
  EXPECT_TRUE(target.rows_->at(3)->flag_);
  EXPECT_FALSE(target.rows_->at(1)->flag_);
  EXPECT_EQ(target.rows_->count(7), 0u);
  EXPECT_NE(target.rows_->at(3), t);
}

// A key added after a removal takes the place of the most recently removed
// entry, and the codec writes that order.
TEST(RecordCodec, MapReusesThePlaceOfTheLastRemovedEntry) {
  auto keys = [](const IntMap<OneBool>& map) {
    std::vector<int32_t> out;
    for (const auto& [key, record] : map) out.push_back(key);
    return out;
  };
  auto row = [] { return std::make_shared<OneBool>(); };
  IntMap<OneBool> map;
  for (int32_t k : {10, 20, 30, 40}) map.emplace(k, row());
  // The freed places form a stack. Erasing 20 frees place 1 and erasing 40 frees place 3, so 50
  // takes place 3 and 60 takes place 1.
  map.erase(20);
  map.erase(40);
  map.emplace(50, row());  // the place of 40, freed last
  EXPECT_EQ(keys(map), (std::vector<int32_t>{10, 30, 50}));
  map[60] = row();  // then the place of 20
  EXPECT_EQ(keys(map), (std::vector<int32_t>{10, 60, 30, 50}));
  map.insert_or_assign(70, row());  // no place free: at the end
  EXPECT_EQ(keys(map), (std::vector<int32_t>{10, 60, 30, 50, 70}));

  // Taking a slot out and putting it back keeps its place.
  map.erase(map.find(10));
  map.insert_or_assign(10, row());
  EXPECT_EQ(keys(map), (std::vector<int32_t>{10, 60, 30, 50, 70}));

  // An existing key changes no place; clearing forgets the freed places.
  map.erase(30);
  EXPECT_FALSE(map.emplace(10, row()).second);
  map.clear();
  map.emplace(1, row());
  map.emplace(2, row());
  EXPECT_EQ(keys(map), (std::vector<int32_t>{1, 2}));

  Holder h;
  for (int32_t k : {1, 2, 3}) h.rows_->emplace(k, row());
  h.rows_->erase(1);
  h.rows_->emplace(4, row());
  // Key 4 took the place of key 1, so the entries go out as 4, 2, 3. Each is six bytes: key, the
  // row's flag byte and its bool. The closing 20 zeros are tail_, ratio_ and big_ (4 + 8 + 8).
  EXPECT_EQ(Write(h), Concat({{0, 3, 0, 0, 0},
                              {4, 0, 0, 0, 0, 0},
                              {2, 0, 0, 0, 0, 0},
                              {3, 0, 0, 0, 0, 0},
                              Bytes(20, 0)}));
}

TEST(RecordCodec, ReadFailures) {
  // An int cut short: end of data, the fields before it stay.
  Holder h;
  ReadInto(h, Write(Holder()));
  Bytes cut = {0, 0, 0, 0, 0, 9, 0};
  // The flag and the zero map count are complete, but tail_ finds two of its four bytes.
  EXPECT_THROW(ReadInto(h, cut), EndOfDataError);

  IntText neg;
  // Length -1 is refused after number_ was assigned, so a failed read leaves the record partly
  // changed; nothing is rolled back.
  EXPECT_THROW(ReadInto(neg, {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), std::invalid_argument);
  EXPECT_EQ(neg.number_, 1);

  // A text cut short is decoded from the bytes that are there.
  IntText shortText;
  ReadInto(shortText, {0, 1, 0, 0, 0, 5, 0, 0, 0, 'a', 'b'});
  EXPECT_EQ(shortText.text_, "ab");

  // A key twice: the entries before it stay.
  Bytes dup = {0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  Holder d;
  // The count is 3 and the keys are 1, 2, 1. The third entry throws, leaving two rows, and the
  // true flag under key 1 is the first entry's, not the repeat's.
  EXPECT_THROW(ReadInto(d, dup), DuplicateKeyError);
  ASSERT_EQ(d.rows_->size(), 2u);
  EXPECT_TRUE(d.rows_->at(1)->flag_);
}

// Copying adds entries to the target's map without emptying it first, unlike deserialize. A target
// therefore needs a map without the source's keys, as a new record has.
TEST(RecordCodec, CopyFromIsDeepAndIgnoresOtherTypes) {
  UserWeapon source;
  source.setId(101);
  source.setDamageBase(12.5);
  source.setIsNewItem(false);
  auto row = std::make_shared<UserSetting>();
  row->setStringValue("tag");
  source.getWeaponSetting()->emplace(4, row);

  UserWeapon copy;
  copy.copyFrom(&source);
  EXPECT_EQ(Write(copy), Write(source));
  ASSERT_EQ(copy.getWeaponSetting()->size(), 1u);
  EXPECT_NE(copy.getWeaponSetting(), source.getWeaponSetting());
  EXPECT_NE(copy.getWeaponSetting()->at(4), row);
  copy.getWeaponSetting()->at(4)->setStringValue("changed");
  EXPECT_EQ(row->getStringValue(), "tag");

  // Another type or nothing: unchanged.
  UserWeapon target;
  target.setLevel(3);
  Bytes before = Write(target);
  UserSetting other;
  target.copyFrom(&other);
  target.copyFrom(nullptr);
  EXPECT_EQ(Write(target), before);
  // Tried in both directions: unlock keeps its default level 1 and setting keeps its 5.
  UserUnlockItem unlock;
  UserSetting setting;
  setting.setIntValue(5);
  unlock.copyFrom(&setting);
  setting.copyFrom(&unlock);
  EXPECT_EQ(unlock.getLevel(), 1);
  EXPECT_EQ(setting.getIntValue(), 5);

  // A key already in the target's map fails at that entry.
  EXPECT_THROW(copy.copyFrom(&source), DuplicateKeyError);
}

// The new record takes its type from the object it is called on but none of its state: level 9
// does not carry over.
TEST(RecordCodec, NewInstanceGivesDefaultsOfTheSameType) {
  UserWeapon w;
  w.setLevel(9);
  auto fresh = std::dynamic_pointer_cast<UserWeapon>(w.NewInstance());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Write(*fresh), Write(UserWeapon()));
  EXPECT_NE(std::dynamic_pointer_cast<UserUnlockItem>(UserUnlockItem().NewInstance()), nullptr);
  Bare bare;
  EXPECT_EQ(bare.NewInstance(), nullptr);
  EXPECT_EQ(bare.getMaxDataSize(), 0);
  EXPECT_EQ(w.getMaxDataSize(), 0);
  EXPECT_EQ(Write(bare), (Bytes{0}));
}

TEST(RecordCodec, EnvelopeIsNotPartOfTheFormAndNotCopied) {
  UserSetting a;
  a.setTopic(5);
  a.setEventId(6);
  a.setCommandId(7);
  // The 29 bytes are the flag 1, id 4, int 4, double 8, text length 4 and long 8. The topic, event
  // and command ids add nothing here; serializeHeader writes its 20 bytes separately.
  EXPECT_EQ(Write(a).size(), 29u);
  ByteWriter header;
  a.serializeHeader(header);
  EXPECT_EQ(header.Size(), 20u);
  UserSetting b;
  b.copyFrom(&a);
  EXPECT_EQ(b.getTopicId(), 0);
  EXPECT_EQ(b.getCommandId(), 0);
}

// With this reader deserialize stops after the flag, at position 1, and the fields keep their
// values. Later reads leave their raw bytes in the buffer for their width: 0x10, 0x20 gives 0x2010
// with a16[1] still 0x20, while a64 stays zero as no eight-byte read took place.
TEST(RecordCodec, BinaryReader2KeepsLastGroupsAndReadsOnlyTheFlag) {
  Bytes data = {1, 0x10, 0x20, 0x01, 0x02, 0x03, 0x04};
  BinaryReader2 r(data);
  UserSetting s;
  s.deserialize(r);
  EXPECT_TRUE(s.getCompressed());
  EXPECT_EQ(r.Position(), 1u);
  EXPECT_EQ(r.ReadInt16(), 0x2010);
  EXPECT_EQ(r.ReadInt32(), 0x04030201);
  EXPECT_EQ(r.a16[1], 0x20);
  EXPECT_EQ(r.a32[3], 0x04);
  EXPECT_EQ(r.a64[0], 0);
}

// Text is rounded, so it can't restore a double exactly: 2.3000000000000003 differs from 2.3 in
// its 17th digit and prints the same. The byte form keeps the full value.
TEST(RecordCodec, DoubleTextHasFifteenSignificantDigits) {
  EXPECT_EQ(codec::DoubleText(0), "0");
  EXPECT_EQ(codec::DoubleText(1.5), "1.5");
  EXPECT_EQ(codec::DoubleText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(codec::DoubleText(2.3000000000000003), "2.3");
  EXPECT_EQ(codec::DoubleText(-250), "-250");
}

// The generic rows: defaults, sizes and texts.
TEST(Rows, DefaultsSizesAndTexts) {
  UserUnlockItem u;
  // Reads as flag 0, ints 0, 0, 1, 0, a false bool, the int -1 and a true bool: 23 bytes, matching
  // the text below value by value.
  EXPECT_EQ(Write(u), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
                             0xFF, 1}));
  EXPECT_EQ(u.toString(), "0010False-1True");

  UserSetting s;
  Bytes sb = Write(s);
  EXPECT_EQ(sb, Bytes(29, 0));
  UserSetting back;
  // Starts with a text so that the read must overwrite it with the empty one.
  back.setStringValue("x");
  ReadInto(back, sb);
  EXPECT_EQ(back.getStringValue(), "");
  s.setId(2);
  s.setIntValue(-3);
  s.setDoubleValue(0.5);
  s.setStringValue("Produce");
  s.setLongValue(600);
  // The 7 added bytes are the characters of "Produce". The text form joins the values with no
  // separators, so it can't be split back into fields.
  EXPECT_EQ(Write(s).size(), 29u + 7);
  EXPECT_EQ(s.toString(), "2-30.5Produce600");
  ReadInto(back, Write(s));
  EXPECT_EQ(Write(back), Write(s));

  UserValue v;
  EXPECT_EQ(Write(v), Bytes(9, 0));
  v.setId(1);
  EXPECT_EQ(v.toString(), "1");
}

TEST(UserWeaponRecord, DefaultFormAndText) {
  UserWeapon w;
  Bytes b = Write(w);
  // One flag byte, then 224 bytes of numbers. The 36 zeros in the text fit 16 four-byte and 20
  // eight-byte values: 64 + 160 = 224.
  Bytes expected(1 + 224, 0);
  expected.push_back(0);  // isAppear
  expected.push_back(1);  // isNewItem
  expected.insert(expected.end(), {0, 0, 0, 0});
  EXPECT_EQ(b, expected);
  EXPECT_EQ(w.toString(), std::string(36, '0') + "FalseTrue");
}

TEST(UserWeaponRecord, FieldOrderAndRoundTrip) {
  UserWeapon w;
  w.setId(4001);
  w.setIndex(2);
  w.setType(5);
  w.setGunType(3);
  w.setLevel(4);
  w.setAmount(11);
  w.setUnlockLevel(999999);
  w.setSpreadCoolDown(0.5);
  w.setShotRange(30);
  w.setUpTimeFactor(1.25);
  w.setIsAppear(true);
  auto row = std::make_shared<UserSetting>();
  row->setLongValue(77);
  w.getWeaponSetting()->emplace(-1, row);
  Bytes b = Write(w);
  // The 230 is 224 bytes of numbers, two bools and the four-byte map count. The single entry adds
  // its key (4) and a UserSetting with an empty text (29).
  ASSERT_EQ(b.size(), 1u + 230 + 4 + 29);
  EXPECT_EQ(b[1], 0xA1);  // id 4001 = 0x0FA1 first
  EXPECT_EQ(b[2], 0x0F);
  EXPECT_EQ(b[29], 0x3F);  // unlockLevel 999999 = 0x000F423F, the eighth int
  // The eight ints fill bytes 1 to 32, so this double spans 33 to 40 and its two highest bytes are
  // at 40 and 39.
  EXPECT_EQ(b[39], 0xE0);  // spreadCoolDown 0.5 = 0x3FE0000000000000, the first double
  EXPECT_EQ(b[40], 0x3F);
  UserWeapon back;
  ReadInto(back, b);
  EXPECT_EQ(Write(back), b);
  EXPECT_EQ(back.getUnlockLevel(), 999999);
  EXPECT_EQ(back.getWeaponSetting()->at(-1)->getLongValue(), 77);
  // The text ends with the two bools: the map's row, with its 77, leaves no trace in it.
  EXPECT_EQ(w.toString(), "400125340119999990.50000000300000000000000000001.25TrueTrue");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(IntMapLookup, StrictLookupNamesTheMapAndKey) {
  auto map = NewIntMap<UserSetting>();
  auto row = std::make_shared<UserSetting>();
  map->emplace(101, row);
  EXPECT_EQ(At(map, 101, "userSettingMap"), row);
  try {
    At(map, 7, "userSettingMap");
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("userSettingMap"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
  }
}

// Seeded random adds (emplace, insert_or_assign, operator[], AddLast into
// reserved room or not), sets and removals against a plain model of the place
// rules (entries ordered by place; a removal frees its place, an add takes
// the last freed one, else the next): the same walk and the same lookups
// after every step, from empty maps to ones past the size where lookups go
// through the index, and back.
TEST(IntMapLookup, MatchesAModelOfThePlaceRulesThroughGrowthAndRemovals) {
  // The seed is fixed, so a failing step number can be reproduced. Changing the order or number of
  // random() calls changes the whole sequence.
  std::mt19937 random(34);
  IntMap<UserSetting> map;
  std::vector<std::pair<int32_t, int32_t>> model;  // (place, key), by place
  std::vector<int32_t> freed;
  auto value = [](int32_t key) {
    auto row = std::make_shared<UserSetting>();
    row->setId(key);
    return row;
  };
  for (int step = 0; step < 6000; ++step) {
    // Gives 48 possible keys, -8 to 39, few enough that adds often meet a held key and removals
    // often miss.
    int32_t key = static_cast<int32_t>(random() % 48) - 8;
    // Grow towards 40 entries for a while, then shrink, twice over.
    bool growing = (step / 1500) % 2 == 0;
    // Must be found before the map or the model changes: it tells what the step should return, and
    // adding to the model below can invalidate it.
    auto at = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.second == key; });
    if (random() % 100 < (growing ? 70u : 30u)) {
      bool added = false;
      // Room made ahead, as a reader does before AddLast.
      if (random() % 8 == 0) map.reserve(map.size() + random() % 12);
      switch (random() % 4) {
        case 0: added = map.emplace(key, value(key)).second; break;
        case 1: added = map.insert_or_assign(key, value(key)).second; break;
        // Despite its name, AddLast follows the same place rule in the model: a freed place is
        // taken before the end. It returns false for a key already held.
        case 2: added = map.AddLast(key, value(key)); break;
        default: {
          // operator[] doesn't report whether it added, so this has to be asked before the
          // assignment creates the entry.
          bool had = map.contains(key);
          map[key] = value(key);
          added = !had;
        }
      }
      ASSERT_EQ(added, at == model.end()) << step;
      if (added) {
        // With no freed place, the held places are exactly 0 to size - 1, so the size is the next
        // new place.
        int32_t place = static_cast<int32_t>(model.size());
        if (!freed.empty()) {
          place = freed.back();
          freed.pop_back();
        }
        model.emplace_back(place, key);
        // A reused place belongs somewhere in the middle, so the new pair must be moved there.
        // Places are unique, so the keys never decide the order.
        std::sort(model.begin(), model.end());
      }
    } else {
      ASSERT_EQ(map.erase(key), at == model.end() ? 0u : 1u) << step;
      if (at != model.end()) {
        freed.push_back(at->first);
        model.erase(at);
      }
    }
    ASSERT_EQ(map.size(), model.size()) << step;
    size_t i = 0;
    for (const auto& [k, row] : map) {
      ASSERT_EQ(k, model[i++].second) << step;
      ASSERT_EQ(row->getId(), k) << step;
    }
    // Covers the full key range, held or not, so a stale lookup entry for a removed key shows at
    // the step that left it.
    for (int32_t probe = -8; probe < 40; ++probe) {
      bool held = std::any_of(model.begin(), model.end(), [&](const auto& e) { return e.second == probe; });
      ASSERT_EQ(map.contains(probe), held) << step << " key " << probe;
      if (held) {
        ASSERT_EQ(map.find(probe)->second->getId(), probe) << step;
      }
    }
  }
  // An entry added from the map's own value while the map grows keeps it.
  IntMap<UserSetting> own;
  for (int32_t k = 0; k < 4; ++k) own.emplace(k, value(k));
  // The value passed is a reference into the map's own storage, which growth can move. The record
  // must survive that, so keys 4 to 63 all end up sharing the record of key 0.
  for (int32_t k = 4; k < 64; ++k) own.emplace(k, own.begin()->second);
  EXPECT_EQ(own.at(63)->getId(), 0);
  EXPECT_EQ(own.at(63), own.at(0));
}

}  // namespace
}  // namespace game
