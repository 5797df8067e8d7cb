// The runner's city scene with the scripted city player making the choices
// a player makes on screens it passes anyway: the new account's skin and
// mask on their own steps, a boss fight nearly won taken up again by a
// respawn potion or diamonds instead of the free respawn, the equipment
// menu's gun info, ten-level raise, effect re-roll and sale, the tower's
// panels, the wheel's help and the sic bo chip, the buddies' carousel
// dragged to a buddy a few places on, and the capture map's
// opponents renewed for a video when none can be attacked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CityPlayerFixture.h"
#include "ScoreServerFixture.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/tower/TowerViewCharacterInfoHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/tower/TowerViewPurchaseChipHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/screens/BuddyViewBoxData.h"
#include "platform/ui/Button.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "platform/device/StorePage.h"
#include "profile/UserBuddy.h"
#include "tables/BuddyDatabase.h"
#include "tables/GameDatabase.h"
#include "profile/UserUnlockItem.h"
#include "profile/CountingDataType.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserPlayerInfo.h"
#include "PlayerInput.h"
#include "bot/BotView.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "city/world/BattleManager.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Log.h"
#include "platform/device/Settings.h"
#include "city/screens/MenuManager.h"
#include "city/screens/MenuViewGuninfoHandler.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/Formula.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "tables/ConsumeItemType.h"

