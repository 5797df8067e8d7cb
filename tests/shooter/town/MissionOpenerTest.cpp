// The mission popup of a town giver: its texts and hints for the slot's
// mission, the delayed close when the player walks away, and play.
#include "shooter/worldmap/MissionOpenerScript.h"

#include <gtest/gtest.h>

#include <string>

#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"

namespace game::testing {
namespace {

// Builds the mission popup by hand from scene objects, clones it, and checks it from outside
// through its labels, hint sprites and slide position. A test writes a mission id into a city's
// slot in the user profile, calls Setup with that slot number, then advances simulated time to
// follow the slide. Closing starts from DelayExit, PressExit or PressPlayer. The language entries
// and the mission store are put in place before the popup, whose texts and play button depend on
// them.
class MissionOpener : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    GameLanguageManager::languageMap[15000027] = "Mission";
    GameLanguageManager::languageMap[15000033] = "Boss fight";
    for (int32_t town = 1; town <= 10; ++town) GameLanguageManager::languageMap[50000 + town] = "Town" + std::to_string(town);
    for (int32_t type = 0; type <= 20; ++type)
      GameLanguageManager::languageMap[16400000 + type] = "Kind" + std::to_string(type);
    missions = &platform::SceneObject::Create("Missions").Add<CityMissionScript>();
    Frames(1);

    // The popup is built hidden in the scene, as a template copy would be.
    auto& root = platform::SceneObject::Create("Opener");
    // Switched off before the component is added, so the template stays dormant; the instance the
    // tests expect is the active copy made below.
    root.SetActive(false);
    auto& scaler = platform::SceneObject::Create("Scaler", &root).Add<platform::UiRect>();
    auto& move = platform::SceneObject::Create("Move", &scaler.object()).Add<platform::UiRect>();
    auto label = [&](const char* name) -> platform::Label& {
      return platform::SceneObject::Create(name, &move.object()).Add<platform::Label>();
    };
    auto& tpl = root.Add<MissionOpenerScript>();
    tpl.Scaler = scaler;
    tpl.Move = move;
    tpl.Icon = platform::SceneObject::Create("Icon", &move.object()).Add<platform::Image>();
    tpl.Name = label("Name");
    tpl.Destinition = label("Destinition");
    tpl.Description = label("Description");
    tpl.Reward = label("Reward");
    for (int32_t i = 0; i < 2; ++i) {
      auto& h = platform::SceneObject::Create("Hint", &move.object());
      h.Add<platform::Image>();
      auto& chooser = h.Add<SpriteChooser>();
      // Ten sprites named after their index let a test read the chosen index from the sprite name.
      chooser.item.clear();
      for (int32_t s = 0; s < 10; ++s)
        chooser.item.push_back(std::make_shared<platform::Sprite>(platform::Sprite{"hint" + std::to_string(s), {10, 10}, nullptr}));
      tpl.Hints.push_back(chooser);
    }
    auto& copy = platform::Clone(root);
    copy.SetActive(true);
    opener = copy.Get<MissionOpenerScript>();
  }

  static UserCity& City(int32_t id) { return *At(*StaticHelper::GetUserProfile()->getUserCityMap(), id, "cities"); }
  static void SetSlot(int32_t city, int32_t slot, int32_t id) {
    At(*City(city).getMissionMap(), slot, "slots")->setIntValue(id);
  }
  // Visibility is read from the scaler object, because the popup's root stays active even while
  // the popup is closed.
  bool Open() const { return opener->Scaler->object().activeSelf(); }
  float X() const { return opener->Move->anchoredPosition3D().x; }
  // "-" means the hint object is switched off, while "none" means it is on but has no sprite.
  std::string HintShown(size_t i) const {
    auto& h = *opener->Hints[i];
    if (!h.object().activeSelf()) return "-";
    auto sprite = h.object().Get<platform::Image>()->sprite();
    return sprite ? sprite->name : "none";
  }
  // Types are drawn from the id, so an id of the wanted type is found by search; -1 means none
  // below 400 has it.
  static int32_t IdOfType(int32_t type) {
    for (int32_t id = 0; id < 400; ++id)
      if (CityMissionScript::GetMissionTypeById(id) == type) return id;
    return -1;
  }

  CityMissionScript* missions = nullptr;
  MissionOpenerScript* opener = nullptr;
};

