// The bot framework the scripted players are built on: the hands tap only
// what a player could reach, one tap at a time; a screen adapter points at
// its buttons; the planner runs the most wanted goal's steps and gives up
// on a step that times out; the watchdog warns once per stall.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TapTargets.h"
#include "UiBuild.h"
#include "bot/BotHands.h"
#include "bot/BotLook.h"
#include "bot/BotTask.h"
#include "bot/BotView.h"
#include "bot/GoalPlanner.h"
#include "bot/ScreenAdapter.h"
#include "bot/Watchdog.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"

using namespace platform;
using content::BotHands;
using content::BotLook;
using content::BotTask;
using content::GoalPlanner;
using content::ScreenAdapter;
using content::Watchdog;

namespace {

void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) Engine::Step(1.0f / 60);
}

SceneObject& Widget(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
  auto& o = SceneObject::Create(name, &parent);
  auto& r = o.Add<UiRect>();
  r.SetAnchoredPosition(position);
  r.SetSize(size);
  o.Add<Image>();
  return o;
}

}  // namespace

TEST(BotFramework, HandsTapOnlyWhatAPlayerReachesOneTapAtATime) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  SceneObject& ok = Widget("OK", canvas.object(), {-100, 0}, {120, 60});
  SceneObject& hidden = Widget("Hidden", canvas.object(), {100, 0}, {120, 60});
  int clicks = 0, hiddenClicks = 0;
  ok.Add<Button>().onClick.Subscribe([&] { ++clicks; });
  hidden.Add<Button>().onClick.Subscribe([&] { ++hiddenClicks; });
  // A cover over the second button catches its taps.
  Widget("Cover", canvas.object(), {100, 0}, {200, 100});
  Step();

  BotHands hands;
  EXPECT_FALSE(hands.Tap(&hidden));
  EXPECT_FALSE(hands.Tap(nullptr));
  ASSERT_TRUE(hands.Tap(&ok));
  EXPECT_FALSE(hands.Tap(&ok)) << "the first tap is still landing";
  Step(3);
  EXPECT_EQ(clicks, 1);
  Step(15);
  EXPECT_TRUE(hands.Tap(&ok));
  Step(3);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(hiddenClicks, 0);
  EXPECT_EQ(hands.taps(), 2);

  // Typing goes to a shown, interactable field only.
  auto& field = Widget("Name", canvas.object(), {0, 200}, {300, 50}).Add<TextInput>();
  std::vector<std::string> ended;
  field.onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
  EXPECT_TRUE(hands.Type(field, "Driver"));
  EXPECT_EQ(field.text(), "Driver");
  EXPECT_EQ(ended, std::vector<std::string>{"Driver"});
  field.interactable = false;
  EXPECT_FALSE(hands.Type(field, "Other"));
  EXPECT_EQ(field.text(), "Driver");
}

TEST(BotFramework, AnAdapterPointsOnlyAtReachableButtons) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  SceneObject& screen = Widget("Screen", canvas.object(), {0, 0}, {600, 400});
  SceneObject& close = Widget("Close", screen, {200, 150}, {80, 60});
  int closes = 0;
  close.Add<Button>().onClick.Subscribe([&] { ++closes; });
  Step();
  ScreenAdapter adapter("screen", [&] { return screen.activeInHierarchy(); });
  adapter.On("close", [&] { return &close; }).On("missing", [] { return static_cast<SceneObject*>(nullptr); });
  EXPECT_TRUE(adapter.IsOpen());
  EXPECT_TRUE(adapter.Offers("close"));
  EXPECT_FALSE(adapter.Offers("missing"));
  EXPECT_FALSE(adapter.Offers("unknown"));
  EXPECT_EQ(adapter.actions(), (std::vector<std::string>{"close", "missing"}));
  BotHands hands;
  ASSERT_TRUE(adapter.Press(hands, "close"));
  Step(3);
  EXPECT_EQ(closes, 1);
  screen.SetActive(false);
  EXPECT_FALSE(adapter.IsOpen());
  EXPECT_FALSE(adapter.Offers("close"));
}

