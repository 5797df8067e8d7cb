// The runner's shooter scene as content builds it, in the base room a new
// profile opens in: the room's shops, the detail panel, the shop upgrade
// popup, the world map and the base tutorial are played by taps through the
// input system, and what each tap did is looked at after its animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "bot/BotHands.h"
#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/App.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/ManualClock.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/CharacterEqScript.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ItemListCell.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/base/ShopUpgradeScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/base/TobrinSupportScript.h"
#include "shooter/base/TutorScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/LvUpUnlockScript.h"
#include "shooter/worldmap/MapPointScript.h"
#include "shooter/worldmap/OptionScript.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace {

using platform::SceneObject;

using shooter_pages::Figure;

// The scripted player's frames until the map's play has started a stage
// (two game minutes at most).
void PlayUntilAStageStarts(content::ScriptedPlayer& driver) {
  for (int frame = 0; frame < 60 * 120 && Figure(driver, "mapStarts") < 1; ++frame) {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  }
}

// The played stages of the summary's "stageResults", in order.
std::vector<std::string> Played(content::ScriptedPlayer& driver) {
  std::string shown;
  for (const auto& line : driver.world()->SummaryLines())
    if (const auto* text = std::get_if<std::string>(&line.value); text && line.key == "stageResults") shown = *text;
  std::vector<std::string> played;
  for (size_t at = 0; at < shown.size();) {
    const size_t space = shown.find(' ', at);
    played.push_back(shown.substr(at, space == std::string::npos ? std::string::npos : space - at));
    at = space == std::string::npos ? shown.size() : space + 1;
  }
  return played;
}

// Plays the scripted player on until the map has started its next stage,
// lets it fight `fightSeconds` (a second at least: the player takes the
// fight up the frame after the start), then wins or loses it for it;
// "ended" once the stage is over.
// `midFight`, when given, is called once the fight has started, with a
// step of n frames to play meanwhile.
std::string PlayNextStage(content::ScriptedPlayer& driver, int64_t& starts, bool win, double fightSeconds,
                          const std::function<void(const std::function<void(int)>&)>& midFight = {}) {
  const auto frame = [&driver] {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  };
  game::StaticHelper::SetPlayerFuel(100);
  ++starts;
  for (int i = 0; i < 60 * 240 && Figure(driver, "mapStarts") < starts; ++i) frame();
  if (Figure(driver, "mapStarts") < starts) return "no start";
  auto* run = game::FPSGameCanter::GetInstance().get();
  for (int i = 0; i < 60 * 10 && !run->IsGameStarted(); ++i) frame();
  if (!run->IsGameStarted()) return "no fight";
  if (midFight) midFight([&frame](int n) {
      for (int i = 0; i < n; ++i) frame();
    });
  for (int i = 0; i < static_cast<int>(60 * std::max(1.0, fightSeconds)) && run->IsGameStarted(); ++i) frame();
  if (run->IsGameStarted()) {
    if (win) run->AddProgress(run->CurrentTarget - run->CurrentProgress);
    else game::PlayerController::GetInstance()->Die();
  }
  for (int i = 0; i < 60 * 10 && run->IsGameStarted(); ++i) frame();
  if (run->IsGameStarted()) return "no end";
  // On to the next base visit.
  for (int i = 0; i < 60 * 5; ++i) frame();
  return "ended";
}

class ShooterBaseScene : public shooter_pages::ShooterPagesScene {
 protected:
  // The cover tapped, "Game" up and its base room open, the base tutorial
  // where a new profile has it; false when it never opens.
  bool OpenBase() { return ShooterPagesScene::OpenBase(false); }
  static game::WorldMapScript* Map() { return game::WorldMapScript::GetInstance().get(); }
  // Every live button at or under `root` a pick at its centre reaches;
  // the names of those it does not.
  static std::vector<std::string> Unreachable(SceneObject& root) {
    std::vector<std::string> out;
    for (platform::Button* b : root.GetAllInChildren<platform::Button>()) {
      SceneObject& o = b->object();
      if (!o.activeInHierarchy() || !b->IsInteractable()) continue;
      // A list's cell past the view's edge does not show there.
      const platform::Rect r = o.Get<platform::UiRect>()->screenRect();
      if (!platform::Mask::Shows(*b, {r.x + r.width * 0.5f, r.y + r.height * 0.5f})) continue;
      if (!content::PlayerInput::IsOnTop(o)) out.push_back(o.name());
    }
    return out;
  }
  // Opens the world map from the room's button.
  static game::WorldMapScript* OpenMap() {
    if (!Tap(Child(Room()->OverLookUI.get(), "WorldBtn"))) return nullptr;
    return Map();
  }
  static game::MapPointScript* Point(int32_t stage) {
    for (auto* region : Map()->PointLists())
      for (auto& [k, ref] : *region)
        if (ref && ref->id == stage) return ref.get();
    return nullptr;
  }

};

// In the room, in a shop and on the map, every button that shows is the one
// a pick at its centre lands on: none lies over another.
TEST_F(ShooterBaseScene, EveryShownButtonIsReachedByAPickAtItsCentre) {
  ASSERT_TRUE(OpenBase());
  // Far enough for the car shop, the arena, the challenges and the plane.
  Profile()->setUserCurrentFloor(60);
  Profile()->setUserLevel(60);
  game::RealRoomScript& room = *Room();
  EXPECT_EQ(Unreachable(room.object()), std::vector<std::string>{});
  // Each shop's own buttons, shown by its level button.
  for (int32_t id = 0; id < game::RealRoomScript::kShops; ++id) {
    ASSERT_TRUE(Tap(Child(room.ShopUI[static_cast<size_t>(id)].get(), "ShopUI_LvBtn"), 2)) << id;
    EXPECT_TRUE(room.ShopUI_BtnGroup[static_cast<size_t>(id)]->activeInHierarchy()) << id;
  }
  EXPECT_EQ(Unreachable(room.object()), std::vector<std::string>{});
  for (int32_t shop : {game::UserKey::Shop::Weapon, game::UserKey::Shop::Medicine, game::UserKey::Shop::Car}) {
    ASSERT_TRUE(Tap(room.ShopUI_Btn[static_cast<size_t>(shop)].get())) << shop;
    ASSERT_EQ(room.ZoomedInId, shop);
    EXPECT_EQ(Unreachable(room.object()), std::vector<std::string>{}) << "shop " << shop;
    ASSERT_TRUE(Tap(Child(room.ShopInnerUI[static_cast<size_t>(shop)].get(), "Exit")));
  }
  game::WorldMapScript* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Unreachable(map->object()), std::vector<std::string>{});
  // Stages 1 to 54 and the challenges show in region I, each where a tap reaches it.
  for (int32_t stage = 1; stage <= 54; ++stage) {
    game::MapPointScript* p = Point(stage);
    ASSERT_NE(p, nullptr) << stage;
    EXPECT_TRUE(content::PlayerInput::IsOnTop(p->object())) << stage;
  }
  for (int32_t n = 1; n <= 3; ++n) EXPECT_TRUE(content::PlayerInput::IsOnTop(map->pointList_R.at(n)->object())) << n;
  // With a challenge's side panel in, its difficulty, play and close buttons too.
  ASSERT_TRUE(Tap(&map->pointList_R.at(1)->object()));
  EXPECT_TRUE(map->Side_DiffUI->activeInHierarchy());
  EXPECT_EQ(Unreachable(map->object()), std::vector<std::string>{});
  // Region II's points once the plane has flown there.
  ASSERT_TRUE(Tap(map->PlaneBtn[0].get()));
  ASSERT_EQ(map->region_Id, 1);
  // Up to the floor they take taps; the four after it show locked.
  for (int32_t stage = 55; stage <= 64; ++stage)
    EXPECT_EQ(content::PlayerInput::IsOnTop(Point(stage)->object()), stage <= 60) << stage;
  EXPECT_EQ(Errors(), 0);
}

