// GameData's live-state build: every map anew with the rows every player has,
// the profile's stored rows laid over them. It draws new equipment and shop
// offers, so it lives with the rules it uses.
#include "profile/GameData.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include "data/Debug.h"
#include "data/RecordArena.h"
#include "platform/base/Random.h"
#include "profile/GameDataValues.h"
#include "profile/ShopAdsItem.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserBattleLog.h"
#include "profile/UserBuddy.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "data/UserSetting.h"
#include "profile/UserStock.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

using namespace game_data;

// ---- the build ---------------------------------------------------------------

// A stored row whose id has no default row comes from a profile of other
// tables: it is dropped (with a log line) so the build always completes.
template <class T, class Copy>
void Overlay(IntMap<T>& fresh, const IntMap<T>& stored, std::string_view mapName, Copy copy) {
  for (const auto& [key, row] : stored) {
    if (!row) continue;
    auto it = fresh.find(row->getId());
    if (it == fresh.end()) {
      Debug::LogError(std::string(mapName) + ": a stored row with id " + std::to_string(row->getId()) +
                      " has no place in this release and is dropped");
      continue;
    }
    copy(*it->second, *row);
  }
}

std::shared_ptr<UserUnlockItem> UnlockItem(int32_t id) {
  auto row = NewRecord<UserUnlockItem>();
  row->setId(id);
  return row;
}

void CopySettingInt(UserSetting& to, const UserSetting& from) { to.setIntValue(from.getIntValue()); }

// True when nothing but the profile (and GameData's map that the build is
// about to replace) can reach the stored map, so no one sees its rows move.
template <class T>
bool OnlyTheProfileHolds(const std::shared_ptr<IntMap<T>>& stored, const std::shared_ptr<IntMap<T>>& live) {
  long holders = stored.use_count();
  return holders == 1 || (holders == 2 && stored == live);
}

// A stored row that the live map may take over as it is: held by its map
// alone, and with nothing a fresh row would not have.
template <class T>
[[gnu::always_inline]] inline bool Movable(const std::shared_ptr<T>& row) {
  return row.use_count() == 1 && !row->getCompressed() && !row->hasEnvelope();
}

// The live equipment map: a row for each stored row, keyed by its id. A
// stored row the profile alone holds moves over; any other is copied.
std::shared_ptr<IntMap<UserItemEquipment>> CopyEquipment(const std::shared_ptr<IntMap<UserItemEquipment>>& storedMap,
                                                         const std::shared_ptr<IntMap<UserItemEquipment>>& live) {
  const IntMap<UserItemEquipment>& stored = *storedMap;
  bool mayMove = OnlyTheProfileHolds(storedMap, live);
  // Every row moving over under its own id, in the stored order: the map
  // made below would be the stored one.
  if (mayMove && !stored.HasFreePlaces() && std::all_of(stored.begin(), stored.end(), [](const auto& entry) {
        return entry.second && entry.second->getId() == entry.first && Movable(entry.second);
      })) {
    return storedMap;
  }
  auto map = NewIntMap<UserItemEquipment>();
  map->reserve(stored.size());
  for (const auto& [key, row] : stored) {
    if (!row) continue;
    if (mayMove && Movable(row)) {
      map->insert_or_assign(row->getId(), row);
      continue;
    }
    auto copy = NewRecord<UserItemEquipment>();
    copy->setId(row->getId());
    copy->setIndex(row->getIndex());
    copy->setType(row->getType());
    copy->setGunType(row->getGunType());
    copy->setLevel(row->getLevel());
    copy->setQuality(row->getQuality());
    copy->setRefreshCount(row->getRefreshCount());
    copy->setIsNewItem(row->getIsNewItem());
    // The same effect map object, so changes through the copy reach the save.
    copy->setSpecialEffectMap(row->getSpecialEffectMap());
    map->insert_or_assign(copy->getId(), copy);
  }
  return map;
}

// The fields of `from` into `to`, for records without maps.
template <class T>
void TakeFields(T& to, T& from) {
  std::apply(
      [&](auto... field) {
        static_assert((!codec::IsRecordMap<std::remove_cvref_t<decltype(from.*field)>>::value && ...));
        ((to.*field = std::move(from.*field)), ...);
      },
      T::Fields());
}

