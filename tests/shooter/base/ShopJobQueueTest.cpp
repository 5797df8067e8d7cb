/*
 * Drives the shop job queue through its whole life: queueing upgrades and production, finishing
 * what is due, skipping for gems, and the shop's own upgrade, which holds the queue back while it
 * runs. The job in slot 0 is the running one and those behind it wait with their full durations.
 * When the running job ended some time ago, that overshoot is passed on to the waiting jobs. Tests
 * either queue through ShopJobQueue, which checks and charges, or place jobs directly with PutJob
 * to choose end times and durations freely.
 */
#include "shooter/base/ShopJobQueue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rules/VelkFormula.h"
#include "shooter/base/BaseFixture.h"

namespace game {
namespace {

class ShopJobs : public testing::BaseState {
 protected:
  // A job's double value is its end as a date and its long value is its duration in seconds; this
  // turns the former into seconds from now, negative once the end has passed.
  double EndIn(const UserSetting& job) { return ShopJobQueue::SecondsUntil(job.getDoubleValue()); }
};

TEST_F(ShopJobs, AFullQueueRefusesAFifthJobAndKeepsTheCoins) {
  auto gun = Item(0);
  auto med = Item(1);
  ASSERT_TRUE(gun && med);
  gun->setLevel(1);
  med->setLevel(1);
  // Coins are plentiful, so the fifth refusal can only come from the queue's length. The same gun
  // may fill all four slots.
  SetCoins(10000000);
  for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));
  int64_t coins = up->getUserCoins();
  EXPECT_FALSE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));
  EXPECT_EQ(up->getUserCoins(), coins);
  EXPECT_EQ(Shop(0).getProduceQueue()->size(), 4u);

  // The limit is per shop: four jobs still fit here although the first shop's queue is full.
  for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(ShopJobQueue::QueueProduce(Shop(1), *med));
  coins = up->getUserCoins();
  EXPECT_FALSE(ShopJobQueue::QueueProduce(Shop(1), *med));
  EXPECT_EQ(up->getUserCoins(), coins);
}

TEST_F(ShopJobs, RefusalsAreSilentAndChangeNothing) {
  auto gun = Item(0);
  auto coffee = Item(3);
  gun->setLevel(1);
  SetCoins(0);
  EXPECT_FALSE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));  // too few coins
  // From here on money is no obstacle, so the remaining refusals stem from the kind of shop or
  // from the gun being at its top level.
  SetCoins(10000000);
  EXPECT_FALSE(ShopJobQueue::QueueProduce(Shop(0), *gun));  // the gun shop makes no pieces
  EXPECT_FALSE(ShopJobQueue::QueueUpgrade(Shop(3), *coffee));
  gun->setLevel(UserKey::UserWeaponMaxLv);
  EXPECT_FALSE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));
  EXPECT_TRUE(Shop(0).getProduceQueue()->empty());
  EXPECT_EQ(up->getUserCoins(), 10000000);
}

TEST_F(ShopJobs, ASecondUpgradeOfTheSameGunCostsAndTakesMore) {
  auto gun = Item(0);
  gun->setLevel(2);
  SetCoins(10000000);
  float firstPrice = VelkFormula::GetWeaponUpgradeCost(*gun);
  ASSERT_TRUE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));
  EXPECT_EQ(up->getUserCoins(), 10000000 - static_cast<int64_t>(firstPrice));
  float secondPrice = VelkFormula::GetWeaponUpgradeCost(*gun);
  ASSERT_TRUE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));
  EXPECT_GT(secondPrice, firstPrice);
  // Priced as if the gun were one level higher.
  gun->setLevel(3);
  // Queued upgrades count towards the price, so the queue has to be emptied before comparing. A
  // level 2 gun with one queued upgrade is priced like a level 3 gun with none; leaving the two
  // jobs in place would price it higher still.
  Shop(0).getProduceQueue()->clear();
  EXPECT_EQ(VelkFormula::GetWeaponUpgradeCost(*gun), secondPrice);
}

