// The skill tree on the runner's scene: the base room's skill button opens
// it, its balls and upgrade spend the levels' points and its close takes it
// away; the stage player spends its points there between stages, on the
// worn guns' damage first, and the stage it starts next fires with it.
#include <cmath>
#include <memory>
#include <string>

#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "profile/UserWeapon.h"
#include "rules/VelkFormula.h"
#include "shooter/base/SkillIconInfo.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace {

using platform::SceneObject;
using shooter_pages::Figure;
using Skill = game::UserKey::Skill;

class ShooterPlayerSkills : public shooter_pages::ShooterPagesScene {
 protected:
  static game::SkillPageScript* Page() { return Room()->skillPageScript.get(); }
  static double Level(int32_t id) { return game::StaticHelper::GetUserSetting(id)->getDoubleValue(); }
  static std::shared_ptr<game::UserWeapon> Worn(int32_t slot) {
    auto& slots = *Profile()->getUserEquiped();
    auto it = slots.find(slot);
    return it == slots.end() ? nullptr : it->second;
  }
  // The damage skill of a gun's class.
  static int32_t DamageSkill(const game::UserWeapon& w) { return 802 + 100 * w.getGunType(); }
  static SceneObject* Ball(int32_t skill) {
    for (auto& ref : Page()->ball_List)
      if (auto* ball = ref.get(); ball && ball->object().activeInHierarchy() && ball->casheSetting &&
                                  ball->casheSetting->getIntValue() == skill)
        return &ball->object();
    return nullptr;
  }
  static void Frame(content::ScriptedPlayer& driver) {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  }
};

// Through taps alone: the room's button opens the tree on its general page
// with the points left shown; a ball and the upgrade raise that skill by a
// point; a page button shows a gun class's skills; with no point left the
// upgrade refuses; the close destroys the page.
TEST_F(ShooterPlayerSkills, TheRoomsButtonOpensTheTreeWhoseUpgradeSpendsAPoint) {
  ASSERT_TRUE(OpenBase());
  Profile()->setUserLevel(3);
  ASSERT_EQ(game::VelkFormula::GetSKilPointLeft(), 2);
  ASSERT_EQ(Page(), nullptr);
  ASSERT_TRUE(Tap(Child(Room()->OverLookUI.get(), "SkillBtn")));
  ASSERT_NE(Page(), nullptr) << "the skill button opened nothing";
  EXPECT_TRUE(Page()->object().activeInHierarchy());
  EXPECT_EQ(Page()->page_id, 0);
  EXPECT_EQ(Page()->SkillInfo_SkillPoint->text(), "2");

  ASSERT_TRUE(Tap(Ball(Skill::Skill_ETC_HEALTH))) << "the health skill's ball cannot be tapped";
  ASSERT_EQ(Page()->casheSkill->getIntValue(), Skill::Skill_ETC_HEALTH);
  ASSERT_TRUE(Tap(Child(&Page()->object(), "Panel/UpgradeBtn")));
  EXPECT_EQ(Level(Skill::Skill_ETC_HEALTH), 1);
  EXPECT_EQ(Page()->SkillInfo_SkillPoint->text(), "1");

  ASSERT_TRUE(Tap(Child(&Page()->object(), "Panel/PageBtn_1")));
  EXPECT_EQ(Page()->page_id, 1);
  ASSERT_TRUE(Tap(Ball(Skill::Skill_HG_DMG)));
  ASSERT_TRUE(Tap(Child(&Page()->object(), "Panel/UpgradeBtn")));
  EXPECT_EQ(Level(Skill::Skill_HG_DMG), 1);
  EXPECT_EQ(game::VelkFormula::GetSKilPointLeft(), 0);
  ASSERT_TRUE(Tap(Child(&Page()->object(), "Panel/UpgradeBtn")));
  EXPECT_EQ(Level(Skill::Skill_HG_DMG), 1);
  EXPECT_EQ(Page()->lastFlyText, game::SkillPageScript::kNoPointText);

  ASSERT_TRUE(Tap(Child(&Page()->object(), "SkillClose")));
  EXPECT_EQ(Page(), nullptr) << "the close left the page";
  EXPECT_TRUE(Child(Room()->OverLookUI.get(), "WorldBtn")->activeInHierarchy());
  EXPECT_EQ(Errors(), 0);
}