// A shop's label opens the shop; it stays open with its list and detail
// panel; a worn gun's entry shows it in the panel, whose upgrade takes the
// coins and, once the job's time has passed, raises the gun's level; the
// exit closes the shop and its pages.
TEST_F(ShooterBaseScene, AShopStaysOpenAndItsUpgradeTakesCoinsThenRaisesTheLevel) {
  ASSERT_TRUE(OpenBase());
  game::RealRoomScript& room = *Room();
  Profile()->setUserCoins(5000);
  ASSERT_TRUE(Tap(room.ShopUI_Btn[game::UserKey::Shop::Weapon].get()));
  Frames(120);  // the camera's zoom is long over
  ASSERT_EQ(room.ZoomedInId, game::UserKey::Shop::Weapon);
  ASSERT_TRUE(room.itemListController && room.displayPanelScript);
  EXPECT_FALSE(room.OverLookUI->activeSelf());
  // The worn gun of slot 1 in the list.
  const auto& worn = Profile()->getUserEquiped()->at(1);
  ASSERT_TRUE(worn);
  game::ItemListCell* entry = nullptr;
  for (auto& c : room.itemListController->cellList)
    if (c && c->userWeapon && c->userWeapon->getId() == worn->getId()) entry = c.get();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(Tap(Child(&entry->object(), "Press"), 2));
  game::DisplayPanelScript& panel = *room.displayPanelScript;
  ASSERT_EQ(panel.userWeapon->getId(), worn->getId());
  const int32_t level = worn->getLevel();
  const auto price = static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(*worn));
  const double seconds = game::VelkFormula::GetWeaponUpgradeTime(*worn);
  const int64_t before = Coins();
  ASSERT_TRUE(Tap(Child(panel.upgrade_UI.get(), "UpgradeBtn"), 2));
  EXPECT_EQ(Coins(), before - price);
  game::UserShop& shop = *Profile()->getUserShopMap()->at(game::UserKey::Shop::Weapon);
  EXPECT_EQ(shop.getProduceQueue()->size(), 1u);
  EXPECT_EQ(worn->getLevel(), level) << "the level rises when the job is done";
  // The job's time passes; the room's shop clock finishes it.
  clock->AdvanceSeconds(seconds + 1);
  Frames(120);
  EXPECT_EQ(Profile()->getUserWeaponMap()->at(worn->getId())->getLevel(), level + 1);
  EXPECT_TRUE(shop.getProduceQueue()->empty());
  ASSERT_TRUE(Tap(Child(room.ShopInnerUI[game::UserKey::Shop::Weapon].get(), "Exit")));
  EXPECT_EQ(room.ZoomedInId, -1);
  EXPECT_FALSE(room.itemListController);
  EXPECT_FALSE(room.displayPanelScript);
  EXPECT_TRUE(room.OverLookUI->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

// A shop's level button shows its own buttons; the upgrade one opens the
// shop upgrade popup, which stays open until its upgrade is tapped: the
// coins are taken, the shop upgrades and the popup closes.
TEST_F(ShooterBaseScene, TheShopUpgradePopupOpensStaysAndUpgradesTheShopByTaps) {
  ASSERT_TRUE(OpenBase());
  game::RealRoomScript& room = *Room();
  Profile()->setUserCoins(5000);
  const size_t medicine = game::UserKey::Shop::Medicine;
  ASSERT_TRUE(Tap(Child(room.ShopUI[medicine].get(), "ShopUI_LvBtn"), 2));
  ASSERT_TRUE(Tap(room.ShopUI_NormalBtn[medicine].get()));
  Frames(60);
  ASSERT_TRUE(room.shopUpgradeScript) << "the popup closed itself";
  game::UserShop& shop = *Profile()->getUserShopMap()->at(game::UserKey::Shop::Medicine);
  const auto price = static_cast<int64_t>(game::VelkFormula::GetShopUpgradeCost(shop));
  const int64_t before = Coins();
  ASSERT_TRUE(Tap(Child(&room.shopUpgradeScript->object(), "Panel/UpgradeButton")));
  EXPECT_EQ(Coins(), before - price);
  EXPECT_EQ(shop.getBuildStatus(), 1);
  EXPECT_FALSE(room.shopUpgradeScript);
  EXPECT_EQ(Errors(), 0);
}

// The map opens from the room's button and stays; a stage point opens its
// side panel, whose play pays the fuel and starts that stage; a challenge's
// difficulty button sets the difficulty its play starts it with; the arena
// button starts the arena.
TEST_F(ShooterBaseScene, AMapPointThenPlayStartsThatStageChallengeOrArena) {
  struct Case {
    const char* what;
    int32_t floor;
    int32_t stage;  // 0: the arena; negative: challenge -stage
    int32_t difficulty;
  };
  for (const Case& c : {Case{"stage 1", 1, 1, 1}, Case{"stage 4 at floor 5", 5, 4, 1}, Case{"challenge 1", 6, -1, 3},
                        Case{"arena", 20, 0, 1}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBase());
    Profile()->setUserCurrentFloor(c.floor);
    game::StaticHelper::SetPlayerFuel(20);
    game::WorldMapScript* map = OpenMap();
    ASSERT_NE(map, nullptr);
    Frames(60);
    ASSERT_TRUE(map->object().activeInHierarchy()) << "the map closed itself";
    if (c.stage == 0) {
      ASSERT_TRUE(Tap(map->ArenaBtn[0].get()));
      EXPECT_TRUE(map->isArena);
    } else if (c.stage < 0) {
      ASSERT_TRUE(Tap(&map->pointList_R.at(-c.stage)->object()));
      ASSERT_TRUE(Tap(&map->Side_DiffBtn[static_cast<size_t>(c.difficulty - 1)]->object()));
      EXPECT_TRUE(map->isChallenge);
      EXPECT_EQ(map->GetDiff(), c.difficulty);
    } else {
      ASSERT_TRUE(Tap(&Point(c.stage)->object()));
      EXPECT_EQ(map->pressed_Id, c.stage);
      EXPECT_FALSE(map->Side_DiffUI->activeSelf()) << "a stage plays at difficulty 1";
    }
    EXPECT_NEAR(map->Side_UI->anchoredPosition().x, 50.0f, 0.5f) << "the side panel slid in";
    const int32_t cost = map->PlayCost();
    ASSERT_TRUE(Tap(map->Side_PlayBtn.get(), 2));
    game::FPSGameCanter& run = *game::FPSGameCanter::GetInstance().get();
    EXPECT_EQ(game::StaticHelper::GetPlayerFuel(), 20 - cost);
    EXPECT_FALSE(Room()->isShown);
    EXPECT_TRUE(run.isStageRun);
    EXPECT_EQ(run.isArena, c.stage == 0);
    EXPECT_EQ(run.isChallenge, c.stage < 0);
    if (c.stage != 0) {
      EXPECT_EQ(run.stage, std::abs(c.stage));
    }
    EXPECT_EQ(Errors(), 0);
    TearDown();
  }
}

// A story stage slides the side panel in with the stage's picture and brings
// the story panel up; a repeat stage shows its map's picture and sends the
// story away; the panel's exit slides both out.
TEST_F(ShooterBaseScene, TheMapsSideAndStoryPanelsComeAndGoWithThePressedPoint) {
  ASSERT_TRUE(OpenBase());
  Profile()->setUserCurrentFloor(3);
  game::WorldMapScript* map = OpenMap();
  ASSERT_NE(map, nullptr);
  game::SpriteDataBase* db = game::SpriteDataBase::GetInstance().get();
  ASSERT_NE(db, nullptr);
  ASSERT_NE(map->Side_Photo.get(), nullptr);
  EXPECT_NEAR(map->Side_UI->anchoredPosition().x, 400.0f, 0.5f) << "the side panel starts out of view";
  ASSERT_TRUE(Tap(&Point(1)->object()));
  EXPECT_NEAR(map->Side_UI->anchoredPosition().x, 50.0f, 0.5f);
  EXPECT_NEAR(map->StoryPanel_UI->anchoredPosition().y, -25.0f, 0.5f);
  EXPECT_TRUE(map->Story_IsComeOut);
  ASSERT_NE(db->GetStageSprite(0), nullptr);
  EXPECT_EQ(map->Side_Photo->sprite(), db->GetStageSprite(0)) << "story 1's picture";
  ASSERT_TRUE(Tap(&Point(2)->object()));
  EXPECT_NEAR(map->Side_UI->anchoredPosition().x, 50.0f, 0.5f);
  EXPECT_NEAR(map->StoryPanel_UI->anchoredPosition().y, -800.0f, 0.5f);
  EXPECT_FALSE(map->Story_IsComeOut);
  const auto repeat = db->GetRepeatSprite(game::StageDramaScript::GetMapId(1) - 1);
  ASSERT_NE(repeat, nullptr);
  EXPECT_EQ(map->Side_Photo->sprite(), repeat) << "a repeat stage shows its map";
  ASSERT_TRUE(Tap(&Point(1)->object()));
  ASSERT_TRUE(map->Story_IsComeOut);
  ASSERT_TRUE(Tap(Child(map->Side_UI.get() ? &map->Side_UI->object() : nullptr, "Side_Exit")));
  EXPECT_NEAR(map->Side_UI->anchoredPosition().x, 400.0f, 0.5f);
  EXPECT_NEAR(map->StoryPanel_UI->anchoredPosition().y, -800.0f, 0.5f);
  EXPECT_FALSE(map->Story_IsComeOut);
  EXPECT_EQ(Errors(), 0);
}

// Too little fuel: the map's play opens the fuel shop over the map, whose
// fuel video pays half the fuel cap; its exit slides it away and the map
// takes taps again; a second time it shows again, on the screen.
TEST_F(ShooterBaseScene, TheFuelShopOpensFromThePlayAgainAndAgainAndItsVideoPaysFuel) {
  ASSERT_TRUE(OpenBase());
  game::WorldMapScript* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(Tap(&Point(1)->object()));
  const int32_t half = game::VelkFormula::GetPlayerMaxFuel() / 2;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
    game::StaticHelper::SetPlayerFuel(0);
    ASSERT_TRUE(Tap(map->Side_PlayBtn.get()));
    EXPECT_TRUE(Room()->isShown) << "no stage starts without fuel";
    auto* shop = game::IAPShopScript::GetInstance().get();
    ASSERT_NE(shop, nullptr);
    EXPECT_NEAR(shop->Scaler->anchoredPosition().y, 0.0f, 0.5f) << "the shop's panel is on the screen";
    EXPECT_TRUE(shop->Pack_UI->object().activeInHierarchy());
    ASSERT_TRUE(Tap(Child(&shop->Pack_UI->object(), "Pack_1"))) << "its fuel video takes the tap";
    EXPECT_EQ(game::StaticHelper::GetPlayerFuel(), half);
    ASSERT_TRUE(Tap(Child(&shop->Scaler->object(), "TheExit")));
    EXPECT_TRUE(content::PlayerInput::IsOnTop(*map->Side_PlayBtn)) << "the shop left nothing over the map";
  }
  EXPECT_EQ(Errors(), 0);
}

// The shop's coin and gem pages each offer their video: the coin page's
// last entry (whose gain is the video's 250) and the gem page's first.
TEST_F(ShooterBaseScene, TheCoinAndGemVideosOfTheFuelShopPayByTaps) {
  ASSERT_TRUE(OpenBase());
  game::WorldMapScript* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(Tap(&Point(1)->object()));
  game::StaticHelper::SetPlayerFuel(0);
  ASSERT_TRUE(Tap(map->Side_PlayBtn.get()));
  auto* shop = game::IAPShopScript::GetInstance().get();
  ASSERT_NE(shop, nullptr);
  SceneObject* panel = &shop->Scaler->object();
  ASSERT_TRUE(Tap(Child(panel, "CoinPageBtn")));
  const int64_t coins = Coins();
  ASSERT_TRUE(Tap(Child(&shop->Coin_UI->object(), "Coin_5")));
  EXPECT_EQ(Coins(), coins + game::UserKey::Coin0_CoinGain);
  ASSERT_TRUE(Tap(Child(panel, "GemPageBtn")));
  const int32_t gems = Profile()->getUserDiamond();
  ASSERT_TRUE(Tap(Child(&shop->Gem_UI->object(), "Gem_0")));
  EXPECT_EQ(Profile()->getUserDiamond(), gems + game::IAPShopScript::kGemVideoGain);
  // Its cool-down shows on the page.
  EXPECT_NE(shop->Gem_FilmTimer->text(), game::GameText::LangMap(game::IAPShopScript::kNoCooldownText));
  EXPECT_EQ(Errors(), 0);
}

// A stage beyond the floor shows locked and takes no tap; the map's base
// button closes the map and the room's buttons take taps again.
TEST_F(ShooterBaseScene, TheMapsBaseButtonClosesItAndALockedPointTakesNoTap) {
  ASSERT_TRUE(OpenBase());
  game::WorldMapScript* map = OpenMap();
  ASSERT_NE(map, nullptr);
  // Stage 2 shows beyond the floor, locked.
  game::MapPointScript* locked = Point(2);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->object().activeInHierarchy());
  EXPECT_FALSE(content::PlayerInput::IsOnTop(locked->object()));
  ASSERT_TRUE(Tap(Child(&map->object(), "BaseBtn")));
  EXPECT_FALSE(map->object().activeInHierarchy());
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*Child(Room()->OverLookUI.get(), "WorldBtn")));
}