TEST_F(MissionOpener, StartsHiddenAndSlidesInWithTheSlotsMission) {
  EXPECT_EQ(MissionOpenerScript::GetInstance().get(), opener);
  EXPECT_FALSE(Open());
  // The title shows the id plus one, so id 41 reads "Mission 42".
  SetSlot(1, 2, 41);
  // Floor 12 goes with the reward of 120 expected below.
  StaticHelper::GetUserProfile()->setUserCurrentFloor(12);
  opener->Setup(2);
  EXPECT_TRUE(Open());
  EXPECT_FLOAT_EQ(X(), 1500);
  const int32_t type = CityMissionScript::GetMissionTypeById(41);
  EXPECT_EQ(opener->Name->text(), "Mission 42");
  EXPECT_EQ(opener->Destinition->text(), "Town1");
  EXPECT_EQ(opener->Description->text(), "Kind" + std::to_string(type));
  EXPECT_EQ(opener->Reward->text(), "120");
  // Compares pointers: the popup holds the profile's own slot row, not a copy.
  EXPECT_EQ(opener->casheMission.get(), At(*City(1).getMissionMap(), 2, "slots").get());
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(MissionOpener, TheCurrentTownsSlotAndNameAreShown) {
  auto& center = platform::SceneObject::Create("Town").Add<BigMapCenter>();
  center.CurrentCityId = 4;
  SetSlot(4, 0, 17);
  opener->Setup(0);
  EXPECT_EQ(opener->Destinition->text(), "Town4");
  EXPECT_EQ(opener->Name->text(), "Mission 18");
  EXPECT_EQ(opener->Reward->text(), "100");
}

TEST_F(MissionOpener, HintsFollowTheMissionKindAndBossesKeepTheLast) {
  struct Case {
    int32_t type;
    std::string first, second;
  } cases[] = {{0, "hint0", "hint4"}, {1, "hint2", "hint4"}, {2, "hint0", "hint5"}, {3, "hint2", "hint5"},
               {4, "hint2", "-"},     {5, "hint0", "-"},     {6, "hint1", "-"},     {7, "hint0", "hint6"},
               {8, "hint2", "hint3"}, {11, "hint0", "hint7"}, {12, "hint0", "hint8"}};
  // The popup is reused without closing, so a hint hidden for type 6 must come back for type 7.
  for (const auto& c : cases) {
    const int32_t id = IdOfType(c.type);
    ASSERT_GE(id, 0) << c.type;
    SetSlot(1, 1, id);
    opener->Setup(1);
    EXPECT_EQ(HintShown(0), c.first) << c.type;
    EXPECT_EQ(HintShown(1), c.second) << c.type;
    EXPECT_EQ(opener->Description->text(), "Kind" + std::to_string(c.type));
  }
  // Type 7 leaves hint0 and hint6 showing; the boss must leave exactly these, not the hint8 of the
  // last case.
  SetSlot(1, 1, IdOfType(7));
  opener->Setup(1);
  SetSlot(1, 3, 10031);
  opener->Setup(3);
  EXPECT_EQ(opener->Name->text(), "Boss fight");
  EXPECT_EQ(opener->Description->text(), "Kind20");
  EXPECT_EQ(HintShown(0), "hint0");
  EXPECT_EQ(HintShown(1), "hint6");
}

TEST_F(MissionOpener, WalkingAwayClosesLaterUnlessThePlayerComesBack) {
  SetSlot(1, 0, 5);
  opener->Setup(0);
  Seconds(0.7f);
  opener->DelayExit();
  Seconds(3.0f);
  // Reopens 3.0 s into the 3.5 s delay; the next 2.0 s run past the old deadline to prove that it
  // was cancelled.
  opener->Setup(0);
  Seconds(2.0f);
  EXPECT_TRUE(Open());
  EXPECT_FLOAT_EQ(X(), 0);

  // A second walk-away replaces the first: the close comes 3.5 s after it.
  opener->DelayExit();
  Seconds(2.0f);
  opener->DelayExit();
  // Now 5.0 s after the first call but 3.0 s after the second, so a surviving first timer would
  // already have moved the popup.
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(X(), 0);
  Seconds(0.6f);
  EXPECT_GT(X(), 0);
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(X(), 1500);
  EXPECT_FALSE(Open());
}

TEST_F(MissionOpener, ReopeningWhileItSlidesOutKeepsItOpen) {
  SetSlot(1, 0, 5);
  opener->Setup(0);
  Seconds(0.7f);
  opener->PressExit();
  // Stops partway through the slide out, so Setup must also cancel the hide waiting at its end.
  Seconds(0.3f);
  opener->Setup(0);
  Seconds(1.0f);
  EXPECT_TRUE(Open());
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(MissionOpener, PlayStartsTheRowOnShowEvenWhileSlidingOut) {
  SetSlot(1, 1, 23);
  opener->Setup(1);
  opener->DelayExit();
  // The close starts at 3.5 s, which leaves the popup 0.3 s into its slide when play is pressed.
  Seconds(3.8f);
  EXPECT_GT(X(), 0);
  opener->PressPlayer();
  ASSERT_TRUE(missions->playingMission);
  EXPECT_EQ(missions->playingMission->getIntValue(), 23);
  // The run plays a copy; the slot row stays the profile's own.
  EXPECT_NE(missions->playingMission.get(), opener->casheMission.get());
  Seconds(0.7f);
  EXPECT_FALSE(Open());
}

TEST_F(MissionOpener, ASlotWithoutAMissionOpensNothing) {
  SetSlot(1, 1, -1);
  // Drops earlier log entries so the count below covers just the two refused calls: an empty slot
  // (-1) and slot number 9.
  platform::Log::Clear();
  opener->Setup(1);
  opener->Setup(9);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(opener->casheMission);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 2);
}

}  // namespace
}  // namespace game::testing
