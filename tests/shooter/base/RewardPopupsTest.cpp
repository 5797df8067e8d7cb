/*
 * Checks two sources of rewards: an ally whose reward codes are paid one per opening, and a login
 * bonus that moves through a cycle of days. A payment is observed twice, in the user's stock,
 * coins, gems or settings and in the text of the popup's label. The login bonus keeps its progress
 * in the LoginDay and LastLoginDay settings, so separate popups made by one test continue the same
 * cycle. The fixture's clock is set by hand, which makes due times exact.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/base/Random.h"
#include "shooter/base/BaseFixture.h"
#include "shooter/base/DailyBonusScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/base/TobrinSupportScript.h"

namespace game {
namespace {

class Rewards : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    // The text repeats its own id and leaves <Num> for the number, so a label such as "14000007
    // x2" proves both which text was chosen and what was filled in.
    for (int32_t id = 14000000; id <= 14000012; ++id) GameLanguageManager::languageMap[id] = std::to_string(id) + " x<Num>";
  }
  UserSetting& Setting(int32_t id) { return *StaticHelper::GetUserSetting(id); }
  UserWeapon& W(int32_t id) { return *up->getUserWeaponMap()->at(id); }
  DailyBonusScript& NewBonus() {
    auto& obj = platform::SceneObject::Create("Bonus");
    auto& b = obj.Add<DailyBonusScript>();
    b.Reward_item = platform::SceneObject::Create("Text", &obj).Add<platform::Label>();
    return b;
  }
};

TEST_F(Rewards, TheCodeSequenceHoldsEachCodeAsOftenAsItsCount) {
  std::map<int32_t, int32_t> counts;
  for (int32_t i = 0; i < TobrinSupportScript::kCodes; ++i) ++counts[TobrinSupportScript::CodeAt(i)];
  EXPECT_EQ(counts[1], 10);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(counts[31], 10);
  EXPECT_EQ(counts[58], 1);
  EXPECT_EQ(counts.size(), 23u);
  EXPECT_EQ(TobrinSupportScript::CodeAt(0), 1);
  EXPECT_EQ(TobrinSupportScript::CodeAt(84), 58);
}

TEST_F(Rewards, TheAllyPaysBombsAndBoostsAndShowsTheLook) {
  auto& obj = platform::SceneObject::Create("Ally");
  auto& ally = obj.Add<TobrinSupportScript>();
  ally.Reward_item = platform::SceneObject::Create("Text", &obj).Add<platform::Label>();
  int32_t bombs = W(2002).getAmount();
  ally.PayCode(14);
  EXPECT_EQ(W(2002).getAmount(), bombs + 4);
  EXPECT_EQ(ally.Reward_item->text(), "14000007 x2");

  // The boost setting holds its end as a date. A boost with 1800 s left is extended from that end,
  // giving 9000 s, while one that ended 1800 s ago restarts from now and gets its full 3600 s.
  Setting(UserKey::DamageBoost).setDoubleValue(OleIn(1800));
  ally.PayCode(56);
  EXPECT_NEAR(ShopJobQueue::SecondsUntil(Setting(UserKey::DamageBoost).getDoubleValue()), 1800 + 7200, 0.01);
  EXPECT_EQ(ally.Reward_item->text(), "14000011 x4");
  Setting(UserKey::SpeedBoost).setDoubleValue(OleIn(-1800));
  ally.PayCode(57);
  EXPECT_NEAR(ShopJobQueue::SecondsUntil(Setting(UserKey::SpeedBoost).getDoubleValue()), 3600, 0.01);

  // Each opening pays one reward.
  EXPECT_FALSE(obj.activeSelf());
  ally.OpenInstant();
  int32_t firstCode = ally.lastCode;
  ally.OpenInstant();
  EXPECT_EQ(ally.openCount, 2);
  EXPECT_TRUE(obj.activeSelf());
  EXPECT_NE(firstCode, 0);
  EXPECT_NE(ally.lastCode, 0);
}

TEST_F(Rewards, TheLoginBonusPaysOncePerDayFromFourInTheMorning) {
  clock->Set(platform::DateTime(2026, 3, 1, 23, 59, 0));
  int64_t coins = up->getUserCoins();
  auto& first = NewBonus();
  first.Setup();
  EXPECT_EQ(first.paidDay, 0);
  EXPECT_EQ(up->getUserCoins(), coins + 500);
  EXPECT_EQ(first.Reward_item->text(), "14000000 x500");
  EXPECT_EQ(Setting(UserKey::LoginDay).getDoubleValue(), 1);
  EXPECT_EQ(platform::DateTime::FromOADate(Setting(UserKey::LastLoginDay).getDoubleValue()),
            platform::DateTime(2026, 3, 2, 4, 0, 0));

  clock->Set(platform::DateTime(2026, 3, 2, 3, 59, 0));
  // It is one minute before the 04:00 due time, so Setup pays nothing, leaves paidDay at -1 and
  // hides the popup.
  auto& early = NewBonus();
  early.Setup();
  EXPECT_EQ(early.paidDay, -1);
  EXPECT_FALSE(early.object().activeSelf());

  // A claim at 03:00 makes the next one due 25 hours later.
  clock->Set(platform::DateTime(2026, 3, 3, 3, 0, 0));
  int32_t med = W(1001).getAmount();
  NewBonus().Setup();
  EXPECT_EQ(W(1001).getAmount(), med + 5);
  EXPECT_EQ(platform::DateTime::FromOADate(Setting(UserKey::LastLoginDay).getDoubleValue()),
            platform::DateTime(2026, 3, 4, 4, 0, 0));
}

TEST_F(Rewards, TheCycleReturnsToDayOneAfterTheGems) {
  // Day index 6 is the last of the cycle: it pays 15 gems and wraps the index to 0 instead of
  // storing 7.
  Setting(UserKey::LoginDay).setDoubleValue(6);
  SetGems(0);
  NewBonus().Setup();
  EXPECT_EQ(up->getUserDiamond(), 15);
  EXPECT_EQ(Setting(UserKey::LoginDay).getDoubleValue(), 0);
}

TEST_F(Rewards, DayFiveGivesFourBombsWhileShowingTwo) {
  for (int32_t seed = 1; seed < 200; ++seed) {
    platform::Random::Seed(seed);
    if (platform::Random::IntRange(0, 3) == 2) continue;
    // Seeding again replays the draw just inspected, so PayDay meets the same 0 or 1. Which of the
    // two bombs is paid depends on the draw, hence the sum of both stocks.
    platform::Random::Seed(seed);
    int32_t before = W(2002).getAmount() + W(2003).getAmount();
    auto& bonus = NewBonus();
    bonus.PayDay(5);
    EXPECT_EQ(W(2002).getAmount() + W(2003).getAmount(), before + 4);
    EXPECT_TRUE(bonus.Reward_item->text() == "14000007 x2" || bonus.Reward_item->text() == "14000006 x2");
    return;
  }
  FAIL() << "no seed drew 0 or 1";
}

}  // namespace
}  // namespace game
