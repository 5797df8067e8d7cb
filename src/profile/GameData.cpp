// GameData: the properties over the profile, the encoded numbers and the
// values derived from the live maps.
#include "profile/GameData.h"

#include <optional>
#include <string>
#include "data/Debug.h"
#include "profile/GameDataValues.h"
#include "profile/LevelCaps.h"
#include "profile/ProfileNotices.h"
#include "profile/UserBuddy.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserItemEquipment.h"
#include "data/UserSetting.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

using namespace game_data;

// Looks at the whole map, so an unlocked row behind a locked one still counts, unlike in the
// max-floor methods, which stop at the first locked floor.
template <class Map>
int32_t CountUnlocked(const Map& map) {
  int32_t n = 0;
  for (const auto& [key, row] : *map) n += row->getHasUnlocked() ? 1 : 0;
  return n;
}

// Called after the new amount is written, so that listeners reading the coins get the current
// number.
void RecheckLevelUpTips() { ProfileNotices::coinsChanged.Raise(); }

std::optional<ProfileNotices::BattleBonuses> Bonuses() {
  return ProfileNotices::BattleBonusesNow();
}

}  // namespace

// ---- properties over the profile --------------------------------------------

int32_t GameData::localTutorialIndex() { return Profile().getUserTutorialIndex(); }
// The pairs in this block go straight to the current profile; nothing is cached or clamped here,
// so the next read sees a write at once.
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

// Resolves the profile's gun id on each call, so it follows a change of gun at once. The result
// refers into the map, so do not keep it past the removal of that entry.
const std::shared_ptr<UserItemEquipment>& GameData::localCurrentGun() {
  return At(*localGunMap, Profile().getUserCurrentGun(), "localGunMap");
}
const std::shared_ptr<UserItemEquipment>& GameData::localCurrentMask() {
  return At(*localMaskMap, Profile().getUserCurrentMask(), "localMaskMap");
}
const std::shared_ptr<UserItemEquipment>& GameData::localCurrentBag() {
  return At(*localBagMap, Profile().getUserCurrentBag(), "localBagMap");
}

// Goes through the live record, so the equipped id needs an entry in its map. Item has no equipped
// slot and gives -1.
int32_t GameData::getLocalEquipmentId(EquipmentType type) {
  switch (type) {
    case EquipmentType::Gun: return localCurrentGun()->getId();
    case EquipmentType::Mask: return localCurrentMask()->getId();
    case EquipmentType::Bag: return localCurrentBag()->getId();
    default: return -1;
  }
}

// The id should be a key of that kind's map, because the localCurrent getters look it up there.
// Item is ignored.
void GameData::setLocalEquipmentId(EquipmentType type, int32_t id) {
  switch (type) {
    case EquipmentType::Gun: Profile().setUserCurrentGun(id); break;
    case EquipmentType::Mask: Profile().setUserCurrentMask(id); break;
    case EquipmentType::Bag: Profile().setUserCurrentBag(id); break;
    default: break;
  }
}

// Reads like a getter but uses up an id: with 41 stored it saves and returns 42, and the next call
// gives 43. Call it once for each new piece and keep the result.
int32_t GameData::localAssetEquipmentUID() {
  UserProfile& up = Profile();
  int32_t next = WrapAdd(up.getUserAssetEquipmentUID(), 1);
  up.setUserAssetEquipmentUID(next);
  return next;
}

// ---- encoded numbers ----------------------------------------------------------

int32_t GameData::level() { return ReadInt(ValueType::Level); }
// Coins are the one 64-bit value in this group, so they go through ReadLong and WriteLong while
// the others use the int forms.
int64_t GameData::coin() { return ReadLong(ValueType::Coin); }
int32_t GameData::diamond() { return ReadInt(ValueType::Diamond); }
int32_t GameData::specialPoint() { return ReadInt(ValueType::SpecialPoint); }
int32_t GameData::exp() { return ReadInt(ValueType::Exp); }
int32_t GameData::currentFloor() {
  // Read many times a frame and rarely changed: the text is decoded again
  // only when it or the key it was scrambled with is no longer the one seen.
  struct Seen {
    // Held as copies, because references to the live strings would compare equal to themselves
    // after a change.
    std::string text, key;
    int32_t value = 0;
    bool valid = false;
  };
  // One cache serves whichever profile is current. A switch of profile needs no reset, since
  // another text or key fails the comparison and is decoded anew.
  static Seen seen;
  const std::string& text = ValueRow(ValueType::CurrentFloor).getStringValue();
  const std::string& key = Profile().getUserValueKey();
  // Without the valid flag, an empty text and key would match the fresh cache and return its 0
  // undecoded.
  if (seen.valid && seen.text == text && seen.key == key) return seen.value;
  const int32_t value = SpecialValue::getIntValue(text);
  seen.text = text;
  seen.key = key;
  seen.value = value;
  seen.valid = true;
  return value;
}
int32_t GameData::captureBossLevel() { return ReadInt(ValueType::CaptureBossLevel); }
int32_t GameData::captureBossMaxLevel() { return ReadInt(ValueType::CaptureMaxBossLevel); }
int32_t GameData::captureAttackPoint() { return ReadInt(ValueType::CaptureAttackPoint); }

int32_t GameData::getConsumeItemValue(ConsumeItemType type) {
  // PotionId is reached only for types that pass the check. Any other type reads as 0, and
  // AddConsumeItemValue ignores it.
  return IsConsumeItem(type) ? ReadInt(PotionId(type)) : 0;
}

// A negative value spends coins. The sum is not held at 0 here, so callers ask HasEnoughCoin
// first. Unlike the reset, this leaves displayCoin alone.
void GameData::AddCoin(int64_t value) {
  WriteLong(ValueType::Coin, WrapAdd(coin(), value));
  RecheckLevelUpTips();
}

