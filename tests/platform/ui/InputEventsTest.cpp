#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace {
struct DragProbe : Component, IBeginDragHandler, IDragHandler, IEndDragHandler, IPointerDownHandler, IPointerUpHandler {
  std::vector<std::string> log;
  std::vector<Vec2> deltas;
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnBeginDrag(PointerEventData& e) override {
    log.push_back("begin");
    EXPECT_EQ(e.pressPosition, (Vec2{100, 100}));
  }
  void OnDrag(PointerEventData& e) override {
    log.push_back("drag");
    deltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEventData& e) override {
    log.push_back("end");
    EXPECT_EQ(e.position, (Vec2{120, 100}));
  }
};

void Step() { Engine::Step(1.0f / 60); }

UiRect& Panel(UiCanvas& canvas, Vec2 pos, Vec2 size) {
  auto& o = SceneObject::Create("panel", &canvas.object());
  auto& r = o.Add<UiRect>();
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPivot({0, 0});
  r.SetAnchoredPosition(pos);
  r.SetSizeDelta(size);
  o.Add<Image>();
  return r;
}
}  // namespace

TEST(InputEvents, DragOverAWidgetGivesBeginDragEndWithDeltas) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  auto& panel = Panel(canvas, {0, 0}, {400, 400});
  auto& probe = panel.object().Add<DragProbe>();
  Input::PressTouch(3, {100, 100});
  Step();
  for (int i = 1; i <= 5; ++i) {
    Input::MoveTouch(3, {100.0f + 4 * i, 100});
    Step();
  }
  Input::ReleaseTouch(3);
  Step();
  // 4 and 8 pixels stay under the threshold of 10; the drag begins at 12.
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end"}));
  EXPECT_EQ(probe.deltas, (std::vector<Vec2>{{4, 0}, {4, 0}, {4, 0}}));
}

namespace {
// A 400x400 view scrolling a 1000-high content vertically, from its top.
struct VerticalList {
  VerticalList() : scroll(Make()), view(*scroll.object().Get<UiRect>()), content(*scroll.content) {}
  static ScrollView& Make() {
    Engine::Reset();
    auto& canvas = UiCanvas::Create("HUD");
    auto& view = Panel(canvas, {0, 0}, {400, 400});
    auto& scroll = view.object().Add<ScrollView>();
    scroll.horizontal = false;
    auto& contentObj = SceneObject::Create("content", &view.object());
    auto& content = contentObj.Add<UiRect>();
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({400, 1000});
    scroll.content = Ref<UiRect>(&content);
    return scroll;
  }
  ScrollView& scroll;
  UiRect& view;
  UiRect& content;
};
}  // namespace

TEST(InputEvents, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  VerticalList list;
  ScrollView& scroll = list.scroll;
  UiRect& content = list.content;
  SceneObject& contentObj = content.object();
  auto& item = SceneObject::Create("item", &contentObj);
  auto& itemRect = item.Add<UiRect>();
  itemRect.SetStretch();
  item.Add<Image>();
  int clicks = 0;
  item.Add<Button>().onClick.Subscribe([&] { ++clicks; });

  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
  Input::PressTouch(0, {200, 200});
  Step();
  Input::MoveTouch(0, {200, 260});
  Step();
  Input::MoveTouch(0, {200, 500});
  Step();
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 300.0f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-5);
  Input::ReleaseTouch(0);
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content.anchoredPosition().y, 300.0f);  // coasting from the release on
  // Inertia carries it on, then the bottom edge stops it.
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 600.0f);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
}

// Scrolled to its end, the content shrinks to less than the view (a list
// refilled with fewer rows): it comes back to the top at the next frame.
TEST(InputEvents, AContentThatShrinksWhileScrolledComesBackWithinTheView) {
  VerticalList list;
  ScrollView& scroll = list.scroll;
  UiRect& content = list.content;
  UiRect& view = list.view;
  scroll.SetVerticalNormalizedPosition(0);
  Step();
  ASSERT_FLOAT_EQ(content.anchoredPosition().y, 600.0f);
  content.SetSizeDelta({400, 500});
  Step();
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 100.0f);  // its bottom edge on the view's
  content.SetSizeDelta({400, 200});
  Step();
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(content.screenRect().yMax(), view.screenRect().yMax());
}

