// The runner's city scene with the scripted city player on a boss floor it
// cannot win yet: it calls the boss by its HUD button, loses, takes the free
// respawn, and before it calls again buys the attack and defence potions in
// the diamond shop and drinks them from the equipment menu, all by taps
// (dragging the menu's list back where a long gun tab left it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <variant>

#include "CityPlayerFixture.h"
#include "platform/ui/UiRect.h"
#include "city/screens/MenuManager.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/TalentButtonData.h"
#include "city/screens/CatalogueTypes.h"
#include "city/world/AimHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "data/UserSetting.h"
#include "fx/BaseBoxData.h"
#include "platform/ui/UiGroup.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "rules/EquipmentGeneratorManager.h"
#include "profile/UserBuddy.h"
#include "profile/UserUnlockItem.h"

namespace {

using game::GameData;
using Status = game::BattleManager::Status;

class CityPlayerBoss : public testrun::CityPlayerFixture {
 protected:
  // Frames through the player's hands, counting its boss calls.
  void Played(int frames) {
    for (int i = 0; i < frames; ++i) {
      CityPlayerFixture::Played(1);
      const Status s = game::BattleManager::instance ? game::BattleManager::instance->status : Status::NonBattle;
      if (s == Status::StartBossBattle && last != Status::StartBossBattle) {
        ++bossCalls;
        if (BuffLeft(2) > 0 && BuffLeft(3) > 0) ++callsWithBuffs;
      }
      last = s;
    }
  }
  // On the floor-45 boss with the floor's shops done (far beyond a new
  // player), played until the player has lost a fight there (two hours at most).
  void LoseAtTheFloor45Boss(game::InterfaceManager* hud) {
    GameData::SetCurrentFloor(45);
    GameData::setTargetShopCount(0);
    hud->RefreshTargetShopInterface();
    for (int i = 0; i < 120 && Figure("bossFightsLost") < 1; ++i) Played(60);
  }
  static int32_t BuffLeft(int32_t kind) {
    auto it = GameData::localBonusPotionTimeMap->find(kind);
    return it == GameData::localBonusPotionTimeMap->end() || !it->second ? 0 : it->second->getIntValue();
  }

  Status last = Status::NonBattle;
  int bossCalls = 0, callsWithBuffs = 0;
};

TEST_F(CityPlayerBoss, AfterALostBossItBuysPotionsInTheShopAndDrinksThemBeforeItCallsAgain) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(hud && game::BattleManager::instance && game::ShopViewHandler::instance);
  // Past the shop's tutorial: the player sets up the new account and
  // closes the daily reward; the city starts on its first floor.
  GameData::setLocalTutorialIndex(18);
  Played(600);
  // On a boss floor far beyond its strength with its shops done, with
  // diamonds for both potions and none in the bag.
  GameData::SetCurrentFloor(45);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  const int32_t prices = game::ShopViewHandler::getPurchaseItemDiamondValue(0) +
                         game::ShopViewHandler::getPurchaseItemDiamondValue(1);
  GameData::AddDiamond(prices);
  GameData::displayDiamond = GameData::diamond();
  const int32_t diamonds = GameData::diamond();
  ASSERT_EQ(GameData::getConsumeItemValue(2), 0);
  ASSERT_EQ(GameData::getConsumeItemValue(3), 0);

  // The first call is lost (a new player's gun barely scratches the boss).
  for (int i = 0; i < 120 && Figure("bossFightsLost") < 1; ++i) Played(60);
  ASSERT_GE(Figure("bossFightsLost"), 1);
  EXPECT_EQ(bossCalls, 1);
  EXPECT_EQ(callsWithBuffs, 0);
  EXPECT_EQ(Figure("potionsBought"), 0);

