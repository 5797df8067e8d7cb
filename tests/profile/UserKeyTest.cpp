// Skill ids are found by their member names; the names are an interface.
#include <gtest/gtest.h>

#include "profile/GameKey.h"
#include "profile/UserKey.h"

namespace game {
namespace {

// Checks that skill ids can be looked up by member name, that an unknown name gives no value, and
// that the listed members agree with the lookup and fall into the five groups from 800 to 1200.
TEST(UserKey, SkillNamesAndGroups) {
  EXPECT_EQ(UserKey::FindSkill("Skill_HG_ID"), std::nullopt);
  EXPECT_EQ(UserKey::FindSkill("Skill_SMG_ID"), 900);
  EXPECT_EQ(UserKey::FindSkill("Skill_ETC_CQB_DMG"), 1210);
  EXPECT_EQ(UserKey::FindSkill("Skill_SMG_DMG"), 902);
  EXPECT_EQ(UserKey::FindSkill("Skill_HG_AMMO"), 801);
  EXPECT_EQ(UserKey::FindSkill("Skill_SG_RANGE"), 1107);
  EXPECT_EQ(UserKey::FindSkill("Skill_ETC_CQB_EVAD"), 1212);
  auto members = UserKey::Skill::Members();
  ASSERT_EQ(members.size(), 44u);
  for (const auto& m : members) {
    EXPECT_EQ(UserKey::FindSkill(m.name), m.value);
    // Integer division drops the last two digits: 1107 / 100 is 11, which gives group 1100.
    int group = m.value / 100 * 100;
    EXPECT_TRUE(group == 800 || group == 900 || group == 1000 || group == 1100 || group == 1200) << m.name;
  }
  // Both names stand for one value, so code cannot tell these two states apart.
  EXPECT_EQ(GameKey::BuildingKey::gameBuildingState_Normal, GameKey::BuildingKey::gameBuildingState_CanCollect);
  EXPECT_EQ(UserKey::Car_EquipPos_Id, 100);
}

}  // namespace
}  // namespace game