// The tutorial's opening, started as the stage run's return starts it, goes
// on by taps on its full-screen press; its name step takes the name typed
// into its field and its confirm; the shown-state follows the phase, not how
// the overlay's object was built.
TEST_F(ShooterBaseScene, TheTutorialAdvancesByItsTapsAndTakesATypedName) {
  ASSERT_TRUE(OpenBase());
  game::RealRoomScript& room = *Room();
  game::TutorScript& tutor = *room.tutor.get();
  EXPECT_FALSE(tutor.IsShown());
  // Built shown, it is still not showing until a phase starts.
  tutor.object().SetActive(true);
  EXPECT_FALSE(tutor.IsShown());
  tutor.object().SetActive(false);
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(0);
  room.TutorCheck();
  ASSERT_TRUE(tutor.IsShown());
  EXPECT_EQ(tutor.stageNo, 200);
  SceneObject& press = tutor.ScreenPress->object();
  int taps = 0;
  while (tutor.stageNo < 900 && taps < 20) {
    Frames(30);  // the press is blocked for 0.3 s after each
    ASSERT_TRUE(Tap(&press, 2)) << "at step " << tutor.stageNo;
    ++taps;
  }
  ASSERT_EQ(tutor.stageNo, 900);
  // The name inputter slides in over the dimmed screen; the press is off.
  Frames(60);
  EXPECT_FALSE(press.activeInHierarchy());
  auto* field = tutor.NameInputter->object().GetInChildren<platform::TextInput>();
  ASSERT_NE(field, nullptr);
  field->Focus();
  field->Type("Rookie");
  field->EndEdit();
  ASSERT_TRUE(Tap(Child(&tutor.NameInputter->object(), "Confirm")));
  EXPECT_EQ(Profile()->getUserDisplayName(), "Rookie");
  EXPECT_EQ(tutor.stageNo, 1000);
  EXPECT_TRUE(press.activeInHierarchy());
  ASSERT_TRUE(Tap(&press, 2));
  EXPECT_EQ(tutor.stageNo, 1100);
  EXPECT_EQ(Errors(), 0);
}

// The level-up popup that a stage's level opens lies over the whole room;
// its close, in the panel's corner, takes the tap once it has slid in.
TEST_F(ShooterBaseScene, TheLevelUpPopupOverTheRoomClosesByItsTap) {
  ASSERT_TRUE(OpenBase());
  game::LvUpUnlockScript* popup = game::LvUpUnlockScript::GetInstance().get();
  ASSERT_NE(popup, nullptr);
  popup->Setup(2);
  Frames(60);
  ASSERT_TRUE(popup->Whole->activeInHierarchy());
  EXPECT_FALSE(content::PlayerInput::IsOnTop(*Child(Room()->OverLookUI.get(), "WorldBtn")));
  ASSERT_TRUE(Tap(Child(&popup->Scaler->object(), "Close")));
  EXPECT_FALSE(popup->Whole->activeInHierarchy());
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*Child(Room()->OverLookUI.get(), "WorldBtn")));
  EXPECT_EQ(Errors(), 0);
}

}  // namespace

// On the equipment page the list holds every owned item, far more than its
// view shows. Pressing a filled slot whose item is listed below the view
// scrolls the list to it: its entry shows in the view's column, selected, and
// takes a tap; a finger's drag brings the first entries back.
TEST_F(ShooterBaseScene, ASlotsEntryBelowTheListsViewIsScrolledToAndTakesATap) {
  ASSERT_TRUE(OpenBase());
  game::RealRoomScript& room = *Room();
  std::shared_ptr<game::UserWeapon> worn;
  int32_t owned = 0;
  for (auto& [id, w] : *Profile()->getUserWeaponMap()) {
    if (w->getType() == game::UserKey::ItemType::Coffee) continue;
    if (w->getLevel() < 1) w->setLevel(1);
    ++owned;
    if (w->getType() == game::UserKey::ItemType::Gun) worn = w;  // the last gun listed
  }
  ASSERT_TRUE(worn);
  ASSERT_GT(owned, 20);
  (*Profile()->getUserEquiped())[1] = worn;
  ASSERT_TRUE(Tap(Child(room.OverLookUI.get(), "EquipBtn")));
  Frames(60);
  game::ItemListController* list = room.itemListController.get();
  ASSERT_TRUE(list && list->myScroller);
  ASSERT_EQ(list->listSize, owned);
  const auto entryOf = [&](int32_t id) -> game::ItemListCell* {
    for (auto& c : list->cellList)
      if (c && c->object().activeInHierarchy() && c->userWeapon && c->userWeapon->getId() == id) return c.get();
    return nullptr;
  };
  const auto reachable = [&](game::ItemListCell* cell) {
    SceneObject* press = cell ? Child(&cell->object(), "Press") : nullptr;
    return press && content::PlayerInput::IsOnTop(*press);
  };
  ASSERT_TRUE(reachable(list->cellList.front().get()));
  const float column = list->cellList.front()->object().Get<platform::UiRect>()->screenRect().x;
  EXPECT_FALSE(reachable(entryOf(worn->getId()))) << "the worn gun is listed below the view";

  SceneObject* slot = Child(&game::CharacterEqScript::GetInstance()->object(), "Box1/Press");
  ASSERT_TRUE(Tap(slot, 10));
  game::ItemListCell* entry = entryOf(worn->getId());
  ASSERT_NE(entry, nullptr) << "the list made no cell for the slot's item";
  EXPECT_TRUE(reachable(entry));
  EXPECT_FLOAT_EQ(entry->object().Get<platform::UiRect>()->screenRect().x, column) << "the list left its view";
  ASSERT_TRUE(entry->bg && entry->bg->theImage && entry->bg->theImage->sprite());
  EXPECT_EQ(entry->bg->theImage->sprite()->name, "ItemCell_Selected");
  ASSERT_TRUE(room.displayPanelScript && room.displayPanelScript->userWeapon);
  EXPECT_EQ(room.displayPanelScript->userWeapon->getId(), worn->getId());
  ASSERT_TRUE(Tap(Child(&entry->object(), "Press"), 10));
  EXPECT_EQ(room.displayPanelScript->userWeapon->getId(), worn->getId());

  // Dragging the list down, a finger's stroke at a time, shows its first entry again.
  const int32_t first = list->GetListItem(0)->getId();
  content::BotHands hands;
  for (int stroke = 0; stroke < 40 && !reachable(entryOf(first)); ++stroke) {
    for (int i = 0; i < 60 && !hands.ready(); ++i) {
      hands.Update();
      Frames(1);
    }
    ASSERT_TRUE(hands.Swipe(&list->myScroller->object(), {0, -400}));
    for (int i = 0; i < 120 && hands.swiping(); ++i) {
      hands.Update();
      Frames(1);
    }
  }
  EXPECT_TRUE(reachable(entryOf(first)));
  EXPECT_FLOAT_EQ(list->myScroller->scrollPosition(), 0.0f);
  EXPECT_EQ(Errors(), 0);
}

// Between stages the scripted player spends as prices allow, by taps: a
// locked gun of a better kind than its weaker worn one, once the level opens
// it, is bought in the weapon shop and worn in that gun's slot through the
// equipment page; the health coffee is drunk for gems (a fuel refill's gems
// kept); the shops' own levels are raised; then it goes on to the map's
// stage.
TEST_F(ShooterBaseScene, BetweenStagesThePlayerBuysABetterGunWearsItAndRaisesShopLevels) {
  ASSERT_TRUE(OpenBase());
  const auto dps = [](const game::UserWeapon& w) {
    const double damage = w.getLevel() < 1 ? w.getDamageBase() : game::VelkFormula::GetWeaponDmage(w);
    return damage / w.getShotInterval();
  };
  auto worn = *Profile()->getUserEquiped();
  // A new profile wears one gun; its second slot is empty.
  const auto gunIn = [&worn](int32_t slot) { return worn.count(slot) ? worn.at(slot) : nullptr; };
  const std::shared_ptr<game::UserWeapon> before[2] = {gunIn(1), gunIn(2)};
  ASSERT_TRUE(before[0]);
  // Past the base tutorial's second gun, which the tutorial buys itself.
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(12);
  Profile()->setUserCoins(20000);
  Profile()->setUserDiamond(40);
  // The coffee shop's light, as the tutorial's coffee pack leaves it.
  game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Coffee);
  ASSERT_FALSE(game::StaticHelper::CheckHealthBonus());
  std::vector<int32_t> locked;
  for (auto& [id, w] : *Profile()->getUserWeaponMap())
    if (w->getType() == game::UserKey::ItemType::Gun && w->getLevel() < 1) locked.push_back(id);

  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const auto figure = [&driver](const std::string& key) { return Figure(driver, key); };
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(figure("mapStarts"), 1) << "the stage never started";
  worn = *Profile()->getUserEquiped();
  // One of the two worn guns is a gun bought now, and it does more than the gun it replaced.
  int32_t replaced = -1;
  for (int32_t slot : {1, 2})
    if (gunIn(slot) && (!before[slot - 1] || gunIn(slot)->getId() != before[slot - 1]->getId())) replaced = slot;
  std::string figures;
  for (const auto& line : driver.world()->SummaryLines())
    if (const auto* n = std::get_if<int64_t>(&line.value)) figures += " " + line.key + "=" + std::to_string(*n);
  ASSERT_NE(replaced, -1) << "no bought gun was worn:" << figures;
  const game::UserWeapon& bought = *worn.at(replaced);
  EXPECT_NE(std::find(locked.begin(), locked.end(), bought.getId()), locked.end()) << "the gun worn was not bought";
  EXPECT_GE(bought.getLevel(), 1);
  if (before[replaced - 1]) {
    EXPECT_GT(dps(bought), dps(*before[replaced - 1]));
  }
  const std::shared_ptr<game::UserWeapon>& kept = before[2 - replaced];
  if (kept) {
    EXPECT_EQ(gunIn(3 - replaced)->getId(), kept->getId()) << "the stronger gun stays worn";
  }
  // No stage was lost yet: no coffee.
  EXPECT_FALSE(game::StaticHelper::CheckDamageBonus() || game::StaticHelper::CheckHealthBonus());
  EXPECT_EQ(figure("coffees"), 0);
  int32_t raised = 0;
  for (auto& [id, shop] : *Profile()->getUserShopMap())
    if (game::ShopJobQueue::IsUpgrading(*shop) || shop->getLevel() > 1) ++raised;
  EXPECT_GE(raised, 2) << "the shops' own levels were not raised";
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A gun of a better kind that the level opens and the coins pay lies in the
// weapon shop's list below its view: the player swipes the list on to its
// entry and buys it.
TEST_F(ShooterBaseScene, ABetterGunBelowTheShopListsViewIsSwipedToAndBought) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(18);
  Profile()->setUserCoins(5000);
  Profile()->setUserDiamond(0);
  auto& items = *Profile()->getUserWeaponMap();
  auto& worn = *Profile()->getUserEquiped();
  // Worn: two guns that only the machine gun 104 outdoes among those the
  // level opens and the coins pay.
  for (auto [slot, id] : {std::pair{1, 103}, std::pair{2, 5}}) {
    items.at(id)->setLevel(1);
    worn.insert_or_assign(slot, items.at(id));
  }
  const auto wanted = items.at(104);
  ASSERT_EQ(wanted->getLevel(), 0);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  // Its entry is out of the list's view when the weapon shop opens.
  bool seenBelow = false;
  for (int frame = 0; frame < 60 * 60 && Figure(driver, "mapStarts") < 1; ++frame) {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
    auto* list = Room()->itemListController.get();
    if (seenBelow || !list || Room()->ZoomedInId != game::UserKey::Shop::Weapon) continue;
    // Listed, and in no cell in view (the list makes cells for its view only).
    bool inView = false;
    for (auto& ref : list->cellList)
      if (ref && ref->userWeapon && ref->userWeapon->getId() == wanted->getId() && ref->object().activeInHierarchy())
        if (SceneObject* press = Child(&ref->object(), "Press"); press && content::PlayerInput::IsOnTop(*press)) inView = true;
    const bool listed = std::any_of(list->theList.begin(), list->theList.end(),
                                    [&](const auto& w) { return w && w->getId() == wanted->getId(); });
    seenBelow = listed && !inView;
  }
  EXPECT_TRUE(seenBelow) << "the gun's entry was in view from the start";
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  EXPECT_GE(wanted->getLevel(), 1) << "the better gun below the view was not bought";
  EXPECT_GE(Figure(driver, "gunsBought"), 1);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A worn gun whose entry lies in the weapon shop's list below its view (the
