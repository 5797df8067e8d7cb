// The stock market, sic bo and the slot machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BuildingsFixture.h"
#include "city/buildings/BuildingUi.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineBoxAnimation.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "platform/core/Transform.h"
#include "profile/UserStock.h"
#include "rules/TimeManager.h"

namespace game {
namespace {

using testing::Buildings;

// Plays the tower's stock market, sic bo and slot machine through the same handler methods the
// buttons use, then compares the coins, the revenue counters in the profile and the texts on
// screen. Each accessor goes through View(), which builds the tower on its first call, so a test
// may begin with any of the games. Money sets the stored and the shown balance together, and Toast
// steps the engine a quarter of a second before it reads and clears the popup. Where chance would
// decide a result, tests either write the prices, dice or reel symbols themselves or work out the
// expected coins from what came up.
class Casino : public Buildings {
 protected:
  // Keeps the colour next to the text, which the fixture's FloatingTexts drops; the tests need it
  // to tell a gain in green from a loss in red.
  struct Floating {
    std::string text;
    platform::Color colour;
  };
  // The floating texts the effect manager shows over a casino screen, in order.
  static std::vector<Floating> Floats(platform::SceneObject& layer) {
    std::vector<Floating> shown;
    // Children without a BaseBoxData, hidden cells and cells without a text are passed over, so
    // the count covers what is on show at that moment.
    for (platform::Transform* child : layer.transform().children())
      if (BaseBoxData* cell = child->object().Get<BaseBoxData>(); cell && cell->object().activeSelf() && cell->baseText)
        shown.push_back({cell->baseText->text(), cell->baseText->color()});
    return shown;
  }
  StockViewHandler& Stocks() { return *View().stockViewHandler; }
  StockAnimationHandler& Stock(int i) { return *Stocks().stockAnimations[static_cast<size_t>(i)]; }
  // The profile's record of the stock, not the screen's: a price written here shows in the row
  // after RefreshValueText or a tick.
  static std::shared_ptr<UserStock> Record(int i) { return GameData::localStockMap->at(i); }
  SicBoGameHandler& SicBo() { return *View().sicBoGameHandler; }
  SlotMachineHandler& Slot() { return *View().slotMachineHandler; }
};

// ---- stocks ------------------------------------------------------------------------------

TEST_F(Casino, PriceStepsStayInTheirBounds) {
  StockAnimationHandler& s = Stock(0);
  // Both start outside the possible prices, so the first draw replaces them.
  int lo = 100, hi = -100;
  for (int i = 0; i < 3000; ++i) {
    int v = s.RandStockNumber(3);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Equality at both ends needs the 3000 draws to reach 1 and 10 as well as stay between them. The
  // fixture seeds the random source.
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 10);
  // Near the top the window is 71 to 80, so a price of 78 can fall by 7 but rise by just 2.
  lo = 100, hi = -100;
  for (int i = 0; i < 3000; ++i) {
    int v = s.RandStockNumber(78);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_EQ(lo, 71);
  EXPECT_EQ(hi, 80);
}

TEST_F(Casino, BlocksOf30TradeAtThePresentPrice) {
  View();
  StockAnimationHandler& s = Stock(1);
  // At 40 a block of 30 costs 1200, which makes 1199 one coin short and 1200 exactly enough.
  Record(1)->setCurrentValue(40);
  Money(1199);
  s.BuyButton();
  EXPECT_EQ(Toast(), "t5001");
  EXPECT_FALSE(Record(1)->getHasBought());
  Money(1200);
  s.BuyButton();
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);
  EXPECT_EQ(Record(1)->getBoughtCount(), 30);
  EXPECT_EQ(Record(1)->getBoughtValue(), 40);
  EXPECT_FALSE(s.buyButton->activeSelf());
  EXPECT_TRUE(s.sellButton->activeSelf());
  // The brackets hold the gain per share, 47 - 40 = 7, while getProfitValue covers the block: 7 *
  // 30 = 210.
  Record(1)->setCurrentValue(47);
  s.RefreshValueText();
  EXPECT_EQ(s.valueText->text(), "$ 47 ( 7 )");
  EXPECT_EQ(s.getProfitValue(), 210);
  s.SellButton();
  // The sale returns the full 30 * 47 = 1410, but the revenue counter takes just the 210 gained
  // over the purchase.
  EXPECT_EQ(GameData::coin(), 1410);
  EXPECT_EQ(GameData::displayCoin, 1410);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::StockRevenue), 210);
  ASSERT_EQ(Floats(s.object()).size(), 1u);
  EXPECT_EQ(Floats(s.object())[0].colour, platform::Color::green());
  EXPECT_EQ(s.valueText->text(), "$ 47");
  // The bought price goes back to 0 with the sale, and the value text loses its brackets.
  EXPECT_EQ(Record(1)->getBoughtValue(), 0);
  s.SellButton();  // nothing held
  EXPECT_EQ(GameData::coin(), 1410);
  // A loss.
  Record(1)->setCurrentValue(40);
  s.BuyButton();
  // The block bought for 1200 brings back 30 * 35 = 1050. The loss of 150 comes off the counter's
  // earlier 210 and leaves 60.
  Record(1)->setCurrentValue(35);
  s.SellButton();
  EXPECT_EQ(GameData::coin(), 1410 - 1200 + 1050);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::StockRevenue), 60);
  EXPECT_EQ(Floats(s.object()).back().colour, platform::Color::red());
}