// What a clamp at the end of a frame reports is what the view reads after
// it: after a move back within the view, with a content held out on an axis
// that does not scroll (left alone, reported once), and with a content that
// holds its own view (so the view moves with it).
TEST(InputEvents, AClampReportsThePositionTheViewReadsAfterIt) {
  {
    VerticalList list;
    std::vector<Vec2> seen;
    list.scroll.onValueChanged.Subscribe([&](Vec2 n) { seen.push_back(n); });
    list.scroll.SetVerticalNormalizedPosition(0.5f);
    Step();
    ASSERT_FLOAT_EQ(list.content.anchoredPosition().y, 300.0f);
    list.content.SetSizeDelta({400, 600});  // its end now above the view's bottom
    seen.clear();
    Step();
    EXPECT_FLOAT_EQ(list.content.anchoredPosition().y, 200.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], list.scroll.normalizedPosition());
    EXPECT_FLOAT_EQ(seen[0].y, 0.0f);
  }
  {
    VerticalList list;
    list.content.SetAnchoredPosition({30, 0});  // off to the right, on the fixed axis
    std::vector<Vec2> seen;
    list.scroll.onValueChanged.Subscribe([&](Vec2 n) { seen.push_back(n); });
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(list.content.anchoredPosition(), (Vec2{30, 0}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], list.scroll.normalizedPosition());
  }
  {
    Engine::Reset();
    auto& canvas = UiCanvas::Create("HUD");
    auto& outer = Panel(canvas, {0, 0}, {400, 1000});
    auto& view = SceneObject::Create("view", &outer.object()).Add<UiRect>();
    view.SetAnchors({0, 0}, {0, 0});
    view.SetPivot({0, 0});
    view.SetAnchoredPosition({0, 700});
    view.SetSizeDelta({400, 400});
    auto& scroll = view.object().Add<ScrollView>();
    scroll.horizontal = false;
    scroll.content = Ref<UiRect>(&outer);
    std::vector<Vec2> seen;
    scroll.onValueChanged.Subscribe([&](Vec2 n) { seen.push_back(n); });
    Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), scroll.normalizedPosition());
  }
}

TEST(InputEvents, PinchWithTwoTouches) {
  Engine::Reset();
  Input::PressTouch(0, {600, 375});
  Input::PressTouch(1, {700, 375});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  float startDistance = (Input::GetTouch(0).position - Input::GetTouch(1).position).magnitude();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  for (int i = 1; i <= 5; ++i) {
    Input::MoveTouch(0, {600.0f - 10 * i, 375});
    Input::MoveTouch(1, {700.0f + 10 * i, 375});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{-10, 0}));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vec2{10, 0}));
  }
  float distance = (Input::GetTouch(0).position - Input::GetTouch(1).position).magnitude();
  EXPECT_FLOAT_EQ(startDistance / distance, 0.5f);  // a camera size halves
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::ReleaseTouch(1);
  Step();
  EXPECT_TRUE(Input::AnyPointerReleased());
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FALSE(Input::AnyPointerReleased());
}