// machine gun 104, bought from there) still has its levels raised: the
// player swipes the list on to its entry and queues its next level.
TEST_F(ShooterBaseScene, AWornGunBelowTheShopListsViewIsSwipedToAndLevelled) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(18);
  // Coins for a level, too few for any gun the shop sells.
  Profile()->setUserCoins(400);
  Profile()->setUserDiamond(0);
  auto& items = *Profile()->getUserWeaponMap();
  auto& worn = *Profile()->getUserEquiped();
  // Worn: the machine gun at its first level and a gun at the top level,
  // which takes no more.
  const auto gun = items.at(104);
  gun->setLevel(1);
  worn.insert_or_assign(1, gun);
  items.at(5)->setLevel(game::UserKey::UserWeaponMaxLv);
  worn.insert_or_assign(2, items.at(5));
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  bool seenBelow = false;
  for (int frame = 0; frame < 60 * 60 && Figure(driver, "mapStarts") < 1; ++frame) {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
    auto* list = Room()->itemListController.get();
    if (seenBelow || !list || Room()->ZoomedInId != game::UserKey::Shop::Weapon) continue;
    bool inView = false;
    for (auto& ref : list->cellList)
      if (ref && ref->userWeapon && ref->userWeapon->getId() == gun->getId() && ref->object().activeInHierarchy())
        if (SceneObject* press = Child(&ref->object(), "Press"); press && content::PlayerInput::IsOnTop(*press)) inView = true;
    const bool listed = std::any_of(list->theList.begin(), list->theList.end(),
                                    [&](const auto& w) { return w && w->getId() == gun->getId(); });
    seenBelow = listed && !inView;
  }
  EXPECT_TRUE(seenBelow) << "the gun's entry was in view from the start";
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  EXPECT_EQ(game::VelkFormula::QueuedUpgrades(*gun) + gun->getLevel(), 2) << "the worn gun's next level was not queued";
  EXPECT_GE(Figure(driver, "upgradesQueued"), 1);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// Once the level opens them the launcher's rockets go into an item slot of
// the equipment page that is free or holds the shield kit (in stock or not:
// the bomb shop keeps what is worn in stock); a kit or a thrown bomb in
// stock keeps its slot.
TEST_F(ShooterBaseScene, RocketsAreWornOnceTheLevelOpensThemInAFreeSlotOrTheShieldKits) {
  struct Case {
    const char* what;
    int32_t level;
    bool slotsTaken;  // slots 3 and 4 hold a health kit and a grenade in stock
    int32_t slot;     // where the rockets go, 0 for nowhere
  };
  // A new profile's kits go into slot 3 first; the rockets take the next free one.
  for (const Case& c : {Case{"slot 4 free", 15, false, 4}, Case{"only the shield kit's", 15, true, 5},
                        Case{"below their level", 14, false, 0}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBase());
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
    Profile()->setUserLevel(c.level);
    Profile()->setUserCoins(0);
    auto& items = *Profile()->getUserWeaponMap();
    auto& worn = *Profile()->getUserEquiped();
    const auto rockets = items.at(2004);
    ASSERT_GE(rockets->getLevel(), 1);
    ASSERT_EQ(rockets->getAmount(), 0);
    if (c.slotsTaken) {
      items.at(1001)->setAmount(9);
      items.at(2001)->setAmount(9);
      worn.insert_or_assign(3, items.at(1001));
      worn.insert_or_assign(4, items.at(2001));
    }
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    PlayUntilAStageStarts(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    int32_t at = 0;
    for (int32_t slot = 3; slot <= 5; ++slot)
      if (auto it = worn.find(slot); it != worn.end() && it->second && it->second->getId() == rockets->getId()) at = slot;
    EXPECT_EQ(at, c.slot);
    if (c.slotsTaken) {
      EXPECT_EQ(worn.at(3)->getId(), 1001);
      EXPECT_EQ(worn.at(4)->getId(), 2001);
    }
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// A lost stage is a hard one: before it is fought again the player drinks
// the damage coffee for gems, keeping a fuel refill's gems, and before the
// next try the health coffee too; with too few gems beside the refill's it
// drinks none.
TEST_F(ShooterBaseScene, BeforeALostStageIsFoughtAgainThePlayerDrinksCoffeeAsTheGemsAllow) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(3);
  Profile()->setUserDiamond(2 * game::IAPShopScript::kFuelGemCost + 2);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const auto figure = [&driver](const std::string& key) { return Figure(driver, key); };
  // Plays until the map has started `starts` stages; each one started is lost at once.
  const auto playAndLose = [&](int64_t starts) {
    // Lit as the tutorial's coffee pack leaves it (its first return dims it).
    game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Coffee);
    PlayUntilAStageStarts(driver);
    for (int frame = 0; frame < 60 * 120 && figure("mapStarts") < starts; ++frame) {
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
    }
    ASSERT_EQ(figure("mapStarts"), starts);
    auto* run = game::FPSGameCanter::GetInstance().get();
    const auto frame = [&driver] {
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
    };
    // The stage cover's start, then a fall.
    for (int i = 0; i < 60 * 10 && !run->IsGameStarted(); ++i) frame();
    ASSERT_TRUE(run->IsGameStarted()) << "the stage never started";
    game::PlayerController::GetInstance()->Die();
    for (int i = 0; i < 60 * 10 && run->IsGameStarted(); ++i) frame();
    ASSERT_FALSE(run->IsGameStarted()) << "the stage did not end";
  };
  playAndLose(1);
  EXPECT_EQ(figure("coffees"), 0) << "a coffee before any stage was lost";
  EXPECT_FALSE(game::StaticHelper::CheckDamageBonus());
  playAndLose(2);
  EXPECT_TRUE(game::StaticHelper::CheckDamageBonus()) << "no damage coffee before the lost stage";
  EXPECT_FALSE(game::StaticHelper::CheckHealthBonus());
  EXPECT_EQ(Profile()->getUserDiamond(), game::IAPShopScript::kFuelGemCost + 2);
  playAndLose(3);
  // The gems left are the refill's: the health coffee waits.
  EXPECT_FALSE(game::StaticHelper::CheckHealthBonus());
  EXPECT_EQ(Profile()->getUserDiamond(), game::IAPShopScript::kFuelGemCost + 2);
  Profile()->setUserDiamond(Profile()->getUserDiamond() + game::IAPShopScript::kFuelGemCost);
  playAndLose(4);
  EXPECT_TRUE(game::StaticHelper::CheckHealthBonus()) << "no health coffee once the gems allowed it";
  EXPECT_EQ(figure("coffees"), 2);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// Before a lost stage is fought again the damage coffee goes before a fuel
// refill (the fuel comes back by itself): with one coffee's gems it is drunk,
// and with too little fuel left the refill waits rather than take its gems.
TEST_F(ShooterBaseScene, BeforeALostStageTheDamageCoffeeGoesBeforeAFuelRefill) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(3);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const auto frame = [&driver] {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  };
  game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Coffee);
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(Figure(driver, "mapStarts"), 1);
  auto* run = game::FPSGameCanter::GetInstance().get();
  for (int i = 0; i < 60 * 10 && !run->IsGameStarted(); ++i) frame();
  ASSERT_TRUE(run->IsGameStarted()) << "the stage never started";
  game::PlayerController::GetInstance()->Die();
  for (int i = 0; i < 60 * 10 && run->IsGameStarted(); ++i) frame();
  ASSERT_FALSE(run->IsGameStarted()) << "the stage did not end";
  // One coffee's gems, and too little fuel for the next try.
  int64_t price = 0;
  for (auto& [id, w] : *Profile()->getUserWeaponMap())
    if (w->getType() == game::UserKey::ItemType::Coffee && w->getIndex() == 4)
      price = static_cast<int64_t>(std::ceil(game::VelkFormula::GetWeaponProduceCost(*w)));
  ASSERT_GE(price, game::IAPShopScript::kFuelGemCost);
  Profile()->setUserDiamond(static_cast<int32_t>(price));
  game::StaticHelper::SetPlayerFuel(0);
  game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Coffee);
  for (int i = 0; i < 60 * 60 && !game::StaticHelper::CheckDamageBonus(); ++i) frame();
  EXPECT_TRUE(game::StaticHelper::CheckDamageBonus()) << "the damage coffee was not drunk";
  // The purchase is counted once its tap has been looked at.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(Profile()->getUserDiamond(), 0);
  EXPECT_EQ(Figure(driver, "fuelRefills"), 0);
  EXPECT_EQ(Figure(driver, "coffees"), 1);
  EXPECT_EQ(Errors(), 0);
}

