/*
 * Advances delayed calls frame by frame and compares what they noted, often with the frame number,
 * to an exact list. The fixture resets the engine, empties the shared journal and creates one
 * Caller. Callbacks then write to the journal while Steps moves time on, and TakeJournal returns
 * the lines and empties it. With 60 steps to a second, a delay turns into a frame count: 0.5 s is
 * 30 frames at scale 1.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Probe.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/internal/CallScheduler.h"

using namespace platform;
using coretest::Note;
using coretest::TakeJournal;

namespace {

constexpr float kStep = 1.0f / 60;
using Lines = std::vector<std::string>;

void Steps(int n) {
  for (int i = 0; i < n; ++i) Engine::Step(kStep);
}

// Reads Time::frame when called, so a callback must call it in its own body to note the frame it
// ran in.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frame); }

class Caller : public Component {
 public:
  int ticks = 0;
  bool scheduleInUpdate = false;
  void OnUpdate() override {
    if (scheduleInUpdate) {
      scheduleInUpdate = false;
      Schedule("Zero", 0.0f, [] { Note(At("zero")); });
    }
  }
  // Re-schedules itself from inside its own body.
  void Tick() {
    ++ticks;
    Schedule("Tick", 0.1f, [this] { Tick(); });
  }
};

struct CallFixture : ::testing::Test {
  void SetUp() override {
    Engine::Reset();
    TakeJournal();
    caller = &SceneObject::Create("caller").Add<Caller>();
  }
  Caller* caller = nullptr;
};

TEST_F(CallFixture, DelayZeroFromInsideAFrameRunsNextFrame) {
  Steps(1);
  // OnUpdate of frame 2 schedules the zero-delay call; it has to wait for frame 3 and not run
  // later in frame 2.
  caller->scheduleInUpdate = true;
  Steps(1);
  EXPECT_EQ(TakeJournal(), Lines{});
  Steps(1);
  EXPECT_EQ(TakeJournal(), Lines{"zero@3"});
}

TEST_F(CallFixture, DelaysFollowScaledTime) {
  caller->Schedule("Fire", 0.5f, [] { Note(At("fire")); });
  Time::scale = 0.0f;
  Steps(60);
  EXPECT_TRUE(caller->IsScheduled("Fire"));
  Time::scale = 0.5f;
  // At half scale a step adds 1/120 s: 59 steps give about 0.492 s and the 60th reaches 0.5 s. The
  // 60 frames at scale 0 added nothing, hence frame 120.
  Steps(59);
  EXPECT_EQ(TakeJournal(), Lines{});
  Steps(1);
  EXPECT_EQ(TakeJournal(), Lines{"fire@120"});
  EXPECT_FALSE(caller->IsScheduled("Fire"));
}

TEST_F(CallFixture, KeepRunningWhileInactiveOrDisabled) {
  caller->Schedule("A", 0.1f, [] { Note("a"); });
  caller->Schedule("B", 0.2f, [] { Note("b"); });
  caller->object().SetActive(false);
  // 7 frames pass 0.1 s while the object is inactive; 6 more make 13, past 0.2 s, while only the
  // component is disabled.
  Steps(7);
  caller->object().SetActive(true);
  caller->SetEnabled(false);
  Steps(6);
  EXPECT_EQ(TakeJournal(), (Lines{"a", "b"}));
}

TEST_F(CallFixture, EndWhenComponentOrObjectIsDestroyed) {
  caller->Schedule("A", 0.1f, [] { Note("a"); });
  auto& other = SceneObject::Create("other").Add<Caller>();
  other.ScheduleRepeating("R", 0.0f, 0.05f, [] { Note("r"); });
  DestroyNow(*caller);
  Destroy(other.object());
  Steps(20);
  EXPECT_EQ(TakeJournal(), Lines{"r"});  // the frame of the request still runs it
  EXPECT_EQ(CallScheduler::Count(), 0u);
}

TEST_F(CallFixture, CallReschedulingItselfKeepsGoing) {
  caller->Schedule("Tick", 0.1f, [this] { caller->Tick(); });
  // 0.1 s is 6 frames, so ten runs take 60; frame 61 is spare and too early for an eleventh.
  Steps(61);  // a little over one second
  EXPECT_EQ(caller->ticks, 10);
  EXPECT_TRUE(caller->IsScheduled("Tick"));
  caller->Unschedule("Tick");
  Steps(30);
  EXPECT_EQ(caller->ticks, 10);
}

TEST_F(CallFixture, RepeatingCallsAndUnschedule) {
  caller->ScheduleRepeating("Beat", 0.5f, 0.25f, [] { Note(At("beat")); });
  caller->Schedule("Other", 5.0f, [] { Note("other"); });
  Steps(60);
  EXPECT_EQ(TakeJournal(), (Lines{"beat@30", "beat@45", "beat@60"}));
  EXPECT_TRUE(caller->IsScheduled("Beat"));
  caller->Unschedule("Beat");
  EXPECT_FALSE(caller->IsScheduled("Beat"));
  EXPECT_TRUE(caller->IsScheduled());
  caller->UnscheduleAll();
  EXPECT_FALSE(caller->IsScheduled());
  Steps(400);
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST_F(CallFixture, UnscheduleFromInsideRepeatingBodyStopsIt) {
  int runs = 0;
  caller->ScheduleRepeating("Count", 0.0f, 0.0f, [&runs, this] {
    // The comparison matches once, so any run after the third would leave the count above 3.
    if (++runs == 3) caller->Unschedule("Count");
  });
  Steps(10);
  EXPECT_EQ(runs, 3);
}

TEST_F(CallFixture, ThrowingCallIsLoggedWithNames) {
  Log::Clear();
  caller->Schedule("Explode", 0.0f, [] { throw std::runtime_error("no ammo"); });
  caller->Schedule("After", 0.0f, [] { Note("after"); });
  Steps(1);
  EXPECT_TRUE(Log::Contains("delayed call 'Explode' on 'caller' failed: no ammo"));
  EXPECT_EQ(TakeJournal(), Lines{"after"});
}

TEST_F(CallFixture, DelayedDestroyUsesScaledTime) {
  Ref<SceneObject> o(SceneObject::Create("shell"));
  Destroy(*o, 0.5f);
  Steps(29);
  EXPECT_TRUE(o);
  Steps(1);
  EXPECT_FALSE(o);
}

TEST_F(CallFixture, CallsDueInOneFrameRunInSchedulingOrder) {
  // Due times differ, scheduling order decides; a repeating call keeps its place.
  caller->Schedule("Late", 0.05f, [] { Note(At("late")); });
  // The repeat is due at 0.04 s, counted from the first due time 0 and not from the run in frame 1
  // (1/60 + 0.04 is about 0.057). So it runs in frame 3, at 0.05 s.
  caller->ScheduleRepeating("Beat", 0.0f, 0.04f, [] { Note(At("beat")); });
  auto& other = SceneObject::Create("other").Add<Caller>();
  other.Schedule("Early", 0.005f, [this] {
    Note(At("early"));
    caller->Unschedule("Doomed");  // due in this frame, but later in the order
  });
  caller->Schedule("Doomed", 0.001f, [] { Note(At("doomed")); });
  Steps(3);
  EXPECT_EQ(TakeJournal(), (Lines{"beat@1", "early@1", "late@3", "beat@3"}));
  EXPECT_TRUE(caller->IsScheduled("Beat"));
  EXPECT_FALSE(caller->IsScheduled("Doomed"));
}

}  // namespace
