// Idle UI effects, rotators and the small scene components.
#include <cmath>

#include "FxFixture.h"
#include "fx/AutoDisable.h"
#include "fx/ButtonEffect.h"
#include "fx/DropdownLayer.h"
#include "fx/Rotate.h"
#include "fx/RotateObject.h"
#include "fx/SelfFadingScaleImage.h"
#include "fx/SelfFlashingCust.h"
#include "fx/SelfFlashingItemLight.h"
#include "fx/SelfPumpingImage.h"
#include "fx/SelfREpeatMoveUI_3D.h"
#include "fx/SelfRepeatMoveUI.h"
#include "fx/SelfRotatingImage.h"
#include "fx/SelfScalingImage.h"
#include "fx/ShinningOutline.h"
#include "fx/SimpleRotator.h"
#include "fx/SpendCashIcon.h"
#include "fx/WallSquare.h"
#include "platform/core/BuildScope.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace game {
namespace {

using platform::SceneObject;

class Idle : public testing::FxTest {};

TEST_F(Idle, FadingScalePulsesFromTheScaleItHas) {
  SceneObject& o = SceneObject::Create("Glow");
  o.Add<platform::UiRect>().SetLocalScale({2, 2, 1});
  auto& image = o.Add<platform::Image>();
  o.Add<SelfFadingScaleImage>();
  Frames(48);  // just before the end of the first 0.8 s
  platform::Vec3 s = o.transform().localScale();
  // The axes grow by the factor 1.1 from their own start, 2 to 2.2 and 1 to 1.1, while the alpha
  // falls to 0.
  EXPECT_NEAR(s.x, 2.2f, 0.01f);
  EXPECT_NEAR(s.y, 2.2f, 0.01f);
  EXPECT_NEAR(s.z, 1.1f, 0.01f);
  EXPECT_NEAR(image.color().a, 0.0f, 0.03f);
  Frames(2);  // restarted
  // Frame 50 is 0.83 s, just inside the second round, so scale and alpha are back near their
  // start.
  EXPECT_LT(o.transform().localScale().x, 2.05f);
  EXPECT_GT(image.color().a, 0.9f);
}

TEST_F(Idle, RepeatMoveWithDefaultsStaysButRuns) {
  SceneObject& o = SceneObject::Create("Arrow");
  auto& rect = o.Add<platform::UiRect>();
  rect.SetAnchoredPosition({5, 6});
  o.Add<SelfRepeatMoveUI>();
  Frames(20);
  // With no offset set the target equals the start, so a running tween is the sole sign that the
  // effect is at work.
  EXPECT_TRUE(platform::Tweens::IsTweening(o));
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 6.0f);
}

