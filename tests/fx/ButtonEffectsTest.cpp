// Button press effects and the game's touch button.
#include <string>
#include <vector>

#include "FxFixture.h"
#include "fx/NewUIClickEffect.h"
#include "fx/UIButtonEffect.h"
#include "fx/UIButtonII.h"
#include "fx/UIClickEffect.h"
#include "platform/core/Messages.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"

namespace game {
namespace {

using platform::SceneObject;

// Records the named messages it gets.
class MessageLog : public platform::Component, public platform::IMessageReceiver {
 public:
  // Files a message as its name with the argument in brackets, so OnDragTP with the number 7 reads
  // OnDragTP(7). An argument that is neither a string nor an int32_t leaves the bare name, and the
  // return value marks the message as handled.
  bool ReceiveMessage(std::string_view method, const platform::MessageArg& arg) override {
    std::string text(method);
    if (auto* s = std::get_if<std::string>(&arg)) text += "(" + *s + ")";
    if (auto* n = std::get_if<int32_t>(&arg)) text += "(" + std::to_string(*n) + ")";
    got.push_back(text);
    return true;
  }
  std::vector<std::string> got;
};

class Press : public testing::FxTest {
 protected:
  // A button in the middle of a screen-space canvas.
  SceneObject& MakeButton(const char* name) {
    // A call makes a canvas of its own. The 200 by 100 rect set below must cover the default tap
    // point at 667, 375 and leave out 20, 20, which a later test uses as a point off the button.
    platform::UiCanvas& canvas = platform::UiCanvas::Create("Canvas");
    SceneObject& o = SceneObject::Create(name, &canvas.object());
    o.Add<platform::UiRect>().SetSize({200, 100});
    o.Add<platform::Image>();
    return o;
  }
  // Queues press and release with no frame between them. The input still hands them out one per
  // frame, so a test sees the down after one Frames(1) and the up after the next.
  static void Tap(platform::Vec2 at = {667, 375}) {
    platform::Input::PressTouch(0, at);
    platform::Input::ReleaseTouch(0);
  }
  static platform::Vec3 Scale(SceneObject& o) { return o.transform().localScale(); }
};

TEST_F(Press, TapShrinksPopsAndEasesBackInSevenFrames) {
  SceneObject& o = MakeButton("Play");
  auto& button = o.Add<platform::Button>();
  auto& effect = o.Add<UIClickEffect>();
  // Multiplies only x and z of the applied scale. With a factor of 0.9 the object gets 1.8, 0.9,
  // 1.8, and after a pop to 1.2 it gets 2.4, 1.2, 2.4.
  effect.DefaultScale = 2.0f;
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });
  Frames(1);
  Tap();
  Frames(1);  // down
  EXPECT_FLOAT_EQ(effect.scale, 0.9f);
  EXPECT_FLOAT_EQ(Scale(o).x, 1.8f);
  EXPECT_FLOAT_EQ(Scale(o).y, 0.9f);
  EXPECT_FLOAT_EQ(Scale(o).z, 1.8f);
  Frames(1);  // up, then the click pops; the same frame's update eases once
  EXPECT_EQ(clicks, 1);
  // The pop sets the factor to 1.2 and the update takes off 0.03 in the same frame, which leaves
  // 1.17.
  EXPECT_NEAR(effect.scale, 1.17f, 1e-5f);
  // Popping again by code puts the factor back at exactly 1.2, with no update in between, so the
  // steps sampled below start from a known value.
  effect.PressEffect();
  EXPECT_FLOAT_EQ(Scale(o).x, 2.4f);
  EXPECT_FLOAT_EQ(Scale(o).y, 1.2f);
  EXPECT_FLOAT_EQ(Scale(o).z, 2.4f);
  std::vector<float> steps;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    steps.push_back(effect.scale);
  }
  // Each frame takes off 0.03. The seventh step would reach 0.99 and is held at 1.0 instead, and
  // the eighth shows that it stays there.
  const float expected[] = {1.17f, 1.14f, 1.11f, 1.08f, 1.05f, 1.02f, 1.0f, 1.0f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(steps[i], expected[i], 1e-5f) << i;
  EXPECT_FLOAT_EQ(Scale(o).x, 2.0f);
}

TEST_F(Press, PressedFactorIsHeldUntilRelease) {
  SceneObject& o = MakeButton("Hold");
  o.Add<platform::Button>();
  auto& effect = o.Add<UIClickEffect>();
  Frames(1);
  platform::Input::PressTouch(0, {667, 375});
  // Half a second is far longer than the seven frames of easing, so a factor that drifted back
  // while held would show here.
  Frames(30);
  EXPECT_FLOAT_EQ(effect.scale, 0.9f);
  // Dragged off and released: pointer up without a click, so no pop.
  platform::Input::MoveTouch(0, {20, 20});
  // The move needs a frame of its own, so that the pointer has left the button before the release
  // arrives.
  Frames(1);
  platform::Input::ReleaseTouch(0);
  Frames(1);
  // Exactly 1.0 means no pop took place, since a pop in this frame would leave 1.17.
  EXPECT_FLOAT_EQ(effect.scale, 1.0f);
}

TEST_F(Press, NonInteractableButtonDoesNotShrinkButStillPopsByCode) {
  SceneObject& o = MakeButton("LevelUp");
  auto& button = o.Add<platform::Button>();
  button.interactable = false;
  auto& effect = o.Add<UIClickEffect>();
  Frames(1);
  // The shrink asks whether the button is interactable and the pop below does not, so code can
  // still play the pop on a disabled button.
  effect.SelectEffect();
  EXPECT_FLOAT_EQ(effect.scale, 1.0f);
  effect.PressEffect();
  EXPECT_FLOAT_EQ(effect.scale, 1.2f);
}

