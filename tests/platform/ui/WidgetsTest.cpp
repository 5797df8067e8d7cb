/*
 * Builds small canvases in the running engine, drives them with touches or direct calls, and
 * checks the resulting values, positions and notifications. The fixture resets the engine and
 * fixes the screen at 1334 by 750, which is what makes pixel positions such as the centre (667,
 * 375) valid. Touches are handed to Input first and take effect as Engine::Step runs frames, so
 * the order of input, step and check matters. The list tests supply cells through a delegate that
 * records each request, which shows what was reused and what was asked for. The deep-tree test
 * compares the rectangle maps with plain recursive versions, to exact equality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace {
class WidgetsTest : public ::testing::Test {
 protected:
  // The screen size is static and the scaler test changes it, so it is set again before each test.
  // The scroll bar test resets the engine inside its loop without setting the size again, so it
  // relies on Reset leaving 1334 by 750 in force.
  void SetUp() override {
    Engine::Reset();
    App::screenWidth = 1334;
    App::screenHeight = 750;
  }
  // With the default centre anchors, pos is the offset from the parent's centre and size is the
  // element's own size. Once a test changes the anchors, the same two numbers are measured from
  // the new anchors instead.
  static UiRect& Element(std::string name, Transform& parent, Vec2 pos, Vec2 size) {
    auto& o = SceneObject::Create(std::move(name), &parent);
    auto& r = o.Add<UiRect>();
    r.SetAnchoredPosition(pos);
    r.SetSizeDelta(size);
    return r;
  }
  // Press and release are both given before the first step; the two steps leave a frame for each.
  // The finger is up again on return, so taps can follow one another.
  static void Tap(Vec2 p) {
    Input::PressTouch(0, p);
    Input::ReleaseTouch(0);
    Engine::Step(1.0f / 60);
    Engine::Step(1.0f / 60);
  }
};
}  // namespace

TEST_F(WidgetsTest, ButtonPressRunsListenersInOrderOnlyWhenInteractable) {
  auto& canvas = UiCanvas::Create("HUD");
  auto& r = Element("button", canvas.transform(), {0, 0}, {200, 80});
  r.object().Add<Image>();
  auto& b = r.object().Add<Button>();
  std::vector<int> calls;
  b.onClick.Subscribe([&] { calls.push_back(1); });
  b.onClick.Subscribe([&] { calls.push_back(2); });
  // Press runs the listeners directly, with no touch or step, and its result tells whether they
  // ran.
  EXPECT_TRUE(b.Press());
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  b.interactable = false;
  EXPECT_FALSE(b.Press());
  // The button's own flag goes back on first, so the refusal below can come only from the group on
  // the canvas above it.
  b.interactable = true;
  auto& group = canvas.object().Add<UiGroup>();
  group.interactable = false;
  EXPECT_FALSE(b.Press());
  Tap({667, 375});
  EXPECT_EQ(calls.size(), 2u);
  group.interactable = true;
  Tap({667, 375});  // the canvas centre is the button's centre
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
  // The button is 200 wide around x 667, so it ends at 767; this tap lands at 768.
  Tap({667 + 101, 375});  // just outside
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(WidgetsTest, ABlockingGroupAboveStopsThePress) {
  auto& hud = UiCanvas::Create("HUD", 0);
  auto& r = Element("button", hud.transform(), {0, 0}, {200, 80});
  r.object().Add<Image>();
  int clicks = 0;
  r.object().Add<Button>().onClick.Subscribe([&] { ++clicks; });
  auto& popup = UiCanvas::Create("Popup", 10);
  auto& cover = Element("cover", popup.transform(), {0, 0}, {0, 0});
  // Stretched anchors with a zero size delta make the cover fill the whole popup canvas, so it
  // lies over the button.
  cover.SetStretch();
  cover.object().Add<Image>().SetColor(Color(0, 0, 0, 0.5f));
  auto& g = cover.object().Add<UiGroup>();
  // The popup's sort order of 10 puts it above the HUD's 0, and the half-transparent cover takes
  // the tap although it has no button.
  Tap({667, 375});
  EXPECT_EQ(clicks, 0);
  g.blocksPointer = false;  // the cover lets the pointer through
  Tap({667, 375});
  EXPECT_EQ(clicks, 1);
  g.blocksPointer = true;
  popup.SetSortOrder(-1);  // now below the HUD
  Tap({667, 375});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ScalerMapsTheReferenceFrameToTheScreen) {
  // Both sides are twice the 1334 by 750 reference, so width and height agree on a factor of 2 and
  // the canvas keeps its reference size in its own units.
  App::screenWidth = 2668;
  App::screenHeight = 1500;
  auto& canvas = UiCanvas::Create("HUD");
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  EXPECT_EQ(canvas.object().Get<UiRect>()->size(), (Vec2{1334, 750}));
  auto& r = Element("corner", canvas.transform(), {20, -10}, {40, 40});
  // Anchored to the top left corner, (20, -10) means 20 right and 10 down in canvas units.
  // Doubled, that is 40 px from the left and 20 px below the top at 1500.
  r.SetAnchors({0, 1}, {0, 1});
  Vec3 p = r.position();
  EXPECT_FLOAT_EQ(p.x, 40.0f);
  EXPECT_FLOAT_EQ(p.y, 1500.0f - 20.0f);
  // The way back: pixel (1334, 750) is (667, 375) in canvas units from the bottom left. The anchor
  // sits at (0, 750), which leaves (667, -375).
  r.SetPosition({1334, 750, 0});
  EXPECT_EQ(r.anchoredPosition(), (Vec2{667, -375}));
}

TEST_F(WidgetsTest, GridLayoutPlacesCells) {
  auto& canvas = UiCanvas::Create("HUD");
  auto& grid = Element("grid", canvas.transform(), {0, 0}, {400, 400});
  auto& layout = grid.object().Add<GridLayout>();
  // The cells start at a position and size the layout would not produce, so one it failed to place
  // would show up below.
  for (int i = 0; i < 7; ++i) Element("cell" + std::to_string(i), grid.transform(), {999, 999}, {1, 1});
  layout.SetPadding({3, 0, 4, 0});
  layout.SetSpacing({10, 5});
  layout.SetCellSize({100, 50});
  layout.SetColumnCount(3);
  for (int i = 0; i < 7; ++i) {
    // No step has run since the setters, so they must have placed the existing cells themselves.
    auto* r = grid.transform().GetChild(i).object().Get<UiRect>();
    int col = i % 3, row = i / 3;
    EXPECT_EQ(r->sizeDelta(), (Vec2{100, 50}));
    // Columns are 100 + 10 apart and rows 50 + 5, with rows going down as negative y. Half a cell
    // is added because the position is that of the cell's centre. Cell 5 is in column 2, row 1: x
    // = 3 + 220 + 50 = 273, y = -(4 + 55) - 25 = -84.
    EXPECT_EQ(r->anchoredPosition(), (Vec2{3 + col * 110.0f + 50, -(4 + row * 55.0f) - 25})) << "cell " << i;
  }
  // Flexible columns follow the width: (400 - 3 + 10) / 110 = 3.7 -> 3; at 500 -> 4.
  layout.SetColumnCount(0);
  // One spacing is added to the width because the last column has no gap after it. Three columns
  // need 3 + 330 - 10 = 323 and four need 433, which does not fit in 400.
  EXPECT_EQ(layout.ColumnsInUse(), 3);
  grid.SetSizeDelta({500, 400});
  EXPECT_EQ(layout.ColumnsInUse(), 4);
  // A new child is placed after the frame's update.
  Element("late", grid.transform(), {999, 999}, {1, 1});
  Engine::Step(1.0f / 60);
  // Child 7 is the eighth cell; with four columns now in use it falls in column 3, row 1.
  EXPECT_EQ(grid.transform().GetChild(7).object().Get<UiRect>()->anchoredPosition(),
            (Vec2{3 + 3 * 110.0f + 50, -(4 + 55.0f) - 25}));
}

namespace {
// Carries the data index a copy was last filled with, so a test can tell which row a reused object
// now shows. It is -1 until the delegate fills it.
struct RowCell : Component {
  int32_t dataIndex = -1;
};

// Stands in for a list's data source: 20 cells, each 100 long unless a subclass says otherwise.
// The asked field keeps growing in request order, so a test clears it to see the requests of a
// single action.
struct Feed : Component, IRecycledListDelegate {
  Ref<RowCell> templ;
  std::vector<int32_t> asked;
  int32_t count = 20;
  int32_t GetCellCount(RecycledList&) override { return count; }
  float GetCellSize(RecycledList&, int32_t) override { return 100; }
  // MakeCell may hand back a copy that showed another row, so the index is written on every call.
  // templ must be set before the list asks for its first cell.
  Component& GetCell(RecycledList& list, int32_t dataIndex, int32_t) override {
    RowCell& c = list.MakeCell(*templ);
    c.dataIndex = dataIndex;
    asked.push_back(dataIndex);
    return c;
  }
};
}  // namespace

TEST_F(WidgetsTest, RecycledListMakesCellsInViewAndRecyclesOnScroll) {
  auto& canvas = UiCanvas::Create("HUD");
  auto& view = Element("list", canvas.transform(), {0, 0}, {300, 300});
  auto& list = view.object().Add<RecycledList>();
  auto& templObj = SceneObject::Create("cellTemplate", &canvas.object());
  // The template is only 10 high, while the delegate reports 100. The positions below follow the
  // delegate's size.
  templObj.Add<UiRect>().SetSizeDelta({300, 10});
  auto& feed = canvas.object().Add<Feed>();
  feed.templ = Ref<RowCell>(&templObj.Add<RowCell>());
  list.SetDelegate(feed);
  list.ReloadData();
  // Three cells fit, plus one.
  EXPECT_EQ(feed.asked, (std::vector<int32_t>{0, 1, 2, 3}));
  ASSERT_EQ(list.activeCells().size(), 4u);
  EXPECT_EQ(list.cellsMade(), 4);
  // Kept to check after scrolling that this same object was reused rather than a new one made.
  Ref<SceneObject> first = list.activeCells()[0].object;
  // Cell i is centred 100 * i + 50 below the content's top: -50 for cell 0 and -350 for cell 3.
  EXPECT_EQ(first->Get<UiRect>()->anchoredPosition().y, -50.0f);
  EXPECT_EQ(list.activeCells()[3].object->Get<UiRect>()->anchoredPosition().y, -350.0f);
  // The scroll range is the content less the view: 20 * 100 - 300.
  EXPECT_FLOAT_EQ(list.scrollSize(), 1700.0f);

  feed.asked.clear();
  // The view now covers 150 to 450. Cell 0 ends at 100 and drops out before the new cells are
  // asked for, which frees its copy.
  list.SetScrollPosition(150);
  // In view: 1..4; plus one: 5. Cell 0's copy is reused for 4.
  EXPECT_EQ(feed.asked, (std::vector<int32_t>{4, 5}));
  std::vector<int32_t> shown;
  for (auto& a : list.activeCells()) shown.push_back(a.dataIndex);
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // Two cells were needed and one copy was free, so a single new one brings the total from 4 to 5.
  EXPECT_EQ(list.cellsMade(), 5);
  // Active cells are kept in data order, not in the order they were made, so the reused copy sits
  // at index 3, between 3 and 5.
  EXPECT_EQ(list.activeCells()[3].object, first);
  EXPECT_EQ(first->Get<RowCell>()->dataIndex, 4);
  EXPECT_EQ(first->Get<UiRect>()->anchoredPosition().y, -450.0f);
  EXPECT_EQ(list.content()->anchoredPosition().y, 150.0f);

  // Far down and back: never more copies than the view needs.
  list.SetScrollPosition(5000);
  // The position is clamped to the end of the range. There the view shows 1700 to 2000, so cell 17
  // comes first.
  EXPECT_FLOAT_EQ(list.scrollPosition(), 1700.0f);
  EXPECT_EQ(list.activeCells().front().dataIndex, 17);
  // Reloading also goes back to the top. The four cells needed there come from the five existing
  // copies.
  list.ReloadData();
  EXPECT_EQ(list.activeCells().front().dataIndex, 0);
  EXPECT_EQ(list.cellsMade(), 5);
}

TEST_F(WidgetsTest, SmallWidgetsKeepTheirState) {
  auto& o = SceneObject::Create("widgets");
  auto& groupObj = SceneObject::Create("group");
  auto& t1 = SceneObject::Create("t1").Add<Toggle>();
  auto& t2 = SceneObject::Create("t2").Add<Toggle>();
  t1.SetGroup(Ref<SceneObject>(&groupObj));
  t2.SetGroup(Ref<SceneObject>(&groupObj));
  std::vector<bool> changes;
  // Only t1 is listened to: true comes from its own press, false from t2's press switching it off
  // through the group.
  t1.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  t1.Press();
  t2.Press();
  EXPECT_FALSE(t1.isOn());
  EXPECT_TRUE(t2.isOn());
  t2.Press();  // the one that is on stays on in a group
  EXPECT_TRUE(t2.isOn());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  auto& s = o.Add<Slider>();
  s.minValue = 0;
  s.maxValue = 10;
  s.wholeNumbers = true;
  // Whole numbers round to the nearest, so 3.6 gives 4, and values past the maximum are clamped to
  // it.
  s.SetValue(3.6f);
  EXPECT_EQ(s.value(), 4.0f);
  s.SetValue(42);
  EXPECT_EQ(s.value(), 10.0f);

  auto& d = o.Add<Dropdown>();
  auto& caption = SceneObject::Create("caption").Add<Label>();
  d.captionText = Ref<Label>(&caption);
  d.SetOptions({"Low", "High"});
  // With two options the last index is 1, so 5 is clamped to it and the caption shows that
  // option's text. The options must be set first, since they give the limit.
  d.SetValue(5);
  EXPECT_EQ(d.value(), 1);
  EXPECT_EQ(caption.text(), "High");

  auto& in = o.Add<TextInput>();
  in.SetCharacterLimit(3);
  std::string ended;
  in.onEndEdit.Subscribe([&](const std::string& t) { ended = t; });
  in.Focus();
  // The first three characters take four bytes, as é takes two. The hex escape ends at the l only
  // because l is not a hex digit; a letter from a to f there would be read as part of it.
  in.Type("h\xC3\xA9llo");  // "héllo": the limit counts characters, not bytes
  in.EndEdit();
  EXPECT_EQ(in.text(), "h\xC3\xA9l");
  EXPECT_EQ(ended, "h\xC3\xA9l");
}

TEST_F(WidgetsTest, HorizontalRecycledListScrollsUnderAFinger) {
  auto& canvas = UiCanvas::Create("HUD");
  auto& view = Element("list", canvas.transform(), {0, 0}, {300, 200});
  view.object().Add<Image>();  // catches the pointer for the list
  auto& list = view.object().Add<RecycledList>();
  list.direction = ListDirection::Horizontal;
  list.SetSpacing(10);
  auto& templObj = SceneObject::Create("column", &canvas.object());
  templObj.Add<UiRect>().SetSizeDelta({1, 200});
  templObj.SetActive(false);
  // Only the cell length differs from Feed. With the spacing of 10, cells start every 130 px: 0,
  // 130, 260, 390.
  struct Columns : Feed {
    float GetCellSize(RecycledList&, int32_t) override { return 120; }
  };
  auto& feed = canvas.object().Add<Columns>();
  feed.templ = Ref<RowCell>(&templObj.Add<RowCell>());
  list.SetDelegate(feed);
  list.ReloadData();
  EXPECT_EQ(feed.asked, (std::vector<int32_t>{0, 1, 2, 3}));
  // Cell 2 starts at 260 and its centre is 60 further. Along this axis positions grow to the
  // right, where the vertical list counts down as negative y.
  EXPECT_EQ(list.activeCells()[2].object->Get<UiRect>()->anchoredPosition().x, 260.0f + 60.0f);
  // The view's centre is the screen centre; drag 200 px to the left.
  Input::PressTouch(0, {700, 375});
  Engine::Step(1.0f / 60);
  // The stop at 600 matters for the last check: it holds the list at a scroll of 100, where cells
  // 0 to 4 are all in use. A single move to 500 could reuse cell 0's copy and change the number
  // made.
  Input::MoveTouch(0, {600, 375});
  Engine::Step(1.0f / 60);
  // The view spans x 517 to 817, so the finger is now outside it, yet the drag goes on counting.
  Input::MoveTouch(0, {500, 375});
  Engine::Step(1.0f / 60);
  Input::ReleaseTouch(0);
  Engine::Step(1.0f / 60);
  EXPECT_FLOAT_EQ(list.scrollPosition(), 200.0f);
  std::vector<int32_t> shown;
  for (auto& a : list.activeCells()) shown.push_back(a.dataIndex);
  // The view covers 200 to 500: cell 1 ends at 250, cell 3 starts at 390, and cell 4 is the one
  // extra.
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(list.content()->anchoredPosition().x, -200.0f);
  EXPECT_EQ(list.cellsMade(), 5);  // at 100 px cells 0..4 were in use at once
}

// A bar 400 px wide at the screen's centre (x 467 to 867): a press sets the
// value where it lands, a drag follows the finger and stops at the ends; a
// bar with steps snaps to them; a bar that takes no interaction keeps its value.
TEST_F(WidgetsTest, AScrollBarsValueFollowsAPressAndDragAlongIt) {
  // Zero steps means a continuous bar. Three steps allow 0, 0.5 and 1.
  struct Case {
    const char* what;
    int32_t steps;
    bool interactable;
    float afterPress, afterDrag;
  };
  for (const Case& c : {Case{"continuous", 0, true, 0.3f, 1.0f}, Case{"three steps", 3, true, 0.5f, 1.0f},
                        Case{"not interactable", 0, false, 0.6f, 0.6f}}) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    auto& canvas = UiCanvas::Create("HUD");
    auto& r = Element("bar", canvas.transform(), {0, 0}, {400, 40});
    r.object().Add<Image>();
    auto& bar = r.object().Add<Scrollbar>();
    bar.numberOfSteps = c.steps;
    bar.interactable = c.interactable;
    // Starting at 0.6, away from the results expected of the bars that respond, makes a press that
    // did nothing visible. The value is set before the listener is added, so told holds only what
    // the touches cause.
    bar.SetValueWithoutNotify(0.6f);
    std::vector<float> told;
    bar.onValueChanged.Subscribe([&](float v) { told.push_back(v); });
    // (587 - 467) / 400 = 0.3 along the bar. With three steps the nearest is 0.5, as it is 0.2
    // away and 0 is 0.3 away.
    Input::PressTouch(0, {587, 375});
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(bar.value(), c.afterPress);
    Input::MoveTouch(0, {700, 375});
    Engine::Step(1.0f / 60);
    // This would be (1000 - 467) / 400, about 1.33, which is clamped to 1.
    Input::MoveTouch(0, {1000, 375});  // past the bar's right end
    Engine::Step(1.0f / 60);
    Input::ReleaseTouch(0);
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(bar.value(), c.afterDrag);
    if (c.interactable) {
      ASSERT_FALSE(told.empty());
      // Only the last notification is compared; how many came before it is left open.
      EXPECT_FLOAT_EQ(told.back(), c.afterDrag);
    } else {
      EXPECT_TRUE(told.empty());
    }
  }
}

TEST_F(WidgetsTest, WorldSpaceElementScreenPositionThroughAProjection) {
  auto& canvas = UiCanvas::Create("Nameplate");
  canvas.SetMode(CanvasMode::WorldSpace);
  canvas.transform().SetPosition({10, 2, 0});
  // One canvas unit becomes 0.01 world units, so the bar's offset of 50 is 0.5 and its world x is
  // 10 + 0.5.
  canvas.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  canvas.object().Get<UiRect>()->SetSizeDelta({200, 100});
  auto& bar = Element("bar", canvas.transform(), {50, 0}, {100, 10});
  Vec3 world = bar.position();
  EXPECT_NEAR(world.x, 10.5f, 1e-5);
  EXPECT_NEAR(world.y, 2.0f, 1e-5);
  // A stand-in camera: one world unit is 100 pixels, origin at the screen centre.
  auto project = [](Vec3 p) { return Vec3{667 + p.x * 100, 375 + p.y * 100, 5}; };
  Vec3 screen = bar.ScreenPosition(project);
  EXPECT_NEAR(screen.x, 667 + 1050.0f, 1e-2);
  EXPECT_NEAR(screen.y, 575.0f, 1e-2);
  // Through a real camera: 10 units ahead of it is the screen centre.
  auto& cam = SceneObject::Create("cam").Add<Camera>();
  // The camera stands at the bar's x and y and 10 units back along z, so the bar is straight
  // ahead. The z of the result is that distance.
  cam.transform().SetPosition({10.5f, 2, -10});
  Vec3 onScreen = bar.ScreenPosition(cam);
  EXPECT_NEAR(onScreen.x, 667.0f, 1e-2);
  EXPECT_NEAR(onScreen.y, 375.0f, 1e-2);
  EXPECT_NEAR(onScreen.z, 10.0f, 1e-4);
  // World-space canvases take no pointer events.
  bar.object().Add<Image>();
  EXPECT_EQ(UiEvents::PickUi({screen.x, screen.y}), nullptr);
}

namespace {
// The rectangle maps as their definitions read, each parent asked anew.
bool IsScreenRootRef(const UiRect& r) {
  auto* c = r.object().Get<UiCanvas>();
  return c && c->isRoot() && c->mode() == CanvasMode::ScreenSpace;
}
// A root screen canvas gives its own size; any other element resolves its size inside its
// parent's, up to the top. Without a parent rectangle the size delta is the size itself.
Vec2 SizeRef(const UiRect& r) {
  if (IsScreenRootRef(r)) return r.object().Get<UiCanvas>()->canvasSize();
  const UiRect* p = r.parentRect();
  return p ? r.SizeIn(SizeRef(*p)) : r.sizeDelta();
}
// Stops at a root canvas of either mode, whose map is the default one. Each level multiplies its
// own map on the right, so it is applied before its parent's. Rounding depends on how the products
// are grouped, so changing that here could break the exact comparison.
UiRect::Affine ToCanvasRef(const UiRect& r) {
  if (auto* c = r.object().Get<UiCanvas>(); c && c->isRoot()) return {};
  const UiRect* p = r.parentRect();
  const Vec2 at = !p || IsScreenRootRef(r) ? r.anchoredPosition() : r.PositionIn(p->RectOfSize(SizeRef(*p)));
  const UiRect::Affine own = r.ToParentAt(at);
  return p ? ToCanvasRef(*p) * own : own;
}
// Compares with no tolerance. Zero and minus zero count as equal, and a NaN in any field makes the
// result false.
bool SameBits(const UiRect::Affine& x, const UiRect::Affine& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
}  // namespace

TEST_F(WidgetsTest, DeepTreesGiveEveryLevelTheSameSizesAndMapsAsAskingEachParent) {
  // Deeper than the levels a walk keeps at hand, with every kind of step:
  // stretched and point anchors, pivots, turns and scales; one tree under a
  // screen canvas, one under a world-space canvas, one under no canvas at all.
  enum class Top { Screen, World, None };
  for (const Top kind : {Top::Screen, Top::World, Top::None}) {
    SCOPED_TRACE(kind == Top::Screen ? "under a screen canvas" : kind == Top::World ? "world canvas" : "no canvas");
    Engine::Reset();
    Transform* top = nullptr;
    if (kind != Top::None) {
      UiCanvas& canvas = UiCanvas::Create("HUD");
      if (kind == Top::World) canvas.SetMode(CanvasMode::WorldSpace);
      top = &canvas.transform();
    } else {
      // The holder gets no UiRect, so this element has no parent rectangle and the size chain ends
      // at its own 900 by 500.
      top = &Element("loose", SceneObject::Create("holder").transform(), {13, -7}, {900, 500}).transform();
    }
    std::vector<UiRect*> levels;
    Transform* at = top;
    // The differing periods of 3, 4 and 5 mix the cases along the chain. Level 57, for one, is
    // stretched, turned by 22.5 degrees and scaled at once.
    for (int i = 0; i < 70; ++i) {
      UiRect& r = Element("level_" + std::to_string(i), *at, {float(i % 7) - 3.0f, float(i % 5) * 1.5f}, {-4, -3});
      if (i % 3 == 0) {
        r.SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
      } else {
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The negative size given above suits only stretched anchors. Point anchors need a real
        // size, and it stays positive to the end: 96 by 132 at level 68.
        r.SetSizeDelta({300.0f - float(i) * 3.0f, 200.0f - float(i)});
      }
      r.SetPivot({0.25f + float(i % 4) * 0.2f, 0.6f});
      if (i % 4 == 1) r.transform().SetLocalEulerAngles({0, 0, 7.5f * float(i % 9)});
      if (i % 5 == 2) r.transform().SetLocalScale({1.03f, 0.97f, 1});
      levels.push_back(&r);
      at = &r.transform();
    }
    for (size_t i = 0; i < levels.size(); ++i) {
      const UiRect& r = *levels[i];
      SCOPED_TRACE("level " + std::to_string(i));
      const Vec2 size = r.size(), want = SizeRef(r);
      EXPECT_TRUE(size.x == want.x && size.y == want.y);
      EXPECT_TRUE(SameBits(r.ToCanvas(), ToCanvasRef(r)));
      UiRect::Affine screen;
      // When ScreenMap returns true it has filled in a further map, which is applied after the one
      // to the canvas. Otherwise the canvas map is already the whole answer.
      const UiRect::Affine toScreen = r.ScreenMap(screen) ? screen * ToCanvasRef(r) : ToCanvasRef(r);
      EXPECT_TRUE(SameBits(r.ToScreen(), toScreen));
      const Rect box = r.RectOfSize(want);
      const Vec2 corner = toScreen.Apply({box.x, box.y});
      const Rect shown = r.screenRect();
      // The box of the four corners, to the last bit.
      const Vec2 corners[3] = {toScreen.Apply({box.xMax(), box.y}), toScreen.Apply({box.x, box.yMax()}),
                               toScreen.Apply({box.xMax(), box.yMax()})};
      // A turn can make any corner the outermost, so the extremes are taken over all four,
      // starting from the first.
      float x0 = corner.x, x1 = x0, y0 = corner.y, y1 = y0;
      for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
      }
      EXPECT_TRUE(shown.x == x0 && shown.y == y0 && shown.width == x1 - x0 && shown.height == y1 - y0)
          << shown.x << " " << shown.y << " " << shown.width << " " << shown.height;
    }
  }
}
