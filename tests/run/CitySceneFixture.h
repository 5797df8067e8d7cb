#pragma once
// The runner's city scene loaded the way a returning player sees it: the new
// account's form put away, the city brought up at a tutorial index, and the
// login's daily reward closed on its own button once its window has punched in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/GameController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "profile/GameData.h"

namespace testrun {

class CitySceneFixture : public GameSceneFixture {
 protected:
  // The city up at `tutorialIndex` (19: past the tutorial chain), the daily
  // reward still showing if the login opened it.
  void OpenCity(int32_t tutorialIndex) {
    game::GameData::setLocalTutorialIndex(tutorialIndex);
    if (game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get(); setup && setup->group)
      setup->group->SetActive(false);
    game::GameController::instance->InitGame();
    Frames(90);
  }
  // The daily reward, if it shows, closed by a tap on its close button.
  void CloseDailyReward() {
    game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get();
    ASSERT_TRUE(daily && daily->group);
    if (!daily->group->activeSelf()) return;
    Frames(90);  // the window's punch
    platform::SceneObject* close = NamedButton(*daily->group, "closeButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(content::PlayerInput::PressButton(*close));
    Frames(10);
    ASSERT_FALSE(daily->group->activeSelf());
  }
  void LoadCity(int32_t tutorialIndex = 19) {
    OpenCity(tutorialIndex);
    CloseDailyReward();
  }
  // The last active button named `name` under `root`.
  static platform::SceneObject* NamedButton(const platform::SceneObject& root, std::string_view name) {
    platform::SceneObject* found = nullptr;
    for (platform::Button* b : root.GetAllInChildren<platform::Button>())
      if (b->object().name() == name) found = &b->object();
    return found;
  }
};

}  // namespace testrun
