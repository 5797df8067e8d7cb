/*
 * Turns floor, level and defence power into the city's stats, rewards, costs and timers. The usual
 * path is a float formula, often a power, then one rounding step whose direction is part of the
 * rule; coin and experience rewards then take the player's bonus on the already rounded base.
 * Floor-based rules read GameData and defender or buddy stats read the tables, so both must be
 * filled before the call. The level-cost table is the one thing kept between calls. The list
 * helpers at the end work on copies and their arguments alone.
 */
#include "rules/Formula.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

int32_t Round(float value) { return platform::Math::RoundHalfEvenToInt(static_cast<double>(value)); }
int32_t Floor(float value) { return platform::Math::FloorToInt(value); }
int32_t Ceil(float value) { return platform::Math::CeilToInt(value); }
// The power of two floats, as the engine's float power: taken in double and
// narrowed once, so the result is the float nearest the true power.
float Pow(float a, float b) { return static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(b))); }

// a + floor(a x bonus), the product in float.
int64_t WithCoinBonus(int64_t base) {
  // Only the bonus part goes through float; the base is added as an integer, so a large coin
  // amount loses no digits of its own. A base of 10 with a bonus of 0.25 gives 10 + floor(2.5) =
  // 12.
  return base + Floor(static_cast<float>(base) * GameData::localCoinBonus());
}

int32_t WithExpBonus(int32_t base) { return base + Floor(static_cast<float>(base) * GameData::localExpBonus()); }

// The added 1 gives level 0 a cost of 1 rather than 0; level 1 costs floor(2^1.8) = floor(3.48) =
// 3.
int64_t EquipmentLevelCost(int32_t level) { return Floor(Pow(static_cast<float>(level + 1), 1.8f)); }

// The menus and the ten-level button read level-up costs every frame: the
// levels up to past the highest cap (450) are worked out once.
constexpr int32_t kKeptCostLevels = 512;
// The function-local static is filled on the first call and is constant afterwards, so callers may
// keep the reference. Each entry comes from EquipmentLevelCost, which keeps the table and the
// direct computation in agreement.
const std::array<int64_t, kKeptCostLevels>& KeptEquipmentLevelCosts() {
  static const std::array<int64_t, kKeptCostLevels> costs = [] {
    std::array<int64_t, kKeptCostLevels> c{};
    for (int32_t level = 0; level < kKeptCostLevels; ++level) c[size_t(level)] = EquipmentLevelCost(level);
    return c;
  }();
  return costs;
}

// Exchange sort on copies: entry i swaps with each earlier entry j whose value
// is not beyond it, which leaves equal values in reverse input order.
template <class V>
std::vector<int32_t> SortKeysByValues(const std::vector<int32_t>& keys, const std::vector<V>& values,
                                      SortingLayer layer) {
  std::vector<int32_t> k = keys;
  // This must come before the copy below, which would otherwise read past the end of the shorter
  // value list. Surplus values are allowed and ignored.
  if (values.size() < keys.size()) {
    platform::Log::Errorf("Formula: {} values for {} keys to sort; left unsorted", values.size(), keys.size());
    return k;
  }
  std::vector<V> v(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(keys.size()));
  if (layer != SortingLayer::Lower && layer != SortingLayer::Higher) return k;
  // Before pass i the entries ahead of i are in order; the pass puts entry i in its place and
  // carries each displaced entry onward. Keys 1, 2, 3 with values 20, 10, 20 and Lower become 2,
  // 1, 3 after pass 1 and 2, 3, 1 after pass 2.
  for (size_t i = 0; i < v.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      // The equality in both comparisons is what reverses ties; a strict comparison would change
      // the order callers get for equal values.
      bool swap = layer == SortingLayer::Lower ? v[j] >= v[i] : v[j] <= v[i];
      if (swap) {
        std::swap(v[i], v[j]);
        std::swap(k[i], k[j]);
      }
    }
  }
  return k;
}

}  // namespace

// ---- combat -------------------------------------------------------------------