  // Before the next call: both potions bought with the diamonds and drunk.
  for (int i = 0; i < 300 && bossCalls < 2; ++i) Played(60);
  EXPECT_EQ(bossCalls, 2);
  EXPECT_EQ(callsWithBuffs, 1);
  EXPECT_EQ(Figure("potionsBought"), 2);
  EXPECT_EQ(Figure("potionsDrunk"), 2);
  // Paid for (a fight may have dropped a diamond meanwhile).
  EXPECT_LT(GameData::diamond(), diamonds);
  EXPECT_EQ(GameData::getConsumeItemValue(2), 0);
  EXPECT_EQ(GameData::getConsumeItemValue(3), 0);
  EXPECT_FALSE(game::ShopViewHandler::instance->isOpen());
}

// From the third city on the player taps the HUD's automatic boss call on
// (never in the first city); a lost boss turns it off and it stays off
// while that boss holds the player.
TEST_F(CityPlayerBoss, TheAutoCallSwitchIsTappedOnFromTheThirdCityAndALostBossTurnsItOff) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(hud && hud->autoCallBossGroup && game::BattleManager::instance);
  auto* button = hud->autoCallBossGroup->Get<platform::Button>();
  ASSERT_NE(button, nullptr);
  int taps = 0;
  button->onClick.Subscribe(*hud->autoCallBossGroup, [&taps] { ++taps; });
  GameData::setLocalTutorialIndex(18);
  Played(600);
  EXPECT_FALSE(GameData::isAutoCallBoss);
  EXPECT_EQ(taps, 0);
  // The floor-45 boss's floor (far beyond a new player) with shops to go.
  GameData::SetCurrentFloor(45);
  GameData::setTargetShopCount(5);
  hud->RefreshTargetShopInterface();
  for (int i = 0; i < 60 && !GameData::isAutoCallBoss; ++i) Played(60);
  EXPECT_TRUE(GameData::isAutoCallBoss);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(hud->autoCallBossOn->activeSelf());
  // Its shops done between fights: the boss is called and lost.
  for (int i = 0; i < 600 && game::BattleManager::instance->status != Status::NonBattle; ++i) Played(1);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  for (int i = 0; i < 120 && Figure("bossFightsLost") < 1; ++i) Played(60);
  EXPECT_EQ(GameData::currentFloor(), 45);
  ASSERT_GE(Figure("bossFightsLost"), 1);
  Played(600);
  EXPECT_FALSE(GameData::isAutoCallBoss);
  EXPECT_EQ(taps, 1);
}

// Held by the boss with special points to spend, the player taps the
// tower's attack room open, assigns it a free buddy and buys its levels.
TEST_F(CityPlayerBoss, HeldByABossItLevelsTheTowersFightingRoomAndGivesItABuddy) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(hud && game::BattleManager::instance);
  GameData::setLocalTutorialIndex(18);
  Played(600);
  LoseAtTheFloor45Boss(hud);
  ASSERT_GE(Figure("bossFightsLost"), 1);
  // The attack room stands on the first floor; a buddy is owned and free.
  auto floor = GameData::localTowerMap->at(0);
  floor->setHasUnlocked(true);
  floor->setItemId(0);
  ASSERT_EQ(floor->getLevel(), 1);
  ASSERT_EQ(floor->getAssignId(), -1);
  bool buddy = false;
  for (const auto& [id, owned] : *GameData::localBuddyMap) buddy = buddy || owned->getHasUnlocked();
  ASSERT_TRUE(buddy);
  GameData::AddSpecialPoint(1000);
  GameData::displaySpecialPoint = GameData::specialPoint();
  for (int i = 0; i < 300 && floor->getLevel() < 6; ++i) Played(60);
  EXPECT_GE(floor->getLevel(), 6);
  EXPECT_GE(floor->getAssignId(), 0);
  EXPECT_EQ(Figure("towerRoomLevelUps"), floor->getLevel() - 1);
  EXPECT_EQ(Figure("towerRoomBuddies"), 1);
  // The levels were paid (20 points a level) and raise the fighters' attack.
  EXPECT_LE(GameData::specialPoint(), 1000 - 20 * (1 + 2 + 3 + 4 + 5));
  EXPECT_EQ(game::BattleManager::instance->player->_towerBonus.attack, floor->getLevel() * 80 + 40);
}

}  // namespace

