// With every world-map stage won the stage player plays on: the map's last
// stage again, with the challenges and the arena between, and no stall.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "platform/device/Settings.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace {

class ShooterPlayerMapEnd : public shooter_pages::ShooterPagesScene {
 protected:
  static std::string Results(content::ScriptedPlayer& driver) {
    for (const auto& line : driver.world()->SummaryLines())
      if (const auto* s = std::get_if<std::string>(&line.value); s && line.key == "stageResults") return *s;
    return {};
  }
};

TEST_F(ShooterPlayerMapEnd, AfterTheLastStageIsWonThePlayerPlaysItAgain) {
  ASSERT_TRUE(OpenBase());
  constexpr int32_t last = game::FPSGameCanter::kLastFloorRaiseStage;
  // Every stage won: the floor past the last one.
  Profile()->setUserCurrentFloor(last + 1);
  Profile()->setUserLevel(60);
  Profile()->setUserCoins(0);
  platform::Settings::Set(platform::Settings::kStage, std::to_string(last));
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const std::string twice = std::to_string(last) + ":won " + std::to_string(last) + ":";
  for (int frame = 0; frame < 60 * 600 && Results(driver).find(twice) == std::string::npos; ++frame) {
    // The fight itself is not what is looked at: the player outlasts it.
    if (auto* p = game::PlayerController::GetInstance().get()) p->Invincible = true;
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  }
  EXPECT_NE(Results(driver).find(twice), std::string::npos) << Results(driver);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

}  // namespace