namespace {

using game::GameData;
using Status = game::BattleManager::Status;

class CityPlayerChoices : public testrun::CityPlayerFixture {
 protected:
  // The equipment menu's gun info panel, null without the menu.
  static game::MenuViewGuninfoHandler* GunInfo() {
    game::MenuManager* menu = game::MenuManager::instance.get();
    return menu && menu->group ? menu->group->GetInChildren<game::MenuViewGuninfoHandler>(true) : nullptr;
  }
};

// The look is chosen on the skin and mask steps (through their arrows) and
// the last step's next is confirmed: the profile holds the chosen look, the
// worn mask shows it, and the city starts.
TEST_F(CityPlayerChoices, TheNewAccountsSkinAndMaskAreChosenOnTheirSteps) {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  ASSERT_TRUE(setup && setup->group && setup->group->activeInHierarchy());
  int32_t highestStep = 0;
  for (int i = 0; i < 30 * 60 && setup->group->activeInHierarchy(); ++i) {
    Played(1);
    highestStep = std::max(highestStep, setup->currentStep);
  }
  ASSERT_FALSE(setup->group->activeInHierarchy());
  EXPECT_EQ(highestStep, 2);
  const auto profile = game::StaticHelper::GetUserProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_FALSE(profile->getUserNewPlayer());
  EXPECT_EQ(profile->getUserDisplayName(), content::CityPlayer::kPlayerName);
  EXPECT_EQ(profile->getUserSkinIndex(), 1);
  EXPECT_EQ(profile->getUserMaskIndex(), 3);
  ASSERT_TRUE(GameData::localCurrentMask());
  EXPECT_EQ(GameData::localCurrentMask()->getIndex(), 3 + 11);
}

// On the floor-45 boss (far beyond a new player), its hit points cut to a
// share during the fight: the defeat's offer is answered by what the share
// and the bag allow (a potion under half, diamonds under a third, even
// those the next call's potions would take).
TEST_F(CityPlayerChoices, ABossNearlyBeatenIsFoughtOnByAPotionOrDiamondsElseTheFreeRespawn) {
  struct Case {
    const char* name;
    double bossHpLeft;
    int32_t potions;
    int32_t diamonds;
    bool respawnedOnTheSpot;
    int32_t potionsAfter;
    bool diamondsSpent;
  };
  // The first defeat's price is 10 diamonds.
  const Case cases[] = {
      {"potion", 0.2, 1, 0, true, 0, false},
      {"diamonds", 0.2, 0, 100, true, 0, true},
      {"potion, boss at under half", 0.45, 1, 100, true, 0, false},
      {"diamonds only when nearly beaten", 0.45, 0, 100, false, 0, false},
      {"boss strong yet", 0.6, 1, 100, false, 1, false},
      {"nothing to pay with", 0.2, 0, 0, false, 0, false},
      {"too few diamonds", 0.2, 0, 9, false, 0, false},
      {"the price alone, none left for potions", 0.2, 0, 10, true, 0, true},
  };
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get();
  ASSERT_TRUE(hud && battle && dead);
  // No video is ready: the offer without a potion is the diamonds'.
  platform::Settings::Set(platform::Settings::kAdsVideoReady, "false");
  PastTheTutorials();
  WheelTurnedToday();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::AddDiamond(-GameData::diamond());
    GameData::AddDiamond(c.diamonds);
    GameData::displayDiamond = GameData::diamond();
    GameData::AddConsumeItemValue(game::ConsumeItemType::RespawningPotion,
                                  c.potions - GameData::getConsumeItemValue(game::ConsumeItemType::RespawningPotion));
    // The attack and defence potions run already: none is bought before the call.
    for (int32_t kind : content::CityPlayer::kPotionKinds) GameData::localBonusPotionTimeMap->at(kind)->setIntValue(3600);
    GameData::SetCurrentFloor(45);
    GameData::setTargetShopCount(0);
    hud->RefreshTargetShopInterface();
    const int64_t paid = Figure("paidRespawns");
    // The boss is called; as soon as it fights, its hit points drop to the share.
    int frames = 0;
    for (; frames < 600 * 60 && battle->status != Status::StartBossBattle; ++frames) Played(1);
    ASSERT_EQ(battle->status, Status::StartBossBattle);
    for (const auto& e : battle->enemys)
      if (e) e->_currentHp = e->maxHp() * c.bossHpLeft;
    const int32_t diamonds = GameData::diamond();
    for (frames = 0; frames < 300 * 60 && !dead->group->activeInHierarchy(); ++frames) Played(1);
    ASSERT_TRUE(dead->group->activeInHierarchy());
    // The offer is answered: the boss fight goes on, or the car is back in the city.
    for (frames = 0; frames < 30 * 60 && dead->group->activeInHierarchy(); ++frames) Played(1);
    ASSERT_FALSE(dead->group->activeInHierarchy());
    Played(2);
    const bool fightOn = battle->status == Status::NonBossBattle || battle->status == Status::StartBossBattle;
    EXPECT_EQ(fightOn, c.respawnedOnTheSpot) << static_cast<int>(battle->status);
    EXPECT_EQ(Figure("paidRespawns") - paid, c.respawnedOnTheSpot ? 1 : 0);
    EXPECT_EQ(GameData::getConsumeItemValue(game::ConsumeItemType::RespawningPotion), c.potionsAfter);
    EXPECT_EQ(GameData::diamond() < diamonds, c.diamondsSpent);
    // Whatever happens next, the fight ends before the next case.
    PlayedUntil([&] { return battle->status != Status::StartBossBattle && !dead->group->activeInHierarchy(); }, 300);
    Played(60);
  }
}

// The gun info panel opens from its button on the equipment menu and
// closes by its own close, each reached by a tap at its place.
TEST_F(CityPlayerChoices, TheGunInfoPanelOpensAndClosesByTaps) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::MenuManager* menu = game::MenuManager::instance.get();
  game::MenuViewGuninfoHandler* info = GunInfo();
  ASSERT_TRUE(hud && info);
  PastTheTutorials();
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  Frames(30);
  ASSERT_TRUE(menu->isOpen());
  platform::SceneObject* open = content::BotView::ButtonNamed(menu->group.get(), "GunInfoButton");
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*open));
  ASSERT_TRUE(content::PlayerInput::PressButton(*open));
  Frames(60);
  ASSERT_TRUE(info->object().activeInHierarchy());
  platform::SceneObject* close = content::BotView::ButtonNamed(&info->object(), "Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*close));
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  Frames(2);
  EXPECT_FALSE(info->object().activeInHierarchy());
  EXPECT_TRUE(menu->isOpen());
}

