// The runner's city scene, nothing replaced: the screen's touch area takes
// only the taps that meet no HUD control and no tappable world object (a tap
// beside everything fires the player's fighter, a tap on an enemy still aims
// at it, two fingers over the area still pinch the camera), and the
// tutorial's masks hide the player's values and the auto-call-boss switch
// until the tutorials that reveal them; every HUD button takes its own
// centre, the PvP buttons act and the menu's and the teammate screen's tips
// sit on their HUD buttons.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "CitySceneFixture.h"
#include "PlayerInput.h"
#include "city/CityHudParts.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/CityCarLink.h"
#include "fx/texts/GameText.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/world/AimHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/HumanController.h"
#include "city/world/SmoothCamera.h"
#include "platform/base/Log.h"
#include "platform/sound/SoundOutput.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiEvents.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "tables/CarDatabase.h"
#include "tables/GameDatabase.h"
#include "profile/UserItemEquipment.h"
#include "data/UserSetting.h"

namespace {

using game::GameData;

class CityScreenTouch : public testrun::CitySceneFixture {
 protected:
  // A screen point that reaches the touch area, scanning a grid.
  static std::optional<platform::Vec2> AreaPoint(const platform::SceneObject& area) {
    for (float y = 100; y < 1200; y += 50)
      for (float x = 60; x < 700; x += 50)
        if (platform::UiEvents::Pick({x, y}) == &area) return platform::Vec2{x, y};
    return std::nullopt;
  }
  static platform::Vec2 Centre(const platform::SceneObject& o) {
    const platform::Rect r = o.Get<platform::UiRect>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  static platform::SceneObject* HudPart(std::string_view name) {
    platform::Transform* t = game::InterfaceManager::instance->object().transform().Find(name);
    return t ? &t->object() : nullptr;
  }
};

TEST_F(CityScreenTouch, ATapBesideEverythingFiresAndATapOnAnEnemyStillAims) {
  OpenCity(19);
  game::AimHandler* aim = game::AimHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(aim, nullptr);
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(aim->screenTouchArea);
  platform::SceneObject& area = *aim->screenTouchArea;
  // The area never counts as the HUD: it is only the world pick's last resort.
  const std::optional<platform::Vec2> p = AreaPoint(area);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(platform::UiEvents::PickUi(*p), nullptr);
  EXPECT_FALSE(platform::UiEvents::IsPointerOverUi(*p));
  // The tower's head replaces the battle head: the area goes with it.
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  hud->SwitchInterface(game::InterfaceType::Tower);
  EXPECT_NE(platform::UiEvents::Pick(*p), &area);
  hud->SwitchInterface(game::InterfaceType::Battle);
  EXPECT_EQ(platform::UiEvents::Pick(*p), &area);

  // An empty magazine: a press on the screen starts the reload.
  game::HumanController& me = *battle->player;
  ASSERT_TRUE(GameData::localCurrentGun());
  ASSERT_NE(GameData::localCurrentGun()->getGunType(), 1);
  battle->status = game::BattleManager::Status::NonBattle;
  me._bulletCount = 0;
  me.isReloading = false;
  content::PlayerInput::TapScreenPoint(*p);
  Frames(2);
  EXPECT_TRUE(me.isReloading);
  EXPECT_GT(me._reloadingCDTime, 0);

  // An enemy placed before the camera: the tap on its body aims at it, not
  // at the screen.
  ASSERT_TRUE(battle->InitBattle());
  ASSERT_FALSE(battle->enemys.empty());
  game::HumanController& enemy = *battle->enemys[0];
  for (const auto& other : battle->enemys)
    if (other) other->object().SetActive(other.get() == &enemy);
  game::SmoothCamera* camera = game::SmoothCamera::instance.get();
  ASSERT_NE(camera, nullptr);
  camera->isFollow = false;
  platform::Tweens::KillTarget(camera->object());
  const platform::Vec3 body = enemy.object().transform().position() + platform::Vec3{0, 1, 0};
  camera->object().transform().SetPosition(body + platform::Vec3{0, 3, -6});
  camera->object().transform().LookAt(body);
  Frames(1);
  me.isReloading = false;
  me._reloadingCDTime = 0;
  ASSERT_TRUE(content::PlayerInput::TapWorldPoint(body));
  Frames(2);
  EXPECT_EQ(aim->target.get(), &enemy);
  EXPECT_FALSE(me.isReloading);  // the enemy took the tap
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The reload button sits under the magazine in the battle head: a tap at its
// centre plays the reload sound and reloads the player's gun; the tower's
// head hides it with the other battle controls.
TEST_F(CityScreenTouch, TheReloadButtonUnderTheMagazineReloadsThePlayersGun) {
  LoadCity(19);
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(battle && battle->player && hud && hud->uiBattle);
  platform::Transform* part = hud->uiBattle->transform().Find(content::kReloadButton);
  ASSERT_NE(part, nullptr);
  platform::SceneObject* reload = &part->object();
  Frames(60);  // the HUD's openings are over
  game::HumanController& me = *battle->player;
  me.isReloading = false;
  const float rest = me.getReloadingTime();
  me._reloadingCDTime = 0;
  const int64_t sounds = platform::SoundOutput::PlayedCount("Reloading");
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*reload));
  ASSERT_TRUE(content::PlayerInput::PressButton(*reload));
  Frames(3);
  EXPECT_TRUE(me.isReloading);
  EXPECT_EQ(me._reloadingCDTime, rest);  // a plain reload, not the slow one a screen tap starts
  EXPECT_EQ(platform::SoundOutput::PlayedCount("Reloading"), sounds + 1);
  // A second tap while it runs changes nothing.
  me._reloadingCDTime = rest / 2;
  ASSERT_TRUE(content::PlayerInput::PressButton(*reload));
  Frames(3);
  EXPECT_EQ(me._reloadingCDTime, rest / 2);

