/*
 * Drives the city battle screens through a running engine and compares what they show with what
 * they change in the player's data. Battle events, or direct calls of a screen's methods, start
 * timed animations; the tests then step the engine at 60 frames a second and look shortly before
 * and after a moment of the timeline. Battle, car, screens and GameData are shared, so the end of
 * one screen is seen in the battle status, the floor, the coins or the next screen that opens. The
 * fixture builds a new profile and new objects for each test.
 */
#include <gtest/gtest.h>

#include "app/AdsManager.h"
#include "app/CombineAdsManager.h"
#include "city/fx/CityFxContent.h"
#include "platform/device/Ads.h"
#include "platform/device/StandInAds.h"
#include "fx/VisualEffectManager.h"
#include "rules/Formula.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/TutorialContent.h"
#include "city/screens/TutorialManager.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/MenuManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/PopupRewardHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/SmoothCamera.h"
#include "platform/core/Assets.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/render/Camera.h"
#include "platform/testing/TempFolder.h"
#include "profile/CountingDataType.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"
#include "tables/ConsumeItemType.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {
namespace {

using platform::SceneObject;

// A test double for the car: the stage calls do nothing, and a warp is counted but moves nothing,
// so a test that needs a position sets it itself.
class Car : public CityCarLink {
 public:
  void StopGame() override {}
  void ContinueGame() override {}
  void InitBossStage() override {}
  void InitPoliceStage() override {}
  void InitResetFloor() override {}
  void SetAgentStopped(bool s) override { stopped = s; }
  void WarpToRandomRespawnPoint() override { ++warps; }
  bool stopped = false;
  int warps = 0;
};

class BattleRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(3);
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    content::RegisterCityFxContent();
    auto& b = SceneObject::Create("battle");
    battle = &b.Add<BattleManager>();
    car = &SceneObject::Create("car").Add<Car>();
    battle->car = *car;
    notices = &SceneObject::Create("notices").Add<NoticeManager>();
    screens = content::BuildCityBattleScreens(SceneObject::Create("ui"));
    Frames(1);
  }
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  // The city director with its own first map loaded; each city switch after
  // it loads one more map.
  GameController& City() {
    // Cities 1 to 20 get empty templates under the names built from the controller's folder and
    // city name, so a switch has a map to load. A test that expects a switch calls this before
    // triggering it.
    for (int n = 1; n <= 20; ++n)
      platform::Assets::RegisterTemplate(std::string(GameController::kCityFolder) + std::string(GameController::kCityName) +
                                             std::to_string(n),
                                         [](SceneObject&) {});
    auto& c = SceneObject::Create("GameController").Add<GameController>();
    Seconds(1.0f);
    EXPECT_EQ(c.loadedMaps, 1);
    return c;
  }
  // The map loaded at the start is not a switch, hence the minus one.
  static int Switches(const GameController& c) { return c.loadedMaps - 1; }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  // Rounds to whole frames: 0.55 s is 33. Without the added half, a product a hair below a whole
  // number would lose a frame, and some checks are only 0.1 s apart.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // False for null. It reads the object's own switch, so a hidden parent does not count.
  static bool Shown(const platform::Component* c) { return c && c->object().activeSelf(); }

  platform::TempFolder folder{"battleroad"};
  BattleManager* battle = nullptr;
  Car* car = nullptr;
  NoticeManager* notices = nullptr;
  content::CityBattleScreens screens;
  TutorialManager* tutorial = nullptr;
  // The tutorial the banner started, or -1: the running tutorial is set to
  // none before each look.
  int32_t Started() {
    // Built on first use. The first look returns whatever status the new tutorial has, so the
    // tests call this once and ignore the result before the banner they check.
    if (!tutorial) tutorial = &content::BuildTutorial(SceneObject::Create("tutorial"));
    const auto started = static_cast<int32_t>(tutorial->status);
    tutorial->status = static_cast<TutorialType>(-1);
    return started;
  }
};

