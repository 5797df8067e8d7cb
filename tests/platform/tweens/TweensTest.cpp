#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace {
class TweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Log::Clear();
  }
  static void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) Engine::Step(dt);
  }
};

// Records the frame of a callback.
struct Probe : Component {
  std::vector<std::string>* log = nullptr;
};
}  // namespace

TEST_F(TweensTest, CompletesExactlyInTheFrameItsDurationElapses) {
  struct Case {
    float duration, dt;
    int frames;
  };
  for (Case c : {Case{0.5f, 1.0f / 60, 30}, Case{0.3f, 0.1f, 3}, Case{1.0f, 1.0f / 30, 30}, Case{0.0f, 0.1f, 1}}) {
    Engine::Reset();
    auto& o = SceneObject::Create("mover");
    int64_t doneFrame = -1;
    int64_t startFrame = Time::frame;
    Tweens::MoveLocalX(o.transform(), 10.0f, c.duration).OnComplete([&] {
      doneFrame = Time::frame;
      EXPECT_EQ(o.transform().localPosition().x, 10.0f);
    });
    for (int i = 1; i < c.frames; ++i) {
      Engine::Step(c.dt);
      EXPECT_LT(o.transform().localPosition().x, 10.0f) << "duration " << c.duration << " frame " << i;
    }
    Engine::Step(c.dt);
    EXPECT_EQ(doneFrame, startFrame + c.frames) << "duration " << c.duration;
    EXPECT_EQ(o.transform().localPosition().x, 10.0f);
  }
}

TEST_F(TweensTest, LinearByDefaultAndMidwayValues) {
  auto& o = SceneObject::Create("mover");
  Tweens::MoveLocal(o.transform(), {60, -30, 0}, 1.0f);
  Frames(30);
  EXPECT_NEAR(o.transform().localPosition().x, 30.0f, 1e-3);
  EXPECT_NEAR(o.transform().localPosition().y, -15.0f, 1e-3);
  Tweens::SetDefaultEase(Ease::InQuad);
  auto& p = SceneObject::Create("eased");
  Tweens::MoveLocalX(p.transform(), 100, 1.0f);
  Frames(30);
  EXPECT_NEAR(p.transform().localPosition().x, 25.0f, 1e-3);
}

// The curve is picked when a tween starts; a later change of the default
// curve or of the tween's own still applies from the next frame.
TEST_F(TweensTest, RunningTweensFollowEaseChangesMadeAfterTheyStart) {
  auto& a = SceneObject::Create("default");
  auto& b = SceneObject::Create("explicit");
  Tweens::MoveLocalX(a.transform(), 100, 1.0f);
  Tween scale = Tweens::Scale(b.transform(), 3.0f, 1.0f);
  Frames(15);
  EXPECT_NEAR(a.transform().localPosition().x, 25.0f, 1e-3);
  EXPECT_NEAR(b.transform().localScale().x, 1.5f, 1e-3);
  Tweens::SetDefaultEase(Ease::InQuad);
  scale.SetEase(Ease::OutQuad);
  Frames(15);  // half way
  EXPECT_NEAR(a.transform().localPosition().x, 25.0f, 1e-3);
  EXPECT_NEAR(b.transform().localScale().x, 2.5f, 1e-3);
}

TEST_F(TweensTest, PingPongLoopPositionsOverTime) {
  std::vector<float> seen;
  int completions = 0;
  Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { seen.push_back(v); })
      .SetLoops(4, LoopType::PingPong)
      .OnComplete([&] { ++completions; });
  Frames(20, 0.25f);
  const std::vector<float> expected = {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << "frame " << i + 1;
  EXPECT_EQ(seen.back(), 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, EndlessRestartLoopJumpsBackToStart) {
  auto& o = SceneObject::Create("spinner");
  std::vector<float> xs;
  Tweens::MoveLocalX(o.transform(), 4.0f, 1.0f).SetLoops(Tween::kEndless).OnUpdate([&] {
    xs.push_back(o.transform().localPosition().x);
  });
  Frames(9, 0.25f);
  const std::vector<float> expected = {1, 2, 3, 0, 1, 2, 3, 0, 1};
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-5);
  EXPECT_EQ(Tweens::activeCount(), 1);
}