// A profile whose levels left points: before its first stage the player
// opens the tree, spends every point on the worn guns' damage (both classes
// alike) and closes it; the stage then starts with the held gun's damage
// raised by the skill's 5 % a level. Without points the tree is never opened.
TEST_F(ShooterPlayerSkills, ThePlayerSpendsItsPointsOnTheWornGunsAndTheStageFiresWithThem) {
  for (const int32_t level : {1, 11}) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(OpenBase());
    Profile()->setUserLevel(level);
    const int32_t points = level - 1;
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    for (int frame = 0; frame < 60 * 150 && Figure(driver, "mapStarts") < 1; ++frame) Frame(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    // What it wears once its shopping is done.
    auto first = Worn(1), second = Worn(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game::VelkFormula::GetSKilPointLeft(), 0);
    EXPECT_EQ(Figure(driver, "skillLevelsBought"), points);
    EXPECT_EQ(Figure(driver, "skillPageVisits"), points > 0 ? 1 : 0);
    EXPECT_EQ(Page(), nullptr) << "the tree stayed open";
    double spent = Level(DamageSkill(*first));
    if (second && second->getGunType() != first->getGunType()) {
      spent += Level(DamageSkill(*second));
      EXPECT_LE(std::abs(Level(DamageSkill(*first)) - Level(DamageSkill(*second))), 1.0) << "one class took the points";
    }
    EXPECT_EQ(spent, points) << "points went elsewhere than the worn guns' damage";

    auto* run = game::FPSGameCanter::GetInstance().get();
    for (int i = 0; i < 60 * 10 && run && !run->IsGameStarted(); ++i) Frame(driver);
    ASSERT_TRUE(run && run->IsGameStarted());
    auto* p = game::PlayerController::GetInstance().get();
    ASSERT_NE(p, nullptr);
    auto held = p->UsingWeapon();
    ASSERT_NE(held, nullptr);
    const double bare = held->getDamageBase() + held->getDamageFactor() * held->getLevel();
    EXPECT_NEAR(p->gunDamage, bare * (1 + 0.05 * Level(DamageSkill(*held))), 1e-3);
    if (points > 0) {
      EXPECT_GT(p->gunDamage, bare + 1e-3);
    }
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// Levels left in a gun class no longer worn come back through the tree's
// reset when the spare gems pay it, and go to the worn guns; without the
// gems they stay where they are and only the free points are spent.
TEST_F(ShooterPlayerSkills, LevelsInAClassNoLongerWornAreResetWhenTheGemsPay) {
  for (const bool gems : {true, false}) {
    SCOPED_TRACE(gems);
    ASSERT_TRUE(OpenBase());
    Profile()->setUserLevel(11);
    auto first = Worn(1), second = Worn(2);
    ASSERT_NE(first, nullptr);
    int32_t unworn = 0;
    for (int32_t type = 0; type < 4 && !unworn; ++type)
      if (type != first->getGunType() && (!second || type != second->getGunType())) unworn = 802 + 100 * type;
    ASSERT_NE(unworn, 0);
    game::StaticHelper::GetUserSetting(unworn)->setDoubleValue(6);
    Profile()->setUserDiamond(gems ? 200 : 0);
    const int64_t gemsBefore = Profile()->getUserDiamond();
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    for (int frame = 0; frame < 60 * 150 && Figure(driver, "mapStarts") < 1; ++frame) Frame(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    EXPECT_EQ(Figure(driver, "skillResets"), gems ? 1 : 0);
    EXPECT_EQ(Level(unworn), gems ? 0 : 6);
    EXPECT_EQ(game::VelkFormula::GetSKilPointLeft(), 0);
    EXPECT_EQ(Figure(driver, "skillLevelsBought"), gems ? 10 : 4);
    if (gems) {
      EXPECT_LE(Profile()->getUserDiamond(), gemsBefore - game::SkillPageScript::kResetGems);
    }
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

}  // namespace
