/*
 * Drives VisualEffectManager through its hit texts and the texts it puts on a given layer,
 * checking size, colour, rise, fade, reuse and the local effect switch. The set-up makes a manager
 * and the group that hit texts hang under. A test asks for a text, steps frames and reads the
 * cells in fx->texts, where a hidden cell is free for the next request. The switch decides whether
 * hit texts appear, so a test sets it first.
 */
#include <gtest/gtest.h>

#include "FxFixture.h"
#include "fx/VisualEffectManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "profile/GameData.h"

namespace game::testing {
namespace {

class FloatingText : public FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    GameData::LoadSave();
    fx = &platform::SceneObject::Create("fx").Add<VisualEffectManager>();
    fx->textGroup = &platform::SceneObject::Create("texts");
  }
  VisualEffectManager* fx = nullptr;
};

TEST_F(FloatingText, HitTextsByColour) {
  GameData::setLocalOnEffect(true);
  struct Case {
    platform::Color color;
    int32_t size;
    const char* shown;
  } cases[] = {{platform::Color::yellow(), 30, "crit! 120"},
               {platform::Color::white(), 30, "120"},
               {platform::Color{1, 1, 1, 1.000001f}, 30, "120"},  // within the tolerance of white
               {platform::Color::green(), 30, "120"},
               {fx->talentAttackTextColor, 38, "120"},
               {platform::Color::gray(), 24, "120"}};
  for (const auto& c : cases) {
    // No frame passes in this loop, so no cell is freed and a call appends a new one. That makes
    // back() the cell just asked for.
    fx->AttackEffectText({0, 0, 0}, "120", c.color, 0.6f);
    const auto& cell = *fx->texts.back();
    EXPECT_EQ(cell.baseText->fontSize, c.size) << c.shown;
    EXPECT_EQ(cell.baseText->text(), c.shown);
  }
  EXPECT_EQ(fx->texts.back()->baseText->color(), platform::Color::gray());
  // The first case passed yellow, but a critical hit is drawn in the manager's own colour.
  EXPECT_EQ(fx->texts[0]->baseText->color(), fx->critAttackTextColor);
}

TEST_F(FloatingText, AHitTextRisesAndIsGoneAfterOnePointOneSeconds) {
  GameData::setLocalOnEffect(true);
  fx->AttackEffectText({0, 1, 0}, "7", platform::Color::white(), 0.6f);
  auto& cell = *fx->texts[0];
  // The height 1 plus the offset 0.6; the rise adds another 0.6 and ends at 2.2.
  EXPECT_NEAR(cell.object().transform().position().y, 1.6f, 1e-5f);
  Frames(54);  // 0.9 s
  EXPECT_TRUE(cell.object().activeSelf());
  EXPECT_NEAR(cell.canavsGroup->alpha(), 1.0f, 1e-5f);
  Frames(9);
  // Frame 63 is 1.05 s, inside the fade; four frames later 1.1 s has passed.
  EXPECT_LT(cell.canavsGroup->alpha(), 1.0f);
  Frames(4);
  EXPECT_FALSE(cell.object().activeSelf());
  EXPECT_NEAR(cell.object().transform().position().y, 2.2f, 1e-4f);
  fx->AttackEffectText({0, 0, 0}, "8", platform::Color::white(), 0);
  EXPECT_EQ(fx->texts.size(), 1u);  // the free cell is reused
}

TEST_F(FloatingText, EffectsOffShowNoHitTextsButFloatingTextsStay) {
  GameData::setLocalOnEffect(false);
  fx->AttackEffectText({0, 0, 0}, "Miss", platform::Color::gray(), 0);
  EXPECT_TRUE(fx->texts.empty());
  auto& layer = platform::SceneObject::Create("layer");
  fx->TextEffect({0, 0, 0}, "$ 5", platform::Color::yellow(), layer, 50, 30);
  ASSERT_EQ(fx->texts.size(), 1u);
  auto& cell = *fx->texts[0];
  EXPECT_EQ(cell.baseText->fontSize, 30);
  Frames(36);
  EXPECT_TRUE(cell.object().activeSelf());
  fx->ClearAttackText();
  EXPECT_FALSE(cell.object().activeSelf());
  EXPECT_EQ(cell.baseText->text(), "");
  fx->AttackEffectText({0, 0, 0}, "x", platform::Color::white(), 0);  // still off
  GameData::setLocalOnEffect(true);
  // The cleared cell is free, so this call takes it over from the layer.
  fx->AttackEffectText({0, 0, 0}, "x", platform::Color::white(), 0);
  EXPECT_EQ(&cell.object().transform().parent()->object(), fx->textGroup.get());  // back under the text group
}

}  // namespace
}  // namespace game::testing