namespace {

// The floor-45 boss resists the hand gun (its bar says so): every hit of
// one does a hundredth. After the lost fight the player wears an owned gun
// of another kind, a new one it first looks at in the equipment menu.
TEST_F(CityPlayerBoss, ABossThatResistsTheWornGunsKindGetsAGunOfAnotherKind) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(hud && game::BattleManager::instance);
  GameData::setLocalTutorialIndex(18);
  Played(600);
  auto worn = GameData::localGunMap->at(GameData::getLocalEquipmentId(0));
  ASSERT_EQ(worn->getGunType(), 0);
  // A sniper of the worn gun's quality below its level: nothing a player
  // would change to against a boss that resists nothing.
  auto sniper = game::EquipmentGeneratorManager::RandomCustomEquipment(worn->getQuality(), 2, game::EquipmentType::Gun);
  sniper->setLevel(1);
  ASSERT_TRUE(sniper->getIsNewItem());
  LoseAtTheFloor45Boss(hud);
  ASSERT_GE(Figure("bossFightsLost"), 1);
  EXPECT_EQ(GameData::getLocalEquipmentId(0), worn->getId());
  EXPECT_EQ(hud->bossInfo->strengthTypeText->text(), game::InterfaceManager::getBossStrengthText(1));
  // Looked at (no longer new), then worn, all by taps in the menu.
  for (int i = 0; i < 120 && GameData::getLocalEquipmentId(0) != sniper->getId(); ++i) Played(60);
  EXPECT_EQ(GameData::getLocalEquipmentId(0), sniper->getId());
  EXPECT_FALSE(sniper->getIsNewItem());
  EXPECT_EQ(Figure("itemsEquipped"), 1);
  EXPECT_EQ(game::BattleManager::instance->player->equipmentData().weaponIndex, 2);
}

}  // namespace

namespace {

// Held by a boss with nothing coming in, the player watches the shop's
// video offers: each pays once (its box dims until the shop renews it).
TEST_F(CityPlayerBoss, HeldByABossItWatchesTheShopsVideoOffers) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::ShopViewHandler* shop = game::ShopViewHandler::instance.get();
  ASSERT_TRUE(hud && shop && game::BattleManager::instance);
  GameData::setLocalTutorialIndex(18);
  Played(600);
  LoseAtTheFloor45Boss(hud);
  ASSERT_GE(Figure("bossFightsLost"), 1);
  shop->Refresh();
  int32_t offers = 0;
  for (const auto& box : shop->adsItems) offers += box && box->canavsGroup && box->canavsGroup->interactable ? 1 : 0;
  ASSERT_GE(offers, 1);
  for (int i = 0; i < 120 && Figure("videosWatched") < offers; ++i) Played(60);
  EXPECT_GE(Figure("videosWatched"), offers);
  // Then it closes the shop: within ten seconds (the score exchanges on the
  // way answer on the machine's time, so the frame varies with the load).
  for (int i = 0; i < 10 && shop->isOpen(); ++i) Played(60);
  EXPECT_FALSE(shop->isOpen());
}

}  // namespace

namespace {

// The equipment list left dragged far down a long gun tab: the item tab's
// potion cells then stand above the window. The player drags them back and
// drinks the potions before it calls the boss again.
TEST_F(CityPlayerBoss, PotionsAreDrunkWhenTheListStandsWhereALongGunTabWasDragged) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::MenuManager* menu = game::MenuManager::instance.get();
  ASSERT_TRUE(hud && menu && menu->scrollRectOption && game::BattleManager::instance);
  GameData::setLocalTutorialIndex(18);
  Played(600);
  for (int32_t i = 0; i < 30; ++i) {
    auto gun = game::EquipmentGeneratorManager::RandomCustomEquipment(0, 0, game::EquipmentType::Gun);
    gun->setLevel(1);
    gun->setIsNewItem(false);
  }
  GameData::AddConsumeItemValue(2, 1);
  GameData::AddConsumeItemValue(3, 1);
  LoseAtTheFloor45Boss(hud);
  ASSERT_GE(Figure("bossFightsLost"), 1);
  // The gun tab's list as a finger left it, near its end.
  if (!menu->isOpen()) menu->OpenMenuButton();
  menu->SwitchViewButton(0);
  auto* cells = menu->scrollRectOption->Get<platform::UiRect>();
  cells->SetAnchoredPosition(cells->anchoredPosition() + platform::Vec2{0, 2000});
  menu->CloseMenuButton();
  Played(30);
  for (int i = 0; i < 300 && bossCalls < 2; ++i) Played(60);
  EXPECT_EQ(bossCalls, 2);
  EXPECT_EQ(callsWithBuffs, 1);
  EXPECT_EQ(Figure("potionsDrunk"), 2);
}

}  // namespace