double Formula::getRealDamage(double damage, double defense, int32_t countType) {
  float factor = 1.0f;
  switch (countType) {
    case -2: factor = 0.1f; break;
    case -1: factor = 0.01f; break;
    case 0: factor = 1.0f; break;
    case 1: factor = 1.5f; break;
    case 2: factor = 2.0f; break;
    default: factor = 1.0f; break;
  }
  // No attack and no defence: the quotient is undefined, the hit counts the minimum.
  if (damage + defense == 0.0) return 1.0;
  // Defence equal to the damage halves the hit: 10 against 10 with countType 1 gives 0.5 x 10 x
  // 1.5 = 7.5. With no defence the full damage times the factor remains.
  double r = damage / (damage + defense) * damage * static_cast<double>(factor);
  return r > 1.0 ? r : 1.0;
}

// On floor 10 this gives about 41 hit points, 11 attack and 26 boss defence. The results are not
// rounded, and an unknown type gives 0.
double Formula::getEnemyAbility(AbilityType type) {
  auto f = static_cast<float>(GameData::currentFloor());
  switch (type) {
    case AbilityType::Hp: return f * f * 0.3f + f + 1.0f;
    case AbilityType::Attack: return f * f * 0.05f + 0.5f * f + 1.0f;
    case AbilityType::Defense: return 0.0;
    case AbilityType::BossDefense: return f * f * 0.2f + 0.5f * f + 1.0f;
  }
  return 0.0;
}

// Level 1 gives floor(12^1.6) = floor(53.29) = 53.
int32_t Formula::getPlayerMaxHpByLevel(int32_t level) {
  return Floor(Pow(2.0f * static_cast<float>(level) + 10.0f, 1.6f));
}

int32_t Formula::getEquipmentValueByLevel(EquipmentType type, int32_t level) {
  float p = 0.0f;
  switch (type) {
    case EquipmentType::Gun: p = 1.3f; break;
    case EquipmentType::Mask: p = 1.4f; break;
    case EquipmentType::Bag: p = 1.15f; break;
    default: return 0;
  }
  // The exponent sets how fast each kind grows: at level 9 a gun has round(19.95) = 20, a mask 25
  // and a bag 14. At level 0 all three have 1.
  return Round(Pow(static_cast<float>(level + 1), p));
}

int32_t Formula::getBuddyAbilityByLevel(int32_t /*baseValue*/, int32_t level) {
  return Ceil(static_cast<float>(level - 1));
}

BuddyClass Formula::getBuddyClass(int32_t index) {
  const BuddyDatabase& row = *GameDatabase::GetBuddy(index);
  const UserBuddy& owned = *At(GameData::localBuddyMap, index, "localBuddyMap");
  BuddyClass c;
  c.id = index;
  c.weaponIndex = row.getGunType();
  // The level has to be set before the lines below, which pass c.level on; a level 5 buddy gets 4
  // extra hit points.
  c.level = owned.getLevel();
  c.baseHp = row.getBaseHp();
  c.baseAttack = row.getBaseAttack();
  c.baseDefense = row.getBaseDefense() + getBuddyAbilityByLevel(row.getBaseDefense(), c.level);
  c.extraHp = getBuddyAbilityByLevel(row.getBaseHp(), c.level);
  c.extraAttack = getBuddyAbilityByLevel(row.getBaseAttack(), c.level);
  c.extraDefense = getBuddyAbilityByLevel(row.getBaseDefense(), c.level);
  c.hp = c.baseHp + c.extraHp;
  c.attack = c.baseAttack + c.extraAttack;
  c.defense = c.baseDefense + c.extraDefense;
  return c;
}

// ---- experience and coin rewards --------------------------------------------------

int32_t Formula::getCharacterNextLevelExp() {
  // The 5 is added before rounding: level 1 needs 6, level 10 needs round(354.8 + 5) = 360.
  return Round(Pow(static_cast<float>(GameData::level()), 2.55f) + 5.0f);
}

// Rounding up keeps the first floors from paying nothing: floor 1 gives 1 and floor 5 gives 2,
// before the bonus.
int32_t Formula::getKilledShopExp() { return WithExpBonus(Ceil(static_cast<float>(GameData::currentFloor()) * 0.25f)); }

int32_t Formula::getKilledBossExp() { return WithExpBonus(3 * GameData::currentFloor()); }

int32_t Formula::getKilledPoliceExp() {
  // On floor 10 with a bonus of 0.5 the boss gives 30 + 15 = 45, then floor(67.5) = 67, and the
  // second bonus adds 33 for 100.
  return WithExpBonus(Floor(static_cast<float>(getKilledBossExp()) * 1.5f));
}

int64_t Formula::getFinishedShopTargetCoin() {
  return WithCoinBonus(static_cast<int64_t>(GameData::currentFloor()) + 7);
}

