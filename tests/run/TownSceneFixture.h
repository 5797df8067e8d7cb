#pragma once
// The runner's town scene with the scripted town player driven frame by
// frame: the town run's settings before the cover loads, a manual clock, and
// the player's summary read back by key.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "GameSceneFixture.h"
#include "TownPlayer.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"

namespace testrun {

class TownSceneFixture : public GameSceneFixture {
 protected:
  void Configure() override {
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set("town", "true");
    platform::Clock::UseManual();
  }
  // What a test looks at after each frame the player played.
  virtual void Watch() {}
  void Played(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      town.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      town.AfterFrame();
      Watch();
    }
  }
  int64_t Line(const std::string& key) const {
    for (const auto& l : town.SummaryLines())
      if (l.key == key) return std::get<int64_t>(l.value);
    ADD_FAILURE() << "no summary line " << key;
    return -1;
  }
  content::TownPlayer town;
};

}  // namespace testrun