TEST_F(Casino, HiddenScreenStepsPricesEverySecondHudTick) {
  View();
  std::vector<int32_t> prices;
  // HudTick is called by hand with no engine step between, so the prices can move through these
  // six calls alone.
  for (int i = 0; i < 6; ++i) {
    Stocks().HudTick();
    prices.push_back(Record(0)->getCurrentValue());
  }
  int changes = 0;
  // A step may draw the price it already had, so the number of changes is an upper bound; the two
  // equalities below pin down which ticks keep the price.
  for (size_t i = 1; i < prices.size(); ++i) changes += prices[i] != prices[i - 1];
  EXPECT_LE(changes, 3);
  // Ticks 1, 3, 5 step: the two in between keep the price.
  EXPECT_EQ(prices[1], prices[0]);
  EXPECT_EQ(prices[3], prices[2]);
  // After an even number of ticks the counter is back at 0, ready for the next pair.
  EXPECT_EQ(Stocks()._refreshStockTime, 0);
}

TEST_F(Casino, ChartFillsSevenSlotsThenRingsRound) {
  // The clock the start-up services make: the shown chart ticks on it.
  platform::SceneObject::Create(std::string(TimeManager::kObjectName)).Add<TimeManager>();
  View().group->SetActive(true);
  Stocks().OpenButton();
  StockAnimationHandler& s = Stock(0);
  EXPECT_EQ(s.values.size(), 7u);
  // Seven points are placed in slots 0 to 6, so the next one goes into slot 7 at x = 7 * 60 = 420.
  EXPECT_EQ(s._currentIndex, 7);
  EXPECT_EQ(s._pointX, 420);
  EXPECT_FLOAT_EQ(s.points[6]->transform().localPosition().x, 360);
  // One unit of price is 10 high. The group is lowered by the newest point's height, which keeps
  // that point at height 0: a last price of 35 gives a point at 350 and a group at -350.
  EXPECT_FLOAT_EQ(s.points[6]->transform().localPosition().y, 10.0f * s.values.back());
  EXPECT_FLOAT_EQ(s.pointGroup->transform().localPosition().y, -10.0f * s.values.back());
  // A second open does nothing.
  Stocks().OpenButton();
  EXPECT_EQ(s.values.size(), 7u);
  // The clock's ticks step the chart every second tick.
  TimeManager::_instance->OnRefreshSec.Raise();
  // Slot 7 has just been used and the index wraps to 0. The x position does not wrap: the next
  // point reuses slot 0 at 8 * 60 = 480.
  EXPECT_EQ(s._currentIndex, 0);
  EXPECT_FLOAT_EQ(s.points[7]->transform().localPosition().x, 420);
  TimeManager::_instance->OnRefreshSec.Raise();
  EXPECT_EQ(s._currentIndex, 0);
  TimeManager::_instance->OnRefreshSec.Raise();
  EXPECT_EQ(s._currentIndex, 1);
  EXPECT_FLOAT_EQ(s.points[0]->transform().localPosition().x, 480);
  // A new value pushes out an old one, so the list stays at seven and its last entry is the price
  // in the profile.
  EXPECT_EQ(s.values.size(), 7u);
  EXPECT_EQ(s.values.back(), Record(0)->getCurrentValue());
  Stocks().CloseButton();
  TimeManager::_instance->OnRefreshSec.Raise();
  EXPECT_EQ(s._currentIndex, 1);
}

