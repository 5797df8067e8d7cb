// The runner's city scene: the tutorial's layer lies over every screen, the
// HUD has the buttons the tutorial points at, each reached by a real tap, and
// the city's state hash follows the tutorial.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "city/CityWorldScene.h"
#include "city/screens/BuddyViewBoxData.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/ScrollSnapRect.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/HumanHpBar.h"
#include "city/world/PoliceBoxButton.h"
#include "city/world/SmoothCamera.h"
#include "city/world/TransportController.h"
#include "shooter/run/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tweens/Tweens.h"
#include "tables/GameDatabase.h"
#include "fx/texts/GameText.h"
#include "city/world/HumanController.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/testing/TempFolder.h"
#include "profile/GameData.h"

namespace {

// The runner's "Game" scene with the city, a new profile behind the cover.
class CityScene : public testrun::GameSceneFixture {
 protected:
  // The new account confirmed: its screen away, the city loaded past the
  // tutorials (a running tutorial's layer takes every touch).
  void PastTheTutorials(game::GameController& city) {
    game::GameData::setLocalTutorialIndex(19);
    if (game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get(); setup && setup->group)
      setup->group->SetActive(false);
    city.InitGame();
    Frames(90);
  }
};

TEST_F(CityScene, TheTutorialLayerIsLastAndTheHudButtonsItPointsAtOpenTheirScreens) {
  game::TutorialManager* tutorial = game::TutorialManager::instance.get();
  ASSERT_NE(tutorial, nullptr);
  // The copy of the tutorial's template is the canvas's last child: above every screen.
  platform::Transform* layer = &tutorial->object().transform();
  while (layer->parent() && layer->parent()->object().name() != "CityCanvas") layer = layer->parent();
  ASSERT_NE(layer->parent(), nullptr);
  EXPECT_EQ(layer->parent()->children().back(), layer);

  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->uiBossButton);
  ASSERT_TRUE(hud->challengeButton);
  EXPECT_FALSE(hud->challengeButton->activeSelf());  // floor 1 is no boss floor
  struct Case {
    const char* name;
    platform::Ref<platform::SceneObject> button;
    std::function<bool()> open;
  };
  const Case cases[] = {
      {"characterButton", hud->characterButton, [] { return game::MenuManager::instance->isOpen(); }},
      {"buddyButton", hud->buddyButton, [] { return game::BuddyViewHandler::instance->isOpen(); }},
      {"teamButton", hud->teamButton, [] { return game::TeammateViewHandler::instance->isOpen(); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.button) << c.name;
    EXPECT_TRUE(content::PlayerInput::IsOnTop(*c.button)) << c.name;
    ASSERT_TRUE(content::PlayerInput::PressButton(*c.button)) << c.name;
    EXPECT_FALSE(c.open()) << c.name;
    Frames(2);
    EXPECT_TRUE(c.open()) << c.name;
    hud->CloseTopUIInterface();
    Frames(30);
    EXPECT_FALSE(c.open()) << c.name;
  }

  // On a boss floor with its shops done the challenge button shows, and a tap calls the boss.
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->player.get(), nullptr);
  // (The new account's screen still shows: the player has no stats yet.)
  battle->player->InitPlayer(100, 10, 0, 0, 0, 0, 0, 0);
  battle->player->ResetCurrentHp();
  game::GameData::AddCurrentFloor(3 - game::GameData::currentFloor());
  game::GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  ASSERT_TRUE(hud->challengeButton->activeSelf());
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->challengeButton));
  const game::BattleManager::Status before = battle->status;
  Frames(2);
  EXPECT_NE(battle->status, before);
  EXPECT_FALSE(hud->challengeButton->activeSelf());
}