// True when the stored map already is the map the build would make: its
// keys are the ids `eachId` gives, in that order, each row under its own id
// and free to move, no removal whose place a new row would take, and
// nothing but the profile holds the map.
template <class T, class EachId>
bool StoredMapServes(const std::shared_ptr<IntMap<T>>& storedMap, EachId eachId) {
  const IntMap<T>& stored = *storedMap;
  if (storedMap.use_count() != 1 || stored.HasFreePlaces()) return false;
  size_t at = 0;
  bool same = true;
  eachId([&](int32_t id) {
    if (!same) return;
    if (at == stored.size()) {
      same = false;
      return;
    }
    const auto& [key, row] = *stored.nth(at++);
    same = key == id && row && row->getId() == id && Movable(row);
  });
  return same && at == stored.size();
}

// Makes the live map: for each id that `eachId` gives, in that order, the
// row `init` makes, with the stored row of that id laid over it by `copy`.
// Where that stored row can move over (Movable, and its map is the
// profile's alone) the live map takes it, after giving it those values;
// else a new row. Where every row moves over in the stored order, the
// stored map itself becomes the live one. The result is the one the copying
// build gives, the same stored rows are dropped with the same log lines, in
// the same order. `live` is let go first, so that a profile built before is
// again the only holder of its map.
template <class T, class EachId, class Init, class Copy>
void Build(std::shared_ptr<IntMap<T>>& live, const std::shared_ptr<IntMap<T>>& storedMap, size_t reserve,
           EachId eachId, Init init, Copy copy, std::string_view mapName) {
  live.reset();
  auto takeOver = [&](T& row, int32_t id) {
    T values;
    init(values, id);
    copy(values, row);
    TakeFields(row, values);
  };
  if (StoredMapServes(storedMap, eachId)) {
    for (const auto& [id, row] : *storedMap) takeOver(*row, id);
    live = storedMap;
    return;
  }
  live = NewIntMap<T>();
  live->reserve(reserve);
  const IntMap<T>& stored = *storedMap;
  // Rows under keys other than their ids, or twice the same id, go the
  // copying way, which settles them in the stored order.
  bool byId = std::all_of(stored.begin(), stored.end(),
                          [](const auto& entry) { return !entry.second || entry.second->getId() == entry.first; });
  if (!byId) {
    eachId([&](int32_t id) {
      auto row = NewRecord<T>();
      init(*row, id);
      live->emplace(id, std::move(row));
    });
    Overlay(*live, stored, mapName, copy);
    return;
  }
  bool mayMove = storedMap.use_count() == 1;
  eachId([&](int32_t id) {
    auto it = stored.find(id);
    const std::shared_ptr<T>* from = it != stored.end() && it->second ? &it->second : nullptr;
    if (from != nullptr && mayMove && Movable(*from)) {
      takeOver(**from, id);
      live->emplace(id, *from);
      return;
    }
    auto row = NewRecord<T>();
    init(*row, id);
    if (from != nullptr) copy(*row, **from);
    live->emplace(id, std::move(row));
  });
  for (const auto& [key, row] : stored) {
    if (row && !live->contains(row->getId())) {
      Debug::LogError(std::string(mapName) + ": a stored row with id " + std::to_string(row->getId()) +
                      " has no place in this release and is dropped");
    }
  }
}

template <class Table>
auto TableIds(const Table& table) {
  return [&table](auto emit) {
    for (const auto& [key, row] : table) emit(row->getId());
  };
}

inline auto Range(int32_t count) {
  return [count](auto emit) {
    for (int32_t id = 0; id < count; ++id) emit(id);
  };
}

void BuildValues(UserProfile& up) {
  static constexpr int64_t kInitial[14] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 10, 0};
  Build(
      GameData::localValueMap, up.getUserValue(), 14, Range(14),
      [](UserValue& row, int32_t id) {
        row.setId(id);
        row.setStringValue(id == static_cast<int32_t>(ValueType::Coin)
                               ? SpecialValue::LongValueToString(kInitial[id])
                               : SpecialValue::IntValueToString(static_cast<int32_t>(kInitial[id])));
      },
      [](UserValue& to, const UserValue& from) { to.setStringValue(from.getStringValue()); }, "userValue");
  up.setUserValue(GameData::localValueMap);
}