TEST_F(Casino, ChartBandsAlternateLinesJoinPointsAndTheProfitTotals) {
  platform::SceneObject::Create(std::string(TimeManager::kObjectName)).Add<TimeManager>();
  View().group->SetActive(true);
  Stocks().OpenButton();
  StockAnimationHandler& s = Stock(0);
  ASSERT_GE(s.colors.size(), 2u);
  ASSERT_NE(s.colors[0], s.colors[1]);
  // Even bands take the second colour and odd bands the first.
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(s.colorFrames[k]->color(), s.colors[k % 2 == 0 ? 1 : 0]) << k;
  // The line of a slot reaches the next point, turned towards it.
  for (size_t k = 0; k < 6; ++k) {
    // The seventh slot has no next point yet, hence six lines. If the price rises by 3, the next
    // point is 60 right and 30 up: a length of about 67.1 and a turn of about 26.6 degrees.
    platform::Vec3 a = s.points[k]->transform().localPosition();
    platform::Vec3 b = s.points[k + 1]->transform().localPosition();
    float length = std::hypot(b.x - a.x, b.y - a.y);
    EXPECT_NEAR(s.lines[k]->size().x, length, 0.01f) << k;
    EXPECT_NEAR(s.lines[k]->size().y, 10.0f, 0.01f) << k;
    float turn = s.lines[k]->transform().localEulerAngles().z;
    float want = std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
    // The remainder brings the difference into -180 to 180, so a falling line matches whether its
    // angle reads -20 or 340.
    EXPECT_NEAR(std::remainder(turn - want, 360.0f), 0.0f, 0.1f) << k;
  }
  // A step scrolls the chart one point to the left over a second.
  TimeManager::_instance->OnRefreshSec.Raise();
  // A little more than the second the scroll takes, so the group has come to rest one point
  // spacing of 60 to the left.
  Step(1.1f);
  EXPECT_NEAR(s.allGroup->transform().localPosition().x, -60.0f, 0.01f);
  // The screen's profit is the sum over both stocks, coloured by its sign.
  auto hold = [](int i, int32_t paid, int32_t now) {
    // Writes a held block straight into the profile without spending coins, so the profit depends
    // on these numbers alone.
    Record(i)->setHasBought(true);
    Record(i)->setBoughtCount(30);
    Record(i)->setBoughtValue(paid);
    Record(i)->setCurrentValue(now);
  };
  // Gains 2 * 30 = 60 on the first stock and loses 5 * 30 = 150 on the second, -90 together. With
  // the second back at its bought price, 60 is left.
  hold(0, 10, 12);
  hold(1, 40, 35);
  Stocks().OnRefreshSec();
  EXPECT_EQ(Stocks().profitText->text(), "-90");
  EXPECT_EQ(Stocks().profitText->color(), platform::Color::red());
  hold(1, 40, 40);
  Stocks().OnRefreshSec();
  EXPECT_EQ(Stocks().profitText->text(), "60");
  EXPECT_EQ(Stocks().profitText->color(), platform::Color::green());
}

// ---- sic bo ------------------------------------------------------------------------------

