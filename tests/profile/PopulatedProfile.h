/*
 * Builds one large, repeatable profile in memory for code that needs realistic amounts of data.
 * PopulatedProfile sets the plain fields first, then fills the maps through Add, which creates a
 * record, stores it and hands it back for further setting. Nested maps are filled the same way
 * through the record just returned. The order matters in one place: the equip slots point at
 * weapon and vehicle records, so those maps are filled before the slots. Nothing is random, so
 * equal seeds give equal contents.
 */
#pragma once
// A profile filled the way a long-played game fills it: every map holds the
// rows the game keeps, equip slots share the owned records, texts and
// envelope-free records throughout. Shared by the tests and the benchmark.
#include <memory>
#include <string>

#include "profile/UserProfile.h"

namespace game::testing {

// The returned pointer shares the record with the map, so setters called on it change the stored
// row. Use a new key for each call on a map: the result of emplace is not checked, and a record
// refused as a duplicate would be returned without being stored. The map pointer must not be null.
template <class R>
std::shared_ptr<R> Add(const std::shared_ptr<IntMap<R>>& map, int32_t key) {
  auto r = std::make_shared<R>();
  map->emplace(key, r);
  return r;
}

// The seed changes only the game ID and the coins. With seed 1 the coins are 123456789013, and two
// seeds give profiles of the same shape.
inline std::shared_ptr<UserProfile> PopulatedProfile(int seed = 1) {
  auto p = std::make_shared<UserProfile>();
  p->setUserGameID(638400000000000000 + seed);
  p->setUserValueKey("012345678876543210012345678876");
  p->setUserCoins(123456789012 + seed);
  p->setUserDiamond(4321);
  p->setUserLevel(37);
  p->setUserExp(1200);
  // The last character takes three bytes in UTF-8, so the name has 14 characters but 16 bytes.
  // Code that mixes up the two lengths shows itself here.
  p->setUserDisplayName("Night Runner \xE2\x98\x85");
  p->setUserLastLogoutTime("12/26/2026 09:30:00");
  p->setUserNewPlayer(false);
  p->setUserCurrentFloor(64);
  for (int id = 0; id < 14; ++id) {
    auto v = Add(p->getUserValue(), id);
    v->setId(id);
    v->setStringValue("u^o3M&]ZjA" + std::to_string(id));
  }
  int settingIds[] = {100, 101, 201, 202, 203, 301, 302, 303, 304, 401, 402, 403, 404, 501, 502, 503, 504, 505,
                      511, 512, 513, 521, 522, 523, 601, 602, 603, 700, 701, 702};
  for (int id : settingIds) Add(p->getUserSettingMap(), id)->setDoubleValue(46000.5 + id);
  for (int id = 610; id <= 620; ++id) Add(p->getUserSettingMap(), id)->setDoubleValue(id * 10.0);
  // Four blocks of eight rows, 800 to 807 up to 1100 to 1107. Each value equals its key, so a row
  // that lands under the wrong key is easy to spot.
  for (int base : {800, 900, 1000, 1100}) {
    for (int k = 0; k <= 7; ++k) Add(p->getUserSettingMap(), base + k)->setIntValue(base + k);
  }
  for (int k = 0; k <= 12; ++k) Add(p->getUserSettingMap(), 1200 + k)->setIntValue(1200 + k);
  for (int slot = 0; slot < 3; ++slot) Add(p->getUserCurrentTalentIndexMap(), slot)->setIntValue(slot);
  for (int id = 0; id < 30; ++id) Add(p->getUserTalentMap(), id)->setId(id);
  // Seats 0 to 3 hold -1, 0, 1 and 2, so a negative value is among them.
  for (int seat = 0; seat < 4; ++seat) Add(p->getUserCurrentTeammateMap(), seat)->setIntValue(seat - 1);
  // Runs on across the three maps, so no two items share an id: guns get 1 to 30, masks 31 to 60
  // and bags 61 to 90.
  int uid = 0;
  // Taking these addresses needs getters that return references, and the list needs all three maps
  // to have the same type.
  for (auto* map : {&p->getUserGunMap(), &p->getUserMaskMap(), &p->getUserBagMap()}) {
    for (int i = 0; i < 30; ++i) {
      auto item = Add(*map, ++uid);
      item->setId(uid);
      item->setQuality(3);
      item->setLevel(i + 1);
      for (int s = 0; s < 3; ++s) {
        auto e = Add(item->getSpecialEffectMap(), s);
        e->setId(s);
        // For the eleventh item of a map, i is 10 and the three effects get types 3, 4 and 5.
        e->setSpecialtype(s + i % 7);
        e->setSpecialValue(10 * s + 3);
      }
    }
  }
  // The counter now stands at 90, the last id handed out. Adding items after this line would leave
  // the stored value behind.
  p->setUserAssetEquipmentUID(uid);
  for (int id = 0; id < 40; ++id) Add(p->getUserBuddyMap(), id)->setLevel(id % 9 + 1);
  for (int id = 0; id < 20; ++id) Add(p->getUserCarMap(), id)->setHasUnlocked(id < 4);
  for (int floor = 0; floor < 100; ++floor) {
    auto f = Add(p->getUserUndergroundMap(), floor);
    f->setId(floor);
    f->setHasUnlocked(floor < 2);
    // Makes 300 rooms. Only room 0 of floor 0 gets -2, the others get -1.
    for (int room = 0; room < 3; ++room) Add(f->getUserRoomMap(), room)->setItemId(floor == 0 && room == 0 ? -2 : -1);
  }
  for (int id = 0; id < 5; ++id) Add(p->getUserBonusPotionTime(), id)->setIntValue(id * 60);
  for (int id = 0; id < 2; ++id) Add(p->getUserShopAdsOfferItems(), id)->setCount(2);
  for (int id = 0; id < 2; ++id) Add(p->getUserStockMap(), id)->setCurrentValue(20 + 20 * id);
  // The item ids cycle through -1, 0 and 1.
  for (int id = 0; id < 20; ++id) Add(p->getUserTowerMap(), id)->setItemId(id % 3 - 1);
  for (int id = 0; id < 10; ++id) Add(p->getUserCountingMap(), id)->setLongValue(1000000LL * id);
  Add(p->getUserPlayerInfoMap(), 0)->setUserLastLoginTick(639000000000000000);
  for (int id = 0; id < 20; ++id) Add(p->getUserCaptureDefenderMap(), id)->setLevel(id + 1);
  for (int id = 0; id < 4; ++id) Add(p->getUserCaptureDefenderTeamIds(), id)->setAssignId(id == 0 ? 0 : -1);
  for (int id = 0; id < 4; ++id) {
    auto loc = Add(p->getUserCaptureMap(), id);
    loc->setPlayerName("Rival " + std::to_string(id));
    loc->setTeamIds("0,-1,-1,-1");
    loc->setTeamLevels("1,1,1,1");
    loc->setEquipmentIds("0,0,0,0");
  }
  for (int id = 0; id < 30; ++id) {
    auto log = Add(p->getUserBattleLogMap(), 1000 + id);
    log->setName("Opponent " + std::to_string(id));
    log->setTimeValue(639000000000000000 + id);
  }
  int weaponIds[] = {1,    2,    3,    4,    5,    6,    7,    8,    101,  102,  103,  104,  105,  106,  107,
                     108,  201,  202,  203,  204,  205,  206,  207,  301,  302,  303,  304,  305,  306,  307,
                     1001, 1002, 1003, 1004, 1005, 1006, 2001, 2002, 2003, 2004, 3001, 3002, 3003, 3004,
                     3005, 3006, 3007, 3008};
  for (int id : weaponIds) {
    auto w = Add(p->getUserWeaponMap(), id);
    w->setId(id);
    w->setLevel(id % 5);
    w->setDamageBase(12.5 + id);
    w->setShotInterval(0.15);
    w->setUnlockLevel(id % 40);
  }
  for (int id = 4001; id <= 4012; ++id) {
    auto v = Add(p->getUserVehicleMap(), id);
    v->setId(id);
    v->setType(5);
  }
  // Each slot stores the same record object as the weapon or vehicle map, not a copy, so a change
  // through one is seen through the other. The keys passed to at() must be among the ids filled
  // above.
  p->getUserEquiped()->emplace(1, p->getUserWeaponMap()->at(3));
  p->getUserEquiped()->emplace(2, p->getUserWeaponMap()->at(104));
  p->getUserEquiped()->emplace(3, p->getUserWeaponMap()->at(1001));
  p->getUserEquiped()->emplace(4, p->getUserWeaponMap()->at(2002));
  p->getUserEquiped()->emplace(5, p->getUserWeaponMap()->at(3003));
  p->getUserEquiped()->emplace(100, p->getUserVehicleMap()->at(4003));
  for (int id = 0; id < 7; ++id) {
    auto shop = Add(p->getUserShopMap(), id);
    shop->setId(id);
    shop->setLevel(3);
    for (int slot = 0; slot < 2; ++slot) {
      auto job = Add(shop->getProduceQueue(), slot);
      job->setId(1001);
      job->setStringValue("Produce");
      job->setDoubleValue(46000.75);
      job->setLongValue(600);
    }
  }
  for (int town = 1; town <= 10; ++town) {
    auto c = Add(p->getUserCityMap(), town);
    c->setId(town);
    c->setRegionId(town);
    for (int slot = 0; slot < 4; ++slot) {
      auto m = Add(c->getMissionMap(), slot);
      m->setIntValue(-999);
      // Town 3, slot 2 gets "3_2", while the three waiting rows of that town all hold "3_999".
      m->setStringValue(std::to_string(town) + "_" + std::to_string(slot));
    }
    for (int k = 0; k < 3; ++k) Add(c->getWaitMissionMap(), k)->setStringValue(std::to_string(town) + "_999");
    for (int slot = 0; slot < 5; ++slot) {
      auto b = Add(c->getBuildingMap(), slot);
      b->setId(slot);
      // Slot 0 gets level 0 and the other four get -2, so both a zero and a negative level occur
      // in every town.
      b->setLevel(slot == 0 ? 0 : -2);
      b->setBuildStatus(slot);
      b->setPurchased(town);
      b->setFinishTime(50.0 * (slot + 1));
    }
  }
  return p;
}

}  // namespace game::testing
