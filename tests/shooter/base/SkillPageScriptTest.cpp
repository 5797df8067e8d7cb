/*
 * Runs the skill page on a small scene built by hand: a ball template, three labels and filled-in
 * language tables. A test opens a page with Setup or PressPage, which puts skills on the page's 15
 * balls and selects the first one. Presses then act on that selection, and the results are read
 * back from the stored user settings, the labels and the last fly text. Points left follow from
 * the user level and the stored skill levels, so a test changes either of those to reach the state
 * it needs.
 */
#include "shooter/base/SkillPageScript.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "rules/VelkFormula.h"
#include "shooter/base/BaseFixture.h"

namespace game {
namespace {

class SkillTree : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    for (int32_t id = 15000000; id < 15000100; ++id) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    for (int32_t id = 100001; id <= 100004; ++id) GameLanguageManager::languageMap[id] = "w" + std::to_string(id);
    for (int32_t id = GameText::skillName_prefix; id < GameText::skillName_prefix + 1300; ++id)
      GameLanguageManager::languageMap[id] = "n";
    // The two placeholders are what the page fills in; the factor test compares the finished
    // sentence.
    for (int32_t id = GameText::skillDes_prefix; id < GameText::skillDes_prefix + 1300; ++id)
      GameLanguageManager::languageMap[id] = "up <value> for <weapon>";
    auto& tpl = platform::SceneObject::Create("Ball");
    auto& info = tpl.Add<SkillIconInfo>();
    info.Scaler = platform::SceneObject::Create("Scaler", &tpl);
    info.Ring = platform::SceneObject::Create("Ring", &tpl);
    info.LinkLine = platform::SceneObject::Create("Link", &tpl);
    // The template's ring starts off, so a ball shows one just when selecting switches it on.
    info.Ring->SetActive(false);
    info.des = platform::SceneObject::Create("Des", &tpl).Add<platform::Label>();
    auto& pageObj = platform::SceneObject::Create("SkillPage");
    // The page stays inactive until its template and labels are set, so that it wakes with its
    // fields filled. Activating it first would leave it without a ball template to copy.
    pageObj.SetActive(false);
    page = &pageObj.Add<SkillPageScript>();
    page->SkillBall_pf = tpl;
    page->SkillInfo_Lv = platform::SceneObject::Create("Lv", &pageObj).Add<platform::Label>();
    page->SkillInfo_SkillPoint = platform::SceneObject::Create("Pt", &pageObj).Add<platform::Label>();
    page->SkillInfo_Des = platform::SceneObject::Create("Des", &pageObj).Add<platform::Label>();
    pageObj.SetActive(true);
  }
  // A skill's level is a user setting stored under the skill's own id, as a double.
  double Level(int32_t id) { return StaticHelper::GetUserSetting(id)->getDoubleValue(); }
  SkillPageScript* page = nullptr;
};

TEST_F(SkillTree, PagesPlaceTheirSkillsOnTheBalls) {
  ASSERT_EQ(page->ball_List.size(), 15u);
  page->Setup(1);
  EXPECT_EQ(page->casheSkill->getIntValue(), 801);
  EXPECT_TRUE(page->ball_List[0]->RingShown());
  // The empty cell at index 4 takes a ball but no skill, so eight balls hold seven skills and ball
  // 7 carries 807, not 808.
  EXPECT_EQ(page->ball_List[7]->casheSetting->getIntValue(), 807);
  EXPECT_FALSE(page->ball_List[8]->object().activeSelf());
  EXPECT_FALSE(page->ball_List[4]->Scaler->activeSelf());  // an empty cell
  // This page needs all 15 balls, so those switched off for the smaller page must come back on.
  // Ids do not follow ball order here: ball 0 has 1203 and ball 12 has 1201.
  page->PressPage(0);
  EXPECT_EQ(page->casheSkill->getIntValue(), 1203);
  EXPECT_EQ(page->ball_List[12]->casheSetting->getIntValue(), 1201);
  EXPECT_TRUE(page->ball_List[14]->object().activeSelf());
  EXPECT_FALSE(page->ball_List[0]->RingShown() && page->ball_List[1]->RingShown());
}