// The buddy and car carousels' Previous and Next each take their own tap:
// one box back, one box on (wrapping round at the first box).
TEST_F(CityScene, TheCarouselsPreviousAndNextTakeTheirOwnTaps) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(game::SetupNewAccountHandler::instance.get(), nullptr);
  game::SetupNewAccountHandler::instance->CloseButton();
  struct Case {
    platform::SceneObject* button;
    std::function<platform::SceneObject*()> group;
    std::function<game::ScrollSnapRect*()> carousel;
  };
  const Case cases[] = {
      {hud->buddyButton.get(), [] { return game::BuddyViewHandler::instance->group.get(); },
       [] { return game::BuddyViewHandler::instance->scrollSnapRect.get(); }},
      {hud->carButton ? &hud->carButton->object() : nullptr, [] { return game::CarViewHandler::instance->group.get(); },
       [] { return game::CarViewHandler::instance->scrollSnapRect.get(); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.button && content::PlayerInput::PressButton(*c.button));
    Frames(60);
    game::ScrollSnapRect* carousel = c.carousel();
    platform::SceneObject* group = c.group();
    ASSERT_TRUE(carousel && group && group->activeInHierarchy());
    const auto count = static_cast<int32_t>(carousel->boxes.size());
    ASSERT_GT(count, 2);
    platform::SceneObject* previous = nullptr;
    platform::SceneObject* next = nullptr;
    for (platform::Button* b : group->GetAllInChildren<platform::Button>()) {
      if (b->object().name() == "Previous") previous = &b->object();
      if (b->object().name() == "Next") next = &b->object();
    }
    ASSERT_TRUE(previous && next);
    const int32_t start = carousel->currentIndex;
    ASSERT_TRUE(content::PlayerInput::IsOnTop(*previous));
    ASSERT_TRUE(content::PlayerInput::PressButton(*previous));
    Frames(30);
    EXPECT_EQ(carousel->currentIndex, game::ScrollSnapRect::Wrap(start - 1, count));
    ASSERT_TRUE(content::PlayerInput::IsOnTop(*next));
    ASSERT_TRUE(content::PlayerInput::PressButton(*next));
    Frames(30);
    EXPECT_EQ(carousel->currentIndex, start);
    ASSERT_TRUE(content::PlayerInput::PressButton(*next));
    Frames(30);
    EXPECT_EQ(carousel->currentIndex, game::ScrollSnapRect::Wrap(start + 1, count));
    hud->CloseTopUIInterface();
    Frames(60);
  }
}

// A buddy box beside the centred one takes a tap and turns the carousel to
// its buddy (the panel follows); a tap on the centred box leaves it there.
TEST_F(CityScene, ATapOnABuddyBoxTurnsTheCarouselToIt) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(game::SetupNewAccountHandler::instance.get(), nullptr);
  game::SetupNewAccountHandler::instance->CloseButton();
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->buddyButton));
  Frames(60);
  game::BuddyViewHandler* buddies = game::BuddyViewHandler::instance.get();
  ASSERT_TRUE(buddies && buddies->isOpen() && buddies->scrollSnapRect && buddies->detailData);
  game::ScrollSnapRect& carousel = *buddies->scrollSnapRect;
  const auto count = static_cast<int32_t>(carousel.boxes.size());
  ASSERT_GT(count, 2);
  const auto boxOf = [&carousel](int32_t id) -> platform::SceneObject* {
    for (const auto& ref : carousel.boxes) {
      auto* box = ref ? ref->object().Get<game::BuddyViewBoxData>() : nullptr;
      if (box && box->data && box->data->getId() == id) return &ref->object();
    }
    return nullptr;
  };
  for (int step = 0; step < 2; ++step) {
    const int32_t start = carousel.currentIndex;
    const int32_t beside = game::ScrollSnapRect::Wrap(start + 1, count);
    platform::SceneObject* box = boxOf(beside);
    ASSERT_NE(box, nullptr) << beside;
    ASSERT_TRUE(content::PlayerInput::IsOnTop(*box)) << beside;
    ASSERT_TRUE(content::PlayerInput::PressButton(*box));
    Frames(30);
    EXPECT_EQ(carousel.currentIndex, beside);
    EXPECT_EQ(buddies->currentIndex(), beside);
    // The panel reads the new buddy's row: its table attack.
    const std::string attack = buddies->detailData->attackText->text();
    const std::string head = game::GameText::LangMap(3001) + ": " +
                             std::to_string(game::GameDatabase::buddyMap.at(beside)->getBaseAttack()) + " + ";
    EXPECT_EQ(attack.substr(0, head.size()), head);
    platform::SceneObject* centred = boxOf(beside);
    ASSERT_TRUE(centred && content::PlayerInput::IsOnTop(*centred));
    ASSERT_TRUE(content::PlayerInput::PressButton(*centred));
    Frames(30);
    EXPECT_EQ(carousel.currentIndex, beside);
  }
  hud->CloseTopUIInterface();
  Frames(60);
}