void BuildBuddies(UserProfile& up) {
  Build(
      GameData::localBuddyMap, up.getUserBuddyMap(), GameDatabase::buddyMap.size(), TableIds(GameDatabase::buddyMap),
      [](UserBuddy& b, int32_t id) {
        b.setId(id);
        b.setLevel(1);
        b.setTypeLevel(1);
        b.setTalentLevel(1);
        b.setHasUnlocked(false);
        b.setIsNew(true);
      },
      [](UserBuddy& to, const UserBuddy& from) {
        to.setLevel(from.getLevel());
        to.setTypeLevel(from.getTypeLevel());
        to.setTalentLevel(from.getTalentLevel());
        to.setHasUnlocked(from.getHasUnlocked());
        to.setIsNew(from.getIsNew());
      },
      "userBuddyMap");
  up.setUserBuddyMap(GameData::localBuddyMap);
}

void InitSetting(UserSetting& row, int32_t id, int32_t intValue) {
  row.setId(id);
  row.setIntValue(intValue);
}

void BuildTeammates(UserProfile& up) {
  Build(
      GameData::localCurrentTeammateMap, up.getUserCurrentTeammateMap(), 4, Range(4),
      [](UserSetting& row, int32_t id) { InitSetting(row, id, -1); }, CopySettingInt, "userCurrentTeammateMap");
  up.setUserCurrentTeammateMap(GameData::localCurrentTeammateMap);
}

void BuildCars(UserProfile& up) {
  Build(
      GameData::localCarMap, up.getUserCarMap(), GameDatabase::carMap.size(), TableIds(GameDatabase::carMap),
      [](UserUnlockItem& car, int32_t id) {
        car.setId(id);
        car.setLevel(1);
        car.setCount(0);
        bool first = id == 0;
        car.setHasUnlocked(first);
        car.setIsNew(!first);
      },
      [](UserUnlockItem& to, const UserUnlockItem& from) {
        to.setLevel(from.getLevel());
        to.setHasUnlocked(from.getHasUnlocked());
        to.setCount(from.getCount());
        to.setIsNew(from.getIsNew());
      },
      "userCarMap");
  up.setUserCarMap(GameData::localCarMap);
}

void BuildTalentSlots(UserProfile& up) {
  Build(
      GameData::localCurrentTalentIndexMap, up.getUserCurrentTalentIndexMap(), 3, Range(3),
      [](UserSetting& row, int32_t id) { InitSetting(row, id, id); }, CopySettingInt, "userCurrentTalentIndexMap");
  up.setUserCurrentTalentIndexMap(GameData::localCurrentTalentIndexMap);
}

constexpr int32_t kUndergroundFloors = 100;
constexpr int32_t kRoomsPerFloor = 3;

void InitRoom(UserUnlockItem& room, int32_t floor, int32_t r) {
  room.setId(r);
  room.setCount(0);
  room.setLevel(1);
  bool market = floor == 0 && r == 0;
  room.setItemId(market ? -2 : -1);
  room.setHasUnlocked(market);
}

void CopyRoom(UserUnlockItem& room, const UserUnlockItem& stored) {
  room.setItemId(stored.getItemId());
  room.setCount(stored.getCount());
  room.setLevel(stored.getLevel());
  room.setHasUnlocked(stored.getHasUnlocked());
}

// A floor as a new account has it: the first two open, its rooms fresh.
std::shared_ptr<UserUnderground> NewFloor(int32_t id) {
  auto floor = NewRecord<UserUnderground>();
  floor->setId(id);
  floor->setHasUnlocked(id <= 1);
  auto rooms = NewIntMap<UserUnlockItem>();
  rooms->reserve(kRoomsPerFloor);
  for (int32_t r = 0; r < kRoomsPerFloor; ++r) {
    auto room = NewRecord<UserUnlockItem>();
    InitRoom(*room, id, r);
    rooms->emplace(r, room);
  }
  floor->setUserRoomMap(rooms);
  return floor;
}

// The copying build: every floor and room anew, the stored ones laid over.
void BuildUndergroundByCopy(IntMap<UserUnderground>& map, const IntMap<UserUnderground>& stored) {
  for (int32_t id = 0; id < kUndergroundFloors; ++id) {
    map.emplace(id, NewFloor(id));
  }
  Overlay(map, stored, "userUndergroundMap", [](UserUnderground& to, const UserUnderground& from) {
    to.setHasUnlocked(from.getHasUnlocked());
    Overlay(*to.getUserRoomMap(), *from.getUserRoomMap(), "userRoomMap", CopyRoom);
  });
}