// The gun info panel left open in a closed menu (the menu's opening closes
// only the detail) would cover the list for the next errand: the player
// opens the menu, closes the panel and closes the menu again.
TEST_F(CityPlayerChoices, AGunInfoPanelLeftOpenInTheMenuIsClosedFirst) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::MenuManager* menu = game::MenuManager::instance.get();
  game::MenuViewGuninfoHandler* info = GunInfo();
  ASSERT_TRUE(hud && info);
  PastTheTutorials();
  WheelTurnedToday();
  // Played until the gun info has been looked at once (the player's own visit).
  ASSERT_TRUE(PlayedUntil([&] { return !menu->isOpen() && !info->object().activeSelf(); }, 60));
  Played(600);
  // Once nothing the errands or the notices opened lies over the HUD.
  ASSERT_TRUE(PlayedUntil(
      [&] { return !menu->isOpen() && content::PlayerInput::IsOnTop(*hud->characterButton); }, 120));
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->characterButton));
  Frames(30);
  ASSERT_TRUE(menu->isOpen());
  ASSERT_TRUE(content::PlayerInput::PressButton(*content::BotView::ButtonNamed(menu->group.get(), "GunInfoButton")));
  Frames(30);
  ASSERT_TRUE(info->object().activeInHierarchy());
  ASSERT_TRUE(content::PlayerInput::PressButton(*menu->closeButton));
  Frames(30);
  ASSERT_FALSE(menu->isOpen());
  ASSERT_TRUE(info->object().activeSelf());
  EXPECT_TRUE(PlayedUntil([&] { return !info->object().activeSelf() && !menu->isOpen(); }, 30));
}

// A worn gun of three stars, the starting gun of the same kind now
// outclassed, coins for many levels and diamonds for a re-roll beside the
// potions: the gun info panel is looked at, the worn gun raised ten levels
// by the detail's button, its effects re-rolled once, the old gun sold.
TEST_F(CityPlayerChoices, TheEquipmentDetailRaisesTenLevelsRerollsOnceAndSellsAnOutclassedGun) {
  game::MenuManager* menu = game::MenuManager::instance.get();
  ASSERT_NE(menu, nullptr);
  auto* info = menu->group->GetInChildren<game::MenuViewGuninfoHandler>(true);
  ASSERT_NE(info, nullptr);
  PastTheTutorials();
  WheelTurnedToday();
  const int32_t old = GameData::getLocalEquipmentId(0);
  ASSERT_EQ(GameData::localGunMap->at(old)->getGunType(), 0);
  auto gun = game::EquipmentGeneratorManager::RandomCustomEquipment(3, 0, game::EquipmentType::Gun);
  gun->setIsNewItem(false);
  GameData::setLocalEquipmentId(0, gun->getId());
  ASSERT_FALSE(gun->getSpecialEffectMap()->empty());
  // Enough for the ten levels, more than the upgrades' few a visit take.
  SetCoins(game::Formula::getUpEquipment10LevelCoinCount(1) * 40);
  const int32_t potions = game::ShopViewHandler::getPurchaseItemDiamondValue(0) +
                          game::ShopViewHandler::getPurchaseItemDiamondValue(1);
  GameData::AddDiamond(potions + game::Formula::getResetEquipmentBonusByDiamond(0) - GameData::diamond());
  GameData::displayDiamond = GameData::diamond();
  bool infoShown = false;
  int32_t biggestStep = 0, level = gun->getLevel();
  for (int i = 0; i < 120 * 60 && (Figure("itemsSold") < 1 || Figure("fastLevelUps") < 1); ++i) {
    Played(1);
    infoShown = infoShown || info->object().activeInHierarchy();
    biggestStep = std::max(biggestStep, gun->getLevel() - level);
    level = gun->getLevel();
  }
  EXPECT_TRUE(infoShown);
  EXPECT_FALSE(info->object().activeInHierarchy());
  EXPECT_GE(Figure("fastLevelUps"), 1);
  EXPECT_EQ(biggestStep, 10);
  EXPECT_EQ(Figure("bonusRerolls"), 1);
  EXPECT_EQ(gun->getRefreshCount(), 1);
  EXPECT_EQ(GameData::diamond(), potions);
  EXPECT_EQ(Figure("itemsSold"), 1);
  EXPECT_EQ(GameData::localGunMap->count(old), 0u);
  EXPECT_EQ(GameData::getLocalEquipmentId(0), gun->getId());
  // The errand ends with the menu closed (the upgrades may open it again
  // later), and the effects are re-rolled only once.
  EXPECT_TRUE(PlayedUntil([&] { return !menu->isOpen(); }, 10));
  Played(1200);
  EXPECT_EQ(Figure("bonusRerolls"), 1);
  EXPECT_EQ(gun->getRefreshCount(), 1);
}