// Within a look a screen's open state and a button's on-top answer are
// asked once (the screens cannot change while the player only looks); a new
// look, typing, or no look at all asks again.
TEST(BotFramework, ALookKeepsItsAnswersUntilItEndsOrTheScreensChange) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  SceneObject& screen = Widget("Screen", canvas.object(), {0, 0}, {600, 400});
  SceneObject& ok = Widget("OK", screen, {200, 150}, {80, 60});
  ok.Add<Button>();
  SceneObject& cover = Widget("Cover", canvas.object(), {200, 150}, {100, 100});
  cover.SetActive(false);
  auto& field = Widget("Name", canvas.object(), {0, -300}, {300, 50}).Add<TextInput>();
  // Typing shows the cover, as a screen answering its field at once would.
  field.onEndEdit.Subscribe([&](const std::string&) { cover.SetActive(true); });
  Step();
  int asked = 0;
  ScreenAdapter adapter("screen", [&] {
    ++asked;
    return screen.activeInHierarchy();
  });
  EXPECT_EQ(BotLook::current(), 0u);

  // What changes the answers in each case, and what the look says after.
  enum class Change { None, EndLook, Type, NoLook };
  struct Case {
    Change change;
    bool openAfter, onTopAfter;
    int asks;  // of the adapter, over both looks at it
  };
  const Case cases[] = {
      {Change::None, true, true, 1},      // kept: the change is not seen
      {Change::EndLook, false, false, 2}, // a new look sees it
      {Change::Type, false, false, 2},    // typing in the look forgets
      {Change::NoLook, false, false, 2},  // no look: always asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.change));
    screen.SetActive(true);
    cover.SetActive(false);
    asked = 0;
    std::optional<BotLook> look;
    if (c.change != Change::NoLook) look.emplace();
    EXPECT_TRUE(adapter.IsOpen());
    EXPECT_TRUE(BotHands::CanTap(&ok));
    if (c.change == Change::Type) {
      ASSERT_TRUE(BotHands::Type(field, "Driver"));
      screen.SetActive(false);
    } else {
      // Only a test changes the screens within a look; the look keeps its answers.
      screen.SetActive(false);
      cover.SetActive(true);
    }
    if (c.change == Change::EndLook) {
      look.reset();
      look.emplace();
    }
    EXPECT_EQ(adapter.IsOpen(), c.openAfter);
    EXPECT_EQ(BotHands::CanTap(&ok), c.onTopAfter);
    EXPECT_EQ(asked, c.asks);
  }
  EXPECT_EQ(BotLook::current(), 0u);
}

TEST(BotFramework, ThePlannerRunsTheMostWantedGoalAndGivesUpOnATimedOutStep) {
  GoalPlanner planner;
  std::vector<std::string> log;
  bool wantLow = true, wantHigh = false;
  int cleanUps = 0;
  planner.Add({"low", 1, 10, [&] { return wantLow; }, [&] {
                 BotTask t("low");
                 t.Add([&] {
                   log.push_back("low 1");
                   return true;
                 });
                 t.Add([&] {
                   log.push_back("low 2");
                   return true;
                 });
                 return t;
               }});
  planner.Add({"high", 5, 0, [&] { return wantHigh; }, [&] {
                 BotTask t("high");
                 t.Add([] { return false; }, 2).OnEnd([&] { ++cleanUps; });
                 return t;
               }});
  planner.Update(0, false);
  EXPECT_FALSE(planner.busy()) << "nothing starts while the world is not free";
  planner.Update(0, true);
  EXPECT_EQ(planner.current(), "low");
  planner.Update(0.1f, true);
  EXPECT_FALSE(planner.busy());
  EXPECT_EQ(log, (std::vector<std::string>{"low 1", "low 2"}));
  EXPECT_EQ(planner.record("low").done, 1);
  // The low goal waits its ten seconds; the high one, once wanted, wins.
  planner.Update(1, true);
  EXPECT_FALSE(planner.busy());
  wantHigh = true;
  planner.Update(11, true);
  EXPECT_EQ(planner.current(), "high");
  // Paused time does not count against the step.
  planner.Pause(11.5f);
  planner.Update(20, true);
  planner.Resume(20);
  planner.Update(21, true);
  EXPECT_TRUE(planner.busy());
  planner.Update(22, true);
  EXPECT_FALSE(planner.busy());
  EXPECT_EQ(cleanUps, 1);
  EXPECT_EQ(planner.record("high").failed, 1);
}