TEST_F(TweensTest, KillByIdInsideACallback) {
  int aUpdates = 0, bUpdates = 0, completions = 0;
  Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) {
    // The first update kills every tween of id 7, this one included.
    if (++aUpdates == 2) Tweens::Kill(7);
  })
      .SetId(7)
      .OnComplete([&] { ++completions; });
  Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++bUpdates; }).SetId(7).OnComplete([&] { ++completions; });
  Frames(100);
  EXPECT_EQ(aUpdates, 2);
  EXPECT_EQ(bUpdates, 1);  // killed in the same frame, before its own update
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(Tweens::IsTweening(7));

  // A completion may kill by id and start a new tween under the same id.
  int restarted = 0;
  Tween first = Tweens::DelayedCall(0.1f, [&] {
    Tweens::Kill(9);
    Tweens::DelayedCall(0.1f, [&] { ++restarted; }).SetId(9);
  });
  first.SetId(9);
  Frames(30);
  EXPECT_EQ(restarted, 1);
}

TEST_F(TweensTest, KillWithCompleteJumpsToEndAndRunsCompletion) {
  auto& o = SceneObject::Create("o");
  bool done = false;
  Tweens::MoveLocalY(o.transform(), 8.0f, 2.0f).SetId("fly").OnComplete([&] { done = true; });
  Frames(10);
  Tweens::Kill("fly", true);
  EXPECT_TRUE(done);
  EXPECT_EQ(o.transform().localPosition().y, 8.0f);
  EXPECT_FALSE(Tweens::IsTweening("fly"));
}

TEST_F(TweensTest, DestroyedTargetEndsQuietly) {
  auto& o = SceneObject::Create("doomed");
  auto& canvas = SceneObject::Create("ui");
  canvas.Add<UiRect>();
  auto& img = canvas.Add<Image>();
  int updates = 0, completions = 0;
  Tweens::MoveLocalX(o.transform(), 5.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
  Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++updates; }).BindTo(o).OnComplete([&] { ++completions; });
  Tweens::Fill(img, 0.0f, 1.0f).OnComplete([&] { ++completions; });
  Frames(5);
  EXPECT_TRUE(Tweens::IsTweening(o));
  Destroy(o);  // at the end of this frame
  DestroyNow(canvas);
  Frames(1);
  int before = updates;
  Frames(120);
  EXPECT_EQ(updates, before);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweensTest, APausedTweenIsFreedWithItsDestroyedTarget) {
  auto& o = SceneObject::Create("hidden-pulse");
  auto& owner = SceneObject::Create("owner");
  auto& kept = SceneObject::Create("kept");
  const Tween pulse = Tweens::Scale(o.transform(), 1.2f, 0.8f).SetLoops(Tween::kEndless, LoopType::PingPong);
  const Tween bound = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).BindTo(owner);
  const Tween still = Tweens::Scale(kept.transform(), 1.2f, 0.8f).SetLoops(Tween::kEndless, LoopType::PingPong);
  Frames(3);
  pulse.Pause();
  bound.Pause();
  still.Pause();
  DestroyNow(o);
  DestroyNow(owner);
  Frames(2);
  EXPECT_FALSE(pulse.active());
  EXPECT_FALSE(bound.active());
  EXPECT_TRUE(still.active());  // its target lives: it waits for its resume
  EXPECT_EQ(Tweens::activeCount(), 1);
}

TEST_F(TweensTest, EulerTweenPastThreeSixtyTurnsFullCircles) {
  auto& o = SceneObject::Create("wheel");
  Tweens::RotateEuler(o.transform(), {0, 1080, 0}, 3.0f);
  float turned = 0;
  float last = o.transform().localEulerAngles().y;
  for (int i = 0; i < 60; ++i) {
    Engine::Step(0.05f);  // 18 degrees a frame
    float now = o.transform().localEulerAngles().y;
    turned += Math::DeltaAngle(last, now);
    last = now;
    if (i == 9) {  // 0.5 s: 180 degrees, facing back
      Vec3 f = o.transform().forward();
      EXPECT_NEAR(f.z, -1.0f, 1e-4);
    }
    if (i == 14) {  // 0.75 s: 270 degrees
      Vec3 f = o.transform().forward();
      EXPECT_NEAR(f.x, -1.0f, 1e-4);
    }
  }
  EXPECT_NEAR(turned, 1080.0f, 0.05f);
  EXPECT_FALSE(Tweens::IsTweening(o));
}

TEST_F(TweensTest, RotateAroundLocalAxis) {
  auto& o = SceneObject::Create("o");
  o.transform().SetLocalEulerAngles({0, 90, 0});
  Tweens::RotateAround(o.transform(), {0, 0, 1}, 359.9f, 1.0f);
  Frames(30);
  Quat expected = Quat::Euler(0, 90, 0) * Quat::AngleAxis(359.9f * 0.5f, {0, 0, 1});
  EXPECT_TRUE(o.transform().localRotation() == expected);
}