TEST_F(Casino, SicBoWinnersAndNetResults) {
  using D = DiceResult;
  // The dice add up to 10 here and to 9 in the next case, the two sides of the border between big
  // and small.
  EXPECT_EQ(SicBoGameHandler::Result({6, 3, 1}), D::Big);
  EXPECT_EQ(SicBoGameHandler::Result({6, 2, 1}), D::Small);
  // These also add up to 9, yet the triple is checked ahead of the sum.
  EXPECT_EQ(SicBoGameHandler::Result({3, 3, 3}), D::AnyTriple);
  // Rates and stakes share one order: small, big, triple.
  std::array<int32_t, 3> rates{1, 1, 3};
  EXPECT_EQ(SicBoGameHandler::NetResult(D::Small, {500, 500, 0}, rates), 0);
  // The triple wins 100 * 3 and the 1000 on big is lost, so 300 - 1000 = -700. Below, big wins
  // 1000 and the 100 on small is lost, which gives 900.
  EXPECT_EQ(SicBoGameHandler::NetResult(D::AnyTriple, {0, 1000, 100}, rates), -700);
  EXPECT_EQ(SicBoGameHandler::NetResult(D::Big, {100, 1000, 0}, rates), 900);
}

TEST_F(Casino, SicBoTableLimitsAndCoinCover) {
  Money(300);
  SicBo().OpenButton();
  EXPECT_EQ(SicBo().bonusValueText[2]->text(), "X 3");
  // The coin selected on opening is worth 100. Three bets use up the 300, and the fourth is
  // refused with a toast and leaves the stake as it was.
  for (int i = 0; i < 4; ++i) SicBo().SelectInvestBox(0);
  EXPECT_EQ(SicBo().investments[0], 300);
  EXPECT_EQ(Toast(), "t5001");
  SicBo().CleanButton();
  Money(20000);
  SicBo().SwitchSelectedCoinButton(2);
  // Nine coins of 1000 and one of 500 make 9500. The table limit counts all boxes together, so
  // 1000 more on another box is refused.
  for (int i = 0; i < 9; ++i) SicBo().SelectInvestBox(1);
  SicBo().SwitchSelectedCoinButton(1);
  SicBo().SelectInvestBox(1);
  EXPECT_EQ(SicBo().totalInvest(), 9500);
  SicBo().SwitchSelectedCoinButton(2);
  SicBo().SelectInvestBox(0);
  EXPECT_EQ(Toast(), "t5011: 10000");
  SicBo().SwitchSelectedCoinButton(1);
  SicBo().SelectInvestBox(0);
  // A bet that lands exactly on the limit is still taken.
  EXPECT_EQ(SicBo().totalInvest(), 10000);
  // The stake's text is read after a pause, while cleaning below shows 0 with no frame in between.
  Step(0.6f);
  EXPECT_EQ(SicBo().investmentTexts[0]->text(), "$500");
  SicBo().CleanButton();
  EXPECT_EQ(SicBo().investmentTexts[0]->text(), "0");
  // Rolling with no bet.
  SicBo().StartButton();
  EXPECT_EQ(Toast(), "t5010");
}