  hud->SwitchInterface(game::InterfaceType::Tower);
  EXPECT_FALSE(reload->activeInHierarchy());
  EXPECT_FALSE(content::PlayerInput::PressButton(*reload));
  hud->SwitchInterface(game::InterfaceType::Battle);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*reload));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(CityScreenTouch, TwoFingersOverTheTouchAreaPinchTheCamera) {
  OpenCity(19);
  game::AimHandler* aim = game::AimHandler::instance.get();
  game::SmoothCamera* camera = game::SmoothCamera::instance.get();
  ASSERT_NE(aim, nullptr);
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(aim->screenTouchArea);
  // Two points side by side, both reaching the area.
  std::optional<platform::Vec2> a;
  for (float y = 100; y < 1200 && !a; y += 50)
    for (float x = 60; x + 100 < 700 && !a; x += 50)
      if (platform::UiEvents::Pick({x, y}) == aim->screenTouchArea.get() &&
          platform::UiEvents::Pick({x + 100, y}) == aim->screenTouchArea.get())
        a = platform::Vec2{x, y};
  ASSERT_TRUE(a.has_value());
  const float before = camera->_baseZoomValue;
  platform::Input::PressTouch(0, *a);
  platform::Input::PressTouch(1, *a + platform::Vec2{100, 0});
  Frames(1);
  platform::Input::MoveTouch(0, *a - platform::Vec2{0.2f, 0});
  platform::Input::MoveTouch(1, *a + platform::Vec2{100.2f, 0});
  Frames(1);
  platform::Input::ReleaseTouch(0);
  platform::Input::ReleaseTouch(1);
  Frames(1);
  EXPECT_NE(camera->_baseZoomValue, before);
}

// Every shown HUD button takes the tap at its own centre (none lies over
// another), and the PvP buttons act: the unlocked one enters the tower, the
// locked one tells when PvP opens.
TEST_F(CityScreenTouch, EveryHudButtonTakesItsOwnCentreAndThePvpButtonsAct) {
  OpenCity(19);
  ASSERT_NO_FATAL_FAILURE(CloseDailyReward());
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  int checked = 0;
  for (platform::Button* button : hud->object().GetAllInChildren<platform::Button>()) {
    platform::SceneObject& o = button->object();
    auto* rect = o.Get<platform::UiRect>();
    if (!o.activeInHierarchy() || !rect) continue;
    const platform::Rect r = rect->screenRect();
    platform::SceneObject* top = platform::UiEvents::PickUi({r.x + r.width / 2, r.y + r.height / 2});
    ASSERT_NE(top, nullptr) << o.name();
    EXPECT_TRUE(top == &o || top->transform().IsChildOf(o.transform()))
        << o.name() << " lies under " << top->name();
    ++checked;
  }
  EXPECT_GT(checked, 10);

  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::PopupMessageHandler* popup = game::PopupMessageHandler::instance.get();
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->miniGroup && popup->messageText);
  ASSERT_TRUE(content::PlayerInput::PressButton("unlockedPvpButton"));
  Frames(20);  // the toast's frame has grown
  EXPECT_TRUE(popup->miniGroup->activeSelf());
  EXPECT_EQ(popup->messageText->text(), game::GameText::LangMap(5038));
  EXPECT_FALSE(tower->group->activeSelf());

  battle->car->status = game::AIStatus::Move;  // between shops: the battle can stop
  ASSERT_TRUE(content::PlayerInput::PressButton("pvpButton"));
  for (int i = 0; i < 120 && !tower->group->activeSelf(); ++i) Frames(1);
  EXPECT_TRUE(tower->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::StopBattle);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The talent buttons, the boss button and the auto-call switch are battle
