/*
 * Checks when coroutine routines resume, in what order, and what stops them. Components supply
 * small routines that wait in one way each and then write a label with the current frame number to
 * the journal. The tests start them, step the engine by hand and compare the whole journal, so a
 * line that is early, late, doubled or missing fails. Starting a routine runs its body at once up
 * to the first wait; later parts run inside Engine::Step. The fixture resets the engine and
 * empties the journal before it creates the runner, and frame numbers in the expected lines count
 * from that reset.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Probe.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/internal/RoutineRunner.h"

using namespace platform;
using coretest::Note;
using coretest::TakeJournal;

namespace {

// Waits turn into frames by this step: 0.5 seconds is 30 frames and 0.1 seconds is 6.
constexpr float kStep = 1.0f / 60;
using Lines = std::vector<std::string>;

void Steps(int n) {
  for (int i = 0; i < n; ++i) Engine::Step(kStep);
}

// Reads the frame at the moment of the call, so the text shows when the routine got there, for
// example "scaled@90".
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::frame); }

class Runner : public Component {
 public:
  bool flag = false;
  // Set by the test from what StartRoutine returns, so that StopsItself can name its own routine.
  RoutineHandle self;

  Routine Scaled(double s) {
    co_await Wait(s);
    Note(At("scaled"));
  }
  Routine Realtime(double s) {
    co_await WaitRealtime(s);
    Note(At("realtime"));
  }
  Routine Outer() {
    Note(At("outer begins"));
    // Awaiting another routine suspends this one until the inner one has finished.
    co_await Inner(0.1);
    Note(At("outer ends"));
  }
  Routine Inner(double s) {
    co_await Wait(s);
    Note(At("inner ends"));
  }
  Routine InstantInner() {
    Note(At("instant inner"));
    // Without a co_ keyword in its body this would be an ordinary function and not a coroutine.
    co_return;
  }
  Routine OuterOfInstant() {
    co_await InstantInner();
    Note(At("after instant"));
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    Note(At("until"));
  }
  Routine While() {
    co_await WaitWhile([this] { return flag; });
    Note(At("while"));
  }
  Routine EndOfFrame() {
    co_await FrameEnd();
    Note(At("frame end"));
    // The second wait must last until the end of the following frame, not finish in the same
    // frame-end pass.
    co_await FrameEnd();
    Note(At("second frame end"));
  }
  Routine StopsItself() {
    co_await NextFrame();
    Note("before stop");
    // Stopping itself does not cut the body off here; it runs on to the next co_await and goes no
    // further.
    StopRoutine(self);
    co_await NextFrame();
    Note("after stop");  // never
  }
  Routine Forever() {
    // Has no exit of its own, so it shows whether something else has stopped it.
    while (true) {
      co_await NextFrame();
      Note(At("tick"));
    }
  }
  void OnAfterUpdate() override {
    if (recordAfter) Note(At("OnAfterUpdate"));
  }
  bool recordAfter = false;
};

struct RoutineFixture : ::testing::Test {
  void SetUp() override {
    Engine::Reset();
    TakeJournal();
    runner = &SceneObject::Create("runner").Add<Runner>();
  }
  // Not owned here: the component belongs to its scene object, and the pointer is dead once that
  // object is destroyed.
  Runner* runner = nullptr;
};

TEST_F(RoutineFixture, TimeScaleZeroHoldsScaledWaitsButNotRealtime) {
  Time::scale = 0.0f;
  runner->StartRoutine(runner->Scaled(0.5));
  runner->StartRoutine(runner->Realtime(0.5));
  Steps(60);  // one second of real time
  EXPECT_EQ(TakeJournal(), Lines{"realtime@30"});
  Time::scale = 1.0f;
  // Scaled time stood still for 60 frames, so the full 0.5 seconds is still to come. After 29
  // frames it is just short, and the 30th makes it frame 90.
  Steps(29);
  EXPECT_EQ(TakeJournal(), Lines{});
  Steps(1);
  EXPECT_EQ(TakeJournal(), Lines{"scaled@90"});
}

TEST_F(RoutineFixture, WaitZeroResumesNextFrame) {
  Steps(1);
  runner->StartRoutine(runner->Scaled(0.0));
  // Even a zero wait suspends, so nothing is written within StartRoutine.
  EXPECT_EQ(TakeJournal(), Lines{});
  Steps(1);
  EXPECT_EQ(TakeJournal(), Lines{"scaled@2"});
}

class Named : public Component {
 public:
  // The label is taken by value because the coroutine keeps its own copy across the wait; a
  // reference to the caller's temporary would dangle.
  Routine After(double s, std::string label) {
    co_await Wait(s);
    Note(At(label.c_str()));
  }
  Routine EndOfFrameFromAfterUpdate() {
    co_await FrameEnd();
    Note(At("frame end"));
  }
  bool lateStart = false;
  void OnAfterUpdate() override {
    // Starts the routine after the updates of frame 2, when the end of that frame is still ahead.
    if (lateStart && Time::frame == 2) StartRoutine(EndOfFrameFromAfterUpdate());
  }
};

TEST_F(RoutineFixture, DueRoutinesResumeInStartOrder) {
  auto& a = SceneObject::Create("a").Add<Named>();
  auto& b = SceneObject::Create("b").Add<Named>();
  b.StartRoutine(b.After(0.05, "b-first"));
  a.StartRoutine(a.After(0.05, "a-second"));
  // 0.04 seconds is 2.4 frames and so falls due in frame 3, like the 0.05 second waits. Its
  // earlier due time must not move it forward.
  b.StartRoutine(b.After(0.04, "b-third"));
  Steps(3);
  // All three are due in frame 3: they go in the order they were started.
  EXPECT_EQ(TakeJournal(), (Lines{"b-first@3", "a-second@3", "b-third@3"}));
}

TEST_F(RoutineFixture, FrameEndWaitBegunLateInFrameEndsThatFrame) {
  SceneObject::Create("late").Add<Named>().lateStart = true;
  Steps(3);
  EXPECT_EQ(TakeJournal(), Lines{"frame end@2"});
}

TEST_F(RoutineFixture, StopsOnDeactivationAndStaysStopped) {
  RoutineHandle h = runner->StartRoutine(runner->Forever());
  Steps(2);
  EXPECT_EQ(TakeJournal(), (Lines{"tick@1", "tick@2"}));
  runner->object().SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  Steps(2);
  // Reactivation must not bring the routine back: the two frames that follow add no ticks.
  runner->object().SetActive(true);
  Steps(2);
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST_F(RoutineFixture, ParentDeactivationStopsChildObjectRoutines) {
  auto& child = SceneObject::Create("child", &runner->object());
  auto& childRunner = child.Add<Runner>();
  RoutineHandle h = childRunner.StartRoutine(childRunner.Forever());
  // Only the parent is switched off; the child's routine stops because the child is no longer
  // active in the hierarchy.
  runner->object().SetActive(false);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineFixture, DisablingComponentKeepsRoutinesRunning) {
  RoutineHandle h = runner->StartRoutine(runner->Forever());
  // Routines depend on the object being active, not on their component being enabled.
  runner->SetEnabled(false);
  Steps(1);
  EXPECT_TRUE(h.IsRunning());
  EXPECT_EQ(TakeJournal(), Lines{"tick@1"});
}

TEST_F(RoutineFixture, StopsOnDestroy) {
  RoutineHandle a = runner->StartRoutine(runner->Forever());
  Destroy(runner->object());
  Steps(1);  // the frame of the request still runs it
  EXPECT_FALSE(a.IsRunning());
  EXPECT_EQ(RoutineRunner::Count(), 0u);

  auto& other = SceneObject::Create("other").Add<Runner>();
  RoutineHandle b = other.StartRoutine(other.Forever());
  // Removed before any frame is stepped, so this routine never ticks and the journal keeps only
  // the first runner's line.
  DestroyNow(other);
  EXPECT_FALSE(b.IsRunning());
  Steps(2);
  EXPECT_EQ(TakeJournal(), Lines{"tick@1"});
}

TEST_F(RoutineFixture, NestedRoutineResumesCallerInSameFrame) {
  runner->StartRoutine(runner->Outer());
  Steps(6);
  // The inner wait of 0.1 seconds ends in frame 6, and the caller goes on in that same frame
  // without losing one.
  EXPECT_EQ(TakeJournal(), (Lines{"outer begins@0", "inner ends@6", "outer ends@6"}));
  // Nothing in this pair suspends, so both lines are written before StartRoutine returns.
  runner->StartRoutine(runner->OuterOfInstant());
  EXPECT_EQ(TakeJournal(), (Lines{"instant inner@6", "after instant@6"}));
}

TEST_F(RoutineFixture, StoppingCallerStopsNestedRoutine) {
  RoutineHandle h = runner->StartRoutine(runner->Outer());
  // The waiting caller and its nested routine count separately; stopping the caller has to remove
  // both.
  EXPECT_EQ(RoutineRunner::Count(), 2u);
  runner->StopRoutine(h);
  EXPECT_EQ(RoutineRunner::Count(), 0u);
  Steps(10);
  EXPECT_EQ(TakeJournal(), Lines{"outer begins@0"});
}

TEST_F(RoutineFixture, WaitUntilAndWaitWhileCheckEachFrame) {
  runner->StartRoutine(runner->Until());
  Steps(3);
  runner->flag = true;
  runner->StartRoutine(runner->While());
  Steps(2);
  runner->flag = false;
  Steps(1);
  // The flag is set after frame 3, so the first wait ends in frame 4. The second holds through
  // frames 4 and 5 and ends in frame 6, once the flag is cleared.
  EXPECT_EQ(TakeJournal(), (Lines{"until@4", "while@6"}));
}

TEST_F(RoutineFixture, FrameEndRunsAfterAfterUpdateOfSameFrame) {
  runner->recordAfter = true;
  Steps(1);
  TakeJournal();
  // Started between frames 1 and 2, so its first frame end is that of frame 2.
  runner->StartRoutine(runner->EndOfFrame());
  Steps(2);
  EXPECT_EQ(TakeJournal(), (Lines{"OnAfterUpdate@2", "frame end@2", "OnAfterUpdate@3", "second frame end@3"}));
}

TEST_F(RoutineFixture, RoutineStoppingItselfEndsAtItsNextWait) {
  // The handle is stored only after StartRoutine returns. That is early enough because the body
  // waits for a frame before it uses the handle.
  runner->self = runner->StartRoutine(runner->StopsItself());
  EXPECT_TRUE(runner->self.IsRunning());
  Steps(3);
  EXPECT_FALSE(runner->self.IsRunning());
  EXPECT_EQ(TakeJournal(), Lines{"before stop"});
  EXPECT_EQ(RoutineRunner::Count(), 0u);
}

TEST_F(RoutineFixture, StartOnInactiveObjectIsRefusedWithError) {
  Log::Clear();
  runner->object().SetActive(false);
  // A refused start gives an empty handle and is not kept for later: activating the object
  // afterwards does not run it.
  RoutineHandle h = runner->StartRoutine(runner->Scaled(0));
  EXPECT_FALSE(h);
  EXPECT_FALSE(h.IsRunning());
  runner->object().SetActive(true);
  Steps(2);
  EXPECT_EQ(TakeJournal(), Lines{});
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("'runner' is inactive"));
}

class Thrower : public Component {
 public:
  Routine Fails() {
    // Waiting first makes the exception arise while a frame is being stepped, not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("bad data");
  }
};

TEST_F(RoutineFixture, ThrowingRoutineIsLoggedAndEnds) {
  Log::Clear();
  auto& t = SceneObject::Create("loader").Add<Thrower>();
  RoutineHandle h = t.StartRoutine(t.Fails());
  // A second routine shows that the failure neither escapes from Step nor holds up the others.
  runner->StartRoutine(runner->Forever());
  Steps(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(Log::Contains("routine on 'loader' failed: bad data"));
  EXPECT_EQ(TakeJournal(), (Lines{"tick@1", "tick@2"}));
}

TEST_F(RoutineFixture, RoutinesOfEveryWaitKindResumeInStartOrder) {
  // A next-frame wait, a predicate and two time waits fall due in frame 2:
  // start order decides, not the kind of wait or the due time.
  runner->flag = true;
  auto& other = SceneObject::Create("other").Add<Runner>();
  // 0.03 seconds is 1.8 frames, so this is due in frame 2. Started first, it must also resume
  // first there.
  other.StartRoutine(other.Scaled(0.03));
  runner->StartRoutine(runner->Until());
  Steps(1);  // the predicate is first asked in frame 1
  EXPECT_EQ(TakeJournal(), Lines{"until@1"});
  // Cleared before the next wait starts, so that wait is already over when it is asked in frame 2.
  runner->flag = false;
  runner->StartRoutine(runner->While());
  other.StartRoutine(other.Realtime(0.001));
  runner->StartRoutine(runner->Forever());
  Steps(1);
  EXPECT_EQ(TakeJournal(), (Lines{"scaled@2", "while@2", "realtime@2", "tick@2"}));
  // Only the endless routine is left by now, so stopping this component's routines brings the
  // count to zero.
  runner->StopAllRoutines();
  Steps(1);
  EXPECT_EQ(TakeJournal(), Lines{});
  EXPECT_EQ(RoutineRunner::Count(), 0u);
}

}  // namespace

namespace {

// A wait that is over at once, begun by a routine started from OnUpdate in
// frame 3: the routine's due pass comes later in that same frame, and the
// wait still holds until the next frame.
enum class ZeroWait { Scaled, Realtime, NextFrame, UntilTrue, WhileFalse };

struct ZeroWaitCase {
  // Used unchanged as the test name, so it may hold only letters, digits and underscores.
  const char* what;
  ZeroWait wait;
};

class StartsFromUpdate : public Component {
 public:
  ZeroWait wait = ZeroWait::Scaled;
  Routine Run() {
    Note(At("begins"));
    // Each branch begins a wait whose condition is already met, or which asks for just one frame;
    // none may resume in the frame it began.
    switch (wait) {
      case ZeroWait::Scaled: co_await Wait(0); break;
      case ZeroWait::Realtime: co_await WaitRealtime(0); break;
      case ZeroWait::NextFrame: co_await NextFrame(); break;
      case ZeroWait::UntilTrue: co_await WaitUntil([] { return true; }); break;
      case ZeroWait::WhileFalse: co_await WaitWhile([] { return false; }); break;
    }
    Note(At("resumes"));
  }
  void OnUpdate() override {
    // Limited to one frame so that exactly one routine is started.
    if (Time::frame == 3) StartRoutine(Run());
  }
};

class ZeroWaitFromUpdate : public ::testing::TestWithParam<ZeroWaitCase> {};

TEST_P(ZeroWaitFromUpdate, ResumesInTheNextFrame) {
  Engine::Reset();
  TakeJournal();
  SceneObject::Create("starter").Add<StartsFromUpdate>().wait = GetParam().wait;
  // Frame 5 goes beyond the expected resumption, so a late or second one would show up as well.
  Steps(5);
  EXPECT_EQ(TakeJournal(), (Lines{"begins@3", "resumes@4"}));
}

INSTANTIATE_TEST_SUITE_P(RoutineFixture, ZeroWaitFromUpdate,
                         ::testing::Values(ZeroWaitCase{"Wait", ZeroWait::Scaled},
                                           ZeroWaitCase{"WaitRealtime", ZeroWait::Realtime},
                                           ZeroWaitCase{"NextFrame", ZeroWait::NextFrame},
                                           ZeroWaitCase{"WaitUntilTrue", ZeroWait::UntilTrue},
                                           ZeroWaitCase{"WaitWhileFalse", ZeroWait::WhileFalse}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