// The equipment menu's tabs, its worn item's level-up and its close, and the
// boss defeat's close, each reached by a tap at its place.
TEST_F(CityScene, TheEquipmentMenuAndTheDefeatOfferTakeTaps) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::MenuManager* menu = game::MenuManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(menu, nullptr);
  // The new account's screen lies over the HUD until it is done.
  ASSERT_NE(game::SetupNewAccountHandler::instance.get(), nullptr);
  game::SetupNewAccountHandler::instance->CloseButton();
  game::GameData::AddCoin(100000);
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  Frames(2);
  ASSERT_TRUE(menu->isOpen());
  for (int32_t tab : {3, 0}) {
    ASSERT_TRUE(content::PlayerInput::IsOnTop(menu->viewButtons[static_cast<size_t>(tab)]->object())) << tab;
    ASSERT_TRUE(content::PlayerInput::PressButton(menu->viewButtons[static_cast<size_t>(tab)]->object()));
    Frames(2);
    EXPECT_EQ(menu->currentView, tab);
  }
  // The worn gun's cell: its level-up is the button a tap there reaches.
  game::EquipmentBoxData* worn = nullptr;
  for (game::EquipmentBoxData* box : menu->ShownBoxes())
    if (box->data && box->data->getId() == game::GameData::getLocalEquipmentId(0)) worn = box;
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*worn->levelUpButton));
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*menu->closeButton));
  hud->CloseTopUIInterface();
  Frames(30);

  // A lost boss fight: the offer grows in, and its close takes the free respawn.
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get();
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(dead, nullptr);
  battle->status = game::BattleManager::Status::StopBossBattle;
  ASSERT_TRUE(battle->onBossDefeat);
  battle->onBossDefeat();
  Frames(150);
  ASSERT_TRUE(dead->respwaningGroup->activeInHierarchy());
  platform::SceneObject* close = nullptr;
  for (platform::Button* b : dead->respwaningGroup->GetAllInChildren<platform::Button>())
    if (b->object().name() == "closeButton") close = &b->object();
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*close));
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  Frames(2);
  EXPECT_FALSE(dead->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::NonBattle);
}

// On the loaded city map the police box takes a tap and calls the police;
// every fighter carries its hp bar with a name label, and the developer test
// panel lies hidden with its labels.
TEST_F(CityScene, ThePoliceBoxTakesATapAndTheFightersCarryHpBars) {
  game::GameController* city = game::GameController::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::SmoothCamera* camera = game::SmoothCamera::instance.get();
  ASSERT_NE(city, nullptr);
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(camera, nullptr);
  PastTheTutorials(*city);
  ASSERT_TRUE(battle->cityGroup.get());
  game::PoliceBoxButton* box = battle->cityGroup->GetInChildren<game::PoliceBoxButton>();
  ASSERT_NE(box, nullptr);

  // The camera held over the box, the box tapped where it shows.
  camera->isFollow = false;
  platform::Tweens::KillTarget(camera->object());
  const platform::Vec3 centre = box->object().transform().position() + platform::Vec3{0, 1.25f, 0};
  camera->object().transform().SetPosition(centre + platform::Vec3{0, 4, -6});
  camera->object().transform().LookAt(centre);
  Frames(1);
  ASSERT_TRUE(content::PlayerInput::TapWorldPoint(centre));
  Frames(2);
  EXPECT_EQ(battle->status, game::BattleManager::Status::WaitForPolice);
  EXPECT_FALSE(box->object().activeSelf());

  for (const auto* list : {&battle->players, &battle->enemys, &battle->polices})
    for (const auto& f : *list) {
      ASSERT_TRUE(f);
      game::HumanHpBar* bar = f->hpBar();
      ASSERT_NE(bar, nullptr) << f->object().name();
      EXPECT_TRUE(bar->hpBarGroup && bar->hpBar && bar->nameText) << f->object().name();
      EXPECT_EQ(bar->isEnemy, !f->IsPlayerSide()) << f->object().name();
    }
  ASSERT_TRUE(city->testingPerformance && city->fpsText && city->enemyGroup && city->policeGroup);
  platform::Transform* panel = &city->testingPerformance->object().transform();
  while (panel && panel->object().name() != "TestPanel") panel = panel->parent();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->object().activeSelf());
}

// A new profile meets the new account's screen: its step buttons and choice
// arrows take taps, and the skin arrow dresses the turning character.
TEST_F(CityScene, TheNewAccountScreenTakesTaps) {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  ASSERT_NE(setup, nullptr);
  ASSERT_TRUE(setup->group && setup->group->activeInHierarchy());
  Frames(60);  // the opening chain ends with the step buttons shown
  ASSERT_TRUE(setup->nextButton);
  setup->nameInputField->SetText("Ali");
  ASSERT_TRUE(content::PlayerInput::IsOnTop(setup->nextButton->object()));
  ASSERT_TRUE(content::PlayerInput::PressButton(setup->nextButton->object()));
  Frames(60);
  EXPECT_EQ(setup->currentStep, 1);
  platform::SceneObject* arrow = content::PlayerInput::FindByPath("nextChoice");
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*arrow));
  ASSERT_TRUE(content::PlayerInput::PressButton(*arrow));
  Frames(2);
  EXPECT_EQ(setup->skinIndex, 1);
  ASSERT_TRUE(setup->character && setup->character->body);
  ASSERT_TRUE(setup->character->body->material() && setup->character->body->material()->mainTexture());
  EXPECT_EQ(setup->character->body->material()->mainTexture()->name, "Skin_1");
}