TEST(BotFramework, AStepPutsItsFollowUpsNextAndStopEndsTheTask) {
  BotTask t("t");
  std::vector<int> order;
  t.Add([&] {
    order.push_back(1);
    t.Then([&] {
      order.push_back(2);
      return true;
    });
    return true;
  });
  t.Add([&] {
    order.push_back(3);
    t.Stop();
    return true;
  });
  t.Add([&] {
    order.push_back(4);
    return true;
  });
  t.Start(0);
  while (t.Run(0) == BotTask::State::Running) {
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A step may give its own task up (a screen it needs went away): the task
// ends there, its clean-up runs once and nothing after it runs.
TEST(BotFramework, AStepThatAbortsItsOwnTaskEndsItCleanly) {
  BotTask t("t");
  int cleanUps = 0;
  bool later = false;
  t.OnEnd([&] { ++cleanUps; });
  t.Add([&] {
    t.Abort();
    return true;
  });
  t.Add([&] {
    later = true;
    return true;
  });
  t.Start(0);
  EXPECT_EQ(t.Run(0), BotTask::State::Done);
  EXPECT_EQ(t.Run(0), BotTask::State::Done);
  EXPECT_FALSE(later);
  EXPECT_EQ(cleanUps, 1);
}

TEST(BotFramework, TheWatchdogWarnsOncePerStallAndKeepsTheFirst) {
  const int64_t before = Log::Count(LogLevel::Warning);
  Watchdog dog("bot", 100);
  dog.Mark(1, 0);
  dog.Mark(1, 99);
  EXPECT_FALSE(dog.stalled());
  dog.Mark(1, 101, "floor 1");
  dog.Mark(1, 500, "floor 1");
  EXPECT_TRUE(dog.stalled());
  EXPECT_EQ(dog.stalledAt(), 101);
  EXPECT_EQ(Log::Count(LogLevel::Warning) - before, 1);
  dog.Mark(2, 600);
  EXPECT_FALSE(dog.stalled());
  dog.Mark(2, 701);
  EXPECT_EQ(dog.stalledAt(), 101);
  EXPECT_EQ(dog.stalls(), 2);
  dog.Finish();
  dog.Mark(3, 800);
  dog.Mark(3, 2000);
  EXPECT_EQ(dog.stalls(), 2);
  EXPECT_EQ(Log::Count(LogLevel::Warning) - before, 2);
}

TEST(BotFramework, TheWatchdogMakesItsWordsOnlyForAWarningAndSaysThem) {
  Log::Clear();
  Watchdog dog("bot", 100);
  int made = 0;
  auto where = [&made] {
    ++made;
    return "floor " + std::to_string(made);
  };
  dog.Mark(1, 0, where);
  dog.Mark(1, 50, where);
  dog.Mark(2, 120, where);
  EXPECT_EQ(made, 0);
  dog.Mark(2, 221, where);  // stalled: the words are made now
  dog.Mark(2, 400, where);  // already warned
  EXPECT_EQ(made, 1);
  EXPECT_EQ(dog.stalls(), 1);
  EXPECT_TRUE(Log::Contains("bot: no progress for 100 game seconds (floor 1)"));
}

// Buttons a screen stacks on its centre get a picture and places of their
// own, so a tap reaches each; a lone one keeps its place.
TEST(TapTargets, StackedButtonsGetPlacesATapReaches) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  SceneObject& screen = Widget("Screen", canvas.object(), {0, 0}, {600, 400});
  struct Owner : Component {
    std::vector<std::string> pressed;
  };
  auto& owner = screen.Add<Owner>();
  for (const char* name : {"Get", "Help", "Close"})
    content::ButtonOf(name, screen, owner, [name](Owner& o) { o.pressed.push_back(name); });
  SceneObject& box = Widget("Box", screen, {0, 100}, {300, 100});
  SceneObject& lone = content::ButtonOf("Lone", box, owner, [](Owner& o) { o.pressed.push_back("Lone"); });
  SceneObject* hidden = &content::ButtonOf("Hidden", screen, owner, [](Owner& o) { o.pressed.push_back("Hidden"); });
  hidden->SetActive(false);
  content::TapTargets::Place(canvas.object());
  EXPECT_EQ(lone.Get<UiRect>()->anchoredPosition().x, 0);
  EXPECT_NE(lone.Get<Image>(), nullptr);
  Step();
  BotHands hands;
  for (const char* name : {"Close", "Get", "Lone", "Help"}) {
    SceneObject* b = content::BotView::ButtonNamed(&screen, name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_TRUE(hands.Tap(b)) << name;
    Step(20);
  }
  EXPECT_EQ(owner.pressed, (std::vector<std::string>{"Close", "Get", "Lone", "Help"}));
  // The hidden one got its own place too, clear of the others.
  EXPECT_NE(hidden->Get<UiRect>()->anchoredPosition().x, content::BotView::ButtonNamed(&screen, "Close")->Get<UiRect>()->anchoredPosition().x);
}