namespace {

// In a boss fight the player taps the boss, which the aim marker then
// follows, and taps the screen beside everything for shots of its own. Its
// fighter set to fire by taps only (a setting of the character's object),
// every volley and every reload of the fight is one of those taps, and no
// screen opens under the fingers.
TEST_F(CityPlayerBoss, InABossFightItAimsAtTheBossAndTapsTheScreenForShots) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::AimHandler* aim = game::AimHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(hud && aim && battle);
  GameData::setLocalTutorialIndex(18);
  Played(600);
  ASSERT_TRUE(battle->player);
  ASSERT_NE(GameData::localCurrentGun()->getGunType(), 1);
  battle->player->isManualShot = true;
  // The floor-15 boss, with the floor's shops done.
  GameData::SetCurrentFloor(15);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  for (int i = 0; i < 120 && battle->status != Status::StartBossBattle; ++i) Played(60);
  ASSERT_EQ(battle->status, Status::StartBossBattle);
  game::HumanController* boss = nullptr;
  for (const auto& e : battle->enemys)
    if (e && e->roleType == game::RoleType::Boss) boss = e.get();
  ASSERT_NE(boss, nullptr);
  // Through the fight: the aim goes to the boss by its tap (the marker
  // shows over it); the magazine empties only by taps, and an empty one
  // reloads only when a tap asks.
  game::HumanController& me = *battle->player;
  const int64_t tapsBefore = Figure("screenShots");
  bool aimed = false, marker = false;
  int volleys = 0, reloads = 0;
  for (int i = 0; i < 120 * 60 && battle->status == Status::StartBossBattle; ++i) {
    const int32_t bullets = me._bulletCount;
    const bool reloading = me.isReloading;
    Played(1);
    if (me._bulletCount < bullets) ++volleys;
    if (!reloading && me.isReloading) ++reloads;
    if (aim->target.get() == boss && !aimed) {
      aimed = true;
      Played(10);
      marker = aim->aimImage && aim->aimImage->object().activeInHierarchy();
    }
  }
  EXPECT_TRUE(aimed);
  EXPECT_TRUE(marker);
  EXPECT_EQ(Figure("aimTaps"), 1);
  const int64_t taps = Figure("screenShots") - tapsBefore;
  EXPECT_GE(taps, 3);
  EXPECT_GE(volleys, 1);
  EXPECT_LE(volleys + reloads, taps);
  EXPECT_FALSE(game::MenuManager::instance->isOpen());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// A fight over with the HUD's magazine part spent: before the next one the
// player taps the reload button under it, once; its fighter counts the
// reload as asked for.
TEST_F(CityPlayerBoss, AMagazineLeftPartSpentByAFightTakesOneTapOnTheReloadButton) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(hud && battle);
  GameData::setLocalTutorialIndex(18);
  Played(60);
  ASSERT_TRUE(battle->player);
  game::HumanController& me = *battle->player;
  me.isReloading = false;
  const int64_t before = Figure("reloadPresses");
  // The first shop fight, and its end.
  ASSERT_TRUE(PlayedUntil([&] { return battle->IsBattle(); }, 300));
  for (int i = 0; i < 300 * 60 && battle->IsBattle(); ++i) {
    Played(1);
    if (battle->IsBattle()) {
      ASSERT_EQ(Figure("reloadPresses"), before);  // none while it fights
    }
  }
  ASSERT_FALSE(battle->IsBattle());
  ASSERT_LT(me._bulletCount, me._bulletMaxCount);
  ASSERT_TRUE(PlayedUntil([&] { return Figure("reloadPresses") > before; }, 30));
  EXPECT_EQ(Figure("reloadPresses"), before + 1);
  EXPECT_TRUE(me.isReloading);
  // Not again before another fight.
  for (int i = 0; i < 60 * 60 && !battle->IsBattle(); ++i) Played(1);
  EXPECT_EQ(Figure("reloadPresses"), before + 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

// Held by a boss with the attack room's buddy a plain one and a buddy of a
// higher quality owned and free: on the room's panel the player reads the
// bonus caption, taps the remove button and gives the room the stronger
// buddy from the panel's list.
TEST_F(CityPlayerBoss, ARoomsBuddyIsSwappedForAFreeOneOfAHigherQuality) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::PopupMessageHandler* popup = game::PopupMessageHandler::instance.get();
  ASSERT_TRUE(hud && popup && game::BattleManager::instance);
  GameData::setLocalTutorialIndex(18);
  Played(600);
  LoseAtTheFloor45Boss(hud);
  ASSERT_GE(Figure("bossFightsLost"), 1);
  auto floor = GameData::localTowerMap->at(0);
  floor->setHasUnlocked(true);
  floor->setItemId(0);
  GameData::localBuddyMap->at(0)->setHasUnlocked(true);
  floor->setAssignId(0);
  GameData::localBuddyMap->at(4)->setHasUnlocked(true);  // quality 2 of the table, buddy 0 quality 1
  const std::string caption = game::InterfaceManager::getTowerBonusRewardText(static_cast<game::TowerBounsType>(0));
  ASSERT_FALSE(caption.empty());
  bool captionShown = false;
  for (int i = 0; i < 300 * 60 && floor->getAssignId() != 4; ++i) {
    Played(1);
    captionShown = captionShown || (popup->miniGroup && popup->miniGroup->activeInHierarchy() && popup->messageText &&
                                    popup->messageText->text() == caption);
  }
  EXPECT_EQ(floor->getAssignId(), 4);
  EXPECT_EQ(Figure("towerRoomBuddySwaps"), 1);
  EXPECT_TRUE(captionShown);
  // Settled: the plain buddy stays free, no second swap.
  Played(120 * 60);
  EXPECT_EQ(floor->getAssignId(), 4);
  EXPECT_EQ(Figure("towerRoomBuddySwaps"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// In a boss fight a fighter below half its hit points takes the heal talent
// first (a new profile's regeneration, in the middle slot); the other slots
// follow in turn from there, not from the first.
TEST_F(CityPlayerBoss, AHurtFighterTakesTheHealTalentFirstThenTheOtherSlotsInTurn) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(hud && battle);
  GameData::setLocalTutorialIndex(18);
  Played(600);
  ASSERT_EQ(hud->talentButtons[1]->talentIndex(), 1);
  GameData::SetCurrentFloor(15);
  GameData::setTargetShopCount(0);
  hud->RefreshTargetShopInterface();
  for (int i = 0; i < 120 * 60 && battle->status != Status::StartBossBattle; ++i) Played(1);
  ASSERT_EQ(battle->status, Status::StartBossBattle);
  ASSERT_TRUE(battle->player);
  // The street fights' cool-downs over at once.
  for (const auto& b : hud->talentButtons) b->ResetTalentTime(false);
  Played(1);
  for (const auto& b : hud->talentButtons) ASSERT_TRUE(b->_hasCDDone);
  std::vector<int32_t> order;
  for (int i = 0; i < 10 * 60 && order.size() < 3 && battle->status == Status::StartBossBattle; ++i) {
    // Hurt until the first press, then kept standing.
    battle->player->_currentHp = (order.empty() ? 0.4 : 1.0) * battle->player->maxHp();
    Played(1);
    for (int32_t s = 0; s < 3; ++s)
      if (!hud->talentButtons[static_cast<size_t>(s)]->_hasCDDone &&
          std::find(order.begin(), order.end(), s) == order.end())
        order.push_back(s);
  }
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
