/*
 * Checks what a raise does when listeners change the subscriptions, lose their owner or throw.
 * Each test builds its own Event, and the listeners write to locals captured by reference, so the
 * order and number of calls show up in a list or a sum.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

TEST(Event, RaisesInSubscriptionOrderWithArguments) {
  Event<int, const std::string&> e;
  Lines seen;
  e.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
  e.Subscribe([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
  e.Raise(1, "x");
  EXPECT_EQ(seen, (Lines{"a1x", "b1x"}));
}

TEST(Event, UnsubscribeDuringRaiseSkipsLaterListener) {
  Event<> e;
  Lines seen;
  uint64_t second = 0;
  e.Subscribe([&] {
    seen.push_back("first");
    e.Unsubscribe(second);
  });
  second = e.Subscribe([&] { seen.push_back("second"); });
  e.Subscribe([&] { seen.push_back("third"); });
  e.Raise();
  // The first listener unsubscribes the same id again here; the count must still end at 2.
  e.Raise();
  EXPECT_EQ(seen, (Lines{"first", "third", "first", "third"}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, ListenerAddedDuringRaiseWaitsForNextRaise) {
  Event<> e;
  int late = 0;
  bool added = false;
  e.Subscribe([&] {
    if (!added) {
      added = true;
      e.Subscribe([&] { ++late; });
    }
  });
  e.Raise();
  EXPECT_EQ(late, 0);
  e.Raise();
  EXPECT_EQ(late, 1);
}

TEST(Event, OwnerBoundListenerDroppedAfterOwnerDestroyed) {
  Engine::Reset();
  Event<int> e;
  int total = 0;
  auto& owner = SceneObject::Create("hud");
  e.Subscribe(owner, [&](int n) { total += n; });
  e.Subscribe([&](int n) { total += 100 * n; });
  e.Raise(1);
  EXPECT_EQ(total, 101);
  DestroyNow(owner);
  e.Raise(1);
  // Only the unbound listener adds now: 101 + 100. A bound one still called would give 202.
  EXPECT_EQ(total, 201);
  EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, ThrowingListenerLeavesEventUsable) {
  Event<> e;
  int calls = 0;
  uint64_t bad = e.Subscribe([] { throw std::runtime_error("listener"); });
  e.Subscribe([&] { ++calls; });
  EXPECT_THROW(e.Raise(), std::runtime_error);
  e.Unsubscribe(bad);
  e.Raise();
  // One call, not two: the exception left the first raise before the second listener ran.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(e.Count(), 1u);
}

}  // namespace
