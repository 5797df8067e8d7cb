/*
 * Works out the shooter world's numbers on demand from three sources: the rows of VelkDatabase,
 * the running stage and difficulty in StageProgress, and the player's profile. Strength values are
 * products of a global row and, depending on the value, a career row, a stage row or both. Weapon
 * upgrade prices and times also look into the shop's queue, so ordering an upgrade changes the
 * next quote. Rows and profile entries are mostly dereferenced as they come, so the tables and the
 * profile have to be loaded before a call. The one thing kept between calls is the list of stage
 * keys already reported as missing.
 */
#include "rules/VelkFormula.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "data/IntMap.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/RulesNotices.h"
#include "tables/shooter/StageEnemyFactor.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/UserWeaponInfo.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {

namespace {
const StageEnemyFactor& GlobalRow() { return *VelkDatabase::GetStageFactor(VelkDatabase::kBaseFactorKey); }
// The running stage's row; a negative stage plays on row 1 (StageFactorKey).
// A stage beyond the table is a fault of the content: it plays on row 1 too,
// with one error naming the stage and the key.
const StageEnemyFactor& StageRow() {
  const int32_t stage = StageProgress::scenarioStage;
  const int32_t key = VelkDatabase::StageFactorKey(stage);
  auto& map = VelkDatabase::StageFactorInformationMap;
  // A key that is present with an empty row pointer counts as missing too.
  if (auto it = map.find(key); it != map.end() && it->second) return *it->second;
  // Lives for the whole run and holds keys, not stages, so repeated calls log a missing row once,
  // and a second stage with the same key adds no further error.
  static std::vector<int32_t> reported;
  if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
    reported.push_back(key);
    platform::Log::Errorf("VelkFormula: stage {} has no stage factor row {}; using row 1", stage, key);
  }
  return *VelkDatabase::GetStageFactor(1);
}
// The enum's number is the table key, so renumbering NpcStrength changes which row is read.
const StageEnemyFactor& CareerRow(NpcStrength ns) {
  return *VelkDatabase::GetCareerFactor(static_cast<int32_t>(ns));
}
const UserWeaponInfo& TableRow(const UserWeapon& w) { return *VelkDatabase::GetWeaponInfo(w.getId()); }
const UserProfile& Profile() { return *StaticHelper::GetUserProfile(); }
float F(double v) { return static_cast<float>(v); }

// Seconds from now to the shop's upgrade finish, by the clock that ignores
// changes of the device clock.
double SecondsLeft(const UserShop& s) {
  // The finish time is stored as an OLE Automation date, a count of days with the time of day as
  // the fraction. The difference turns negative once that moment has passed.
  platform::DateTime finish = platform::DateTime::FromOADate(s.getFinishTime());
  return (finish - platform::Clock::Now()).TotalSeconds();
}
}  // namespace

// ---- enemies and stage rewards -------------------------------------------

float VelkFormula::GetEnemyHP(const NPCScript*, NpcStrength _ns) {
  // Health is the one enemy value here that uses all three rows; damage, shot speed and defence
  // leave the stage row out.
  float hp = F(GlobalRow().getBaseHp()) * F(CareerRow(_ns).getBaseHp()) * F(StageRow().getBaseHp());
  int32_t d = StageProgress::worldMapDifficulty;
  // Other difficulties leave the product as it is: 200 becomes 250 on difficulty 2 and 360 on 3.
  if (d == 2) hp *= 1.25f;
  if (d == 3) hp *= 1.8f;
  return hp;
}

// Neither stage nor difficulty enters here, so a career hits equally hard on each stage.
float VelkFormula::GetEnemyDmg(const NPCScript*, NpcStrength _ns) {
  return F(GlobalRow().getBaseAtk()) * F(CareerRow(_ns).getBaseAtk());
}

float VelkFormula::GetEnemyShotSpeed(const NPCScript*, NpcStrength _ns) {
  return F(GlobalRow().getBaseAspd()) * F(CareerRow(_ns).getBaseAspd());
}

float VelkFormula::GetEnemyDef(const NPCScript*, NpcStrength _ns) {
  return F(GlobalRow().getBaseDef()) * F(CareerRow(_ns).getBaseDef());
}

float VelkFormula::GetEnemyMissChance() {
  int32_t s = StageProgress::scenarioStage;
  // The linear part falls from 25 at stage 0 to 0 at stage 170.
  float m = static_cast<float>(170 - s) / 170.0f * 25.0f;
  // The bounds are tested in rising order, so one bonus at most applies. Stage 20 gives about 22.1
  // + 10 + 10 = 42.1, stage 21 about 21.9 + 5 + 10 = 36.9.
  if (s <= 20)
    m += 10.0f;
  else if (s <= 40)
    m += 5.0f;
  else if (s <= 60)
    m += 3.0f;
  return m + 10.0f;
}