// A health kit and a bomb in stock while none is worn go into free item
// slots through the equipment page beside the shield kit (which mends
// nothing on foot), the bomb's entry swiped up into the list's view first; a car of
// a better kind (more shield at its first level) than the one driven is
// bought, and while the levels of the one driven give that more shield for
// now, the one driven stays the car of the stage.
TEST_F(ShooterBaseScene, AMedkitAndABombInStockAreWornFromBelowTheListsViewAndABetterCarIsBoughtTheStrongerDriven) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(6);
  Profile()->setUserCurrentFloor(6);  // the car shop opens from floor 5
  Profile()->setUserCoins(5000);
  // Every medicine owned, so that the bombs' entries lie below the view.
  for (auto& [id, w] : *Profile()->getUserWeaponMap())
    if (w->getType() == game::UserKey::ItemType::Medicine && w->getLevel() < 1) w->setLevel(1);
  auto& bombs = Profile()->getUserWeaponMap()->at(2001);
  bombs->setLevel(1);
  bombs->setAmount(3);
  auto& worn = *Profile()->getUserEquiped();
  for (int32_t slot : {3, 4}) worn.erase(slot);
  // The shield kit in the last item slot, as a new profile has it.
  auto& shieldKit = Profile()->getUserWeaponMap()->at(1006);
  shieldKit->setAmount(2);
  worn.insert_or_assign(5, shieldKit);
  auto& firstAid = Profile()->getUserWeaponMap()->at(1001);
  firstAid->setAmount(3);
  const auto& startCar = game::StaticHelper::GetUserCar();
  ASSERT_TRUE(startCar);
  startCar->setLevel(5);
  const int32_t firstCar = startCar->getId();
  const double firstKind = startCar->getDamageBase();

  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const auto figure = [&driver](const std::string& key) { return Figure(driver, key); };
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(figure("mapStarts"), 1) << "the stage never started";
  int32_t bombSlot = 0;
  for (int32_t slot : {3, 4, 5})
    if (worn.count(slot) && worn.at(slot) && worn.at(slot)->getId() == 2001) bombSlot = slot;
  std::string figures;
  for (const auto& line : driver.world()->SummaryLines())
    if (const auto* n = std::get_if<int64_t>(&line.value)) figures += " " + line.key + "=" + std::to_string(*n);
  EXPECT_NE(bombSlot, 0) << "the grenades were not worn:" << figures;
  EXPECT_EQ(figure("bombsWorn"), 1);
  int32_t kits = 0;
  for (int32_t slot : {3, 4, 5})
    if (worn.count(slot) && worn.at(slot) && worn.at(slot)->getType() == game::UserKey::ItemType::Medicine &&
        worn.at(slot)->getIndex() != content::ShooterPlayer::kShieldMedkit && worn.at(slot)->getAmount() > 0)
      ++kits;
  EXPECT_EQ(kits, 1) << "no health kit was worn:" << figures;
  EXPECT_EQ(figure("medkitsWorn"), 1);
  const auto& car = game::StaticHelper::GetUserCar();
  ASSERT_TRUE(car);
  EXPECT_EQ(car->getId(), firstCar);
  int32_t better = 0;
  for (const auto& [id, owned] : *Profile()->getUserVehicleMap())
    if (owned && owned->getLevel() >= 1 && owned->getDamageBase() > firstKind) better = id;
  ASSERT_NE(better, 0) << "no car of a better kind was bought";
  EXPECT_LT(game::VelkFormula::GetCarCurrentShield(*Profile()->getUserVehicleMap()->at(better)),
            game::VelkFormula::GetCurrentCarShield());
  EXPECT_EQ(figure("carsBought"), 1);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A health kit in stock that mends more than the worn one (whose stock its
// shop keeps up, so it is never used up) takes its slot; so does the thrown
// bomb with most in stock from a worn grenade with less or none left.
TEST_F(ShooterBaseScene, TheKitThatMendsMoreAndTheBombWithMostInStockTakeTheirSlots) {
  struct Case {
    const char* what;
    int32_t grenades, smoke, flash, rocket;
    int32_t expected;
  };
  for (const Case& c : {Case{"grenades spent, more smoke bombs", 0, 3, 1, 5, 2002},
                        Case{"grenades spent, more flash bombs", 0, 1, 3, 5, 2003},
                        Case{"fewer grenades than smoke bombs", 1, 3, 0, 5, 2002}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBase());
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
    Profile()->setUserLevel(12);
    auto& weapons = *Profile()->getUserWeaponMap();
    auto& worn = *Profile()->getUserEquiped();
    // The first-aid kit worn with stock, the slow-heal kit (more in all) in stock beside it.
    auto& firstAid = weapons.at(1001);
    auto& slowHeal = weapons.at(1002);
    firstAid->setAmount(3);
    slowHeal->setAmount(3);
    ASSERT_GE(slowHeal->getLevel(), 1);
    ASSERT_GT(slowHeal->getDamageBase(), firstAid->getDamageBase());
    worn.insert_or_assign(3, firstAid);
    // The grenade worn; the other bombs in stock (the rocket launcher, most
    // of all, is not thrown).
    auto& grenade = weapons.at(2001);
    grenade->setAmount(c.grenades);
    worn.insert_or_assign(4, grenade);
    weapons.at(2002)->setAmount(c.smoke);
    weapons.at(2003)->setAmount(c.flash);
    weapons.at(2004)->setAmount(c.rocket);

    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    PlayUntilAStageStarts(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    std::vector<int32_t> ids;
    for (int32_t slot : {3, 4, 5})
      ids.push_back(worn.count(slot) && worn.at(slot) ? worn.at(slot)->getId() : 0);
    const auto has = [&ids](int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    EXPECT_TRUE(has(1002)) << "the kit that mends more stayed in its shop";
    EXPECT_FALSE(has(1001)) << "the kit that mends less kept its slot";
    EXPECT_TRUE(has(c.expected)) << "the bomb with most in stock";
    EXPECT_FALSE(has(2001)) << "the grenade with less in stock kept its slot";
    EXPECT_FALSE(has(2004)) << "the rocket launcher was worn as a thrown bomb";
    EXPECT_EQ(Figure(driver, "medkitsWorn"), 1);
    EXPECT_EQ(Figure(driver, "bombsWorn"), 1);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// Once the base tutorial is through, the player looks at what each worn
// slot of the equipment page holds (its box's tap shows the item in the
// detail panel) and at the options page from the room's button: it turns sound and music off and on again, opens
// the language panel, takes another language and its own back, closes the
// panel and leaves by the page's exit; everything is as it was found.
TEST_F(ShooterBaseScene, ThePlayerLooksAtItsWornSlotsAndTheOptionsAndLeavesThemAsFound) {
  struct Case {
    const char* what;
    int32_t sound;
    double music;
    double language;
  };
  for (const Case& c : {Case{"English, all on", 1, 1, 0}, Case{"traditional Chinese, sound off", 0, 1, 1},
                        Case{"simplified Chinese, music off", 1, 0, 2}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBase());
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
    auto& sound = *game::StaticHelper::GetUserSetting(game::UserKey::SoundOption_Id);
    auto& music = *game::StaticHelper::GetUserSetting(game::UserKey::MusicOption_Id);
    auto& language = *game::StaticHelper::GetUserSetting(game::UserKey::LanguageStatus);
    sound.setIntValue(c.sound);
    music.setDoubleValue(c.music);
    language.setDoubleValue(c.language);
    game::GameLanguageManager::InitText();
    const std::string title = game::GameText::LangMap(10000063);
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    // Every language the page showed while the player was on it.
    std::vector<double> languages;
    bool pageSeen = false;
    for (int frame = 0; frame < 60 * 120 && Figure(driver, "mapStarts") < 1; ++frame) {
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
      if (Room()->optionScript) pageSeen = true;
      if (languages.empty() || languages.back() != language.getDoubleValue()) languages.push_back(language.getDoubleValue());
    }
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    EXPECT_TRUE(pageSeen);
    EXPECT_FALSE(Room()->optionScript) << "the page was not left";
    EXPECT_EQ(Figure(driver, "optionVisits"), 1);
    EXPECT_EQ(Figure(driver, "optionToggles"), 2);
    EXPECT_EQ(Figure(driver, "languageSwitches"), 1);
    // Before the options it looked at what each worn slot holds.
    EXPECT_EQ(Figure(driver, "slotsLooked"), static_cast<int64_t>(std::count_if(
        Profile()->getUserEquiped()->begin(), Profile()->getUserEquiped()->end(),
        [](const auto& slot) { return slot.first >= 1 && slot.first <= 5 && slot.second; })));
    EXPECT_FALSE(Room()->ShopEquipUI->activeInHierarchy()) << "the equipment page was not left";
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_NE(languages[1], c.language);
    EXPECT_EQ(languages[2], c.language);
    EXPECT_EQ(sound.getIntValue(), c.sound);
    EXPECT_EQ(music.getDoubleValue(), c.music);
    // The texts are the starting language's again.
    EXPECT_EQ(game::GameText::LangMap(10000063), title);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// Gems beyond what a fuel refill and the coffees before a lost stage need
// are spent on skips, at the prices the screens show: the running job of a
// shop through the detail panel's skip (its item's level rises at once) and
// a shop's own upgrade through the shop's finish button and the confirm
// popup; with no gems to spare nothing is skipped and the gems stay.
TEST_F(ShooterBaseScene, SpareGemsSkipARunningJobAndAShopsUpgradeAtTheShownPrices) {
  for (bool spare : {true, false}) {
    SCOPED_TRACE(spare ? "gems to spare" : "no gems to spare");
    ASSERT_TRUE(OpenBase());
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
    Profile()->setUserLevel(3);
    Profile()->setUserCoins(5000);
    game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Medicine);
    // What the spare gems must leave in hand: the refill's and the two coffees'.
    int64_t keep = game::IAPShopScript::kFuelGemCost;
    for (auto& [id, w] : *Profile()->getUserWeaponMap())
      if (w->getType() == game::UserKey::ItemType::Coffee && (w->getIndex() == 2 || w->getIndex() == 4))
        keep += static_cast<int64_t>(std::ceil(game::VelkFormula::GetWeaponProduceCost(*w)));
    const int64_t gems = spare ? keep + 40 : keep;
    Profile()->setUserDiamond(static_cast<int32_t>(gems));
    // A worn gun's upgrade runs in the weapon shop; the medicine shop's own upgrade runs.
    auto& shops = *Profile()->getUserShopMap();
    game::UserShop& weapons = *shops.at(game::UserKey::Shop::Weapon);
    game::UserShop& medicine = *shops.at(game::UserKey::Shop::Medicine);
    const auto gun = Profile()->getUserEquiped()->at(1);
    const int32_t gunLevel = gun->getLevel();
    ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *gun));
    const int32_t jobPrice = game::ShopJobQueue::SkipCost(weapons);
    ASSERT_TRUE(game::ShopJobQueue::StartShopUpgrade(medicine));
    const int32_t medicineLevel = medicine.getLevel();
    const auto shopPrice = static_cast<int64_t>(game::VelkFormula::GetShopGemToSkip(medicine));
    ASSERT_GE(jobPrice, 1);
    ASSERT_LE(jobPrice + shopPrice, 40);

    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    PlayUntilAStageStarts(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    EXPECT_EQ(Figure(driver, "jobsSkipped"), spare ? 1 : 0);
    EXPECT_EQ(Figure(driver, "shopLevelsSkipped"), spare ? 1 : 0);
    EXPECT_EQ(Profile()->getUserWeaponMap()->at(gun->getId())->getLevel(), spare ? gunLevel + 1 : gunLevel)
        << "the skipped job's level";
    EXPECT_EQ(medicine.getLevel(), spare ? medicineLevel + 1 : medicineLevel);
    if (spare) {
      EXPECT_EQ(Figure(driver, "skipGemsSpent"), jobPrice + shopPrice);
      EXPECT_EQ(Profile()->getUserDiamond(), gems - jobPrice - shopPrice);
    } else {
      EXPECT_TRUE(game::ShopJobQueue::IsUpgrading(medicine));
      EXPECT_EQ(Profile()->getUserDiamond(), gems);
    }
    EXPECT_FALSE(game::ShopConfirmScript::GetInstance()) << "the confirm popup was left open";
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}


// A level queued behind another of the same item takes longer than the two
// one after the other, so an item's next level waits until its queued one is
// done: the other worn gun's level is queued though it costs more, and the
// car's second level waits. Of the worn kits the one with the smallest stock
// is made first, though the other is cheaper.
TEST_F(ShooterBaseScene, AnItemsNextLevelWaitsForItsQueuedOneAndTheKitWithTheSmallestStockIsMadeFirst) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  // Below the level of a better gun or car: only levels and kits are bought.
  Profile()->setUserLevel(3);
  Profile()->setUserCurrentFloor(6);  // the car shop opens from floor 5
  Profile()->setUserCoins(5000);
  for (int32_t shop : {game::UserKey::Shop::Medicine, game::UserKey::Shop::Car})
    game::TheBaseScript::GetInstance()->OpenShopLight(shop);
  auto& items = *Profile()->getUserWeaponMap();
  auto& worn = *Profile()->getUserEquiped();
  const auto first = worn.at(1);
  const auto second = items.at(101);
  second->setLevel(5);
  worn.insert_or_assign(2, second);
  const auto firstAid = items.at(1001);
  firstAid->setLevel(1);
  firstAid->setAmount(2);
  worn.insert_or_assign(3, firstAid);
  const auto shieldKit = items.at(1006);
  shieldKit->setAmount(0);
  worn.insert_or_assign(5, shieldKit);
  auto& shops = *Profile()->getUserShopMap();
  game::UserShop& weapons = *shops.at(game::UserKey::Shop::Weapon);
  game::UserShop& cars = *shops.at(game::UserKey::Shop::Car);
  game::UserShop& medicine = *shops.at(game::UserKey::Shop::Medicine);
  const auto car = game::StaticHelper::GetUserCar();
  ASSERT_TRUE(car);
  ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *first));
  ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(cars, *car));
  // The first gun's next level is still the cheapest, and the first aid kit the cheaper kit.
  ASSERT_LT(game::VelkFormula::GetWeaponUpgradeCost(*first), game::VelkFormula::GetWeaponUpgradeCost(*second));
  ASSERT_LT(game::VelkFormula::GetWeaponProduceCost(*firstAid), game::VelkFormula::GetWeaponProduceCost(*shieldKit));

  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  const auto jobs = [](const game::UserShop& shop, int32_t id, std::string_view kind) {
    int32_t n = 0;
    for (const auto& [slot, job] : *shop.getProduceQueue())
      if (job && job->getId() == id && job->getStringValue() == kind) ++n;
    return n;
  };
  const std::string_view upgrade = game::UserKey::ShopFactory_Upgrade;
  EXPECT_EQ(jobs(weapons, first->getId(), upgrade), 1) << "a second level of the first gun was queued";
  EXPECT_EQ(jobs(weapons, second->getId(), upgrade), 1) << "the other worn gun's level was not queued";
  EXPECT_EQ(jobs(cars, car->getId(), upgrade), 1) << "the car's second level did not wait";
  EXPECT_EQ(jobs(medicine, shieldKit->getId(), game::UserKey::ShopFactory_Produce), 1) << "the kit out of stock was not made";
  EXPECT_EQ(jobs(medicine, firstAid->getId(), game::UserKey::ShopFactory_Produce), 0);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A shop works its queue one job at a time: a level of a gun put away or of
// an old car would hold up the worn gun's and the driven car's next levels.
// With the worn ones' levels queued already, nothing is queued for the
// others, though the coins would pay for them.
TEST_F(ShooterBaseScene, NoLevelOfAGunNotWornOrACarNotDrivenIsQueued) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  // Below the level of a better gun or car: only levels and kits are bought.
  Profile()->setUserLevel(3);
  Profile()->setUserCurrentFloor(6);  // the car shop opens from floor 5
  Profile()->setUserCoins(5000);
  game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Car);
  auto& items = *Profile()->getUserWeaponMap();
  auto& worn = *Profile()->getUserEquiped();
  const auto first = worn.at(1);
  const auto second = items.at(101);
  second->setLevel(5);
  worn.insert_or_assign(2, second);
  // A sniper rifle owned and put away: a weaker kind than either worn gun.
  const auto putAway = items.at(201);
  putAway->setLevel(1);
  // The first car, kept when a better one was bought.
  const auto oldCar = game::StaticHelper::GetUserCar();
  ASSERT_TRUE(oldCar);
  oldCar->setLevel(2);
  const auto driven = Profile()->getUserVehicleMap()->at(4002);
  driven->setLevel(1);
  game::StaticHelper::SetUserCar(driven);
  ASSERT_EQ(game::StaticHelper::GetUserCar(), driven);
  auto& shops = *Profile()->getUserShopMap();
  game::UserShop& weapons = *shops.at(game::UserKey::Shop::Weapon);
  game::UserShop& cars = *shops.at(game::UserKey::Shop::Car);
  ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *first));
  ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *second));
  ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(cars, *driven));
  ASSERT_LE(game::VelkFormula::GetWeaponUpgradeCost(*putAway), 5000.0f);
  ASSERT_LE(game::VelkFormula::GetWeaponUpgradeCost(*oldCar), 5000.0f);

  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  EXPECT_GE(Figure(driver, "shopsOpened"), 2) << "the gun and car shops were not entered";
  const auto upgrades = [](const game::UserShop& shop, int32_t id) {
    int32_t n = 0;
    for (const auto& [slot, job] : *shop.getProduceQueue())
      if (job && job->getId() == id && job->getStringValue() == game::UserKey::ShopFactory_Upgrade) ++n;
    return n;
  };
  EXPECT_EQ(upgrades(weapons, putAway->getId()), 0) << "a level of the gun put away was queued";
  EXPECT_EQ(upgrades(cars, oldCar->getId()), 0) << "a level of the old car was queued";
  EXPECT_EQ(upgrades(weapons, first->getId()) + upgrades(weapons, second->getId()), 2);
  EXPECT_EQ(upgrades(cars, driven->getId()), 1);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// The night highway (stage 37) does not set the player up: he comes to it