TEST(InputEvents, PressAndReleaseInOneFrameSpreadOverTwoFrames) {
  Engine::Reset();
  Input::PressMouse(0, {10, 20});
  Input::ReleaseMouse(0);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::PrimaryHeld());
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::AnyPointerReleased());
  EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::AnyPointerReleased());
  Input::SetAxis("Horizontal", -1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST(InputEvents, AMoveInjectedWithItsPressComesTheFrameAfter) {
  // A thumb put on a small stick and pushed out beyond its edge at once: the
  // press lands on the stick, and the push follows as a drag.
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  auto& stick = Panel(canvas, {50, 50}, {100, 100});
  auto& probe = stick.object().Add<DragProbe>();
  Input::PressTouch(1, {100, 100});
  Input::MoveTouch(1, {120, 250});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 100}));
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down"}));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{120, 250}));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 150}));
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down", "begin", "drag"}));
  // Press, move and release in one frame: down, the move with the release after.
  Input::MoveTouch(1, {120, 100});
  Step();
  Input::ReleaseTouch(1);
  Step();
  Step();
  probe.log.clear();
  Input::PressTouch(1, {100, 100});
  Input::MoveTouch(1, {120, 100});
  Input::ReleaseTouch(1);
  Step();
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 100}));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{120, 100}));
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST(InputEvents, WorldPickerGetsWhatNoUiElementCatches) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  Panel(canvas, {0, 0}, {100, 100});
  auto& thing = SceneObject::Create("thing");
  int clicks = 0;
  thing.Add<Button>().onClick.Subscribe([&] { ++clicks; });
  std::vector<Vec2> asked;
  UiEvents::SetWorldPicker([&](Vec2 p) -> SceneObject* {
    asked.push_back(p);
    return &thing;
  });
  EXPECT_EQ(UiEvents::Pick({50, 50})->name(), "panel");
  Input::PressMouse(0, {500, 500});
  Input::ReleaseMouse(0);
  Step();
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(asked.back(), (Vec2{500, 500}));
}

namespace {
struct HoverProbe : Component, IPointerEnterHandler, IPointerExitHandler, IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { log->push_back(name() + ":enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back(name() + ":exit"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
};
}  // namespace

TEST(InputEvents, TopmostByHierarchyAndMaskClipping) {
  Engine::Reset();
  std::vector<std::string> log;
  auto& canvas = UiCanvas::Create("HUD");
  auto& back = Panel(canvas, {0, 0}, {300, 300});
  back.object().SetName("back");
  back.object().Add<HoverProbe>().log = &log;
  auto& front = Panel(canvas, {100, 0}, {300, 300});  // a later sibling is on top
  front.object().SetName("front");
  front.object().Add<HoverProbe>().log = &log;
  // A child sticking out of a masked parent is only hit inside the mask.
  auto& clipped = SceneObject::Create("clipped", &back.object());
  auto& cr = clipped.Add<UiRect>();
  cr.SetAnchors({0, 0}, {0, 0});
  cr.SetPivot({0, 0});
  cr.SetAnchoredPosition({0, 250});
  cr.SetSizeDelta({50, 200});
  clipped.Add<Image>();
  back.object().Add<Mask>();

  EXPECT_EQ(UiEvents::Pick({50, 50})->name(), "back");
  EXPECT_EQ(UiEvents::Pick({150, 50})->name(), "front");
  EXPECT_EQ(UiEvents::Pick({20, 280})->name(), "clipped");
  EXPECT_EQ(UiEvents::Pick({20, 320}), nullptr);  // outside the mask

  // A finger pressed on one panel and slid to the other: enter/exit follow,
  // and no click because it was lifted over another object.
  Input::PressTouch(0, {50, 50});
  Step();
  Input::MoveTouch(0, {55, 50});
  Step();
  Input::MoveTouch(0, {150, 50});
  Step();
  Input::ReleaseTouch(0);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"back:enter", "back:exit", "front:enter", "front:exit"}));
}

