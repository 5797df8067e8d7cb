/*
 * Runs the start of the city game in a small scene and checks what the controller sets in motion:
 * account set-up, tutorial, map loading, the switch to the capture map and back, and the test
 * panel's switches. Tests put the profile and the scene's handlers in place first, create the
 * controller, then run frames until the map has loaded. The outcome is read from shared objects,
 * chiefly the battle's cityGroup, mode and status, the car's status and the values in GameData. A
 * separate table checks how a server reply is compared with the expected number.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/CharacterContent.h"
#include "city/CityMapParts.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewMapDataBox.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TutorialContent.h"
#include "city/screens/TutorialManager.h"
#include "app/CombineAdsManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/GameController.h"
#include "city/world/HumanHpBar.h"
#include "city/world/WeatherManager.h"
#include "platform/core/App.h"
#include "city/world/TransportHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/Assets.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserProfile.h"

namespace game::testing {
namespace {

// Gives each test a loadable map and a battle with one enemy slot. The template is registered
// under the name of the city that is current during SetUp, so a test that moves to a floor with
// another city name needs a template of its own or gets the fallback.
class CityStart : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    platform::Assets::RegisterTemplate(std::string(GameController::kCityFolder) + GameController::CurrentCityName(),
                                       [](platform::SceneObject& root) { content::AddCityMapParts(root); });
    battle = &Battle(1);
  }
  // Creating the controller is what begins the city's start, so the profile flags and the handlers
  // it should find must be in place before this call.
  GameController& Controller() { return platform::SceneObject::Create("GameController").Add<GameController>(); }
  BattleManager* battle = nullptr;
};

TEST_F(CityStart, AReturningPlayerLoadsTheMapWithAtMostThreeShopsAndStartsTheCar) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  // Five is above the limit on purpose: loading the map has to bring the count down to 3.
  GameData::setTargetShopCount(5);
  GameController& city = Controller();
  Frames(2);
  EXPECT_FALSE(battle->cityGroup.get());  // still behind the overlay
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(city.loadedMaps, 1);
  EXPECT_EQ(GameData::targetShopCount(), 3);
  EXPECT_EQ(battle->status, BattleManager::Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Idle);
}

TEST_F(CityStart, ANewPlayerGetsTheAccountSetUpFirstAndTheCityAfterIt) {
  ASSERT_TRUE(StaticHelper::GetUserProfile()->getUserNewPlayer());
  // The handler has to exist before the controller, which opens its group instead of loading a map
  // while the profile is marked as new.
  auto& setupObject = platform::SceneObject::Create("setup");
  auto& setup = setupObject.Add<SetupNewAccountHandler>();
  setup.group = platform::SceneObject::Create("group");
  // Hidden by hand, so that finding it active later proves the controller opened it.
  setup.group->SetActive(false);
  setup.nameInputField = platform::SceneObject::Create("name").Add<platform::TextInput>();
  GameController& city = Controller();
  Frames(60);
  EXPECT_TRUE(setup.group->activeSelf());
  EXPECT_FALSE(battle->cityGroup.get());
  setup.nameInputField->SetText("Rider");
  // Confirming is what lets the start go on: the group closes at once, and the map appears within
  // the frames that follow.
  setup.ConfirmButton();
  EXPECT_FALSE(setup.group->activeSelf());
  Frames(60);
  EXPECT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(city.loadedMaps, 1);
}

TEST_F(CityStart, AFirstLoginOpensTheTutorialWhoseOpeningStartsTheCar) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  ASSERT_EQ(GameData::localTutorialIndex(), 0);
  TutorialManager& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
  // Put to Waiting by hand so that Idle at the end can only come from the tutorial's opening, not
  // from the state the car began in.
  car->status = AIStatus::Waiting;
  Controller();
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(tutorial.status, TutorialType::Introduction);
  EXPECT_TRUE(tutorial.group->activeSelf());
  EXPECT_EQ(car->status, AIStatus::Waiting);  // the car waits for the opening
  Frames(300);  // the story camera's flight and the first message
  tutorial.NextButton();
  Frames(70);
  // This second press raises the stored index from 0 to 1 and begins the opening; the index
  // reaches 2, and the car goes Idle, once the opening has played out.
  tutorial.NextButton();  // the character opening
  EXPECT_EQ(GameData::localTutorialIndex(), 1);
  EXPECT_EQ(car->status, AIStatus::Waiting);
  // The length is in seconds and the frames run at 60 a second; the 5 extra frames keep the check
  // clear of the exact end.
  Frames(static_cast<int>(content::kCharacterOpeningLength * 60) + 5);
  EXPECT_EQ(GameData::localTutorialIndex(), 2);
  EXPECT_EQ(car->status, AIStatus::Idle);
  EXPECT_EQ(battle->status, BattleManager::Status::NonBattle);
}

// The start of the city game plays the city-name banner, which starts the
// floor's tutorial where the floor and the index name one.
TEST_F(CityStart, GameStartPlaysTheCityBannerThatStartsTheFloorsTutorial) {
  // City names get a text different from the "t" of the ids below, so the banner check can tell a
  // city's name from other texts.
  for (const auto& [id, row] : GameDatabase::cityMap) GameLanguageManager::languageMap[row->getCityName()] = "Town";
  for (int32_t id = 8000; id < 8230; ++id) GameLanguageManager::languageMap[id] = "t";
  auto& bannerObject = platform::SceneObject::Create("CityName");
  auto& banner = bannerObject.Add<CityNameAnimationHandler>();
  banner.group = platform::SceneObject::Create("group", &bannerObject.transform());
  banner.nameText = bannerObject.Add<platform::Label>();
  banner.group->SetActive(false);
  content::RegisterCharacterTemplates();
  TutorialManager& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
  GameController& city = Controller();
  struct Case {
    int32_t floor, index;
    bool starts;
  };
  // Floor 2 with index 4 names no tutorial, so only the banner plays; floor 4 with index 6 names
  // the weapon tutorial, which must open as well.
  for (const Case c : {Case{2, 4, false}, Case{4, 6, true}}) {
    // AddCurrentFloor takes a difference, so the present floor is subtracted: going from floor 2
    // to floor 4 adds 2.
    GameData::AddCurrentFloor(c.floor - GameData::currentFloor());
    GameData::setLocalTutorialIndex(c.index);
    // Both cases share one scene, so tutorial and banner are put back to closed, hidden and empty;
    // what is seen afterwards comes from this GameStart alone. The status is written after the
    // closing, so whatever closing does to it does not count.
    tutorial.CloseTutorialButton();
    tutorial.status = TutorialType::Done;
    banner.group->SetActive(false);
    banner.nameText->SetText("");
    city.GameStart();
    EXPECT_TRUE(banner.group->activeSelf()) << c.floor;
    EXPECT_EQ(banner.nameText->text(), "Town") << c.floor;
    EXPECT_EQ(tutorial.group->activeSelf(), c.starts) << c.floor;
    EXPECT_EQ(tutorial.status, c.starts ? TutorialType::HowToUseAndLevelUpWeapon : TutorialType::Done) << c.floor;
  }
  // The only errors: the tutorial's start closes the top screens through a
  // HUD this small scene does not hold.
  for (const auto& e : platform::Log::Entries()) {
    if (e.level != platform::LogLevel::Error) continue;
    EXPECT_NE(e.text.find("wiring: the scene holds no InterfaceManager"), std::string::npos) << e.text;
  }
}

TEST_F(CityStart, AMissingMapFallsBackToTheFirstCity) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  // The root gets a name of its own, by which the check at the end recognises the fallback map.
  platform::Assets::RegisterTemplate("Prefabs/City/City_1", [](platform::SceneObject& root) {
    root.SetName("first");
    content::AddCityMapParts(root);
  });
  GameData::AddCurrentFloor(200);  // a city model no map is built for
  Controller();
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(battle->cityGroup->name(), "first");
}

// An attack loads the capture map and starts the car on it; closing the
// result brings the city map back, stopped behind the capture screen, with
// the floor's three target shops.
TEST_F(CityStart, AnAttackEntersTheCaptureMapAndItsResultLeavesIt) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  platform::Assets::RegisterTemplate(
      std::string(GameController::kCityFolder) + std::string(GameController::kCaptureMap),
      [](platform::SceneObject& root) {
        root.SetName("capture");
        content::AddCityMapParts(root, 4, 2);
      });
  StaticHelper::GetUserProfile()->setUserDisplayName("Me");
  // Name labels on the player's and the enemy slot's hp bars.
  auto nameOn = [](HumanController& f) -> platform::Label& {
    auto& bar = f.object().Add<HumanHpBar>();
    bar.nameText = platform::SceneObject::Create("name", &f.object().transform()).Add<platform::Label>();
    return *bar.nameText;
  };
  platform::Label& playerName = nameOn(*battle->players[0]);
  platform::Label& enemyName = nameOn(*battle->enemys[0]);
  GameController& city = Controller();
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(playerName.text(), "");
  // Copied as a string because the attack replaces cityGroup; the return is then checked against
  // this name.
  const std::string normal = battle->cityGroup->name();
  auto& mapObject = platform::SceneObject::Create("CaptureView");
  auto& map = mapObject.Add<CaptureViewHandler>();
  map.group = platform::SceneObject::Create("group", &mapObject.transform());
  map.group->SetActive(false);
  auto& result = platform::SceneObject::Create("CapturePvpResult").Add<CapturePvpResultHandler>();

  // The confirmed attack on a location held by a rival with two defenders.
  auto& box = platform::SceneObject::Create("location").Add<CaptureViewMapDataBox>();
  box.data = GameData::localCaptureLocation->at(2);
  box.data->setPlayerId(77);
  box.data->setPlayerName("Rival");
  // The list has four places, and -1 marks an empty one: here 3 and 5 are the defenders, with
  // levels 4 and 2 in the matching places of the next list.
  box.data->setTeamIds("3,5,-1,-1");
  box.data->setTeamLevels("4,2,1,1");
  // A value other than 0, so that the check after loading shows the attack clearing it.
  GameData::policeAttentionValue = 4;
  // Waiting beforehand makes the later Idle a sign that entering the capture map started the car.
  car->status = AIStatus::Waiting;
  ASSERT_TRUE(TransportHandler::instance.get());
  box.StartToBattle();
  // No frame has run since the attack, so the handler is still the old map's and only its object
  // has been switched off.
  ASSERT_TRUE(TransportHandler::instance.get());
  EXPECT_FALSE(TransportHandler::instance->object().activeSelf());  // the city's traffic hides at once
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(battle->cityGroup->name(), "capture");
  EXPECT_EQ(battle->gameMode, GameModeStatus::CaptureMap_PvpEmemy);
  EXPECT_EQ(battle->status, BattleManager::Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Idle);
  EXPECT_EQ(GameData::targetShopCount(), 2);
  EXPECT_EQ(GameData::policeAttentionValue, 0);
  EXPECT_EQ(playerName.text(), "Me");
  EXPECT_EQ(enemyName.text(), "Rival");

  // The counter may already have grown, so the check compares against this reading: closing the
  // result must stop the car exactly once more.
  const int stops = car->stops;
  result.CloseButton();
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(battle->cityGroup->name(), normal);
  EXPECT_EQ(battle->gameMode, GameModeStatus::Normal_SinglePlayer);
  // StopBattle, not the NonBattle of an ordinary start, because the capture screen is open in
  // front of the city.
  EXPECT_EQ(battle->status, BattleManager::Status::StopBattle);
  EXPECT_EQ(car->stops, stops + 1);
  EXPECT_EQ(GameData::targetShopCount(), 3);
  EXPECT_TRUE(map.group->activeSelf());
  // Three loads in all: the city, the capture map and the city again.
  EXPECT_EQ(city.loadedMaps, 3);
  EXPECT_EQ(playerName.text(), "");
  EXPECT_EQ(enemyName.text(), "");
}

// The developer test panel: each switch flips, labels itself and shows or
// hides its part of the scene.
TEST_F(CityStart, TheTestPanelSwitchesFlipTheirPartsAndLabels) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  GameController& city = Controller();
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  auto label = [] { return platform::Ref<platform::Label>(platform::SceneObject::Create("label").Add<platform::Label>()); };
  // The hud, weather and ads objects are made after the map has loaded, so the start itself runs
  // without them and only the switches below meet them.
  auto& hud = platform::SceneObject::Create("hud").Add<InterfaceManager>();
  auto& weather = platform::SceneObject::Create("weather").Add<WeatherManager>();
  weather.lighting = platform::SceneObject::Create("light");
  auto& ads = platform::SceneObject::Create("ads").Add<CombineAdsManager>();
  city.enemyGroup = platform::SceneObject::Create("enemies");
  city.policeGroup = platform::SceneObject::Create("police");
  city.testingPerformance = label();
  city.mainUIText = label();
  city.mapText = label();
  city.enemyText = label();
  city.fpsText = label();
  city.onVideoText = label();
  city.onHeyzapText = label();
  city.onAdColonyText = label();
  // One row for each switch: the button as a member pointer, the label it writes, and a probe
  // reading the real state of the part rather than the controller's own flag. The probes capture
  // locals by reference, so the table must not outlive the test.
  struct Case {
    const char* name;
    void (GameController::*press)();
    platform::Label* text;
    std::function<bool()> on;
  };
  const Case cases[] = {
      {"performance", &GameController::TestingPerformanceButton, city.testingPerformance.get(),
       [&] { return weather.lighting->activeSelf(); }},
      {"ui", &GameController::TestingUIButton, city.mainUIText.get(), [&] { return hud.object().activeSelf(); }},
      {"map", &GameController::TestingMapButton, city.mapText.get(), [&] { return battle->cityGroup->activeSelf(); }},
      {"enemy", &GameController::TestingEnemyButton, city.enemyText.get(),
       [&] { return city.enemyGroup->activeSelf() && city.policeGroup->activeSelf(); }},
      {"video", &GameController::SetOnVideoAds, city.onVideoText.get(), [&] { return ads.onVideoAds; }},
      {"heyzap", &GameController::SetOnHeyzapyAds, city.onHeyzapText.get(), [&] { return ads.onHeyzapAds; }},
      {"adcolony", &GameController::SetOnAnColonyAds, city.onAdColonyText.get(), [&] { return ads.onAdColonyAds; }},
  };
  // Two presses make a full round: the first turns the part off with a red "Disable", the second
  // turns it on again with a green "Enable". Each part must therefore start switched on, and the
  // flags checked after the loop are all back to true.
  for (const Case& c : cases) {
    (city.*c.press)();
    EXPECT_FALSE(c.on()) << c.name;
    EXPECT_EQ(c.text->text(), "Disable") << c.name;
    EXPECT_EQ(c.text->color(), platform::Color::red()) << c.name;
    (city.*c.press)();
    EXPECT_TRUE(c.on()) << c.name;
    EXPECT_EQ(c.text->text(), "Enable") << c.name;
    EXPECT_EQ(c.text->color(), platform::Color::green()) << c.name;
  }
  EXPECT_TRUE(city._boolPerformance && city._boolUI && city._boolMap && city._boolEnemy);
  // The button goes by the present rate, so it is fixed at 30 first: one press gives 60, the next
  // gives 30 again, and the label shows the new rate.
  platform::App::targetFrameRate = 30;
  city.TestingFpsButton();
  EXPECT_EQ(city.fpsText->text(), "60");
  EXPECT_EQ(platform::App::targetFrameRate, 60);
  city.TestingFpsButton();
  EXPECT_EQ(city.fpsText->text(), "30");
  EXPECT_EQ(city.fpsText->color(), platform::Color::green());
}

// The reply must hold one whole decimal number and nothing else but surrounding white space; a
// single leading sign is accepted, so "+4711" equals "4711". "0x1267" is 4711 in hexadecimal and
// still fails, as do inner spaces, extra words, a lone sign and a number too large for 32 bits.
TEST(NetworkCheck, OnlyTheServersNumberCountsAsItsAnswer) {
  struct Case {
    const char* reply;
    bool ok;
  } cases[] = {{"4711", true},      {" 4711\n", true},  {"+4711", true},   {"\t4711\r\n", true},
               {"4712", false},     {"", false},         {"  ", false},     {"id 4711", false},
               {"4711 ok", false},  {"47 11", false},    {"0x1267", false}, {"99999999999", false},
               {"+-4711", false},   {"++4711", false},   {"+", false}};
  for (const Case& c : cases) EXPECT_EQ(GameController::IsServerIdentity(c.reply, "4711"), c.ok) << c.reply;
  // The expected text is read by the same rules, so spaces around it do no harm and negative
  // numbers match too.
  EXPECT_TRUE(GameController::IsServerIdentity("-5", " -5 "));
}

}  // namespace
}  // namespace game::testing