// with what the stage before left him. Once the player has seen that, it
// plays a map stage won already right before each new try (the one whose
// last win left the most rounds: here the only one, the stage before it),
// leaves it as soon as its set-up has filled rounds and health, and goes on
// to the kept stage at once.
TEST_F(ShooterBaseScene, AStageThatKeepsThePlayerAsTheLastLeftHimIsPlayedRightAfterTheStageBeforeIt) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(9);
  // Its levels' points spent already: no detour to the skill tree shifts
  // when the first stage starts and what its few seconds of fire use.
  game::StaticHelper::GetUserSetting(game::UserKey::Skill::Skill_ETC_MEDPACK_SAVE)->setDoubleValue(8);
  Profile()->setUserCurrentFloor(38);
  platform::Settings::Set(platform::Settings::kStage, "36");
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const auto frame = [&driver] {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  };
  // The next stage started from the map is played a moment (a few rounds
  // fired) and then won or lost; what was played is returned.
  int64_t starts = 0;
  const auto play = [&](bool win) -> std::string {
    game::StaticHelper::SetPlayerFuel(100);
    ++starts;
    for (int i = 0; i < 60 * 240 && Figure(driver, "mapStarts") < starts; ++i) frame();
    if (Figure(driver, "mapStarts") < starts) return "no start";
    auto* run = game::FPSGameCanter::GetInstance().get();
    for (int i = 0; i < 60 * 10 && !run->IsGameStarted(); ++i) frame();
    if (!run->IsGameStarted()) return "no fight";
    for (int i = 0; i < 60 * 3; ++i) frame();
    game::PlayerController& p = *game::PlayerController::GetInstance();
    // A stage the player has left itself meanwhile is not won or lost for it.
    if (run->IsGameStarted()) {
      p.bullet = std::max(0, p.bullet - 3);
      if (win) run->AddProgress(run->CurrentTarget);
      else p.Die();
    }
    for (int i = 0; i < 60 * 10 && run->IsGameStarted(); ++i) frame();
    return run->IsGameStarted() ? "no end" : "ended";
  };
  const auto stageResults = [&driver] {
    for (const auto& line : driver.world()->SummaryLines())
      if (const auto* text = std::get_if<std::string>(&line.value); text && line.key == "stageResults") return *text;
    return std::string();
  };
  std::vector<bool> wins = {true, false};
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands; ++errand) wins.push_back(true);
  wins.push_back(true);
  wins.push_back(false);
  for (bool win : wins) {
    ASSERT_EQ(play(win), "ended") << "after " << stageResults();
    // On to the next base visit.
    for (int i = 0; i < 60 * 5; ++i) frame();
  }
  const std::string shown = stageResults();
  // 36 won, 37 lost (and seen to keep the player), the errands (the arena,
  // then 36, the won stage that paid best), then 36 again, left as soon as
  // it started, and 37 at once after it.
  std::vector<std::string> played = Played(driver);
  ASSERT_EQ(played.size(), wins.size()) << shown;
  EXPECT_EQ(played[0], "36:won");
  EXPECT_EQ(played[1], "37:lost");
  EXPECT_EQ(played[2], "arena:won") << shown;
  for (int errand = 1; errand < content::ShooterPlayer::kWallErrands; ++errand)
    EXPECT_EQ(played[static_cast<size_t>(2 + errand)], "36:won") << shown;
  EXPECT_EQ(played[played.size() - 2], "36:left") << shown;
  EXPECT_EQ(played[played.size() - 1], "37:lost") << shown;
  EXPECT_EQ(Figure(driver, "leadIns"), 1);
  EXPECT_EQ(Figure(driver, "leadInsLeft"), 1);
  EXPECT_EQ(Figure(driver, "stagesGivenUp"), 1);
  // The stage left on purpose counts neither as won nor as lost: 37's two tries are the losses.
  EXPECT_EQ(Figure(driver, "stagesLost"), 2);
  EXPECT_EQ(Figure(driver, "stagesWon"), 1 + content::ShooterPlayer::kWallErrands);
  EXPECT_EQ(Figure(driver, "replays"), content::ShooterPlayer::kWallErrands - 1);
  EXPECT_EQ(Figure(driver, "highestStage"), 36);
  EXPECT_EQ(Errors(), 0);
}

