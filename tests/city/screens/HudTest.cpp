/*
 * Exercises the city HUD through InterfaceManager, mainly its two clocks: engine frames, which
 * move counters, blinks and fades, and OnRefreshSec, which the tests call by hand as the
 * one-second tick. Ticks count down timers in GameData, redraw potion boxes, save the game and
 * reach the tower, stock and wheel screens. Other tests call single HUD methods for tips, bullets,
 * police stars, glass and the auto-call switch. The fixture creates a HUD with no widgets
 * attached, and each test wires up just the parts it reads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "city/buildings/BuildingsContent.h"
#include "city/fx/CityFxContent.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "data/UserSetting.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "profile/CountingDataType.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserUnlockItem.h"
#include "rules/StaticHelper.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {
namespace {

// Stands in for the police car and counts the calls to StartCar, so a test can tell a single call
// from none or a repeated one.
class PoliceCar : public PoliceCarLink {
 public:
  void StartCar() override { ++starts; }
  int starts = 0;
};

// Minimal city car whose status the tests set directly. Only InitPoliceStage changes anything: it
// puts the car in Waiting.
class Car : public CityCarLink {
 public:
  void StopGame() override {}
  void ContinueGame() override {}
  void InitBossStage() override {}
  void InitPoliceStage() override { status = AIStatus::Waiting; }
  void InitResetFloor() override {}
  void SetAgentStopped(bool) override {}
  void WarpToRandomRespawnPoint() override {}
};

// Fixture with a fresh profile, loaded tables, a manual clock and a fixed random seed, so that
// runs repeat exactly.
class Hud : public ::testing::Test {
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
    hud = &platform::SceneObject::Create("hud").Add<InterfaceManager>();
  }
  // Lets background saves finish before the temporary folder member is destroyed.
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  static platform::Label& Text(const char* name) { return platform::SceneObject::Create(name).Add<platform::Label>(); }

  platform::TempFolder folder{"cityhud"};
  InterfaceManager* hud = nullptr;
};

TEST_F(Hud, CountersSettleOnTheirTargets) {
  auto& coin = Text("coin");
  hud->coinText = coin;
  hud->_coin = 0;
  GameData::displayCoin = 16;
  Frames(1);
  // Counting up moves by a fifteenth of the gap, rounded up, so a small gap still moves by at
  // least one.
  EXPECT_EQ(hud->_coin, 2);  // ceil(16 / 15)
  GameData::displayCoin = 1000;
  hud->_coin = 0;
  int frames = 0;
  while (hud->_coin != 1000 && frames < 500) Frames(1), ++frames;
  // The first step is ceil(1000 / 15) = 67 and the steps shrink with the gap. The last 15 coins go
  // one a frame, which gives the long tail.
  EXPECT_EQ(frames, 70);
  EXPECT_EQ(coin.text(), UnitValue(int64_t{1000}).value());
  GameData::displayCoin = 990;  // counts down by one a frame and stops on the target
  Frames(9);
  EXPECT_EQ(hud->_coin, 991);
  // One frame is enough to reach 990; the other four show that the counter does not run past its
  // target.
  Frames(5);
  EXPECT_EQ(hud->_coin, 990);
  // Huge amounts, beyond float's whole numbers, still settle exactly.
  GameData::displayCoin = 9'007'199'254'740'993;
  hud->_coin = GameData::displayCoin - 3;
  Frames(5);
  EXPECT_EQ(hud->_coin, GameData::displayCoin);
  // Diamonds count up from -1 when the HUD starts.
  auto* fresh = &platform::SceneObject::Create("hud2").Add<InterfaceManager>();
  GameData::displayDiamond = 1;
  EXPECT_EQ(fresh->_diamond, -1);
  // From -1 to 1 is a gap of two, covered at one a frame.
  Frames(2);
  EXPECT_EQ(fresh->_diamond, 1);
}

TEST_F(Hud, TopButtonTipsFromStepTwelve) {
  for (auto& tip : hud->topButtonTips) {
    tip = &platform::SceneObject::Create("tip");
    tip->SetActive(false);
  }
  GameData::setLocalTutorialIndex(11);
  // One step too early: the call must leave the tip hidden.
  hud->EnableTopButtonTips(TopUIViewType::Shop);
  EXPECT_FALSE(hud->topButtonTips[0]->activeSelf());
  GameData::setLocalTutorialIndex(12);
  // Pairs each view with its slot in topButtonTips. The slot order is not that of the buttons
  // listed here, and hiding takes the slot number while showing takes the view type.
  const std::pair<TopUIViewType, size_t> cases[] = {{TopUIViewType::Buddy, 5}, {TopUIViewType::Car, 2},
                                                    {TopUIViewType::Talent, 1}, {TopUIViewType::Shop, 0},
                                                    {TopUIViewType::Setting, 3}, {TopUIViewType::Tower, 4}};
  for (auto [type, index] : cases) {
    hud->EnableTopButtonTips(type);
    EXPECT_TRUE(hud->topButtonTips[index]->activeSelf()) << index;
    hud->DiableTopButtonTips(static_cast<int32_t>(index));
    EXPECT_FALSE(hud->topButtonTips[index]->activeSelf());
  }
  // Map has no tip of its own, so the call must not light any slot.
  hud->EnableTopButtonTips(TopUIViewType::Map);
  for (auto& tip : hud->topButtonTips) EXPECT_FALSE(tip->activeSelf());
}

TEST_F(Hud, AutosaveEveryHundredTwentyTicks) {
  platform::SceneObject::Create("save").Add<SaveDataManager>();
  const std::filesystem::path dir = StaticHelper::SaveFilePath();
  // Counts the files on disk after waiting for the writers; otherwise a save still in progress
  // could be missed. A missing folder counts as zero files.
  auto files = [&] {
    SaveDataManager::WaitForWriters();
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) return 0;
    int n = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); it != std::filesystem::end(it); ++it)
      if (it->is_regular_file()) ++n;
    return n;
  };
  // Removes earlier saves, so a file found later must come from a tick. The save also has to
  // recreate the folder.
  std::filesystem::remove_all(dir);
  for (int i = 0; i < 119; ++i) hud->OnRefreshSec();
  EXPECT_EQ(files(), 0);
  hud->OnRefreshSec();
  EXPECT_GT(files(), 0);
  // The counter still reads 120 just after saving and is not back at 0. The second round below
  // checks that the next save nevertheless takes another full 120 ticks.
  EXPECT_EQ(hud->_countSaveTimes, 120);
  std::filesystem::remove_all(dir);
  for (int i = 0; i < 119; ++i) hud->OnRefreshSec();
  EXPECT_EQ(files(), 0);
  hud->OnRefreshSec();
  EXPECT_GT(files(), 0);
}

// The tick counts the tower's shop rooms down, moves the stock counter while
// its screen is hidden, and rewrites the wheel's time while the wheel shows.
TEST_F(Hud, TheTickReachesTheTowerStockAndWheelScreens) {
  auto& canvas = platform::SceneObject::Create("canvas");
  TowerViewHandler& tower = content::BuildTowerScreen(canvas);
  SpinDrawHandler& wheel = content::BuildSpinWheel(canvas);
  // Looks up a room of building type 2 in the tables instead of fixing an id; -1 means none was
  // found and ends the test at the assertion.
  int32_t shopRoom = -1;
  for (const auto& [id, row] : GameDatabase::towerBuildingMap)
    if (row && row->getBuildingType() == 2) {
      shopRoom = id;
      break;
    }
  ASSERT_GE(shopRoom, 0);
  auto& floor = *GameData::localTowerMap->begin()->second;
  // The floor must be unlocked, hold the shop room and have a count above zero for the tick to
  // have something to lower.
  floor.setHasUnlocked(true);
  floor.setItemId(shopRoom);
  floor.setCount(5);
  ASSERT_TRUE(tower.stockViewHandler);
  StockViewHandler& stocks = *tower.stockViewHandler;
  // Copied before the tick, as the stock counter is compared with its starting value twice.
  const int32_t counter = stocks._refreshStockTime;
  GameData::setLocalFreeSpinWheelTime(10);
  // The wheel has to be open, since its time text is rewritten only while it shows.
  wheel.OpenMenuButton();
  hud->OnRefreshSec();
  EXPECT_EQ(floor.getCount(), 4);
  EXPECT_NE(stocks._refreshStockTime, counter);
  EXPECT_EQ(GameData::localFreeSpinWheelTime(), 9);
  ASSERT_TRUE(wheel.freeTimeText);
  // The seconds are padded to two digits, so 9 ends as "09".
  EXPECT_TRUE(wheel.freeTimeText->text().ends_with("]   09")) << wheel.freeTimeText->text();
  hud->OnRefreshSec();
  EXPECT_EQ(floor.getCount(), 3);
  // The second tick brings the stock counter back to its starting value, so it cycles and does not
  // run off in one direction.
  EXPECT_EQ(stocks._refreshStockTime, counter);
}

TEST_F(Hud, PotionBoxesAndOneRecomputeWhenABuffEnds) {
  for (int i = 0; i < 5; ++i) {
    auto& box = platform::SceneObject::Create("box").Add<BaseBoxData>();
    box.baseText = box.object().Add<platform::Label>();
    box.baseImage = box.object().Add<platform::Image>();
    hud->potionBuffBoxes.emplace_back(box);
  }
  content::RegisterCityFxContent();  // the buff icons
  auto& potions = *GameData::localBonusPotionTimeMap;
  // Clears all potions first, so just potions 2 and 4 are running and the boxes to expect are
  // known.
  for (auto& [id, row] : potions) row->setIntValue(0);
  potions.at(2)->setIntValue(1);
  potions.at(4)->setIntValue(30);
  auto& battle = platform::SceneObject::Create("battle").Add<BattleManager>();
  auto& player = platform::SceneObject::Create("player").Add<HumanController>();
  battle.players = {platform::Ref<HumanController>(player)};
  // A value no recompute would leave behind: as long as 77 is still there, the bonuses have not
  // been worked out again.
  player._potionBonus.attackBonus = 77;  // stale until the recompute
  hud->OnRefreshSec();
  EXPECT_TRUE(hud->potionBuffBoxes[0]->object().activeSelf());
  // Boxes fill from the left with running potions only. The text is drawn before the count drops,
  // so potion 2 shows "1" although its time is 0 after the same tick.
  EXPECT_EQ(hud->potionBuffBoxes[0]->baseText->text(), "1");
  EXPECT_EQ(hud->potionBuffBoxes[1]->baseText->text(), "30");
  // Each box shows the icon of the potion it stands for.
  EXPECT_EQ(hud->potionBuffBoxes[0]->baseImage->sprite()->name, "potionBuff_2");
  EXPECT_EQ(hud->potionBuffBoxes[1]->baseImage->sprite()->name, "potionBuff_4");
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(hud->potionBuffBoxes[i]->object().activeSelf());
  EXPECT_EQ(potions.at(2)->getIntValue(), 0);
  EXPECT_EQ(player._potionBonus.attackBonus, 77);
  // This tick finds potion 2 ended: it recomputes the player's bonus, and potion 4 moves up into
  // the first box with 29 left.
  hud->OnRefreshSec();
  EXPECT_EQ(player._potionBonus.attackBonus, 0);  // recomputed once the buff ended
  EXPECT_EQ(hud->potionBuffBoxes[0]->baseText->text(), "29");
  // Another marker value. It survives the third tick, because a buff that ended earlier must not
  // cause a recompute on each tick.
  player._potionBonus.attackBonus = 5;
  hud->OnRefreshSec();
  EXPECT_EQ(player._potionBonus.attackBonus, 5);  // only once
}

TEST_F(Hud, CountdownsStopAtZeroAndOffersAreRedrawn) {
  GameData::setLocalDailyRewardTime(1);
  GameData::setLocalFreeSpinWheelTime(0);
  GameData::setLocalShopAdsOfferTime(0);
  // Locks all offers, so finding them unlocked later proves that the expired timer renewed them.
  for (auto& [slot, row] : *GameData::localShopAdsItemMap) row->setHasUnlocked(false);
  auto loc = std::make_shared<UserCaptureLocation>();
  loc->setNextResetTime(0);
  loc->setNextAttackTime(2);
  (*GameData::localCaptureLocation)[0] = loc;
  // Two ticks: the daily reward at 1 reaches 0 on the first and must not go below it on the
  // second, while the attack time of 2 uses both.
  hud->OnRefreshSec();
  hud->OnRefreshSec();
  EXPECT_EQ(GameData::localDailyRewardTime(), 0);
  EXPECT_EQ(GameData::localFreeSpinWheelTime(), 0);
  // Unlike the other timers, the offer timer starts over when it has run out; after two ticks from
  // 0 it stands at 7199.
  EXPECT_EQ(GameData::localShopAdsOfferTime(), 7199);
  for (auto& [slot, row] : *GameData::localShopAdsItemMap) EXPECT_TRUE(row->getHasUnlocked()) << slot;
  EXPECT_EQ(loc->getNextResetTime(), 0);
  EXPECT_EQ(loc->getNextAttackTime(), 0);
}

TEST_F(Hud, VideoOfferFlagRisesAfterItsCountdown) {
  hud->ResetAutoVideoOffer(180);
  // These ticks use up the 180. The flag rises on the next tick, the 181st, and not on the one
  // that ends the countdown.
  for (int i = 0; i < 180; ++i) hud->OnRefreshSec();
  EXPECT_FALSE(hud->onVideoOffer);
  hud->OnRefreshSec();
  EXPECT_TRUE(hud->onVideoOffer);
}

TEST_F(Hud, FiveStarsCallThePoliceOnlyWhileDriving) {
  auto& battle = platform::SceneObject::Create("battle").Add<BattleManager>();
  auto& car = platform::SceneObject::Create("car").Add<Car>();
  auto& police = platform::SceneObject::Create("police").Add<PoliceCar>();
  battle.car = platform::Ref<CityCarLink>(car);
  battle.policeCar = platform::Ref<PoliceCarLink>(police);
  for (int i = 0; i < 5; ++i)
    hud->policeStars.emplace_back(platform::SceneObject::Create("star").Add<platform::Image>());
  car.status = AIStatus::Attack;  // fighting at a shop: no call yet
  // Five points of attention make one star: 24 / 5 gives 4 and 25 gives 5. The row has five stars,
  // so 40 still shows 5.
  const std::pair<int32_t, int32_t> stars[] = {{24, 4}, {25, 5}, {40, 5}};
  for (auto [attention, lit] : stars) {
    GameData::policeAttentionValue = attention;
    hud->RefreshPoliceStars();
    Frames(60);  // the blink ends
    EXPECT_EQ(hud->_currentStars, lit) << attention;
  }
  EXPECT_EQ(police.starts, 0);
  // The car is now driving with five stars, so the police already on the way are the one thing
  // that holds the call back.
  police.hasPolice = true;
  car.status = AIStatus::Move;
  hud->RefreshPoliceStars();
  EXPECT_EQ(police.starts, 0);  // police on the way freeze the row
  police.hasPolice = false;
  hud->RefreshPoliceStars();
  EXPECT_EQ(police.starts, 1);
  // Calling the police spends the attention and moves the battle to WaitForPolice, so the same
  // stars cannot call again.
  EXPECT_EQ(GameData::policeAttentionValue, 0);
  EXPECT_EQ(battle.status, BattleManager::Status::WaitForPolice);
}

TEST_F(Hud, BulletsReloadBarAndFloorCounts) {
  for (int i = 0; i < 8; ++i) hud->gunBullets.emplace_back(platform::SceneObject::Create("b").Add<platform::Image>());
  hud->reloadingBar = platform::SceneObject::Create("bar").Add<platform::Image>();
  hud->RefreshReloadingTime(2, 1);
  EXPECT_EQ(hud->reloadingBar->fillAmount(), 0.5f);
  // A magazine of 6 with 2 left: icons 0 and 1 are opaque, 2 to 5 are dimmed to 0.3, and 6 and 7
  // are hidden. The reload bar keeps its fill until the magazine is full.
  hud->RefreshNumberOfBullet(6, 2);
  EXPECT_EQ(hud->gunBullets[1]->color().a, 1.0f);
  EXPECT_EQ(hud->gunBullets[2]->color().a, 0.3f);
  EXPECT_FALSE(hud->gunBullets[6]->object().activeSelf());
  EXPECT_EQ(hud->reloadingBar->fillAmount(), 0.5f);
  hud->RefreshNumberOfBullet(6, 6);
  EXPECT_EQ(hud->reloadingBar->fillAmount(), 0.0f);

  GameData::setTargetShopCount(1);
  hud->FinishedTargetShop();
  // One more shop than was left: the count stops at 0, but both robberies go into the total.
  hud->FinishedTargetShop();
  EXPECT_EQ(GameData::targetShopCount(), 0);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::TotalShopRobbery), 2);
  // Kept from before the boss falls, because the highest city level must become the floor just
  // beaten and not the new one.
  const int32_t floor = GameData::currentFloor();
  hud->FinishedBoss(true);
  EXPECT_EQ(GameData::currentFloor(), floor + 1);
  EXPECT_EQ(GameData::targetShopCount(), 3);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::HighestCityLevel), floor);
}

TEST_F(Hud, BrokenGlassFlashesThenFadesAndHides) {
  auto& glass = platform::SceneObject::Create("glass").Add<platform::UiGroup>();
  // Starts hidden and clear, so the effect has to both activate the object and raise its alpha.
  glass.SetAlpha(0);
  glass.object().SetActive(false);
  hud->brokenGlassCanvasGroup = glass;
  hud->BrokenGlassEffect();
  EXPECT_TRUE(glass.object().activeSelf());
  EXPECT_EQ(glass.alpha(), 1.0f);
  // 57 frames are 0.95 seconds, just short of the end of the hold.
  Frames(57);  // the overlay holds for a second
  EXPECT_EQ(glass.alpha(), 1.0f);
  Frames(18);  // a quarter into the half-second fade
  EXPECT_GT(glass.alpha(), 0.0f);
  EXPECT_LT(glass.alpha(), 1.0f);
  EXPECT_TRUE(glass.object().activeSelf());
  // A second flash while fading starts again from full.
  hud->BrokenGlassEffect();
  EXPECT_EQ(glass.alpha(), 1.0f);
  // If the interrupted fade were still running, it would pull the alpha below 1 during these
  // frames.
  Frames(57);
  EXPECT_EQ(glass.alpha(), 1.0f);
  // 97 frames since the second flash, about 1.6 seconds, are past the one-second hold and the
  // half-second fade.
  Frames(40);
  EXPECT_FALSE(glass.object().activeSelf());
  EXPECT_EQ(glass.alpha(), 0.0f);
}

TEST_F(Hud, TheAutoCallSwitchShowsItsFrameAndMarks) {
  content::RegisterCityFxContent();
  hud->autoCallBossFrame = platform::SceneObject::Create("frame").Add<platform::Image>();
  hud->autoCallBossOn = &platform::SceneObject::Create("on");
  hud->autoCallBossOff = &platform::SceneObject::Create("off");
  // The flag is static, so its starting value is set here and not taken from an earlier test.
  GameData::isAutoCallBoss = false;
  hud->AutoCallBossButton();
  EXPECT_TRUE(GameData::isAutoCallBoss);
  EXPECT_EQ(hud->autoCallBossFrame->sprite()->name, "AutoFrame_On");
  EXPECT_TRUE(hud->autoCallBossOn->activeSelf());
  EXPECT_FALSE(hud->autoCallBossOff->activeSelf());
  hud->AutoCallBossButton();
  EXPECT_FALSE(GameData::isAutoCallBoss);
  EXPECT_EQ(hud->autoCallBossFrame->sprite()->name, "AutoFrame_Off");
  EXPECT_FALSE(hud->autoCallBossOn->activeSelf());
  EXPECT_TRUE(hud->autoCallBossOff->activeSelf());
}

// A point of the tower view lands on the HUD where the tower camera shows it:
// the ground floor's button inside the screen, the same place its screen
// point has; without the tower the point passes through flat.
TEST_F(Hud, TowerPointsReachTheHudThroughTheTowerCamera) {
  auto& canvas = platform::SceneObject::Create("canvas");
  TowerViewHandler& tower = content::BuildTowerScreen(canvas);
  // Both references are used right below, so the test stops here if the screen was built without
  // them.
  ASSERT_TRUE(tower.groundTower && tower.groundTower->selectButton);
  const platform::Vec3 world = tower.groundTower->selectButton->transform().position();
  const platform::Vec3 ui = InterfaceManager::TowerWorldPositionToUIPosition(world);
  const platform::Vec3 screen = tower.towerCamera->WorldToScreenPoint(world);
  // The HUD position equals the camera's screen point in pixels, which is why the bounds below are
  // the screen's width and height. Depth is dropped to 0.
  EXPECT_FLOAT_EQ(ui.x, screen.x);
  EXPECT_FLOAT_EQ(ui.y, screen.y);
  EXPECT_EQ(ui.z, 0.0f);
  EXPECT_GE(ui.x, 0.0f);
  EXPECT_LE(ui.x, static_cast<float>(platform::App::screenWidth));
  EXPECT_GE(ui.y, 0.0f);
  EXPECT_LE(ui.y, static_cast<float>(platform::App::screenHeight));
}

}  // namespace
}  // namespace game::testing