int64_t Formula::getKilledHumanTargetCoin() { return WithCoinBonus(GameData::currentFloor()); }

int32_t Formula::getVideoOfferCoin() {
  auto shop = static_cast<int32_t>(getFinishedShopTargetCoin());
  auto human = static_cast<int32_t>(getKilledHumanTargetCoin());
  // Both parts already contain the coin bonus, so none is added here. Floor 10 without a bonus
  // gives (17 + 10) x 50 = 1350.
  return (shop + human) * 50;
}

int32_t Formula::getReturnStartCityTravelPoint() {
  int32_t f = GameData::currentFloor();
  // 0 + 1 + ... + f, narrowed to int as the game's int sum.
  int64_t sum = 0;
  for (int32_t i = 0; i <= f; ++i) sum += i;
  auto s = static_cast<int32_t>(sum);
  // The third is rounded up before the bonus applies. Floor 10 sums to 55, giving 19; a bonus of
  // 0.5 makes 28.5, which rounds to the even 28.
  auto c = static_cast<float>(Ceil(static_cast<float>(s) / 3.0f));
  return Round(c + c * GameData::localSpecialPointBonus());
}

// ---- costs and caps -----------------------------------------------------------

int64_t Formula::getUpEquipmentLevelCoinCount(int32_t level) {
  // Levels outside the table, negative ones included, must not index it; they take the same
  // formula directly.
  if (level >= 0 && level < kKeptCostLevels) return KeptEquipmentLevelCosts()[size_t(level)];
  return EquipmentLevelCost(level);
}

int64_t Formula::getUpEquipment10LevelCoinCount(int32_t level) {
  int64_t sum = 0;
  // Adds the costs at level to level + 9, so each of the ten steps is rounded down by itself. The
  // sum may run past the table's end, since each step chooses its own path.
  for (int32_t i = 0; i < 10; ++i) sum += getUpEquipmentLevelCoinCount(level + i);
  return sum;
}

int64_t Formula::getUpBuddyLevelCoinCount(int32_t level) {
  return Floor(Pow(static_cast<float>(level + 1), 2.5f));
}

// ---- cities and floors ------------------------------------------------------------

bool Formula::getIsSwitchCityFloor() { return getCurrentCityLevelFloor(GameData::currentFloor() - 1) == 0; }

int32_t Formula::getCurrentCityLevelFloor(int32_t value) {
  return value >= totalCityFloor ? value % totalCityFloor : value;
}

int32_t Formula::getCurrentCityIndex() {
  // Rounding up keeps a city's ninth floor in that city: floor 9 gives 1, floor 10 gives 2.
  return Ceil(static_cast<float>(GameData::currentFloor()) / static_cast<float>(totalCityFloor));
}

int32_t Formula::getDatabaseCurrentFloor() { return getDatabaseCurrentFloor(GameData::currentFloor()); }

int32_t Formula::getDatabaseCurrentFloor(int32_t value) {
  constexpr int32_t range = 90;  // totalCityFloor x 10 cities
  // Taking 1 off before the remainder and adding it back keeps multiples of 90 on the last row:
  // 180 gives 90 and not 0, while 91 gives 1. Values of 90 or less, including 0 and negatives,
  // come back as they are.
  return value > range ? (value - 1) % range + 1 : value;
}

int32_t Formula::getDatabaseCurrentFloorIndex() { return getDatabaseCurrentFloorIndex(GameData::currentFloor()); }

int32_t Formula::getDatabaseCurrentFloorIndex(int32_t value) {
  // Folding comes first, so floor 100 becomes table floor 10 and lands in city 2.
  return Ceil(static_cast<float>(getDatabaseCurrentFloor(value)) / static_cast<float>(totalCityFloor));
}

// ---- capture contest ------------------------------------------------------------------

int32_t Formula::getCaptureBossDP(int32_t level) { return Round(Pow(static_cast<float>(3 * level), 1.3f)); }

int64_t Formula::getCaptureBossLevelupByCoin(int32_t level) {
  return Round(Pow(static_cast<float>(6 * level), 1.4f));
}