// The pick works each rectangle's screen geometry out from its parent's on
// the way down; it must take the very element UiRect's own geometry says is
// on top, through stretched, pivoted, scaled and turned parents, an object
// without a rectangle, a nested canvas with its own order and a second canvas.
TEST(InputEvents, ThePickAgreesWithEachRectanglesOwnGeometry) {
  Engine::Reset();
  struct Item {
    UiRect* rect;
    int32_t sort;
  };
  std::vector<Item> items;  // in hierarchy order
  auto add = [&](const char* name, SceneObject& parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size,
                 float turn, Vec3 scale, int32_t sort) -> UiRect& {
    auto& o = SceneObject::Create(name, &parent);
    auto& r = o.Add<UiRect>();
    r.SetAnchors(aMin, aMax);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(pos);
    r.SetSizeDelta(size);
    o.transform().SetLocalEulerAngles({0, 0, turn});
    o.transform().SetLocalScale(scale);
    o.Add<Image>();
    items.push_back({&r, sort});
    return r;
  };
  auto& hud = UiCanvas::Create("HUD");
  auto& frame = add("frame", hud.object(), {0, 0}, {1, 1}, {0.3f, 0.6f}, {15, -10}, {-200, -100}, 20, {1.2f, 0.8f, 1}, 0);
  auto& inner =
      add("inner", frame.object(), {0.2f, 0.1f}, {0.7f, 0.9f}, {1, 0}, {5, 5}, {10, -20}, -35, {0.9f, 1.3f, 1}, 0);
  add("leaf", inner.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}, 60, {1, 1, 1}, 0);
  auto& bare = SceneObject::Create("bare", &frame.object());
  add("orphan", bare, {0, 0}, {0, 0}, {0, 0}, {1000, 80}, {120, 90}, 0, {1, 1, 1}, 0);
  auto& nestedObj = SceneObject::Create("nested", &frame.object());
  auto& nested = nestedObj.Add<UiRect>();
  nested.SetStretch();
  nested.SetSizeDelta({-40, -40});
  nestedObj.transform().SetLocalEulerAngles({0, 0, 10});
  nestedObj.Add<UiCanvas>().SetSortOrder(2);
  add("deep", nestedObj, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 0, {1, 1, 1}, 2);
  auto& top = UiCanvas::Create("Top");
  add("cover", top.object(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 150}, 5, {1, 1, 1}, 0);

  std::vector<int> picked(items.size(), 0);
  int misses = 0;
  for (float x = 0; x <= 1334; x += 23) {
    for (float y = 0; y <= 750; y += 17) {
      const Item* expected = nullptr;
      for (const Item& it : items)
        if (it.rect->ContainsScreenPoint({x, y}) && (!expected || it.sort >= expected->sort)) expected = &it;
      SceneObject* hit = UiEvents::Pick({x, y});
      ASSERT_EQ(hit, expected ? &expected->rect->object() : nullptr)
          << "at " << x << ", " << y << ": " << (hit ? hit->name() : "nothing") << " against "
          << (expected ? expected->rect->object().name() : "nothing");
      if (expected) picked[size_t(expected - items.data())]++;
      else misses++;
    }
  }
  for (size_t i = 0; i < items.size(); ++i) EXPECT_GT(picked[i], 0) << items[i].rect->object().name();
  EXPECT_GT(misses, 0);
}

namespace {
// The pick as a walk over the whole scene at every call, each rectangle
// asked for its own geometry: what the kept view of the UI must agree with.
struct WalkBest {
  SceneObject* object = nullptr;
  int32_t sort = 0;
  int64_t index = -1;
};

void WalkVisit(Transform& t, int32_t sort, Vec2 p, WalkBest& best, int64_t& counter) {
  SceneObject& o = t.object();
  if (!o.activeSelf()) return;
  if (auto* c = o.Get<UiCanvas>(); c && c->enabled()) sort = c->sortOrder();
  const int64_t index = ++counter;
  for (UiGraphic* g : o.GetAll<UiGraphic>()) {
    if (!g->enabled() || !g->pointerTarget) continue;
    auto* r = o.Get<UiRect>();
    if (!r || !r->ContainsScreenPoint(p) || !Mask::Shows(*g, p) || !UiGroup::AllowsPointer(*g)) continue;
    if (!best.object || sort > best.sort || (sort == best.sort && index > best.index)) best = {&o, sort, index};
    break;
  }
  for (Transform* child : t.children()) WalkVisit(*child, sort, p, best, counter);
}

SceneObject* WalkPick(Vec2 p) {
  WalkBest best;
  int64_t counter = 0;
  for (UiCanvas* c : FindAll<UiCanvas>()) {
    if (!c->isRoot() || c->mode() != CanvasMode::ScreenSpace || !c->enabled()) continue;
    WalkVisit(c->transform(), c->sortOrder(), p, best, counter);
  }
  return best.object;
}

// At `points` random screen points the pick finds what a fresh walk finds;
// counts the points checked and those that landed on something.
template <typename Real>
void ComparePicks(Real& real, int points, int step, const std::string& what, int& checks, int& hits) {
  for (int k = 0; k < points; ++k) {
    Vec2 p{real(0, 1334), real(0, 750)};
    SceneObject* expected = WalkPick(p);
    SceneObject* hit = UiEvents::PickUi(p);
    ++checks;
    if (expected) ++hits;
    ASSERT_EQ(hit, expected) << "after step " << step << " (" << what << ") at " << p.x << ", " << p.y << ": "
                             << (hit ? hit->name() : "nothing") << " against "
                             << (expected ? expected->name() : "nothing");
  }
}
}  // namespace

