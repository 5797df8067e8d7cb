#include <gtest/gtest.h>

#include <string>

#include "TextTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameTextLoader.h"

using game::GameLanguageManager;
using game::GameTextLoader;
using platform::Label;
using platform::SceneObject;

namespace {

constexpr float kStep = 1.0f / 60;

class TextBinder : public texts_test::TextTest {
 protected:
  GameLanguageManager& MakeManager() {
    auto& m = SceneObject::Create("LanguageManager").Add<GameLanguageManager>();
    platform::Engine::Step(kStep);  // its first run loads the catalogue
    return m;
  }
  // A label object, set up while inactive and then activated, as a scene's copy of a template is.
  GameTextLoader& MakeLabel(int32_t id, std::string after = "", bool withLabel = true, bool isStart = false) {
    auto& o = SceneObject::Create("Label" + std::to_string(id));
    o.SetActive(false);
    if (withLabel) o.Add<Label>().SetText("before");
    auto& b = o.Add<GameTextLoader>();
    b.languageIndex = id;
    b.AfterText = std::move(after);
    b.isStart = isStart;
    o.SetActive(true);
    return b;
  }
  static std::string TextOf(GameTextLoader& b) { return b.object().Get<Label>()->text(); }
  void Change(GameLanguageManager& m, double language) {
    setting_->setDoubleValue(language);
    m.ChangeLanguage();
  }
};

TEST_F(TextBinder, EnabledLabelsFollowAChangeOfLanguage) {
  auto& m = MakeManager();
  auto& a = MakeLabel(1014, " >");
  auto& b = MakeLabel(1015);
  // Enabling with a live, loaded manager shows the text at once.
  EXPECT_EQ(TextOf(a), "EN_1014 >");
  EXPECT_EQ(TextOf(b), "EN_1015");
  Change(m, 2);
  EXPECT_EQ(TextOf(a), "CN_1014 >");
  EXPECT_EQ(TextOf(b), "CN_1015");
  // Each label is subscribed once, however often it was enabled.
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(m.OnRefreshLanguage.Count(), 2u);
}

TEST_F(TextBinder, DisabledLabelWaitsUntilEnabledAgain) {
  auto& m = MakeManager();
  auto& a = MakeLabel(1043);
  a.SetEnabled(false);
  Change(m, 1);
  EXPECT_EQ(TextOf(a), "EN_1043");
  EXPECT_EQ(m.OnRefreshLanguage.Count(), 0u);
  a.SetEnabled(true);
  EXPECT_EQ(TextOf(a), "HK_1043");
}

TEST_F(TextBinder, MissingIdOrWidgetChangesNothing) {
  MakeManager();
  auto& a = MakeLabel(424242);
  EXPECT_EQ(TextOf(a), "before");
  auto& bare = MakeLabel(1014, "", /*withLabel=*/false);
  EXPECT_FALSE(bare._text);
  // A label added later is found by the next refresh.
  auto& label = bare.object().Add<Label>();
  bare.OnRefreshLanguage();
  EXPECT_EQ(label.text(), "EN_1014");
}

TEST_F(TextBinder, WithoutAManagerTheLabelKeepsItsText) {
  auto& a = MakeLabel(1014);
  platform::Engine::Step(kStep);
  EXPECT_EQ(TextOf(a), "before");
}

TEST_F(TextBinder, StartRepeatCatchesALaterManager) {
  auto& a = MakeLabel(1042, "!", true, /*isStart=*/true);
  platform::Engine::Step(kStep);  // the label's first run
  auto& m = SceneObject::Create("LanguageManager").Add<GameLanguageManager>();
  platform::Engine::Step(kStep);  // the manager's first run loads
  EXPECT_EQ(TextOf(a), "before");
  // Not before 0.2 s have passed since the label's first run.
  for (int i = 0; i < 9; ++i) platform::Engine::Step(kStep);
  EXPECT_EQ(TextOf(a), "before");
  for (int i = 0; i < 3; ++i) platform::Engine::Step(kStep);
  EXPECT_EQ(TextOf(a), "EN_1042!");
  Change(m, 2);
  EXPECT_EQ(TextOf(a), "CN_1042!");
  EXPECT_EQ(m.OnRefreshLanguage.Count(), 1u);
}

TEST_F(TextBinder, DestroyedManagerIsLeftAlone) {
  auto& m = MakeManager();
  auto& a = MakeLabel(1014);
  platform::DestroyNow(m.object());
  EXPECT_FALSE(GameLanguageManager::instance);
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(TextOf(a), "EN_1014");
}

}  // namespace