TEST_F(TweensTest, DelayedCallWithId) {
  std::vector<int64_t> ran;
  int64_t start = Time::frame;
  Tweens::DelayedCall(1.0f, [&] { ran.push_back(Time::frame); }).SetId(5);
  Tweens::DelayedCall(1.0f, [&] { ran.push_back(-1); }).SetId(6);
  EXPECT_TRUE(Tweens::IsTweening(5));
  Frames(5, 0.1f);
  Tweens::Kill(6);
  Frames(4, 0.1f);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(Tweens::IsTweening(5));
  Frames(1, 0.1f);
  EXPECT_EQ(ran, std::vector<int64_t>{start + 10});
  EXPECT_FALSE(Tweens::IsTweening(5));
  Frames(20, 0.1f);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TweensTest, DelayDefersStartAndStartValue) {
  auto& o = SceneObject::Create("o");
  bool started = false;
  Tweens::MoveLocalX(o.transform(), 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { started = true; });
  Frames(9, 0.05f);
  EXPECT_FALSE(started);
  o.transform().SetLocalPosition({2, 0, 0});  // moved while the tween waits
  Frames(1, 0.05f);                            // 0.5 s: it starts from 2
  EXPECT_TRUE(started);
  Frames(10, 0.05f);
  EXPECT_NEAR(o.transform().localPosition().x, 6.0f, 1e-3);
}

// Tweens waiting out their delays count time alone; one whose target or
// bound object goes while it waits ends then, without a start or a
// completion, and frees its place (the pool's count falls at once).
TEST_F(TweensTest, AWaitingTweenWhoseBindingGoesEndsWithoutStarting) {
  auto& target = SceneObject::Create("target");
  auto& owner = SceneObject::Create("owner");
  auto& stays = SceneObject::Create("stays");
  std::vector<std::string> log;
  Tweens::MoveLocalX(target.transform(), 4.0f, 0.5f)
      .SetDelay(1.0f)
      .OnStart([&] { log.push_back("move start"); })
      .OnComplete([&] { log.push_back("move done"); });
  Tweens::DelayedCall(1.0f, [&] { log.push_back("call owner"); }).BindTo(owner);
  Tweens::DelayedCall(1.0f, [&] { log.push_back("call stays"); }).BindTo(stays);
  Frames(5, 0.1f);
  EXPECT_EQ(Tweens::activeCount(), 3);
  DestroyNow(target);
  DestroyNow(owner);
  for (int i = 0; i < 4; ++i) SceneObject::Create("fresh");
  Frames(1, 0.1f);
  EXPECT_EQ(Tweens::activeCount(), 1);
  EXPECT_TRUE(log.empty());
  Frames(3, 0.1f);
  EXPECT_TRUE(log.empty());
  Frames(1, 0.1f);  // 1.0 s
  EXPECT_EQ(log, std::vector<std::string>{"call stays"});
  Frames(10, 0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"call stays"});
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweensTest, CallbacksMayChainNewTweensThatStartNextFrame) {
  auto& o = SceneObject::Create("o");
  std::vector<int64_t> frames;
  Tweens::MoveLocalX(o.transform(), 1.0f, 0.1f).OnComplete([&] {
    frames.push_back(Time::frame);
    Tweens::MoveLocalX(o.transform(), 2.0f, 0.1f).OnComplete([&] { frames.push_back(Time::frame); });
  });
  Frames(5, 0.1f);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(o.transform().localPosition().x, 2.0f);
}

TEST_F(TweensTest, CompletionRunsBeforeDelayedCallsOfTheSameFrame) {
  struct Sched : Component {};
  auto& o = SceneObject::Create("o");
  auto& c = o.Add<Sched>();
  std::vector<std::string> order;
  c.Schedule("Later", 0.5f, [&] { order.push_back("call"); });
  Tweens::DelayedCall(0.5f, [&] { order.push_back("tween"); });
  Frames(5, 0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"tween", "call"}));
}

namespace {
struct Waiter : Component {
  std::vector<std::string>* order = nullptr;
  Routine WaitThenLog(double seconds) {
    co_await Wait(seconds);
    order->push_back("routine@" + std::to_string(Time::frame));
  }
};
}  // namespace

TEST_F(TweensTest, CompletionRunsBeforeRoutinesResumeInTheSameFrame) {
  auto& w = SceneObject::Create("w").Add<Waiter>();
  std::vector<std::string> order;
  w.order = &order;
  w.StartRoutine(w.WaitThenLog(0.5));
  Tweens::Value(0.0f, 1.0f, 0.5f, nullptr).OnComplete([&] { order.push_back("tween@" + std::to_string(Time::frame)); });
  Frames(10, 0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"tween@5", "routine@5"}));
}

