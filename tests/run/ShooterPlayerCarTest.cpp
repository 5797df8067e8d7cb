// The scripted player's car in the runner's shooter scene: in the base's car
// shop it drives the car with most shield now, and levels the car of the best
// kind, also while that one is still the weaker; tapped only through the
// shop's list, its detail panel and its buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptedPlayer.h"
#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"

namespace {

using shooter_pages::Figure;

constexpr int32_t kStrongKind = 4003;  // most shield at its first level of the cars offered
constexpr int32_t kWeakKind = 4005;

class ShooterPlayerCar : public shooter_pages::ShooterPagesScene {
 protected:
  static std::shared_ptr<game::UserWeapon> Car(int32_t id) { return Profile()->getUserVehicleMap()->at(id); }
  // Its level with the levels its shop has queued.
  static int32_t LevelAhead(int32_t id) {
    const auto& car = *Car(id);
    return car.getLevel() + game::VelkFormula::QueuedUpgrades(car);
  }
  static void PlayUntilAStageStarts(content::ScriptedPlayer& driver) {
    for (int frame = 0; frame < 60 * 120 && Figure(driver, "mapStarts") < 1; ++frame) {
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
    }
  }
};

// Of two owned cars the one driven into the stage is the one with more shield
// now; the levels go to the car of the better kind. The case of the run lost
// on the highway: a level-7 car (116) driven and a new car of a better kind
// (90 at level 1) left unlevelled and taken for the chase.
TEST_F(ShooterPlayerCar, ItDrivesTheStrongerCarAndLevelsTheBetterKind) {
  struct Case {
    const char* what;
    int32_t strongLevel, weakLevel, driven;
    int32_t expectedDriven;
    bool levelled;  // the visit's one car job: a level, not a change of car
  };
  for (const Case& c : {
           Case{"the new car is weaker yet: kept in the shop, levelled", 1, 7, kWeakKind, kWeakKind, true},
           Case{"the new car tapped last: the stronger taken back", 1, 7, kStrongKind, kWeakKind, false},
           Case{"the new car's levels make it the stronger: taken", 5, 7, kWeakKind, kStrongKind, false},
       }) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBase());
    Profile()->setUserLevel(25);
    Profile()->setUserCurrentFloor(25);
    Profile()->setUserCoins(50000);
    Car(kStrongKind)->setLevel(c.strongLevel);
    Car(kWeakKind)->setLevel(c.weakLevel);
    game::StaticHelper::SetUserCar(Car(c.driven));
    const float strongShield = game::VelkFormula::GetCarCurrentShield(*Car(kStrongKind));
    const float weakShield = game::VelkFormula::GetCarCurrentShield(*Car(kWeakKind));
    ASSERT_EQ(strongShield > weakShield, c.expectedDriven == kStrongKind) << strongShield << " " << weakShield;

    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    PlayUntilAStageStarts(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    const auto& car = game::StaticHelper::GetUserCar();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->getId(), c.expectedDriven);
    // The shield the stage starts with is the stronger car's.
    EXPECT_EQ(game::VelkFormula::GetCurrentCarShield(), std::max(strongShield, weakShield));
    // Levelled while not driven.
    EXPECT_EQ(LevelAhead(kStrongKind), c.strongLevel + (c.levelled ? 1 : 0));
    EXPECT_EQ(Figure(driver, "carUpgradesQueued"), c.levelled ? 1 : 0);
    EXPECT_EQ(Figure(driver, "carsTaken"), c.driven == c.expectedDriven ? (c.levelled ? 1 : 0) : 1);
    EXPECT_EQ(LevelAhead(kWeakKind), c.weakLevel) << "a level went to the car of the weaker kind";
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
  }
}

}  // namespace