// The waits add up to looks at 1.5, 3.0, 4.35, 4.45, 5.65 and 5.75 s. The "1" must therefore
// appear between 4.35 and 4.45 s and the warp come between 5.65 and 5.75 s, so a changed duration
// in the timeline fails here.
TEST_F(BattleRoad, ANormalDefeatCountsDownAndRespawnsForFree) {
  auto& dead = *screens.dead;
  battle->status = BattleManager::Status::StopBattle;
  car->status = AIStatus::Waiting;
  battle->onDefeat();
  EXPECT_TRUE(dead.group->activeSelf());
  EXPECT_FALSE(dead.respwaningGroup->activeSelf());
  Seconds(1.5f);  // banner 0.5 s, title 0.45 s, line 0.45 s: the count starts at 1.4 s
  EXPECT_EQ(dead.supTitleText->text(), "3");
  Seconds(1.5f);
  EXPECT_EQ(dead.supTitleText->text(), "2");
  Seconds(1.35f);  // 4.35 s: the last step is still to come
  EXPECT_EQ(dead.supTitleText->text(), "2");
  Seconds(0.1f);
  EXPECT_EQ(dead.supTitleText->text(), "1");
  Seconds(1.2f);
  EXPECT_EQ(car->warps, 0);
  Seconds(0.1f);
  EXPECT_EQ(car->warps, 1);  // 5.7 s after the call
  EXPECT_FALSE(dead.group->activeSelf());
  EXPECT_EQ(battle->status, BattleManager::Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Idle);
}

// The price follows the death count, set here by hand: 10 diamonds at 1 and 15 at 2. A potion in
// stock brings the free button in place of the diamond button.
TEST_F(BattleRoad, TheBossOfferPicksItsButtonAndPricesByDeaths) {
  auto& dead = *screens.dead;
  GameData::AddConsumeItemValue(ConsumeItemType::RespawningPotion, -GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion));
  battle->_deadCount = 1;
  battle->onBossDefeat();
  Seconds(1.0f);
  EXPECT_TRUE(dead.respwaningGroup->activeSelf());
  EXPECT_EQ(dead.diamondCostText->text(), "10");
  EXPECT_TRUE(Shown(dead.diamondButton.get()));  // no potion, no video
  EXPECT_FALSE(Shown(dead.videoButton.get()));
  EXPECT_FALSE(Shown(dead.freeButton.get()));
  EXPECT_EQ(dead.heartText->text(), "x 0");

  GameData::AddConsumeItemValue(ConsumeItemType::RespawningPotion, 1);
  battle->_deadCount = 2;
  battle->onBossDefeat();
  Seconds(1.0f);
  EXPECT_EQ(dead.diamondCostText->text(), "15");
  EXPECT_TRUE(Shown(dead.freeButton.get()));
  EXPECT_FALSE(Shown(dead.diamondButton.get()));

  // A capture defeat never offers the video.
  battle->onCaptureDefeat();
  // Read without stepping the engine: the capture offer has picked its button by the time the call
  // returns.
  EXPECT_TRUE(Shown(dead.freeButton.get()));
  EXPECT_FALSE(Shown(dead.videoButton.get()));
  GameData::AddConsumeItemValue(ConsumeItemType::RespawningPotion, -1);
  battle->onCaptureDefeat();
  EXPECT_TRUE(Shown(dead.diamondButton.get()));
  EXPECT_FALSE(Shown(dead.videoButton.get()));
}