TEST_F(TweensTest, UnscaledTweensIgnoreTimeScaleAndPauseHolds) {
  auto& a = SceneObject::Create("a");
  auto& b = SceneObject::Create("b");
  auto& c = SceneObject::Create("c");
  Tweens::MoveLocalX(a.transform(), 1.0f, 1.0f);
  Tweens::MoveLocalX(b.transform(), 1.0f, 1.0f).SetUnscaled();
  Tweens::MoveLocalX(c.transform(), 1.0f, 1.0f).SetUnscaled().SetId(3);
  Tweens::Pause(3);
  Time::scale = 0.0f;
  Frames(30);
  EXPECT_EQ(a.transform().localPosition().x, 0.0f);
  EXPECT_NEAR(b.transform().localPosition().x, 0.5f, 1e-4);
  EXPECT_EQ(c.transform().localPosition().x, 0.0f);
  Tweens::Resume(3);
  Frames(30);
  EXPECT_NEAR(c.transform().localPosition().x, 0.5f, 1e-4);
}

// Through its own handle, a running tween of each step kind holds still
// while paused and goes on from where it stood.
TEST_F(TweensTest, APausedHandleHoldsItsRunningTween) {
  auto& moved = SceneObject::Create("moved");
  auto& scaled = SceneObject::Create("scaled");
  auto& rect = SceneObject::Create("rect").Add<UiRect>();
  float value = 0.0f;
  const Tween tweens[] = {
      Tweens::MoveLocal(moved.transform(), {1, 0, 0}, 1.0f),
      Tweens::Scale(scaled.transform(), 2.0f, 1.0f),
      Tweens::MoveAnchoredY(rect, 1.0f, 1.0f),
      Tweens::Value(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }),
  };
  const auto read = [&] {
    return std::vector<float>{moved.transform().localPosition().x, scaled.transform().localScale().x,
                              rect.anchoredPosition().y, value};
  };
  Frames(15);  // running on their fast steps
  for (const Tween& t : tweens) t.Pause();
  const std::vector<float> held = read();
  EXPECT_NEAR(held[0], 0.25f, 1e-3);
  EXPECT_NEAR(held[3], 0.25f, 1e-3);
  Frames(30);
  EXPECT_EQ(read(), held);
  for (const Tween& t : tweens) EXPECT_TRUE(t.active());
  for (const Tween& t : tweens) t.Resume();
  Frames(15);
  EXPECT_NEAR(moved.transform().localPosition().x, 0.5f, 1e-3);
  EXPECT_NEAR(scaled.transform().localScale().x, 1.5f, 1e-3);
  EXPECT_NEAR(rect.anchoredPosition().y, 0.5f, 1e-3);
  EXPECT_NEAR(value, 0.5f, 1e-3);
}

