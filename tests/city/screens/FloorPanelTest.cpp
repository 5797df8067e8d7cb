/*
 * Drives the floor panel of InterfaceManager against a fresh profile and hand-built widgets. Each
 * test writes floor, shop or battle state, mostly through the static GameData, calls
 * RefreshTargetShopInterface, and reads back what the boxes, flags, title, bar, marks and buttons
 * show. Refreshing alone settles texts, sprites and cleared marks, while the filling bar and newly
 * lit marks also need engine frames, which Frames supplies at a fixed step. Because the state
 * under test is static, the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "city/fx/CityFxContent.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/CountingDataType.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {
namespace {

// Fixture that builds a panel of five floor boxes, one progress bar with its marks, and the
// buttons. The tests read the boxes through Box, Flag and Lit, so an expected row can be compared
// as plain strings.
class FloorPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    // Static data outlives a test, so it is cleared before the tables and the profile are set up
    // again. The tables must be loaded before the loop below walks cityMap.
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    // Replaces real translations with predictable ones: id 51002 becomes "C2" and city 10 becomes
    // "town10". The title test can then tell country and city apart without depending on the
    // shipped texts.
    for (int32_t id = 51000; id <= 51010; ++id) GameLanguageManager::languageMap[id] = "C" + std::to_string(id - 51000);
    for (const auto& [key, city] : GameDatabase::cityMap)
      if (city) GameLanguageManager::languageMap[city->getCityName()] = "town" + std::to_string(key);
    content::RegisterCityFxContent();  // the flags
    hud = &platform::SceneObject::Create("hud").Add<InterfaceManager>();
    for (int i = 0; i < 5; ++i) {
      auto& box = platform::SceneObject::Create("floor").Add<BaseBoxData>();
      // The label sits on the box's own object, but both images get objects of their own, so the
      // boss picture can be switched on and off without hiding the box. Box() relies on that
      // difference.
      box.baseText = box.object().Add<platform::Label>();
      box.baseImage_2 = platform::SceneObject::Create("boss").Add<platform::Image>();
      box.baseImage = platform::SceneObject::Create("flag").Add<platform::Image>();
      hud->floorGroups.emplace_back(box);
    }
    hud->progressBar = platform::SceneObject::Create("bar").Add<platform::UiRect>();
    hud->progressBar->SetSizeDelta({0, 20});  // the bar starts empty
    hud->progressText = platform::SceneObject::Create("pct").Add<platform::Label>();
    for (auto& mark : hud->prgressImages) {
      mark = &platform::SceneObject::Create("mark");
      mark->SetActive(false);
    }
    hud->challengeButton = &platform::SceneObject::Create("challenge");
    hud->challengeButton->SetActive(false);
    hud->autoCallBossGroup = &platform::SceneObject::Create("auto");
    hud->floorCountryName = platform::SceneObject::Create("title").Add<platform::Label>();
    hud->_coin = GameData::displayCoin;  // keep the counters still
  }
  // Waits for background saves while the temporary folder still exists, since the folder member is
  // destroyed only after TearDown.
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  // Steps the engine at 60 frames a second, so 30 frames are half a second.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  // Reduces a box to one string. The hidden check comes first, because a hidden box may still hold
  // an old text or boss picture.
  std::string Box(size_t i) const {
    const auto& b = *hud->floorGroups[i];
    if (!b.object().activeSelf()) return "-";
    return b.baseImage_2->object().activeSelf() ? "B" : b.baseText->text();
  }
  std::string Flag(size_t i) const {
    const auto sprite = hud->floorGroups[i]->baseImage->sprite();
    return sprite ? sprite->name : "none";
  }
  int Lit() const {
    int n = 0;
    for (const auto& m : hud->prgressImages) n += m->activeSelf() ? 1 : 0;
    return n;
  }

  platform::TempFolder folder{"floorpanel"};
  // Points at the component added in SetUp; the fixture does not delete it.
  InterfaceManager* hud = nullptr;
};

TEST_F(FloorPanel, FloorBoxesAroundTheCurrentFloor) {
  GameData::SetCurrentFloor(1);
  hud->RefreshTargetShopInterface();
  // Box i stands for floor current - 1 + i. On floor 1 the first box would be floor 0, so it is
  // hidden, and floor 3 shows the boss picture in place of its number.
  EXPECT_EQ((std::vector<std::string>{Box(0), Box(1), Box(2), Box(3), Box(4)}),
            (std::vector<std::string>{"-", "1", "2", "B", "4"}));
  GameData::SetCurrentFloor(7);
  hud->RefreshTargetShopInterface();
  // Floors 6 to 10: the boss picture falls on 6 and 9, the multiples of three.
  EXPECT_EQ((std::vector<std::string>{Box(0), Box(1), Box(2), Box(3), Box(4)}),
            (std::vector<std::string>{"B", "7", "8", "B", "10"}));
  // The title: the country of the floor's city, then the city's own name.
  GameData::SetCurrentFloor(10);
  hud->RefreshTargetShopInterface();
  EXPECT_EQ(hud->floorCountryName->text(), "C2 - town10");
  GameData::SetCurrentFloor(91);
  hud->RefreshTargetShopInterface();
  // Floor 91 is shown with the country and name of city 1, so the title keeps working on floors
  // past the first round of cities.
  EXPECT_EQ(hud->floorCountryName->text(), "C1 - town1");
}

TEST_F(FloorPanel, FlagsShowOnlyUpToTheCitiesReached) {
  // Floor 1 shows the flags of the floors it stands for, whatever was reached.
  GameData::SetCurrentFloor(1);
  hud->RefreshTargetShopInterface();
  EXPECT_EQ((std::vector<std::string>{Flag(1), Flag(4)}), (std::vector<std::string>{"flag_1", "flag_1"}));
  // Highest city level 8 reveals floors up to 9; 9 reveals up to 18.
  struct Case {
    int64_t highest;
    std::vector<std::string> flags;  // boxes 0 to 4 on floor 7: floors 6 to 10
  };
  const Case cases[] = {
      {8, {"flag_1", "flag_1", "flag_1", "flag_1", "flag_0"}},
      {9, {"flag_1", "flag_1", "flag_1", "flag_1", "flag_2"}},
  };
  GameData::SetCurrentFloor(7);
  for (const auto& c : cases) {
    // The limit moves in blocks of nine floors: with 8 as the highest level, floor 10 in the last
    // box stays flag_0, and with 9 it turns to flag_2.
    GameData::SetCountingData(CountingDataType::HighestCityLevel, c.highest);
    hud->RefreshTargetShopInterface();
    EXPECT_EQ((std::vector<std::string>{Flag(0), Flag(1), Flag(2), Flag(3), Flag(4)}), c.flags) << c.highest;
  }
  // Floor 17 with 9 reached: floors 16 to 18 known, 19 and 20 unknown.
  GameData::SetCurrentFloor(17);
  hud->RefreshTargetShopInterface();
  EXPECT_EQ((std::vector<std::string>{Flag(0), Flag(2), Flag(3), Flag(4)}),
            (std::vector<std::string>{"flag_2", "flag_2", "flag_0", "flag_0"}));
}

TEST_F(FloorPanel, ProgressMarksFollowTheBeatenShops) {
  GameData::SetCurrentFloor(2);
  // Pairs of shops left and marks lit. The count falls step by step, so each pass after the first
  // lights one more mark on the same panel.
  const std::pair<int32_t, int> cases[] = {{3, 0}, {2, 1}, {1, 2}, {0, 3}};
  for (auto [left, lit] : cases) {
    GameData::setTargetShopCount(left);
    hud->RefreshTargetShopInterface();
    Frames(30);
    EXPECT_EQ(Lit(), lit) << left;
    // The full bar is 190 wide and each beaten shop adds a third: with 2 left, (3 - 2) / 3 * 190
    // is about 63.3.
    EXPECT_NEAR(hud->progressBar->sizeDelta().x, (3 - left) / 3.0f * 190.0f, 0.01f) << left;
  }
  EXPECT_FALSE(hud->challengeButton->activeSelf());  // not a boss floor
  GameData::setTargetShopCount(3);
  hud->RefreshTargetShopInterface();
  // No frames run after this refresh, so the emptied bar, text and marks must be set at once and
  // not slide back.
  EXPECT_EQ(hud->progressText->text(), "0 %");
  EXPECT_EQ(Lit(), 0);
  EXPECT_EQ(hud->progressBar->sizeDelta().x, 0.0f);
}

// A mark plays "ProgressSlot" when it lights, and its clip stops when a new
// floor clears the bar.
TEST_F(FloorPanel, MarksPlayWhenLitAndStopWhenCleared) {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  platform::AnimLayerDef layer;
  // A mark's controller has Idle ahead of ProgressSlot, so finding ProgressSlot later shows that
  // the panel asked for it by name.
  layer.states.push_back({.name = "Idle", .length = 1.0f, .loop = true});
  layer.states.push_back({.name = "ProgressSlot", .length = 0.5f, .loop = false});
  def->layers.push_back(std::move(layer));
  std::vector<platform::AnimationController*> clips;
  for (auto& mark : hud->prgressImages) {
    auto& anim = mark->Add<platform::AnimationController>();
    anim.SetController(def);
    clips.push_back(&anim);
  }
  GameData::SetCurrentFloor(2);
  GameData::setTargetShopCount(1);
  hud->RefreshTargetShopInterface();
  Frames(30);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(clips[i]->enabled()) << i;
    EXPECT_TRUE(clips[i]->GetCurrentAnimatorStateInfo(0).IsName("ProgressSlot")) << i;
  }
  EXPECT_FALSE(hud->prgressImages[2]->activeSelf());
  GameData::setTargetShopCount(3);
  hud->RefreshTargetShopInterface();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hud->prgressImages[i]->activeSelf()) << i;
    // Checked apart from the object's active flag: the controller itself must be disabled too,
    // including that of the third mark, which was never lit.
    EXPECT_FALSE(clips[i]->enabled()) << i;
  }
}

TEST_F(FloorPanel, TheBossFloorOffersTheChallengeOnce) {
  GameData::SetCurrentFloor(3);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  EXPECT_TRUE(hud->challengeButton->activeSelf());
  EXPECT_FALSE(hud->autoCallBossGroup->activeSelf());
  Frames(20);
  // Taken 20 frames into the pulse. No frame runs before the next comparison, so a changed scale
  // could only come from the refresh itself.
  const float scale = hud->challengeButton->transform().localScale().x;
  hud->RefreshTargetShopInterface();  // does not restart the pulse
  EXPECT_EQ(hud->challengeButton->transform().localScale().x, scale);
  // One shop left again takes the challenge back, even on a boss floor.
  GameData::setTargetShopCount(1);
  hud->RefreshTargetShopInterface();
  EXPECT_FALSE(hud->challengeButton->activeSelf());
}

TEST_F(FloorPanel, CaptureRunsCountDefenders) {
  auto& battle = platform::SceneObject::Create("battle").Add<BattleManager>();
  battle.gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  auto data = std::make_shared<CaptureMapPvpData>();
  data->playerName = "Rival";
  data->defenderCount = 4;
  GameData::capturePvpLocationData = data;
  GameData::setTargetShopCount(3);
  hud->vsText = platform::SceneObject::Create("vs").Add<platform::Label>();
  hud->RefreshTargetShopInterface();
  Frames(30);
  // Here the bar is measured against the 4 defenders and not 3 shops: with 3 left, (4 - 3) / 4 *
  // 190 = 47.5. The shop formula would give 0.
  EXPECT_NEAR(hud->progressBar->sizeDelta().x, 47.5f, 0.01f);
  EXPECT_EQ(Lit(), 0);
  EXPECT_EQ(hud->vsText->text(), StaticHelper::GetUserProfile()->getUserDisplayName() + " vs Rival");
  EXPECT_FALSE(hud->challengeButton->activeSelf());
}

}  // namespace
}  // namespace game::testing