TEST_F(BattleRoad, WithoutAPotionTheBossOfferShowsTheVideoOnADrawBelowTwenty) {
  platform::Ads::Use(std::make_shared<platform::StandInAds>());
  platform::Settings::Set(platform::Settings::kAdsGameId, "1234567");
  platform::Settings::Set(platform::Settings::kAdsVideoReady, "true");
  SceneObject::Create("Ads").Add<AdsManager>();
  auto& combine = SceneObject::Create("Combine").Add<CombineAdsManager>();
  Frames(1);
  // Stops the test if no video can be offered, since the counts below would then say nothing about
  // the draw.
  ASSERT_TRUE(combine.IsAdsAvailable());
  const int32_t potions = GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion);
  // Takes the whole stock, because a potion would bring the free button and hide the draw.
  GameData::AddConsumeItemValue(ConsumeItemType::RespawningPotion, -potions);
  auto clock = platform::Clock::UseManual();
  const platform::DateTime start = platform::Clock::Now();
  auto& dead = *screens.dead;
  // The draw is re-seeded by the clock's milliseconds: the same millisecond
  // gives the same offer.
  const auto drawAt = [](int32_t ms) {
    // Seeding the shared generator here does not disturb the offer, which seeds it again from the
    // clock before its own draw.
    platform::Random::Seed(ms);
    return platform::Random::FloatRange(0.0f, 100.0f);
  };
  int videos = 0, diamonds = 0;
  for (bool ready : {true, false}) {
    combine.onVideoAds = ready;
    // Steps of 7 from 0 to 994 give 143 milliseconds, tried once with a video ready and once
    // without.
    for (int32_t ms = 0; ms < 1000; ms += 7) {
      const bool video = ready && drawAt(ms) < 20.0f;
      // A tick is 100 ns, so 10000 of them make a millisecond. The start time loses its
      // millisecond part and gets ms in its place, which is the number the offer seeds with.
      clock->Set(platform::DateTime(start.Ticks() - start.Millisecond() * 10000LL + ms * 10000LL));
      dead.RefreshRespwaningButton();
      EXPECT_EQ(Shown(dead.videoButton.get()), video) << ms;
      EXPECT_EQ(Shown(dead.diamondButton.get()), !video) << ms;
      EXPECT_FALSE(Shown(dead.freeButton.get()));
      (video ? videos : diamonds) += 1;
    }
  }
  // About one defeat in five offers the video when one is ready.
  EXPECT_GT(videos, 143 / 10);
  // With whole-number division, 15 to 41 videos pass, around an expected 29. The rest of the 286
  // refreshes must show the diamond button.
  EXPECT_LT(videos, 143 * 3 / 10);
  EXPECT_EQ(diamonds, 2 * 143 - videos);
}

TEST_F(BattleRoad, APaidRespawnClosesTheOfferAndAFailedOneKeepsIt) {
  auto& dead = *screens.dead;
  battle->_deadCount = 1;
  battle->status = BattleManager::Status::StopBossBattle;
  battle->onBossDefeat();
  Seconds(1.0f);
  GameData::displayDiamond = GameData::diamond();
  GameData::AddDiamond(-GameData::diamond());
  GameData::displayDiamond = 0;
  battle->RespwaningButtonByDiamond();
  EXPECT_TRUE(dead.group->activeSelf());  // too few diamonds: still open
  // Exactly the price for one death, so the payment goes through and leaves 0.
  GameData::AddDiamond(10);
  GameData::displayDiamond = 10;
  battle->RespwaningButtonByDiamond();
  EXPECT_EQ(GameData::diamond(), 0);
  // The offer closed and the boss fight resumed; with no fighters placed it
  // is lost again at once, the count not reset, and the screen reopens.
  EXPECT_EQ(battle->_deadCount, 2);
  // Looked at before any time passes: the screen has reopened but its offer is still hidden. A
  // second later it shows the price for two deaths.
  EXPECT_FALSE(dead.respwaningGroup->activeSelf());
  Seconds(1.0f);
  EXPECT_EQ(dead.diamondCostText->text(), "15");
}

