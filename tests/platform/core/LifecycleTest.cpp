/*
 * Checks which hooks run, in which order and in which frame, as objects are created, toggled,
 * moved, cloned and destroyed. Each test resets the engine, builds a small scene and then changes
 * or steps it; Probe and the local components write to a shared journal or count calls in fields.
 * TakeJournal returns the lines and empties the journal, so a call whose result is unused drops
 * the lines of the setup. Journals are compared as whole lists, so a hook too many fails just like
 * a missing one. Two tests near the end compare remembered answers with a fresh walk after each
 * step of a chain of changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/PlatformError.h"
#include "platform/core/Assets.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/Probe.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace platform;
using coretest::Journal;
using coretest::Note;
using coretest::Probe;
using coretest::TakeJournal;

namespace {

constexpr float kStep = 1.0f / 60;
using Lines = std::vector<std::string>;

// One row of the hook table: act builds a scene and drives it, and expected is the full journal it
// must leave, including the marker lines that act notes itself to separate stages.
struct HookCase {
  const char* name;
  std::function<void()> act;
  Lines expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures;
// std::function has no printable form of its own.
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

class HookOrder : public ::testing::TestWithParam<HookCase> {};

TEST_P(HookOrder, RecordsExactHooks) {
  Engine::Reset();
  // Empties the journal before act runs, so lines noted earlier cannot end up in the comparison.
  TakeJournal();
  GetParam().act();
  EXPECT_EQ(TakeJournal(), GetParam().expected);
}

// The last argument turns the case name into the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookOrder,
    ::testing::Values(
        HookCase{"CreatedActive",
                 [] {
                   auto& o = SceneObject::Create("a");
                   // OnCreate and OnActivate run inside Add, before the first marker, while
                   // OnStart waits for the first step. OnUpdate and OnAfterUpdate are noted only
                   // because recordFrames is set; other cases step without it and expect no such
                   // lines.
                   o.Add<Probe>().recordFrames = true;
                   Note("--");
                   Engine::Step(kStep);
                   Note("--");
                   Engine::Step(kStep);
                 },
                 {"a:OnCreate", "a:OnActivate", "--", "a:OnStart", "a:OnUpdate", "a:OnAfterUpdate", "--",
                  "a:OnUpdate", "a:OnAfterUpdate"}},
        HookCase{"CreatedInactiveThenActivated",
                 [] {
                   auto& o = SceneObject::Create("a");
                   o.SetActive(false);
                   o.Add<Probe>();
                   Engine::Step(kStep);
                   Note("--");
                   // On an inactive object even OnCreate is held back. Activation runs OnCreate
                   // and OnActivate at once, and OnStart follows in the next step.
                   o.SetActive(true);
                   Engine::Step(kStep);
                 },
                 {"--", "a:OnCreate", "a:OnActivate", "a:OnStart"}},
        HookCase{"DisabledAtCreationGetsOnCreateOnly",
                 [] {
                   auto& o = SceneObject::Create("a");
                   {
                     // Without the scope, Add would run OnCreate and OnActivate before
                     // SetEnabled(false) is reached. When the scope ends, the object is active but
                     // the component disabled, so it gets OnCreate alone. That differs from an
                     // inactive object, which withholds OnCreate as well.
                     BuildScope scope;
                     o.Add<Probe>().SetEnabled(false);
                   }
                   Engine::Step(kStep);
                   Note("--");
                   o.Get<Probe>()->SetEnabled(true);
                   Engine::Step(kStep);
                 },
                 {"a:OnCreate", "--", "a:OnActivate", "a:OnStart"}},
        HookCase{"DeactivatingParentReachesChildren",
                 [] {
                   auto& parent = SceneObject::Create("parent");
                   auto& child = SceneObject::Create("child", &parent);
                   auto& grandchild = SceneObject::Create("grandchild", &child);
                   parent.Add<Probe>();
                   child.Add<Probe>();
                   grandchild.Add<Probe>();
                   // Gets OnStart over with, so that the journal after the toggles holds only
                   // activation hooks.
                   Engine::Step(kStep);
                   TakeJournal();
                   parent.SetActive(false);
                   // Deactivating the parent leaves the child's own flag alone; only the state in
                   // the hierarchy changes. That is why turning the parent on again brings both
                   // descendants back.
                   EXPECT_TRUE(child.activeSelf());
                   EXPECT_FALSE(grandchild.activeInHierarchy());
                   Note("--");
                   parent.SetActive(true);
                 },
                 {"parent:OnDeactivate", "child:OnDeactivate", "grandchild:OnDeactivate", "--",
                  "parent:OnActivate", "child:OnActivate", "grandchild:OnActivate"}},
        HookCase{"InactiveChildStaysOutOfParentActivation",
                 [] {
                   auto& parent = SceneObject::Create("parent");
                   auto& child = SceneObject::Create("child", &parent);
                   // Comes before Add, so the child's probe never sees a live object: the parent's
                   // toggles pass over it, and it does not even get OnCreate.
                   child.SetActive(false);
                   parent.Add<Probe>();
                   child.Add<Probe>();
                   parent.SetActive(false);
                   parent.SetActive(true);
                 },
                 {"parent:OnCreate", "parent:OnActivate", "parent:OnDeactivate", "parent:OnActivate"}},
        HookCase{"DestroyActiveAtEndOfFrame",
                 [] {
                   auto& o = SceneObject::Create("a");
                   o.Add<Probe>().recordFrames = true;
                   Engine::Step(kStep);
                   TakeJournal();
                   // Only a request: the next step still runs both frame hooks and then takes the
                   // object away, with OnDeactivate before OnDestroyed.
                   Destroy(o);
                   Note("requested");
                   Engine::Step(kStep);
                 },
                 // Still updated in the frame of the request.
                 {"requested", "a:OnUpdate", "a:OnAfterUpdate", "a:OnDeactivate", "a:OnDestroyed"}},
        HookCase{"DestroyInactiveOnlyOnDestroyed",
                 [] {
                   auto& o = SceneObject::Create("a");
                   o.Add<Probe>();
                   // OnDeactivate runs here and is dropped with the setup lines, so the later
                   // destruction has only OnDestroyed left to run.
                   o.SetActive(false);
                   TakeJournal();
                   Destroy(o);
                   Engine::Step(kStep);
                 },
                 {"a:OnDestroyed"}},
        HookCase{"DestroyNeverActivatedRunsNoHooks",
                 [] {
                   auto& o = SceneObject::Create("a");
                   o.SetActive(false);
                   o.Add<Probe>();
                   // OnDestroyed pairs with OnCreate: a component that never got the one does not
                   // get the other.
                   DestroyNow(o);
                 },
                 {}},
        HookCase{"DestroyChildWithParent",
                 [] {
                   auto& parent = SceneObject::Create("parent");
                   auto& child = SceneObject::Create("child", &parent);
                   parent.Add<Probe>();
                   child.Add<Probe>();
                   TakeJournal();
                   // No step came before the request, so OnStart still runs in this frame. At its
                   // end the whole branch is deactivated, parent first, before either object gets
                   // OnDestroyed.
                   Destroy(parent);
                   Engine::Step(kStep);
                 },
                 {"parent:OnStart", "child:OnStart", "parent:OnDeactivate", "child:OnDeactivate",
                  "parent:OnDestroyed", "child:OnDestroyed"}},
        HookCase{"DestroyComponentLeavesObject",
                 [] {
                   auto& o = SceneObject::Create("a");
                   auto& p = o.Add<Probe>();
                   TakeJournal();
                   // Destroying a component runs the same closing hooks as destroying its object,
                   // but the object lives on with its transform.
                   Destroy(p);
                   Engine::Step(kStep);
                   EXPECT_EQ(o.Get<Probe>(), nullptr);
                   EXPECT_EQ(o.componentCount(), 1u);  // the transform
                 },
                 {"a:OnStart", "a:OnDeactivate", "a:OnDestroyed"}},
        HookCase{"BuildScopeDefersUntilItEnds",
                 [] {
                   // Lives until the lambda returns, so its destructor runs after the \"built\"
                   // line and before the journal is read. The held hooks then run object by
                   // object: the root gets both of its hooks before the child gets its first.
                   BuildScope scope;
                   auto& root = SceneObject::Create("root");
                   root.Add<Probe>();
                   auto& child = SceneObject::Create("child", &root);
                   child.Add<Probe>();
                   Note("built");
                 },
                 {"built", "root:OnCreate", "root:OnActivate", "child:OnCreate", "child:OnActivate"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fields set inside a build scope are visible in OnCreate.
class Configured : public Component {
 public:
  int speed = 0;
  // Starts at -1 so that a test can tell OnCreate not having run from OnCreate having seen the
  // default speed of 0.
  int speedSeenAtCreate = -1;
  void OnCreate() override { speedSeenAtCreate = speed; }
};

TEST(Lifecycle, BuildScopeLetsBuilderConfigureBeforeOnCreate) {
  Engine::Reset();
  auto& o = SceneObject::Create("a");
  Configured* c = nullptr;
  {
    BuildScope scope;
    c = &o.Add<Configured>();
    c->speed = 7;
    // Still -1, so neither Add nor the assignment has run OnCreate; closing the scope does, and by
    // then speed is 7.
    EXPECT_EQ(c->speedSeenAtCreate, -1);
  }
  EXPECT_EQ(c->speedSeenAtCreate, 7);
  EXPECT_TRUE(c->isActiveAndEnabled());
}

// A component that only overrides OnAfterUpdate still gets it (after OnStart).
class AfterOnly : public Component {
 public:
  int calls = 0;
  void OnAfterUpdate() override { ++calls; }
};

TEST(Lifecycle, AfterUpdateOnlyComponentRuns) {
  Engine::Reset();
  auto& a = SceneObject::Create("a").Add<AfterOnly>();
  Engine::Step(kStep);
  Engine::Step(kStep);
  // Two calls in two steps: the hook already runs in the frame in which the component starts.
  EXPECT_EQ(a.calls, 2);
}

// Runs a given action once, from its first update.
class OnceInUpdate : public Component {
 public:
  std::function<void()> action;
  void OnUpdate() override {
    if (!action) return;
    // The action is moved to a local first, so it stays alive while it runs, whatever it does to
    // this component or its field. The explicit null is needed because a moved-from std::function
    // has an unspecified value, and the check above relies on it being empty.
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

// The frame walks pass over inactive (pooled) components: a toggle made by
// an earlier update counts for the entries still ahead, and each entry keeps
// its state when a removal closes the gaps of the lists.
TEST(Lifecycle, FrameWalksFollowToggles) {
  Engine::Reset();
  // Created before the pool, so its update comes first in the walk and the pool entries are still
  // ahead when its action runs.
  auto& first = SceneObject::Create("first").Add<OnceInUpdate>();
  std::vector<SceneObject*> pool;
  for (int i = 0; i < 4; ++i) {
    auto& o = SceneObject::Create("p" + std::to_string(i));
    o.Add<Probe>().recordFrames = true;
    pool.push_back(&o);
  }
  // Starts the probes now; an OnStart line would otherwise show up in the lists below.
  Engine::Step(kStep);
  pool[0]->SetActive(false);
  TakeJournal();
  // p1 goes off and p0 comes on while the walk is still ahead of both, so p0 updates in this very
  // frame and p1 does not. The toggles' own hooks run at once, which puts them in front of the
  // first OnUpdate.
  first.action = [&] {
    pool[1]->SetActive(false);
    pool[0]->SetActive(true);
  };
  Engine::Step(kStep);
  EXPECT_EQ(TakeJournal(), (Lines{"p1:OnDeactivate", "p0:OnActivate", "p0:OnUpdate", "p2:OnUpdate", "p3:OnUpdate",
                                  "p0:OnAfterUpdate", "p2:OnAfterUpdate", "p3:OnAfterUpdate"}));
  // The step removes p2 from the lists, which moves p3 forward. The toggles of p0 and p1 after it
  // show whether each entry's state moved with it.
  Destroy(*pool[2]);
  Engine::Step(kStep);
  TakeJournal();
  pool[0]->SetActive(false);
  pool[1]->SetActive(true);
  Engine::Step(kStep);
  EXPECT_EQ(TakeJournal(), (Lines{"p0:OnDeactivate", "p1:OnActivate", "p1:OnUpdate", "p3:OnUpdate", "p1:OnAfterUpdate",
                                  "p3:OnAfterUpdate"}));
}

// Past one word of the walks' bookkeeping (64 entries): a hook in the middle
// of the update walk disables, enables, destroys and adds components behind
// it, ahead of it in its own word and in later words. Those behind keep this
// frame's state; those ahead run as they are when the walk reaches them; a
// component that has not started yet, or was added during the walk, waits
// for the next frame.
TEST(Lifecycle, FrameWalksFollowTogglesAcrossWords) {
  Engine::Reset();
  // With 64 entries to a word, 200 probes reach into a fourth word (3 * 64 = 192).
  constexpr int kCount = 200;
  std::vector<Probe*> probes;
  OnceInUpdate* driver = nullptr;
  for (int i = 0; i < kCount; ++i) {
    auto& o = SceneObject::Create("p" + std::to_string(i));
    // Added before the probe of the same object, so the walk reaches the driver first and p100's
    // probe still counts as ahead of it.
    if (i == 100) driver = &o.Add<OnceInUpdate>();
    auto& p = o.Add<Probe>();
    p.recordFrames = true;
    probes.push_back(&p);
  }
  const std::vector<int> offBefore = {3, 70, 101, 130, 191};  // disabled in an earlier frame
  const std::vector<int> neverStarted = {140, 199};           // disabled before their first frame
  // Disabled before the first step, so these two have had OnActivate but no OnStart, unlike the
  // offBefore group, which starts in that step and is disabled after it.
  for (int i : neverStarted) probes[size_t(i)]->SetEnabled(false);
  Engine::Step(kStep);
  for (int i : offBefore) probes[size_t(i)]->SetEnabled(false);
  // Lets a whole frame pass with offBefore disabled, so that their state is settled before the
  // frame under test.
  Engine::Step(kStep);
  TakeJournal();

  // The three lists do not overlap. Each has entries in more than one word, and 127, 128, 190, 191
  // and 192 lie close to the word limits at 128 and 192. Entries below 100 are behind the driver,
  // the others ahead of it.
  const std::vector<int> disable = {5, 99, 100, 102, 127, 128, 190};
  const std::vector<int> enable = {3, 70, 101, 130, 191, 140, 199};
  const std::vector<int> destroyNow = {120, 192};
  Probe* added = nullptr;
  // The order of these loops fixes the order of the hook lines, and the expected list below
  // repeats it. DestroyNow ends the objects of p120 and p192 here, so their pointers in probes
  // must not be used again; the checks after the step work with indices and names only.
  driver->action = [&] {
    for (int i : disable) probes[size_t(i)]->SetEnabled(false);
    for (int i : enable) probes[size_t(i)]->SetEnabled(true);
    for (int i : destroyNow) DestroyNow(probes[size_t(i)]->object());
    added = &SceneObject::Create("added").Add<Probe>();
    added->recordFrames = true;
  };
  Engine::Step(kStep);
  const Lines journal = TakeJournal();

  auto in = [](const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); };
  auto name = [](int i) { return "p" + std::to_string(i); };
  // What each entry is when the update walk reaches it (the driver sits on
  // p100 before p100's probe).
  auto updates = [&](int i) {
    // An entry behind the driver was visited before the action ran, so its earlier state decides:
    // p5 has updated although the action disables it, and p3 has missed its turn although the
    // action enables it.
    if (i < 100) return !in(offBefore, i) && !in(neverStarted, i);
    // An entry ahead is judged by its new state: p101 was off and runs, p102 is skipped. p140 is
    // enabled but has not started, so it waits for the next frame.
    return !in(disable, i) && !in(destroyNow, i) && !in(neverStarted, i);
  };
  // offBefore and neverStarted need no test here, because each index in them is also in enable.
  auto liveNow = [&](int i) { return !in(disable, i) && !in(destroyNow, i); };
  // The after-update walk begins when the action is long done, so position no longer matters: p5
  // updated but gets no OnAfterUpdate, and p3 gets OnAfterUpdate without an OnUpdate. The
  // unstarted ones are left out of this walk too.
  auto afterUpdates = [&](int i) { return liveNow(i) && !in(neverStarted, i); };
  Lines expected;
  for (int i : disable)
    if (!in(offBefore, i)) expected.push_back(name(i) + ":OnDeactivate");
  for (int i : enable) expected.push_back(name(i) + ":OnActivate");
  // DestroyNow runs both closing hooks on the spot, so the lines come in pairs, one object after
  // the other, and not at the end of the frame.
  for (int i : destroyNow) {
    expected.push_back(name(i) + ":OnDeactivate");
    expected.push_back(name(i) + ":OnDestroyed");
  }
  // The new probe gets its first two hooks inside Add, but no frame hook in this frame.
  expected.push_back("added:OnCreate");
  expected.push_back("added:OnActivate");
  // Updates from p100 on come after the lines of the action, which ran in the middle of the walk.
  for (int i = 0; i < kCount; ++i)
    if (i >= 100 && updates(i)) expected.push_back(name(i) + ":OnUpdate");
  for (int i = 0; i < kCount; ++i)
    if (afterUpdates(i)) expected.push_back(name(i) + ":OnAfterUpdate");
  // Updates of p0 to p99 were noted before the driver's turn, so they are collected apart and put
  // in front of the lines of the action.
  Lines before;
  for (int i = 0; i < 100; ++i)
    if (updates(i)) before.push_back(name(i) + ":OnUpdate");
  expected.insert(expected.begin(), before.begin(), before.end());
  EXPECT_EQ(journal, expected);

  // Next frame: the late starters start (in the order they came live), then
  // everything live updates in list order, the added one last.
  Engine::Step(kStep);
  // Each OnStart comes before the first OnUpdate of the frame. p140 and p199 were enabled before
  // the new probe was added, hence this order.
  Lines next = {"p140:OnStart", "p199:OnStart", "added:OnStart"};
  // Nine of the 200 probes are disabled or destroyed, so 191 run here, now including p140 and
  // p199.
  for (int i = 0; i < kCount; ++i)
    if (liveNow(i)) next.push_back(name(i) + ":OnUpdate");
  next.push_back("added:OnUpdate");
  for (int i = 0; i < kCount; ++i)
    if (liveNow(i)) next.push_back(name(i) + ":OnAfterUpdate");
  next.push_back("added:OnAfterUpdate");
  EXPECT_EQ(TakeJournal(), next);
}

// Removals close the gaps of the lists across words; each entry keeps its
// own state and place, and later toggles reach the right entries.
TEST(Lifecycle, CompactedListsKeepEachEntrysState) {
  Engine::Reset();
  constexpr int kCount = 150;
  std::vector<Probe*> probes;
  std::vector<SceneObject*> objects;
  for (int i = 0; i < kCount; ++i) {
    auto& o = SceneObject::Create("p" + std::to_string(i));
    auto& p = o.Add<Probe>();
    p.recordFrames = true;
    probes.push_back(&p);
    objects.push_back(&o);
  }
  // Starts each probe, including those disabled below, so that no OnStart line appears when they
  // come on again.
  Engine::Step(kStep);
  // Drops every third entry and the whole run from 10 to 79. That run is 70 entries, longer than a
  // word of 64, and the 53 survivors of 150 fit into a single word.
  auto keep = [](int i) { return i % 3 != 0 && !(i >= 10 && i < 80); };
  // Chosen independently of keep, so the disabled entries are spread over survivors and removed
  // ones: 1, 8 and 85 stay, 15 and 99 go.
  auto off = [](int i) { return i % 7 == 1; };
  for (int i = 0; i < kCount; ++i) {
    // Must be the deferred Destroy: the next line may still use the probe of the same object,
    // which is alive until the step ends.
    if (!keep(i)) Destroy(*objects[size_t(i)]);
    if (off(i)) probes[size_t(i)]->SetEnabled(false);
  }
  Engine::Step(kStep);
  TakeJournal();
  // Lists the kept entries whose off(i) equals the argument, with the updates first and then the
  // after-updates. false gives those left enabled at the start; true gives those that run once the
  // states are flipped.
  auto frame = [&](bool on) {
    Lines lines;
    for (const char* hook : {":OnUpdate", ":OnAfterUpdate"})
      for (int i = 0; i < kCount; ++i)
        if (keep(i) && off(i) == on) lines.push_back("p" + std::to_string(i) + hook);
    return lines;
  };
  Engine::Step(kStep);
  EXPECT_EQ(TakeJournal(), frame(false));
  // Flip every kept entry: those off come on and the others go off.
  for (int i = 0; i < kCount; ++i)
    if (keep(i)) probes[size_t(i)]->SetEnabled(off(i));
  // Drops the OnActivate and OnDeactivate lines of the flip, which frame() does not list.
  TakeJournal();
  Engine::Step(kStep);
  EXPECT_EQ(TakeJournal(), frame(true));
}

class StartOnly : public Component {
 public:
  int starts = 0;
  void OnStart() override { ++starts; }
};

// A component without frame hooks but with OnStart starts once, also when it
// comes live long after its creation.
TEST(Lifecycle, StartOnlyComponentStartsOnce) {
  Engine::Reset();
  auto& now = SceneObject::Create("now").Add<StartOnly>();
  auto& later = SceneObject::Create("later").Add<StartOnly>();
  // Disabled before its first frame: OnStart is put off and must neither run while disabled nor be
  // lost.
  later.SetEnabled(false);
  Engine::Step(kStep);
  Engine::Step(kStep);
  EXPECT_EQ(now.starts, 1);
  EXPECT_EQ(later.starts, 0);
  later.SetEnabled(true);
  Engine::Step(kStep);
  // Switching off and on again after the start must not run OnStart a second time.
  later.SetEnabled(false);
  later.SetEnabled(true);
  Engine::Step(kStep);
  EXPECT_EQ(later.starts, 1);
}

// Every component reaches its object and its object's transform, copies
// included; one on no object throws.
TEST(Lifecycle, ComponentsReachTheirObjectAndTransform) {
  Engine::Reset();
  auto& root = SceneObject::Create("root");
  auto& child = SceneObject::Create("child", &root);
  auto& probe = child.Add<Probe>();
  // Cloning the root also copies the child and its probe, and each copied component must point to
  // its own new object, not to the one it was copied from.
  auto& copy = Clone(root);
  auto& copiedChild = copy.transform().GetChild(0).object();
  for (SceneObject* o : {&root, &child, &copy, &copiedChild})
    for (size_t i = 0; i < o->componentCount(); ++i) {
      // The transform is one of the components counted here, so the checks also ask that a
      // transform's own transform() is itself.
      Component& c = o->ComponentAt(i);
      EXPECT_EQ(&c.object(), o) << o->name();
      EXPECT_EQ(&c.transform(), &o->transform()) << o->name();
    }
  EXPECT_EQ(&probe.transform(), &child.transform());
  ASSERT_NE(copiedChild.Get<Probe>(), nullptr);
  EXPECT_EQ(&copiedChild.Get<Probe>()->transform(), &copiedChild.transform());
  // Built directly and not through Add, so it has no object to return.
  Probe loose;
  EXPECT_THROW(loose.object(), PlatformError);
  EXPECT_THROW(loose.transform(), PlatformError);
}

// Records one frame's phases in order.
class FrameProbe : public Component {
 public:
  // Created outside a frame, so the zero-delay call runs in the very next step, in its place after
  // the tweens.
  void OnCreate() override { Schedule("call", 0.0f, [] { Note("delayed call"); }); }
  void OnActivate() override { StartRoutine(Run()); }
  void OnPhysicsStep() override { Note("OnPhysicsStep"); }
  void OnStart() override { Note("OnStart"); }
  void OnUpdate() override {
    // A deferred request made in the middle of the frame. The later phases, including the delayed
    // call and the routine, must still reach this component before its closing hooks run at the
    // end.
    Note("OnUpdate");
    Destroy(object());
  }
  void OnAfterUpdate() override { Note("OnAfterUpdate"); }
  void OnDeactivate() override { Note("OnDeactivate"); }
  void OnDestroyed() override { Note("OnDestroyed"); }

 private:
  // Two waits that resume at different points of one frame: NextFrame after the delayed calls and
  // before OnAfterUpdate, FrameEnd after the Late systems and before the EndOfFrame ones.
  Routine Run() {
    co_await NextFrame();
    Note("routine");
    co_await FrameEnd();
    Note("frame-end wait");
  }
};

TEST(Lifecycle, FrameRunsPhasesInDocumentedOrder) {
  Engine::Reset();
  // Makes the fixed step as long as the frame, so the single frame holds exactly one physics step.
  Time::fixedStep = kStep;
  // Registered out of phase order, so a match shows that the phase decides and not the order of
  // registration.
  std::vector<int> systems = {
      Engine::AddSystem(FramePhase::Late, "late", [](float) { Note("Late system"); }),
      Engine::AddSystem(FramePhase::Tweens, "tweens", [](float) { Note("Tweens system"); }),
      Engine::AddSystem(FramePhase::PostUpdate, "post", [](float) { Note("PostUpdate system"); }),
      Engine::AddSystem(FramePhase::Input, "input", [](float) { Note("Input system"); }),
      Engine::AddSystem(FramePhase::FixedStep, "physics", [](float) { Note("FixedStep system"); }),
      Engine::AddSystem(FramePhase::EndOfFrame, "end", [](float) { Note("EndOfFrame system"); }),
  };
  SceneObject::Create("probe").Add<FrameProbe>();
  TakeJournal();
  Engine::Step(kStep);
  // Removing them by id keeps their notes out of later journals.
  for (int id : systems) Engine::RemoveSystem(id);
  EXPECT_EQ(TakeJournal(), (Lines{"Input system", "OnPhysicsStep", "FixedStep system", "OnStart", "OnUpdate",
                                  "PostUpdate system", "Tweens system", "delayed call", "routine", "OnAfterUpdate",
                                  "Late system", "frame-end wait", "EndOfFrame system", "OnDeactivate",
                                  "OnDestroyed"}));
}

TEST(Lifecycle, SystemsRunByOrderThenRegistration) {
  Engine::Reset();
  // The last argument ranks systems within a phase, lower first: a at -1 runs before b although b
  // was registered earlier. b and c tie at 5, so registration decides between them.
  int b = Engine::AddSystem(FramePhase::Late, "b", [](float) { Note("b"); }, 5);
  int a = Engine::AddSystem(FramePhase::Late, "a", [](float) { Note("a"); }, -1);
  int c = Engine::AddSystem(FramePhase::Late, "c", [](float) { Note("c"); }, 5);
  TakeJournal();
  Engine::Step(kStep);
  EXPECT_EQ(TakeJournal(), (Lines{"a", "b", "c"}));
  Engine::RemoveSystem(c);
  Engine::Step(kStep);
  EXPECT_EQ(TakeJournal(), (Lines{"a", "b"}));
  Engine::RemoveSystem(a);
  Engine::RemoveSystem(b);
}

class Broken : public Component {
 public:
  void OnUpdate() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
 public:
  int updates = 0;
  void OnUpdate() override { ++updates; }
};

TEST(Lifecycle, ThrowingHookIsLoggedAndOthersStillUpdate) {
  Engine::Reset();
  Log::Clear();
  auto& before = SceneObject::Create("before").Add<Counter>();
  SceneObject::Create("broken turret").Add<Broken>();
  auto& after = SceneObject::Create("after").Add<Counter>();
  Engine::Step(kStep);
  Engine::Step(kStep);
  EXPECT_EQ(before.updates, 2);
  EXPECT_EQ(after.updates, 2);
  // One error for each frame: a component that throws is called again in the next frame and not
  // switched off. The counters created before and after it both reach 2, so the walk went on past
  // it.
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
  EXPECT_TRUE(Log::Contains("OnUpdate on 'broken turret' failed: boom"));
}

class QuitListener : public Component {
 public:
  void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
  void OnAppQuit() override { Note("quit"); }
};

TEST(Lifecycle, AppNoticesReachLiveComponentsAndQuitEndsLoop) {
  Engine::Reset();
  SceneObject::Create("a").Add<QuitListener>();
  auto& off = SceneObject::Create("off");
  off.Add<QuitListener>();
  // This listener must get none of the three notices; each would add a second line of the same
  // text to the journal.
  off.SetActive(false);
  TakeJournal();
  Engine::SendAppPause(true);
  Engine::SendAppPause(false);
  Engine::RequestQuit();
  // A quit request does not end the loop by itself; the next step does, and steps after that no
  // longer advance the frame number.
  EXPECT_FALSE(Engine::finished());
  Engine::Step(kStep);
  EXPECT_TRUE(Engine::finished());
  int64_t frame = Time::frame;
  Engine::Step(kStep);
  EXPECT_EQ(Time::frame, frame);  // the loop has ended
  EXPECT_EQ(TakeJournal(), (Lines{"paused", "resumed", "quit"}));
}

// A hook that destroys its own object immediately must not crash the walk.
class SelfDestroyer : public Component {
 public:
  // Calls back into a destruction or deactivation that is still under way for the same object,
  // which the engine has to bear.
  void OnDeactivate() override { DestroyNow(object()); }
};

TEST(Lifecycle, DestroyFromInsideDestroyHooksIsSafe) {
  Engine::Reset();
  auto& parent = SceneObject::Create("parent");
  auto& child = SceneObject::Create("child", &parent);
  child.Add<SelfDestroyer>();
  child.Add<Probe>();
  Ref<SceneObject> childRef(child);
  TakeJournal();
  // The walk from the parent deactivates the child, whose hook destroys the child at once. Each
  // closing hook of the probe must still run exactly once, not once for each of the two
  // destructions.
  DestroyNow(parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(TakeJournal(), (Lines{"child:OnDeactivate", "child:OnDestroyed"}));

  // Deactivating (not destroying) the object from its own hook: the object goes.
  auto& lone = SceneObject::Create("lone");
  lone.Add<SelfDestroyer>();
  Ref<SceneObject> loneRef(lone);
  // After this call the reference lone no longer names a live object; only loneRef may be asked.
  lone.SetActive(false);
  EXPECT_FALSE(loneRef);
}

// Detaches its object before the parent goes (a trail left behind).
class Detacher : public Component {
 public:
  void OnDeactivate() override {
    // Runs on each deactivation, so it acts only while there is a parent to leave.
    if (object().transform().parent()) transform().SetParent(nullptr);
  }
};

TEST(Lifecycle, ChildDetachedDuringParentDestroySurvivesAndRuns) {
  Engine::Reset();
  auto& parent = SceneObject::Create("ship");
  auto& trail = SceneObject::Create("trail", &parent);
  trail.Add<Detacher>();
  auto& counter = trail.Add<Counter>();
  Ref<SceneObject> trailRef(trail);
  // At the end of the step the trail is deactivated along with the ship, and its hook moves it to
  // the top level. From then on it is no longer part of the branch being destroyed, so it must
  // survive and become active again.
  Destroy(parent);
  Engine::Step(kStep);
  ASSERT_TRUE(trailRef);
  EXPECT_EQ(trailRef->transform().parent(), nullptr);
  EXPECT_TRUE(counter.isActiveAndEnabled());
  // The first step has already counted an update, so only the increase in the next frame is
  // checked.
  int before = counter.updates;
  Engine::Step(kStep);
  EXPECT_EQ(counter.updates, before + 1);
}

TEST(Lifecycle, FindersSkipInactiveUnlessAsked) {
  Engine::Reset();
  auto& root = SceneObject::Create("root");
  auto& hidden = SceneObject::Create("hidden", &root);
  hidden.SetTag("Enemy");
  hidden.Add<Counter>();
  hidden.SetActive(false);
  auto& shown = SceneObject::Create("shown", &root);
  shown.SetTag("Enemy");
  auto& counter = shown.Add<Counter>();
  EXPECT_EQ(FindFirst<Counter>(), &counter);
  EXPECT_EQ(FindAll<Counter>().size(), 1u);
  EXPECT_EQ(FindAll<Counter>(true).size(), 2u);
  EXPECT_EQ(FindByName("hidden"), nullptr);
  EXPECT_EQ(FindByName("shown"), &shown);
  EXPECT_EQ(FindAllByTag("Enemy"), std::vector<SceneObject*>{&shown});
  EXPECT_EQ(root.GetInChildren<Counter>(), &counter);
  EXPECT_EQ(root.GetAllInChildren<Counter>(true).size(), 2u);
  // The search starts at the object itself: with inactive ones included it returns hidden's own
  // Counter. Without them it passes over hidden, and the root has no Counter.
  EXPECT_EQ(hidden.GetInParent<Counter>(), nullptr);
  EXPECT_EQ(hidden.GetInParent<Counter>(true), hidden.Get<Counter>());
}

// GetInChildren keeps its last answer while nothing it reads changed: after
// every kind of change, asked again, it gives what a fresh walk finds.
TEST(Lifecycle, ChildSearchAskedAgainAfterEachChangeFindsWhatAWalkFinds) {
  Engine::Reset();
  auto& root = SceneObject::Create("root");
  auto& a = SceneObject::Create("a", &root);
  auto& b = SceneObject::Create("b", &root);
  auto& deep = SceneObject::Create("deep", &b);
  auto& shelf = SceneObject::Create("shelf");
  shelf.SetActive(false);
  // The reference answer: the first entry of the full list, gathered anew for the same flag, or
  // null when nothing is found.
  auto walk = [&](bool includeInactive) -> Counter* {
    auto all = root.GetAllInChildren<Counter>(includeInactive);
    return all.empty() ? nullptr : all.front();
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  auto& holder = SceneObject::Create("holder");
  // Each step starts from the scene the one before left, so the order matters. For example, with a
  // turned off the search for active ones finds deep's Counter, while the one that includes
  // inactive ones still finds a's, which comes earlier.
  const Step steps[] = {
      {"nothing yet", [] {}},
      {"a component deep down", [&] { deep.Add<Counter>(); }},
      {"an earlier one", [&] { a.Add<Counter>(); }},
      {"its object turned off", [&] { a.SetActive(false); }},
      {"turned on", [&] { a.SetActive(true); }},
      {"sibling order", [&] { b.transform().SetAsFirstSibling(); }},
      {"a branch under an inactive object", [&] { b.transform().SetParent(&shelf.transform()); }},
      {"back", [&] { b.transform().SetParent(&root.transform()); }},
      {"the found one destroyed", [&] {
         // Dereferencing is fine at this point because a and deep both carry a Counter under the
         // root. Inactive ones are included so that the result does not depend on active flags.
         DestroyNow(*root.GetInChildren<Counter>(true));
       }},
      {"the root itself turned off", [&] { root.SetActive(false); }},
      {"on, and one on the root", [&] {
         root.SetActive(true);
         root.Add<Counter>();
       }},
      {"its object destroyed", [&] { DestroyNow(deep); }},
      {"the root under a holder", [&] { root.transform().SetParent(&holder.transform()); }},
      {"the holder under an inactive shelf", [&] { holder.transform().SetParent(&shelf.transform()); }},
      {"the holder out again", [&] { holder.transform().SetParent(nullptr); }},
  };
  for (const Step& step : steps) {
    step.act();
    // Both flags are asked in turn, so an answer kept for one must not be given for the other.
    for (bool includeInactive : {false, true}) {
      // Asked twice: the second answer comes from what the first one kept.
      EXPECT_EQ(root.GetInChildren<Counter>(includeInactive), walk(includeInactive))
          << step.what << ", inactive too: " << includeInactive;
      // Nothing has changed since the last question, so this also catches a kept answer that was
      // stored wrongly.
      EXPECT_EQ(root.GetInChildren<Counter>(includeInactive), walk(includeInactive))
          << step.what << ", asked again, inactive too: " << includeInactive;
    }
  }
  // A search under another object is its own.
  EXPECT_EQ(b.GetInChildren<Counter>(true), nullptr);
  // deep was destroyed, so b has no Counter left below it, while the root still finds one; an
  // answer kept for one object must not serve another.
  EXPECT_NE(root.GetInChildren<Counter>(true), nullptr);
}

// activeInHierarchy keeps its last answer while no active flag, parent or
// template mark changed anywhere: after each kind of change every object of
// the scene answers what a walk up its chain finds.
TEST(Lifecycle, ActiveInHierarchyAfterEachChangeIsWhatAWalkUpFinds) {
  Engine::Reset();
  // One part is inactive and one active, so both kinds are asked about, in the template itself and
  // in a copy of it.
  Assets::RegisterTemplate("Prefabs/ActiveProbe", [](SceneObject& root) {
    SceneObject::Create("part", &root).SetActive(false);
    SceneObject::Create("lamp", &root);
  });
  auto& root = SceneObject::Create("root");
  auto& a = SceneObject::Create("a", &root);
  auto& b = SceneObject::Create("b", &a);
  auto& c = SceneObject::Create("c", &b);
  auto& shelf = SceneObject::Create("shelf");
  shelf.SetActive(false);
  // Must hold live objects only, since the loop below dereferences each entry. Steps that create
  // objects add them here, and the one that destroys an object takes it out.
  std::vector<SceneObject*> all{&root, &a, &b, &c, &shelf};
  // Climbs until it meets an inactive object, or until it reaches the top, where the answer
  // depends on the template mark. The loop needs no condition: it returns at a missing parent
  // before the increment would dereference it.
  auto walk = [](const SceneObject& o) {
    for (const SceneObject* p = &o;; p = &p->transform().parent()->object()) {
      if (!p->activeSelf()) return false;
      if (!p->transform().parent()) return !p->isTemplate();
    }
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"nothing yet", [] {}},
      {"the middle turned off", [&] { a.SetActive(false); }},
      {"the leaf turned off under it", [&] { c.SetActive(false); }},
      {"the middle on again", [&] { a.SetActive(true); }},
      {"the leaf on again", [&] { c.SetActive(true); }},
      {"a branch under an inactive object", [&] { b.transform().SetParent(&shelf.transform()); }},
      {"the shelf turned on", [&] { shelf.SetActive(true); }},
      {"the shelf off, the branch back", [&] {
         shelf.SetActive(false);
         b.transform().SetParent(&a.transform(), false);
       }},
      {"a copy made under the inactive shelf", [&] {
         SceneObject& copy = Clone(a, &shelf.transform());
         all.push_back(&copy);
         // Adds direct children only; deeper copies, such as that of c, are not in the list.
         for (Transform* t : copy.transform().children()) all.push_back(&t->object());
       }},
      {"a new object under the shelf", [&] { all.push_back(&SceneObject::Create("late", &shelf.transform())); }},
      {"the root under the shelf", [&] { root.transform().SetParent(&shelf.transform()); }},
      {"the shelf on", [&] { shelf.SetActive(true); }},
      {"the root out again", [&] { root.transform().SetParent(nullptr); }},
      {"a template loaded", [&] {
         SceneObject* t = Assets::LoadTemplate("Prefabs/ActiveProbe").get();
         // Inside a lambda ASSERT_NE leaves only the lambda, which keeps the null out of the list;
         // the loop over the steps goes on.
         ASSERT_NE(t, nullptr);
         all.push_back(t);
         for (Transform* k : t->transform().children()) all.push_back(&k->object());
       }},
      {"an object of the template's copied out", [&] {
         SceneObject& copy = Clone(*Assets::LoadTemplate("Prefabs/ActiveProbe"), &root.transform());
         all.push_back(&copy);
         for (Transform* k : copy.transform().children()) all.push_back(&k->object());
       }},
      {"a destroyed middle's leaf kept out", [&] {
         // The leaf has to move out first, because destroying b takes its children with it.
         c.transform().SetParent(&root.transform());
         DestroyNow(b);
         // Compares addresses only and so does not touch the destroyed object; left in, it would
         // be dereferenced by the loops below.
         all.erase(std::remove(all.begin(), all.end(), &b), all.end());
       }},
  };
  for (const Step& step : steps) {
    // Asked before the change, so each answer is one kept from before.
    for (SceneObject* o : all) (void)o->activeInHierarchy();
    step.act();
    for (SceneObject* o : all) {
      // The change must have made the answers from before it stale for each object, even those far
      // from the place of the change.
      EXPECT_EQ(o->activeInHierarchy(), walk(*o)) << step.what << ": " << o->name();
      EXPECT_EQ(o->activeInHierarchy(), walk(*o)) << step.what << ", asked again: " << o->name();
    }
  }
  // A template is not active in the hierarchy even with its own flag set, and loading it or
  // copying it out must not change that.
  EXPECT_FALSE(Assets::LoadTemplate("Prefabs/ActiveProbe")->activeInHierarchy());
  EXPECT_TRUE(root.activeInHierarchy());
}

}  // namespace

namespace {

TEST(Lifecycle, BrokenFrameTimesDoNotBreakTheClock) {
  Engine::Reset();
  Engine::Step(std::numeric_limits<float>::quiet_NaN());
  Engine::Step(-1.0f);
  Engine::Step(std::numeric_limits<float>::infinity());
  // A step with an unusable length still counts as a frame but adds no time.
  EXPECT_EQ(Time::frame, 3);
  EXPECT_EQ(Time::now, 0.0f);
  Time::scale = -2.0f;  // no running backwards
  Engine::Step(kStep);
  EXPECT_EQ(Time::now, 0.0f);
  // Real time ignores the scale, so the last step counts in full. The sum is exactly one step,
  // which shows that the three broken ones added nothing here either.
  EXPECT_FLOAT_EQ(Time::realtime, kStep);
}

}  // namespace
