// The record arena behind a load: records and maps made in it behave as
// make_shared ones (own counts, sharing, weak references, any lifetime), and
// its storage goes back once the last object made in it is gone.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "data/IntMap.h"
#include "data/RecordArena.h"
#include "data/UserSetting.h"
#include "profile/UserCity.h"

namespace game {
namespace {

std::shared_ptr<UserSetting> Row(int32_t id) {
  auto row = NewRecord<UserSetting>();
  row->setId(id);
  row->setStringValue("a text longer than any short-string buffer " + std::to_string(id));
  return row;
}

TEST(RecordArena, ObjectsOutliveTheScopeTheirMapAndEachOther) {
  int64_t before = RecordArena::LiveArenas();
  std::shared_ptr<UserSetting> kept;
  std::shared_ptr<IntMap<UserSetting>> keptMap;
  {
    RecordArena::Scope scope;
    EXPECT_EQ(RecordArena::LiveArenas(), before + 1);
    auto map = NewIntMap<UserSetting>();
    for (int32_t id = 0; id < 2000; ++id) map->emplace(id, Row(id));  // several blocks
    kept = map->at(1234);
    keptMap = NewIntMap<UserSetting>();
    keptMap->emplace(7, Row(7));
  }
  // The scope is closed and the big map gone; what is held stays whole.
  EXPECT_EQ(RecordArena::LiveArenas(), before + 1);
  EXPECT_EQ(kept->getId(), 1234);
  EXPECT_EQ(kept->getStringValue(), "a text longer than any short-string buffer 1234");
  EXPECT_EQ(keptMap->at(7)->getId(), 7);
  keptMap.reset();
  EXPECT_EQ(RecordArena::LiveArenas(), before + 1);
  kept.reset();
  EXPECT_EQ(RecordArena::LiveArenas(), before);
}

TEST(RecordArena, AScopeWithNothingKeptGoesAtOnceAndOutsideAScopeRecordsUseTheHeap) {
  int64_t before = RecordArena::LiveArenas();
  { RecordArena::Scope scope; }
  EXPECT_EQ(RecordArena::LiveArenas(), before);
  {
    RecordArena::Scope scope;
    auto row = Row(1);
  }
  EXPECT_EQ(RecordArena::LiveArenas(), before);
  EXPECT_EQ(RecordArena::Current(), nullptr);
  auto heapRow = NewRecord<UserSetting>();
  auto heapMap = NewIntMap<UserSetting>();
  heapMap->emplace(1, heapRow);
  EXPECT_EQ(RecordArena::LiveArenas(), before);
}

TEST(RecordArena, CountsAndWeakReferencesAreEachRecordsOwn) {
  RecordArena::Scope scope;
  auto a = Row(1);
  auto b = Row(2);
  std::weak_ptr<UserSetting> weakA = a;
  auto second = a;  // two holders share one record
  EXPECT_EQ(a.use_count(), 2);
  EXPECT_EQ(b.use_count(), 1);
  second->setIntValue(5);
  EXPECT_EQ(a->getIntValue(), 5);
  a.reset();
  second.reset();
  EXPECT_TRUE(weakA.expired());  // while its arena still holds b
  EXPECT_EQ(b->getId(), 2);
}

TEST(RecordArena, NestedScopesUseTheInnerArena) {
  int64_t before = RecordArena::LiveArenas();
  RecordArena::Scope outer;
  RecordArena* outerArena = RecordArena::Current();
  std::shared_ptr<UserSetting> inner;
  {
    RecordArena::Scope scope;
    EXPECT_NE(RecordArena::Current(), outerArena);
    inner = Row(1);
  }
  EXPECT_EQ(RecordArena::Current(), outerArena);
  EXPECT_EQ(RecordArena::LiveArenas(), before + 2);
  inner.reset();
  EXPECT_EQ(RecordArena::LiveArenas(), before + 1);
}

TEST(RecordArena, ALastHolderOnAnotherThreadGivesTheArenaBack) {
  int64_t before = RecordArena::LiveArenas();
  std::shared_ptr<UserCity> town;
  {
    RecordArena::Scope scope;
    town = NewRecord<UserCity>();
    town->getBuildingMap()->emplace(1, NewRecord<UserShop>());
  }
  std::thread([t = std::move(town)]() mutable { t.reset(); }).join();
  EXPECT_EQ(RecordArena::LiveArenas(), before);
}

TEST(RecordArena, MapsMadeInALoadGrowSwapAndCopyAfterIt) {
  std::shared_ptr<IntMap<UserSetting>> loaded;
  {
    RecordArena::Scope scope;
    loaded = NewIntMap<UserSetting>();
    for (int32_t id = 0; id < 3; ++id) loaded->emplace(id, Row(id));
  }
  // Growing after the load takes heap storage; order and place rules hold.
  for (int32_t id = 3; id < 300; ++id) loaded->emplace(id, Row(id));
  loaded->erase(1);
  loaded->emplace(1000, Row(1000));
  ASSERT_EQ(loaded->size(), 300u);
  EXPECT_EQ((loaded->begin() + 1)->first, 1000);

  IntMap<UserSetting> heap;
  heap.emplace(9, Row(9));
  heap.swap(*loaded);
  EXPECT_EQ(loaded->size(), 1u);
  EXPECT_EQ(heap.size(), 300u);
  IntMap<UserSetting> copy = heap;
  EXPECT_EQ(copy.size(), 300u);
  EXPECT_EQ(copy.at(299), heap.at(299));  // a map copy shares its records
  heap.clear();
  EXPECT_EQ(copy.begin()->first, 0);
}

}  // namespace
}  // namespace game