// The pick keeps its view of the canvases and their trees between picks and
// rebuilds it only when the scene's shape changed. Over a few hundred random
// changes (objects and canvases made, copied and destroyed, moved to other
// parents or places among their siblings, hidden and shown, canvases and
// graphics switched off, sort orders changed) it finds what a fresh walk
// over the whole scene finds.
TEST(InputEvents, ThePickFollowsEveryChangeOfTheSceneAsAFreshWalkWould) {
  Engine::Reset();
  std::mt19937 rng(20261230);
  auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
  auto real = [&](float lo, float hi) { return lo + (hi - lo) * float(rng() % 1000) / 1000.0f; };
  std::vector<Ref<SceneObject>> objects;
  auto live = [&]() {
    std::erase_if(objects, [](const Ref<SceneObject>& r) { return !r.get(); });
    return objects.size();
  };
  auto any = [&]() -> SceneObject* { return live() ? objects[size_t(pick(int(objects.size())))].get() : nullptr; };
  auto panel = [&](SceneObject* parent) {
    auto& o = SceneObject::Create("panel", parent);
    auto& r = o.Add<UiRect>();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetAnchoredPosition({real(0, 1100), real(0, 600)});
    r.SetSizeDelta({real(60, 500), real(60, 400)});
    o.Add<Image>();
    objects.emplace_back(&o);
  };
  for (int i = 0; i < 3; ++i) objects.emplace_back(&UiCanvas::Create("canvas", i).object());

  std::vector<std::string> done;
  int hits = 0, checks = 0;
  for (int step = 0; step < 400; ++step) {
    SceneObject* a = any();
    SceneObject* b = any();
    const int op = pick(12);
    std::string what;
    if (op <= 2 || !a) {
      panel(a);
      what = "panel";
    } else if (op == 3) {
      objects.emplace_back(&UiCanvas::Create("canvas", pick(5), pick(2) ? &a->transform() : nullptr).object());
      what = "canvas";
    } else if (op == 4) {
      objects.emplace_back(&Clone(*a, pick(2) && b && !b->transform().IsChildOf(a->transform()) ? &b->transform() : nullptr));
      what = "clone";
    } else if (op == 5) {
      if (pick(2)) DestroyNow(*a);
      else Destroy(*a);
      what = "destroy";
    } else if (op == 6 && b && !b->transform().IsChildOf(a->transform())) {
      a->transform().SetParent(pick(4) ? &b->transform() : nullptr, pick(2) == 0);
      what = "reparent";
    } else if (op == 7) {
      a->transform().SetSiblingIndex(pick(3));
      what = "sibling";
    } else if (op == 8) {
      a->SetActive(!a->activeSelf());
      what = "active";
    } else if (op == 9) {
      if (auto* c = a->Get<UiCanvas>()) {
        if (pick(2)) c->SetEnabled(!c->enabled());
        else c->SetSortOrder(pick(5));
      } else {
        a->Add<UiCanvas>().SetSortOrder(pick(5));
      }
      what = "canvas switch";
    } else if (op == 10) {
      if (auto* g = a->Get<Image>()) {
        if (pick(2)) g->SetEnabled(!g->enabled());
        else g->pointerTarget = !g->pointerTarget;
      } else if (auto* c = a->Get<UiCanvas>()) {
        DestroyNow(*c);
      }
      what = "graphic";
    } else {
      if (auto* r = a->Get<UiRect>()) r->SetAnchoredPosition({real(0, 1100), real(0, 600)});
      what = "move";
    }
    done.push_back(what);
    if (pick(3) == 0) Step();  // pending destroys go through
    ASSERT_NO_FATAL_FAILURE(ComparePicks(real, 12, step, what, checks, hits));
  }
  // The changes made a scene worth checking: most points land on something, not all.
  EXPECT_GT(hits, checks / 4);
  EXPECT_LT(hits, checks);
  for (const char* kind : {"panel", "canvas", "clone", "destroy", "reparent", "sibling", "active", "canvas switch",
                           "graphic"})
    EXPECT_NE(std::find(done.begin(), done.end(), kind), done.end()) << kind;
}

