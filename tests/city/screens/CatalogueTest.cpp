/*
 * Checks how InterfaceManager turns ids, enum values and keys into sprites, texts, colours and 3D
 * models. The fixture registers the content and fills a small text map, then the tests ask for one
 * entry after another and compare names. Two kinds of failure are kept apart throughout: a key
 * that by design has no picture or text gives null or an empty string in silence, while a name
 * that should exist but is not found also writes an error to the log. Because the log is shared, a
 * test that expects errors clears it between lookups. The last test ties the layer named by the
 * equipment menu's content to the layer used for the models.
 */
#include <gtest/gtest.h>

#include "city/fx/CityFxContent.h"
#include "city/screens/CatalogueScreensContent.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuViewDetailBoxData.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"

namespace game::testing {
namespace {

// Gives a test freshly registered content, an empty log and a text map with just the listed ids.
// Sprites are compared by name, so a test does not depend on image data.
class Catalogue : public ::testing::Test {
 protected:
  // The engine is reset before the content is registered, so the registration belongs to the fresh
  // engine. The log is cleared here as well, since Logged() counts whatever errors are in it.
  void SetUp() override {
    platform::Engine::Reset();
    platform::Log::Clear();
    content::RegisterCityFxContent();
    auto& m = GameLanguageManager::languageMap;
    // The map is static and outlives a test, so it is emptied first. Tests rely on ids that are
    // absent from it: 1021 must be missing for the day-of-week check to log its error.
    m.clear();
    // A text is its id with a "t" in front, so 2048 reads "t2048" and an assertion shows directly
    // which id was looked up.
    for (int32_t id : {90001, 90002, 90003, 90005, 90006, 90007, 90008, 90009, 2046, 2047, 2048, 50010, 1011, 60002})
      m[id] = "t" + std::to_string(id);
  }
  static std::string Name(const InterfaceManager::SpritePtr& s) { return s ? s->name : "<none>"; }
  static bool Logged() { return platform::Log::Count(platform::LogLevel::Error) > 0; }
};

TEST_F(Catalogue, SpritesByNameAndPattern) {
  EXPECT_EQ(Name(InterfaceManager::getCoinSprite()), "Coin");
  EXPECT_EQ(Name(InterfaceManager::getCharacterIconSprite(11)), "character_icon_11");
  // 11 is still accepted, while 12 and -1 both fall back to icon 0. A character id out of range
  // therefore gives a picture, not null.
  EXPECT_EQ(Name(InterfaceManager::getCharacterIconSprite(12)), "character_icon_0");
  EXPECT_EQ(Name(InterfaceManager::getCharacterIconSprite(-1)), "character_icon_0");
  EXPECT_EQ(Name(InterfaceManager::getStarsIcon(3)), "3stars");
  EXPECT_EQ(Name(InterfaceManager::getTowerBonusIcon(TowerBounsType::Coins)), "towerBonus_3");
  EXPECT_EQ(Name(InterfaceManager::getCarBonusIcon(CarBounsType::Coins)), "towerBonus_3");
  // Stock has no bonus picture. Null is the regular answer here, and the log check at the end of
  // the test proves that it is not reported as an error.
  EXPECT_EQ(InterfaceManager::getTowerBonusIcon(TowerBounsType::Stock), nullptr);
  EXPECT_EQ(Name(InterfaceManager::getEquipmentIconSprite(EquipmentType::Gun, 1, 4)), "MachineGun_4");
  EXPECT_EQ(InterfaceManager::getEquipmentIconSprite(EquipmentType::Gun, 10, 0), nullptr);
  EXPECT_EQ(Name(InterfaceManager::getShopAdsItemSprite(ShopAdsItem::TalentBonusPotion)), "Item_4");
  EXPECT_EQ(Name(InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Mask, 0)), "Mask");
  EXPECT_EQ(InterfaceManager::getEmptyItemSprite(), nullptr);
  EXPECT_FALSE(Logged());
}

// The log is cleared after each check, so the next error must come from the next lookup. Without
// that, one early error would satisfy the later checks too.
TEST_F(Catalogue, AMissingNameIsLoggedAndGivesNothing) {
  EXPECT_EQ(InterfaceManager::getMainMenuSprite("coin"), nullptr);  // the case differs
  EXPECT_TRUE(Logged());
  platform::Log::Clear();
  EXPECT_EQ(InterfaceManager::getSpritePackerAtlasTexture("Nowhere/Nothing", "Coin"), nullptr);
  EXPECT_TRUE(Logged());
  platform::Log::Clear();
  EXPECT_EQ(InterfaceManager::getDayOfWeekText(3), "");  // 1021 is not in the text map
  EXPECT_TRUE(Logged());
  platform::Log::Clear();
  EXPECT_EQ(InterfaceManager::getCollectionItemSprite("Nothing"), nullptr);
  EXPECT_TRUE(Logged());
}

TEST_F(Catalogue, TextsByKey) {
  EXPECT_EQ(InterfaceManager::getTowerBonusRewardText(TowerBounsType::Stock), "");
  EXPECT_EQ(InterfaceManager::getCarBonusRewardText(CarBounsType::Coins), "t90005");
  // 90004 is not in the text map, so asking for it would give an empty text and log an error. The
  // log check at the end of the test thus guards this loop as well.
  for (int32_t t = 0; t < 8; ++t)
    EXPECT_NE(InterfaceManager::getCarBonusRewardText(static_cast<CarBounsType>(t)), "t90004");
  // Flag texts run from 1 to 10, with id 50000 plus the flag: 10 gives 50010. The neighbours 0 and
  // 11 give an empty text and no error.
  EXPECT_EQ(InterfaceManager::getCountryFlagText(0), "");
  EXPECT_EQ(InterfaceManager::getCountryFlagText(11), "");
  EXPECT_EQ(InterfaceManager::getCountryFlagText(10), "t50010");
  EXPECT_EQ(InterfaceManager::getGunRecommendText(1), "t2048");
  EXPECT_EQ(InterfaceManager::getGunRecommendText(3), "t2048");
  EXPECT_EQ(InterfaceManager::getBossStrengthText(1), "t60002");
  EXPECT_EQ(InterfaceManager::getBossStrengthText(0), "");
  EXPECT_EQ(InterfaceManager::getEquipmentTypeText(EquipmentType::Mask, 0), "t1011");
  // The colour follows the sign: zero is white, a negative number red, a positive one green. The
  // int64_t braces fix the argument's type.
  EXPECT_EQ(InterfaceManager::getNumberValueColor(int64_t{0}), platform::Color::white());
  EXPECT_EQ(InterfaceManager::getNumberValueColor(int64_t{-3}), (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(InterfaceManager::getNumberValueColor(int64_t{5}), (platform::Color{0, 1, 0, 1}));
  EXPECT_FALSE(Logged());
}

TEST_F(Catalogue, EquipmentModelsAreNewCopiesOnTheLayer) {
  const int layer = platform::Physics::NameToLayer("UI3Dmodel_BossReward");
  // A negative number means that the layer has no name. The test stops here in that case, since
  // the layer comparisons below would mean nothing.
  ASSERT_GE(layer, 0);
  // Index 99 does not matter for gun type 10, which has a single model.
  platform::SceneObject* rpg = InterfaceManager::getEquipmentModel(EquipmentType::Gun, 10, 99, "UI3Dmodel_BossReward");
  ASSERT_NE(rpg, nullptr);
  EXPECT_EQ(rpg->layer(), layer);
  ASSERT_FALSE(rpg->transform().children().empty());
  // The layer has to reach the children too, because setting it on the root alone would leave the
  // child on its old layer.
  EXPECT_EQ(rpg->transform().children()[0]->object().layer(), layer);
  for (int32_t g = 4; g < 10; ++g) EXPECT_EQ(InterfaceManager::getEquipmentModel(EquipmentType::Gun, g, 0, "Default"), nullptr);
  EXPECT_NE(InterfaceManager::getEquipmentModel(EquipmentType::Bag, 0, 2, "UI3Dmodel_BossReward"), nullptr);
  // Earlier errors are dropped, so the one expected next can only come from the unknown mask index
  // 500.
  platform::Log::Clear();
  EXPECT_EQ(InterfaceManager::getEquipmentModel(EquipmentType::Mask, 0, 500, "UI3Dmodel_BossReward"), nullptr);
  EXPECT_TRUE(Logged());
}

// Each kind and gun type finds its model under its own path, the index
// after the folder; the rocket launcher has one model whatever the index.
TEST_F(Catalogue, EquipmentModelPathsAndIconPrefixes) {
  struct Model {
    EquipmentType type;
    int32_t gunType;
    const char* path;
  };
  const Model models[] = {
      {EquipmentType::Gun, 0, "Prefabs/Equipment/Gun/HandGun/9001"},
      {EquipmentType::Gun, 1, "Prefabs/Equipment/Gun/MachineGun/9001"},
      {EquipmentType::Gun, 2, "Prefabs/Equipment/Gun/Sniper/9001"},
      {EquipmentType::Gun, 3, "Prefabs/Equipment/Gun/Shotgun/9001"},
      {EquipmentType::Mask, 3, "Prefabs/Equipment/Mask/9001"},  // the gun type is not read
      {EquipmentType::Bag, 0, "Prefabs/Equipment/Bag/9001"},
      {EquipmentType::Item, 2, "Prefabs/Equipment/Item/9001"},
  };
  for (const Model& m : models) {
    const std::string path = m.path;
    // The template puts a child named after its own path into the copy, which lets the test see
    // which path was really loaded. The path is captured by value because the stored function must
    // not refer to a local of this loop pass.
    platform::Assets::RegisterTemplate(path, [path](platform::SceneObject& root) {
      platform::SceneObject::Create(path, &root.transform());
    });
    platform::SceneObject* copy = InterfaceManager::getEquipmentModel(m.type, m.gunType, 9001, "UI3Dmodel_BossReward");
    ASSERT_NE(copy, nullptr) << path;
    // Exactly one child shows that the template was built once into this copy. The root comes back
    // without a parent, so placing it is up to the caller.
    ASSERT_EQ(copy->transform().children().size(), 1u) << path;
    EXPECT_EQ(copy->transform().children()[0]->object().name(), path);
    EXPECT_EQ(copy->transform().parent(), nullptr) << path;
  }
  EXPECT_NE(InterfaceManager::getEquipmentModel(EquipmentType::Gun, 10, 9001, "UI3Dmodel_BossReward"), nullptr);
  // A kind without a model folder gives null quietly, as the log check after it confirms.
  EXPECT_EQ(InterfaceManager::getEquipmentModel(static_cast<EquipmentType>(4), 0, 1, "UI3Dmodel_BossReward"), nullptr);
  EXPECT_FALSE(Logged());

  struct Icon {
    InterfaceManager::SpritePtr sprite;
    const char* name;
  };
  // The gun type chooses the prefix for guns alone: type 3 gives "Shotgun_2", while a mask asked
  // for with the same 3 gives plain "Mask_2".
  const Icon icons[] = {
      {InterfaceManager::getEquipmentIconSprite(EquipmentType::Gun, 0, 2), "HandGun_2"},
      {InterfaceManager::getEquipmentIconSprite(EquipmentType::Gun, 1, 2), "MachineGun_2"},
      {InterfaceManager::getEquipmentIconSprite(EquipmentType::Gun, 2, 2), "Sniper_2"},
      {InterfaceManager::getEquipmentIconSprite(EquipmentType::Gun, 3, 2), "Shotgun_2"},
      {InterfaceManager::getEquipmentIconSprite(EquipmentType::Mask, 3, 2), "Mask_2"},
      {InterfaceManager::getEquipmentIconSprite(EquipmentType::Bag, 3, 2), "Bag_2"},
      {InterfaceManager::getEquipmentIconSprite(EquipmentType::Item, 3, 2), "Item_2"},
      {InterfaceManager::getShopAdsItemSprite(ShopAdsItem::RespawningPotion), "Item_0"},
      {InterfaceManager::getShopAdsItemSprite(ShopAdsItem::Diamond), "Diamond"},
      {InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Gun, 2), "gun_2"},
      {InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Bag, 0), "Bag"},
      {InterfaceManager::getEquipmentEffectTypeIconSprite(EquipmentType::Gun), "Attack"},
      {InterfaceManager::getEquipmentEffectTypeIconSprite(EquipmentType::Mask), "Defense"},
      {InterfaceManager::getEquipmentEffectTypeIconSprite(EquipmentType::Bag), "itemDamage"},
      {InterfaceManager::getCostTypeSprite(CostType::SpecialPoint), "SpecialPoint"},
      {InterfaceManager::getTalentIcon(7), "talent_7"},
      {InterfaceManager::getBuddyIconSprite(3), "buddy_3"},
      {InterfaceManager::getDefenderIconSprite(5), "defender_5"},
      {InterfaceManager::getCarIconSprite(2), "car_2"},
      {InterfaceManager::getCountryFlagSprite(4), "flag_4"},
      {InterfaceManager::getPotionBuffIcon(1), "potionBuff_1"},
  };
  for (const Icon& i : icons) EXPECT_EQ(Name(i.sprite), i.name);
  // Items have neither a type icon nor an effect icon, and gun type -1 has no prefix. These are
  // silent nulls too.
  EXPECT_EQ(InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Item, 0), nullptr);
  EXPECT_EQ(InterfaceManager::getEquipmentEffectTypeIconSprite(EquipmentType::Item), nullptr);
  EXPECT_EQ(InterfaceManager::getEquipmentIconSprite(EquipmentType::Gun, -1, 0), nullptr);
  EXPECT_FALSE(Logged());
}

// The equipment menu's detail box draws its item on a layer of its own,
// which the menu's content names (the weapon tutorial opens that box).
TEST_F(Catalogue, TheEquipmentMenuNamesTheLayerOfItsDetailModel) {
  // The layer is looked up only after the menu is built, since building it is what gives the layer
  // its name.
  content::BuildEquipmentMenu(platform::SceneObject::Create("hud"));
  const int layer = platform::Physics::NameToLayer(MenuViewDetailBoxData::kModelLayer);
  ASSERT_GE(layer, 0);
  EXPECT_NE(layer, platform::Physics::NameToLayer("UI3Dmodel_BossReward"));
  content::BuildEquipmentMenu(platform::SceneObject::Create("hud2"));  // a second copy names nothing new
  EXPECT_EQ(platform::Physics::NameToLayer(MenuViewDetailBoxData::kModelLayer), layer);
  platform::SceneObject* bag = InterfaceManager::getEquipmentModel(EquipmentType::Bag, 0, 2, MenuViewDetailBoxData::kModelLayer);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->layer(), layer);
  EXPECT_FALSE(Logged());
}

}  // namespace
}  // namespace game::testing