// At a wall (a map stage lost) the errands before the next try are the won
// stage that paid most a second: of two stages that pay alike, the one won
// at once rather than the one fought a while; then the lost stage again.
TEST_F(ShooterBaseScene, AtAWallTheWonStageThatPaidMostASecondIsReplayedBeforeTheNextTry) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(3);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int64_t starts = 0;
  // Stage 1 fought 20 s, stage 2 won at once: both pay a stage of the first group.
  ASSERT_EQ(PlayNextStage(driver, starts, true, 20), "ended");
  ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  ASSERT_EQ(PlayNextStage(driver, starts, false, 0), "ended");
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands; ++errand)
    ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  const std::vector<std::string> played = Played(driver);
  std::vector<std::string> wanted = {"1:won", "2:won", "3:lost"};
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands; ++errand) wanted.push_back("2:won");
  wanted.push_back("3:won");
  EXPECT_EQ(played, wanted);
  EXPECT_EQ(Figure(driver, "replays"), content::ShooterPlayer::kWallErrands);
  EXPECT_EQ(Figure(driver, "highestStage"), 3);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// Bombs come slowly from their shop, and a wall is where they are needed:
// stage 18's squad is bombed where it crowds when the stage is played on
// the way, but while a lost stage (19) waits, the errands before its next
// try (18 replayed) throw none, though the grenades are there.
TEST_F(ShooterBaseScene, AtAWallTheErrandsKeepTheBombsForTheNextTry) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(9);
  Profile()->setUserCurrentFloor(19);
  platform::Settings::Set(platform::Settings::kStage, "18");
  auto& bombs = (*Profile()->getUserWeaponMap())[2001];
  bombs->setLevel(1);
  bombs->setAmount(30);
  Profile()->getUserEquiped()->insert_or_assign(4, bombs);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int64_t starts = 0;
  ASSERT_EQ(PlayNextStage(driver, starts, true, 40), "ended");
  const int64_t onTheWay = Figure(driver, "bombsThrown");
  ASSERT_EQ(PlayNextStage(driver, starts, false, 0), "ended");
  const int64_t atTheWall = Figure(driver, "bombsThrown");
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands; ++errand)
    ASSERT_EQ(PlayNextStage(driver, starts, true, 40), "ended");
  std::vector<std::string> wanted = {"18:won", "19:lost"};
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands; ++errand) wanted.push_back("18:won");
  ASSERT_EQ(Played(driver), wanted);
  EXPECT_GT(onTheWay, 0) << "no bomb at the squad on the way";
  EXPECT_EQ(Figure(driver, "bombsThrown"), atTheWall) << "bombs thrown in the errands at the wall";
  EXPECT_GT(bombs->getAmount(), 0);
  EXPECT_EQ(Errors(), 0);
}

// A wall whose try threw grenades is tried again once their shop has the
// worn ones back in stock: stage 18 lost after its squad was bombed waits,
// with replays of 17 beyond the usual errands, while the grenades are
// short, and is fought again once they are there.
TEST_F(ShooterBaseScene, AWallWhoseTrySpentTheBombsWaitsWithErrandsForTheirStock) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(9);
  Profile()->setUserCurrentFloor(18);
  platform::Settings::Set(platform::Settings::kStage, "17");
  auto& bombs = (*Profile()->getUserWeaponMap())[2001];
  bombs->setLevel(1);
  bombs->setAmount(30);
  Profile()->getUserEquiped()->insert_or_assign(4, bombs);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int64_t starts = 0;
  ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  ASSERT_EQ(PlayNextStage(driver, starts, false, 40), "ended");
  ASSERT_GT(Figure(driver, "bombsThrown"), 0) << "no bomb at the squad of the lost try";
  // Most of the bag went in the try; its shop makes one in two minutes.
  bombs->setAmount(1);
  const int extra = 2;
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands + extra; ++errand)
    ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  // The bag full again (the shop keeps a stock of the worn bomb well below
  // thirty): the wall comes next.
  bombs->setAmount(30);
  ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  std::vector<std::string> wanted = {"17:won", "18:lost"};
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands + extra; ++errand) wanted.push_back("17:won");
  wanted.push_back("18:won");
  EXPECT_EQ(Played(driver), wanted);
  EXPECT_EQ(Figure(driver, "restockErrands"), extra);
  EXPECT_EQ(Errors(), 0);
}

// A wall lost without a bomb thrown waits for no stock: after the usual
// errands it is fought again, short bag or not.
TEST_F(ShooterBaseScene, AWallLostWithoutABombThrownIsTriedAgainAfterTheUsualErrands) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(9);
  Profile()->setUserCurrentFloor(18);
  platform::Settings::Set(platform::Settings::kStage, "17");
  auto& bombs = (*Profile()->getUserWeaponMap())[2001];
  bombs->setLevel(1);
  bombs->setAmount(1);
  Profile()->getUserEquiped()->insert_or_assign(4, bombs);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int64_t starts = 0;
  ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  ASSERT_EQ(PlayNextStage(driver, starts, false, 0), "ended");
  ASSERT_EQ(Figure(driver, "bombsThrown"), 0);
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands + 1; ++errand)
    ASSERT_EQ(PlayNextStage(driver, starts, true, 0), "ended");
  std::vector<std::string> wanted = {"17:won", "18:lost"};
  for (int errand = 0; errand < content::ShooterPlayer::kWallErrands; ++errand) wanted.push_back("17:won");
  wanted.push_back("18:won");
  EXPECT_EQ(Played(driver), wanted);
  EXPECT_EQ(Figure(driver, "restockErrands"), 0);
  EXPECT_EQ(Errors(), 0);
}

// Kits come slowly from their shop too: on the way a health kit is used
// once health runs low, but while a lost stage (2) waits, the errand before
// its next try (1 replayed) keeps it at that health and uses one only when
// the player would otherwise fall.
TEST_F(ShooterBaseScene, AtAWallTheErrandsKeepTheKitsUnlessThePlayerWouldFall) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(3);
  auto& firstAid = Profile()->getUserWeaponMap()->at(1001);
  firstAid->setLevel(1);
  firstAid->setAmount(30);
  Profile()->getUserEquiped()->insert_or_assign(3, firstAid);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int64_t starts = 0;
  // Health set to `share` of the most (hits then take nothing) and held
  // a second: the kits used meanwhile.
  const auto kitsUsedAt = [&](float share, const std::function<void(int)>& frames) {
    game::PlayerController& p = *game::PlayerController::GetInstance();
    p.Invincible = true;
    const int64_t before = firstAid->getAmount();
    p.Health = share * p.MaxHealth;
    frames(60);
    return before - firstAid->getAmount();
  };
  int64_t onTheWay = -1, atTheWallLow = -1, atTheWallFalling = -1;
  ASSERT_EQ(PlayNextStage(driver, starts, true, 0,
                          [&](const auto& frames) { onTheWay = kitsUsedAt(0.3f, frames); }),
            "ended");
  ASSERT_EQ(PlayNextStage(driver, starts, false, 0), "ended");
  ASSERT_EQ(PlayNextStage(driver, starts, true, 0,
                          [&](const auto& frames) {
                            atTheWallLow = kitsUsedAt(0.3f, frames);
                            atTheWallFalling = kitsUsedAt(0.1f, frames);
                          }),
            "ended");
  const std::vector<std::string> wanted = {"1:won", "2:lost", "1:won"};
  ASSERT_EQ(Played(driver), wanted);
  EXPECT_GT(onTheWay, 0) << "no kit used at low health on the way";
  EXPECT_EQ(atTheWallLow, 0) << "a kit used in the errand at the wall before the player would fall";
  EXPECT_GT(atTheWallFalling, 0) << "no kit used in the errand when the player would fall";
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// The arena pays a coin a kill for minutes: once its button shows it is the
// first errand after a lost stage, and then not again within half an hour,
// whatever is lost meanwhile (the open challenges are played instead).
TEST_F(ShooterBaseScene, TheArenaIsPlayedOnceItShowsAndNotAgainWithinHalfAnHour) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(9);
  Profile()->setUserCurrentFloor(21);
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int64_t starts = 0;
  for (int i = 0; i < 2 * (1 + content::ShooterPlayer::kWallErrands); ++i)
    ASSERT_EQ(PlayNextStage(driver, starts, false, 0), "ended") << "play " << i;
  const std::vector<std::string> played = Played(driver);
  ASSERT_EQ(played.size(), static_cast<size_t>(2 * (1 + content::ShooterPlayer::kWallErrands)));
  EXPECT_EQ(played[0], "1:lost");
  EXPECT_EQ(played[1], "arena:lost");
  EXPECT_EQ(played[1 + content::ShooterPlayer::kWallErrands], "1:lost");
  for (size_t i = 2; i < played.size(); ++i) {
    if (i != 1 + content::ShooterPlayer::kWallErrands) {
      EXPECT_TRUE(played[i].starts_with("R")) << i << ": " << played[i];
    }
  }
  EXPECT_EQ(Figure(driver, "arenasPlayed"), 1);
  EXPECT_EQ(Errors(), 0);
}

