#include "profile/GameData.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Debug.h"
#include "app/StageAnalyticsManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/ShopAdsItem.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/world/BattleManager.h"
#include "fx/VisualEffectManager.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/SpecialValue.h"
#include "profile/StaticHelper.h"
#include "profile/UserProfile.h"
#include "rules/EquipmentGeneratorManager.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

constexpr float kExpBarSeconds = 0.3f;
constexpr std::string_view kHeadlessExpTween = "GameData.AddExp";

UserProfile& Profile() {
  auto profile = StaticHelper::GetUserProfile();
  if (!profile) throw std::runtime_error("GameData: no current profile");
  return *profile;
}

// ---- encoded numbers ------------------------------------------------------

UserValue& ValueRow(ValueType id) { return *At(*GameData::localValueMap, static_cast<int32_t>(id), "localValueMap"); }

int32_t ReadInt(ValueType id) { return SpecialValue::getIntValue(ValueRow(id).getStringValue()); }
int64_t ReadLong(ValueType id) { return SpecialValue::getLongValue(ValueRow(id).getStringValue()); }
void WriteInt(ValueType id, int32_t value) { ValueRow(id).setStringValue(SpecialValue::IntValueToString(value)); }
void WriteLong(ValueType id, int64_t value) { ValueRow(id).setStringValue(SpecialValue::LongValueToString(value)); }

// Sums in the number's own width wrap as the game's integers do, instead of
// overflowing into undefined behaviour.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int64_t WrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
void AddInt(ValueType id, int32_t value) { WriteInt(id, WrapAdd(ReadInt(id), value)); }

bool IsConsumeItem(ConsumeItemType type) {
  auto t = static_cast<int32_t>(type);
  return t >= 0 && t <= 4;
}
ValueType PotionId(ConsumeItemType type) { return static_cast<ValueType>(5 + static_cast<int32_t>(type)); }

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
  auto row = std::make_shared<UserUnlockItem>();
  row->setId(id);
  return row;
}

std::shared_ptr<UserSetting> Setting(int32_t id, int32_t intValue) {
  auto row = std::make_shared<UserSetting>();
  row->setId(id);
  row->setIntValue(intValue);
  return row;
}

void CopySettingInt(UserSetting& to, const UserSetting& from) { to.setIntValue(from.getIntValue()); }