// StartButton pays up front: the item, the box counter and the step to floor 4 are in place before
// the animation plays. isDone stays false until the reveal has ended, and until then a second
// StartButton or a CloseButton has no effect.
TEST_F(BattleRoad, TheBossRewardPaysOnceAndRevealsFromTheMiddle) {
  auto& reward = *screens.bossReward;
  GameData::isAutoCallBoss = false;
  GameData::SetCurrentFloor(3);
  const int64_t boxes = GameData::getCountingData(CountingDataType::TotalGainTreasureBoxes);
  reward.StartButton();
  ASSERT_NE(reward._tempItem, nullptr);
  EXPECT_EQ(GameData::currentFloor(), 4);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::TotalGainTreasureBoxes), boxes + 1);
  EXPECT_FALSE(reward.isDone);
  reward.StartButton();  // still running: no second item or floor
  reward.CloseButton();
  EXPECT_EQ(GameData::currentFloor(), 4);
  EXPECT_TRUE(reward.group->activeSelf());
  Seconds(1.8f);
  EXPECT_TRUE(Shown(reward.selectButtons[0].get()));
  // The picked box 2 slides to the middle place, treasurePoints[1], while box 0 shrinks to
  // nothing. The reward is still not done at that point.
  reward.SelectButton(2);
  EXPECT_FALSE(Shown(reward.selectButtons[0].get()));
  Seconds(0.7f);
  EXPECT_NEAR(reward.treasureRotatePoints[2]->transform().localPosition().x,
              reward.treasurePoints[1]->transform().localPosition().x, 1e-3f);
  EXPECT_NEAR(reward.treasureRotatePoints[0]->transform().localScale().x, 0, 1e-4f);
  EXPECT_FALSE(reward.isDone);
  Seconds(3.0f);
  EXPECT_TRUE(reward.isDone);
  EXPECT_TRUE(Shown(reward.starsIcon.get()));
  reward.CloseButton();
  EXPECT_FALSE(reward.group->activeSelf());
  EXPECT_TRUE(screens.nextDay->group->activeSelf());  // floor 4: the day card
}

TEST_F(BattleRoad, AutomaticBossCallsPayWithoutThePopup) {
  // The controller must exist before the reward starts, since the step from floor 9 to 10 switches
  // the city.
  GameController& city = City();
  auto& reward = *screens.bossReward;
  GameData::isAutoCallBoss = true;
  GameData::SetCurrentFloor(9);
  reward.StartButton();
  EXPECT_NE(reward._tempItem, nullptr);
  EXPECT_FALSE(reward.group->activeSelf());
  EXPECT_EQ(GameData::currentFloor(), 10);
  Seconds(0.3f);
  EXPECT_EQ(Switches(city), 1);  // floor 10 opens a new city: no card
  EXPECT_FALSE(screens.nextDay->group->activeSelf());
  // The flag is a static of GameData, so it is put back and not left on for whatever runs next.
  GameData::isAutoCallBoss = false;
}

TEST_F(BattleRoad, TheBossRewardRedrawsAnOpenMenuOrClosesIt) {
  auto& reward = *screens.bossReward;
  auto& menu = platform::SceneObject::Create("menu").Add<MenuManager>();
  menu.group = &platform::SceneObject::Create("menuGroup");
  menu.scrollRectOption = &platform::SceneObject::Create("list");
  auto& cell = platform::SceneObject::Create("cell", menu.scrollRectOption.get()).Add<EquipmentBoxData>();
  // Hidden so that ShownBoxes starts out empty; its growth to the size of the gun map then proves
  // the redraw.
  cell.object().SetActive(false);
  menu.boxes.emplace_back(cell);
  ASSERT_FALSE(GameData::localGunMap->empty());
  ASSERT_TRUE(menu.ShownBoxes().empty());
  GameData::isAutoCallBoss = true;
  GameData::SetCurrentFloor(6);
  reward.StartButton();  // automatic: the open list is redrawn with the new item
  EXPECT_TRUE(menu.isOpen());
  EXPECT_EQ(menu.ShownBoxes().size(), GameData::localGunMap->size());
  GameData::isAutoCallBoss = false;
  Seconds(3.0f);
  GameData::SetCurrentFloor(6);
  // Set by hand, because StartButton does nothing while a reward is running. The floor goes back
  // to 6 so that this reward, like the first, steps to 7 and stays clear of a new city at 10.
  reward.isDone = true;
  reward.StartButton();  // the popup itself: the menu closes behind it
  Seconds(0.5f);
  EXPECT_FALSE(menu.isOpen());
}

