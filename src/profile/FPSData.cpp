/*
 * Builds a new profile's shooter rows from the weapon table and the constants below, and later
 * refreshes a stored profile from the same sources. OpenNewProfile runs the Make steps and then
 * adds the settings; RefreshProfile adds settings that are absent and re-copies table stats. A
 * current profile must be set in ProfileStore before either entry is called, or Profile throws.
 * The maps hold shared pointers, so an equip slot and an owned map can point at one record.
 */
#include "profile/FPSData.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "data/Debug.h"
#include "platform/base/Random.h"
#include "platform/device/Clock.h"
#include "profile/SpecialValue.h"
#include "profile/ProfileStore.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

// The reference does not keep the profile alive, so fetch it afresh instead of storing it.
UserProfile& Profile() {
  auto profile = ProfileStore::GetUserProfile();
  if (!profile) throw std::runtime_error("FPSData: no current profile");
  return *profile;
}

// The table fields an owned record copies; `withId` for a new record.
void CopyStats(UserWeapon& to, const UserWeaponInfo& from, bool withId) {
  // A refresh passes false and keeps the stored id. Level and amount are absent from this list,
  // which is how a refresh updates stats without touching the player's progress.
  if (withId) to.setId(from.getId());
  to.setType(from.getType());
  to.setGunType(from.getGunType());
  to.setIndex(from.getIndex());
  to.setUnlockLevel(from.getUnlockLevel());
  to.setSpreadSpeed(from.getSpreadSpeed());
  to.setSpreadCoolDown(from.getSpreadCoolDown());
  to.setSpreadMaxEffect(from.getSpreadMaxEffect());
  to.setMaxBullet(from.getMaxBullet());
  to.setShotInterval(from.getShotInterval());
  to.setDamageBase(from.getDamageBase());
  to.setDamageFactor(from.getDamageFactor());
  to.setShotRange(from.getShotRange());
  to.setReloadTime(from.getReloadTime());
  to.setUnlockCost(from.getUnlockCost());
  to.setCurrenyType(from.getCurrenyType());
}

std::shared_ptr<UserWeapon> NewOwned(const UserWeaponInfo& row) {
  auto w = std::make_shared<UserWeapon>();
  CopyStats(*w, row, true);
  return w;
}

// Walks the owned entries and not the table, so a weapon that is new to the table is not added to
// a stored profile here.
void Refresh(IntMap<UserWeapon>& owned, std::string_view mapName) {
  for (auto& [key, record] : owned) {
    auto row = VelkDatabase::WeaponInformationMap.find(key);
    if (row == VelkDatabase::WeaponInformationMap.end()) {
      // A profile of a release with another weapon table: keep the entry as
      // it is rather than fail every start-up.
      Debug::LogError(std::string(mapName) + ": owned entry " + std::to_string(key) +
                      " has no row in the weapon table and keeps its stored stats");
      continue;
    }
    if (record) CopyStats(*record, *row->second, false);
  }
}

struct TownRow {
  int32_t id;
  int32_t unlockLevel;
  int32_t regionId;
  int32_t hourlyIncome;
};
// Unlock levels do not rise with the id: town 7 has 30 and town 8 has 25, so neither can be
// derived from the other.
constexpr TownRow kTowns[] = {
    {1, 0, 1, 50},    {2, 4, 2, 70},    {3, 8, 3, 100},   {4, 12, 4, 120},  {5, 15, 5, 150},
    {6, 20, 6, 150},  {7, 30, 7, 180},  {8, 25, 8, 200},  {9, 40, 9, 225},  {10, 50, 10, 250},
};

struct SettingRow {
  int32_t id;
  int32_t intValue;
  double doubleValue;
};

// A present row wins whatever its values are, which lets the refresh run over a played profile.
// The id serves as the map key and is not written into the row.
void AddIfMissing(IntMap<UserSetting>& settings, int32_t id, int32_t intValue, double doubleValue) {
  if (settings.contains(id)) return;
  auto row = std::make_shared<UserSetting>();
  row->setIntValue(intValue);
  row->setDoubleValue(doubleValue);
  settings.emplace(id, row);
}

// Both ends are included and each row's int value is its own id: a base of 100 and a last of 107
// would add eight rows holding 100 to 107.
void AddGroup(IntMap<UserSetting>& settings, int32_t base, int32_t last) {
  for (int32_t id = base; id <= last; ++id) AddIfMissing(settings, id, id, 0);
}

}  // namespace