// Each idle tween's target, time, delay and loop: what it reads after a
// number of frames (the tween starts in the frame after the first run).
TEST_F(Idle, IdleTweensRunTheirTimesAndLoops) {
  // The frame is counted from the start of the case, not from the sample before it.
  struct Sample {
    int frame;
    float value;
    float tolerance = 0.02f;
  };
  struct Case {
    const char* name;
    // Builds the object and returns the function that reads its value. The reader refers to the
    // object, so it must not be used after the next engine reset.
    std::function<std::function<float()>(SceneObject&)> make;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {"ItemLight",
       [](SceneObject& o) {
         // Frame 25 is 24 frames into the tween, half of the 0.8 s way from 1 to 1.4, hence 1.2.
         // Frame 49 is the top and frame 97 is back at 1.
         o.Add<platform::UiRect>();
         o.Add<platform::Image>();
         o.Add<SelfFlashingItemLight>();
         return [&o] { return o.transform().localScale().y; };
       },
       {{25, 1.2f}, {49, 1.4f}, {73, 1.2f}, {97, 1.0f}}},
      {"Scaling",
       [](SceneObject& o) {
         o.Add<platform::UiRect>();
         auto& e = o.Add<SelfScalingImage>();
         EXPECT_FLOAT_EQ(e.scale, 1.1f);
         EXPECT_FLOAT_EQ(e.interval, 1.0f);
         // The defaults are checked first and then replaced before a frame runs, so the tween
         // starts with the new values: 1.5 after 30 frames, back at 1 after 60.
         e.scale = 1.5f;
         e.interval = 0.5f;
         return [&o] { return o.transform().localScale().z; };
       },
       {{31, 1.5f}, {61, 1.0f}}},
      {"Flashing",
       [](SceneObject& o) {
         // The effect writes a material property, so the renderer needs a material before the
         // first frame. The flash climbs to 0.4 in half a second and falls back in the next.
         o.Add<platform::SpriteRenderer>().SetSharedMaterial(std::make_shared<platform::Material>());
         o.Add<SelfFlashingCust>();
         return [&o] { return o.Get<platform::SpriteRenderer>()->material()->GetFloat("_FlashAmount"); };
       },
       {{16, 0.2f}, {31, 0.4f}, {61, 0.0f}}},
      {"Rotating",
       [](SceneObject& o) {
         o.Add<platform::UiRect>();
         auto& e = o.Add<SelfRotatingImage>();
         EXPECT_FLOAT_EQ(e.interval, 0.7f);
         e.interval = 1.0f;
         // The delay holds the angle at 0 until frame 31. Half a second later it is 359.9 / 2 =
         // 179.95. The turn ends at frame 91 and restarts without a new delay, so frame 106 reads
         // a quarter turn, 89.975.
         e.delayTime = 0.5f;
         return [&o] { return o.transform().eulerAngles().z; };
       },
       {{31, 0.0f}, {61, 179.95f}, {76, 269.925f}, {106, 89.975f}}},  // restarted at 1.5 s
      {"MoveUI",
       [](SceneObject& o) {
         auto& r = o.Add<platform::UiRect>();
         r.SetAnchoredPosition({5, 6});
         auto& e = o.Add<SelfRepeatMoveUI>();
         // The maxima are offsets from the start, not positions: (5, 6) goes to (5 + 10, 6 - 6) =
         // (15, 0).
         e.max_X = 10.0f;
         e.max_Y = -6.0f;
         e.delayTime = 0.5f;
         // Packs both axes into one number: (5, 6) reads 5 + 600 = 605 and (15, 0) reads 15. One
         // way takes 42 frames, or 0.7 s.
         return [&r] { return r.anchoredPosition().x + 100.0f * r.anchoredPosition().y; };
       },
       {{31, 605.0f}, {31 + 42, 15.0f}, {31 + 84, 605.0f}}},
      {"MoveUI_3D",
       [](SceneObject& o) {
         o.transform().SetLocalPosition({1, 1, 1});
         auto& e = o.Add<SelfREpeatMoveUI_3D>();
         EXPECT_FLOAT_EQ(e.interval, 0.7f);
         e.max_X = 4.0f;
         e.max_Y = 2.0f;
         e.interval = 0.5f;
         return [&o] {
           platform::Vec3 p = o.transform().localPosition();
           // The start (1, 1, 1) reads 1 + 10 + 100 = 111. At the far end x is 5, y is 3 and z is
           // still 1, which reads 5 + 30 + 100 = 135.
           return p.x + 10.0f * p.y + 100.0f * p.z;
         };
       },
       {{31, 135.0f}, {61, 111.0f}}},
      {"Pumping",
       [](SceneObject& o) {
         auto& r = o.Add<platform::UiRect>();
         r.SetAnchoredPosition({0, 20});
         auto& e = o.Add<SelfPumpingImage>();
         EXPECT_FLOAT_EQ(e.Move_Y, 9.0f);
         // After the half second of delay the image moves down by Move_Y, from 20 to 11, in 48
         // frames.
         e.delay_Call = 0.5f;
         return [&r] { return r.anchoredPosition().y; };
       },
       // An elastic ease-in barely leaves its start before the end.
       {{31, 20.0f}, {31 + 24, 20.0f, 0.4f}, {31 + 48, 11.0f}}},
  };
  for (const Case& c : cases) {
    // Clears away the object of the previous case, whose reader has already gone out of scope.
    platform::Engine::Reset();
    SceneObject& o = SceneObject::Create(c.name);
    auto read = c.make(o);
    int at = 0;
    for (const Sample& s : c.samples) {
      // Steps just the difference to the last sample, so the samples of a case must be listed in
      // rising frame order.
      Frames(s.frame - at);
      at = s.frame;
      EXPECT_NEAR(read(), s.value, s.tolerance) << c.name << " at frame " << s.frame;
    }
  }
}

