// Random city equipment: the quality weights by floor, effect draws and
// bounds, the boss reward with its tutorial overrides, custom items and
// re-rolls.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CityFixture.h"
#include "city/screens/MenuManager.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserItemEquipmentType.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/EquipmentValueClass.h"

namespace game {
namespace {

using testing::CityState;

class EquipmentGenerator : public CityState {
 protected:
  // Every effect of the item: slot keys 0..n-1, ids equal to the slots, values
  // within the effect's bound for the item's quality.
  static void ExpectWellFormedEffects(const UserItemEquipment& item, int32_t count) {
    const auto& effects = *item.getSpecialEffectMap();
    // With the size right and slots 0 to count - 1 all found below, there can be no stray key. A
    // failure here leaves only this helper, not the calling test.
    ASSERT_EQ(static_cast<int32_t>(effects.size()), count);
    std::map<int32_t, int> seen;
    for (int32_t slot = 0; slot < count; ++slot) {
      const UserItemEquipmentType& e = *effects.at(slot);
      EXPECT_EQ(e.getId(), slot);
      const auto& row = *GameDatabase::GetEquirpmentSpecialEffect(e.getSpecialtype());
      EXPECT_GE(e.getSpecialValue(), row.getMinValue());
      // The upper bound is exclusive, as in the draw itself, so a value equal to RandMaxValue is
      // already wrong.
      EXPECT_LT(e.getSpecialValue(),
                EquipmentGeneratorManager::RandMaxValue(row.getMaxValue(), item.getQuality()));
      // Only effects marked as not repeatable must be unique; the others may fill several slots of
      // one item.
      if (!row.getCanRepeat()) {
        EXPECT_EQ(++seen[e.getSpecialtype()], 1) << "effect " << e.getSpecialtype();
      }
    }
  }
};

TEST_F(EquipmentGenerator, QualityWeightsByFloor) {
  struct Case {
    int32_t floor;
    std::vector<float> weights;
  };
  // The index in each list is the quality and the value is a relative weight, not a per cent:
  // floor 9 adds up to 626. Some weights fall with the floor, quality 1 from 400 to 322 by floor
  // 27, and others rise, quality 6 from 1.9 at floor 90 to 6.1 at floor 300. From floor 28 quality
  // 1 is gone, and at floor 400 the list ends at quality 6.
  const Case cases[] = {
      {1, {0, 400, 0, 0}},
      {9, {0, 376, 250, 0}},
      {27, {0, 322, 214, 68, 25}},
      {28, {0, 0, 212, 70, 25.2f}},
      {90, {0, 0, 0, 100, 36, 9.08f, 1.9f, 0.46f, 0.155f}},
      {100, {0, 0, 0, 100, 36, 13, 2.1f, 0.56f, 0.205f}},
      {300, {0, 0, 0, 100, 36, 13, 6.1f, 2.56f, 1.205f}},
      {400, {0, 0, 0, 100, 36, 13, 6}},
  };
  for (const Case& c : cases) {
    std::vector<float> w = EquipmentGeneratorManager::QualityWeights(c.floor);
    // The lists differ in length, so the size is asserted before the loop indexes both.
    ASSERT_EQ(w.size(), c.weights.size()) << c.floor;
    for (size_t q = 0; q < w.size(); ++q) EXPECT_FLOAT_EQ(w[q], c.weights[q]) << "floor " << c.floor << " q " << q;
  }
}

TEST_F(EquipmentGenerator, QualityDrawsFollowTheWeights) {
  struct Case {
    int32_t floor;
    std::set<int32_t> possible;
  };
  const Case cases[] = {
      {1, {1}}, {8, {1}}, {9, {1, 2}}, {40, {2, 3, 4, 5}}, {400, {3, 4, 5, 6}},
  };
  // The tally holds only qualities that were drawn. The loop catches one that should be
  // impossible, and the size check catches a possible one that never came.
  for (const Case& c : cases) {
    std::map<int32_t, int> tally;
    for (int i = 0; i < 3000; ++i) ++tally[EquipmentGeneratorManager::RandQuality(c.floor)];
    for (auto [q, n] : tally) EXPECT_TRUE(c.possible.count(q)) << "floor " << c.floor << " drew " << q;
    EXPECT_EQ(tally.size(), c.possible.size()) << c.floor;
  }
  // Floor 9: 376 against 250.
  std::map<int32_t, int> nine;
  for (int i = 0; i < 10000; ++i) ++nine[EquipmentGeneratorManager::RandQuality(9)];
  // The expected share is about 0.399. With 10000 draws the standard deviation is near 0.005, so
  // the margin of 0.02 is about four of them.
  EXPECT_NEAR(nine[2] / 10000.0, 250.0 / 626.0, 0.02);
  // Without an argument the current floor is used, and floor 1 has a weight for quality 1 alone.
  SetFloor(1);
  EXPECT_EQ(EquipmentGeneratorManager::RandQuality(), 1);
}

TEST_F(EquipmentGenerator, EffectBoundsByQuality) {
  struct Case {
    int32_t maxValue, quality, bound;
  };
  // The bound is a share of maxValue - 1, cut to a whole number, plus 1 because it is exclusive.
  // Quality 1 takes 10 per cent: 101 gives 10 + 1 = 11, and 16 gives 1.5, cut to 1, + 1 = 2.
  // Quality 8 takes the full range.
  const Case cases[] = {
      {101, 0, 6}, {101, 1, 11}, {101, 2, 26}, {101, 3, 36}, {101, 7, 81}, {101, 8, 101},
      {16, 1, 2},  {16, 8, 16},  {2001, 4, 901},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EquipmentGeneratorManager::RandMaxValue(c.maxValue, c.quality), c.bound) << c.maxValue << " q " << c.quality;
  // Past the table the bound follows the city level, at most 100 per cent.
  SetLevel(20);
  // City level 20 gives 30 per cent here: 30 + 1 = 31.
  EXPECT_EQ(EquipmentGeneratorManager::RandMaxValue(101, 9), 31);
  SetLevel(95);
  EXPECT_EQ(EquipmentGeneratorManager::RandMaxValue(101, 9), 101);
}

TEST_F(EquipmentGenerator, EffectDrawsSkipChosenOnceOnlyEffects) {
  for (int i = 0; i < 500; ++i) {
    // The argument lists the effects the item already has.
    int32_t e = EquipmentGeneratorManager::RandSpecialEffect({3, 4});
    EXPECT_NE(e, 3);
    EXPECT_NE(e, 4);
  }
  std::set<int32_t> drawn;
  for (int i = 0; i < 3000; ++i) drawn.insert(EquipmentGeneratorManager::RandSpecialEffect({}));
  // Ten different effects are expected, so one that can never be drawn fails here.
  EXPECT_EQ(drawn.size(), 10u);
  // Nothing to draw from: effect 0.
  auto saved = GameDatabase::equirpmentSpecialEffectMap;
  GameDatabase::equirpmentSpecialEffectMap.clear();
  // 0 is also the id of a real effect, the attack bonus, so a caller can't tell an empty table
  // from a draw of that effect.
  EXPECT_EQ(EquipmentGeneratorManager::RandSpecialEffect({}), 0);
  GameDatabase::equirpmentSpecialEffectMap = saved;
}

TEST_F(EquipmentGenerator, BossRewardAfterTheTutorial) {
  // Past the steps with fixed rewards, which the tutorial test below covers up to step 10.
  GameData::setLocalTutorialIndex(30);
  SetFloor(90);
  size_t owned = GameData::localGunMap->size() + GameData::localMaskMap->size() + GameData::localBagMap->size();
  std::set<int32_t> kinds, qualities;
  for (int i = 0; i < 60; ++i) {
    // Steps of 37 ms give 60 different millisecond values before any repeats. With the clock
    // standing still, each pass would draw the same item.
    clock->AdvanceSeconds(0.037);  // another millisecond, another seed
    auto item = EquipmentGeneratorManager::RandomGeneratorEquipment();
    kinds.insert(item->getType());
    qualities.insert(item->getQuality());
    EXPECT_TRUE(item->getIsNewItem());
    EXPECT_EQ(item->getRefreshCount(), 0);
    EXPECT_GE(item->getGunType(), 0);
    EXPECT_LT(item->getGunType(), 4);
    // Floor 90 has no weight below quality 3.
    EXPECT_GE(item->getQuality(), 3);
    ExpectWellFormedEffects(*item, item->getQuality());
    // Type 0 is a gun, 1 a mask and 2 a bag; each kind has its own map, keyed by item id.
    auto& map = item->getType() == 0 ? GameData::localGunMap : item->getType() == 1 ? GameData::localMaskMap
                                                                                     : GameData::localBagMap;
    // Compares pointers: the map must hold the returned object itself, so that later changes to it
    // are seen by both.
    EXPECT_EQ(map->at(item->getId()), item);
  }
  // Exactly 60 more entries means that no new id replaced an owned item.
  EXPECT_EQ(GameData::localGunMap->size() + GameData::localMaskMap->size() + GameData::localBagMap->size(),
            owned + 60);
  EXPECT_EQ(kinds, (std::set<int32_t>{0, 1, 2}));
  EXPECT_GE(qualities.size(), 2u);
}

TEST_F(EquipmentGenerator, BossRewardIsSeededByTheMillisecond) {
  GameData::setLocalTutorialIndex(30);
  SetFloor(50);
  clock->Set(platform::DateTime(2026, 3, 4, 5, 6, 7, 321));
  auto a = EquipmentGeneratorManager::RandomGeneratorEquipment();
  // Everything but the millisecond differs from the first time, so equal items show that no other
  // part of the clock enters the seed.
  clock->Set(platform::DateTime(2026, 9, 9, 9, 9, 9, 321));
  auto b = EquipmentGeneratorManager::RandomGeneratorEquipment();
  // Ids are not part of the seeded draw; two items alike in everything else must still be told
  // apart.
  EXPECT_NE(a->getId(), b->getId());
  EXPECT_EQ(a->getType(), b->getType());
  EXPECT_EQ(a->getIndex(), b->getIndex());
  EXPECT_EQ(a->getGunType(), b->getGunType());
  EXPECT_EQ(a->getQuality(), b->getQuality());
  // Asserted first because the loop looks up the slots of one item in the other.
  ASSERT_EQ(a->getSpecialEffectMap()->size(), b->getSpecialEffectMap()->size());
  for (const auto& [slot, e] : *a->getSpecialEffectMap()) {
    EXPECT_EQ(e->getSpecialtype(), b->getSpecialEffectMap()->at(slot)->getSpecialtype());
    EXPECT_EQ(e->getSpecialValue(), b->getSpecialEffectMap()->at(slot)->getSpecialValue());
  }
}

TEST_F(EquipmentGenerator, TutorialBossRewardsAreFixed) {
  struct Case {
    int32_t step, type;
    bool gunTypeZero;
  };
  // Steps 0 to 6 give a gun, 7 and 8 a mask, 9 and 10 a bag. The gun type is fixed for the gun
  // steps only.
  const Case cases[] = {{0, 0, true}, {5, 0, true}, {6, 0, true}, {7, 1, false}, {8, 1, false}, {9, 2, false}, {10, 2, false}};
  for (const Case& c : cases) {
    GameData::setLocalTutorialIndex(c.step);
    // Several seeds per step, so that a fixed value can't pass by a lucky draw.
    for (int i = 0; i < 5; ++i) {
      clock->AdvanceSeconds(0.011);
      auto item = EquipmentGeneratorManager::RandomGeneratorEquipment();
      EXPECT_EQ(item->getType(), c.type) << c.step;
      EXPECT_EQ(item->getIndex(), 1) << c.step;
      EXPECT_EQ(item->getLevel(), 10) << c.step;
      if (c.gunTypeZero) {
        EXPECT_EQ(item->getGunType(), 0) << c.step;
      }
      EXPECT_EQ(item->getQuality(), 1) << c.step;  // floor 1
      ExpectWellFormedEffects(*item, 1);
    }
  }
}

TEST_F(EquipmentGenerator, NewItemLevelsFollowTheBestOwnedItem) {
  GameData::localMaskMap->clear();
  // The result is the best owned level plus 2, limited by the cap of the quality. With no masks
  // owned this is 0 + 2.
  EXPECT_EQ(EquipmentGeneratorManager::getEquipmentMaxLevel(EquipmentType::Mask, 3), 2);
  auto custom = EquipmentGeneratorManager::RandomCustomEquipment(3, 2, EquipmentType::Mask);
  EXPECT_EQ(custom->getLevel(), 2);
  EXPECT_EQ(custom->getQuality(), 3);
  EXPECT_EQ(custom->getGunType(), 2);
  EXPECT_EQ(custom->getType(), 1);
  EXPECT_TRUE(custom->getIsNewItem());
  ExpectWellFormedEffects(*custom, 3);
  EXPECT_EQ(GameData::localMaskMap->at(custom->getId()), custom);

  custom->setLevel(300);
  // 300 + 2 is over the cap of quality 3, (3 + 1) x 50 = 200. Quality 9 has a higher cap, so the
  // next line gets the full 302; the new level 200 mask does not change the best.
  EXPECT_EQ(EquipmentGeneratorManager::RandomCustomEquipment(3, 0, EquipmentType::Mask)->getLevel(), 200);
  EXPECT_EQ(EquipmentGeneratorManager::getEquipmentMaxLevel(EquipmentType::Mask, 9), 302);
  // Items of this type have no owned list to search, so the result is as for an empty one.
  EXPECT_EQ(EquipmentGeneratorManager::getEquipmentMaxLevel(EquipmentType::Item, 3), 2);

  auto plain = EquipmentGeneratorManager::RandomCustomEquipment(0, 1, EquipmentType::Bag);
  // The quality is also the number of effects, so quality 0 has none.
  EXPECT_TRUE(plain->getSpecialEffectMap()->empty());
  size_t bags = GameData::localBagMap->size();
  auto potion = EquipmentGeneratorManager::RandomCustomEquipment(2, 0, EquipmentType::Item);
  // An item of type Item must not fall through into the bag map.
  EXPECT_EQ(GameData::localBagMap->size(), bags);
  EXPECT_EQ(potion->getType(), 3);
}

TEST_F(EquipmentGenerator, CustomItemsShowTheMenusNewItemTips) {
  auto& menuObject = platform::SceneObject::Create("menu");
  auto& menu = menuObject.Add<MenuManager>();
  menu.newTip = platform::Ref<platform::SceneObject>(platform::SceneObject::Create("newTip"));
  for (const char* name : {"gunTab", "maskTab", "bagTab"}) {
    auto& tip = platform::SceneObject::Create(name);
    // Hidden first, so that a visible tip can only come from the calls below.
    tip.SetActive(false);
    // The position must match the equipment type: gun 0, mask 1, bag 2.
    menu.viewNewTips.emplace_back(tip);
  }
  menu.newTip->SetActive(false);
  EquipmentGeneratorManager::RandomCustomEquipment(1, 0, EquipmentType::Bag);
  EXPECT_TRUE(menu.newTip->activeSelf());
  EXPECT_FALSE(menu.viewNewTips[0]->activeSelf());
  EXPECT_TRUE(menu.viewNewTips[2]->activeSelf());
  // Type 3 lies past the end of the three tips, so the list must not be indexed with it.
  EquipmentGeneratorManager::RandomCustomEquipment(1, 0, EquipmentType::Item);  // a tab without a tip
  EXPECT_FALSE(menu.viewNewTips[1]->activeSelf());
}

TEST_F(EquipmentGenerator, ReRollKeepsTheCountAndCountsTheReRoll) {
  SetFloor(70);
  auto item = EquipmentGeneratorManager::RandomCustomEquipment(8, 0, EquipmentType::Gun);
  ExpectWellFormedEffects(*item, 8);
  // Kept to show that a re-roll puts a new effect map in the item instead of changing the old one
  // in place.
  auto before = item->getSpecialEffectMap();
  int32_t level = item->getLevel();
  for (int i = 1; i <= 3; ++i) {
    EquipmentGeneratorManager::RefreshEquipmentSpecialEffect(item);
    EXPECT_EQ(item->getRefreshCount(), i);
    ExpectWellFormedEffects(*item, 8);
  }
  EXPECT_NE(item->getSpecialEffectMap(), before);
  EXPECT_EQ(item->getLevel(), level);
  EXPECT_EQ(item->getQuality(), 8);
}

TEST_F(EquipmentGenerator, BasicItemIsPlainAndAddedNowhere) {
  size_t guns = GameData::localGunMap->size();
  auto a = EquipmentGeneratorManager::GeneratorBasicEquipment(EquipmentType::Gun);
  auto b = EquipmentGeneratorManager::GeneratorBasicEquipment(EquipmentType::Bag);
  // Ids come from a running counter, so two items made in a row are neighbours.
  EXPECT_EQ(b->getId(), a->getId() + 1);
  EXPECT_EQ(a->getLevel(), 1);
  EXPECT_EQ(a->getQuality(), 0);
  EXPECT_FALSE(a->getIsNewItem());
  EXPECT_EQ(b->getType(), 2);
  // The caller has to store the item itself, unlike with the random and custom items.
  EXPECT_EQ(GameData::localGunMap->size(), guns);
}

TEST_F(EquipmentGenerator, EffectsSumIntoTheFieldOfTheirId) {
  EquipmentValueClass v;
  // Each id gets its own value, id + 1, so two ids mixed up would show in the fields.
  for (int32_t id = 0; id < 10; ++id) v.Add(id, id + 1);
  v.Add(4, 100);
  v.Add(10, 7);  // no such effect
  // Listed in the order of the effect ids, 0 to 9. Id 4 was added twice, 5 + 100 = 105, which
  // shows that Add sums and does not overwrite.
  const int32_t fields[] = {v.attackBonus, v.defenseBonus,   v.talentBonus, v.dodgeRate,   v.criticalRate,
                            v.criticalDamage, v.coinBonus, v.extraHp,     v.extraAttack, v.extraDefense};
  const int32_t expected[] = {1, 2, 3, 4, 105, 6, 7, 8, 9, 10};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fields[i], expected[i]) << i;
  v.Clear();
  EXPECT_EQ(v.criticalRate, 0);
}

}  // namespace
}  // namespace game
