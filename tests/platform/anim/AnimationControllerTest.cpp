/*
 * Runs the animation controller and the clip player through simulated frames and checks which
 * state or clip is current and how far it has come. A shared definition with known lengths makes
 * the expected progress easy to work out: time multiplied by speed and divided by length. Scene
 * objects and engine time are shared between tests, so each test resets the engine before it
 * builds its objects. Play and CrossFade act directly, while parameters take effect when a later
 * step evaluates the transitions.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

constexpr float kStep = 1.0f / 60;

// Rounds to the nearest whole frame, since a float quotient may fall just below it: 0.35 s makes
// 21 frames and not 20.
void StepSeconds(float seconds) {
  int frames = int(seconds / kStep + 0.5f);
  for (int i = 0; i < frames; ++i) Engine::Step(kStep);
}

// Builds one layer with six states. The "run" state has no clip of its own but plays "walk" at
// double speed. The star lets "dead" be entered from any state, "hurt" leaves for idle after one
// full play, and idle blends into walk once the speed parameter passes 0.1. Several expected
// values below depend on these lengths, so changing one means working them out again.
std::shared_ptr<AnimationControllerDef> FighterDef() {
  auto def = std::make_shared<AnimationControllerDef>();
  def->name = "Fighter";
  AnimLayerDef base;
  base.defaultState = "idle";
  base.states = {
      {.name = "idle", .length = 2.0f, .loop = true},
      {.name = "walk", .length = 1.0f, .loop = true},
      {.name = "shooting", .length = 0.5f, .loop = false},
      {.name = "hurt", .length = 0.4f, .loop = false},
      {.name = "dead", .length = 1.5f, .loop = false},
      {.name = "run", .clip = "walk", .length = 1.0f, .loop = true, .speed = 2.0f},
  };
  base.transitions = {
      {.from = "*", .to = "dead", .conditions = {{AnimConditionMode::If, "die"}}},
      {.from = "hurt", .to = "idle", .hasExitTime = true, .exitTime = 1.0f},
      {.from = "idle", .to = "walk", .conditions = {{AnimConditionMode::Greater, "speed", 0.1f}}, .duration = 0.5f},
  };
  def->layers.push_back(base);
  def->parameters = {{"die", AnimParamType::Trigger}, {"speed", AnimParamType::Float}, {"armed", AnimParamType::Bool}};
  return def;
}

// The scene object holds the component and the caller gets a reference, so it has to be fetched
// anew after an engine reset.
AnimationController& MakeFighter() {
  auto& o = SceneObject::Create("fighter");
  auto& a = o.Add<AnimationController>();
  a.SetController(FighterDef());
  return a;
}

}  // namespace

// Here speed is the controller's own factor; a state's speed comes from the definition and
// multiplies it. The test library finds PrintTo by the argument type and uses it to describe a
// failing case.
struct ProgressCase {
  const char* state;
  float seconds;
  float speed;
  float expected;
  friend void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.state << " for " << c.seconds << " s at speed " << c.speed;
  }
};

class AnimationProgress : public ::testing::TestWithParam<ProgressCase> {};

// Progress is neither wrapped at 1 for loops nor held at 1 for states that play once. Shooting
// lasts 0.5 s, so one second gives 2.0 and the state is still current.
TEST_P(AnimationProgress, NormalisedTimeGrowsWithGameTimePastOne) {
  Engine::Reset();
  auto& a = MakeFighter();
  a.SetSpeed(GetParam().speed);
  a.Play(GetParam().state);
  StepSeconds(GetParam().seconds);
  auto info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName(GetParam().state));
  EXPECT_NEAR(info.normalizedTime, GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    LoopingAndNot, AnimationProgress,
    ::testing::Values(ProgressCase{"walk", 0.5f, 1, 0.5f},       // looping, half way
                      ProgressCase{"walk", 2.5f, 1, 2.5f},       // looping, keeps counting
                      ProgressCase{"shooting", 0.35f, 1, 0.7f},  // non-looping
                      ProgressCase{"shooting", 1.0f, 1, 2.0f},   // non-looping, past its end
                      ProgressCase{"walk", 0.5f, 2, 1.0f},       // controller speed
                      ProgressCase{"run", 0.5f, 1, 1.0f}));      // state speed

TEST(AnimationController, StartsInTheDefaultStateAndPlayRestarts) {
  Engine::Reset();
  auto& a = MakeFighter();
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("idle"));
  a.Play("shooting");
  StepSeconds(0.25f);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  a.Play("shooting");  // the same state again starts over
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // The third argument is the starting point as a fraction of the length, so walk begins a quarter
  // of the way in.
  a.Play("walk", 0, 0.25f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 1.0f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);  // no such layer
}

TEST(AnimationController, CrossFadeBlendsOverAFractionOfTheTarget) {
  Engine::Reset();
  auto& a = MakeFighter();
  a.Play("walk");
  a.CrossFade("dead", 0.2f);  // 0.2 of 1.5 s = 0.3 s
  EXPECT_TRUE(a.IsInTransition(0));
  // Half of the 0.3 s blend has passed. The source remains the current state until the blend ends,
  // and the target is reported as the next one.
  StepSeconds(0.15f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("walk"));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("dead"));
  EXPECT_NEAR(a.TransitionProgress(0), 0.5f, 0.02f);
  // The total is now 0.35 s, beyond the end of the blend, so the target has become current.
  StepSeconds(0.2f);
  EXPECT_FALSE(a.IsInTransition(0));
  auto info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("dead"));
  // The target ran during the blend.
  EXPECT_NEAR(info.normalizedTime, 0.35f / 1.5f, 0.02f);
  // With no blend running, the next state has an empty name.
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).name.empty());

  a.CrossFade("idle", 0.0f);  // no blend: at once
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

// Three requests for an unknown state, through both Play and CrossFade, leave one log entry
// between them. Walk goes on from 0.5 with no restart and no blend.
TEST(AnimationController, MissingStateIsLoggedOnceAndChangesNothing) {
  Engine::Reset();
  Log::Clear();
  auto& a = MakeFighter();
  a.Play("walk");
  StepSeconds(0.5f);
  a.Play("fly");
  a.CrossFade("fly", 0.1f);
  a.Play("fly");
  auto info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("walk"));
  EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3f);
  EXPECT_FALSE(a.IsInTransition(0));
  int mentions = 0;
  for (auto& e : Log::Entries())
    if (e.text.find("'fly'") != std::string::npos) ++mentions;
  EXPECT_EQ(mentions, 1);
}

TEST(AnimationController, ParameterTransitionsFireAndTriggersAreUsedUp) {
  Engine::Reset();
  auto& a = MakeFighter();
  // Setting the parameter changes no state by itself; the following step sees 1.0 above 0.1 and
  // starts the blend.
  a.SetFloat("speed", 1.0f);
  Engine::Step(kStep);
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("walk"));  // blend of 0.5 s
  StepSeconds(0.6f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("walk"));

  a.SetTrigger("die");
  // The transition to "dead" has no duration, so a single step makes it current without a blend.
  Engine::Step(kStep);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("dead"));
  // Half a second of a 1.5 s state is about 0.33, just above the limit below. Entering the state
  // again on each frame would hold the value near zero.
  StepSeconds(0.5f);
  // The trigger was consumed: "dead" is not re-entered from itself or again.
  EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f);

  // An exit-time transition: hurt returns to idle when it has played once.
  a.Play("hurt");
  StepSeconds(0.3f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("hurt"));
  // 0.45 s in total passes the 0.4 s length. The speed parameter is still 1, so idle may already
  // be blending into walk, but it stays current during that blend.
  StepSeconds(0.15f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("idle"));

  Log::Clear();
  // An undeclared parameter is not created: two writes give one warning, and reading it returns 0.
  a.SetInteger("nothing", 3);
  a.SetInteger("nothing", 4);
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
  EXPECT_EQ(a.GetInteger("nothing"), 0);
}

// A disabled controller and a time scale of zero both hold progress at 0 while frames go on. With
// unscaledTime set, the controller counts the frame time despite the zero scale and reaches 0.5.
TEST(AnimationController, StandsStillWhenDisabledOrTimeIsStopped) {
  Engine::Reset();
  auto& a = MakeFighter();
  a.Play("walk");
  a.SetEnabled(false);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  a.SetEnabled(true);
  Time::scale = 0.0f;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  a.unscaledTime = true;
  StepSeconds(0.5f);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

// Switching the object off and on discards the state being played, without needing a step in
// between.
TEST(AnimationController, ReactivationReturnsToTheDefaultState) {
  Engine::Reset();
  auto& a = MakeFighter();
  a.Play("dead");
  a.object().SetActive(false);
  a.object().SetActive(true);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST(AnimationController, DefinitionByPathAndClips) {
  Engine::Reset();
  // Registering the definition under a path lets SetController find it without a file.
  Assets::Register<AnimationControllerDef>("Animators/Fighter", FighterDef());
  auto& a = SceneObject::Create("f").Add<AnimationController>();
  ASSERT_TRUE(a.SetController("Animators/Fighter"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_TRUE(a.HasClip("walk"));
  EXPECT_FALSE(a.HasClip("run"));  // "run" plays the walk clip
  EXPECT_FLOAT_EQ(a.ClipLength("dead"), 1.5f);
  EXPECT_FLOAT_EQ(a.ClipLength("victory_3"), 0.0f);
  // Six states give five clips, because "run" shares the walk clip.
  EXPECT_EQ(a.clips().size(), 5u);

  Log::Clear();
  // A path that cannot be loaded returns false and leaves the earlier definition in place.
  EXPECT_FALSE(a.SetController("Animators/Nope"));
  EXPECT_TRUE(Log::Contains("Animators/Nope"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

// A copy takes over settings such as the speed but not the playback position, and from then on the
// two play independently.
TEST(AnimationController, CopiesStartFromTheDefaultState) {
  Engine::Reset();
  auto& a = MakeFighter();
  a.Play("walk");
  a.SetSpeed(0.5f);
  auto& b = Clone(a);
  EXPECT_TRUE(b.GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_FLOAT_EQ(b.speed(), 0.5f);
  b.Play("shooting");
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("walk"));
}

TEST(ClipPlayer, PlaysNamedClipsToTheirEnd) {
  Engine::Reset();
  Log::Clear();
  auto& o = SceneObject::Create("banner");
  auto& p = o.Add<ClipPlayer>();
  p.AddClip("ui_policeComing", 1.0f);
  // The third argument makes the clip loop; without it a clip ends after one play.
  p.AddClip("blink", 0.5f, true);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_FLOAT_EQ(p.Length("ui_policeComing"), 1.0f);
  EXPECT_FLOAT_EQ(p.Length("none"), 0.0f);

  ASSERT_TRUE(p.Play("ui_policeComing"));
  StepSeconds(0.5f);
  EXPECT_TRUE(p.IsPlaying("ui_policeComing"));
  EXPECT_NEAR(p.normalizedTime(), 0.5f, 1e-3f);
  // 1.05 s in total is past the 1 s clip, so it has stopped by itself.
  StepSeconds(0.55f);
  EXPECT_FALSE(p.isPlaying());

  p.Play("blink");
  // Two seconds are four rounds of the 0.5 s clip, and it is still playing.
  StepSeconds(2.0f);
  EXPECT_TRUE(p.IsPlaying("blink"));

  // A failed Play leaves the running clip alone, and the same missing name is warned about only
  // once.
  EXPECT_FALSE(p.Play("missing"));
  EXPECT_FALSE(p.Play("missing"));
  EXPECT_TRUE(p.IsPlaying("blink"));
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
  // Stop with a name affects that clip only; without one it ends whatever is playing.
  p.Stop("other");
  EXPECT_TRUE(p.isPlaying());
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
}

TEST(ClipPlayer, PlaysItsDefaultClipWhenActivated) {
  Engine::Reset();
  auto& o = SceneObject::Create("fx");
  // Made inactive first, so that the default clip is already set when activation looks for it.
  o.SetActive(false);
  auto& p = o.Add<ClipPlayer>();
  p.AddClip("spin", 1.0f, true);
  p.defaultClip = "spin";
  EXPECT_FALSE(p.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(p.IsPlaying("spin"));
  o.SetActive(false);
  EXPECT_FALSE(p.isPlaying());
}