// Past the tutorial's opening, a set-up account's city opens the daily
// reward: its ladder is shown, the first step paid, and its close button
// takes the tap.
TEST_F(CityScene, TheDailyRewardOpensAfterTheNewAccountAndItsCloseTakesATap) {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  ASSERT_NE(setup, nullptr);
  game::GameData::setLocalTutorialIndex(19);
  setup->nameInputField->SetText("Ali");
  setup->ConfirmButton();
  game::DailyRewardViewHandler* daily = nullptr;
  for (int i = 0; i < 1200 && !(daily && daily->group->activeSelf()); ++i) {
    Frames(1);
    daily = game::DailyRewardViewHandler::instance.get();
  }
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(daily->group->activeSelf());
  EXPECT_EQ(game::GameData::localDailyRewardDay(), 1);
  ASSERT_EQ(daily->boxes.size(), 28u);
  EXPECT_TRUE(daily->boxes[0]->uiValueGroup->activeSelf());
  Frames(90);  // the window's punch, the claimed mark
  EXPECT_TRUE(daily->boxes[0]->gotGroup->activeSelf());
  platform::SceneObject* close = nullptr;
  for (platform::Button* b : daily->group->GetAllInChildren<platform::Button>())
    if (b->object().name() == "closeButton") close = &b->object();
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*close));
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  Frames(2);
  EXPECT_FALSE(daily->group->activeSelf());
}

// Hears who its object's colliders overlap.
struct OverlapEar : platform::Component {
  void OnOverlapBegin(platform::Collider& other) override { heard.push_back(other.object().name()); }
  std::vector<std::string> heard;
};

// The player's car rams the traffic through its trigger; the map's ground
// under it (the default layer) never meets that trigger.
TEST_F(CityScene, TheCarsTriggerMeetsTheTrafficAndNotTheGround) {
  game::GameController* city = game::GameController::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(city, nullptr);
  ASSERT_NE(battle, nullptr);
  PastTheTutorials(*city);
  game::CarController* car = game::CarController::instance.get();
  ASSERT_NE(car, nullptr);
  ASSERT_TRUE(battle->cityGroup.get());
  const int carLayer = car->object().layer();
  EXPECT_EQ(platform::Physics::LayerToName(carLayer), "CityCar");
  EXPECT_TRUE(platform::Physics::GetIgnoreLayerCollision(carLayer, 0));

  // The ground's collider under the car, listened to from now on.
  platform::Collider* ground = nullptr;
  for (platform::Collider* c : battle->cityGroup->GetAllInChildren<platform::Collider>(true))
    if (c->object().name() == "ground" || c->object().name() == "Ground") ground = c;
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->object().layer(), 0);
  auto& ear = ground->object().Add<OverlapEar>();
  // The car's trigger switched off and on again: a new overlap would begin.
  auto* trigger = car->object().Get<platform::Collider>();
  ASSERT_NE(trigger, nullptr);
  trigger->SetEnabled(false);
  Frames(2);
  trigger->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(std::count(ear.heard.begin(), ear.heard.end(), car->object().name()), 0);

  // A traffic car stood still on the player's car is blown up: it goes.
  game::TransportController* traffic = nullptr;
  for (game::TransportController* t : battle->cityGroup->GetAllInChildren<game::TransportController>(true))
    if (t->object().activeInHierarchy()) traffic = t;
  ASSERT_NE(traffic, nullptr);
  EXPECT_FALSE(platform::Physics::GetIgnoreLayerCollision(carLayer, traffic->object().layer()));
  traffic->SetEnabled(false);
  if (platform::NavAgent* agent = traffic->agent()) agent->SetEnabled(false);
  traffic->object().transform().SetPosition(car->object().transform().position());
  Frames(5);
  EXPECT_FALSE(traffic->object().activeSelf());
  EXPECT_EQ(std::count(ear.heard.begin(), ear.heard.end(), car->object().name()), 0);
}

TEST_F(CityScene, TheCityHashFollowsTheTutorial) {
  game::TutorialManager* tutorial = game::TutorialManager::instance.get();
  ASSERT_NE(tutorial, nullptr);
  // The city's state hash follows the tutorial's index, running tutorial and step.
  const std::string hash = content::CityStateHash();
  ASSERT_FALSE(hash.empty());
  tutorial->_currentStep += 1;
  const std::string stepHash = content::CityStateHash();
  EXPECT_NE(stepHash, hash);
  tutorial->status = game::TutorialType::OpenBossButton;
  const std::string statusHash = content::CityStateHash();
  EXPECT_NE(statusHash, stepHash);
  game::GameData::setLocalTutorialIndex(game::GameData::localTutorialIndex() + 1);
  EXPECT_NE(content::CityStateHash(), statusHash);
}

}  // namespace