// Hidden (itself or under a hidden parent), an idle loop holds its value and
// goes on from there once shown; a clone's loop is its own.
TEST_F(Idle, IdleLoopsHoldWhileHiddenAndGoOnWhenShown) {
  // Hiding the object and hiding its parent are separate ways to become inactive, and the loop has
  // to hold in both.
  for (const bool parentHidden : {false, true}) {
    SCOPED_TRACE(parentHidden ? "parent hidden" : "itself hidden");
    platform::Engine::Reset();
    SceneObject& parent = SceneObject::Create("Panel");
    SceneObject& light = SceneObject::Create("Light", &parent);
    light.Add<platform::UiRect>();
    light.Add<SelfFlashingItemLight>();
    SceneObject& turning = SceneObject::Create("Rays", &parent);
    turning.Add<platform::UiRect>();
    turning.Add<SelfRotatingImage>().interval = 1.0f;
    Frames(25);
    const float scale = light.transform().localScale().y;
    const float angle = turning.transform().eulerAngles().z;
    EXPECT_NEAR(scale, 1.2f, 0.02f);
    // One of the 25 frames passes before the tween starts, so 24 of its 60 have run: 359.9 x 0.4 =
    // 143.96 degrees.
    EXPECT_NEAR(angle, 359.9f * 24 / 60, 0.1f);
    if (parentHidden) {
      parent.SetActive(false);
    } else {
      light.SetActive(false);
      turning.SetActive(false);
    }
    Frames(30);
    // Compared exactly, since a held loop must not move at all in these 30 frames.
    EXPECT_EQ(light.transform().localScale().y, scale);
    EXPECT_EQ(turning.transform().eulerAngles().z, angle);
    // The tween is paused and not removed; otherwise it could not go on from the same value.
    EXPECT_TRUE(platform::Tweens::IsTweening(light));
    // Showing all three objects undoes either way of hiding; for those still active it changes
    // nothing.
    parent.SetActive(true);
    light.SetActive(true);
    turning.SetActive(true);
    Frames(24);  // as at frame 49 of a loop never hidden
    EXPECT_NEAR(light.transform().localScale().y, 1.4f, 0.02f);
    EXPECT_NEAR(turning.transform().eulerAngles().z, 359.9f * 48 / 60, 0.1f);
  }

  platform::Engine::Reset();
  SceneObject& original = SceneObject::Create("Light");
  original.Add<platform::UiRect>();
  original.Add<SelfFlashingItemLight>();
  Frames(10);
  // The copy is taken in the middle of a running loop. Hiding it must hold the copy's loop alone,
  // so the original has to keep growing.
  SceneObject& copy = platform::Clone(original);
  copy.SetActive(false);
  const float before = original.transform().localScale().y;
  Frames(10);
  EXPECT_GT(original.transform().localScale().y, before);
}

// A button with a child ring that carries the image and group the effect works on. The effect
// itself is added by the test, through Add.
class Ring : public testing::FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    button = &SceneObject::Create("Button");
    SceneObject& ring = SceneObject::Create("Ring", button);
    ring.Add<platform::UiRect>();
    image = &ring.Add<platform::Image>();
    group = &ring.Add<platform::UiGroup>();
  }
  ButtonEffect& Add(bool withGroup) {
    // Keeps the effect from starting until the function returns, by which time its references are
    // set. Without the scope it could start with no image or group.
    platform::BuildScope scope;
    auto& e = button->Add<ButtonEffect>();
    e.effectImage = *image;
    if (withGroup) e.effectCanvasGroup = *group;
    return e;
  }
  SceneObject* button = nullptr;
  platform::Image* image = nullptr;
  platform::UiGroup* group = nullptr;
};