void FPSData::OpenNewProfile() {
  UserProfile& up = Profile();
  up.setUserGameID(platform::Clock::NowTicks());
  up.setUserValueKey(SpecialValue::CreateKey());
  up.setUserCoins(60);
  up.setUserCurrentFloor(1);
  MakeWeapon(up);
  MakeShop(up);
  MakeCar(up);
  MakeCity(up);
  // Fetches the current profile itself, which is the one filled above.
  RefreshSettingMap();
}

// A second run changes nothing more, since present settings stay and the same table stats are
// copied again.
void FPSData::RefreshProfile() {
  RefreshSettingMap();
  RefreshGun();
  RefreshCar();
}

void FPSData::MakeWeapon(UserProfile& up) {
  auto map = NewIntMap<UserWeapon>();
  // Takes every table row, including keys 4000 to 4998, for which MakeCar makes separate records
  // of its own.
  for (const auto& [key, row] : VelkDatabase::WeaponInformationMap) AddNew(*map, row->getId(), NewOwned(*row), "userWeaponMap");
  // These ids must exist in the table. Keys from 1000 up are also raised by MakeTools, so below
  // 1000 weapon 1 alone is given a level.
  for (int32_t id : {1, 1001, 1006, 2001}) At(*map, id, "userWeaponMap")->setLevel(1);
  At(*map, 1001, "userWeaponMap")->setAmount(5);
  MakeTools(*map);
  up.setUserWeaponMap(map);
  // The slot gets the owned map's own record, so a later change to weapon 1 shows in slot 1 as
  // well.
  AddNew(*up.getUserEquiped(), 1, At(*map, 1, "userWeaponMap"), "userEquiped");
  AddNew(*up.getUserEquiped(), 5, At(*map, 1006, "userWeaponMap"), "userEquiped");
}

// Changes the map in place and returns the same one. A record with key 1000 and level 0 goes to 1,
// key 999 stays at 0, and a level already above 0 is kept.
IntMap<UserWeapon>& FPSData::MakeTools(IntMap<UserWeapon>& theList) {
  for (auto& [key, record] : theList) {
    if (record->getLevel() <= 0 && key >= 1000) record->setLevel(1);
  }
  return theList;
}

void FPSData::MakeCar(UserProfile& up) {
  auto map = NewIntMap<UserWeapon>();
  for (const auto& [key, row] : VelkDatabase::WeaponInformationMap) {
    // Both bounds count as vehicles, so 4998 is taken and 4999 is not.
    if (key >= 4000 && key <= 4998) AddNew(*map, row->getId(), NewOwned(*row), "userVehicleMap");
  }
  At(*map, 4001, "userVehicleMap")->setLevel(1);
  up.setUserVehicleMap(map);
  // This is the vehicle map's 4001, not the weapon map's record of that id, so a level set on one
  // does not reach the other.
  AddNew(*up.getUserEquiped(), UserKey::Car_EquipPos_Id, At(*map, 4001, "userVehicleMap"), "userEquiped");
}

void FPSData::MakeShop(UserProfile& up) {
  // Counts through the ids, so the shop constants from Weapon to Heli have to stay consecutive.
  for (int32_t id = UserKey::Shop::Weapon; id <= UserKey::Shop::Heli; ++id) {
    auto shop = std::make_shared<UserShop>();
    shop->setId(id);
    shop->setLevel(1);
    shop->setBuildStatus(0);
    AddNew(*up.getUserShopMap(), id, shop, "userShopMap");
  }
}

void FPSData::MakeCity(UserProfile& up) {
  auto towns = NewIntMap<UserCity>();
  for (const TownRow& t : kTowns) {
    auto town = std::make_shared<UserCity>();
    town->setId(t.id);
    town->setUnlockLevel(t.unlockLevel);
    town->setRegionId(t.regionId);
    auto buildings = NewIntMap<UserShop>();
    for (int32_t k = UserKey::CityBuildType::Casino; k <= UserKey::CityBuildType::Landscape; ++k) {
      // Buildings reuse the shop record with other meanings: build status holds the building kind,
      // purchased the town id and finish time the hourly income. In town 3 each building has
      // purchased 3 and finish time 100.
      auto b = std::make_shared<UserShop>();
      b->setId(k);
      b->setBuildStatus(k);
      b->setPurchased(t.id);
      b->setStoredCoin(0);
      b->setFinishTime(t.hourlyIncome);
      b->setLevel(-2);
      buildings->emplace(k, b);
    }
    // The casino starts at level 0, while the town's other buildings keep -2.
    At(*buildings, UserKey::CityBuildType::Casino, "BuildingMap")->setLevel(0);
    town->setBuildingMap(buildings);
    town->setBossKilled(0);
    AddNew(*towns, t.id, MakeMissionMap(t.id, town), "userCityMap");
  }
  up.setUserCityMap(towns);
  // Looks town 1 up on the profile, so the city map has to be set first.
  MakeTestMission(up);
}

