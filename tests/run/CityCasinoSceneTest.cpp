// The runner's city scene, nothing replaced, played by taps: the tower opens
// from the HUD's tower button, a floor holding the slot machine opens it
// where the floor shows through the tower camera, and a spin played on the
// machine's own buttons ends with its result on the panel's texts; the
// underground opens from its HUD button, builds a room in a free slot and
// opens the stock market from its entrance.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "profile/UserUnderground.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/CityCarLink.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/sound/SoundOutput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "rules/UnitValue.h"

namespace {

using game::GameData;

class CityCasinoScene : public testrun::GameSceneFixture {
 protected:
  // Frames until the condition holds, at most `limit`.
  template <typename F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  static platform::SceneObject* Child(platform::SceneObject& root, std::string_view path) {
    platform::Transform* t = root.transform().Find(path);
    return t ? &t->object() : nullptr;
  }
  // The button of that name under `root` (names may repeat among other parts).
  static platform::SceneObject* ButtonIn(platform::SceneObject& root, std::string_view name) {
    for (platform::Button* b : root.GetAllInChildren<platform::Button>(true))
      if (b->object().name() == name) return &b->object();
    return nullptr;
  }
  // Presses a button where it shows, after checking nothing lies over it.
  void Press(platform::SceneObject& root, std::string_view name) {
    platform::SceneObject* button = ButtonIn(root, name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(content::PlayerInput::IsOnTop(*button)) << name;
    ASSERT_TRUE(content::PlayerInput::PressButton(*button)) << name;
    Frames(3);
  }
  // The new account confirmed: its screen (a new profile's first) away.
  static void NewAccountDone() {
    if (game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get(); setup && setup->group)
      setup->group->SetActive(false);
  }
  // Opens the tower from the HUD and taps floor slot 0 where it shows.
  void OpenFloorZero() {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    ASSERT_NE(tower, nullptr);
    game::BattleManager::instance->car->status = game::AIStatus::Move;
    ASSERT_TRUE(content::PlayerInput::PressButton(game::InterfaceManager::instance->towerButton->object()));
    ASSERT_TRUE(FramesUntil([&] { return tower->group->activeSelf(); }, 120));
    Frames(60);  // the entering sequence has ended
    game::TowerBuildingBoxData* box = tower->Box(0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(content::PlayerInput::TapWorldPoint(box->selectButton->transform().position(),
                                                    tower->towerCamera.get()));
  }
};

TEST_F(CityCasinoScene, ASlotSpinPlayedOnTheMachinesButtonsShowsItsResult) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->car);
  ASSERT_TRUE(tower->slotMachineHandler);
  game::SlotMachineHandler& slot = *tower->slotMachineHandler;
  // The first floor above "1/F" holds the slot machine; the purse covers the bet.
  auto& floor = *GameData::localTowerMap->at(0);
  floor.setHasUnlocked(true);
  floor.setItemId(14);
  GameData::AddCoin(1000);
  GameData::displayCoin = GameData::coin();
  // The car drives between shops, so the battle can stop.
  battle->car->status = game::AIStatus::Move;

  ASSERT_TRUE(hud->towerButton);
  ASSERT_TRUE(content::PlayerInput::PressButton(hud->towerButton->object()));
  ASSERT_TRUE(FramesUntil([&] { return tower->group->activeSelf(); }, 120));
  Frames(60);  // the entering sequence has ended
  game::TowerBuildingBoxData* box = tower->Box(0);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->object().activeSelf());
  ASSERT_TRUE(content::PlayerInput::TapWorldPoint(box->selectButton->transform().position(), tower->towerCamera.get()));
  ASSERT_TRUE(FramesUntil([&] { return slot.object().activeSelf(); }, 10));
  Frames(40);  // the panel's punch has settled