TEST_F(SkillTree, UpgradesSpendPointsUpToLevelTen) {
  page->Setup(1);
  // The starting user has no points, so the press must leave the level at 0 and say why.
  page->PressUpgrade();
  EXPECT_EQ(page->lastFlyText, SkillPageScript::kNoPointText);
  EXPECT_EQ(Level(801), 0);
  page->PressReset();
  EXPECT_EQ(page->lastFlyText, SkillPageScript::kNothingSpentText);

  // Level 13 gives 12 points, one per level after the first; the upgrade takes one and leaves 11.
  up->setUserLevel(13);
  page->PressUpgrade();
  EXPECT_EQ(Level(801), 1);
  EXPECT_EQ(page->SkillInfo_Lv->text(), "LV 1");
  EXPECT_EQ(page->SkillInfo_SkillPoint->text(), "11");
  // The tree is rebuilt: no ring until a ball is chosen again.
  for (auto& b : page->ball_List) EXPECT_FALSE(b->RingShown());
  // Writes the level directly, past the page, to reach the cap without nine more presses. The fly
  // text is cleared next so that an older message cannot satisfy the check.
  StaticHelper::GetUserSetting(801)->setDoubleValue(10);
  page->lastFlyText = 0;
  // The selection outlives the rebuild although no ring shows it: this press still acts on 801.
  page->PressUpgrade();
  EXPECT_EQ(page->lastFlyText, SkillPageScript::kMaxLvText);
  EXPECT_EQ(Level(801), 10);
  // 12 points less the 10 now stored in 801; the refused press cost nothing.
  EXPECT_EQ(VelkFormula::GetSKilPointLeft(), 2);
}

TEST_F(SkillTree, AResetCostsFiveGemsAndGivesEveryPointBack) {
  // Four points to spend: one goes to 1203 and one to 1204, which leaves 2.
  up->setUserLevel(5);
  page->Setup(0);
  page->PressUpgrade();
  page->Select(1);
  page->PressUpgrade();
  ASSERT_EQ(VelkFormula::GetSKilPointLeft(), 2);
  // One gem short: the reset is refused and the levels stay.
  SetGems(4);
  page->PressReset();
  EXPECT_EQ(page->lastFlyText, SkillPageScript::kFewGemsText);
  EXPECT_EQ(Level(1203), 1);
  // Exactly the price is enough, and it leaves no gems.
  SetGems(5);
  page->PressReset();
  EXPECT_EQ(up->getUserDiamond(), 0);
  EXPECT_EQ(Level(1203), 0);
  EXPECT_EQ(Level(1204), 0);
  EXPECT_EQ(VelkFormula::GetSKilPointLeft(), 4);
}

TEST_F(SkillTree, TheFactorIsShownInPercentBelowOne) {
  page->Setup(1);
  float v = VelkFormula::GetSKillFactor(*page->casheSkill);
  // Repeats the page's rounding, which cuts off rather than rounds: 0.25 shows as 25, while 2.5
  // shows as 2.
  int32_t shown = static_cast<int32_t>(std::trunc(v < 1.0f ? v * 100.0f : v));
  EXPECT_EQ(page->SkillInfo_Des->text(),
            "up " + std::to_string(shown) + " for " + GameText::GetGunTypeNameBySkillId(*page->casheSkill));
}

}  // namespace
// A second tree made later (another hub's) and gone again: opening the
// first makes its balls select on it once more.
TEST_F(SkillTree, TheTreeOpenedLastIsTheOneItsBallsSelectOn) {
  auto& otherObj = platform::SceneObject::Create("OtherSkillPage");
  otherObj.SetActive(false);
  auto& other = otherObj.Add<SkillPageScript>();
  other.SkillBall_pf = page->SkillBall_pf;
  otherObj.SetActive(true);
  // Creating a page makes it the shared instance, so the first page has lost that place by now.
  ASSERT_EQ(SkillPageScript::GetInstance().get(), &other);
  platform::Destroy(otherObj);
  platform::Engine::Step(1.0f / 60);
  // Setup must claim the instance again, since the balls reach their page through it.
  page->Setup(1);
  ASSERT_EQ(SkillPageScript::GetInstance().get(), page);
  page->ball_List[2]->PressThis();
  EXPECT_EQ(page->casheSkill->getIntValue(), 803);
  // selectedId is the ball's index, while casheSkill is the setting of the skill on it.
  EXPECT_EQ(page->selectedId, 2);
}

}  // namespace game