TEST_F(TweensTest, KillTargetAndIsTweeningByObject) {
  auto& o = SceneObject::Create("o");
  o.Add<UiRect>();
  auto& g = o.Add<UiGroup>();
  auto& other = SceneObject::Create("other");
  Tweens::Fade(g, 0.0f, 1.0f);
  Tweens::MoveAnchoredY(*o.Get<UiRect>(), 40.0f, 1.0f);
  Tweens::Scale(other.transform(), 2.0f, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(o));
  Tweens::KillTarget(o);
  EXPECT_FALSE(Tweens::IsTweening(o));
  EXPECT_TRUE(Tweens::IsTweening(other));
  Frames(60);
  EXPECT_EQ(g.alpha(), 1.0f);
  EXPECT_EQ(other.transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweensTest, UiTargetsReachTheirValues) {
  auto& o = SceneObject::Create("bar");
  auto& r = o.Add<UiRect>();
  auto& img = o.Add<Image>();
  r.SetAnchoredPosition3D({1, 2, 7});
  img.SetFillAmount(0.2f);
  Tweens::MoveAnchored(r, {100, -20}, 0.3f);
  Tweens::Resize(r, {0, 500}, 0.1f);
  Tweens::Fill(img, 0.8f, 0.3f);
  Tweens::Fade(img, 0.0f, 0.3f);
  Tweens::Tint(img, Color(1, 0, 0, 1), 0.3f).SetDelay(0.3f);
  Frames(9, 0.1f);
  EXPECT_EQ(r.anchoredPosition3D(), (Vec3{100, -20, 7}));
  EXPECT_EQ(r.sizeDelta(), (Vec2{0, 500}));
  EXPECT_EQ(img.fillAmount(), 0.8f);
  EXPECT_EQ(img.color(), Color(1, 0, 0, 1));
}

TEST_F(TweensTest, OneAxisTweenFromAGivenStart) {
  auto& o = SceneObject::Create("flyText");
  auto& r = o.Add<UiRect>();
  r.SetAnchoredPosition3D({5, 0, 3});
  Tweens::MoveAnchoredY(r, 40.0f, 0.6f).SetFrom(-20.0f);
  Frames(3, 0.1f);
  EXPECT_EQ(r.anchoredPosition3D().x, 5.0f);
  EXPECT_NEAR(r.anchoredPosition3D().y, 10.0f, 1e-4);
  EXPECT_EQ(r.anchoredPosition3D().z, 3.0f);
  Frames(3, 0.1f);
  EXPECT_EQ(r.anchoredPosition3D(), (Vec3{5, 40, 3}));
}

TEST_F(TweensTest, TintViaDrivesAnyColourSetter) {
  auto& owner = SceneObject::Create("material owner");
  Color material = Color::white();
  Tweens::FadeVia([&] { return material; }, [&](Color c) { material = c; }, 0.0f, 0.5f).BindTo(owner);
  Frames(30);
  EXPECT_EQ(material, Color(1, 1, 1, 0));
}

TEST_F(TweensTest, SpriteAndOwnMaterialColours) {
  auto& a = SceneObject::Create("a");
  auto& sprite = a.Add<SpriteRenderer>();
  Tweens::Fade(sprite, 0.0f, 0.5f);
  auto shared = std::make_shared<Material>();
  shared->SetColor(Color::white());
  auto& b = SceneObject::Create("b");
  auto& mesh = b.Add<MeshRenderer>();
  mesh.SetSharedMaterial(shared);
  auto& c = SceneObject::Create("c");
  c.Add<MeshRenderer>().SetSharedMaterial(shared);
  Tweens::TintMaterial(mesh, Color::red(), 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(mesh));
  Frames(30);
  EXPECT_EQ(sprite.color(), Color(1, 1, 1, 0));
  EXPECT_EQ(mesh.material()->color(), Color::red());
  EXPECT_EQ(shared->color(), Color::white());  // the other renderer keeps its look
}

TEST_F(TweensTest, PunchSwellsAndSettlesBack) {
  auto& o = SceneObject::Create("text");
  float peak = 1.0f;
  Tweens::Scale(o.transform(), 0.5f, 0.8f).SetEase(Ease::Punch).OnUpdate([&] {
    peak = std::max(peak, o.transform().localScale().x);
  });
  Frames(60);
  EXPECT_GT(peak, 1.4f);
  EXPECT_EQ(o.transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweensTest, IntAndVectorValues) {
  std::vector<int32_t> ints;
  Vec3 last;
  Tweens::Value(0, 3, 0.3f, [&](int32_t v) { ints.push_back(v); });
  Tweens::Value(Vec3{0, 0, 0}, Vec3{3, 6, 9}, 0.3f, [&](Vec3 v) { last = v; });
  Frames(3, 0.1f);
  EXPECT_EQ(ints, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(last, (Vec3{3, 6, 9}));
}

TEST_F(TweensTest, SequenceRunsItemsInOrderAndCallbacksAtTheirTimes) {
  auto& o = SceneObject::Create("o");
  std::vector<std::string> log;
  TweenSequence seq = Tweens::NewSequence();
  seq.Append(Tweens::MoveLocalX(o.transform(), 1.0f, 0.2f))
      .AppendCallback([&] { log.push_back("mid@" + std::to_string(Time::frame)); })
      .AppendInterval(0.1f)
      .Append(Tweens::MoveLocalY(o.transform(), 1.0f, 0.2f))
      .InsertCallback(0.1f, [&] { log.push_back("early@" + std::to_string(Time::frame)); });
  seq.tween().OnComplete([&] { log.push_back("done@" + std::to_string(Time::frame)); });
  EXPECT_NEAR(seq.duration(), 0.5, 1e-6);
  Frames(2, 0.1f);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 0, 0}));
  Frames(2, 0.1f);
  EXPECT_NEAR(o.transform().localPosition().y, 0.5f, 1e-4);
  Frames(3, 0.1f);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 1, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"early@1", "mid@2", "done@5"}));
  EXPECT_FALSE(seq.active());
}