  const int64_t coins = GameData::coin();
  const int64_t revenue = GameData::getCountingData(game::CountingDataType::SlotMachineRevenue);
  platform::SceneObject* spin = Child(*slot.group, "Spin");
  ASSERT_NE(spin, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*spin));
  ASSERT_TRUE(content::PlayerInput::PressButton(*spin));
  Frames(3);
  ASSERT_FALSE(slot._isDone);
  EXPECT_EQ(GameData::coin(), coins - 100);  // the first bet, taken at once
  for (auto& reel : slot.machineBoxes) {
    ASSERT_TRUE(reel);
    Frames(20);
    platform::SceneObject& stop = reel->stopButton->object();
    EXPECT_TRUE(content::PlayerInput::IsOnTop(stop));
    ASSERT_TRUE(content::PlayerInput::PressButton(stop));
    Frames(3);
    EXPECT_TRUE(reel->IsDone());
  }
  // The last reel slows down over 0.2, 0.8 and 1.4 seconds, then pays.
  ASSERT_TRUE(FramesUntil([&] { return slot._isDone; }, 300));
  const int64_t payout = game::SlotMachineHandler::Payout(
      slot.machineBoxes[0]->currentItemId(), slot.machineBoxes[1]->currentItemId(),
      slot.machineBoxes[2]->currentItemId(), 100);
  Frames(60);  // the coin count-up has ended
  EXPECT_EQ(GameData::coin(), coins - 100 + payout);
  EXPECT_EQ(GameData::getCountingData(game::CountingDataType::SlotMachineRevenue),
            revenue + (payout > 0 ? payout : -100));
  ASSERT_TRUE(slot.revenueText && slot.coinText);
  EXPECT_EQ(slot.revenueText->text(), std::to_string(payout - 100));
  EXPECT_EQ(slot.revenueText->color(), payout - 100 > 0   ? platform::Color::green()
                                       : payout - 100 < 0 ? platform::Color::red()
                                                          : platform::Color::white());
  EXPECT_EQ(slot.coinText->text(), game::UnitValue(coins - 100 + payout).value());

  // The machine closes on its own button, and the tower's close sends the car on.
  platform::SceneObject* close = Child(*slot.group, "Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  Frames(3);
  EXPECT_FALSE(slot.object().activeSelf());
  platform::SceneObject* leave = Child(*tower->group, "TowerUI/Close");
  ASSERT_NE(leave, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*leave));
  ASSERT_TRUE(content::PlayerInput::PressButton(*leave));
  Frames(3);
  EXPECT_FALSE(tower->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::NonBattle);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// A money shop whose countdown has run out shows its collect button; a tap
// on it, where it shows through the tower camera, pays the shop.
TEST_F(CityCasinoScene, AShopsCoinsAreCollectedByATapOnItsButton) {
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->car);
  auto& floor = *GameData::localTowerMap->at(0);
  floor.setHasUnlocked(true);
  floor.setItemId(9);  // 100 coins a level
  floor.setLevel(3);
  floor.setCount(0);
  battle->car->status = game::AIStatus::Move;
  ASSERT_TRUE(content::PlayerInput::PressButton(game::InterfaceManager::instance->towerButton->object()));
  ASSERT_TRUE(FramesUntil([&] { return tower->group->activeSelf(); }, 120));
  game::TowerBuildingBoxData& box = *tower->Box(0);
  ASSERT_TRUE(FramesUntil([&] { return box.actionButton->activeSelf(); }, 120));  // the next second's tick
  const int64_t coins = GameData::coin();
  const int64_t revenue = GameData::getCountingData(game::CountingDataType::ShopRevenus);
  ASSERT_TRUE(content::PlayerInput::TapWorldPoint(box.actionButton->transform().TransformPoint({35, 0, -25}),
                                                  tower->towerCamera.get()));
  Frames(3);
  EXPECT_EQ(GameData::coin(), coins + 300);
  EXPECT_EQ(GameData::getCountingData(game::CountingDataType::ShopRevenus), revenue + 300);
  EXPECT_FALSE(box.actionButton->activeSelf());
  EXPECT_EQ(floor.getCount(), 900);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// A sic bo game played on the table's buttons: a chip chosen, two boxes
