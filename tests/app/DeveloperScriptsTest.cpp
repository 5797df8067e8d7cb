// The developers' test-scene scripts: the device switch, the sliding
// animation and the scrolling list.
#include <gtest/gtest.h>

#include "app/AlwaysTesting.h"
#include "app/ScrollController.h"
#include "app/TestAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiRect.h"

namespace game::testing {
namespace {

// Runs three developer scripts on small hand-built objects, moving time by hand through Step so
// that key presses, rests and layout happen in known frames. Each test resets the engine first and
// steps once before its first check, which gives the scripts their first frame.
void Step(float dt = 1.0f / 60) { platform::Engine::Step(dt); }

TEST(DeveloperScripts, F7StepsThroughTheSimulatedDevicesAndWraps) {
  platform::Engine::Reset();
  auto& o = platform::SceneObject::Create("Canvas");
  o.Add<platform::UiRect>();
  auto& area = o.Add<platform::SafeArea>();
  auto& sw = o.Add<AlwaysTesting>();
  Step();
  const auto sims = platform::SafeArea::SimDevices();
  ASSERT_EQ(sw.Sims, sims);
  // The index starts at 0, so press 1 selects sims[1] and the last press, where press % size is 0,
  // returns to the first device. The key is released for a frame each time so that the next press
  // counts as a new one.
  for (size_t press = 1; press <= sims.size(); ++press) {
    platform::Input::PressKey(platform::KeyCode::F7);
    Step();
    platform::Input::ReleaseKey(platform::KeyCode::F7);
    Step();
    EXPECT_EQ(area.Sim, sims[press % sims.size()]) << press;
  }
  EXPECT_EQ(sw.SimIdx, 0);
}

TEST(DeveloperScripts, TheTestAnimationSlidesRestsAndStartsAgain) {
  platform::Engine::Reset();
  auto& o = platform::SceneObject::Create("Slider");
  auto& anim = o.Add<TestAnimation>();
  Step();
  // The first frame starts at 55 and slides 5% towards 19.
  EXPECT_NEAR(o.transform().localPosition().x, 55 - 36 * 0.05f, 1e-3f);
  // The limit of 1000 frames ends the loop even if the slide never reaches its rest.
  int frames = 0;
  while (!anim._hasWait && frames++ < 1000) Step();
  EXPECT_LE(o.transform().localPosition().x, anim.endX + 1);
  // One long frame passes the rest at the end. The object is back at 55 but _hasWait stays true: a
  // second, shorter rest follows, which the 1.05 step below ends before sliding resumes.
  Step(2.05f);
  EXPECT_EQ(o.transform().localPosition().x, 55.0f);
  EXPECT_TRUE(anim._hasWait);
  Step(1.05f);
  EXPECT_FALSE(anim._hasWait);
  Step();
  EXPECT_LT(o.transform().localPosition().x, 55.0f);
}

TEST(DeveloperScripts, TheScrollTestListsItsCellsAtTheTemplateHeight) {
  platform::Engine::Reset();
  auto& view = platform::SceneObject::Create("List");
  auto& viewRect = view.Add<platform::UiRect>();
  viewRect.SetSizeDelta({200, 100});
  auto& list = view.Add<platform::RecycledList>();
  auto& cellObj = platform::SceneObject::Create("Cell");
  cellObj.Add<platform::UiRect>().SetSizeDelta({200, 30});
  auto& cell = cellObj.Add<ScrollCell>();
  // The template itself is switched off; it serves only as the pattern for the cells and for their
  // height.
  cellObj.SetActive(false);
  auto& sc = platform::SceneObject::Create("Controller").Add<ScrollController>();
  sc.myScroller = list;
  sc.Cell = cell;
  Step();
  EXPECT_EQ(list.numberOfCells(), 10);
  // Three cells of height 30 lie before index 3, giving 90 with no spacing or padding added.
  EXPECT_EQ(list.CellOffset(3), 90.0f);
  EXPECT_FALSE(list.activeCells().empty());
}

}  // namespace
}  // namespace game::testing