TEST_F(TweensTest, FullPoolGrowsWithOneWarning) {
  Tweens::SetCapacity(4);
  int done = 0;
  for (int i = 0; i < 20; ++i) Tweens::DelayedCall(0.1f, [&] { ++done; });
  EXPECT_EQ(Tweens::activeCount(), 20);
  EXPECT_GE(Tweens::capacity(), 20);
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
  Frames(10, 0.1f);
  EXPECT_EQ(done, 20);
}

// A tween's setter, colour setter and update callback run from the slot's
// own copy each frame without being copied; they may kill their tween, set
// or clear its update callback, or make new tweens while they run, and
// their captures stay whole till they return (a colour setter that killed its
// tween used to destroy itself mid-call).
TEST_F(TweensTest, CallbacksThatKillOrReshapeTheirOwnTweenRunWholeAndKeepTheirNext) {
  // Captures large enough to live on the heap, read after the kill.
  const std::string tag(64, 'x');
  std::vector<std::string> log;
  Tween value;
  value = Tweens::Value(0.0f, 1.0f, 1.0f, [&, tag](float v) {
    if (v > 0.3f) value.Kill();
    log.push_back("value " + tag.substr(0, 1));
  });
  Tween tint;
  Color seen{};
  tint = Tweens::TintVia([&] { return seen; },
                         [&, tag](Color c) {
                           if (c.r > 0.3f) tint.Kill();
                           seen = c;
                           log.push_back("tint " + tag.substr(0, 1));
                         },
                         Color::white(), 1.0f);
  int updates = 0, second = 0;
  Tween moving = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
  moving.OnUpdate([&, tag] {
    ++updates;
    if (updates == 3) moving.OnUpdate([&] { ++second; });
    log.push_back("update " + tag.substr(0, 1));
  });
  int cleared = 0;
  Tween quiet = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
  quiet.OnUpdate([&] {
    ++cleared;
    quiet.OnUpdate(nullptr);
  });
  int kept = 0;
  Tween steady = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
  steady.OnUpdate([&] { ++kept; });

  Frames(30);
  EXPECT_FALSE(value.active());
  EXPECT_FALSE(tint.active());
  // Each ran every frame until its kill (about a third of a second in), then no more.
  const auto count = [&](const char* what) { return std::count(log.begin(), log.end(), std::string(what) + " x"); };
  EXPECT_GE(count("value"), 18);
  EXPECT_LE(count("value"), 21);
  EXPECT_EQ(count("tint"), count("value"));
  // The replaced callback ran its last in the frame it replaced itself; the new one took over.
  EXPECT_EQ(updates, 3);
  // Left alone: every frame of the run.
  EXPECT_GE(kept, 29);
  EXPECT_EQ(second, kept - 3);
  // Cleared from inside: it ran once and is not put back.
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// A transform move and a plain value tween run the frame's fast steps, a
// value tween with an update callback the full one: frame by frame, for
// every curve, all give the very same numbers.
TEST_F(TweensTest, TheFastStepGivesTheFullStepsNumbersOnEveryCurve) {
  for (int e = int(Ease::Linear); e <= int(Ease::Punch); ++e) {
    Engine::Reset();
    const Ease ease = Ease(e);
    const Vec3 from{-3.5f, 2.25f, 100.0f}, to{17.0f, -0.125f, 40.5f};
    auto& mover = SceneObject::Create("mover");
    mover.transform().SetLocalPosition(from);
    Vec3 value{};
    Tweens::MoveLocal(mover.transform(), to, 0.7f)
        .SetEase(ease)
        .SetLoops(Tween::kEndless, LoopType::PingPong)
        .SetId(7);
    Tweens::Value(from, to, 0.7f, [&](Vec3 v) { value = v; })
        .SetEase(ease)
        .SetLoops(Tween::kEndless, LoopType::PingPong)
        .SetId(7);
    Vec3 full{};
    int fullUpdates = 0;
    Tweens::Value(from, to, 0.7f, [&](Vec3 v) { full = v; })
        .SetEase(ease)
        .SetLoops(Tween::kEndless, LoopType::PingPong)
        .SetId(7)
        .OnUpdate([&] { ++fullUpdates; });
    const float steps[] = {1.0f / 60, 1.0f / 30, 0.013f, 0.2f, 1.0f / 60};
    Vec3 held{};
    for (int frame = 0; frame < 200; ++frame) {
      // A pause in the middle holds both; after it both go on alike.
      if (frame == 90) Tweens::Pause(7);
      if (frame == 100) Tweens::Resume(7);
      Engine::Step(steps[frame % 5]);
      if (frame == 0) continue;  // both start this frame
      Vec3 p = mover.transform().localPosition();
      if (frame == 89) held = p;
      if (frame >= 90 && frame < 100) {
        ASSERT_TRUE(p.x == held.x && p.y == held.y && p.z == held.z) << Easing::Name(ease) << " paused";
      }
      ASSERT_TRUE(p.x == value.x && p.y == value.y && p.z == value.z)
          << Easing::Name(ease) << " frame " << frame << ": " << p.x << " " << value.x;
      ASSERT_TRUE(full.x == value.x && full.y == value.y && full.z == value.z)
          << Easing::Name(ease) << " frame " << frame << ": " << full.x << " " << value.x;
    }
    // The full step ran on every unpaused frame.
    EXPECT_EQ(fullUpdates, 190) << Easing::Name(ease);
  }
}

// A plain value tween's fast step keeps to the tween's binding: bound to an
// object or to a component that goes mid-run (its handle slot then taken by
// a new object), its setter is called no more and the tween ends without
// its completion; an unbound one and one whose binding lives run on and
// complete with their end values.
TEST_F(TweensTest, ValueFastStepsStopWhenTheirBoundObjectOrComponentGoesMidRun) {
  auto& objectGone = SceneObject::Create("objectGone");
  auto& componentGone = SceneObject::Create("componentGone");
  auto& lives = SceneObject::Create("lives");
  struct Run {
    int calls = 0;
    float last = -1;
    bool completed = false;
  };
  Run byObject, byComponent, living, unbound;
  auto make = [](Run& r) {
    return Tweens::Value(0.0f, 8.0f, 1.0f, [&r](float v) {
             ++r.calls;
             r.last = v;
           })
        .OnComplete([&r] { r.completed = true; });
  };
  make(byObject).BindTo(objectGone);
  make(byComponent).BindTo(componentGone.Add<Probe>());
  make(living).BindTo(lives);
  make(unbound);
  Frames(10);
  // One call a frame, from the first frame on.
  for (Run* r : {&byObject, &byComponent, &living, &unbound}) {
    EXPECT_EQ(r->calls, 10);
    EXPECT_GT(r->last, 0.0f);
    EXPECT_LT(r->last, 8.0f);
  }
  DestroyNow(objectGone);
  DestroyNow(componentGone);
  for (int i = 0; i < 8; ++i) SceneObject::Create("fresh");
  Frames(55);
  for (Run* r : {&byObject, &byComponent}) {
    EXPECT_EQ(r->calls, 10);
    EXPECT_FALSE(r->completed);
  }
  for (Run* r : {&living, &unbound}) {
    EXPECT_TRUE(r->completed);
    EXPECT_EQ(r->last, 8.0f);
    EXPECT_EQ(r->calls, 60);
  }
  EXPECT_EQ(Tweens::activeCount(), 0);
}

// The plain transform steps keep their resolved target between frames: a
// target, or the object a tween is bound to, that goes mid-run (its handle
// slot then taken by a new object) stops that tween and no other, also when
// the binding came after the tween had run a while.
TEST_F(TweensTest, FastStepsStopWhenTheirTargetOrBoundObjectGoesMidRun) {
  auto& gone = SceneObject::Create("gone");
  auto& bound = SceneObject::Create("bound");
  auto& keeper = SceneObject::Create("keeper");
  auto& later = SceneObject::Create("later");
  auto& lateKeeper = SceneObject::Create("lateKeeper");
  auto& stays = SceneObject::Create("stays");
  Tweens::MoveLocal(gone.transform(), {10, 0, 0}, 1.0f);
  Tweens::MoveLocal(bound.transform(), {10, 0, 0}, 1.0f).BindTo(keeper);
  Tween late = Tweens::MoveLocal(later.transform(), {10, 0, 0}, 1.0f);
  Tweens::MoveLocal(stays.transform(), {10, 0, 0}, 1.0f);
  Frames(10);
  ASSERT_EQ(Tweens::activeCount(), 4);
  EXPECT_GT(bound.transform().localPosition().x, 0.0f);
  late.BindTo(lateKeeper);
  Frames(5);
  const float boundAt = bound.transform().localPosition().x;
  const float laterAt = later.transform().localPosition().x;
  const float staysAt = stays.transform().localPosition().x;
  DestroyNow(gone);
  DestroyNow(keeper);
  DestroyNow(lateKeeper);
  // New objects take the freed handle slots.
  std::vector<SceneObject*> fresh;
  for (int i = 0; i < 8; ++i) fresh.push_back(&SceneObject::Create("fresh"));
  Frames(10);
  EXPECT_EQ(bound.transform().localPosition().x, boundAt);
  EXPECT_EQ(later.transform().localPosition().x, laterAt);
  EXPECT_GT(stays.transform().localPosition().x, staysAt);
  for (SceneObject* o : fresh) EXPECT_EQ(o->transform().localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(Tweens::activeCount(), 1);
  Frames(60);
  EXPECT_EQ(stays.transform().localPosition().x, 10.0f);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

// Paused and waiting tweens look their binding up again only once a handle
// was bound or freed: after frames of nothing changing, the loss of the
// target or owner still frees them in the next frame, and only them.
TEST_F(TweensTest, PausedAndWaitingTweensSeeTheirBindingGoAfterQuietFrames) {
  auto& target = SceneObject::Create("target");
  auto& owner = SceneObject::Create("owner");
  auto& kept = SceneObject::Create("kept");
  std::vector<std::string> log;
  const Tween paused = Tweens::Scale(target.transform(), 2.0f, 1.0f);
  const Tween pausedBound = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).BindTo(owner);
  const Tween waiting = Tweens::DelayedCall(2.0f, [&] { log.push_back("owner"); }).BindTo(owner);
  const Tween keptOne = Tweens::Scale(kept.transform(), 2.0f, 1.0f);
  Frames(2);
  paused.Pause();
  pausedBound.Pause();
  keptOne.Pause();
  Frames(10);  // nothing is bound or freed meanwhile
  EXPECT_EQ(Tweens::activeCount(), 4);
  DestroyNow(target);
  Frames(1);
  EXPECT_FALSE(paused.active());
  EXPECT_TRUE(pausedBound.active());
  EXPECT_TRUE(waiting.active());
  Frames(5);
  DestroyNow(owner);
  Frames(1);
  EXPECT_FALSE(pausedBound.active());
  EXPECT_FALSE(waiting.active());
  EXPECT_TRUE(keptOne.active());
  Frames(120);
  EXPECT_TRUE(log.empty());
  keptOne.Resume();
  Frames(61);
  EXPECT_EQ(kept.transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(Tweens::activeCount(), 0);
}

// Kill by object finds every tween bound to it however they were made, also
// ones made after an earlier kill, or by a completion the kill ran, and
// among many objects (several share a hash) only the named object's.
TEST_F(TweensTest, KillTargetFindsTweensMadeOrBoundAfterEarlierKills) {
  auto& a = SceneObject::Create("a");
  auto& b = SceneObject::Create("b");
  auto& idle = SceneObject::Create("idle");
  Tweens::Scale(a.transform(), 2.0f, 1.0f);
  const Tween onB = Tweens::DelayedCall(5.0f, [] {}).BindTo(b);
  Tweens::KillTarget(idle);
  EXPECT_EQ(Tweens::activeCount(), 2);
  Tweens::KillTarget(a);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(onB.active());

  const Tween moved = Tweens::MoveLocal(a.transform(), {1, 0, 0}, 1.0f);
  const Tween value = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).BindTo(a);
  const Tween viaComponent = Tweens::DelayedCall(5.0f, [] {}).BindTo(a.transform());
  int chained = 0;
  const Tween completing = Tweens::Scale(a.transform(), 3.0f, 1.0f).OnComplete([&] {
    ++chained;
    Tweens::Scale(a.transform(), 4.0f, 1.0f);  // made by the kill's completion: not killed by it
  });
  Tweens::KillTarget(a, true);
  EXPECT_FALSE(moved.active());
  EXPECT_FALSE(value.active());
  EXPECT_FALSE(viaComponent.active());
  EXPECT_FALSE(completing.active());
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(a.transform().localScale(), (Vec3{3, 3, 3}));
  EXPECT_TRUE(Tweens::IsTweening(a));
  Tweens::KillTarget(a);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(onB.active());

  std::vector<SceneObject*> many;
  std::vector<Tween> tweens;
  for (int i = 0; i < 600; ++i) {
    many.push_back(&SceneObject::Create("m"));
    tweens.push_back(Tweens::Scale(many.back()->transform(), 2.0f, 1.0f));
  }
  for (size_t i = 0; i < many.size(); i += 2) Tweens::KillTarget(*many[i]);
  for (size_t i = 0; i < many.size(); ++i) EXPECT_EQ(tweens[i].active(), i % 2 == 1) << i;
  for (size_t i = 1; i < many.size(); i += 2) Tweens::KillTarget(*many[i]);
  EXPECT_EQ(Tweens::activeCount(), 1);  // b's call
}