TEST_F(BattleRoad, TheDayCardAdvancesTheFloorBeforeShowingIt) {
  auto& next = *screens.nextDay;
  SceneObject::Create("points").Add<RespawningPointManager>();
  auto& cameraObject = SceneObject::Create("camera");
  cameraObject.Add<platform::Camera>();
  auto& camera = cameraObject.Add<SmoothCamera>();
  camera.rotatePoint = SceneObject::Create("pivot");
  // The car double does not move when it warps, so this is the position the camera's pivot must
  // take over.
  car->object().transform().SetPosition({7, 0, 3});
  GameData::SetCurrentFloor(2);
  battle->status = BattleManager::Status::Waiting;
  // The floor is still 2 and the day text empty when the card starts. By 0.55 s the floor is 3,
  // the text shows it and the target count is 3; once the card has closed, the battle is free
  // again and the city banner opens.
  next.StartAnimation();
  EXPECT_EQ(next.dayText->text(), "");
  Seconds(0.55f);
  EXPECT_EQ(GameData::currentFloor(), 3);
  EXPECT_EQ(next.dayText->text(), "3");
  EXPECT_EQ(GameData::targetShopCount(), 3);
  EXPECT_EQ(car->warps, 1);
  // The battle's teleport: the camera's pivot goes with the car.
  EXPECT_EQ(camera.rotatePoint->transform().position(), (platform::Vec3{7, 0, 3}));
  EXPECT_TRUE(camera.isFollow);
  Seconds(2.0f);  // the 2 s clip
  EXPECT_TRUE(next.group->activeSelf());
  Seconds(0.55f);  // then the 0.5 s fade
  EXPECT_FALSE(next.group->activeSelf());
  EXPECT_EQ(battle->status, BattleManager::Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Idle);
  EXPECT_TRUE(screens.cityName->group->activeSelf());
}

TEST_F(BattleRoad, BackToTheFirstCityReloadsBehindTheLoadingOverlay) {
  GameController& city = City();
  auto& next = *screens.nextDay;
  auto& loadingObj = SceneObject::Create("loading");
  auto& loading = loadingObj.Add<LoadingViewHandler>();
  loading.loadingGroup = &SceneObject::Create("loadingGroup", &loadingObj);
  loading.loadingGroup->SetActive(false);
  GameData::SetCurrentFloor(14);
  // Floor 14 and a target count of 1 both differ from the restart's floor 1 and count 3, so the
  // reset can be seen.
  GameData::setTargetShopCount(1);
  next.BackToFirstCityButton();
  Seconds(0.55f);
  EXPECT_EQ(next.dayText->text(), "1");
  EXPECT_EQ(GameData::currentFloor(), 1);
  EXPECT_EQ(GameData::targetShopCount(), 3);
  Seconds(2.05f);  // after the 2 s clip
  EXPECT_TRUE(loading.loadingGroup->activeSelf());
  // The overlay has to be up before the map is exchanged: 2.6 s after the call it shows and no
  // switch has happened, and the switch follows within the next 1.35 s.
  EXPECT_EQ(Switches(city), 0);
  Seconds(1.05f);
  Seconds(0.3f);  // the switch's map load
  EXPECT_EQ(Switches(city), 1);
  EXPECT_FALSE(next.group->activeSelf());
}

TEST_F(BattleRoad, TheMiniMapIconWalksToTheNextFloorsMark) {
  auto& next = *screens.nextDay;
  // Pairs of a floor and the index in locationNodes where the icon must stop: floor 9 ends at node
  // 9, while floor 10 is back at node 1.
  for (auto [floor, to] : {std::pair{10, 1}, std::pair{9, 9}}) {
    GameData::SetCurrentFloor(floor);
    next.setMiniMap();
    Seconds(1.3f);
    EXPECT_NEAR(next.characterIcon->transform().position().x, next.locationNodes[to]->transform().position().x, 1e-3f)
        << floor;
  }
}