// True when the build can take the stored floors over and give the copying
// build's result: floors and rooms keyed by their ids, every room one this
// release has (so no room is dropped, and no log line moves), every floor
// held by its map alone.
bool UndergroundMovable(const std::shared_ptr<IntMap<UserUnderground>>& storedMap) {
  if (storedMap.use_count() != 1) return false;
  for (const auto& [key, floor] : *storedMap) {
    if (!floor) continue;
    if (floor->getId() != key) return false;
    if (floor->getId() < 0 || floor->getId() >= kUndergroundFloors) continue;  // dropped, as in the copying build
    if (!Movable(floor) || !floor->getUserRoomMap()) return false;
    for (const auto& [r, room] : *floor->getUserRoomMap()) {
      if (room && (room->getId() != r || r < 0 || r >= kRoomsPerFloor)) return false;
    }
  }
  return true;
}

// The stored room map itself serves where it already is the live one: the
// rooms in order, each free to move, nothing else holding the map, no
// removal whose place the next room would take.
bool RoomMapReusable(const std::shared_ptr<IntMap<UserUnlockItem>>& rooms) {
  if (rooms.use_count() != 1 || rooms->HasFreePlaces() || rooms->size() != static_cast<size_t>(kRoomsPerFloor)) {
    return false;
  }
  int32_t r = 0;
  for (const auto& [key, room] : *rooms) {
    if (key != r++ || !room || !Movable(room)) return false;
  }
  return true;
}

// A stored floor that the build takes over: its rooms as the copying build
// would leave them (in place where the room map may serve as it is).
void TakeOverFloor(int32_t id, UserUnderground& floor) {
  const auto& storedRooms = floor.getUserRoomMap();
  if (RoomMapReusable(storedRooms)) {
    // InitRoom, then CopyRoom, onto a fresh row leaves the stored room's item,
    // count, level and open state, its id (the key; checked) and a fresh
    // row's other fields.
    static const UserUnlockItem kFresh;
    for (auto& [r, room] : *storedRooms) {
      room->setId(r);
      room->setAssignId(kFresh.getAssignId());
      room->setIsNew(kFresh.getIsNew());
    }
    return;
  }
  auto rooms = NewIntMap<UserUnlockItem>();
  rooms->reserve(kRoomsPerFloor);
  for (int32_t r = 0; r < kRoomsPerFloor; ++r) {
    auto room = NewRecord<UserUnlockItem>();
    InitRoom(*room, id, r);
    auto at = storedRooms->find(r);
    if (at != storedRooms->end() && at->second) CopyRoom(*room, *at->second);
    rooms->emplace(r, std::move(room));
  }
  floor.setUserRoomMap(rooms);
}

// True when the stored floors are every floor, each under its own id, in
// order, with no removal whose place a new floor would take: the map the
// build makes would hold the same floors in the same order.
bool EveryFloorInOrder(const IntMap<UserUnderground>& stored) {
  if (stored.size() != static_cast<size_t>(kUndergroundFloors) || stored.HasFreePlaces()) return false;
  int32_t id = 0;
  for (const auto& [key, floor] : stored) {
    if (key != id++ || !floor) return false;
  }
  return true;
}

// Flattened: its checks and take-overs walk 100 floors and 300 rooms on
// every load, and the calls between them were about half of it.
[[gnu::flatten]] void BuildUnderground(UserProfile& up) {
  // The live map is made anew below; the old one is let go first, so that a
  // profile built before is again the only holder of its map.
  GameData::localUndergroundMap.reset();
  const auto& storedMap = up.getUserUndergroundMap();
  bool movable = UndergroundMovable(storedMap);
  if (movable && EveryFloorInOrder(*storedMap)) {
    // A played profile's usual case: the stored map itself becomes the live one.
    for (const auto& [id, floor] : *storedMap) TakeOverFloor(id, *floor);
    GameData::localUndergroundMap = storedMap;
    return;
  }
  auto map = NewIntMap<UserUnderground>();
  GameData::localUndergroundMap = map;
  map->reserve(kUndergroundFloors);
  if (!movable) {
    BuildUndergroundByCopy(*map, *storedMap);
    up.setUserUndergroundMap(map);
    return;
  }
  const IntMap<UserUnderground>& stored = *storedMap;
  for (int32_t id = 0; id < kUndergroundFloors; ++id) {
    auto it = stored.find(id);
    const std::shared_ptr<UserUnderground>* from = it != stored.end() && it->second ? &it->second : nullptr;
    if (from == nullptr) {
      map->emplace(id, NewFloor(id));
      continue;
    }
    // id and open state are as the copying build leaves them; the floor has no other field.
    TakeOverFloor(id, **from);
    map->emplace(id, *from);
  }
  for (const auto& [key, floor] : stored) {
    if (floor && !map->contains(floor->getId())) {
      Debug::LogError("userUndergroundMap: a stored row with id " + std::to_string(floor->getId()) +
                      " has no place in this release and is dropped");
    }
  }
  up.setUserUndergroundMap(map);
}