TEST_F(ShopJobs, QueuedJobsKeepTheirWholeDurationsInSlotOrder) {
  auto gun = Item(0);
  gun->setLevel(2);
  SetCoins(10000000);
  // The time must be read before each queueing, because the queued upgrade already lengthens the
  // next one. Durations are stored as whole seconds, hence the truncation.
  int64_t t1 = static_cast<int64_t>(std::trunc(VelkFormula::GetWeaponUpgradeTime(*gun)));
  ASSERT_TRUE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));
  int64_t t2 = static_cast<int64_t>(std::trunc(VelkFormula::GetWeaponUpgradeTime(*gun)));
  ASSERT_TRUE(ShopJobQueue::QueueUpgrade(Shop(0), *gun));
  EXPECT_GT(t2, t1);
  EXPECT_EQ(ShopJobQueue::Job(Shop(0), 0)->getLongValue(), t1);
  EXPECT_EQ(ShopJobQueue::Job(Shop(0), 1)->getLongValue(), t2);
  EXPECT_EQ(ShopJobQueue::Job(Shop(0), 0)->getStringValue(), "Upgrade");
  EXPECT_NEAR(EndIn(*ShopJobQueue::Job(Shop(0), 0)), double(t1), 0.01);
}

TEST_F(ShopJobs, TheOvershootFinishesEveryWaitingJobThatFits) {
  UserShop& shop = Shop(1);
  auto a = Item(1, 0), b = Item(1, 1), c = Item(1, 2), d = Item(1, 3);
  ASSERT_TRUE(a && b && c && d);
  for (auto* w : {&a, &b, &c, &d}) (*w)->setLevel(1);
  // The running job ended 100 s ago. The 30 s job fits and leaves 70 s; the 300 s job does not fit
  // and becomes the running one with 300 - 70 = 230 s left; the 50 s job behind it still fits into
  // those 70 s and finishes. The end of 500 given to the waiting jobs plays no part.
  PutJob(shop, 0, *a, "Produce", -100, 60);
  PutJob(shop, 1, *b, "Produce", 500, 30);
  PutJob(shop, 2, *c, "Upgrade", 500, 300);
  PutJob(shop, 3, *d, "Produce", 500, 50);
  int32_t aAmount = a->getAmount(), bAmount = b->getAmount(), dAmount = d->getAmount();
  EXPECT_FALSE(ShopJobQueue::FinishDue(shop));
  EXPECT_EQ(a->getAmount(), aAmount + 1);
  EXPECT_EQ(b->getAmount(), bAmount + 1);
  EXPECT_EQ(d->getAmount(), dAmount + 1);
  EXPECT_EQ(c->getLevel(), 1);
  ASSERT_EQ(shop.getProduceQueue()->size(), 1u);
  auto running = ShopJobQueue::Job(shop, 0);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->getId(), c->getId());
  EXPECT_NEAR(EndIn(*running), 230.0, 0.01);
}

TEST_F(ShopJobs, AWaitingJobOfExactlyTheOvershootFinishes) {
  UserShop& shop = Shop(2);
  auto a = Item(2, 0), b = Item(2, 1);
  ASSERT_TRUE(a && b);
  PutJob(shop, 0, *a, "Upgrade", -40, 60);
  // The comparison includes equality: an overshoot of 40 s completes a waiting job of 40 s and
  // leaves nothing behind.
  PutJob(shop, 1, *b, "Upgrade", 900, 40);
  int32_t aLv = a->getLevel(), bLv = b->getLevel();
  ShopJobQueue::FinishDue(shop);
  EXPECT_EQ(a->getLevel(), aLv + 1);
  EXPECT_EQ(b->getLevel(), bLv + 1);
  EXPECT_TRUE(shop.getProduceQueue()->empty());
}

TEST_F(ShopJobs, AJobNotYetDueStays) {
  UserShop& shop = Shop(1);
  auto a = Item(1);
  PutJob(shop, 0, *a, "Produce", 5, 60);
  int32_t amount = a->getAmount();
  ShopJobQueue::FinishDue(shop);
  EXPECT_EQ(a->getAmount(), amount);
  EXPECT_EQ(shop.getProduceQueue()->size(), 1u);
}