int32_t Formula::getCaptureAttackScoreByDP(bool isWin, int32_t dp) {
  if (isWin) {
    // Rounded up, so a dp of 100 scores 3; the check below lifts a dp of 0 to 1.
    int32_t v = Ceil(static_cast<float>(dp) * 0.025f);
    return v > 0 ? v : 1;
  }
  // The dp argument plays no part in a loss. A team power of 250 costs 3 points, and a power of 0
  // costs none.
  return -Ceil(static_cast<float>(GameData::TotalCaptureTeamDp()) * 0.01f);
}

int32_t Formula::getCaptureLocationResetTime(int32_t dp) {
  int32_t c = 3600 + dp;
  // The cap stops dp from counting beyond 3600: the upper bound passed on grows from 7200 at dp 0
  // to at most 10800.
  if (c >= 7200) c = 7200;
  return platform::Random::IntRange(3600, 3600 + c);
}

int32_t Formula::getCaptureLocationPlayerResetTime(int32_t dp) {
  // Each bound has its own cap. A dp of 100 draws between 2100 and 2400, and from 28500 on the
  // range stays at 86400 to 172800.
  int32_t lo = 1800 + 3 * dp;
  if (lo > 86400) lo = 86400;
  int32_t hi = 1800 + 6 * dp;
  if (hi > 172800) hi = 172800;
  return platform::Random::IntRange(lo, hi);
}

double Formula::getCaptureDefenderHp(int32_t defender, int32_t level) {
  auto it = GameDatabase::captureDefenderMap.find(defender);
  if (it == GameDatabase::captureDefenderMap.end()) return 100.0;
  int32_t base = it->second->getBaseHp();
  // Works out to base x level, multiplied in int and widened to double on return.
  return base + base * (level - 1);
}

double Formula::getCaptureDefenderAttack(int32_t defender, int32_t level) {
  auto it = GameDatabase::captureDefenderMap.find(defender);
  if (it == GameDatabase::captureDefenderMap.end()) return 10.0;
  auto base = static_cast<float>(it->second->getBaseAttack());
  // Attack gains half the base per level, slower than hit points: at level 3 it is twice the base,
  // while hit points are three times theirs.
  return base + base * 0.5f * static_cast<float>(level - 1);
}

// Level 1 has a defence power of round(3^1.3) = 4 and so 200 hit points.
double Formula::getCaptureSuperDefenderHp(int32_t level) { return getCaptureBossDP(level) * 50.0; }

double Formula::getCaptureSuperDefenderAttack(int32_t level) { return getCaptureBossDP(level) * 1.1; }

// ---- texts and lists ------------------------------------------------------------------------

std::string Formula::IntToScoreFormatString(int32_t value) {
  if (value >= 0) return "+ " + std::to_string(value);
  // Widened before the sign change, because the lowest int32_t has no positive counterpart in 32
  // bits.
  return "- " + std::to_string(-static_cast<int64_t>(value));
}

std::string Formula::IntListToString(const std::vector<int32_t>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(list[i]);
  }
  return text;
}

std::vector<int32_t> Formula::StringToIntList(const std::string& text) {
  std::vector<int32_t> list;
  size_t start = 0;
  while (true) {
    size_t end = text.find(',', start);
    // The view points into text without copying. After a trailing comma start equals the text's
    // size, which still gives a valid empty piece, so such a text yields one more entry.
    std::string_view piece(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
    int32_t value = 0;
    if (!platform::TextFormat::TryParseInt(piece, value)) value = 0;
    list.push_back(value);
    // The test follows the push so that the last piece is kept; even an empty text yields one
    // entry, never an empty list.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return list;
}

std::vector<int32_t> Formula::SortingDictionaryByKey(const std::vector<int32_t>& keys, SortingLayer layer) {
  // The same list can serve as keys and values because the sort copies both.
  return SortKeysByValues(keys, keys, layer);
}

std::vector<int32_t> Formula::SortingDictionaryByIntValue(const std::vector<int32_t>& keys,
                                                          const std::vector<int32_t>& values, SortingLayer layer) {
  return SortKeysByValues(keys, values, layer);
}

std::vector<int32_t> Formula::SortingDictionaryByLongValue(const std::vector<int32_t>& keys,
                                                           const std::vector<int64_t>& values, SortingLayer layer) {
  return SortKeysByValues(keys, values, layer);
}

std::vector<int32_t> Formula::SortingDictionaryByDoubleValue(const std::vector<int32_t>& keys,
                                                             const std::vector<double>& values, SortingLayer layer) {
  return SortKeysByValues(keys, values, layer);
}

}  // namespace game