// Adds the slots to the town it was given and returns that same town. Town 3 gets keys 0 to 3 with
// the texts "3_0" to "3_3", each with int value -999.
std::shared_ptr<UserCity> FPSData::MakeMissionMap(int32_t mapId, std::shared_ptr<UserCity> uc) {
  for (int32_t k = 0; k < 4; ++k) {
    auto slot = std::make_shared<UserSetting>();
    slot->setIntValue(-999);
    slot->setStringValue(std::to_string(mapId) + "_" + std::to_string(k));
    AddNew(*uc->getMissionMap(), k, slot, "MissionMap");
  }
  return uc;
}

void FPSData::MakeTestMission(UserProfile& up) {
  At(*At(*up.getUserCityMap(), 1, "userCityMap")->getMissionMap(), 0, "MissionMap")->setIntValue(0);
}

void FPSData::RefreshSettingMap() {
  IntMap<UserSetting>& s = *Profile().getUserSettingMap();
  // Changing a default here reaches only profiles that lack the row.
  static constexpr SettingRow kRows[] = {
      {UserKey::CurrentFuel_Id, 0, 10},      {UserKey::LastRecoverFuelTime_Id, 0, 0},
      {UserKey::CoinFilmTime_Id, 0, 0},      {UserKey::GemFilmTime_Id, 0, 0},
      {UserKey::FuelFilmTime_Id, 0, 0},      {UserKey::SoundOption_Id, 1, 1},
      {UserKey::MusicOption_Id, 1, 1},       {UserKey::SenOption_Id, 0, 0.5},
      {UserKey::EarthEyeOption_Id, 0, 0},    {UserKey::MoneyBoost, 0, 0},
      {UserKey::SpeedBoost, 0, 0},           {UserKey::DamageBoost, 0, 0},
      {UserKey::HealthBoost, 0, 0},          {UserKey::TutorStatus, 0, 0},
      {UserKey::LanguageStatus, 0, 0},       {UserKey::LoginDay, 0, 0},
      {UserKey::LastLoginDay, 0, 0},         {UserKey::LastDrawDay, 0, 0},
      {UserKey::Profile_Fame, 0, 0},         {UserKey::Profile_Killed, 0, 0},
      {UserKey::Profile_BossKilled, 0, 0},   {UserKey::Time_HourGone, 0, 0},
      {UserKey::UsingSSAO, 0, 0},            {UserKey::VisbleBullet, 1, 0},
  };
  for (const SettingRow& r : kRows) AddIfMissing(s, r.id, r.intValue, r.doubleValue);
  // An offset of 7 adds eight rows; the later offsets of 12 and 10 add thirteen and eleven.
  AddGroup(s, UserKey::Skill_HG_ID, UserKey::Skill_HG_ID + 7);
  AddGroup(s, UserKey::Skill::Skill_SMG_ID, UserKey::Skill::Skill_SMG_ID + 7);
  AddGroup(s, UserKey::Skill::Skill_SNI_ID, UserKey::Skill::Skill_SNI_ID + 7);
  AddGroup(s, UserKey::Skill::Skill_SG_ID, UserKey::Skill::Skill_SG_ID + 7);
  AddGroup(s, UserKey::Skill::Skill_ETC_ID, UserKey::Skill::Skill_ETC_ID + 12);
  AddGroup(s, UserKey::Profile_CityTotalProfit, UserKey::Profile_CityTotalProfit + 10);
  AddIfMissing(s, UserKey::LastStayCity, 1, 0);
  AddIfMissing(s, UserKey::LastMissionAddId, 1, 0);
  // Drawn only when the row is added, so a player's flag never changes.
  if (!s.contains(UserKey::MissionRandFlag)) {
    AddIfMissing(s, UserKey::MissionRandFlag, platform::Random::IntRange(1, std::numeric_limits<int32_t>::max()), 0);
  }
  AddIfMissing(s, UserKey::Tutor_Business, 0, 0);
  AddIfMissing(s, UserKey::Tutor_CarLincese, 0, 0);
  AddIfMissing(s, UserKey::Tutor_City, 0, 0);
}

void FPSData::RefreshGun() { Refresh(*Profile().getUserWeaponMap(), "userWeaponMap"); }
void FPSData::RefreshCar() { Refresh(*Profile().getUserVehicleMap(), "userVehicleMap"); }

}  // namespace game