TEST_F(ShopJobs, SkippingCostsAGemPerStartedMinuteAndRestartsTheNextJob) {
  struct Case {
    double left;
    int32_t gems;
  };
  // Seconds are rounded up to whole minutes: 59.5 s cost 1 gem, 60.5 s cost 2, and even 0.2 s cost
  // 1.
  for (Case c : {Case{59.5, 1}, Case{60.5, 2}, Case{0.2, 1}, Case{3599.9, 60}}) {
    UserShop& shop = Shop(1);
    shop.getProduceQueue()->clear();
    auto a = Item(1, 0), b = Item(1, 1);
    PutJob(shop, 0, *a, "Produce", c.left, 100);
    PutJob(shop, 1, *b, "Produce", -1000, 300);
    EXPECT_EQ(ShopJobQueue::SkipCost(shop), c.gems) << c.left;
    // One gem short, the skip must leave both the queue and the gems as they were.
    SetGems(c.gems - 1);
    EXPECT_FALSE(ShopJobQueue::SkipRunning(shop));
    EXPECT_EQ(shop.getProduceQueue()->size(), 2u);
    EXPECT_EQ(up->getUserDiamond(), c.gems - 1);
    SetGems(c.gems);
    int32_t amount = a->getAmount();
    EXPECT_TRUE(ShopJobQueue::SkipRunning(shop));
    EXPECT_EQ(up->getUserDiamond(), 0);
    EXPECT_EQ(a->getAmount(), amount + 1);
    ASSERT_EQ(shop.getProduceQueue()->size(), 1u);
    // No overshoot carries: the next job starts with its whole duration.
    EXPECT_NEAR(EndIn(*ShopJobQueue::Job(shop, 0)), 300.0, 0.01);
  }
}

TEST_F(ShopJobs, TheShopsOwnUpgradeStartsSkipsAndCancels) {
  UserShop& shop = Shop(2);
  // At level 3 the upgrade costs 4 coins and takes 180 s, so 3 coins are refused and 4 are spent
  // to the last one.
  shop.setLevel(3);
  SetCoins(3);
  EXPECT_FALSE(ShopJobQueue::StartShopUpgrade(shop));
  EXPECT_EQ(shop.getBuildStatus(), 0);
  SetCoins(4);
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(shop));
  EXPECT_EQ(up->getUserCoins(), 0);
  EXPECT_EQ(shop.getBuildStatus(), 1);
  EXPECT_NEAR(ShopJobQueue::SecondsUntil(shop.getFinishTime()), 180.0, 0.01);

  // Cancelling refunds the share of the price for the time already passed.
  clock->AdvanceSeconds(1);
  ShopJobQueue::CancelShopUpgrade(shop);
  EXPECT_EQ(up->getUserCoins(), 0);
  EXPECT_EQ(shop.getBuildStatus(), 0);
  EXPECT_EQ(shop.getLevel(), 3);

  SetCoins(4);
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(shop));
  clock->AdvanceSeconds(120);
  ShopJobQueue::CancelShopUpgrade(shop);
  EXPECT_EQ(up->getUserCoins(), 2);

  SetCoins(4);
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(shop));
  // With 90 s left the skip costs 2 gems, so a single gem is refused; another 60 s later only 30 s
  // remain and that gem is enough.
  clock->AdvanceSeconds(90);
  EXPECT_EQ(VelkFormula::GetShopGemToSkip(shop), 2.0f);
  SetGems(1);
  EXPECT_FALSE(ShopJobQueue::SkipShopUpgrade(shop));
  EXPECT_EQ(shop.getBuildStatus(), 1);
  clock->AdvanceSeconds(60);
  EXPECT_EQ(VelkFormula::GetShopGemToSkip(shop), 1.0f);
  EXPECT_TRUE(ShopJobQueue::SkipShopUpgrade(shop));
  EXPECT_EQ(up->getUserDiamond(), 0);
  EXPECT_EQ(shop.getLevel(), 4);
  EXPECT_EQ(shop.getBuildStatus(), 0);
}

TEST_F(ShopJobs, JobsWaitForTheShopsUpgradeAndThenCarryTheOvershoot) {
  UserShop& shop = Shop(1);
  auto a = Item(1, 0), b = Item(1, 1);
  SetCoins(100);
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(shop));  // level 1: 60 s
  PutJob(shop, 0, *a, "Produce", -10, 60);
  PutJob(shop, 1, *b, "Produce", 900, 40);
  int32_t amount = a->getAmount();
  EXPECT_FALSE(ShopJobQueue::FinishDue(shop));
  EXPECT_EQ(a->getAmount(), amount);
  clock->AdvanceSeconds(60);
  // One call does one kind of work. The call that completes the shop's upgrade returns true and
  // leaves the jobs alone; the next one handles the queue and returns false even though it
  // finishes jobs.
  EXPECT_TRUE(ShopJobQueue::FinishDue(shop));
  EXPECT_EQ(shop.getLevel(), 2);
  EXPECT_EQ(a->getAmount(), amount);
  EXPECT_FALSE(ShopJobQueue::FinishDue(shop));
  EXPECT_EQ(a->getAmount(), amount + 1);
  EXPECT_TRUE(shop.getProduceQueue()->empty());  // 70 s overshoot covers the 40 s job
}

}  // namespace
}  // namespace game