// bet on, the dice rolled; the net result reaches the coins at the
// evaluation, and ending the game books it and clears the table.
TEST_F(CityCasinoScene, ASicBoGamePlayedOnTheTablesButtonsBooksItsNetResult) {
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(tower->sicBoGameHandler);
  game::SicBoGameHandler& table = *tower->sicBoGameHandler;
  auto& floor = *GameData::localTowerMap->at(0);
  floor.setHasUnlocked(true);
  floor.setItemId(13);
  NewAccountDone();
  GameData::AddCoin(1000 - GameData::coin());
  GameData::displayCoin = GameData::coin();
  OpenFloorZero();
  ASSERT_TRUE(FramesUntil([&] { return table.object().activeSelf(); }, 10));
  Frames(40);  // the punch has settled
  platform::SceneObject& panel = *table.group;

  Press(panel, "Chip_1");
  EXPECT_EQ(table._selectedCoinIndex, 1);
  EXPECT_EQ(table.selectCoinButtons[1]->sprite()->name, "Button_yellow");
  EXPECT_EQ(table.selectCoinButtons[0]->sprite()->name, "Button_gray");
  Press(panel, "Box_0");
  Press(panel, "Box_1");
  ASSERT_EQ(table.investments.size(), 3u);
  EXPECT_EQ(table.investments[0], 500);
  EXPECT_EQ(table.investments[1], 500);
  EXPECT_EQ(GameData::coin(), 1000);  // a bet takes no coins
  // The purse covers 1000 only: a third chip is refused.
  Press(panel, "Box_2");
  EXPECT_EQ(table.investments[2], 0);
  Frames(40);
  EXPECT_EQ(table.investmentTexts[0]->text(), "$500");

  const int64_t revenue = GameData::getCountingData(game::CountingDataType::SicBoGameRevenue);
  Press(panel, "Roll");
  EXPECT_FALSE(table._isDone);
  ASSERT_TRUE(FramesUntil([&] { return table._isDone; }, 300));  // 0.5 + 3 + 0.5 s
  const game::DiceResult winner = game::SicBoGameHandler::Result(table.diceValues);
  // One box wins its bet at rate 1, the other loses it; a triple takes both.
  const int64_t net = winner == game::DiceResult::AnyTriple ? -1000 : 0;
  EXPECT_EQ(table._tempRevenue, net);
  EXPECT_EQ(GameData::coin(), 1000 + net);
  EXPECT_FALSE(table.diceResult->text().empty());

  Press(panel, "EndGame");
  Frames(40);  // the count-up has ended
  EXPECT_EQ(GameData::getCountingData(game::CountingDataType::SicBoGameRevenue), revenue + net);
  EXPECT_EQ(table.revenueText->text(), std::to_string(net));
  EXPECT_EQ(table.coinText->text(), game::UnitValue(1000 + net).value());
  EXPECT_EQ(table.investments[0] + table.investments[1] + table.investments[2], 0);
  EXPECT_FALSE(table.animationGroup->activeSelf());

  // Closing plays the close sound, then the clear's select sound.
  const double closedAt = platform::Time::now;
  Press(panel, "Close");
  EXPECT_FALSE(table.object().activeSelf());
  std::vector<std::string> heard;
  for (const platform::SoundEvent& e : platform::SoundOutput::Events())
    if (e.kind == platform::SoundEvent::Kind::Start && e.time >= closedAt &&
        (e.clip == "CloseButton" || e.clip == "SelectButton"))
      heard.push_back(e.clip);
  EXPECT_EQ(heard, (std::vector<std::string>{"CloseButton", "SelectButton"}));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The free turn of the wheel: its notice opens the wheel, the spin button
// turns it; the countdown restarts at once, the segment under the pointer
// pays, and the wheel closes on its own button.
TEST_F(CityCasinoScene, TheWheelsFreeTurnFromItsNoticePaysTheSegmentItStopsOn) {
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  game::SpinDrawHandler* wheel = game::SpinDrawHandler::instance.get();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(wheel, nullptr);
  NewAccountDone();
  GameData::setLocalFreeSpinWheelTime(0);
  bar->AddNoticeList(game::NoticeType::SpinWheel);
  platform::SceneObject* notice = nullptr;
  ASSERT_TRUE(FramesUntil(
      [&] {
        for (size_t i = 0; i < bar->currentNotices.size() && i < bar->noticeButtons.size(); ++i)
          if (bar->currentNotices[i].type == game::NoticeType::SpinWheel && bar->noticeButtons[i] &&
              bar->noticeButtons[i]->object().activeInHierarchy())
            notice = &bar->noticeButtons[i]->object();
        return notice != nullptr;
      },
      120));
  Frames(60);  // the notice has landed
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*notice));
  ASSERT_TRUE(content::PlayerInput::PressButton(*notice));
  ASSERT_TRUE(FramesUntil([&] { return wheel->group->activeSelf(); }, 10));
  Frames(70);  // the frame's punch has settled
  EXPECT_TRUE(wheel->_isFree);
  EXPECT_TRUE(wheel->freeText->activeSelf());

  const int32_t points = GameData::specialPoint();
  const int32_t diamonds = GameData::diamond();
  std::array<int32_t, 5> potions{};
  for (int32_t k = 0; k < 5; ++k) potions[static_cast<size_t>(k)] =
      GameData::getConsumeItemValue(static_cast<game::ConsumeItemType>(k));
  platform::SceneObject& frame = *wheel->frame;
  Press(frame, "Spin");
  EXPECT_FALSE(wheel->_wheelIsDone);
  EXPECT_EQ(GameData::localFreeSpinWheelTime(), 86400);  // at once, while it turns
  EXPECT_FALSE(wheel->_isFree);
  EXPECT_TRUE(wheel->diamondText->activeSelf());
  ASSERT_TRUE(FramesUntil([&] { return wheel->_wheelIsDone; }, 420));  // 5 s turn, 0.5 s punch
  EXPECT_EQ(GameData::diamond(), diamonds);  // the free turn costs nothing
  const int32_t segment =
      game::SpinDrawHandler::getWheelResult(wheel->wheelRotateNode->transform().localEulerAngles().z);
  EXPECT_EQ(GameData::specialPoint(), points + (segment == 1 ? 35 : 0)) << "segment " << segment;
  for (int32_t k = 0; k < 5; ++k)
    EXPECT_EQ(GameData::getConsumeItemValue(static_cast<game::ConsumeItemType>(k)),
              potions[static_cast<size_t>(k)] + (segment == k + 2 ? 1 : 0))
        << "segment " << segment;

  Press(frame, "Close");
  EXPECT_FALSE(wheel->group->activeSelf());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(CityCasinoScene, AnUndergroundRoomIsBuiltAndTheStockMarketOpenedByTaps) {
  game::UndergroundViewHandler* underground = game::UndergroundViewHandler::instance.get();
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  ASSERT_NE(underground, nullptr);
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(underground->createRoomHandler);
  ASSERT_TRUE(tower->stockViewHandler);
  GameData::AddSpecialPoint(50);
  GameData::displaySpecialPoint = GameData::specialPoint();
  const int32_t points = GameData::specialPoint();

  platform::SceneObject* open = content::PlayerInput::FindByPath("undergroundButton");
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*open));
  ASSERT_TRUE(FramesUntil([&] { return underground->group->activeSelf(); }, 10));
  Frames(40);  // the frame has grown
  // A new profile's first floor: the stock market's entrance, then two free slots.
  game::UndergroundFloorBoxData& floor = *underground->boxes[0];
  ASSERT_TRUE(floor.object().activeInHierarchy());
  platform::SceneObject& slot = *floor.roomButtons[1];
  EXPECT_TRUE(content::PlayerInput::IsOnTop(slot));
  ASSERT_TRUE(content::PlayerInput::PressButton(slot));
  game::UndergroundViewCreateRoomHandler& list = *underground->createRoomHandler;
  ASSERT_TRUE(FramesUntil([&] { return list.object().activeSelf(); }, 10));
  Frames(70);  // the list's punch has settled
  platform::SceneObject& buy = *list.boxes[0]->purchaseButton;
  EXPECT_TRUE(content::PlayerInput::IsOnTop(buy));
  ASSERT_TRUE(content::PlayerInput::PressButton(buy));
  Frames(3);
  EXPECT_FALSE(list.object().activeSelf());
  auto room = GameData::localUndergroundMap->at(0)->getUserRoomMap()->at(1);
  EXPECT_TRUE(room->getHasUnlocked());
  EXPECT_EQ(room->getItemId(), 0);
  EXPECT_EQ(GameData::specialPoint(), points - 5);  // the first room of a kind
  EXPECT_TRUE(floor.roomImages[1]->object().activeSelf());
  // A locked kind's cover keeps its purchase from a tap.
  Frames(60);
  ASSERT_TRUE(content::PlayerInput::PressButton(*floor.roomButtons[2]));
  ASSERT_TRUE(FramesUntil([&] { return list.object().activeSelf(); }, 10));
  Frames(70);
  ASSERT_TRUE(list.boxes[3]->lockGroup->activeSelf());
  EXPECT_FALSE(content::PlayerInput::IsOnTop(*list.boxes[3]->purchaseButton));
  platform::SceneObject* closeList = Child(list.object(), "Frame/Close");
  ASSERT_NE(closeList, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*closeList));
  Frames(3);
  EXPECT_FALSE(list.object().activeSelf());

  // The entrance opens the stock market, which closes on its own button.
  ASSERT_TRUE(content::PlayerInput::PressButton(*floor.roomButtons[0]));
  game::StockViewHandler& stocks = *tower->stockViewHandler;
  ASSERT_TRUE(FramesUntil([&] { return stocks.object().activeSelf(); }, 10));
  Frames(40);
  platform::SceneObject* closeStocks = Child(stocks.object(), "Frame/Close");
  ASSERT_NE(closeStocks, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*closeStocks));
  ASSERT_TRUE(content::PlayerInput::PressButton(*closeStocks));
  Frames(3);
  EXPECT_FALSE(stocks.object().activeSelf());

  platform::SceneObject* close = Child(underground->group->transform().Find("Frame")->object(), "Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  Frames(20);
  EXPECT_FALSE(underground->group->activeSelf());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
