/*
 * Checks the text form of animation controllers, from direct parsing up to loading by path. One
 * valid sample serves both the parser test and a file in a temporary content folder, while short
 * broken texts must be refused with a single logged error. The loading test also shows that
 * controllers share a parsed definition and keep it when a later load fails.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationControllerText.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {
// States and transitions belong to the layer line above them, while parameters go to the whole
// definition. A state gives its name and length, then options in words; without "loop" it plays
// once. Layer names may contain spaces.
constexpr const char* kSoldier = R"(# the soldier's states
layer Base Layer
default idle
state idle 2 loop
state walk 1 loop tag move
state run 1 loop clip walk speed 2
state shooting 0.5
state dead 1.5
param die trigger
param speed float 0
param armed bool true
transition * -> dead if die
transition idle -> walk when speed > 0.1 duration 0.5
transition shooting -> idle exit 1

layer Upper Body
weight 0.5
state aim 1 loop
)";
}  // namespace

TEST(AnimationControllerText, ParsesLayersStatesParamsAndTransitions) {
  Log::Clear();
  auto def = AnimationControllerText::Parse(kSoldier, "Soldier");
  // The message quotes the last log entry, and the check for an empty log keeps back() from being
  // called on nothing.
  ASSERT_NE(def, nullptr) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
  ASSERT_EQ(def->layers.size(), 2u);
  const AnimLayerDef& base = def->layers[0];
  EXPECT_EQ(base.name, "Base Layer");
  EXPECT_EQ(base.defaultState, "idle");
  ASSERT_EQ(base.states.size(), 5u);
  const AnimStateDef* run = base.FindState("run");
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->clipName(), "walk");
  EXPECT_FLOAT_EQ(run->speed, 2.0f);
  EXPECT_TRUE(run->loop);
  EXPECT_FALSE(base.FindState("shooting")->loop);
  EXPECT_EQ(base.FindState("walk")->tag, "move");
  ASSERT_EQ(base.transitions.size(), 3u);
  // Transitions keep the order of the text, so index 1 is idle to walk and index 2 is shooting to
  // idle.
  EXPECT_EQ(base.transitions[1].conditions[0].mode, AnimConditionMode::Greater);
  EXPECT_FLOAT_EQ(base.transitions[1].conditions[0].threshold, 0.1f);
  EXPECT_FLOAT_EQ(base.transitions[1].duration, 0.5f);
  EXPECT_TRUE(base.transitions[2].hasExitTime);
  ASSERT_EQ(def->parameters.size(), 3u);
  EXPECT_EQ(def->parameters[2].type, AnimParamType::Bool);
  // Defaults are held as numbers, so "true" becomes 1.
  EXPECT_FLOAT_EQ(def->parameters[2].defaultValue, 1.0f);
  EXPECT_EQ(def->layers[1].name, "Upper Body");
  EXPECT_FLOAT_EQ(def->layers[1].weight, 0.5f);
}

struct BadText {
  const char* text;
  const char* needle;  // what the error names
  friend void PrintTo(const BadText& b, std::ostream* os) { *os << '"' << b.text << '"'; }
};

class AnimationControllerBadText : public ::testing::TestWithParam<BadText> {};

// A refused text gives a null definition and exactly one error, which names the line or the word
// at fault. The log is cleared first so that the count covers this parse alone.
TEST_P(AnimationControllerBadText, IsRefusedWithTheLine) {
  Log::Clear();
  EXPECT_EQ(AnimationControllerText::Parse(GetParam().text, "Bad"), nullptr);
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains(GetParam().needle)) << Log::Entries().back().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationControllerBadText,
    ::testing::Values(BadText{"state idle", "line 1"}, BadText{"state idle two", "line 1"},
                      BadText{"state idle 1\nstate idle 2", "twice"}, BadText{"\n\ndance 1", "line 3"},
                      BadText{"param p colour", "colour"}, BadText{"state a 1\ntransition a -> b", "missing"},
                      BadText{"state a 1\ntransition a => a", "line 2"},
                      BadText{"state a 1\ntransition a -> a when p >> 1", ">>"},
                      BadText{"state a 1\ndefault b", "default state 'b'"},
                      BadText{"state a -1", "line 1"}));

TEST(AnimationControllerText, ControllerLoadsATextFileByPathOnce) {
  Engine::Reset();
  namespace fs = std::filesystem;
  // The process id in the folder name keeps parallel runs apart.
  fs::path dir = fs::temp_directory_path() / ("anim_text_" + std::to_string(::getpid()));
  fs::create_directories(dir / "Animators");
  { std::ofstream(dir / "Animators" / "Soldier.txt") << kSoldier; }
  { std::ofstream(dir / "Animators" / "Broken.txt") << "state idle\n"; }
  // Both files are complete by now, because each temporary stream closed at the end of its
  // statement.
  Assets::SetContentFolder(dir.string());

  auto& a = SceneObject::Create("a").Add<AnimationController>();
  ASSERT_TRUE(a.SetController("Animators/Soldier"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("idle"));
  // No call sets this parameter; its value comes from the default in the text.
  EXPECT_TRUE(a.GetBool("armed"));
  auto& b = SceneObject::Create("b").Add<AnimationController>();
  ASSERT_TRUE(b.SetController("Animators/Soldier"));
  // Compares identity, not content: both controllers use one definition object, so a change to it
  // would reach both.
  EXPECT_EQ(a.controller(), b.controller());  // parsed once, shared

  Log::Clear();
  // The broken file lacks the state's length; the parser's error with its line number reaches the
  // log through SetController too.
  EXPECT_FALSE(b.SetController("Animators/Broken"));
  EXPECT_TRUE(Log::Contains("line 1"));
  EXPECT_EQ(b.controller(), a.controller());  // kept what it had
  EXPECT_FALSE(b.SetController("Animators/None"));
  EXPECT_TRUE(Log::Contains("Animators/None"));
  fs::remove_all(dir);
}