TEST_F(Casino, SicBoRollBooksItsResultAtTheEvaluation) {
  Money(2000);
  View().group->SetActive(true);
  SicBo().OpenButton();
  SicBo().SelectInvestBox(0);  // 100 on small
  SicBo().SwitchSelectedCoinButton(2);
  SicBo().SelectInvestBox(1);  // 1000 on big
  SicBo().StartButton();
  EXPECT_FALSE(SicBo()._isDone);
  SicBo().EndGameButton();  // ignored while rolling
  // Together with the 0.6 s below this brackets the result, due 3.5 s after the start: not there
  // at 3.45 s, there at 4.05 s.
  Step(3.45f);
  EXPECT_FALSE(SicBo()._isDone);  // the band opens in 0.5 s, the result comes 3 s later
  Step(0.6f);
  EXPECT_TRUE(SicBo()._isDone);
  int32_t sum = SicBo().diceValues[0] + SicBo().diceValues[1] + SicBo().diceValues[2];
  for (int32_t f : SicBo().diceValues) EXPECT_TRUE(f >= 1 && f <= 6);
  // The dice are random here, so the expected net comes from the faces that fell: 900 for big,
  // -900 for small, -1100 for a triple. The 2000 coins cover the worst case.
  int64_t net = SicBoGameHandler::NetResult(SicBoGameHandler::Result(SicBo().diceValues), {100, 1000, 0},
                                            {1, 1, 3});
  EXPECT_EQ(SicBo()._tempRevenue, net);
  EXPECT_EQ(GameData::coin(), 2000 + net);
  EXPECT_EQ(GameData::displayCoin, 2000 + net);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::SicBoGameRevenue), net);
  EXPECT_FALSE(SicBo().diceResult->text().empty());
  EXPECT_NE(sum, 0);
  // Closing before the end of the game loses nothing.
  SicBo().CloseButton();
  EXPECT_EQ(GameData::coin(), 2000 + net);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::SicBoGameRevenue), net);
}

TEST_F(Casino, SicBoEndGameShowsTheResultAndClears) {
  Money(2000);
  SicBo().OpenButton();
  SicBo().SwitchSelectedCoinButton(2);
  SicBo().SelectInvestBox(1);
  // Setting the dice and calling Evaluation directly skips the roll and its chance. The sum of 15
  // would be big if it were not a triple.
  SicBo().diceValues = {5, 5, 5};
  SicBo().Evaluation();  // big loses to the triple
  EXPECT_EQ(GameData::coin(), 1000);
  Step(0.6f);
  SicBo().EndGameButton();
  ASSERT_EQ(Floats(SicBo().object()).size(), 1u);
  EXPECT_EQ(Floats(SicBo().object())[0].text, "-1000");
  EXPECT_EQ(Floats(SicBo().object())[0].colour, platform::Color::red());
  EXPECT_EQ(SicBo().revenueText->text(), "-1000");
  EXPECT_EQ(SicBo().totalInvest(), 0);
  // Still one loss of 1000: the evaluation booked it, and ending the game shows it without booking
  // it again.
  EXPECT_EQ(GameData::getCountingData(CountingDataType::SicBoGameRevenue), -1000);
  // Ending with no roll books 0.
  SicBo().EndGameButton();
  EXPECT_EQ(Floats(SicBo().object()).back().text, "0");
  EXPECT_EQ(GameData::getCountingData(CountingDataType::SicBoGameRevenue), -1000);
}

TEST_F(Casino, SicBoRollAgainNeedsTheCoinsForTheSameBets) {
  Money(1000);
  SicBo().OpenButton();
  SicBo().SwitchSelectedCoinButton(2);
  SicBo().SelectInvestBox(1);
  // A sum of 4 is small, so the whole balance on big is lost. The game is not ended, which leaves
  // the bets on the table for the next roll.
  SicBo().diceValues = {1, 1, 2};
  SicBo().Evaluation();
  Step(0.6f);
  EXPECT_EQ(GameData::coin(), 0);
  SicBo().StartButton();
  EXPECT_EQ(Toast(), "t5001");
  // The refused start leaves the game in its finished state, with no roll begun.
  EXPECT_TRUE(SicBo()._isDone);
  EXPECT_GE(GameData::coin(), 0);
}

// Ending the game puts the shown balance on the coin figure at once; the
// count-up then runs from the old figure to the new one.
TEST_F(Casino, SicBoEndGameShowsTheBalanceThenCountsUp) {
  Money(2000);
  SicBo().OpenButton();
  SicBo().SwitchSelectedCoinButton(2);
  SicBo().SelectInvestBox(1);
  SicBo().diceValues = {6, 5, 4};  // big wins 1000
  SicBo().Evaluation();
  Step(0.6f);
  SicBo().EndGameButton();
  EXPECT_EQ(SicBo().coinText->text(), BuildingUi::Money(GameData::displayCoin));
  // Six frames into the count the figure has not reached 3000; after 0.6 s in all it has.
  Step(0.1f);
  EXPECT_NE(SicBo().coinText->text(), BuildingUi::Money(3000));  // counting
  Step(0.5f);
  EXPECT_EQ(SicBo().coinText->text(), BuildingUi::Money(3000));
  EXPECT_EQ(GameData::coin(), 3000);
}