TEST_F(Press, CalledByCodeHooksNothing) {
  SceneObject& o = MakeButton("Quiet");
  o.Add<platform::Button>();
  auto& effect = o.Add<UIClickEffect>();
  // Set before the first frame, because the component decides on its first run whether to hook the
  // button.
  effect.callByCode = true;
  Frames(1);
  Tap();
  Frames(3);
  EXPECT_FLOAT_EQ(effect.scale, 1.0f);
  // A hooked effect would react to the tap. The missing trigger shows that nothing was even added
  // to the object to listen with.
  EXPECT_EQ(o.Get<platform::EventTrigger>(), nullptr);
}

TEST_F(Press, AlternativeTargetIsScaledInstead) {
  SceneObject& o = MakeButton("Shop");
  o.Add<platform::Button>();
  SceneObject& icon = SceneObject::Create("Icon", &o);
  icon.Add<platform::UiRect>();
  auto& iconImage = icon.Add<platform::Image>();
  iconImage.pointerTarget = false;
  auto& effect = o.Add<UIClickEffect>();
  // From here on the factor goes to the icon's transform, and the button's own scale stays at 1.
  effect.alternativeTarget = iconImage;
  Frames(1);
  effect.PressEffect();
  EXPECT_FLOAT_EQ(Scale(icon).x, 1.2f);
  EXPECT_FLOAT_EQ(Scale(o).x, 1.0f);
}

TEST_F(Press, NewClickEffectShrinksOnPointerButNeverPopsByItself) {
  SceneObject& o = MakeButton("New");
  o.Add<platform::Button>();
  auto& effect = o.Add<NewUIClickEffect>();
  Frames(1);
  platform::Input::PressTouch(0, {667, 375});
  Frames(1);
  EXPECT_FLOAT_EQ(effect.scale, 0.9f);
  platform::Input::ReleaseTouch(0);
  Frames(1);
  // UIClickEffect would read 1.17 at this point. Here the release only restores the factor.
  EXPECT_FLOAT_EQ(effect.scale, 1.0f);
}

TEST_F(Press, TouchButtonEffectShrinksOnTouchAndPopsOnRelease) {
  SceneObject& o = MakeButton("Fire");
  auto& touch = o.Add<UIButtonII>();
  // The effect learns of the release through the button's release signal, so without this flag it
  // would stay shrunk, as the next test shows.
  touch.isOnRelease = true;
  auto& effect = o.Add<UIButtonEffect>();
  Frames(1);
  platform::Input::PressTouch(0, {667, 375});
  Frames(1);
  EXPECT_FLOAT_EQ(effect.scale, 0.9f);
  platform::Input::ReleaseTouch(0);
  Frames(1);  // restored and popped, then eased once by the frame's update
  EXPECT_NEAR(effect.scale, 1.17f, 1e-5f);
}

TEST_F(Press, ReleaseWithReleaseSignalOffLeavesTheEffectShrunk) {
  SceneObject& o = MakeButton("Fire");
  o.Add<UIButtonII>();  // isOnRelease off
  auto& effect = o.Add<UIButtonEffect>();
  Frames(1);
  Tap();
  Frames(3);
  // The three frames cover the down, the up and one more. The touch shrank the effect, and nothing
  // told it to restore.
  EXPECT_FLOAT_EQ(effect.scale, 0.9f);
}

class TouchButton : public testing::FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    SceneObject& receiver = SceneObject::Create("Receiver");
    log = &receiver.Add<MessageLog>();
    SceneObject& o = SceneObject::Create("FireButton");
    button = &o.Add<UIButtonII>();
    button->target = receiver;
  }
  MessageLog* log = nullptr;
  UIButtonII* button = nullptr;
};

TEST_F(TouchButton, TouchListenersRunEvenWhileWorkingOrWithTheSignalOff) {
  int touches = 0, releases = 0;
  button->onTouchListener.Subscribe([&] { ++touches; });
  button->onReleaseListener.Subscribe([&] { ++releases; });
  // The signal flag is still off here, so the listener runs but no message goes out.
  button->OnTouch();
  button->isWorking = true;
  button->isOntouch = true;
  // Now the signal is on but isWorking holds the message back, and the listener runs a second time
  // all the same.
  button->OnTouch();
  EXPECT_EQ(touches, 2);
  EXPECT_TRUE(log->got.empty());
  button->isOnRelease = true;
  // Release is stricter than touch: while isWorking is set, neither the listener nor the message
  // gets through.
  button->OnRelease();
  EXPECT_EQ(releases, 0);
  button->stopWorking();
  button->OnRelease();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(log->got, (std::vector<std::string>{"OnReleaseTP"}));
}

TEST_F(TouchButton, SignalNamesAndArguments) {
  button->isOntouch = true;
  button->methodName = "PressFire";  // made up from the signal unless customeMethodName
  button->OnTouch();
  button->callInfo = UIButtonII::callMethod::NameOnly;
  button->isLongPressed = true;
  button->OnLongPressed();
  button->callInfo = UIButtonII::callMethod::IdOnly;
  button->ID = 7;
  button->customeMethodName = true;
  button->methodName = "PressFire";
  button->isOnDrag = true;
  button->OnDrag();
  // NameOnly sends the object's name as a string and IdOnly sends ID as a number. The first
  // PressFire is ignored, and the second is used as it stands because customeMethodName is set by
  // then.
  EXPECT_EQ(log->got, (std::vector<std::string>{"OnTouchTP", "OnLongPressedTP(FireButton)", "PressFire(7)"}));
}

}  // namespace
}  // namespace game
