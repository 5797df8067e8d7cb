/*
 * Runs the loading overlay for three seconds and records its label each time the text changes,
 * then compares the first seven texts with the expected swing of one, two, three, two and one
 * dots. EnableLoading shows the group and starts the dots; DisableLoading hides the group and
 * freezes the label.
 */
#include <gtest/gtest.h>

#include <set>

#include "city/screens/LoadingViewHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game::testing {
namespace {

TEST(LoadingOverlay, DotsSwingBetweenOneAndThree) {
  platform::Engine::Reset();
  GameLanguageManager::languageMap[1051] = "Loading";
  auto& handler = platform::SceneObject::Create("loading").Add<LoadingViewHandler>();
  handler.loadingGroup = &platform::SceneObject::Create("group");
  handler.loadingGroup->SetActive(false);
  handler.mainLoadingText = platform::SceneObject::Create("text").Add<platform::Label>();
  handler.EnableLoading();
  EXPECT_TRUE(handler.loadingGroup->activeSelf());
  std::vector<std::string> seen;
  for (int i = 0; i < 60 * 3; ++i) {
    platform::Engine::Step(1.0f / 60.0f);
    const std::string& t = handler.mainLoadingText->text();
    // Repeated frames with the same text collapse into one entry, so the test checks the order of
    // the dots and not their exact speed.
    if (seen.empty() || seen.back() != t) seen.push_back(t);
  }
  const std::vector<std::string> swing = {"Loading .", "Loading ..", "Loading ...", "Loading ..", "Loading .",
                                          "Loading ..", "Loading ..."};
  ASSERT_GE(seen.size(), swing.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<long>(swing.size())), swing);
  handler.DisableLoading();
  EXPECT_FALSE(handler.loadingGroup->activeSelf());
  const std::string last = handler.mainLoadingText->text();
  for (int i = 0; i < 60; ++i) platform::Engine::Step(1.0f / 60.0f);
  EXPECT_EQ(handler.mainLoadingText->text(), last);  // the dots stop with the overlay
}

}  // namespace
}  // namespace game::testing
