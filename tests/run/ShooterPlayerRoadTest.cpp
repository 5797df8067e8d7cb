// The scripted shooter player on the highway chase: the police cars riding
// in their lane slots beside the player's car, each carrying an enemy vehicle
// whose gunners fire on the car, as the player meets them from the gunner
// seat through its own aim and fire.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "ShooterStageFixture.h"
#include "ScriptedPlayer.h"
#include "ShooterPlayer.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace {

using Carrier = platform::Ref<game::PoliceCarController>;

class ShooterPlayerRoad : public testrun::ShooterStageFixture {
 protected:
  ShooterPlayerRoad() : ShooterStageFixture("shooter-road") {}
  static game::TheHighwayScript* Road() { return game::TheHighwayScript::GetInstance().get(); }
  // The slot a police car rides in now, or -1 when it holds none.
  static int SlotOf(const game::PoliceCarController& car) {
    for (auto& [slot, ref] : Road()->PoliceCar)
      if (ref.get() == &car.object()) return slot;
    return -1;
  }
  // Keeps the chase going past its goal: the road, not the win, is looked at.
  static void KeepTheChaseOpen() {
    if (auto* run = game::FPSGameCanter::GetInstance().get()) run->CurrentTarget = 1000;
  }

};

// The gunners of the police cars beside the car fire on it; the player fires
// back at the vehicles the cars carry. A vehicle it brings down takes its car
// off the road, tumbling, and the cars behind move up into the freed slot;
// the car drives back into its column later with its gunners up again,
// carrying the wreck, which is no target any more.
TEST_F(ShooterPlayerRoad, ItDownsAPoliceCarsVehicleAndTheCarFliesOffAndDrivesBack) {
  ASSERT_TRUE(StartStage(13));
  game::PlayerController& p = Player();
  ASSERT_TRUE(p.IsCarSeated());
  ASSERT_NE(Road(), nullptr);
  ASSERT_EQ(Road()->PoliceCar.size(), 6u);
  KeepTheChaseOpen();
  // The scene's own police car is no part of the chase: its copies are.
  auto* scenesCar = game::PoliceCarController::GetInstance().get();
  ASSERT_NE(scenesCar, nullptr);
  EXPECT_FALSE(scenesCar->object().activeInHierarchy());
  std::vector<Carrier> cars;
  for (auto& [slot, ref] : Road()->PoliceCar) {
    auto* car = ref.get() ? ref->Get<game::PoliceCarController>() : nullptr;
    ASSERT_NE(car, nullptr) << "slot " << slot;
    ASSERT_TRUE(car->isCarrier && car->vehicle.get()) << "slot " << slot;
    cars.emplace_back(*car);
  }
  // The car's shield is kept full: the hits on it are counted, not felt.
  bool shieldHit = false;
  Carrier downed;
  int downedSlot = -1;
  std::map<const game::PoliceCarController*, int> slotBefore;
  for (int i = 0; i < 60 * 60 && !downed; ++i) {
    for (auto& c : cars) slotBefore[c.get()] = SlotOf(*c);
    p.Shield = p.MaxShield;
    Frames(1);
    shieldHit = shieldHit || p.Shield < p.MaxShield;
    for (auto& c : cars)
      if (!c->isAlive) {
        downed = c;
        downedSlot = slotBefore[c.get()];
      }
  }
  EXPECT_TRUE(shieldHit) << "the police gunners never hit the car";
  ASSERT_TRUE(downed) << "no police car was brought down in 60 s";
  ASSERT_GE(downedSlot, 0);
  game::VehicleScript* wreck = downed->vehicle.get();
  ASSERT_NE(wreck, nullptr);
  EXPECT_FALSE(wreck->isAlive);
  EXPECT_LE(wreck->HP, 0);
  EXPECT_EQ(SlotOf(*downed), -1) << "the downed car kept its slot";
  EXPECT_GE(game::FPSGameCanter::GetInstance()->CurrentProgress, 1) << "the downed vehicle was not counted";
  // It leaves the road tumbling a moment after.
  for (int i = 0; i < 60 && !downed->isFlying; ++i) {
    p.Shield = p.MaxShield;
    Frames(1);
  }
  EXPECT_TRUE(downed->isFlying) << "the downed car did not leave the road";
  // The column's first slots fill from behind.
  const int columnEnd = downedSlot <= 2 ? 2 : 5;
  if (downedSlot < columnEnd) {
    bool behind = false;
    for (auto& c : cars)
      if (c.get() != downed.get() && slotBefore[c.get()] > downedSlot && slotBefore[c.get()] <= columnEnd)
        behind = true;
    if (behind) {
      const auto it = Road()->PoliceCar.find(downedSlot);
      EXPECT_TRUE(it != Road()->PoliceCar.end() && it->second.get()) << "no car moved up into slot " << downedSlot;
    }
  }
  // 7 s off the road and 6 s back. Meanwhile the rounds go to the cars
  // still on the road.
  float others = 0;
  for (auto& c : cars)
    if (c.get() != downed.get() && c->vehicle->isAlive) others += c->vehicle->HP;
  bool back = false;
  for (int i = 0; i < 60 * 20 && !back; ++i) {
    p.Shield = p.MaxShield;
    Frames(1);
    KeepTheChaseOpen();
    back = downed->isAlive && !downed->isFlying;
  }
  ASSERT_TRUE(back) << "the downed car never came back";
  float othersNow = 0;
  for (auto& c : cars)
    if (c.get() != downed.get() && c->vehicle->isAlive) othersNow += c->vehicle->HP;
  EXPECT_LT(othersNow, others) << "no other police vehicle was hit while the downed car was away";
  const int slot = SlotOf(*downed);
  EXPECT_GE(slot, 0) << "it came back in no slot";
  if (slot >= 0) {
    EXPECT_EQ(slot <= 2, downedSlot <= 2) << "it came back in the other column";
  }
  EXPECT_FALSE(wreck->isAlive) << "the wreck it carries came back to life";
  bool crewUp = false;
  for (auto& g : wreck->Guest)
    if (g.get() && g->isAlive) crewUp = true;
  EXPECT_TRUE(crewUp) << "its gunners were not revived";
}

}  // namespace
