/*
 * Checks which sprite the database returns for equipment, towns, skills and the other numbered
 * pictures. Each test starts from a reset engine and a fresh copy of the database template, which
 * becomes the shared instance that the lookups go through. Sprites are compared by name, since a
 * name holds both the array and the entry, so a wrong rule and a wrong index can be told apart.
 * The tests also separate two kinds of empty result: a kind that no rule lists is silent, while an
 * index outside its array logs an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ContentRegistry.h"
#include "SpriteContent.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "data/UserSetting.h"
#include "profile/UserWeapon.h"
#include "fx/texts/SpriteDataBase.h"

using game::SpriteDataBase;

namespace {

class SpriteLookup : public testing::Test {
 protected:
  // Resets come before the registration, which would otherwise be wiped. The last check makes sure
  // the instance is this test's copy and not one left from an earlier test.
  void SetUp() override {
    platform::Engine::Reset();
    platform::Assets::Reset();
    platform::Log::Clear();
    content::RegisterAll();
    auto tmpl = platform::Assets::LoadTemplate(content::kSpriteDataBaseTemplate);
    ASSERT_TRUE(tmpl);
    auto& copy = platform::Clone(*tmpl);
    ASSERT_NE(copy.Get<SpriteDataBase>(), nullptr);
    ASSERT_TRUE(SpriteDataBase::GetInstance() == copy.Get<SpriteDataBase>());
  }
  static const SpriteDataBase& Db() { return *SpriteDataBase::GetInstance(); }
  // Turns an empty result into the text "none", so a failed lookup shows up as a mismatch instead
  // of a null dereference.
  static std::string Name(const SpriteDataBase::SpriteRef& s) { return s ? s->name : "none"; }
  static std::shared_ptr<game::UserSetting> Skill(int32_t id) {
    auto s = std::make_shared<game::UserSetting>();
    s->setIntValue(id);
    return s;
  }
};

// Town pictures come in blocks of ten: (town - 1) * 10 + picture, so town 3, picture 2 is entry 22
// and town 10, picture 5 is entry 95. Skill ids split into group and entry, 1005 being sniper
// entry 5, and ids outside the groups, such as 700 and 1305, use entry 0 of the ETC array.
TEST_F(SpriteLookup, RulesPickArrayAndEntry) {
  auto w = std::make_shared<game::UserWeapon>();
  w->setType(0);
  w->setGunType(1);
  w->setIndex(4);
  EXPECT_EQ(Name(Db().GetEquipSprite(*w)), "SubMacGun_Sp_4");
  EXPECT_EQ(Name(Db().GetEquipSprite(0, 9, 1)), "none");
  EXPECT_EQ(Name(Db().GetEquipSprite(4, 0, 1)), "none");
  EXPECT_EQ(Name(Db().GetEquipSprite(0, 2, 5)), "SnipreRifle_Sp_5");
  EXPECT_EQ(Name(Db().GetEquipSprite(1, 0, 2)), "Medicine_Sp_2");
  EXPECT_EQ(Name(Db().GetEquipSprite(2, 0, 3)), "Bomb_Sp_3");
  EXPECT_EQ(Name(Db().GetEquipSprite(3, 0, 1)), "Coffee_Sp_1");
  EXPECT_EQ(Name(Db().GetEquipSprite(5, 2, 6)), "Car_Sp_6");
  EXPECT_EQ(Name(Db().GetCityViewPic(3, 2)), "CityViewPic_Sp_22");
  EXPECT_EQ(Name(Db().GetCityIcon(4, true)), "CityIconOff_Sp_4");
  EXPECT_EQ(Name(Db().GetCityIcon(4, false)), "CityIconOn_Sp_4");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(1005))), "SkillIcon_SNI_Sp_5");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(807))), "SkillIcon_HG_Sp_7");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(1212))), "SkillIcon_ETC_Sp_12");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(700))), "SkillIcon_ETC_Sp_0");
  EXPECT_EQ(Name(Db().GetShopSprite(6)), "Shop_Sp_6");
  EXPECT_EQ(Name(Db().GetStageSprite(0)), "Stage_Sp_0");
  EXPECT_EQ(Name(Db().GetChallengeSprite(2)), "Challenge_Sp_2");
  EXPECT_EQ(Name(Db().GetRepeatSprite(9)), "RepeatM_Sp_9");
  EXPECT_EQ(Name(Db().GetBuildTypeSprite(4)), "BuildType_Sp_4");
  EXPECT_EQ(Name(Db().GetEquipSprite(0, 0, 2)), "HandGun_Sp_2");
  EXPECT_EQ(Name(Db().GetEquipSprite(0, 3, 1)), "ShotGun_Sp_1");
  EXPECT_EQ(Name(Db().GetEquipSprite(6, 0, 0)), "none");
  w->setType(5);
  w->setIndex(3);
  EXPECT_EQ(Name(Db().GetCarSprite(*w)), "Car_Sp_3");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(903))), "SkillIcon_SMG_Sp_3");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(1106))), "SkillIcon_SG_Sp_6");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(800))), "SkillIcon_HG_Sp_0");
  EXPECT_EQ(Name(Db().GetSkillIcon(*Skill(1305))), "SkillIcon_ETC_Sp_0");
  EXPECT_EQ(Name(Db().GetCityViewPic(10, 5)), "CityViewPic_Sp_95");
  EXPECT_EQ(Name(Db().GetCityViewPic(1, 0)), "CityViewPic_Sp_0");
  EXPECT_EQ(Name(Db().GetCityIcon(10, true)), "CityIconOff_Sp_10");
  EXPECT_EQ(Name(Db().getSniperRifleSprite(5)), "SnipreRifle_Sp_5");
  EXPECT_EQ(Db().BossBgColor.size(), 30u);
  // The "none" results above must not have been logged as errors.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(SpriteLookup, RandomTownPictureIsOneOfTheFirstSix) {
  // A fixed seed makes the run repeatable. With 300 draws from six pictures, missing one is
  // practically impossible, and comparing whole sets also catches a picture from outside the six.
  platform::Random::Seed(7);
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) seen.insert(Name(Db().GetCityViewPic(1)));
  EXPECT_EQ(seen, (std::set<std::string>{"CityViewPic_Sp_0", "CityViewPic_Sp_1", "CityViewPic_Sp_2",
                                         "CityViewPic_Sp_3", "CityViewPic_Sp_4", "CityViewPic_Sp_5"}));
  // Town 4's block starts at entry 30.
  seen.clear();
  for (int i = 0; i < 300; ++i) seen.insert(Name(Db().GetCityViewPic(4)));
  EXPECT_EQ(seen, (std::set<std::string>{"CityViewPic_Sp_30", "CityViewPic_Sp_31", "CityViewPic_Sp_32",
                                         "CityViewPic_Sp_33", "CityViewPic_Sp_34", "CityViewPic_Sp_35"}));
}

// Shop entry 6 and skill 1212 are found in the first test, so 7 and 1213 are each one step past
// the end, and -1 covers the lower side. Each call logs exactly one error.
TEST_F(SpriteLookup, IndexOutsideItsArrayGivesNoneAndAnError) {
  EXPECT_EQ(Db().GetShopSprite(7), nullptr);
  EXPECT_EQ(Db().GetCityIcon(-1, false), nullptr);
  EXPECT_EQ(Db().GetSkillIcon(*Skill(1213)), nullptr);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 3);
}

}  // namespace