float VelkFormula::GetEnemyVehHP(const VehicleScript*, int32_t) {
  return F(GlobalRow().getVehHP()) * F(StageRow().getVehHP());
}

float VelkFormula::GetEnemyVehDef(const VehicleScript*, int32_t) {
  float def = F(GlobalRow().getVehDef()) * F(StageRow().getVehDef());
  int32_t d = StageProgress::worldMapDifficulty;
  // A flat point for both harder difficulties, where enemy health is scaled by a factor instead;
  // vehicle health ignores difficulty.
  if (d == 2 || d == 3) def += 1.0f;
  return def;
}

float VelkFormula::GetVillHP() { return F(GlobalRow().getVillHp()) * F(StageRow().getVillHp()); }

float VelkFormula::GetVillCarHP() { return F(GlobalRow().getVillVehHp()) * F(StageRow().getVillVehHp()); }

float VelkFormula::GetStageReward(int32_t _id, int32_t _diff) {
  const StageReward& row = *VelkDatabase::GetStageReward(VelkDatabase::StageGroupKey(_id));
  double b = row.getBaseCoin();
  switch (_diff) {
    case 1: return F(b * row.getDiffEasy());
    case 2: return F(b * row.getDiffNormal());
    case 3: return F(b * row.getDiffHard());
    // A difficulty outside 1 to 3 pays the base coins unscaled.
    default: return F(b);
  }
}

// ---- weapons and shops ----------------------------------------------------

int32_t VelkFormula::QueuedUpgrades(const UserWeapon& _uw) {
  // An item's type is the key of the shop that makes it.
  const UserShop& shop = *At(Profile().getUserShopMap(), _uw.getType(), "userShopMap");
  const auto& queue = *shop.getProduceQueue();
  int32_t n = 0;
  for (int32_t k = 0; k < 4; ++k) {
    // The queue is keyed by slot position and may have gaps, so an absent key is an empty slot and
    // the scan must go on past it.
    auto it = queue.find(k);
    if (it == queue.end()) continue;
    const UserSetting& job = *it->second;
    // Both tests are needed: the queue can hold jobs of another kind for this weapon, and upgrades
    // of other weapons.
    if (job.getStringValue() == UserKey::ShopFactory_Upgrade && job.getId() == _uw.getId()) ++n;
  }
  return n;
}

float VelkFormula::GetWeaponUpgradeCost(const UserWeapon& _uw) {
  const UserWeaponInfo& row = TableRow(_uw);
  // Queued upgrades count as levels already gained, so each further order is priced one step
  // higher. Level 3 with one queued gives 3 steps; with cost 100, factor 0.5 and increment 20 that
  // is 100 * 2.5 + 60 = 310.
  double steps = double(QueuedUpgrades(_uw) + _uw.getLevel() - 1);
  return F(row.getUpgradeCost() * (row.getUpgradeFactor() * steps + 1.0) + row.getUpgradeIns() * steps);
}

// With level 3, one queued, base 60, factor 0.5 and increment 10, the result is 60 * (1 + 1 + 1) +
// 10 * 3 = 210.
float VelkFormula::GetWeaponUpgradeTime(const UserWeapon& _uw) {
  const UserWeaponInfo& row = TableRow(_uw);
  int32_t n = QueuedUpgrades(_uw);
  int32_t lv = _uw.getLevel();
  // The queued count sits outside the factor here, unlike in the cost.
  return F(row.getUpTimeBase() * (row.getUpTimeFactor() * double(lv - 1) + 1.0 + double(n)) +
           row.getUpTimeIns() * double(n + lv - 1));
}

int32_t VelkFormula::GetWeaponUnlockLv(const UserWeapon& _uw) { return TableRow(_uw).getUnlockLevel(); }
float VelkFormula::GetWeaponUnlockCost(const UserWeapon& _uw) { return F(TableRow(_uw).getUnlockCost()); }
float VelkFormula::GetWeaponProduceCost(const UserWeapon& _uw) { return F(TableRow(_uw).getPrice()); }
// Production time is read from the reload-time column, so editing that column changes shop timing.
float VelkFormula::GetWeaponProduceTime(const UserWeapon& _uw) { return F(TableRow(_uw).getReloadTime()); }
float VelkFormula::GetWeaponNeedShopLv(const UserWeapon&) { return 0.0f; }
bool VelkFormula::GetWeaponCanUpgrade(const UserWeapon&) { return true; }

float VelkFormula::GetWeaponDiamondCost(const UserWeapon& _uw) {
  if (_uw.getType() == 3) return 5.0f;  // coffee
  // Ten per blue still missing: 5 held of 8 needed costs 30.
  return static_cast<float>((_uw.getUnlockBlue() - _uw.getCurrnetBlue()) * 10);
}