// A spare mask of a high quality, below the worn one's: its sale asks first
// and the player confirms; the mask is gone and its coins paid.
TEST_F(CityPlayerChoices, AHighQualitySpareIsSoldThroughTheConfirmBox) {
  game::PopupMessageHandler* popup = game::PopupMessageHandler::instance.get();
  ASSERT_TRUE(popup && popup->actionMessage);
  PastTheTutorials();
  WheelTurnedToday();
  auto worn = game::EquipmentGeneratorManager::RandomCustomEquipment(7, 0, game::EquipmentType::Mask);
  auto spare = game::EquipmentGeneratorManager::RandomCustomEquipment(6, 0, game::EquipmentType::Mask);
  for (const auto& mask : {worn, spare}) mask->setIsNewItem(false);
  GameData::setLocalEquipmentId(1, worn->getId());
  const int32_t id = spare->getId();
  ASSERT_EQ(GameData::localMaskMap->count(id), 1u);
  spare.reset();
  bool asked = false;
  int64_t coins = 0;
  // One sale a visit: the starting mask may go first.
  for (int i = 0; i < 300 * 60 && GameData::localMaskMap->count(id) > 0; ++i) {
    if (popup->actionMessage->object().activeInHierarchy()) {
      asked = true;
      coins = GameData::coin();
    }
    Played(1);
  }
  EXPECT_EQ(GameData::localMaskMap->count(id), 0u);
  EXPECT_TRUE(asked);
  EXPECT_GT(GameData::coin(), coins);
  EXPECT_EQ(GameData::getLocalEquipmentId(1), worn->getId());
  EXPECT_GE(Figure("itemsSold"), 1);
  EXPECT_TRUE(PlayedUntil([] { return !game::MenuManager::instance->isOpen(); }, 10));
}

// The tower visits go in by the tower button and the PvP button beside the
// boss button in turn.
TEST_F(CityPlayerChoices, TheTowerIsEnteredByItsButtonAndThePvpButtonInTurn) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  PastTheTutorials();
  WheelTurnedToday();
  std::vector<std::string> order;  // the buttons' taps, in turn
  for (const char* name : {"towerButton", "pvpButton", "unlockedPvpButton"}) {
    platform::SceneObject* button = content::BotView::ButtonNamed(&hud->object(), name);
    ASSERT_NE(button, nullptr) << name;
    button->Get<platform::Button>()->onClick.Subscribe(*button, [&order, name] { order.emplace_back(name); });
  }
  ASSERT_TRUE(PlayedUntil([this] { return Figure("towerVisits") >= 4; }, 600));
  // The locked capture button beside them is tapped once for its note, not
  // to enter: it is left out of the visits' order.
  EXPECT_LE(std::count(order.begin(), order.end(), "unlockedPvpButton"), 1);
  order.erase(std::remove(order.begin(), order.end(), "unlockedPvpButton"), order.end());
  // One tap enters (the entrance ignores a second until the city stops).
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
            (std::vector<std::string>{"towerButton", "pvpButton", "towerButton", "pvpButton"}));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The tower's first visit looks at the character's stats and the chip shop