// A stage the map does not offer yet is set up directly; after the arena
// (the errand after every few stages, from its button) the next such stage
// is that stage, not the arena again.
TEST_F(ShooterBaseScene, AStageSetUpDirectlyAfterTheArenaIsThatStage) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(9);
  Profile()->setUserCurrentFloor(21);
  platform::Settings::Set(platform::Settings::kStage, "25");
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const auto frame = [&driver] {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  };
  // The next stage, however it starts, won at once (lost when its progress
  // does not end it).
  const auto win = [&]() -> std::string {
    game::StaticHelper::SetPlayerFuel(100);
    auto* run = game::FPSGameCanter::GetInstance().get();
    for (int i = 0; i < 60 * 240 && !run->IsGameStarted(); ++i) frame();
    if (!run->IsGameStarted()) return "no fight";
    for (int i = 0; i < 60; ++i) frame();
    if (run->IsGameStarted()) run->AddProgress(run->CurrentTarget - run->CurrentProgress);
    for (int i = 0; i < 60 && run->IsGameStarted(); ++i) frame();
    if (run->IsGameStarted()) game::PlayerController::GetInstance()->Die();
    for (int i = 0; i < 60 * 10 && run->IsGameStarted(); ++i) frame();
    if (run->IsGameStarted()) return "no end";
    for (int i = 0; i < 60 * 5; ++i) frame();
    return "ended";
  };
  constexpr int kExtraEvery = 3;  // map stages before the errand
  const int plays = kExtraEvery + 2;
  for (int i = 0; i < plays; ++i) ASSERT_EQ(win(), "ended") << "play " << i;
  const std::vector<std::string> played = Played(driver);
  std::vector<std::string> wanted;
  for (int n = 0; n < kExtraEvery; ++n) wanted.push_back(std::to_string(25 + n) + ":won");
  wanted.push_back("arena:won");
  wanted.push_back(std::to_string(25 + kExtraEvery) + ":won");
  EXPECT_EQ(played, wanted);
  EXPECT_EQ(Figure(driver, "arenasPlayed"), 1);
  EXPECT_EQ(Figure(driver, "directStarts"), kExtraEvery + 1);
  EXPECT_EQ(Errors(), 0);
}

// A video watched on the way back from a stage pays the ally's reward in a
// popup over the room: while it shows the room's buttons take no tap; the
// player reads it and closes it by its exit, then goes on to the map's stage.
TEST_F(ShooterBaseScene, TheAllysRewardPopupCoversTheRoomUntilThePlayerClosesItByItsExit) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  game::RealRoomScript& room = *Room();
  ASSERT_TRUE(room.TobrinSS);
  game::TobrinSupportScript& ally = *room.TobrinSS;
  ASSERT_TRUE(ally.Scaler && ally.Black && ally.Speech && ally.Reward_item) << "the popup has no reward box";
  EXPECT_FALSE(ally.object().activeInHierarchy()) << "shown before any video";
  // What the stage run's video callback does.
  ally.OpenInstant();
  Frames(10);
  ASSERT_TRUE(ally.object().activeInHierarchy());
  SceneObject* exit = Child(&ally.Scaler->object(), "TobrinExit");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*exit));
  EXPECT_FALSE(content::PlayerInput::IsOnTop(*Child(room.OverLookUI.get(), "WorldBtn"))) << "the room took taps under it";
  EXPECT_NE(ally.lastCode, 0);
  EXPECT_FALSE(ally.Reward_item->text().empty()) << "the reward is not told";

  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  PlayUntilAStageStarts(driver);
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  EXPECT_EQ(Figure(driver, "allyRewardsClosed"), 1);
  EXPECT_FALSE(ally.isOpen);
  EXPECT_FALSE(ally.object().activeInHierarchy()) << "the popup was not hidden";
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// With too little fuel for the stage and nothing to refill it with (the
// fuel, coin and gem videos cooling down, no gems), the player puts the
// map's side panel away by its exit and waits on the map; once fuel is back
// (its recovery) or gems are (a refill then), it taps the point again and
// starts the stage from its side panel.
TEST_F(ShooterBaseScene, WithoutFuelThePlayerPutsTheSidePanelAwayAndTapsThePointAgainOnceFuelCanBeHad) {
  for (bool gemsBack : {false, true}) {
    SCOPED_TRACE(gemsBack ? "gems come back" : "fuel comes back");
    ASSERT_TRUE(OpenBase());
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
    // Each of the shop's videos watched once, so each one's cool-down runs.
    game::WorldMapScript* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(Tap(&Point(1)->object()));
    game::StaticHelper::SetPlayerFuel(0);
    ASSERT_TRUE(Tap(map->Side_PlayBtn.get()));
    auto* shop = game::IAPShopScript::GetInstance().get();
    ASSERT_NE(shop, nullptr);
    SceneObject* panel = &shop->Scaler->object();
    ASSERT_TRUE(Tap(Child(&shop->Pack_UI->object(), "Pack_1")));
    ASSERT_TRUE(Tap(Child(panel, "CoinPageBtn")));
    ASSERT_TRUE(Tap(Child(&shop->Coin_UI->object(), "Coin_5")));
    ASSERT_TRUE(Tap(Child(panel, "GemPageBtn")));
    ASSERT_TRUE(Tap(Child(&shop->Gem_UI->object(), "Gem_0")));
    ASSERT_TRUE(Tap(Child(panel, "TheExit")));
    ASSERT_TRUE(Tap(Child(&map->object(), "BaseBtn")));
    game::StaticHelper::SetPlayerFuel(0);
    Profile()->setUserDiamond(0);

    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    const auto frame = [&driver] {
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
    };
    for (int i = 0; i < 60 * 60 && Figure(driver, "sidePanelsClosed") < 1; ++i) frame();
    ASSERT_EQ(Figure(driver, "sidePanelsClosed"), 1) << "the side panel stayed out";
    for (int i = 0; i < 60 * 5; ++i) frame();
    EXPECT_TRUE(map->object().activeInHierarchy()) << "the player left the map";
    EXPECT_GT(map->Side_UI->anchoredPosition().x, 300.0f) << "the side panel is still in";
    EXPECT_EQ(Figure(driver, "mapStarts"), 0);
    EXPECT_EQ(Figure(driver, "fuelWaits"), 1);
    if (gemsBack) Profile()->setUserDiamond(game::IAPShopScript::kFuelGemCost);
    else game::StaticHelper::SetPlayerFuel(game::VelkFormula::GetPlayerMaxFuel());
    PlayUntilAStageStarts(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    EXPECT_EQ(Figure(driver, "fuelRefills"), gemsBack ? 1 : 0);
    EXPECT_EQ(Figure(driver, "sidePanelsClosed"), 1);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// A session that ended inside the base tutorial takes it up again at the
// room's next return: after its fight at the middle phase (which ends with
// the second gun bought and worn), after the second gun's purchase inside
// the medicine phase (which makes a health kit and wears it); the player
// presses it through to its end and goes on to the map's stage.
TEST_F(ShooterBaseScene, ABaseTutorialLeftInItsMiddleIsTakenUpAgainAndPressedThrough) {
  struct Case {
    const char* what;
    double status;
    int32_t firstStep;  // where the tutorial takes up again
    double endStatus;
  };
  for (const Case& c : {Case{"after its fight", 100, 4200, 140}, Case{"after the second gun", 120, 5500, 220}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBase());
    game::RealRoomScript& room = *Room();
    game::TutorScript& tutor = *room.tutor.get();
    auto& status = *game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus);
    const auto gun = game::StaticHelper::GetUserWeapon(101);
    if (c.status >= 120) {
      // What the purchase before the session's end left.
      game::StaticHelper::AddWeaponLv(*gun, 1);
      Profile()->getUserEquiped()->insert_or_assign(2, gun);
    }
    status.setDoubleValue(c.status);
    room.TutorCheck();
    ASSERT_TRUE(tutor.IsShown());
    EXPECT_EQ(tutor.stageNo, c.firstStep);
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    PlayUntilAStageStarts(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    EXPECT_GE(Figure(driver, "tutorPresses"), 1);
    EXPECT_EQ(status.getDoubleValue(), c.endStatus);
    EXPECT_FALSE(tutor.IsShown());
    if (c.endStatus == 220) {
      ASSERT_TRUE(Profile()->getUserEquiped()->count(3));
      EXPECT_EQ(Profile()->getUserEquiped()->at(3)->getId(), 1001) << "the health kit is not worn";
    }
    EXPECT_GE(gun->getLevel(), 1);
    ASSERT_TRUE(Profile()->getUserEquiped()->count(2));
    EXPECT_EQ(Profile()->getUserEquiped()->at(2)->getId(), 101) << "the second gun is not worn";
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// On a visit of looks (the first once the tutorial is through) the player
// also reads prices it does not pay: a running shop upgrade's finish in its
// confirm popup (no gems to spare) and a shop level the coins do not cover
// in its popup; it leaves both by their exits and nothing is paid.
TEST_F(ShooterBaseScene, OnAVisitOfLooksThePlayerReadsPricesItCannotPayAndLeavesTheirPopupsByTheirExits) {
  ASSERT_TRUE(OpenBase());
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
  Profile()->setUserLevel(3);
  game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Medicine);
  auto& shops = *Profile()->getUserShopMap();
  game::UserShop& medicine = *shops.at(game::UserKey::Shop::Medicine);
  Profile()->setUserCoins(static_cast<int64_t>(std::ceil(game::VelkFormula::GetShopUpgradeCost(medicine))));
  ASSERT_TRUE(game::ShopJobQueue::StartShopUpgrade(medicine));
  ASSERT_EQ(Coins(), 0);
  const int32_t medicineLevel = medicine.getLevel();
  // The gems a refill and the coffees keep: none to spare.
  Profile()->setUserDiamond(game::IAPShopScript::kFuelGemCost);
  const int32_t gems = Profile()->getUserDiamond();
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  bool confirmSeen = false, levelPopupSeen = false;
  for (int frame = 0; frame < 60 * 120 && Figure(driver, "mapStarts") < 1; ++frame) {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
    confirmSeen = confirmSeen || game::ShopConfirmScript::GetInstance();
    levelPopupSeen = levelPopupSeen || Room()->shopUpgradeScript;
  }
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  EXPECT_TRUE(confirmSeen);
  EXPECT_TRUE(levelPopupSeen);
  EXPECT_EQ(Figure(driver, "finishPricesLooked"), 1);
  EXPECT_EQ(Figure(driver, "levelPricesLooked"), 1);
  EXPECT_EQ(Figure(driver, "shopLevelsSkipped"), 0);
  EXPECT_EQ(Figure(driver, "shopLevelsQueued"), 0);
  EXPECT_TRUE(game::ShopJobQueue::IsUpgrading(medicine));
  EXPECT_EQ(medicine.getLevel(), medicineLevel);
  EXPECT_EQ(Profile()->getUserDiamond(), gems);
  EXPECT_FALSE(game::ShopConfirmScript::GetInstance()) << "the confirm popup was left open";
  EXPECT_FALSE(Room()->shopUpgradeScript) << "the level popup was left open";
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}
