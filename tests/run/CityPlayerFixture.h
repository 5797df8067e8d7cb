#pragma once
// The runner's city scene with the scripted city player playing it: frames
// through the player's hands, its summary figures, and the usual start past
// the main tutorials.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "CityPlayer.h"
#include "GameSceneFixture.h"
#include "platform/core/Engine.h"
#include "profile/GameData.h"

namespace testrun {

class CityPlayerFixture : public GameSceneFixture {
 protected:
  void Played(int frames) {
    for (int i = 0; i < frames; ++i) {
      city.BeforeFrame();
      Step();
      city.AfterFrame();
    }
  }
  // Plays a game second at a time until `done` holds, `seconds` at most.
  template <typename F>
  bool PlayedUntil(F done, int seconds) {
    for (int i = 0; i < seconds && !done(); ++i) Played(60);
    return done();
  }
  int64_t Figure(const std::string& name) const {
    for (const auto& line : city.SummaryLines())
      if (line.key == name) return std::get<int64_t>(line.value);
    ADD_FAILURE() << "no summary line " << name;
    return -1;
  }
  // Past the tutorials: the player sets up the new account and closes the
  // daily reward; the city starts on its first floor.
  void PastTheTutorials() {
    game::GameData::setLocalTutorialIndex(19);
    Played(600);
  }
  // The wheel's free turn taken a moment ago (its points would blur a count).
  static void WheelTurnedToday() { game::GameData::setLocalFreeSpinWheelTime(86400); }
  static void SetPoints(int32_t points) {
    game::GameData::AddSpecialPoint(points - game::GameData::specialPoint());
    game::GameData::displaySpecialPoint = game::GameData::specialPoint();
  }
  static void SetCoins(int64_t coins) {
    game::GameData::AddCoin(coins - game::GameData::coin());
    game::GameData::displayCoin = game::GameData::coin();
  }

  content::CityPlayer city;
};

}  // namespace testrun