std::shared_ptr<IntMap<UserItemEquipment>> CopyEquipment(const IntMap<UserItemEquipment>& stored) {
  auto map = NewIntMap<UserItemEquipment>();
  for (const auto& [key, row] : stored) {
    if (!row) continue;
    auto copy = std::make_shared<UserItemEquipment>();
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

void BuildValues(UserProfile& up) {
  auto map = NewIntMap<UserValue>();
  GameData::localValueMap = map;
  static constexpr int64_t kInitial[14] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 10, 0};
  for (int32_t id = 0; id < 14; ++id) {
    auto row = std::make_shared<UserValue>();
    row->setId(id);
    row->setStringValue(id == static_cast<int32_t>(ValueType::Coin)
                            ? SpecialValue::LongValueToString(kInitial[id])
                            : SpecialValue::IntValueToString(static_cast<int32_t>(kInitial[id])));
    map->emplace(id, row);
  }
  Overlay(*map, *up.getUserValue(), "userValue",
          [](UserValue& to, const UserValue& from) { to.setStringValue(from.getStringValue()); });
  up.setUserValue(map);
}

void BuildBuddies(UserProfile& up) {
  auto map = NewIntMap<UserBuddy>();
  GameData::localBuddyMap = map;
  for (const auto& [key, row] : GameDatabase::buddyMap) {
    auto b = std::make_shared<UserBuddy>();
    b->setId(row->getId());
    b->setLevel(1);
    b->setTypeLevel(1);
    b->setTalentLevel(1);
    b->setHasUnlocked(false);
    b->setIsNew(true);
    map->emplace(b->getId(), b);
  }
  Overlay(*map, *up.getUserBuddyMap(), "userBuddyMap", [](UserBuddy& to, const UserBuddy& from) {
    to.setLevel(from.getLevel());
    to.setTypeLevel(from.getTypeLevel());
    to.setTalentLevel(from.getTalentLevel());
    to.setHasUnlocked(from.getHasUnlocked());
    to.setIsNew(from.getIsNew());
  });
  up.setUserBuddyMap(map);
}

void BuildTeammates(UserProfile& up) {
  auto map = NewIntMap<UserSetting>();
  GameData::localCurrentTeammateMap = map;
  for (int32_t id = 0; id < 4; ++id) map->emplace(id, Setting(id, -1));
  Overlay(*map, *up.getUserCurrentTeammateMap(), "userCurrentTeammateMap", CopySettingInt);
  up.setUserCurrentTeammateMap(map);
}

void BuildCars(UserProfile& up) {
  auto map = NewIntMap<UserUnlockItem>();
  GameData::localCarMap = map;
  for (const auto& [key, row] : GameDatabase::carMap) {
    auto car = UnlockItem(row->getId());
    car->setLevel(1);
    car->setCount(0);
    bool first = car->getId() == 0;
    car->setHasUnlocked(first);
    car->setIsNew(!first);
    map->emplace(car->getId(), car);
  }
  Overlay(*map, *up.getUserCarMap(), "userCarMap", [](UserUnlockItem& to, const UserUnlockItem& from) {
    to.setLevel(from.getLevel());
    to.setHasUnlocked(from.getHasUnlocked());
    to.setCount(from.getCount());
    to.setIsNew(from.getIsNew());
  });
  up.setUserCarMap(map);
}

void BuildTalentSlots(UserProfile& up) {
  auto map = NewIntMap<UserSetting>();
  GameData::localCurrentTalentIndexMap = map;
  for (int32_t id = 0; id < 3; ++id) map->emplace(id, Setting(id, id));
  Overlay(*map, *up.getUserCurrentTalentIndexMap(), "userCurrentTalentIndexMap", CopySettingInt);
  up.setUserCurrentTalentIndexMap(map);
}

void BuildUnderground(UserProfile& up) {
  auto map = NewIntMap<UserUnderground>();
  GameData::localUndergroundMap = map;
  for (int32_t id = 0; id < 100; ++id) {
    auto floor = std::make_shared<UserUnderground>();
    floor->setId(id);
    floor->setHasUnlocked(id <= 1);
    auto rooms = NewIntMap<UserUnlockItem>();
    for (int32_t r = 0; r < 3; ++r) {
      auto room = UnlockItem(r);
      room->setCount(0);
      room->setLevel(1);
      bool market = id == 0 && r == 0;
      room->setItemId(market ? -2 : -1);
      room->setHasUnlocked(market);
      rooms->emplace(r, room);
    }
    floor->setUserRoomMap(rooms);
    map->emplace(id, floor);
  }
  Overlay(*map, *up.getUserUndergroundMap(), "userUndergroundMap",
          [](UserUnderground& to, const UserUnderground& from) {
            to.setHasUnlocked(from.getHasUnlocked());
            Overlay(*to.getUserRoomMap(), *from.getUserRoomMap(), "userRoomMap",
                    [](UserUnlockItem& room, const UserUnlockItem& stored) {
                      room.setItemId(stored.getItemId());
                      room.setCount(stored.getCount());
                      room.setLevel(stored.getLevel());
                      room.setHasUnlocked(stored.getHasUnlocked());
                    });
          });
  up.setUserUndergroundMap(map);
}

void BuildPotionTimes(UserProfile& up) {
  auto map = NewIntMap<UserSetting>();
  GameData::localBonusPotionTimeMap = map;
  for (const auto& [key, row] : GameDatabase::itemDatabase) map->emplace(row->getId(), Setting(row->getId(), 0));
  Overlay(*map, *up.getUserBonusPotionTime(), "userBonusPotionTime", CopySettingInt);
  up.setUserBonusPotionTime(map);
}

void BuildShopOffers(UserProfile& up) {
  auto map = NewIntMap<UserUnlockItem>();
  GameData::localShopAdsItemMap = map;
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
  for (int32_t id = 0; id < 2; ++id) {
    auto stock = std::make_shared<UserStock>();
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
  auto map = NewIntMap<UserUnlockItem>();
  GameData::localTowerMap = map;
  for (int32_t id = 0; id < 20; ++id) {
    auto floor = UnlockItem(id);
    floor->setItemId(-1);
    floor->setLevel(1);
    floor->setCount(0);
    floor->setHasUnlocked(false);
    floor->setAssignId(-1);
    map->emplace(id, floor);
  }
  Overlay(*map, *up.getUserTowerMap(), "userTowerMap", [](UserUnlockItem& to, const UserUnlockItem& from) {
    to.setItemId(from.getItemId());
    to.setLevel(from.getLevel());
    to.setCount(from.getCount());
    to.setHasUnlocked(from.getHasUnlocked());
    to.setAssignId(from.getAssignId());
  });
  up.setUserTowerMap(map);
}

void BuildCounting(UserProfile& up) {
  auto map = NewIntMap<UserSetting>();
  GameData::localCountingMap = map;
  for (int32_t id = 0; id < 10; ++id) map->emplace(id, Setting(id, 0));
  Overlay(*map, *up.getUserCountingMap(), "userCountingMap",
          [](UserSetting& to, const UserSetting& from) { to.setLongValue(from.getLongValue()); });
  up.setUserCountingMap(map);
}

void BuildPlayerInfo(UserProfile& up) {
  auto map = NewIntMap<UserPlayerInfo>();
  GameData::localPlayerInfoMap = map;
  auto card = std::make_shared<UserPlayerInfo>();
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
  for (int32_t id = 0; id < 4; ++id) {
    auto loc = std::make_shared<UserCaptureLocation>();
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
  auto map = NewIntMap<UserUnlockItem>();
  GameData::localTalentMap = map;
  auto count = static_cast<int32_t>(GameDatabase::talentMap.size());
  for (int32_t id = 0; id < count; ++id) {
    auto talent = UnlockItem(id);
    talent->setIsNew(id > 2);
    map->emplace(id, talent);
  }
  Overlay(*map, *up.getUserTalentMap(), "userTalentMap",
          [](UserUnlockItem& to, const UserUnlockItem& from) { to.setIsNew(from.getIsNew()); });
  up.setUserTalentMap(map);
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

template <class Map>
int32_t CountUnlocked(const Map& map) {
  int32_t n = 0;
  for (const auto& [key, row] : *map) n += row->getHasUnlocked() ? 1 : 0;
  return n;
}

BattleManager* Battle() { return BattleManager::instance.get(); }
HumanController* BattlePlayer() {
  BattleManager* battle = Battle();
  return battle ? battle->player.get() : nullptr;
}

void RecheckLevelUpTips() {
  if (auto* teammates = TeammateViewHandler::instance.get()) teammates->CheckEnoughToLevelUpEquipment();
  if (auto* menu = MenuManager::instance.get()) menu->CheckEnoughToLevelUpEquipment();
}

// Tips and notices of the cars, buddies or talents that open at this level;
// the table stands in rising order of unlock level.
template <class Table, class LevelOf>
void NoticeUnlocks(const Table& table, int32_t lv, LevelOf levelOf, TopUIViewType tip, NoticeType notice) {
  for (const auto& [key, row] : table) {
    int32_t unlock = levelOf(*row);
    if (unlock > lv) break;
    if (unlock != lv) continue;
    if (auto* hud = InterfaceManager::instance.get()) hud->EnableTopButtonTips(tip);
    if (auto* notices = NoticeManager::instance.get()) notices->AddNoticeList(notice, row->getId());
  }
}

}  // namespace

// ---- the build ---------------------------------------------------------------

void GameData::LoadSave() {
  UserProfile& up = Profile();
  BuildValues(up);
  displayCoin = coin();
  displayDiamond = diamond();
  displaySpecialPoint = specialPoint();
  localGunMap = CopyEquipment(*up.getUserGunMap());
  up.setUserGunMap(localGunMap);
  localMaskMap = CopyEquipment(*up.getUserMaskMap());
  up.setUserMaskMap(localMaskMap);
  localBagMap = CopyEquipment(*up.getUserBagMap());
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
  StaticHelper::SaveUserProfile_Locally();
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

// ---- properties over the profile --------------------------------------------

int32_t GameData::localTutorialIndex() { return Profile().getUserTutorialIndex(); }
void GameData::setLocalTutorialIndex(int32_t value) { Profile().setUserTutorialIndex(value); }
int32_t GameData::targetShopCount() { return Profile().getUserCurrentTargetCount(); }
void GameData::setTargetShopCount(int32_t value) { Profile().setUserCurrentTargetCount(value); }
int32_t GameData::localFreeSpinWheelTime() { return Profile().getUserFreeSpinWheelTime(); }
void GameData::setLocalFreeSpinWheelTime(int32_t value) { Profile().setUserFreeSpinWheelTime(value); }
int32_t GameData::localShopAdsOfferTime() { return Profile().getUserShopAdsOfferTime(); }
void GameData::setLocalShopAdsOfferTime(int32_t value) { Profile().setUserShopAdsOfferTime(value); }
int32_t GameData::localDailyRewardTime() { return Profile().getUserDailyRewardTime(); }
void GameData::setLocalDailyRewardTime(int32_t value) { Profile().setUserDailyRewardTime(value); }
int32_t GameData::localDailyRewardDay() { return Profile().getUserDailyRewardDay(); }
void GameData::setLocalDailyRewardDay(int32_t value) { Profile().setUserDailyRewardDay(value); }
int32_t GameData::localCurrentCar() { return Profile().getUserCurrentCar(); }
void GameData::setLocalCurrentCar(int32_t value) { Profile().setUserCurrentCar(value); }
int32_t GameData::topFloor() { return Profile().getUserTopFloor(); }
void GameData::setTopFloor(int32_t value) { Profile().setUserTopFloor(value); }
int32_t GameData::localGameLanguage() { return Profile().getUserGameLanguage(); }
void GameData::setLocalGameLanguage(int32_t value) { Profile().setUserGameLanguage(value); }
bool GameData::localMusic() { return Profile().getUserMusic(); }
void GameData::setLocalMusic(bool value) { Profile().setUserMusic(value); }
bool GameData::localSound() { return Profile().getUserSound(); }
void GameData::setLocalSound(bool value) { Profile().setUserSound(value); }
bool GameData::localOnEffect() { return Profile().getUserSettingOnEffect(); }
void GameData::setLocalOnEffect(bool value) { Profile().setUserSettingOnEffect(value); }
bool GameData::localOnCityProps() { return Profile().getUserSettingOnCityProps(); }
void GameData::setLocalOnCityProps(bool value) { Profile().setUserSettingOnCityProps(value); }
bool GameData::localOnCityTraffic() { return Profile().getUserSettingOnCityTraffic(); }
void GameData::setLocalOnCityTraffic(bool value) { Profile().setUserSettingOnCityTraffic(value); }
bool GameData::localOnShadow() { return Profile().getUserSettingOnShadow(); }
void GameData::setLocalOnShadow(bool value) { Profile().setUserSettingOnShadow(value); }

const std::shared_ptr<UserItemEquipment>& GameData::localCurrentGun() {
  return At(*localGunMap, Profile().getUserCurrentGun(), "localGunMap");
}
const std::shared_ptr<UserItemEquipment>& GameData::localCurrentMask() {
  return At(*localMaskMap, Profile().getUserCurrentMask(), "localMaskMap");
}
const std::shared_ptr<UserItemEquipment>& GameData::localCurrentBag() {
  return At(*localBagMap, Profile().getUserCurrentBag(), "localBagMap");
}

int32_t GameData::getLocalEquipmentId(EquipmentType type) {
  switch (type) {
    case EquipmentType::Gun: return localCurrentGun()->getId();
    case EquipmentType::Mask: return localCurrentMask()->getId();
    case EquipmentType::Bag: return localCurrentBag()->getId();
    default: return -1;
  }
}

void GameData::setLocalEquipmentId(EquipmentType type, int32_t id) {
  switch (type) {
    case EquipmentType::Gun: Profile().setUserCurrentGun(id); break;
    case EquipmentType::Mask: Profile().setUserCurrentMask(id); break;
    case EquipmentType::Bag: Profile().setUserCurrentBag(id); break;
    default: break;
  }
}

int32_t GameData::localAssetEquipmentUID() {
  UserProfile& up = Profile();
  int32_t next = WrapAdd(up.getUserAssetEquipmentUID(), 1);
  up.setUserAssetEquipmentUID(next);
  return next;
}

// ---- encoded numbers ----------------------------------------------------------

int32_t GameData::level() { return ReadInt(ValueType::Level); }
int64_t GameData::coin() { return ReadLong(ValueType::Coin); }
int32_t GameData::diamond() { return ReadInt(ValueType::Diamond); }
int32_t GameData::specialPoint() { return ReadInt(ValueType::SpecialPoint); }
int32_t GameData::exp() { return ReadInt(ValueType::Exp); }
int32_t GameData::currentFloor() { return ReadInt(ValueType::CurrentFloor); }
int32_t GameData::captureBossLevel() { return ReadInt(ValueType::CaptureBossLevel); }
int32_t GameData::captureBossMaxLevel() { return ReadInt(ValueType::CaptureMaxBossLevel); }
int32_t GameData::captureAttackPoint() { return ReadInt(ValueType::CaptureAttackPoint); }

int32_t GameData::getConsumeItemValue(ConsumeItemType type) {
  return IsConsumeItem(type) ? ReadInt(PotionId(type)) : 0;
}

void GameData::AddCoin(int64_t value) {
  WriteLong(ValueType::Coin, WrapAdd(coin(), value));
  RecheckLevelUpTips();
}

void GameData::ResetCoinToZero() {
  WriteLong(ValueType::Coin, 0);
  displayCoin = 0;
  RecheckLevelUpTips();
}

void GameData::AddDiamond(int32_t value) { AddInt(ValueType::Diamond, value); }
void GameData::AddSpecialPoint(int32_t value) { AddInt(ValueType::SpecialPoint, value); }

void GameData::AddExp(int32_t value) {
  if (level() >= Formula::maxCharacterLevel) return;
  WriteInt(ValueType::Exp, WrapAdd(exp(), value));
  // The road goes on with the number as stored (a sum below 0 is kept as 0).
  int32_t total = exp();

  InterfaceManager* hud = InterfaceManager::instance.get();
  platform::Image* bar = hud ? hud->expBar.get() : nullptr;
  platform::Label* text = hud ? hud->expText.get() : nullptr;
  platform::Tweens::Kill(kHeadlessExpTween);
  int32_t next = Formula::getCharacterNextLevelExp();
  if (!bar || !text) {
    // Without the HUD nothing is drawn, but the level still rises only when
    // the bar would be full, as it does on screen.
    if (total >= next) {
      platform::Tweens::DelayedCall(kExpBarSeconds, [] {
        AddLevel(1);
        WriteInt(ValueType::Exp, 0);
      }).SetId(std::string(kHeadlessExpTween));
    }
    return;
  }
  platform::Tweens::KillTarget(*text);
  platform::Tweens::KillTarget(*bar);

  bool levelUp = total >= next;
  float to = levelUp ? 1.0f : static_cast<float>(total) / static_cast<float>(next);
  float from = bar->fillAmount();
  platform::Ref<platform::Image> barRef(bar);
  platform::Ref<platform::Label> textRef(text);
  platform::Tweens::Value(from, to, kExpBarSeconds, [barRef](float v) {
    if (auto* b = barRef.get()) b->SetFillAmount(v);
  }).BindTo(*bar);
  auto textTween = platform::Tweens::Value(from, to, kExpBarSeconds, [textRef](float v) {
    displayExp = platform::Math::FloorToInt(v * 100.0f);
    if (auto* t = textRef.get()) t->SetText(platform::TextFormat::Format("{0} %", {displayExp}));
  });
  textTween.BindTo(*text);
  if (!levelUp) return;
  textTween.OnComplete([] {
    AddLevel(1);
    WriteInt(ValueType::Exp, 0);
    InterfaceManager* hudNow = InterfaceManager::instance.get();
    if (!hudNow) return;
    if (auto* t = hudNow->expText.get()) t->SetText("0 %");
    if (auto* l = hudNow->levelText.get()) l->SetText(std::to_string(level()));
    if (auto* b = hudNow->expBar.get()) b->SetFillAmount(0);
  });
}

void GameData::AddLevel(int32_t value) {
  int32_t lv = WrapAdd(level(), value);
  if (lv > Formula::maxCharacterLevel) return;
  WriteInt(ValueType::Level, lv);
  if (auto* effects = VisualEffectManager::instance.get()) effects->LevelUpPSEffect();
  if (auto* notices = NoticeManager::instance.get()) notices->AddNoticeList(NoticeType::Levelup, lv);
  if (localTutorialIndex() < 15) return;
  NoticeUnlocks(GameDatabase::carMap, lv, [](const CarDatabase& r) { return r.getUnlockLevel(); },
                TopUIViewType::Car, NoticeType::NewCar);
  NoticeUnlocks(GameDatabase::buddyMap, lv, [](const BuddyDatabase& r) { return r.getUnlockLevel(); },
                TopUIViewType::Buddy, NoticeType::NewBuddy);
  NoticeUnlocks(GameDatabase::talentMap, lv, [](const TalentDatabase& r) { return r.getUnlockedLevel(); },
                TopUIViewType::Talent, NoticeType::NewTalent);
}

void GameData::TestAddLevel(int32_t value) { AddInt(ValueType::Level, value); }
void GameData::AddCurrentFloor(int32_t value) { AddInt(ValueType::CurrentFloor, value); }
void GameData::SetCurrentFloor(int32_t value) { WriteInt(ValueType::CurrentFloor, value); }
void GameData::AddCaptureBossLevel(int32_t value) { AddInt(ValueType::CaptureBossLevel, value); }

void GameData::AddCaptureBossMaxLevel(int32_t value) {
  int32_t sum = WrapAdd(captureBossMaxLevel(), value);
  WriteInt(ValueType::CaptureMaxBossLevel, sum < Formula::maxCaptureBossLevel ? sum : Formula::maxCaptureBossLevel);
}

void GameData::AddCaptureAttackPoint(int32_t value) { AddInt(ValueType::CaptureAttackPoint, value); }

void GameData::AddConsumeItemValue(ConsumeItemType type, int32_t value) {
  if (IsConsumeItem(type)) AddInt(PotionId(type), value);
}

bool GameData::HasEnoughCoin(int64_t value) { return displayCoin >= value && coin() >= value; }
bool GameData::HasEnoughDiamond(int32_t value) { return displayDiamond >= value && diamond() >= value; }
bool GameData::HasEnoughSpecialPoint(int32_t value) {
  return displaySpecialPoint >= value && specialPoint() >= value;
}

// ---- statistics ------------------------------------------------------------------

int64_t GameData::getCountingData(CountingDataType type) {
  return At(*localCountingMap, static_cast<int32_t>(type), "localCountingMap")->getLongValue();
}

void GameData::AddCountingData(CountingDataType type, int64_t value) {
  auto& row = At(*localCountingMap, static_cast<int32_t>(type), "localCountingMap");
  row->setLongValue(WrapAdd(row->getLongValue(), value));
}

void GameData::SetCountingData(CountingDataType type, int64_t value) {
  auto& row = At(*localCountingMap, static_cast<int32_t>(type), "localCountingMap");
  bool risesOnly = type == CountingDataType::HighestCityLevel || type == CountingDataType::MaximunDamage;
  if (!risesOnly || value > row->getLongValue()) row->setLongValue(value);
}

// ---- derived values --------------------------------------------------------------

int32_t GameData::TotalCaptureTeamDp() {
  int32_t dp = Formula::getCaptureBossDP(captureBossLevel());
  for (const auto& [key, slot] : *localCaptureDefenderTeamMap) {
    int32_t id = slot->getAssignId();
    if (id == -1) continue;
    int32_t lv = At(*localCaptureDefenderMap, id, "localCaptureDefenderMap")->getLevel();
    dp += lv * GameDatabase::GetCaptureDefender(id)->getBaseDp();
  }
  return dp;
}

int32_t GameData::getCaptureTeamIndex(int32_t index) {
  auto it = localCaptureDefenderTeamMap->find(index);
  return it == localCaptureDefenderTeamMap->end() ? -1 : it->second->getAssignId();
}

int32_t GameData::localCurrentUndergroundMaxFloor() {
  int32_t n = 0;
  for (const auto& [key, floor] : *localUndergroundMap) {
    if (!floor->getHasUnlocked()) break;
    ++n;
  }
  return n;
}

int32_t GameData::localCurrentTowerMaxFloor() {
  int32_t n = 1;
  for (const auto& [key, floor] : *localTowerMap) {
    if (!floor->getHasUnlocked()) break;
    ++n;
  }
  return n;
}

int32_t GameData::getUndergroundBonusTypeTotalCount(int32_t type) {
  int32_t n = 0;
  for (const auto& [key, floor] : *localUndergroundMap) {
    if (!floor->getHasUnlocked()) break;
    const auto& rooms = *floor->getUserRoomMap();
    auto count = static_cast<int32_t>(rooms.size());
    for (int32_t r = 0; r < count; ++r) {
      if (At(rooms, r, "userRoomMap")->getItemId() == type) ++n;
    }
  }
  return n;
}

int32_t GameData::UnlockedBuddyCount() { return CountUnlocked(localBuddyMap); }
int32_t GameData::UnlockedCarCount() { return CountUnlocked(localCarMap); }
int32_t GameData::UnlockedTowerCount() { return CountUnlocked(localTowerMap); }

float GameData::localCoinBonus() {
  BattleManager* battle = Battle();
  if (!battle) return 0;
  battle->RefreshCarBonus();
  battle->RefreshTowerBonus();
  HumanController* player = BattlePlayer();
  return player ? player->abilityData.currnetCoinBonus : 0;
}

float GameData::localOfflineCoinBonus() {
  BattleManager* battle = Battle();
  if (!battle) return 0;
  battle->RefreshCarBonus();
  battle->RefreshTowerBonus();
  HumanController* player = BattlePlayer();
  return player ? player->abilityData.currentOfflineCoinBonus : 0;
}

float GameData::localExpBonus() {
  BattleManager* battle = Battle();
  if (!battle) return 0;
  battle->RefreshPotionBonus();
  HumanController* player = BattlePlayer();
  return player ? player->abilityData.currentExpBonus : 0;
}

float GameData::localSpecialPointBonus() {
  BattleManager* battle = Battle();
  if (!battle) return 0;
  battle->RefreshTowerBonus();
  HumanController* player = BattlePlayer();
  return player ? player->abilityData.currentSpecialPointBonus : 0;
}

}  // namespace game