// ---- the slot machine ----------------------------------------------------------------------

TEST_F(Casino, SlotPayoutsBySymbols) {
  // Symbols of the three reels from left to right and the multiple of the bet they pay, 0 for a
  // loss.
  struct Case {
    int32_t a, b, c;
    int64_t times;
  };
  // Besides three of a kind, symbol 0 pays when it leads from the first reel: one pays double and
  // two pay triple, so 0, 0, 4 on a bet of 100 gives 300. In 5, 0, 0 it does not lead and pays
  // nothing.
  for (Case c : {Case{0, 0, 0, 4}, Case{1, 1, 1, 8}, Case{2, 2, 2, 10}, Case{3, 3, 3, 12}, Case{4, 4, 4, 14},
                 Case{5, 5, 5, 16}, Case{6, 6, 6, 100}, Case{0, 0, 4, 3}, Case{0, 5, 5, 2}, Case{5, 0, 0, 0},
                 Case{1, 1, 0, 0}})
    EXPECT_EQ(SlotMachineHandler::Payout(c.a, c.b, c.c, 100), 100 * c.times) << c.a << c.b << c.c;
}

TEST_F(Casino, SlotSpinTakesTheBetAndPaysTheWholePayout) {
  Money(150);
  Slot().OpenButton();
  // This coin is worth 200, more than the 150 held; the one chosen further down is worth 500.
  Slot().SwitchSelectedCoinButton(1);
  Slot().StartButton();
  EXPECT_EQ(Toast(), "t5001");
  Money(1000);
  Slot().SwitchSelectedCoinButton(2);
  Slot().StartButton();
  // The bet leaves the balance at the start of the spin, before the reels have a result.
  EXPECT_EQ(GameData::coin(), 500);
  EXPECT_EQ(Slot().revenueText->text(), "-500");
  EXPECT_FALSE(Slot()._isDone);
  Slot().CloseButton();  // ignored during a spin
  EXPECT_TRUE(Slot().object().activeSelf());
  for (auto& reel : Slot().machineBoxes) {
    // The whole strip gets symbol 6, so the result does not depend on where the reel stands.
    reel->slotsItemIds.assign(reel->slotsItemIds.size(), 6);
    reel->_isDone = true;
  }
  Slot().EndGameButton();
  // Three sixes pay 100 * 500 = 50000. The revenue text shows this less the bet, 49500, while the
  // counter takes the full payout.
  EXPECT_EQ(GameData::coin(), 500 + 50000);
  EXPECT_EQ(Slot().revenueText->text(), "49500");
  EXPECT_EQ(GameData::getCountingData(CountingDataType::SlotMachineRevenue), 50000);
  EXPECT_TRUE(Slot()._isDone);
  Slot().EndGameButton();  // a second evaluation is ignored
  EXPECT_EQ(GameData::coin(), 50500);
}

TEST_F(Casino, SlotLossBooksMinusTheBet) {
  Money(1000);
  Slot().OpenButton();
  Slot().SwitchSelectedCoinButton(1);
  Slot().StartButton();
  // A pair of ones with a 0 on the last reel pays nothing, so the bet of 200 is the whole loss.
  std::vector<int32_t> symbols{1, 1, 0};
  for (size_t r = 0; r < 3; ++r) {
    auto& reel = *Slot().machineBoxes[r];
    reel.slotsItemIds.assign(reel.slotsItemIds.size(), symbols[r]);
  }
  Slot().EndGameButton();
  EXPECT_EQ(GameData::coin(), 800);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::SlotMachineRevenue), -200);
  EXPECT_EQ(Slot().revenueText->text(), "-200");
  EXPECT_EQ(Floats(Slot().object()).size(), 1u);  // only the bet's red text at the start
}