TEST_F(Ring, PulsesAndRestartsFromRestWhenEnabledAgain) {
  Add(true);
  Frames(61);  // 1 s: grown, alpha fade just starting
  // The scale and the fade do not run together: growth comes in the first second, while the alpha
  // is still 1.
  EXPECT_GT(image->transform().localScale().x, 1.2f);
  EXPECT_NEAR(group->alpha(), 1.0f, 0.02f);
  // Frame 101 is about 40 frames into the fade.
  Frames(40);
  EXPECT_LT(group->alpha(), 0.6f);
  button->SetActive(false);
  // Hiding the button would leave the ring's own flag set, so a false here shows that the effect
  // itself hid the ring.
  EXPECT_FALSE(image->object().activeSelf());
  button->SetActive(true);
  EXPECT_TRUE(image->object().activeSelf());
  EXPECT_FLOAT_EQ(image->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  // 50 frames are less than the one second of waiting, so an alpha below 1 would mean the old fade
  // had gone on.
  Frames(50);  // the fade waits its second again
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(Ring, WithoutItsGroupItDoesNothing) {
  // Hidden beforehand, so that an effect which showed its ring on enable would be noticed.
  image->object().SetActive(false);
  Add(false);
  Frames(30);
  EXPECT_FALSE(image->object().activeSelf());
  EXPECT_FALSE(platform::Tweens::IsTweening(image->object()));
  image->object().SetActive(true);
  // A scale other than 1 reveals a reset to rest, which the effect does when it has its group.
  image->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
  button->SetActive(false);  // disable leaves it as the scene left it too
  button->SetActive(true);
  Frames(30);
  EXPECT_TRUE(image->object().activeSelf());
  EXPECT_FLOAT_EQ(image->transform().localScale().x, 1.3f);
  EXPECT_FALSE(platform::Tweens::IsTweening(image->object()));
}

TEST_F(Idle, SpentCashShowsTheMagnitudeAndGoesAway) {
  // The sign of the argument does not matter: both amounts are shown as money spent.
  for (int value : {-250, 250}) {
    SceneObject& o = SceneObject::Create("Spent");
    o.Add<platform::UiRect>();
    auto& group = o.Add<platform::UiGroup>();
    auto& label = o.Add<platform::Label>();
    auto& icon = o.Add<SpendCashIcon>();
    icon.cashCanvas = group;
    icon.textCanvas = label;
    icon.ShowSpendInfo(value);
    EXPECT_EQ(label.text(), "-250");
    // The reference does not keep the object alive; it reads as false once the object is
    // destroyed, here within 43 frames, about 0.72 s.
    platform::Ref<SceneObject> ref(o);
    Frames(43);
    EXPECT_FALSE(ref);
  }
}

TEST_F(Idle, RotatorsFollowFrameTimeAndStandStillWhenPaused) {
  SceneObject& a = SceneObject::Create("Fan");
  a.Add<SimpleRotator>().speed = 30.0f;
  SceneObject& b = SceneObject::Create("Coin");
  b.transform().SetEulerAngles({10, 0, 0});
  b.Add<Rotate>();
  Frames(30);  // half a second
  // 30 degrees a second for half a second gives 15. The coin turns at 100 a second, which gives
  // 50, and keeps its tilt of 10 about x.
  EXPECT_NEAR(a.transform().eulerAngles().y, 15.0f, 0.1f);
  EXPECT_NEAR(b.transform().eulerAngles().y, 50.0f, 0.1f);
  EXPECT_NEAR(b.transform().eulerAngles().x, 10.0f, 0.1f);
  // Frames still run at scale 0, but no game time passes, so a rotator that turned by a fixed step
  // per frame would fail here.
  platform::Time::scale = 0.0f;
  const float ya = a.transform().eulerAngles().y;
  Frames(30);
  EXPECT_FLOAT_EQ(a.transform().eulerAngles().y, ya);
  // The scale is static, so it is set back by hand. The checks above do not leave the test early,
  // so this line is reached even when one fails.
  platform::Time::scale = 1.0f;
}

TEST_F(Idle, EveryRotatorStandsStillWhenPaused) {
  SceneObject& a = SceneObject::Create("Fan");
  a.Add<SimpleRotator>();  // 10 a second
  SceneObject& b = SceneObject::Create("Coin");
  b.Add<Rotate>();
  SceneObject& c = SceneObject::Create("Gem");
  c.transform().SetEulerAngles({90, 0, 0});  // own up is the world's z
  auto& spin = c.Add<RotateObject>();
  spin.rotate = false;                       // set again when it first runs
  Frames(60);
  EXPECT_TRUE(spin.rotate);
  EXPECT_NEAR(a.transform().eulerAngles().y, 10.0f, 0.1f);
  EXPECT_NEAR(b.transform().eulerAngles().y, 100.0f, 0.1f);
  const platform::Vec3 up = c.transform().up();
  const platform::Vec3 forward = c.transform().forward();
  EXPECT_NEAR(up.z, 1.0f, 1e-4f);  // turned about its own up, which stays
  // With its own up along z, the gem's forward starts at (0, -1, 0), for which this angle is
  // atan2(0, 1) = 0. After one second it reads the 7 degrees turned.
  EXPECT_NEAR(std::atan2(forward.x, -forward.y) * 180.0f / 3.14159265f, 7.0f, 0.1f);
  platform::Time::scale = 0.0f;
  // Whole rotations are kept, because a comparison of the y angle alone would miss a turn about
  // another axis.
  const platform::Quat ra = a.transform().rotation(), rb = b.transform().rotation(), rc = c.transform().rotation();
  Frames(60);
  for (auto [o, r] : {std::pair{&a, ra}, std::pair{&b, rb}, std::pair{&c, rc}}) {
    const platform::Quat now = o->transform().rotation();
    EXPECT_FLOAT_EQ(now.x, r.x) << o->name();
    EXPECT_FLOAT_EQ(now.y, r.y) << o->name();
    EXPECT_FLOAT_EQ(now.z, r.z) << o->name();
    EXPECT_FLOAT_EQ(now.w, r.w) << o->name();
  }
  platform::Time::scale = 1.0f;
}

TEST_F(Idle, AutoDisableHidesAfterItsTimeAndCountsAgainOnEnable) {
  auto make = [](const char* name, float time) -> SceneObject& {
    platform::BuildScope scope;  // the delay is set before the object is enabled
    SceneObject& o = SceneObject::Create(name);
    o.Add<AutoDisable>().time = time;
    return o;
  };
  SceneObject& o = make("Banner", 0.5f);
  Frames(20);
  o.SetActive(false);
  o.SetActive(true);  // starts the count again
  // 45 frames have now passed since creation, 0.75 s, so a count that had not started again would
  // have hidden the object. Since the enable it is 25 frames, about 0.42 s.
  Frames(25);
  EXPECT_TRUE(o.activeSelf());
  // 31 frames after the enable is about 0.52 s, just past the delay.
  Frames(6);
  EXPECT_FALSE(o.activeSelf());

  // A delay of 0 still hides the object, within its first frame.
  SceneObject& now = make("Flash", 0.0f);
  Frames(1);
  EXPECT_FALSE(now.activeSelf());
}

TEST_F(Idle, DropdownLayerOrdersItsCanvas) {
  // Declared outside the block because the checks come after the scope has closed, when the layer
  // has been created and has applied its order.
  platform::UiCanvas* made = nullptr;
  DropdownLayer* added = nullptr;
  {
    platform::BuildScope scope;  // the order is set before the layer is created
    made = &platform::UiCanvas::Create("List");
    added = &made->object().Add<DropdownLayer>();
    added->sortingOrder = 30000;
  }
  platform::UiCanvas& canvas = *made;
  DropdownLayer& layer = *added;
  EXPECT_EQ(canvas.sortOrder(), 30000);
  EXPECT_EQ(layer.appliedLayer, "UI");
}

TEST_F(Idle, OutlineStartsWithoutAPeriodAndAsleep) {
  SceneObject& o = SceneObject::Create("Title");
  auto& shine = o.Add<ShinningOutline>();
  // Nothing has called Play, and the object has no outline to colour; the test reads the untouched
  // fields.
  EXPECT_FLOAT_EQ(shine.period, 0.0f);  // the scene sets it
  EXPECT_FALSE(shine.IsAwake);
  EXPECT_TRUE(shine.tweenIds.empty());
}

TEST_F(Idle, OutlineRunsThroughItsColoursAndFreezesOnStop) {
  SceneObject& o = SceneObject::Create("Title");
  o.Add<platform::Label>();
  auto& outline = o.Add<platform::TextOutline>();
  auto& shine = o.Add<ShinningOutline>();
  shine.Color = {platform::Color::red(), platform::Color::green(), platform::Color::blue()};
  shine.period = 0.5f;
  shine.Play();
  // A period is the time from one colour to the next. 15 frames are 0.25 s, half way from red to
  // green, so both read 0.5; at frame 45 the same holds for green and blue.
  Frames(15);
  EXPECT_NEAR(outline.effectColor.r, 0.5f, 0.05f);
  EXPECT_NEAR(outline.effectColor.g, 0.5f, 0.05f);
  Frames(30);
  EXPECT_NEAR(outline.effectColor.g, 0.5f, 0.05f);
  EXPECT_NEAR(outline.effectColor.b, 0.5f, 0.05f);
  Frames(17);  // past 1 s: started again from the first colour
  // Three colours make two passages of 0.5 s. Frame 62 is about two frames into the new round,
  // where red is still near 1 - 2/30 = 0.93.
  EXPECT_GT(outline.effectColor.r, 0.9f);
  // Stop leaves the colour where it is, not at the first one, and empties the list of tweens.
  shine.Stop();
  platform::Color frozen = outline.effectColor;
  Frames(30);
  EXPECT_FLOAT_EQ(outline.effectColor.r, frozen.r);
  EXPECT_FLOAT_EQ(outline.effectColor.g, frozen.g);
  EXPECT_TRUE(shine.tweenIds.empty());
}

TEST_F(Idle, WallSquareDefaultsPlaceTheWallsAtThree) {
  SceneObject& area = SceneObject::Create("Area");
  auto& walls = area.Add<WallSquare>();
  SceneObject* w[4];
  const char* names[] = {"X1", "X2", "Y1", "Y2"};
  for (int i = 0; i < 4; ++i) {
    w[i] = &SceneObject::Create(names[i], &area);
    w[i]->Add<platform::ParticleEmitter>();
  }
  walls.Wall_X1 = *w[0];
  walls.Wall_X2 = *w[1];
  walls.Wall_Y1 = *w[2];
  walls.Wall_Y2 = *w[3];
  // Called by hand here; it carries the sizes over to the four walls, so it must come after the
  // wall references are set.
  walls.OnValidate();
  // The X walls face each other along z and the Y walls along x, both pairs 3 from the centre.
  EXPECT_FLOAT_EQ(w[0]->transform().localPosition().z, 3.0f);
  EXPECT_FLOAT_EQ(w[1]->transform().localPosition().z, -3.0f);
  EXPECT_FLOAT_EQ(w[2]->transform().localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(w[3]->transform().localPosition().x, -3.0f);
  for (SceneObject* x : w) {
    EXPECT_FLOAT_EQ(x->transform().localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(x->transform().localScale().x, 1.0f);
    EXPECT_NEAR(x->Get<platform::ParticleEmitter>()->startColor.max.g, 55.0f / 255.0f, 1e-6f);
  }
  walls.height = 20.0f;
  walls.widthX = 5.0f;
  // Changed fields take effect on this call. Half the width halves the length of an X wall, 1 to
  // 0.5, and the distance of a Y wall, 3 to 1.5, while the height lifts the walls to 3.
  walls.OnValidate();
  EXPECT_FLOAT_EQ(w[0]->transform().localPosition().y, 3.0f);
  EXPECT_FLOAT_EQ(w[0]->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(w[2]->transform().localPosition().x, 1.5f);
}

}  // namespace
}  // namespace game
