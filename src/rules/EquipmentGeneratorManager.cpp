/*
 * Rolls random guns, masks and bags, either from the player's current floor or from a given number
 * of stars, and stores them in the owned maps of GameData. The floor sets the odds of each
 * quality; quality then sets how many special effects an item gets, how high their values may go
 * and a ceiling on its level. The level also follows the best owned item of the same kind, so it
 * is worked out before the new item is stored. Special effects can be rolled again later on an
 * existing item.
 */
#include "rules/EquipmentGeneratorManager.h"

#include <algorithm>

#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/device/Clock.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserItemEquipmentType.h"
#include "tables/GameDatabase.h"
#include "rules/RulesNotices.h"

namespace game {
namespace {

// The owned map of a kind; none for other kinds.
std::shared_ptr<IntMap<UserItemEquipment>> OwnedMap(EquipmentType type) {
  // The returned pointer shares the map that GameData holds, so an insert through it changes the
  // player's own collection.
  switch (type) {
    case EquipmentType::Gun: return GameData::localGunMap;
    case EquipmentType::Mask: return GameData::localMaskMap;
    case EquipmentType::Bag: return GameData::localBagMap;
    default: return nullptr;
  }
}

void AddToOwnedMap(const std::shared_ptr<UserItemEquipment>& item) {
  // An item already stored under the same id is replaced. With no map for the kind, the item is
  // left out silently.
  if (auto map = OwnedMap(static_cast<EquipmentType>(item->getType()))) (*map)[item->getId()] = item;
}

}  // namespace

// The position in the result is the quality. Low qualities push 0 when out of range to hold their
// place; from quality 4 up an entry may be missing, which works because the starting floors rise
// with quality. Floor 9 gives 0, 376, 250, 0.
std::vector<float> EquipmentGeneratorManager::QualityWeights(int32_t f) {
  std::vector<float> w;
  w.push_back(0.0f);
  w.push_back(f <= 27 ? static_cast<float>(403 - 3 * f) : 0.0f);
  w.push_back(f >= 9 && f <= 44 ? static_cast<float>(268 - 2 * f) : 0.0f);
  if (f >= 18 && f <= 63) {
    w.push_back(static_cast<float>(2 * f + 14));
  } else {
    w.push_back(f >= 64 ? 100.0f : 0.0f);
  }
  if (f >= 27) w.push_back(f <= 82 ? 25.0f + 0.2f * static_cast<float>(f - 27) : 36.0f);
  if (f >= 36) w.push_back(f <= 99 ? 8.0f + 0.02f * static_cast<float>(f - 36) : 13.0f);
  if (f >= 45) w.push_back(f <= 300 ? 1.0f + 0.02f * static_cast<float>(f - 45) : 6.0f);
  if (f >= 54 && f <= 300) w.push_back(0.1f + 0.01f * static_cast<float>(f - 54));
  if (f >= 63 && f <= 300) w.push_back(0.02f + 0.005f * static_cast<float>(f - 63));
  return w;
}

int32_t EquipmentGeneratorManager::RandQuality(int32_t floor) {
  std::vector<float> weights = QualityWeights(floor);
  float total = 0.0f;
  for (float w : weights) total += w;
  // The roll starts at 1, so quality 0 with its weight of 0 can't absorb it. On floor 9 the total
  // is 626; a roll of 400 leaves 24 after quality 1, then -226, giving quality 2.
  float r = platform::Random::FloatRange(1.0f, total);
  for (size_t q = 0; q < weights.size(); ++q) {
    r -= weights[q];
    if (r <= 0.0f) return static_cast<int32_t>(q);
  }
  // Reached if float rounding leaves a small remainder after the last weight.
  return 1;
}

int32_t EquipmentGeneratorManager::RandQuality() { return RandQuality(GameData::currentFloor()); }

// Weighted pick among the rows that may repeat or are not yet in chosen. With rates 10 and 30, a
// roll of 0 to 9 takes the first row and 10 to 39 the second.
int32_t EquipmentGeneratorManager::RandSpecialEffect(const std::vector<int32_t>& chosen) {
  std::vector<const EquirpmentSpecialEffectDatabase*> candidates;
  int32_t total = 0;
  for (const auto& [id, row] : GameDatabase::equirpmentSpecialEffectMap) {
    if (row->getCanRepeat() || std::find(chosen.begin(), chosen.end(), row->getId()) == chosen.end()) {
      candidates.push_back(row.get());
      total += row->getRandRate();
    }
  }
  int32_t r = platform::Random::IntRange(0, total);
  for (const EquirpmentSpecialEffectDatabase* row : candidates) {
    r -= row->getRandRate();
    // Strictly below zero, so a row with rate 0 can't win on a roll of 0.
    if (r < 0) return row->getId();
  }
  return 0;
}

// Scales a table maximum by a percentage for the quality, rounding up: a maximum of 30 at quality
// 2 gives 7.5, so 8.
int32_t EquipmentGeneratorManager::RandMaxValue(int32_t maxValue, int32_t quality) {
  float cap = 0.0f;
  switch (quality) {
    case 0: cap = 5.0f; break;
    case 1: cap = 10.0f; break;
    case 2: cap = 25.0f; break;
    case 3: cap = 35.0f; break;
    case 4: cap = 45.0f; break;
    case 5: cap = 55.0f; break;
    case 6: cap = 65.0f; break;
    case 7: cap = 80.0f; break;
    case 8: cap = 100.0f; break;
    // Other qualities follow the player's level: level 40 gives 50 percent, and from level 90 the
    // limit below holds it at 100.
    default: cap = static_cast<float>(GameData::level() + 10); break;
  }
  if (cap > 100.0f) cap = 100.0f;
  return platform::Math::CeilToInt(static_cast<float>(maxValue) * cap * 0.01f);
}

int32_t EquipmentGeneratorManager::getEquipmentMaxLevel(EquipmentType type, int32_t quality) {
  bool owned = type == EquipmentType::Gun || type == EquipmentType::Mask || type == EquipmentType::Bag;
  // Kinds without an owned map get an empty one, so they count as having a best level of 0 rather
  // than taking the early return.
  auto map = owned ? OwnedMap(type) : NewIntMap<UserItemEquipment>();
  if (!map) return 1;  // no owned map of that kind loaded
  int32_t best = 0;
  for (const auto& [id, item] : *map) best = std::max(best, item->getLevel());
  // Two levels above the best owned item, within the quality's ceiling: a best of 14 allows 16, an
  // empty map 2.
  return std::min(best + 2, Formula::getEquipmentMaxLevel(quality));
}

std::shared_ptr<IntMap<UserItemEquipmentType>> EquipmentGeneratorManager::MakeEffects(int32_t count,
                                                                                       int32_t quality) {
  auto effects = NewIntMap<UserItemEquipmentType>();
  std::vector<int32_t> chosen;
  for (int32_t i = 0; i < count; ++i) {
    int32_t effect = RandSpecialEffect(chosen);
    const EquirpmentSpecialEffectDatabase& row = *GameDatabase::GetEquirpmentSpecialEffect(effect);
    int32_t value = platform::Random::IntRange(row.getMinValue(), RandMaxValue(row.getMaxValue(), quality));
    auto entry = std::make_shared<UserItemEquipmentType>();
    entry->setId(i);
    entry->setSpecialtype(effect);
    entry->setSpecialValue(value);
    (*effects)[i] = entry;
    // Remembered so that the next pick leaves this effect out unless its row may repeat.
    chosen.push_back(effect);
  }
  return effects;
}

std::shared_ptr<UserItemEquipment> EquipmentGeneratorManager::RandomGeneratorEquipment() {
  platform::Random::Seed(platform::Clock::LocalNow().Millisecond());
  int32_t roll = platform::Random::IntRange(0, 101);
  // Rolls 0 to 40 give a gun, 41 to 70 a mask, higher ones a bag.
  EquipmentType type = roll < 41 ? EquipmentType::Gun : (roll <= 70 ? EquipmentType::Mask : EquipmentType::Bag);
  auto item = std::make_shared<UserItemEquipment>();
  item->setId(GameData::localAssetEquipmentUID());
  item->setGunType(platform::Random::IntRange(0, 4));
  int32_t models = type == EquipmentType::Gun ? 10 : (type == EquipmentType::Mask ? 15 : 11);
  item->setIndex(platform::Random::IntRange(0, models));
  int32_t quality = RandQuality(GameData::currentFloor());
  item->setQuality(quality);

  // The tutorial's first boss rewards are fixed: a gun, then a mask, then a bag.
  int32_t step = GameData::localTutorialIndex();
  // Steps up to 6 force a gun, 7 and 8 a mask, 9 and 10 a bag. Quality stays as rolled, so the
  // effects still vary.
  if (step <= 6) {
    type = EquipmentType::Gun;
    item->setIndex(1);
    item->setGunType(0);
    item->setLevel(10);
  } else if (step <= 8) {
    type = EquipmentType::Mask;
    item->setIndex(1);
    item->setLevel(10);
  } else if (step <= 10) {
    type = EquipmentType::Bag;
    item->setIndex(1);
    item->setLevel(10);
  } else {
    item->setLevel(getEquipmentMaxLevel(type, quality));
  }
  // Set after the tutorial branch, which may have changed the type.
  item->setType(static_cast<int32_t>(type));
  item->setRefreshCount(0);
  item->setIsNewItem(true);
  item->setSpecialEffectMap(quality < 1 ? nullptr : MakeEffects(quality, quality));
  AddToOwnedMap(item);
  return item;
}

std::shared_ptr<UserItemEquipment> EquipmentGeneratorManager::RandomCustomEquipment(int32_t stars, int32_t gun,
                                                                                    EquipmentType type) {
  auto item = std::make_shared<UserItemEquipment>();
  item->setId(GameData::localAssetEquipmentUID());
  // Ten is the smallest of the model counts used in RandomGeneratorEquipment, so the index suits
  // all three kinds.
  item->setIndex(platform::Random::IntRange(0, 10));
  item->setType(static_cast<int32_t>(type));
  item->setGunType(gun);
  item->setQuality(stars);
  item->setLevel(getEquipmentMaxLevel(type, stars));
  item->setRefreshCount(0);
  item->setIsNewItem(true);
  item->setSpecialEffectMap(stars < 1 ? nullptr : MakeEffects(stars, stars));
  AddToOwnedMap(item);
  // Raised last, when the item is complete and stored.
  RulesNotices::newItem.Raise(type);
  return item;
}

// Changes the item in place: the number of effects, the quality and the level stay, while effect
// kinds and values are rolled anew.
void EquipmentGeneratorManager::RefreshEquipmentSpecialEffect(const std::shared_ptr<UserItemEquipment>& item) {
  item->setRefreshCount(item->getRefreshCount() + 1);
  auto count = static_cast<int32_t>(item->getSpecialEffectMap()->size());
  item->setSpecialEffectMap(MakeEffects(count, item->getQuality()));
}

// The item is not put in an owned map here; that is left to the caller.
std::shared_ptr<UserItemEquipment> EquipmentGeneratorManager::GeneratorBasicEquipment(EquipmentType type) {
  auto item = std::make_shared<UserItemEquipment>();
  item->setId(GameData::localAssetEquipmentUID());
  item->setIndex(0);
  item->setType(static_cast<int32_t>(type));
  item->setGunType(0);
  item->setLevel(1);
  item->setQuality(0);
  item->setRefreshCount(0);
  item->setIsNewItem(false);
  return item;
}

void EquipmentGeneratorManager::RandomGenerateEquipmentTest(int32_t value) {
  std::vector<int32_t> tally(9, 0);
  // Rolls once for every third floor below value: 10 gives floors 3, 6 and 9.
  for (int32_t floor = 3; floor < value; floor += 3) {
    int32_t q = RandQuality(floor);
    if (q >= 0 && q < static_cast<int32_t>(tally.size())) ++tally[static_cast<size_t>(q)];
  }
}

}  // namespace game