// controls: the tower's head, entered by the HUD's tower button, hides them
// and takes no tap where they stood; leaving the tower brings them back at
// their places.
TEST_F(CityScreenTouch, TheTowersHeadHidesTheTalentAndBossButtonsUntilTheBattleHeadIsBack) {
  OpenCity(19);
  ASSERT_NO_FATAL_FAILURE(CloseDailyReward());
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(hud && tower && battle);
  hud->challengeButton->SetActive(true);
  hud->autoCallBossGroup->SetActive(true);
  std::vector<platform::SceneObject*> controls{hud->challengeButton.get(), hud->autoCallBossGroup.get()};
  for (const auto& talent : hud->talentButtons) controls.push_back(&talent->object());
  std::vector<platform::Vec2> centres;
  for (platform::SceneObject* o : controls) {
    ASSERT_TRUE(o->activeInHierarchy()) << o->name();
    EXPECT_TRUE(o->transform().IsChildOf(hud->uiBattle->transform())) << o->name();
    centres.push_back(Centre(*o));
    platform::SceneObject* top = platform::UiEvents::PickUi(centres.back());
    EXPECT_TRUE(top && (top == o || top->transform().IsChildOf(o->transform()))) << o->name();
  }

  battle->car->status = game::AIStatus::Move;  // between shops: the battle can stop
  ASSERT_TRUE(content::PlayerInput::PressButton("towerButton"));
  for (int i = 0; i < 120 && !tower->group->activeSelf(); ++i) Frames(1);
  ASSERT_TRUE(tower->group->activeSelf());
  Frames(60);  // the loading cover lifts
  ASSERT_FALSE(hud->uiBattle->activeSelf());
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_FALSE(controls[i]->activeInHierarchy()) << controls[i]->name();
    platform::SceneObject* top = platform::UiEvents::PickUi(centres[i]);
    EXPECT_FALSE(top && (top == controls[i] || top->transform().IsChildOf(controls[i]->transform())))
        << controls[i]->name();
  }

  platform::SceneObject* close = nullptr;
  for (platform::Button* b : tower->group->GetAllInChildren<platform::Button>())
    if (b->object().name() == "Close" && b->transform().parent()->object().name() == "TowerUI") close = &b->object();
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  for (int i = 0; i < 120 && tower->group->activeSelf(); ++i) Frames(1);
  ASSERT_FALSE(tower->group->activeSelf());
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(controls[i]->activeInHierarchy()) << controls[i]->name();
    const platform::Vec2 at = Centre(*controls[i]);
    EXPECT_FLOAT_EQ(at.x, centres[i].x) << controls[i]->name();
    EXPECT_FLOAT_EQ(at.y, centres[i].y) << controls[i]->name();
  }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The equipment menu's tips sit on the HUD button that opens it: an
// affordable level-up of a worn item raises the level-up tip there, and the
// press that opens the menu takes it down.
TEST_F(CityScreenTouch, TheMenusLevelUpTipShowsOnItsHudButtonUntilPressed) {
  OpenCity(19);
  game::MenuManager* menu = game::MenuManager::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(menu->levelUpTip && menu->newTip && hud->characterButton);
  EXPECT_TRUE(menu->levelUpTip->transform().IsChildOf(hud->characterButton->transform()));
  EXPECT_TRUE(menu->newTip->transform().IsChildOf(hud->characterButton->transform()));
  if (menu->isOpen()) menu->CloseMenuButton();
  Frames(30);
  menu->currentView = 0;
  menu->disableLevelUpTips = {};
  GameData::AddCoin(100000);  // every worn item's next level is affordable
  menu->CheckEnoughToLevelUpEquipment();
  ASSERT_TRUE(menu->levelUpTip->activeSelf());
  EXPECT_TRUE(menu->levelUpTip->activeInHierarchy());
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  Frames(3);
  EXPECT_TRUE(menu->isOpen());
  EXPECT_FALSE(menu->levelUpTip->activeSelf());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The teammate screen's level-up tip sits on the HUD's team button: an
// affordable level-up of a seated buddy raises it while the screen is
// closed, and the press that opens the screen takes it down.
TEST_F(CityScreenTouch, TheTeammateScreensLevelUpTipShowsOnItsHudButtonUntilPressed) {
  OpenCity(19);
  game::TeammateViewHandler* team = game::TeammateViewHandler::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(team, nullptr);
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(team->levelUpTip && hud->teamButton);
  EXPECT_TRUE(team->levelUpTip->transform().IsChildOf(hud->teamButton->transform()));
  if (team->isOpen()) team->CloseMenuButton();
  Frames(30);
  ASSERT_FALSE(team->isOpen());
  // A car with seats, and an owned buddy in its first.
  for (const auto& [id, row] : game::GameDatabase::carMap)
    if (row->getSeatSize() >= 1) {
      GameData::setLocalCurrentCar(id);
      break;
    }
  ASSERT_GE(game::GameDatabase::carMap.at(GameData::localCurrentCar())->getSeatSize(), 1);
  const int32_t buddy = GameData::localBuddyMap->begin()->first;
  GameData::localBuddyMap->at(buddy)->setHasUnlocked(true);
  GameData::localCurrentTeammateMap->at(0)->setIntValue(buddy);
  team->levelUpTip->SetActive(false);
  GameData::AddCoin(100000);  // the buddy's next level is affordable
  ASSERT_TRUE(team->levelUpTip->activeSelf());
  EXPECT_TRUE(team->levelUpTip->activeInHierarchy());
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->teamButton));
  Frames(30);
  EXPECT_TRUE(team->isOpen());
  EXPECT_FALSE(team->levelUpTip->activeSelf());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The HUD's map button opens the map screen, which stays open; its reset