// A world of plain objects (no canvas anywhere in most subtrees) with
// canvases made deep inside it, moved in and out of plain subtrees, copied
// with them and taken away again: the pick passes subtrees it found without
// a canvas only while their shape is the one it saw, so it still finds
// what a fresh walk finds.
TEST(InputEvents, ThePickFindsCanvasesMadeOrMovedDeepInsidePlainTrees) {
  Engine::Reset();
  std::mt19937 rng(20261231);
  auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
  auto real = [&](float lo, float hi) { return lo + (hi - lo) * float(rng() % 1000) / 1000.0f; };
  std::vector<Ref<SceneObject>> plain, ui;
  auto alive = [](std::vector<Ref<SceneObject>>& list) {
    std::erase_if(list, [](const Ref<SceneObject>& r) { return !r.get(); });
    return list.size();
  };
  auto any = [&](std::vector<Ref<SceneObject>>& list) -> SceneObject* {
    return alive(list) ? list[size_t(pick(int(list.size())))].get() : nullptr;
  };
  // Two plain roots, each a few levels deep and wide.
  for (int r = 0; r < 2; ++r) {
    auto& root = SceneObject::Create("world");
    plain.emplace_back(&root);
    for (int i = 0; i < 40; ++i) {
      SceneObject* parent = plain[size_t(pick(int(plain.size())))].get();
      plain.emplace_back(&SceneObject::Create("thing", parent));
    }
  }
  auto button = [&](SceneObject& canvas) {
    auto& o = SceneObject::Create("button", &canvas);
    auto& rect = o.Add<UiRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({real(0, 1100), real(0, 600)});
    rect.SetSizeDelta({real(100, 600), real(100, 400)});
    o.Add<Image>();
    ui.emplace_back(&o);
  };
  std::vector<std::string> done;
  int hits = 0, checks = 0;
  for (int step = 0; step < 300; ++step) {
    SceneObject* a = any(plain);
    SceneObject* b = any(plain);
    SceneObject* u = any(ui);
    const int op = pick(9);
    std::string what;
    if (op <= 1 || !u) {
      // A canvas deep in a plain tree, with a button on it.
      auto& canvas = UiCanvas::Create("canvas", pick(4), a ? &a->transform() : nullptr);
      ui.emplace_back(&canvas.object());
      button(canvas.object());
      what = "canvas";
    } else if (op == 2 && a) {
      plain.emplace_back(&SceneObject::Create("thing", a));
      what = "plain";
    } else if (op == 3 && a && b && !b->transform().IsChildOf(a->transform())) {
      a->transform().SetParent(&b->transform(), pick(2) == 0);
      what = "plain move";
    } else if (op == 4 && b && !b->transform().IsChildOf(u->transform())) {
      u->transform().SetParent(&b->transform(), true);
      what = "ui move";
    } else if (op == 5 && a) {
      a->Add<UiCanvas>().SetSortOrder(pick(4));
      button(*a);
      what = "canvas on plain";
    } else if (op == 6 && a && a->transform().parent()) {
      plain.emplace_back(&Clone(*a, a->transform().parent()));
      what = "clone";
    } else if (op == 7) {
      if (auto* c = u->Get<UiCanvas>(); c && pick(2)) DestroyNow(*c);
      else DestroyNow(*u);
      what = "ui gone";
    } else if (a) {
      a->SetActive(!a->activeSelf());
      what = "active";
    }
    done.push_back(what);
    if (pick(3) == 0) Step();
    ASSERT_NO_FATAL_FAILURE(ComparePicks(real, 8, step, what, checks, hits));
  }
  EXPECT_GT(hits, checks / 4);
  EXPECT_LT(hits, checks);
  for (const char* kind : {"canvas", "plain", "plain move", "ui move", "canvas on plain", "clone", "ui gone", "active"})
    EXPECT_NE(std::find(done.begin(), done.end(), kind), done.end()) << kind;
}