void BuildPotionTimes(UserProfile& up) {
  Build(
      GameData::localBonusPotionTimeMap, up.getUserBonusPotionTime(), GameDatabase::itemDatabase.size(), TableIds(GameDatabase::itemDatabase),
      [](UserSetting& row, int32_t id) { InitSetting(row, id, 0); }, CopySettingInt, "userBonusPotionTime");
  up.setUserBonusPotionTime(GameData::localBonusPotionTimeMap);
}

void BuildShopOffers(UserProfile& up) {
  auto map = NewIntMap<UserUnlockItem>();
  GameData::localShopAdsItemMap = map;
  map->reserve(2);
  for (int32_t slot = 0; slot < 2; ++slot) {
    auto row = UnlockItem(slot);
    auto offer = GameData::RandomShopAdsItem(slot);
    row->setItemId(offer->getItemId());
    row->setLevel(offer->getLevel());
    row->setCount(offer->getCount());
    row->setHasUnlocked(true);
    map->emplace(slot, row);
  }
  Overlay(*map, *up.getUserShopAdsOfferItems(), "userShopAdsOfferItems",
          [](UserUnlockItem& to, const UserUnlockItem& from) {
            to.setHasUnlocked(from.getHasUnlocked());
            to.setItemId(from.getItemId());
            to.setLevel(from.getLevel());
            to.setCount(from.getCount());
          });
  up.setUserShopAdsOfferItems(map);
}

void BuildStocks(UserProfile& up) {
  auto map = NewIntMap<UserStock>();
  GameData::localStockMap = map;
  map->reserve(2);
  for (int32_t id = 0; id < 2; ++id) {
    auto stock = NewRecord<UserStock>();
    stock->setId(id);
    stock->setCurrentValue(20 + 20 * id);
    stock->setHasBought(false);
    stock->setBoughtCount(0);
    stock->setBoughtValue(0);
    map->emplace(id, stock);
  }
  Overlay(*map, *up.getUserStockMap(), "userStockMap", [](UserStock& to, const UserStock& from) {
    to.setCurrentValue(from.getCurrentValue());
    to.setHasBought(from.getHasBought());
    to.setBoughtCount(from.getBoughtCount());
    to.setBoughtValue(from.getBoughtValue());
  });
  up.setUserStockMap(map);
}

void BuildTower(UserProfile& up) {
  Build(
      GameData::localTowerMap, up.getUserTowerMap(), 20, Range(20),
      [](UserUnlockItem& floor, int32_t id) {
        floor.setId(id);
        floor.setItemId(-1);
        floor.setLevel(1);
        floor.setCount(0);
        floor.setHasUnlocked(false);
        floor.setAssignId(-1);
      },
      [](UserUnlockItem& to, const UserUnlockItem& from) {
        to.setItemId(from.getItemId());
        to.setLevel(from.getLevel());
        to.setCount(from.getCount());
        to.setHasUnlocked(from.getHasUnlocked());
        to.setAssignId(from.getAssignId());
      },
      "userTowerMap");
  up.setUserTowerMap(GameData::localTowerMap);
}

void BuildCounting(UserProfile& up) {
  Build(
      GameData::localCountingMap, up.getUserCountingMap(), 10, Range(10), [](UserSetting& row, int32_t id) { InitSetting(row, id, 0); },
      [](UserSetting& to, const UserSetting& from) { to.setLongValue(from.getLongValue()); }, "userCountingMap");
  up.setUserCountingMap(GameData::localCountingMap);
}