void GameData::ResetCoinToZero() {
  WriteLong(ValueType::Coin, 0);
  // Cleared before the notice goes out, so listeners find the stored and the displayed amount both
  // at 0.
  displayCoin = 0;
  RecheckLevelUpTips();
}

void GameData::AddDiamond(int32_t value) { AddInt(ValueType::Diamond, value); }
void GameData::AddSpecialPoint(int32_t value) { AddInt(ValueType::SpecialPoint, value); }

void GameData::TestAddLevel(int32_t value) { AddInt(ValueType::Level, value); }
void GameData::AddCurrentFloor(int32_t value) { AddInt(ValueType::CurrentFloor, value); }
void GameData::SetCurrentFloor(int32_t value) { WriteInt(ValueType::CurrentFloor, value); }
void GameData::AddCaptureBossLevel(int32_t value) { AddInt(ValueType::CaptureBossLevel, value); }

void GameData::AddCaptureBossMaxLevel(int32_t value) {
  int32_t sum = WrapAdd(captureBossMaxLevel(), value);
  // Only the upper side is limited: if the cap were 50, 48 plus 5 would store 50.
  // AddCaptureBossLevel applies no such cap.
  WriteInt(ValueType::CaptureMaxBossLevel, sum < LevelCaps::maxCaptureBossLevel ? sum : LevelCaps::maxCaptureBossLevel);
}

void GameData::AddCaptureAttackPoint(int32_t value) { AddInt(ValueType::CaptureAttackPoint, value); }

void GameData::AddConsumeItemValue(ConsumeItemType type, int32_t value) {
  if (IsConsumeItem(type)) AddInt(PotionId(type), value);
}

// Both the displayed and the stored amount must cover the price: with 100 displayed and 500
// stored, a price of 200 is refused. The display test comes first, so a failed one skips the
// decoding.
bool GameData::HasEnoughCoin(int64_t value) { return displayCoin >= value && coin() >= value; }
bool GameData::HasEnoughDiamond(int32_t value) { return displayDiamond >= value && diamond() >= value; }
bool GameData::HasEnoughSpecialPoint(int32_t value) {
  return displaySpecialPoint >= value && specialPoint() >= value;
}

// ---- statistics ------------------------------------------------------------------

int64_t GameData::getCountingData(CountingDataType type) {
  // The enum's number is the map key, so renumbering it would point at other rows. The row must
  // already exist, as none is added here.
  return At(*localCountingMap, static_cast<int32_t>(type), "localCountingMap")->getLongValue();
}

void GameData::AddCountingData(CountingDataType type, int64_t value) {
  auto& row = At(*localCountingMap, static_cast<int32_t>(type), "localCountingMap");
  row->setLongValue(WrapAdd(row->getLongValue(), value));
}

void GameData::SetCountingData(CountingDataType type, int64_t value) {
  auto& row = At(*localCountingMap, static_cast<int32_t>(type), "localCountingMap");
  // These two keep a best value: with 120 stored, setting 90 leaves 120. The other statistics take
  // the new number even when it is lower.
  bool risesOnly = type == CountingDataType::HighestCityLevel || type == CountingDataType::MaximunDamage;
  if (!risesOnly || value > row->getLongValue()) row->setLongValue(value);
}

// ---- derived values --------------------------------------------------------------

int32_t GameData::getCaptureTeamIndex(int32_t index) {
  auto it = localCaptureDefenderTeamMap->find(index);
  // An index with no entry is an expected case and gives -1, which is why this does not go through
  // At.
  return it == localCaptureDefenderTeamMap->end() ? -1 : it->second->getAssignId();
}

// Counts the unbroken run of unlocked floors from the start of the map, so it relies on iteration
// in floor order. With floors 1, 2 and 4 unlocked and 3 locked, the result is 2.
int32_t GameData::localCurrentUndergroundMaxFloor() {
  int32_t n = 0;
  for (const auto& [key, floor] : *localUndergroundMap) {
    if (!floor->getHasUnlocked()) break;
    ++n;
  }
  return n;
}

int32_t GameData::localCurrentTowerMaxFloor() {
  // Starts at 1, so the result is one more than the unlocked run: 1 with nothing unlocked, 3 after
  // two floors. With all floors unlocked it is one above the number of floors.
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
    // Rooms behind the first locked floor do not count, even if their own floor is unlocked.
    if (!floor->getHasUnlocked()) break;
    const auto& rooms = *floor->getUserRoomMap();
    auto count = static_cast<int32_t>(rooms.size());
    // Looks rooms up by index, so their keys must run from 0 without a gap: three rooms need keys
    // 0, 1 and 2.
    for (int32_t r = 0; r < count; ++r) {
      if (At(rooms, r, "userRoomMap")->getItemId() == type) ++n;
    }
  }
  return n;
}

int32_t GameData::UnlockedBuddyCount() { return CountUnlocked(localBuddyMap); }
int32_t GameData::UnlockedCarCount() { return CountUnlocked(localCarMap); }
int32_t GameData::UnlockedTowerCount() { return CountUnlocked(localTowerMap); }

// The battle refreshes its bonuses when it fills the values.
float GameData::localCoinBonus() {
  // With no bonuses to be had the result is 0. Each of these getters asks again, so no bonus is
  // kept here between calls.
  auto b = Bonuses();
  return b ? b->coin : 0;
}

float GameData::localOfflineCoinBonus() {
  auto b = Bonuses();
  return b ? b->offlineCoin : 0;
}

float GameData::localExpBonus() {
  auto b = Bonuses();
  return b ? b->exp : 0;
}

float GameData::localSpecialPointBonus() {
  auto b = Bonuses();
  return b ? b->specialPoint : 0;
}

}  // namespace game
