// The scripted player's hands act through the input system: the UI's own hit
// test decides what a tap reaches, and the stick gets a press and a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerInput.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"

using namespace platform;
using content::PlayerInput;

namespace {

void Step() { Engine::Step(1.0f / 60); }

SceneObject& Widget(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
  auto& o = SceneObject::Create(name, &parent);
  auto& r = o.Add<UiRect>();
  r.SetAnchoredPosition(position);
  r.SetSize(size);
  o.Add<Image>();
  return o;
}

struct StickProbe : Component, IPointerDownHandler, IDragHandler, IPointerUpHandler {
  std::vector<std::string> log;
  Vec2 lastDrag;
  void OnPointerDown(PointerEventData& e) override { log.push_back("down " + std::to_string(e.pointerId)); }
  void OnDrag(PointerEventData& e) override {
    log.push_back("drag");
    lastDrag = e.position;
  }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
};

}  // namespace

TEST(PlayerInput, PressButtonTapsTheButtonByPath) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  SceneObject& menu = Widget("Menu", canvas.object(), {0, 0}, {600, 400});
  SceneObject& ok = Widget("OK", menu, {-100, 0}, {120, 60});
  int clicks = 0;
  auto& button = ok.Add<Button>();
  button.onClick.Subscribe([&] { ++clicks; });

  EXPECT_FALSE(PlayerInput::PressButton("HUD/Menu/Missing"));
  EXPECT_FALSE(PlayerInput::PressButton("Menu"));  // no button there
  ASSERT_TRUE(PlayerInput::PressButton("HUD/Menu/OK"));
  EXPECT_EQ(clicks, 0);  // the tap is input for the coming frames
  Step();
  Step();
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(PlayerInput::PressButton("OK"));  // a single name finds it anywhere
  Step();
  Step();
  EXPECT_EQ(clicks, 2);

  button.interactable = false;
  EXPECT_FALSE(PlayerInput::PressButton("HUD/Menu/OK"));
  button.interactable = true;
  menu.SetActive(false);
  EXPECT_FALSE(PlayerInput::PressButton("HUD/Menu/OK"));
  menu.SetActive(true);

  // Something drawn over the button catches the tap, as it would a finger.
  Widget("Cover", canvas.object(), {0, 0}, {800, 600});
  ASSERT_TRUE(PlayerInput::PressButton("HUD/Menu/OK"));
  Step();
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST(PlayerInput, IsOnTopOnlyWhenATapAtTheCentreReachesTheButton) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  SceneObject& panel = Widget("Panel", canvas.object(), {0, 0}, {600, 400});
  SceneObject& ok = Widget("OK", panel, {-100, 0}, {120, 60});
  auto& button = ok.Add<Button>();
  SceneObject& label = Widget("Label", ok, {0, 0}, {100, 40});  // a child's graphic still taps the button
  EXPECT_TRUE(PlayerInput::IsOnTop(ok));
  EXPECT_FALSE(PlayerInput::IsOnTop(panel));  // no button there

  button.interactable = false;
  EXPECT_FALSE(PlayerInput::IsOnTop(ok));
  button.interactable = true;
  panel.SetActive(false);
  EXPECT_FALSE(PlayerInput::IsOnTop(ok));
  panel.SetActive(true);

  // A button of its own inside the button takes the tap.
  label.Add<Button>();
  EXPECT_FALSE(PlayerInput::IsOnTop(ok));
  label.Get<Button>()->SetEnabled(false);
  EXPECT_TRUE(PlayerInput::IsOnTop(ok));

  // Drawn over it: a picture that takes no pointer lets the tap through, one
  // that does covers the button, and another button beside its centre does not.
  SceneObject& glass = Widget("Glass", canvas.object(), {-100, 0}, {300, 300});
  glass.Get<Image>()->pointerTarget = false;
  EXPECT_TRUE(PlayerInput::IsOnTop(ok));
  Widget("Beside", canvas.object(), {100, 0}, {120, 60}).Add<Button>();
  EXPECT_TRUE(PlayerInput::IsOnTop(ok));
  Widget("Cover", canvas.object(), {0, 0}, {800, 600});
  EXPECT_FALSE(PlayerInput::IsOnTop(ok));
}

TEST(PlayerInput, HoldStickPressesTheCentreThenDragsTowardsTheDirection) {
  Engine::Reset();
  auto& canvas = UiCanvas::Create("HUD");
  SceneObject& stick = Widget("JoyStick", canvas.object(), {-400, -200}, {200, 200});
  auto& probe = stick.Add<StickProbe>();
  PlayerInput hands;

  EXPECT_FALSE(hands.HoldStick("HUD/None", {1, 0}));
  EXPECT_FALSE(hands.holdingStick());
  ASSERT_TRUE(hands.HoldStick("HUD/JoyStick", {0.5f, 0}));
  EXPECT_TRUE(hands.holdingStick());
  Step();
  ASSERT_TRUE(hands.HoldStick("HUD/JoyStick", {0.5f, 0.25f}));
  Step();
  Rect r = stick.Get<UiRect>()->screenRect();
  Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down " + std::to_string(PlayerInput::kStickFinger), "drag"}));
  EXPECT_FLOAT_EQ(probe.lastDrag.x, centre.x + 100);
  EXPECT_FLOAT_EQ(probe.lastDrag.y, centre.y + 50);
  hands.ReleaseStick();
  EXPECT_FALSE(hands.holdingStick());
  Step();
  EXPECT_EQ(probe.log.back(), "up");
}

TEST(PlayerInput, TapWorldPointTouchesWhereThePointShows) {
  Engine::Reset();
  EXPECT_FALSE(PlayerInput::TapWorldPoint({0, 0, 10}));  // no camera
  SceneObject& eye = SceneObject::Create("Main Camera");
  eye.SetTag("MainCamera");
  eye.Add<Camera>();
  EXPECT_FALSE(PlayerInput::TapWorldPoint({0, 0, -10}));  // behind the camera
  ASSERT_TRUE(PlayerInput::TapWorldPoint({0, 0, 10}));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, PlayerInput::kTapFinger);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_NEAR(t.position.x, App::screenWidth / 2.0f, 0.01f);
  EXPECT_NEAR(t.position.y, App::screenHeight / 2.0f, 0.01f);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}
