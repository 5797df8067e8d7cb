// The runner's town scene with the scripted town player, its story done and
// its level opening the neighbouring town: with no mission waiting it goes
// to the map's centre, opens the town map screen by the HUD's map button,
// taps the big map's tab and the next town's point (whose info page shows
// that town), leaves through the screen's exit and walks into the gate,
// which takes it across. Skill points its levels gave are spent on the
// screen's skill page first, the round-saving skill before the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <set>
#include <string>

#include "PlayerInput.h"
#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ProfilePageScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace {

class TownPlayerCrossing : public testrun::TownSceneFixture {
 protected:
  // A profile past the story at this level, with no mission waiting in a
  // town the level opens: the town opens directly on reload. One waits in
  // the last town, or the director would issue the first two again.
  void EnterTheTownPastTheStory(int32_t level) {
    PastTheStory(level);
    Reload();
  }
};

TEST_F(TownPlayerCrossing, ItChoosesTheNextTownOnTheMapScreenByTapsAndCrossesThroughItsGate) {
  // The level that opens grid position 2.
  EnterTheTownPastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
  auto* center = game::BigMapCenter::GetInstance().get();
  auto* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_TRUE(center && screen && screen->Scaler);
  ASSERT_EQ(center->GetCurrentMapPos(), 1);
  platform::Log::Clear();

  for (int i = 0; i < 240 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  // The screen was opened by its button and the next town's page read.
  EXPECT_EQ(Line("mapScreens"), 1);
  EXPECT_EQ(Line("townPagesRead"), 1);
  ASSERT_TRUE(screen->cityInfoPage && screen->cityInfoPage->casheCity);
  EXPECT_EQ(screen->cityInfoPage->casheCity->getRegionId(), 2);
  // Closed again before the walk, and the player now stands in town 2.
  EXPECT_FALSE(screen->Scaler->object().activeSelf());
  EXPECT_EQ(center->GetCurrentMapPos(), 2);
  EXPECT_EQ(Line("mapPos"), 2);
  EXPECT_EQ(Line("walksGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// A body pressed through the ground (a walk pushed against a house does it)
// stands on its feet again instead of falling for good, where it would meet
// no gate, stand or pick-up: the crossing still comes.
TEST_F(TownPlayerCrossing, ABodyPressedUnderTheGroundStandsUpAgainAndStillCrosses) {
  EnterTheTownPastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->MoveBody.get(), nullptr);
  const float feet = p->MoveBody->transform().position().y;
  const float standing = p->object().transform().position().y;
  ASSERT_GT(standing, feet);
  platform::Log::Clear();
  platform::Transform& root = p->object().transform();
  root.SetLocalPosition({0, -4, 0});
  Frames(30);
  EXPECT_GT(root.position().y, feet) << "the body stayed under the ground";
  EXPECT_LT(std::abs(root.position().y - standing), 0.5f);
  for (int i = 0; i < 240 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The points its levels gave are spent on the map screen's skill page
// first: a tap on an open skill of the general page, then its upgrade
// button, each point; the page's close button, then the big map as before.
TEST_F(TownPlayerCrossing, ItSpendsItsSkillPointsOnTheMapScreensSkillPageBeforeCrossing) {
  EnterTheTownPastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
  const int32_t points = game::VelkFormula::GetSKilPointLeft();
  ASSERT_GE(points, 1);
  auto* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_TRUE(screen && screen->SkillPage);
  platform::Log::Clear();

  for (int i = 0; i < 240 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(game::VelkFormula::GetSKilPointLeft(), 0);
  EXPECT_EQ(Line("skillLevelsBought"), points);
  // Each level went to a skill the page showed open at this level.
  int32_t raised = 0;
  for (const auto& row : screen->SkillPage->PageList()) {
    raised += static_cast<int32_t>(row->getDoubleValue());
    if (row->getDoubleValue() > 0) {
      EXPECT_LT(game::VelkFormula::GetSKillUnlockLv(*row), game::StaticHelper::GetUserProfile()->getUserLevel());
    }
  }
  EXPECT_EQ(raised, points);
  // The round-saving skill took them first: a map boss outlasts the rounds.
  const double saving = game::StaticHelper::GetUserSetting(game::UserKey::Skill::Skill_ETC_AMMO_SAVE)->getDoubleValue();
  EXPECT_EQ(saving, std::min<double>(points, game::SkillPageScript::kMaxSkillLv));
  EXPECT_FALSE(screen->SkillPage->object().activeSelf());
  EXPECT_EQ(Line("townPagesRead"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// A map screen opened by a stray tap hides the street and its buttons: the
// player closes it through its exit before anything else (at level 1 no
// crossing of its own would open the screen and close it).
TEST_F(TownPlayerCrossing, AMapScreenLeftOpenIsClosedByItsExit) {
  EnterTheTownPastTheStory(1);
  auto* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_TRUE(screen && screen->Scaler);
  ASSERT_TRUE(content::PlayerInput::PressButton("TownMapBtn"));
  Frames(90);  // the cover closes and opens again
  ASSERT_TRUE(screen->Scaler->object().activeInHierarchy());
  for (int i = 0; i < 20 && screen->Scaler->object().activeSelf(); ++i) Played(0.5);
  EXPECT_FALSE(screen->Scaler->object().activeSelf());
  EXPECT_EQ(Line("mapScreens"), 0);  // not one of its own
}

}  // namespace

// On its first map screen the player also looks at the screen's profile
// page (its figures, the estate list swiped along), the shop's pack page
// (both closes: the profile page stays beneath the shop) and its options page:
// each view switch off and on again, the earth eye's help and its exit,
// another language and its own back, each bar tapped elsewhere and back where
// it stood. Each tap did what it shows, and everything is left as found.
class TownPlayerPages : public TownPlayerCrossing {
 protected:
  struct Seen {
    int32_t ssao, bullets, earthEye;
    double language;
    float sound, music, sensitivity;
  };
  static Seen Now() {
    const auto row = [](int32_t id) { return game::StaticHelper::GetUserSetting(id); };
    return {row(game::UserKey::UsingSSAO)->getIntValue(), row(game::UserKey::VisbleBullet)->getIntValue(),
            row(game::UserKey::EarthEyeOption_Id)->getIntValue(), row(game::UserKey::LanguageStatus)->getDoubleValue(),
            game::StaticHelper::SoundVolume(), game::StaticHelper::MusicVolume(), game::StaticHelper::MouseSensitivity()};
  }
  void Watch() override {
    const Seen s = Now();
    switches += (s.ssao != before.ssao) + (s.bullets != before.bullets) + (s.earthEye != before.earthEye);
    languageChanged = languageChanged || s.language != before.language;
    barsMoved = barsMoved || s.sound != before.sound || s.music != before.music || s.sensitivity != before.sensitivity;
    if (auto* screen = game::BigMapViewScript::GetInstance().get()) {
      profileShown = profileShown || (screen->profilePage && screen->profilePage->object().activeInHierarchy());
      optionsShown = optionsShown || (screen->OptionPage && screen->OptionPage->object().activeInHierarchy());
      packsShown = packsShown || (screen->IAPPage && screen->IAPPage->Pack_UI &&
                                  screen->IAPPage->Pack_UI->object().activeInHierarchy());
    }
  }
  Seen before{};
  int64_t switches = 0;
  bool languageChanged = false, barsMoved = false, profileShown = false, optionsShown = false, packsShown = false;
};

TEST_F(TownPlayerPages, OnItsFirstMapScreenItLooksAtTheProfileAndOptionsPagesAndLeavesThemAsFound) {
  EnterTheTownPastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
  auto* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_TRUE(screen && screen->profilePage && screen->OptionPage);
  before = Now();
  platform::Log::Clear();

  for (int i = 0; i < 240 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(Line("profilePagesRead"), 1);
  EXPECT_EQ(Line("estateSwipes"), 1);
  EXPECT_EQ(Line("optionPagesSeen"), 1);
  EXPECT_EQ(Line("packPagesSeen"), 1);
  // Six switch taps, the help and its exit, two languages, two taps on each of three bars.
  EXPECT_EQ(Line("optionTaps"), 16);
  EXPECT_EQ(Line("pageTapsSkipped"), 0);
  EXPECT_TRUE(profileShown);
  EXPECT_TRUE(optionsShown);
  EXPECT_TRUE(packsShown);
  EXPECT_FALSE(screen->IAPPage->object().activeSelf());
  EXPECT_GT(switches, 0) << "no view switch changed";
  EXPECT_TRUE(languageChanged);
  EXPECT_TRUE(barsMoved) << "no bar's tap moved its value";
  const Seen after = Now();
  EXPECT_EQ(after.ssao, before.ssao);
  EXPECT_EQ(after.bullets, before.bullets);
  EXPECT_EQ(after.earthEye, before.earthEye);
  EXPECT_EQ(after.language, before.language);
  // A bar tapped back where it stood is within a few pixels of its value.
  EXPECT_NEAR(after.sound, before.sound, 0.01f);
  EXPECT_NEAR(after.music, before.music, 0.01f);
  EXPECT_NEAR(after.sensitivity, before.sensitivity, 0.01f);
  EXPECT_FALSE(screen->profilePage->object().activeSelf());
  EXPECT_FALSE(screen->OptionPage->object().activeSelf());
  EXPECT_FALSE(screen->Scaler->object().activeSelf()) << "the map screen was not left";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A fall while the map screen's options page is open: the death cover lies
// under the screen, so the player closes the page and the screen first,
// then taps the death cover's button.
TEST_F(TownPlayerPages, AFallWhileAPageIsOpenIsLeftThroughThePageTheScreenAndTheDeathCover) {
  EnterTheTownPastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
  auto* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_TRUE(screen && screen->OptionPage);
  platform::Log::Clear();
  for (int i = 0; i < 240 && !optionsShown; ++i) Played(0.25);
  ASSERT_TRUE(optionsShown) << "the options page never showed";
  auto* player = game::PlayerController::GetInstance().get();
  ASSERT_NE(player, nullptr);
  player->Die();
  Played(0.5);
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_TRUE(hud && hud->Die_UI && hud->Die_UI->activeInHierarchy()) << "no death cover";
  ASSERT_TRUE(screen->Scaler->object().activeInHierarchy()) << "the map screen did not lie over it";
  bool pageClosedFirst = false;
  for (int i = 0; i < 120 && hud->Die_UI->activeInHierarchy(); ++i) {
    Played(0.25);
    if (!screen->OptionPage->object().activeSelf() && hud->Die_UI->activeInHierarchy()) pageClosedFirst = true;
  }
  EXPECT_TRUE(pageClosedFirst) << "the page was not closed while the cover waited";
  EXPECT_FALSE(screen->OptionPage->object().activeSelf());
  EXPECT_FALSE(screen->Scaler->object().activeInHierarchy()) << "the map screen was not closed";
  EXPECT_FALSE(hud->Die_UI->activeInHierarchy()) << "the death cover's button was not tapped";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// With the round-saving skill full, the next points go to the damage skills
// of the worn guns' classes (the weapon shop's visit on the way may add a
// spare), on their own pages of the skill page (its page buttons), the
// lowest first, and no other skill rises.
TEST_F(TownPlayerCrossing, PastTheRoundSavingSkillItsPointsGoToTheWornGunsDamageOnTheirPages) {
  auto profile = game::StaticHelper::GetUserProfile();
  const int32_t saving = static_cast<int32_t>(game::UserKey::Skill::Skill_ETC_AMMO_SAVE);
  game::StaticHelper::GetUserSetting(saving)->setDoubleValue(game::SkillPageScript::kMaxSkillLv);
  EnterTheTownPastTheStory(game::SkillPageScript::kMaxSkillLv + 4);
  const int32_t points = game::VelkFormula::GetSKilPointLeft();
  ASSERT_EQ(points, 3);
  platform::Log::Clear();

  for (int i = 0; i < 240 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(game::VelkFormula::GetSKilPointLeft(), 0);
  EXPECT_EQ(Line("skillLevelsBought"), points);
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_TRUE(p && p->theWeapon1);
  std::set<int32_t> damage;
  for (const auto& gun : {p->theWeapon1, p->theWeapon2})
    if (gun) damage.insert(800 + 100 * gun->getGunType() + 2);
  double raised = 0, lowest = game::SkillPageScript::kMaxSkillLv, highest = 0;
  for (const int32_t id : damage) {
    const double level = game::StaticHelper::GetUserSetting(id)->getDoubleValue();
    raised += level;
    lowest = std::min(lowest, level);
    highest = std::max(highest, level);
  }
  EXPECT_EQ(raised, points);
  EXPECT_LE(highest - lowest, 1) << "one class's damage raised past another's";
  for (const auto& [id, row] : *profile->getUserSettingMap())
    if (id >= 800 && id < 1300 && !damage.count(id) && id != saving) {
      EXPECT_EQ(row->getDoubleValue(), 0) << "skill " << id << " rose";
    }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