// grants the reward it shows and travels back to the first city.
TEST_F(CityScreenTouch, TheMapButtonOpensTheMapScreenWhoseResetTravelsBackForItsReward) {
  OpenCity(19);
  game::MapViewHandler* map = game::MapViewHandler::instance.get();
  platform::SceneObject* button = HudPart("mapButton");
  ASSERT_NE(map, nullptr);
  ASSERT_NE(button, nullptr);
  GameData::SetCurrentFloor(5);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*button));
  ASSERT_TRUE(content::PlayerInput::PressButton(*button));
  Frames(120);
  ASSERT_TRUE(map->isOpen()) << "the map screen closed itself";
  ASSERT_TRUE(map->specialPointReward);
  EXPECT_EQ(map->specialPointReward->text(), "10");  // 0 + 1 + 2 + 3 + 4
  const int32_t points = GameData::specialPoint();
  ASSERT_TRUE(map->resetButton && content::PlayerInput::IsOnTop(*map->resetButton));
  ASSERT_TRUE(content::PlayerInput::PressButton(*map->resetButton));
  for (int i = 0; i < 600 && GameData::currentFloor() != 1; ++i) Frames(1);
  EXPECT_EQ(GameData::currentFloor(), 1);
  EXPECT_EQ(GameData::specialPoint(), points + 10);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The player's values stay hidden through the opening tutorials and the
// third one reveals them; the auto-call-boss switch waits for the last one.
TEST_F(CityScreenTouch, TheTutorialMasksRevealTheValuesAndTheAutoCallSwitchInTurn) {
  game::TutorialManager* tutorial = game::TutorialManager::instance.get();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->dataBoxes.size(), 18u);
  platform::SceneObject* values = HudPart(content::kPlayerValueGroup);
  platform::SceneObject* autoCall = HudPart(content::kAutoCallBossSwitchPath);
  ASSERT_NE(values, nullptr);
  ASSERT_NE(autoCall, nullptr);
  ASSERT_NE(game::InterfaceManager::instance->coinText.get(), nullptr);
  EXPECT_TRUE(game::InterfaceManager::instance->coinText->object().transform().IsChildOf(values->transform()));
  EXPECT_TRUE(game::InterfaceManager::instance->autoCallBossGroup->transform().IsChildOf(autoCall->transform()));

  struct Case {
    game::TutorialType type;
    bool valuesShown;
    bool autoCallShown;
  };
  const Case cases[] = {
      {game::TutorialType::OpenUIPlayerValue, true, false},
      {game::TutorialType::OpenUIAutoAttackBossButton, true, true},
  };
  for (const Case& c : cases) {
    const auto index = static_cast<int32_t>(c.type);
    // What a login just before the tutorial shows: the masks of the index before.
    GameData::setLocalTutorialIndex(index - 1);
    tutorial->LoginInitTutorialUI();
    EXPECT_FALSE(values->activeSelf() && autoCall->activeSelf()) << index;
    EXPECT_EQ(values->activeSelf(), index - 1 >= 2) << index;
    EXPECT_FALSE(autoCall->activeSelf()) << index;
    // The tutorial starts with its own masks and ends at once, one index on.
    GameData::setLocalTutorialIndex(index);
    tutorial->InitTutorial(c.type);
    EXPECT_EQ(values->activeSelf(), c.valuesShown) << index;
    EXPECT_EQ(autoCall->activeSelf(), c.autoCallShown) << index;
    EXPECT_EQ(GameData::localTutorialIndex(), index + 1) << index;
    EXPECT_FALSE(tutorial->group->activeSelf()) << index;
  }
}

}  // namespace