TEST_F(BattleRoad, TheCityBannerRunsItsTimelineAndRestarts) {
  auto& banner = *screens.cityName;
  Started();
  banner.DisplayCityName("Somewhere");
  EXPECT_EQ(banner.nameText->text(), "Somewhere");
  Seconds(0.65f);
  EXPECT_NEAR(banner.nameCanvasGroup->alpha(), 1, 1e-4f);
  Seconds(1.0f);
  // This call comes 1.65 s into the first run. Had that run gone on, it would close the banner
  // about 1.1 s from here; it is still open after 2.7 s and gone after 2.85 s, so the timeline
  // counts from the second call.
  banner.DisplayCityName("Elsewhere");  // cut off and restarted
  EXPECT_NEAR(banner.canvasGroup->alpha(), 0, 1e-4f);
  Seconds(2.7f);
  EXPECT_TRUE(banner.group->activeSelf());
  Seconds(0.15f);
  EXPECT_FALSE(banner.group->activeSelf());
  EXPECT_EQ(Started(), -1);  // the text form never starts a step
}

// Floor, tutorial index and target count must fit together. Floor 3 with index 5 starts step 5 at
// a target count of 0 but nothing at 1, and index 20 on floor 4 starts nothing.
TEST_F(BattleRoad, FloorStepsFollowTheTutorialIndexAndTheHighestCity) {
  auto& banner = *screens.cityName;
  struct Case {
    int32_t floor, index, targets;
    int64_t highest;
    int32_t tutorial;  // -1: none
  } cases[] = {{1, 14, 3, 0, 14}, {3, 5, 1, 0, -1}, {3, 5, 0, 0, 5}, {3, 15, 2, 0, 15},
               {4, 6, 3, 0, 6},   {6, 17, 2, 0, 17}, {18, 13, 3, 0, 13}, {4, 20, 3, 0, -1}};
  for (const auto& c : cases) {
    // Clears the step the case before may have started, so the next look reports this case alone.
    Started();
    GameData::SetCurrentFloor(c.floor);
    GameData::setLocalTutorialIndex(c.index);
    GameData::setTargetShopCount(c.targets);
    banner.DisplayCityName();
    EXPECT_EQ(Started(), c.tutorial) << c.floor << "/" << c.index;
  }
  GameData::setLocalTutorialIndex(19);
  GameData::SetCurrentFloor(20);
  // On floor 20 the banner asks for a rating while the highest city level is 19. At 20 it does not
  // ask again, so the list stays at one notice.
  GameData::SetCountingData(CountingDataType::HighestCityLevel, 19);
  banner.DisplayCityName();
  ASSERT_EQ(notices->notices.size(), 1u);
  EXPECT_EQ(notices->notices[0].type, NoticeType::RatingOurApps);
  GameData::SetCountingData(CountingDataType::HighestCityLevel, 20);
  banner.DisplayCityName();
  EXPECT_EQ(notices->notices.size(), 1u);
}

TEST_F(BattleRoad, AKillPaysAtOnceAndItsCoinsFlyToTheCounter) {
  content::BuildVisualEffectManager(SceneObject::Create("effects"));
  GameData::setLocalOnEffect(true);
  GameData::SetCurrentFloor(4);
  auto& p = SceneObject::Create("player").Add<HumanController>();
  p.roleType = RoleType::Player;
  p.InitPlayer(100, 10, 0, 0, 0, 0, 0, 0);
  p.ResetCurrentHp();
  // The fight is put together by hand, one player against one enemy, and the status is set to
  // StartBattle before the hit lands.
  battle->players = {platform::Ref<HumanController>(p)};
  auto& staff = SceneObject::Create("staff").Add<HumanController>();
  staff.roleType = RoleType::Emeny;
  staff.TestingInitEmeny(0, StrengthType::None);
  battle->enemys = {platform::Ref<HumanController>(staff)};
  battle->status = BattleManager::Status::StartBattle;
  const int64_t coins = GameData::coin(), pay = Formula::getKilledHumanTargetCoin();
  // The shown number starts equal to the balance. After the kill the two part: the balance has the
  // pay at once, while displayCoin catches up as the flying coins land.
  GameData::displayCoin = coins;
  staff.GetHit(&p, AttackTextColor::Normal, 1e6);
  EXPECT_EQ(GameData::coin(), coins + pay);  // the payout keeps its amount, paid at once
  EXPECT_EQ(GameData::displayCoin, coins);
  Seconds(1.35f);  // the scattered coins have all landed
  EXPECT_EQ(GameData::displayCoin, coins + pay);
}

}  // namespace
}  // namespace game::testing