void BuildPlayerInfo(UserProfile& up) {
  auto map = NewIntMap<UserPlayerInfo>();
  GameData::localPlayerInfoMap = map;
  auto card = NewRecord<UserPlayerInfo>();
  card->setId(0);
  map->emplace(0, card);
  Overlay(*map, *up.getUserPlayerInfoMap(), "userPlayerInfoMap",
          [](UserPlayerInfo& to, const UserPlayerInfo& from) {
            to.setUserIcon(from.getUserIcon());
            to.setUserCountryFlag(from.getUserCountryFlag());
            to.setUserCountryIndex(from.getUserCountryIndex());
            to.setUserLastLoginTick(from.getUserLastLoginTick());
            to.setUserPvpTutorial(from.getUserPvpTutorial());
          });
  up.setUserPlayerInfoMap(map);
}

void BuildCaptureDefenders(UserProfile& up) {
  auto map = NewIntMap<UserUnlockItem>();
  GameData::localCaptureDefenderMap = map;
  map->reserve(GameDatabase::captureDefenderMap.size());
  for (const auto& [key, row] : GameDatabase::captureDefenderMap) {
    auto defender = UnlockItem(row->getId());
    defender->setLevel(1);
    defender->setHasUnlocked(row->getUnlockType() == -1);
    map->emplace(defender->getId(), defender);
  }
  Overlay(*map, *up.getUserCaptureDefenderMap(), "userCaptureDefenderMap",
          [](UserUnlockItem& to, const UserUnlockItem& from) {
            to.setLevel(from.getLevel());
            to.setHasUnlocked(from.getHasUnlocked());
          });
  up.setUserCaptureDefenderMap(map);
}

void BuildCaptureTeam(UserProfile& up) {
  auto map = NewIntMap<UserUnlockItem>();
  GameData::localCaptureDefenderTeamMap = map;
  map->reserve(4);
  for (int32_t id = 0; id < 4; ++id) {
    auto slot = UnlockItem(id);
    slot->setAssignId(id == 0 ? 0 : -1);
    map->emplace(id, slot);
  }
  Overlay(*map, *up.getUserCaptureDefenderTeamIds(), "userCaptureDefenderTeamIds",
          [](UserUnlockItem& to, const UserUnlockItem& from) { to.setAssignId(from.getAssignId()); });
  up.setUserCaptureDefenderTeamIds(map);
}

void BuildCaptureLocations(UserProfile& up) {
  auto map = NewIntMap<UserCaptureLocation>();
  GameData::localCaptureLocation = map;
  map->reserve(4);
  for (int32_t id = 0; id < 4; ++id) {
    auto loc = NewRecord<UserCaptureLocation>();
    loc->setId(id);
    loc->setPlayerId(0);
    loc->setPlayerName("name");
    loc->setDefensePower(3);
    loc->setAttackScore(0);
    loc->setPlayerIcon(0);
    loc->setCountryId(0);
    loc->setBossLevel(1);
    loc->setLevel(1);
    loc->setTeamIds("0,-1,-1,-1");
    loc->setTeamLevels("1,1,1,1");
    loc->setEquipmentIds("0,0,0,0");
    loc->setNextResetTime(0);
    loc->setNextAttackTime(0);
    loc->setRewardTime(0);
    map->emplace(id, loc);
  }
  Overlay(*map, *up.getUserCaptureMap(), "userCaptureMap",
          [](UserCaptureLocation& to, const UserCaptureLocation& from) {
            to.setPlayerId(from.getPlayerId());
            to.setPlayerName(from.getPlayerName());
            to.setDefensePower(from.getDefensePower());
            to.setAttackScore(from.getAttackScore());
            to.setPlayerIcon(from.getPlayerIcon());
            to.setCountryId(from.getCountryId());
            to.setLevel(from.getLevel());
            to.setBossLevel(from.getBossLevel());
            to.setTeamIds(from.getTeamIds());
            to.setTeamLevels(from.getTeamLevels());
            to.setEquipmentIds(from.getEquipmentIds());
            to.setNextResetTime(from.getNextResetTime());
            to.setNextAttackTime(from.getNextAttackTime());
            to.setRewardTime(from.getRewardTime());
          });
  up.setUserCaptureMap(map);
}

void BuildTalents(UserProfile& up) {
  Build(
      GameData::localTalentMap, up.getUserTalentMap(), GameDatabase::talentMap.size(), Range(static_cast<int32_t>(GameDatabase::talentMap.size())),
      [](UserUnlockItem& talent, int32_t id) {
        talent.setId(id);
        talent.setIsNew(id > 2);
      },
      [](UserUnlockItem& to, const UserUnlockItem& from) { to.setIsNew(from.getIsNew()); }, "userTalentMap");
  up.setUserTalentMap(GameData::localTalentMap);
}