TEST_F(Casino, ReelsStopOneAfterAnotherThenSlowDown) {
  Money(1000);
  View().group->SetActive(true);
  Slot().OpenButton();
  Slot().StartButton();
  Step(0.5f);
  Slot().machineBoxes[0]->StopAnimation();
  Slot().machineBoxes[0]->StopAnimation();  // twice: nothing more
  Step(0.5f);
  Slot().machineBoxes[1]->StopAnimation();
  Step(0.5f);
  Slot().machineBoxes[2]->StopAnimation();
  EXPECT_FALSE(Slot()._isDone);
  // Still turning 2.15 s after the last reel was told to stop; the next 0.6 s must bring the end.
  Step(0.15f + 0.2f + 0.8f + 1.0f);
  EXPECT_FALSE(Slot()._isDone);
  Step(0.6f);
  EXPECT_TRUE(Slot()._isDone);
  // The symbols are left to chance, so the payout is worked out from the reels' own results. The
  // bet is 100, the coin selected on opening.
  int64_t payout = SlotMachineHandler::Payout(Slot().machineBoxes[0]->currentItemId(),
                                              Slot().machineBoxes[1]->currentItemId(),
                                              Slot().machineBoxes[2]->currentItemId(), 100);
  EXPECT_EQ(GameData::coin(), 900 + payout);
}

TEST_F(Casino, SlotReelLayoutAndTheBetHeldDuringASpin) {
  Money(1000);
  View().group->SetActive(true);
  Slot().OpenButton();
  Slot().SwitchSelectedCoinButton(2);
  // A fresh reel: icons 80 apart from -80, the result on the third, each showing its symbol.
  for (auto& reel : Slot().machineBoxes) {
    // The third icon stands at -80 + 2 * 80 = 80, the height of the pay line.
    EXPECT_EQ(reel->currentIndex, 2);
    EXPECT_EQ(reel->movePoint->transform().localPosition().y, 0.0f);
    ASSERT_EQ(reel->slotsItemIds.size(), reel->slotsIcons.size());
    for (size_t i = 0; i < reel->slotsIcons.size(); ++i) {
      EXPECT_EQ(reel->slotsIcons[i]->transform().localPosition().y, -80.0f + 80.0f * static_cast<float>(i));
      EXPECT_EQ(reel->slotsIcons[i]->sprite(), Slot().slotImages[static_cast<size_t>(reel->slotsItemIds[i])]);
    }
  }
  Slot().StartButton();
  EXPECT_EQ(GameData::coin(), 500);
  Slot().SwitchSelectedCoinButton(0);  // ignored during a spin
  EXPECT_EQ(Slot()._selectedCoinIndex, 2);
  Step(0.5f);
  Slot().machineBoxes[0]->StopAnimation();
  Slot().machineBoxes[1]->StopAnimation();
  Step(0.3f);
  Slot().machineBoxes[2]->StopAnimation();
  Step(3.0f);
  ASSERT_TRUE(Slot()._isDone);
  // The reels keep their symbols: the result icon still shows the symbol paid on.
  for (auto& reel : Slot().machineBoxes) {
    auto at = static_cast<size_t>(reel->currentIndex);
    EXPECT_EQ(reel->slotsIcons[at]->sprite(), Slot().slotImages[static_cast<size_t>(reel->currentItemId())]);
  }
  // The next spin takes the same bet.
  Slot().StartButton();
  // The first spin's symbols can still be read after the second start, as no frame has run since.
  // Even if that spin paid nothing, the 500 left cover the same bet.
  EXPECT_EQ(GameData::coin(), 500 + SlotMachineHandler::Payout(Slot().machineBoxes[0]->currentItemId(),
                                                               Slot().machineBoxes[1]->currentItemId(),
                                                               Slot().machineBoxes[2]->currentItemId(), 500) - 500);
}