// (each opened by its button, closed by its own close) and taps a bonus's
// figure; with the sic bo room built, its chip is picked before the bet
// (the table kept the last game's larger chip).
TEST_F(CityPlayerChoices, TheTowersFirstVisitLooksAtItsPanelsAndSicBoTakesItsChipFirst) {
  PastTheTutorials();
  WheelTurnedToday();
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  ASSERT_TRUE(tower && tower->characterInfoHandler && tower->purchaseChipHandler && tower->sicBoGameHandler);
  auto floor = GameData::localTowerMap->at(0);
  floor->setHasUnlocked(true);
  floor->setItemId(13);
  tower->sicBoGameHandler->_selectedCoinIndex = 2;
  SetCoins(100000);
  bool info = false, chips = false;
  for (int i = 0; i < 600 * 60 && (Figure("towerLooks") < 1 || Figure("sicBoRolls") < 1); ++i) {
    Played(1);
    info = info || tower->characterInfoHandler->object().activeInHierarchy();
    chips = chips || tower->purchaseChipHandler->object().activeInHierarchy();
  }
  EXPECT_TRUE(info);
  EXPECT_TRUE(chips);
  EXPECT_EQ(Figure("towerLooks"), 1);
  EXPECT_FALSE(tower->characterInfoHandler->object().activeInHierarchy());
  EXPECT_FALSE(tower->purchaseChipHandler->object().activeInHierarchy());
  EXPECT_EQ(Figure("sicBoRolls"), 1);
  EXPECT_EQ(tower->sicBoGameHandler->_selectedCoinIndex, 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The slot plays its smallest bet, and every third spin the next one up
// while the coins spare it, each chip taken at its button before the spin.
TEST_F(CityPlayerChoices, TheSlotRaisesItsBetEveryThirdSpin) {
  PastTheTutorials();
  WheelTurnedToday();
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  ASSERT_TRUE(tower && tower->slotMachineHandler);
  game::SlotMachineHandler& slot = *tower->slotMachineHandler;
  auto floor = GameData::localTowerMap->at(0);
  floor->setHasUnlocked(true);
  floor->setItemId(14);
  SetCoins(100000);
  // The bet each spin started with; the coins stay plenty (the errands
  // spend them on levels meanwhile).
  std::vector<int32_t> bets;
  for (int i = 0; i < 1800 * 60 && bets.size() < 4; ++i) {
    Played(1);
    if (GameData::coin() < 50000) SetCoins(100000);
    if (Figure("slotSpins") > static_cast<int64_t>(bets.size())) bets.push_back(slot._selectedCoinIndex);
  }
  ASSERT_EQ(bets.size(), 4u);
  EXPECT_EQ(bets, (std::vector<int32_t>{0, 0, 1, 0}));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The rating request on the notice bar is tapped and answered with its
// rate button: the store page opens once and the notice leaves the bar.
TEST_F(CityPlayerChoices, TheRatingRequestIsTappedAndAnsweredWithRate) {
  PastTheTutorials();
  WheelTurnedToday();
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  ASSERT_TRUE(bar && game::PopupMessageHandler::instance);
  const int opened = platform::StorePage::opened();
  bar->AddNoticeList(game::NoticeType::RatingOurApps);
  const auto queued = [bar] {
    for (const auto& n : bar->notices)
      if (n.type == game::NoticeType::RatingOurApps) return true;
    for (const auto& n : bar->currentNotices)
      if (n.type == game::NoticeType::RatingOurApps) return true;
    return false;
  };
  ASSERT_TRUE(queued());
  EXPECT_TRUE(PlayedUntil([&] { return platform::StorePage::opened() > opened; }, 120));
  EXPECT_EQ(platform::StorePage::opened(), opened + 1);
  EXPECT_FALSE(queued());
  EXPECT_TRUE(PlayedUntil([] { return !game::PopupMessageHandler::instance->IsActionMessageOpen(); }, 10));
  Played(600);
  EXPECT_EQ(platform::StorePage::opened(), opened + 1);
}

// The wheel's first visit opens its help and closes it before the free
// turn; the next visit goes straight to the turn.
TEST_F(CityPlayerChoices, TheWheelsHelpIsReadOnTheFirstVisitOnly) {
  PastTheTutorials();
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  game::SpinDrawHandler* wheel = game::SpinDrawHandler::instance.get();
  ASSERT_TRUE(bar && wheel && wheel->uiHelp);
  GameData::AddDiamond(-GameData::diamond());
  GameData::displayDiamond = 0;
  int helpOpened = 0;
  bool wasOpen = false;
  for (int visit = 0; visit < 2; ++visit) {
    GameData::setLocalFreeSpinWheelTime(0);
    bar->AddNoticeList(game::NoticeType::SpinWheel);
    const int64_t spins = Figure("wheelSpins");
    for (int i = 0; i < 120 * 60 && (Figure("wheelSpins") <= spins || wheel->group->activeSelf()); ++i) {
      Played(1);
      const bool open = wheel->uiHelp->activeInHierarchy();
      helpOpened += open && !wasOpen ? 1 : 0;
      wasOpen = open;
    }
    EXPECT_EQ(Figure("wheelSpins"), spins + 1) << visit;
    EXPECT_FALSE(wheel->group->activeSelf()) << visit;
    EXPECT_EQ(helpOpened, 1) << visit;
  }
}

// Buddies 0 to 2 owned, buddy 3 the next to buy: the level opens it and the
// coins cover everything the level opens (the car and level-ups go first).
class CityPlayerBuddyChoices : public testrun::CityPlayerFixture {
 protected:
  game::BuddyViewHandler* BuddyThreeNext() {
    PastTheTutorials();
    WheelTurnedToday();
    game::BuddyViewHandler* buddies = game::BuddyViewHandler::instance.get();
    if (!buddies || !buddies->scrollSnapRect || !buddies->group) return nullptr;
    for (int32_t id : {0, 1, 2}) GameData::localBuddyMap->at(id)->setHasUnlocked(true);
    if (GameData::localBuddyMap->at(3)->getHasUnlocked()) return nullptr;
    const auto& row = game::GameDatabase::buddyMap.at(3);
    if (row->getCostType() != 0) return nullptr;
    GameData::TestAddLevel(row->getUnlockLevel() - GameData::level());
    SetCoins(1000000);
    return buddies;
  }
};

// The next buddy a player buys lies three places along the carousel: the
// player drags the carousel by a finger (two boxes), taps next for the
// last place and buys it (the next car, bought first, may be dragged to
// as well).
TEST_F(CityPlayerBuddyChoices, TheBuddiesCarouselIsDraggedToABuddyAFewPlacesOn) {
  game::BuddyViewHandler* buddies = BuddyThreeNext();
  ASSERT_NE(buddies, nullptr);
  ASSERT_TRUE(PlayedUntil([] { return GameData::localBuddyMap->at(3)->getHasUnlocked(); }, 300));
  EXPECT_GE(Figure("carouselDrags"), 1);
  EXPECT_GE(Figure("buddiesBought"), 1);
  EXPECT_TRUE(PlayedUntil([&] { return !buddies->isOpen(); }, 10));
}

// The carousel left one place from the next buddy to buy: one step reaches
// it, no drag. One place before it, the player taps its box (not Next); one
// place past it, Previous brings it back, where Next would go round every
// other buddy.
struct BuddyPlaceCase {
  const char* name;
  int32_t shownFirst;
  int32_t boxTaps, nextTaps;
};

class CityPlayerBuddyPlaces : public CityPlayerBuddyChoices, public testing::WithParamInterface<BuddyPlaceCase> {};

TEST_P(CityPlayerBuddyPlaces, ABuddyOnePlaceAwayIsReachedInOneStep) {
  const BuddyPlaceCase& c = GetParam();
  game::BuddyViewHandler* buddies = BuddyThreeNext();
  ASSERT_NE(buddies, nullptr);
  buddies->SetDetailInfo(c.shownFirst);
  ASSERT_EQ(buddies->currentIndex(), c.shownFirst);
  int boxTaps = 0, nextTaps = 0;
  for (platform::Button* b : buddies->group->GetAllInChildren<platform::Button>(true)) {
    if (b->object().Get<game::BuddyViewBoxData>()) b->onClick.Subscribe(b->object(), [&boxTaps] { ++boxTaps; });
    if (b->object().name() == "Next") b->onClick.Subscribe(b->object(), [&nextTaps] { ++nextTaps; });
  }
  // Every box the carousel stands at on the way.
  std::vector<int32_t> seen;
  for (int i = 0; i < 300 * 60 && !GameData::localBuddyMap->at(3)->getHasUnlocked(); ++i) {
    Played(1);
    if (buddies->isOpen() && (seen.empty() || seen.back() != buddies->currentIndex()))
      seen.push_back(buddies->currentIndex());
  }
  ASSERT_TRUE(GameData::localBuddyMap->at(3)->getHasUnlocked());
  EXPECT_EQ(seen, (std::vector<int32_t>{c.shownFirst, 3}));
  EXPECT_EQ(boxTaps, c.boxTaps);
  EXPECT_EQ(nextTaps, c.nextTaps);
  EXPECT_EQ(Figure("carouselDrags"), 0);
  EXPECT_TRUE(PlayedUntil([&] { return !buddies->isOpen(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Places, CityPlayerBuddyPlaces,
                         testing::Values(BuddyPlaceCase{"OnePlaceOnByItsBox", 2, 1, 0},
                                         BuddyPlaceCase{"OnePlaceBackByPrevious", 4, 0, 0}),
                         [](const testing::TestParamInfo<BuddyPlaceCase>& info) { return info.param.name; });

class CityPlayerCaptureChoices : public testrun::WithScoreServer<testrun::CityPlayerFixture> {};

// Every location held by someone else waits out its time: the visit renews
// the opponents for a video (the map's refresh, its confirm), which clears
// their waits, and closes the map; an hour passes before the next renewal.
TEST_F(CityPlayerCaptureChoices, WithNothingToAttackTheOpponentsAreRenewedForAVideo) {
  PastTheTutorials();
  WheelTurnedToday();
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  ASSERT_TRUE(map && map->group);
  GameData::localPlayerInfoMap->at(0)->setUserPvpTutorial(true);
  GameData::AddCountingData(game::CountingDataType::HighestCityLevel, 36);
  map->RefreshPvpButton();
  const auto waitAll = [] {
    int32_t others = 0;
    for (const auto& [id, loc] : *GameData::localCaptureLocation)
      if (loc && !game::CaptureViewHandler::IsOwn(*loc)) {
        loc->setNextAttackTime(3600);
        ++others;
      }
    return others;
  };
  // The first visit loads the opponents; then all of them wait.
  ASSERT_TRUE(PlayedUntil([&] { return map->group->activeInHierarchy(); }, 600));
  ASSERT_GT(waitAll(), 0);
  ASSERT_TRUE(PlayedUntil([&] { return Figure("captureRefreshes") >= 1; }, 300));
  int32_t free = 0;
  for (const auto& [id, loc] : *GameData::localCaptureLocation)
    free += loc && !game::CaptureViewHandler::IsOwn(*loc) && loc->getNextAttackTime() <= 0 ? 1 : 0;
  EXPECT_GT(free, 0);
  EXPECT_TRUE(PlayedUntil([&] { return !map->group->activeInHierarchy(); }, 10));
  // Waiting again within the hour: the visits (every 90 s) leave them waiting.
  waitAll();
  bool visited = false;
  for (int i = 0; i < 200 * 60; ++i) {
    Played(1);
    visited = visited || map->group->activeInHierarchy();
  }
  EXPECT_TRUE(visited);
  EXPECT_EQ(Figure("captureRefreshes"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