// An object with more than one graphic (an image with a label on it) is hit
// while any of them takes the pointer, whichever it is; the topmost rule
// (sort order first, then hierarchy order) holds around it: a later object
// of the same order lies over it, one of a lower order never does.
TEST(InputEvents, AnObjectWithSeveralGraphicsIsHitWhileAnyOfThemTakesThePointer) {
  Engine::Reset();
  auto& hud = UiCanvas::Create("HUD", 3);
  auto& both = Panel(hud, {0, 0}, {300, 300}).object();
  both.SetName("both");
  auto& label = both.Add<Label>();
  auto& image = *both.Get<Image>();
  auto& later = Panel(hud, {200, 0}, {300, 300}).object();  // over both's right part
  later.SetName("later");
  auto& low = UiCanvas::Create("Low", 1);
  auto& under = Panel(low, {0, 0}, {1000, 1000}).object();  // lower order: under everything of HUD
  under.SetName("under");

  struct Case {
    bool imageOn, imageTarget, labelOn, labelTarget;
    const char* atLeft;  // at (50, 50): only `both` or `under` can take it
  };
  const Case cases[] = {
      {true, true, true, true, "both"},     {false, true, true, true, "both"},
      {true, false, true, true, "both"},    {true, true, false, true, "both"},
      {true, true, true, false, "both"},    {false, true, true, false, "under"},
      {true, false, false, true, "under"},  {false, false, false, false, "under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.imageOn << c.imageTarget << c.labelOn << c.labelTarget);
    image.SetEnabled(c.imageOn);
    image.pointerTarget = c.imageTarget;
    label.SetEnabled(c.labelOn);
    label.pointerTarget = c.labelTarget;
    SceneObject* left = UiEvents::PickUi({50, 50});
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->name(), c.atLeft);
    EXPECT_EQ(UiEvents::PickUi({250, 50}), &later);  // the later one of the same order, whatever both shows
    EXPECT_EQ(UiEvents::PickUi({700, 700}), &under);
    EXPECT_EQ(UiEvents::PickUi({1200, 50}), nullptr);
  }

  // The lower canvas raised over the other: its panel takes every point of it.
  low.SetSortOrder(5);
  EXPECT_EQ(UiEvents::PickUi({50, 50}), &under);
  EXPECT_EQ(UiEvents::PickUi({250, 50}), &under);
  // A nested canvas of a higher order inside it lifts its own part over the rest.
  auto& nested = Panel(low, {0, 0}, {100, 100}).object();
  nested.SetName("nested");
  nested.Add<UiCanvas>().SetSortOrder(9);
  SceneObject& laterInLow = Panel(low, {0, 0}, {100, 100}).object();
  EXPECT_EQ(UiEvents::PickUi({50, 50}), &nested) << "a higher order wins over a later object";
  EXPECT_EQ(UiEvents::PickUi({150, 150}), &under);
  laterInLow.SetActive(false);
  EXPECT_EQ(UiEvents::PickUi({50, 50}), &nested);
}