const char* KindName(EquipmentType type) {
  switch (type) {
    case EquipmentType::Gun: return "gun";
    case EquipmentType::Mask: return "mask";
    default: return "bag";
  }
}

// The city screens read the current gun, mask and bag from the first frame,
// and nothing else gives a new player any: each kind whose current id has no
// row gets the first owned item, or a new basic item when none is owned.
void EnsureCurrentEquipment(UserProfile& up) {
  struct Kind {
    EquipmentType type;
    std::shared_ptr<IntMap<UserItemEquipment>>* map;
    int32_t (UserProfile::*get)() const;
    void (UserProfile::*set)(int32_t);
  };
  const Kind kinds[] = {
      {EquipmentType::Gun, &GameData::localGunMap, &UserProfile::getUserCurrentGun, &UserProfile::setUserCurrentGun},
      {EquipmentType::Mask, &GameData::localMaskMap, &UserProfile::getUserCurrentMask,
       &UserProfile::setUserCurrentMask},
      {EquipmentType::Bag, &GameData::localBagMap, &UserProfile::getUserCurrentBag, &UserProfile::setUserCurrentBag},
  };
  for (const Kind& k : kinds) {
    IntMap<UserItemEquipment>& owned = **k.map;
    if (owned.contains((up.*k.get)())) continue;
    if (!owned.empty()) {
      Debug::LogError("GameData: the current " + std::string(KindName(k.type)) + " " +
                      std::to_string((up.*k.get)()) + " is not owned; the first owned one becomes current");
      (up.*k.set)(owned.begin()->first);
      continue;
    }
    auto item = EquipmentGeneratorManager::GeneratorBasicEquipment(k.type);
    owned.insert_or_assign(item->getId(), item);
    (up.*k.set)(item->getId());
  }
}

}  // namespace

// ---- the build ---------------------------------------------------------------

// Flattened: every start-up runs it once over a few hundred rows, and the
// builds' small helpers were each a call.
[[gnu::flatten]] void GameData::LoadSave() {
  UserProfile& up = Profile();
  // The new rows and maps in one arena rather than a heap block each.
  std::optional<RecordArena::Scope> arena(std::in_place);
  BuildValues(up);
  displayCoin = coin();
  displayDiamond = diamond();
  displaySpecialPoint = specialPoint();
  localGunMap = CopyEquipment(up.getUserGunMap(), localGunMap);
  up.setUserGunMap(localGunMap);
  localMaskMap = CopyEquipment(up.getUserMaskMap(), localMaskMap);
  up.setUserMaskMap(localMaskMap);
  localBagMap = CopyEquipment(up.getUserBagMap(), localBagMap);
  up.setUserBagMap(localBagMap);
  BuildBuddies(up);
  BuildTeammates(up);
  BuildCars(up);
  BuildTalentSlots(up);
  BuildUnderground(up);
  BuildPotionTimes(up);
  BuildShopOffers(up);
  BuildStocks(up);
  BuildTower(up);
  BuildCounting(up);
  StageAnalyticsManager::UserBasicDataEvent();
  BuildPlayerInfo(up);
  BuildCaptureDefenders(up);
  BuildCaptureTeam(up);
  BuildCaptureLocations(up);
  localUserBattleLogMap = up.getUserBattleLogMap();
  BuildTalents(up);
  EnsureCurrentEquipment(up);
  arena.reset();
  ProfileStore::SaveUserProfile_Locally();
}

std::shared_ptr<UserUnlockItem> GameData::RandomShopAdsItem(int32_t type) {
  auto offer = std::make_shared<UserUnlockItem>();
  int32_t item = 0;
  if (type == 1) {
    item = platform::Random::IntRange(3, 7);
  } else if (type == 0) {
    item = platform::Random::IntRange(0, 3);
  }
  offer->setItemId(item);
  if (item == static_cast<int32_t>(ShopAdsItem::Coin)) {
    offer->setCount(Formula::getVideoOfferCoin());
  } else if (item == static_cast<int32_t>(ShopAdsItem::Diamond)) {
    offer->setCount(2);
  } else {
    offer->setCount(1);
  }
  return offer;
}

}  // namespace game