float VelkFormula::GetWeaponProgressSkipCost(int32_t _second) {
  // The fraction is kept, unlike in GetShopGemToSkip: 90 seconds give 2.5.
  return static_cast<float>(_second) / 60.0f + 1.0f;
}

float VelkFormula::GetWeaponDmage(const UserWeapon& _uw) {
  return F(_uw.getDamageBase() + double(_uw.getLevel() - 1) * _uw.getDamageFactor());
}

// Cars keep their shield in the damage columns. Level 1 is the bare base; with base 100 and factor
// 15, level 3 gives 130.
float VelkFormula::GetCarCurrentShield(const UserWeapon& _uw) {
  return F(_uw.getDamageBase() + _uw.getDamageFactor() * double(_uw.getLevel() - 1));
}

float VelkFormula::GetCarNextShield(const UserWeapon& _uw) {
  // Uses the level without the minus one, which is the current formula one level on: 145 for the
  // same car.
  return F(_uw.getDamageBase() + _uw.getDamageFactor() * double(_uw.getLevel()));
}

float VelkFormula::GetCurrentCarShield() {
  return GetCarCurrentShield(*At(Profile().getUserEquiped(), UserKey::Car_EquipPos_Id, "userEquiped"));
}

std::vector<std::shared_ptr<UserWeapon>> VelkFormula::GetShopNextUnlockWeapon(const UserShop& _us) {
  // What the shop's next level brings: its items unlocked at that level, as
  // the player's own records so the page can tell owned from not owned.
  std::vector<std::shared_ptr<UserWeapon>> out;
  const UserProfile& p = Profile();
  for (const auto& [id, row] : VelkDatabase::WeaponInformationMap) {
    if (row->getType() != _us.getId() || row->getUnlockLevel() != _us.getLevel() + 1) continue;
    // An item with a record in neither map is left out of the result; the break keeps it from
    // being listed twice.
    for (const auto* map : {p.getUserWeaponMap().get(), p.getUserVehicleMap().get()}) {
      auto it = map->find(id);
      if (it != map->end()) {
        out.push_back(it->second);
        break;
      }
    }
  }
  return out;
}

float VelkFormula::GetShopUpgradeCost(const UserShop& _us) { return static_cast<float>(_us.getLevel() + 1); }

// One minute per level, so level 0 yields 0, the case GetShopCoinToReturn tests before dividing.
float VelkFormula::GetShopUpgradeTime(const UserShop& _us) { return static_cast<float>(_us.getLevel() * 60); }

int32_t VelkFormula::GetShopAvailableSlot(const UserShop& _us) {
  // The 4 must match the slot count scanned in QueuedUpgrades.
  return 4 - static_cast<int32_t>(_us.getProduceQueue()->size());
}

bool VelkFormula::CheckShopSlotAvailable(const UserShop& _us, int32_t _pos) {
  return _us.getProduceQueue()->find(_pos) == _us.getProduceQueue()->end();
}

float VelkFormula::GetShopGemToSkip(const UserShop& _us) {
  // Each started minute costs one gem: 59 seconds left give 1, 125 seconds give 3.
  double gems = std::trunc(SecondsLeft(_us) / 60.0) + 1.0;
  // A finished upgrade costs nothing to skip; never a negative price.
  return F(std::max(0.0, gems));
}

float VelkFormula::GetShopCoinToReturn(const UserShop& _us) {
  float time = GetShopUpgradeTime(_us);
  if (time == 0.0f) return 0.0f;  // a level-0 shop has nothing to refund
  float left = F(SecondsLeft(_us));
  // Refunds the share of the time not yet used up as already elapsed, rounded toward zero: at
  // level 2 the cost is 3 and the time 120, so 30 seconds left give 3 * 0.75 = 2.25, paid as 2.
  return std::trunc(GetShopUpgradeCost(_us) * (1.0f - left / time));
}

// ---- player level, skills and town ------------------------------------------

float VelkFormula::GetNextLevelUpExp() { return static_cast<float>(GetPlayerNextLevelExp()); }

int32_t VelkFormula::GetPlayerNextLevelExp() {
  // Player rows carry the experience threshold in the base-health column, and the fuel maximum
  // below in the base-attack column.
  return static_cast<int32_t>(VelkDatabase::GetPlayerInfo(Profile().getUserLevel())->getBaseHp());
}

int32_t VelkFormula::GetPlayerMaxFuel() {
  return static_cast<int32_t>(VelkDatabase::GetPlayerInfo(Profile().getUserLevel())->getBaseAtk());
}

