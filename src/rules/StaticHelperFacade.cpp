// The shooter world's facade half of StaticHelper: currencies, fuel,
// experience, settings, owned things, skills, stage rewards, towns and time.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "profile/StageAnalyticsManager.h"
#include "platform/core/Component.h"
#include "platform/device/Clock.h"
#include "platform/device/Duration.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "tables/shooter/VelkDatabase.h"
#include "profile/ProfileNotices.h"

namespace game {
namespace {

// The functions here reach saved data through this lookup, so with no current profile even a
// getter throws std::runtime_error instead of returning a default. The profile is looked up anew
// on each call; don't keep the reference across a change of the current profile.
UserProfile& Profile() {
  auto profile = StaticHelper::GetUserProfile();
  if (!profile) throw std::runtime_error("StaticHelper: no current profile");
  return *profile;
}

// Cut toward zero, kept inside the target's range (a double beyond it would
// otherwise convert with undefined behaviour).
template <class I>
I Truncate(double v) {
  // NaN must go first: it fails both range tests below and would reach the cast.
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  if (t <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  // The test needs >= because the largest int64_t has no exact double; it rounds up to 2^63, which
  // is already out of range. For int32_t, -2.9 gives -2 and 3e9 gives 2147483647.
  if (t >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(t);
}

// A 64-bit sum of two 32-bit values, kept inside the 32-bit range.
int32_t Saturate(int64_t v) {
  // This only helps when the caller widens one operand before adding; a sum made in 32 bits would
  // have overflowed before it got here.
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// A setting row carries both an int and a double value. Each accessor below uses one of the two,
// so code that writes a row must use the same one as the code that reads it.
UserSetting& Setting(int32_t id) { return *At(*Profile().getUserSettingMap(), id, "userSettingMap"); }

bool BoostRunning(int32_t id) {
  // The row's double is an OLE Automation date: days since 1899-12-30, with the time of day as the
  // fraction, so 2.5 is noon on 1900-01-01. A row still at 0 therefore counts as long expired, and
  // a boost that ends exactly now is over.
  return platform::DateTime::FromOADate(Setting(id).getDoubleValue()) > platform::Clock::Now();
}

float DamageAt(int32_t weaponId, int32_t level) {
  const UserWeaponInfo& row = *VelkDatabase::GetWeaponInfo(weaponId);
  // Level 1 deals the bare base damage. With base 10 and factor 1.5, level 5 gives 10 + 1.5 x 4 =
  // 16.
  return static_cast<float>(row.getDamageBase() + row.getDamageFactor() * (level - 1));
}

float OwnedDamage(int32_t weaponId) {
  // The level comes from the player's own record and the base values from the table, so the weapon
  // must be in the owned map or the lookup throws.
  return DamageAt(weaponId, StaticHelper::GetUserWeapon(weaponId)->getLevel());
}

// Stages share reward rows in threes: 0 to 2 read row 1, 3 to 5 read row 2.
const StageReward& StageRow(int32_t stage) { return *VelkDatabase::GetStageReward(VelkDatabase::StageGroupKey(stage)); }

const UserCity& Town(int32_t id) { return *At(*Profile().getUserCityMap(), id, "userCityMap"); }

// Owned buildings of one town, by kind when kind >= 0.
int32_t OwnedBuildings(int32_t town, int32_t kind) {
  int32_t n = 0;
  const auto& buildings = *Town(town).getBuildingMap();
  // Keys 0 to 4 must all be present, even for buildings not bought; those are records at level 0,
  // not gaps in the map.
  for (int32_t k = 0; k < 5; ++k) {
    const UserShop& b = *At(buildings, k, "BuildingMap");
    // getBuildStatus holds the building's kind here, one of the UserKey::CityBuildType values.
    if (b.getLevel() > 0 && (kind < 0 || b.getBuildStatus() == kind)) ++n;
  }
  return n;
}

int32_t OwnedOfKind(int32_t kind) {
  int32_t n = 0;
  for (int32_t town = 1; town <= 10; ++town) n += OwnedBuildings(town, kind);
  return n;
}

// Adds the town's owned incomes to a running float sum, one building at a time.
void AddTownIncome(int32_t town, float& sum) {
  const auto& buildings = *Town(town).getBuildingMap();
  for (int32_t k = 0; k < 5; ++k) {
    const UserShop& b = *At(buildings, k, "BuildingMap");
    // getFinishTime is read as the hourly income. Adding straight into the caller's float keeps
    // one rounding order over all towns; subtotals per town could change the last digits.
    if (b.getLevel() > 0) sum += static_cast<float>(b.getFinishTime());
  }
}

// Ticks are 100 ns counted from 0001-01-01: 719162 days x 864000000000 ticks.
constexpr platform::DateTime kEpoch = platform::DateTime(621355968000000000);  // 1970-01-01 00:00
// Added on the way from UTC to calendar time and taken off on the way back; both directions must
// use the same shift or round trips drift.
constexpr int64_t kEightHours = 8 * platform::Duration::kTicksPerHour;

}  // namespace

// ---- currencies -------------------------------------------------------------------

void StaticHelper::AddCoinValue(double _coin) {
  UserProfile& up = Profile();
  // Each amount is cut on its own: 12.9 adds 12, -12.9 takes 12, and ten calls with 0.9 add
  // nothing.
  up.setUserCoins(up.getUserCoins() + Truncate<int64_t>(_coin));
  // The new balance is already set when the listeners run, and the save comes last so that it also
  // covers what they change in the profile.
  ProfileNotices::headerChanged.Raise();
  ProfileNotices::battleCoinsChanged.Raise();
  SaveUserProfile_Locally();
}

// The same sum and save, but no event is raised, so counters on screen keep the old number until
// something else refreshes them.
void StaticHelper::AddCoinValue_NoDisplay(double _coin) {
  UserProfile& up = Profile();
  up.setUserCoins(up.getUserCoins() + Truncate<int64_t>(_coin));
  SaveUserProfile_Locally();
}

void StaticHelper::AddCoinValue_NoSave(double _coin) {
  UserProfile& up = Profile();
  up.setUserCoins(up.getUserCoins() + Truncate<int64_t>(_coin));
  // Only the stage counter is told; the base header is not refreshed on this path.
  ProfileNotices::battleCoinsChanged.Raise();
}

void StaticHelper::AddDiamondValue(double _dia) {
  UserProfile& up = Profile();
  // Diamonds are 32-bit, unlike the coins, so the sum is made in 64 bits and held at the limit:
  // 2147483647 plus 5 stays 2147483647.
  up.setUserDiamond(Saturate(int64_t{up.getUserDiamond()} + Truncate<int32_t>(_dia)));
  ProfileNotices::headerChanged.Raise();
  SaveUserProfile_Locally();
}

// ---- fuel, experience, floor ----------------------------------------------------

int32_t StaticHelper::GetPlayerFuel() { return Truncate<int32_t>(Setting(UserKey::CurrentFuel_Id).getDoubleValue()); }

void StaticHelper::AddPlayerFuel(int32_t _value) {
  UserSetting& fuel = Setting(UserKey::CurrentFuel_Id);
  // The fraction is kept in the row although GetPlayerFuel shows whole units: 4.7 plus 2 is stored
  // as 6.7 and read as 6.
  fuel.setDoubleValue(fuel.getDoubleValue() + _value);
  SaveUserProfile_Locally();
}

// Overwrites any stored fraction and, unlike AddPlayerFuel, does not save; the caller has to.
void StaticHelper::SetPlayerFuel(int32_t _value) { Setting(UserKey::CurrentFuel_Id).setDoubleValue(_value); }

void StaticHelper::AddExpValue(double _exp) {
  UserProfile& up = Profile();
  // At level 100 experience is no longer collected, and the stored value stays as it was.
  if (up.getUserLevel() > 99) return;
  int64_t total = int64_t{up.getUserExp()} + Truncate<int32_t>(_exp);
  float threshold = VelkFormula::GetNextLevelUpExp();
  // The total must exceed the threshold: at 100, a total of 100 is stored as experience, while 101
  // raises the level and restarts at 0.
  if (static_cast<float>(total) > threshold) {
    up.setUserLevel(up.getUserLevel() + 1);
    // The table's base attack column holds the fuel maximum here. It is read for the new level, so
    // the level has to be raised first.
    double maxFuel = VelkDatabase::GetPlayerInfo(up.getUserLevel())->getBaseAtk();
    // Levelling up refills the tank but never takes fuel away: with a maximum of 20, 12 becomes 20
    // and a surplus of 30 stays 30.
    if (GetPlayerFuel() <= maxFuel) SetPlayerFuel(Truncate<int32_t>(maxFuel));
    // Listeners see the new level and the refilled fuel, but still the old experience, which is
    // reset only after they return.
    ProfileNotices::shooterLevelReached.Raise(up.getUserLevel());
    up.setUserExp(0);
  } else {
    up.setUserExp(Saturate(total));
  }
}

void StaticHelper::AddFloor(int32_t _value) {
  UserProfile& up = Profile();
  up.setUserCurrentFloor(up.getUserCurrentFloor() + _value);
}

int32_t StaticHelper::GetFloor() { return Profile().getUserCurrentFloor(); }
int32_t StaticHelper::GetAddMissionId() { return Setting(UserKey::LastMissionAddId).getIntValue(); }

// ---- settings ---------------------------------------------------------------------

const std::shared_ptr<UserSetting>& StaticHelper::GetUserSetting(int32_t _id) {
  // Hands out the map's own pointer by reference. Copy it if the row must outlive a change to the
  // map.
  return At(*Profile().getUserSettingMap(), _id, "userSettingMap");
}

void StaticHelper::AddUserSettingInt(int32_t _id, int32_t _value) {
  UserSetting& s = Setting(_id);
  // Changes the row in memory only; it reaches the file with the next save. The double variant
  // below works the same way.
  s.setIntValue(s.getIntValue() + _value);
}

void StaticHelper::AddUserSettingDouble(int32_t _id, double _value) {
  UserSetting& s = Setting(_id);
  s.setDoubleValue(s.getDoubleValue() + _value);
}

// The row's int is the on/off switch and its double the volume. SetSound and SetMusic write only
// the volume, so at volume 0 the switch still reads as on.
bool StaticHelper::haveSound() { return Setting(UserKey::SoundOption_Id).getIntValue() > 0; }
bool StaticHelper::haveMusic() { return Setting(UserKey::MusicOption_Id).getIntValue() > 0; }
float StaticHelper::SoundVolume() { return static_cast<float>(Setting(UserKey::SoundOption_Id).getDoubleValue()); }
float StaticHelper::MusicVolume() { return static_cast<float>(Setting(UserKey::MusicOption_Id).getDoubleValue()); }
void StaticHelper::SetSound(float _f) { Setting(UserKey::SoundOption_Id).setDoubleValue(_f); }
void StaticHelper::SetMusic(float _f) { Setting(UserKey::MusicOption_Id).setDoubleValue(_f); }
float StaticHelper::MouseSensitivity() { return static_cast<float>(Setting(UserKey::SenOption_Id).getDoubleValue()); }
void StaticHelper::SetMouseSen(float _f) { Setting(UserKey::SenOption_Id).setDoubleValue(_f); }
// The language id is kept in the double value, not in the int.
int32_t StaticHelper::GetLanguageId() { return Truncate<int32_t>(Setting(UserKey::LanguageStatus).getDoubleValue()); }

bool StaticHelper::CheckMoneyBonus() { return BoostRunning(UserKey::MoneyBoost); }
bool StaticHelper::CheckHealthBonus() { return BoostRunning(UserKey::HealthBoost); }
bool StaticHelper::CheckSpeedBonus() { return BoostRunning(UserKey::SpeedBoost); }
bool StaticHelper::CheckDamageBonus() { return BoostRunning(UserKey::DamageBoost); }

// ---- owned things -------------------------------------------------------------------

const std::shared_ptr<UserWeapon>& StaticHelper::GetUserWeapon(int32_t id) {
  return At(*Profile().getUserWeaponMap(), id, "userWeaponMap");
}
// The setting's own id is the key, not its value, so the setting row and the weapon must share one
// id.
const std::shared_ptr<UserWeapon>& StaticHelper::GetUserWeapon(const UserSetting& _us) { return GetUserWeapon(_us.getId()); }
const std::shared_ptr<UserWeapon>& StaticHelper::GetUserCar(const UserSetting& _us) {
  return At(*Profile().getUserVehicleMap(), _us.getId(), "userVehicleMap");
}
const std::shared_ptr<UserWeapon>& StaticHelper::GetUserCar() {
  // Returns the car in the equip slot, whereas the overload taking a setting looks among all owned
  // vehicles. An empty slot makes it throw.
  return At(*Profile().getUserEquiped(), UserKey::Car_EquipPos_Id, "userEquiped");
}
const std::shared_ptr<UserWeapon>& StaticHelper::GetUserCurentCar() { return GetUserCar(); }

void StaticHelper::SetUserCar(std::shared_ptr<UserWeapon> _uw) {
  auto& equipped = *Profile().getUserEquiped();
  // The pointer came in by value, so the car survives this erase even when the caller passed the
  // reference returned by GetUserCar.
  equipped.erase(UserKey::Car_EquipPos_Id);
  equipped.insert_or_assign(UserKey::Car_EquipPos_Id, std::move(_uw));
}

const std::shared_ptr<UserShop>& StaticHelper::GetCityBuilding(int32_t _city, int32_t _index) {
  return At(*Town(_city).getBuildingMap(), _index, "BuildingMap");
}

void StaticHelper::AddWeaponAmount(const UserWeapon& _uw, int32_t _amount) {
  // Only the id of _uw is used; the amount changes on the owned record, so a different object with
  // the same id may be passed.
  UserWeapon& owned = *GetUserWeapon(_uw.getId());
  owned.setAmount(owned.getAmount() + _amount);
  // Sent after the change so that the event carries the new amount. Nothing is saved here.
  StageAnalyticsManager::BuyWeaponEvent(owned);
}

void StaticHelper::AddWeaponLv(const UserWeapon& _uw, int32_t _lv) {
  // Cars live in a map of their own, so the type of _uw must be right: it decides where the id is
  // looked up.
  const auto& map = _uw.getType() == UserKey::ItemType::Car ? Profile().getUserVehicleMap() : Profile().getUserWeaponMap();
  UserWeapon& owned = *At(*map, _uw.getId(), _uw.getType() == UserKey::ItemType::Car ? "userVehicleMap" : "userWeaponMap");
  owned.setLevel(owned.getLevel() + _lv);
  StageAnalyticsManager::UpgradeWeaponEvent(owned);
}

int32_t StaticHelper::CheckHaveAutoHeal() {
  int32_t slot = -1;
  const auto& equipped = *Profile().getUserEquiped();
  // The loop does not stop at a hit, so a later slot wins: medkits in 3 and 5 give 5.
  for (int32_t s : {3, 4, 5}) {
    auto it = equipped.find(s);
    // An unfilled slot is normal here, so it is looked up with find; At would throw.
    if (it == equipped.end() || !it->second) continue;
    const UserWeapon& w = *it->second;
    if (w.getType() == UserKey::ItemType::Medicine && w.getIndex() == 4 && w.getAmount() >= 1) slot = s;
  }
  return slot;
}

// ---- damage ---------------------------------------------------------------------------

float StaticHelper::GetDamage(const UserWeapon& _uw) { return DamageAt(_uw.getId(), _uw.getLevel()); }
// 2001 to 2004 are weapon ids. The damage follows the level of the player's own record, so each
// must exist in the owned weapon map.
float StaticHelper::GetGrenadeDamage() { return OwnedDamage(2001); }
float StaticHelper::GetSmokeDamage() { return OwnedDamage(2002); }
float StaticHelper::GetFlashDamage() { return OwnedDamage(2003); }
float StaticHelper::GetRPGDamage() { return OwnedDamage(2004); }

// ---- skills ---------------------------------------------------------------------------

int32_t StaticHelper::skillLvIdentifier(int32_t _type, std::string_view _skill) {
  std::string_view group;
  switch (_type) {
    case 0: group = "HG"; break;
    case 1: group = "SMG"; break;
    case 2: group = "SNI"; break;
    case 3: group = "SG"; break;
    default: group = "ETC"; break;
  }
  // Type 1 with "AMMO" becomes "Skill_SMG_AMMO". The spelling must match the skill names in
  // UserKey exactly.
  std::string name = "Skill_" + std::string(group) + "_" + std::string(_skill);
  auto id = UserKey::FindSkill(name);
  // An unknown name fails here with the name in the message; a known skill without a setting row
  // fails in the lookup below instead.
  if (!id) throw std::out_of_range("UserKey.Skill: no skill named " + name);
  return Truncate<int32_t>(Setting(*id).getDoubleValue());
}

namespace {
// Any value outside 0 to 3 would do: it makes skillLvIdentifier fall to its default group, ETC.
constexpr int32_t kGeneral = -100;
float L(int32_t type, std::string_view skill) { return static_cast<float>(StaticHelper::skillLvIdentifier(type, skill)); }
}  // namespace

// Bonuses are fractions, not percentages: level 5 gives 0.1, or 10 percent more.
float StaticHelper::GetSkillAmmoPlus(int32_t t) { return L(t, "AMMO") * 0.02f; }
float StaticHelper::GetSkillAmmoPlus(const UserWeapon& w) { return GetSkillAmmoPlus(w.getGunType()); }
float StaticHelper::GetSkillDmgPlus(int32_t t) { return L(t, "DMG") * 0.05f; }
float StaticHelper::GetSkillDmgPlus(const UserWeapon& w) { return GetSkillDmgPlus(w.getGunType()); }
// The constant applies without the skill too: level 0 gives 0.05, level 5 gives 0.15.
float StaticHelper::GetSkillCriRate(int32_t t) { return L(t, "CRI_RATE") * 0.02f + 0.05f; }
float StaticHelper::GetSkillCriRate(const UserWeapon& w) { return GetSkillCriRate(w.getGunType()); }
// Level 0 gives 0.2, level 10 gives 0.5.
float StaticHelper::GetSkillCriDmg(int32_t t) { return L(t, "CRI_DMG") * 0.03f + 0.2f; }
float StaticHelper::GetSkillCriDmg(const UserWeapon& w) { return GetSkillCriDmg(w.getGunType()); }
float StaticHelper::GetSkillAim(int32_t t) { return L(t, "AIM") * 0.05f; }
float StaticHelper::GetSkillAim(const UserWeapon& w) { return GetSkillAim(w.getGunType()); }
float StaticHelper::GetSkillRecoil(int32_t t) { return L(t, "RECOIL") * 0.04f; }
float StaticHelper::GetSkillRecoil(const UserWeapon& w) { return GetSkillRecoil(w.getGunType()); }
// The bare level, with no factor applied, unlike the other weapon skills.
float StaticHelper::GetSkillRange(int32_t t) { return L(t, "RANGE"); }
float StaticHelper::GetSkillRange(const UserWeapon& w) { return GetSkillRange(w.getGunType()); }
float StaticHelper::GetSkillHealth() { return L(kGeneral, "HEALTH") * 2.0f; }
float StaticHelper::GetSkillShield() { return static_cast<float>(skillLvIdentifier(kGeneral, "SHIELD") * 2); }
float StaticHelper::GetSkillMedSave() { return L(kGeneral, "MEDPACK_SAVE") * 0.025f; }
float StaticHelper::GetSkillMedBetter() { return L(kGeneral, "MEDPACK_BETTER") * 0.05f; }
float StaticHelper::GetSkillAmmoPene() { return L(kGeneral, "AMMO_PENE") * 0.015f; }
bool StaticHelper::GetSkillAmmoPene_Will() {
  // The fraction is turned into percent to match the roll: level 10 gives 0.15, so rolls below 15
  // succeed. The strict comparison makes sure a roll of 0 fails at level 0.
  return static_cast<float>(VelkUtils::Throw100D()) < GetSkillAmmoPene() * 100.0f;
}
float StaticHelper::GetSkillAmmoSave() { return L(kGeneral, "AMMO_SAVE") * 0.025f; }
float StaticHelper::GetSkillBombSave() { return L(kGeneral, "BOMB_SAVE") * 0.025f; }
float StaticHelper::GetSkillBombArea() { return L(kGeneral, "BOMB_AREA") * 0.05f; }
float StaticHelper::GetSkillWeaSwi() { return L(kGeneral, "WEAPON_SWITCH") * 0.05f; }
float StaticHelper::GetSkillCQBDmg() {
  int32_t lv = skillLvIdentifier(kGeneral, "CQB_DMG");
  // Grows faster than the level: 0, 6, 14, 24 for levels 0 to 3.
  return static_cast<float>(lv * (lv + 5));
}
float StaticHelper::GetSkillCQBSpeed() { return L(kGeneral, "CQB_SPEED") * 0.04f; }
float StaticHelper::GetSkillCQBEvad() { return L(kGeneral, "CQB_EVAD") * 0.04f; }

// Level 1 without the skill has 100 health; level 10 with skill level 5 has 10 + 99 + 10 = 119.
int32_t StaticHelper::GetMaxHp(int32_t _lv) { return _lv + 99 + Truncate<int32_t>(GetSkillHealth()); }
int32_t StaticHelper::GetCurrentMaxHp() { return GetMaxHp(Profile().getUserLevel()); }

// ---- stage rewards --------------------------------------------------------------------

int32_t StaticHelper::GetStageFuelCost(int32_t _stage) { return Truncate<int32_t>(StageRow(_stage).getFuelCost()); }
int32_t StaticHelper::GetStageBaseCoin(int32_t _stage) { return Truncate<int32_t>(StageRow(_stage).getBaseCoin()); }

float StaticHelper::GetStageCoin(int32_t _stage, int32_t _diff) {
  const StageReward& row = StageRow(_stage);
  // Difficulties count from 1. Anything else, including the 0 that stands for no choice on the
  // world map, pays the plain base. The result keeps its fraction.
  switch (_diff) {
    case 1: return static_cast<float>(row.getBaseCoin() * row.getDiffEasy());
    case 2: return static_cast<float>(row.getBaseCoin() * row.getDiffNormal());
    case 3: return static_cast<float>(row.getBaseCoin() * row.getDiffHard());
    default: return static_cast<float>(row.getBaseCoin());
  }
}

int32_t StaticHelper::GetStageBaseExp(int32_t _stage) { return Truncate<int32_t>(StageRow(_stage).getBaseExp()); }
int32_t StaticHelper::GetStageExp(int32_t _stage) { return GetStageBaseExp(_stage); }
int32_t StaticHelper::GetStageBaseCoin_T(int32_t _stage) {
  // Here the number is the row key itself: 7 reads row 7, while GetStageBaseCoin(7) reads row 3.
  return Truncate<int32_t>(VelkDatabase::GetStageReward(_stage)->getBaseCoin());
}
int32_t StaticHelper::GetStageExp_T(int32_t _stage) {
  return Truncate<int32_t>(VelkDatabase::GetStageReward(_stage)->getBaseExp());
}

// ---- towns --------------------------------------------------------------------------------

float StaticHelper::GetTotalIncomePerHour() {
  float sum = 0;
  for (int32_t town = 1; town <= 10; ++town) AddTownIncome(town, sum);
  return sum;
}
float StaticHelper::GetTotalIncomePerHour(int32_t cityPos) {
  float sum = 0;
  AddTownIncome(cityPos, sum);
  return sum;
}
float StaticHelper::getTotalProfit(int32_t cityPos) {
  // The towns' profits are separate setting rows with consecutive ids, found by adding the town
  // number to the base id.
  return static_cast<float>(Setting(UserKey::Profile_CityTotalProfit + cityPos).getDoubleValue());
}
float StaticHelper::getOwnBuildingNum(int32_t cityPos) { return static_cast<float>(OwnedBuildings(cityPos, -1)); }
int32_t StaticHelper::GetTotalCasino() { return OwnedOfKind(UserKey::CityBuildType::Casino); }
int32_t StaticHelper::GetTotalHotel() { return OwnedOfKind(UserKey::CityBuildType::Hotel); }
int32_t StaticHelper::GetTotalWeed() { return OwnedOfKind(UserKey::CityBuildType::Weed); }
int32_t StaticHelper::GetTotalSalon() { return OwnedOfKind(UserKey::CityBuildType::Salon); }
int32_t StaticHelper::GetTotalLandscape() { return OwnedOfKind(UserKey::CityBuildType::Landscape); }

int32_t StaticHelper::GetTotalMissionAmount() {
  int32_t n = 0;
  for (int32_t town = 1; town <= 10; ++town) {
    const UserCity& city = Town(town);
    for (int32_t slot = 0; slot < 4; ++slot) {
      // A negative value marks a free slot, so 0 counts as a mission. All four slots must exist in
      // the map.
      if (At(*city.getMissionMap(), slot, "MissionMap")->getIntValue() >= 0) ++n;
    }
    // Waiting missions count as well, on top of the four slots.
    n += static_cast<int32_t>(city.getWaitMissionMap()->size());
  }
  return n;
}

int32_t StaticHelper::GetCurrentCityTime() {
  // The row counts hours without wrapping; 50.5 hours gone is 2.5 on the third day, so hour 2.
  return Truncate<int32_t>(std::fmod(Setting(UserKey::Time_HourGone).getDoubleValue(), 24.0));
}

bool StaticHelper::GetIsDayTime() {
  int32_t hour = GetCurrentCityTime();
  // The hour is already cut to a whole number, so day runs from 7:00 to 17:59.
  return hour >= 7 && hour <= 17;
}

// ---- time ------------------------------------------------------------------------------------

int64_t StaticHelper::getTimeNowInEpochLong() {
  // Both sides are UTC, so the eight hours play no part here.
  return Truncate<int64_t>((platform::Clock::UtcNow() - kEpoch).TotalMilliseconds());
}

platform::DateTime StaticHelper::getTimeFromEpochLong(int64_t _ms) {
  // Added as milliseconds: exact within the calendar's range, clamped beyond it.
  return kEpoch.AddTicks(kEightHours).AddMilliseconds(static_cast<double>(_ms));
}

// Starts from UTC, so the time zone set on the device has no effect.
platform::DateTime StaticHelper::getTimeNow() { return platform::Clock::UtcNow().AddTicks(kEightHours); }

int64_t StaticHelper::getTimeInEpochLong(platform::DateTime _time) {
  // The inverse of getTimeFromEpochLong: 1970-01-01 08:00 gives 0.
  return Truncate<int64_t>((_time.AddTicks(-kEightHours) - kEpoch).TotalMilliseconds());
}

void StaticHelper::DispatchAfter(platform::Component& parent, std::function<void()> work, float time) {
  parent.StartRoutine(RunAfterTime(std::move(work), time));
}

// The work is taken by value so that it lives in the routine's frame during the wait; a reference
// could dangle once the caller has returned.
platform::Routine StaticHelper::RunAfterTime(std::function<void()> work, float waitTime) {
  co_await platform::Wait(waitTime);
  if (work) work();
  // Frees whatever the work captured at once, not only when the routine's frame is destroyed.
  work = nullptr;
}

}  // namespace game