// The pay line is where the result icon stands after the reset, 80 up the
// reel. After any number of steps the icon on it is the result icon and
// shows the symbol paid on, and the strip stays one unbroken column.
TEST_F(Casino, AReelPaysTheSymbolOnItsLineAfterAnyNumberOfSteps) {
  Money(100000);
  View().group->SetActive(true);
  Slot().OpenButton();
  // The symbol of the icon on reel r's pay line, -1 when none stands there.
  auto lineSymbol = [this](size_t r) {
    // Icons are placed inside the strip and the strip moves as a whole, so the height on screen is
    // the sum of both. The half unit of tolerance allows for positions reached by animation.
    SlotMachineBoxAnimation& reel = *Slot().machineBoxes[r];
    for (auto& icon : reel.slotsIcons) {
      float y = icon->transform().localPosition().y + reel.movePoint->transform().localPosition().y;
      if (std::fabs(y - 80.0f) < 0.5f) {
        auto at = std::find(Slot().slotImages.begin(), Slot().slotImages.end(), icon->sprite());
        return static_cast<int32_t>(at - Slot().slotImages.begin());
      }
    }
    return -1;
  };
  SlotMachineBoxAnimation& reel = *Slot().machineBoxes[0];
  for (int32_t steps = 0; steps <= 11; ++steps) {
    // Each count starts from a reset reel, so a failure names the number of steps that caused it.
    reel.Init();
    for (int32_t s = 1; s <= steps; ++s) {
      // One step: the strip 80 lower, then the recycle.
      reel._moveLocalYpos = -80.0f * static_cast<float>(s);
      reel.movePoint->transform().SetLocalPosition({0, reel._moveLocalYpos, 0});
      reel.NextSlot();
    }
    std::vector<float> heights;
    for (auto& icon : reel.slotsIcons)
      heights.push_back(icon->transform().localPosition().y + reel.movePoint->transform().localPosition().y);
    std::sort(heights.begin(), heights.end());
    // Exact comparison works because the hand-made steps keep each height a whole multiple of 80.
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_EQ(heights[i] - heights[i - 1], 80.0f) << steps;
    // A step lowers the strip by 80, so the lowest icon would end at -160. It has to be moved to
    // the top for the column to start at -80 again.
    EXPECT_EQ(heights.front(), -80.0f) << steps;
    float y = reel.slotsIcons[static_cast<size_t>(reel.currentIndex)]->transform().localPosition().y +
              reel.movePoint->transform().localPosition().y;
    EXPECT_EQ(y, 80.0f) << steps;
    EXPECT_EQ(lineSymbol(0), reel.currentItemId()) << steps;
  }

  // Whole spins with the reels stopped after different numbers of steps pay
  // the symbols the player sees on the line.
  Slot().CloseButton();
  // The first reel stops after 3, 18, 27, 36 or 45 frames, so the stop catches the strip at
  // different points of its travel.
  for (float first : {0.05f, 0.3f, 0.45f, 0.6f, 0.75f}) {
    Slot().OpenButton();
    // Read before the start, which takes the bet of 100.
    int64_t before = GameData::coin();
    Slot().StartButton();
    Step(first);
    Slot().machineBoxes[0]->StopAnimation();
    Step(0.15f);
    Slot().machineBoxes[1]->StopAnimation();
    Step(0.3f);
    Slot().machineBoxes[2]->StopAnimation();
    Step(3.5f);
    ASSERT_TRUE(Slot()._isDone) << first;
    // The payout is worked out from the icons seen on the line rather than the reels' stored
    // results, so a strip that shows one symbol and pays another fails here.
    int64_t paid = SlotMachineHandler::Payout(lineSymbol(0), lineSymbol(1), lineSymbol(2), 100);
    EXPECT_EQ(GameData::coin(), before - 100 + paid) << first;
    for (size_t r = 0; r < 3; ++r) EXPECT_EQ(lineSymbol(r), Slot().machineBoxes[r]->currentItemId()) << first << r;
  }
}

}  // namespace
}  // namespace game