int32_t VelkFormula::GetSKilPointLeft() {
  const UserProfile& p = Profile();
  const auto& settings = *p.getUserSettingMap();
  int64_t spent = 0;
  // Sums one continuous id range, so every setting stored between these bounds counts as spent
  // points; ids without a setting cost nothing.
  for (int32_t id = UserKey::Skill_HG_ID; id <= UserKey::Skill::Skill_ETC_ID + 98; ++id) {
    auto it = settings.find(id);
    if (it != settings.end()) spent += static_cast<int64_t>(it->second->getDoubleValue());
  }
  // Level 1 grants no point and each later level one: level 10 with 6 spent leaves 3.
  return static_cast<int32_t>(int64_t(p.getUserLevel()) - 1 - spent);
}

int32_t VelkFormula::GetSKillUnlockLv(const UserSetting&) { return 0; }
int32_t VelkFormula::GetSKillUnlockLv(int32_t) { return 0; }

// The skill id is taken from the setting's integer value, not from its own id.
float VelkFormula::GetSKillFactor(const UserSetting& _us) { return GetSKillFactor(_us.getIntValue()); }

float VelkFormula::GetSKillFactor(int32_t _i) {
  // Splits the id into its hundred and the rest: 203 becomes group 200 and skill 3.
  int32_t group = static_cast<int32_t>(static_cast<float>(_i) / 100.0f) * 100;
  int32_t k = _i % 100;
  int32_t gunClass = -1;
  if (group == UserKey::Skill_HG_ID) gunClass = 0;
  if (group == UserKey::Skill::Skill_SMG_ID) gunClass = 1;
  if (group == UserKey::Skill::Skill_SNI_ID) gunClass = 2;
  if (group == UserKey::Skill::Skill_SG_ID) gunClass = 3;
  // A gun group returns from inside this switch in each case, so its numbers above 7 give 0 and
  // never reach the general skills.
  if (gunClass >= 0) {
    switch (k) {
      case 1: return static_cast<float>(StaticHelper::GetSkillAmmoPlus(gunClass));
      case 2: return static_cast<float>(StaticHelper::GetSkillDmgPlus(gunClass));
      case 3: return static_cast<float>(StaticHelper::GetSkillCriRate(gunClass));
      case 4: return static_cast<float>(StaticHelper::GetSkillCriDmg(gunClass));
      case 5: return static_cast<float>(StaticHelper::GetSkillAim(gunClass));
      case 6: return static_cast<float>(StaticHelper::GetSkillRecoil(gunClass));
      case 7: return static_cast<float>(StaticHelper::GetSkillRange(gunClass));
      default: return 0.0f;
    }
  }
  // Ids outside the four gun groups all land here, whatever their hundred.
  switch (k) {
    case 1: return static_cast<float>(StaticHelper::GetSkillHealth());
    case 2: return static_cast<float>(StaticHelper::GetSkillShield());
    case 3: return static_cast<float>(StaticHelper::GetSkillMedSave());
    case 4: return static_cast<float>(StaticHelper::GetSkillMedBetter());
    case 5: return static_cast<float>(StaticHelper::GetSkillAmmoPene());
    case 6: return static_cast<float>(StaticHelper::GetSkillAmmoSave());
    case 7: return static_cast<float>(StaticHelper::GetSkillBombSave());
    case 8: return static_cast<float>(StaticHelper::GetSkillBombArea());
    case 9: return static_cast<float>(StaticHelper::GetSkillWeaSwi());
    case 10: return static_cast<float>(StaticHelper::GetSkillCQBDmg());
    case 11: return static_cast<float>(StaticHelper::GetSkillCQBSpeed());
    case 12: return static_cast<float>(StaticHelper::GetSkillCQBEvad());
    default: return 0.0f;
  }
}

float VelkFormula::GetCurrentStageCoin() {
  int32_t floor = Profile().getUserCurrentFloor();
  // Ten more coins per five full floors: floor 12 gives 2 * 10 + 100 = 120.
  return static_cast<float>(static_cast<int32_t>(static_cast<float>(floor) / 5.0f) * 10 + 100);
}

float VelkFormula::GetCurrentStageExp() {
  int32_t floor = Profile().getUserCurrentFloor();
  // Two more per ten full floors: floor 23 gives 24.
  return static_cast<float>(static_cast<int32_t>(static_cast<float>(floor) / 10.0f) * 2 + 20);
}

float VelkFormula::GetBuildingPrice(const UserShop& _us) {
  int32_t b = _us.getBuildStatus();
  int32_t p = _us.getPurchased();
  // The first purchase adds nothing and each later one 1000: build status 1 with 2 purchased costs
  // 1200.
  int32_t price = b * 100 + 100 + (p * 1000 - 1000);
  // Doubling comes last and covers the purchase share too: status 4 with 1 purchased is 500,
  // charged as 1000.
  if (b == 4) price *= 2;
  return static_cast<float>(price);
}

}  // namespace game
