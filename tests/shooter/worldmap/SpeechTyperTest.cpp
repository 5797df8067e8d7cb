/*
 * Drives a SpeechTyper that writes into the Label on the same object and checks the text it has
 * shown after given stretches of engine time. The first character appears as soon as a speech
 * starts, and the others follow one per interval. Each check therefore depends on the steps run
 * before it in the same test.
 */
#include "shooter/worldmap/SpeechTyper.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "shooter/base/BaseFixture.h"

namespace game {
namespace {

class Typer : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    auto& obj = platform::SceneObject::Create("Speech");
    label = &obj.Add<platform::Label>();
    typer = &obj.Add<SpeechTyper>();
  }
  static void Step(float seconds) {  // steps of 0.01 s
    // The 1e-6 margin keeps float drift from adding a step: 0.1 gives 10 steps. 0.105 gives 11,
    // which carries a test just past the 0.1 s mark.
    for (float t = 0; t < seconds - 1e-6f; t += 0.01f) platform::Engine::Step(0.01f);
  }
  platform::Label* label = nullptr;
  SpeechTyper* typer = nullptr;
};

TEST_F(Typer, TypesOneCharacterPerStepWithBackquotesAsLineBreaks) {
  int32_t done = 0;
  typer->TypeSpeech_timePerWord("ab`c", 0.1f, [&] { ++done; });
  EXPECT_EQ(label->text(), "a");
  Step(0.105f);
  EXPECT_EQ(label->text(), "ab");
  Step(0.1f);
  EXPECT_EQ(label->text(), "ab\n");
  EXPECT_EQ(done, 0);
  Step(0.1f);
  EXPECT_EQ(label->text(), "ab\nc");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(typer->IsScheduled("typing"));
  // The stored callback runs again for a speech started without one.
  typer->TypeSpeech_timePerWord("x", 0.1f, nullptr);
  EXPECT_EQ(done, 2);
}

TEST_F(Typer, ANewSpeechReplacesTheOldAndPauseHolds) {
  typer->TypeSpeech_timePerWord("hello", 0.1f, nullptr);
  Step(0.105f);
  typer->TypeSpeech_timePerWord("wörld", 0.1f, nullptr);
  EXPECT_EQ(label->text(), "w");
  Step(0.105f);
  EXPECT_EQ(label->text(), "wö");  // characters, not bytes
  Step(0.1f);
  typer->PauseType();
  Step(0.5f);
  EXPECT_EQ(label->text(), "wör");
  typer->ResumeType();
  EXPECT_EQ(label->text(), "wörl");
}

TEST_F(Typer, TotalTimeIsSpreadOverTheCharacters) {
  typer->TypeSpeech("0123456789", 1.0f, nullptr);
  EXPECT_FLOAT_EQ(typer->timePerWord, 0.1f);
  // 51 steps pass five marks, and with the character shown at once that makes six.
  Step(0.505f);
  EXPECT_EQ(label->text(), "012345");
}

}  // namespace
}  // namespace game
