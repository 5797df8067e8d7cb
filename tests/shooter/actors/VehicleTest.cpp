// Stage vehicles: hit points by floor, seats, hits and death (crew killed,
// progress reported once), crew release, wander targets, the helicopter
// crash, the highway carrier and the HP bar's place.
#include "shooter/actors/VehicleScript.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "shooter/actors/ActorFixture.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/HeliAni.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

class VehicleTest : public ActorTest {
 protected:
  // Every test vehicle starts with 100 hit points, so the hits further down can be added up
  // directly: 60 leaves 40, and 100 in total destroys it.
  VehicleScript& Car(int32_t model = 9) {
    auto& v = Copy<VehicleScript>(content::kVehicleTemplate);
    v.SetStatus(100, 0);
    v.Setup_Enemy();
    v.SwitchCar(model);
    return v;
  }
  // A model with `seats` seat points in place of the content's layout.
  static void Seats(VehicleScript& v, int seats) {
    // The new seat points hang under the vehicle itself and replace only v.vehiclePos; v.model
    // still refers to the model that SwitchCar chose. Seat 0 is the driver's, so `seats` points
    // hold seats - 1 gunners.
    auto& m = SceneObject::Create("Bus", &v.object());
    auto& pos = m.Add<VehiclePosScript>();
    for (int i = 0; i < seats; ++i) pos.PassagnerPos.emplace_back(SceneObject::Create("Seat", &m));
    v.vehiclePos = pos;
  }
};

// Over ten floors the plain value grows by 40 (200 to 240) and the chase value by 150 (300 to
// 450), so the two must not share one growth rate.
TEST_F(VehicleTest, FloorHitPointsFollowTheFloor) {
  struct Case {
    int32_t floor;
    float plain, chase;
  } cases[] = {{0, 200, 300}, {10, 240, 450}};
  for (const auto& c : cases) {
    // The floor is set before the hit points are asked for, and each case takes a fresh vehicle,
    // so nothing carries over from the case before.
    profile->setUserCurrentFloor(c.floor);
    VehicleScript& v = Car();
    v.SetFloorHP();
    EXPECT_FLOAT_EQ(v.MaxHP, c.plain) << c.floor;
    EXPECT_FLOAT_EQ(v.HP, c.plain) << c.floor;
    EXPECT_EQ(v.defence, 1.0f);
    // Called on a vehicle that already has its plain hit points: the chase value replaces them. On
    // floor 0 the result is 300, not 200 + 300.
    v.SetFloorHP_ChaseCar();
    EXPECT_FLOAT_EQ(v.HP, c.chase) << c.floor;
  }
}

TEST_F(VehicleTest, SeatsTakeTheDriverAndAsManyGunnersAsTheModelHolds) {
  VehicleScript& v = Car(9);
  ASSERT_NE(v.vehiclePos.get(), nullptr);
  ASSERT_EQ(v.vehiclePos->GetSeatNumber(), content::kCarSeats);
  NPCScript& driver = Npc("Driver");
  v.GetOnDriverSeat(driver);
  // With the driver in seat 0, three gunners fill seats 1 to 3. The log must still be free of the
  // message here, or the check after the fourth gunner would prove nothing.
  for (int i = 0; i < 3; ++i) v.GetOnGuestSeat(Npc("Gunner" + std::to_string(i)));
  EXPECT_FALSE(platform::Log::Contains(VehicleScript::kCarFull));
  v.GetOnGuestSeat(Npc("OneTooMany"));
  EXPECT_TRUE(platform::Log::Contains(VehicleScript::kCarFull));
  // The refused gunner is logged and left out of Guest, so Guest never runs past the seats.
  ASSERT_EQ(v.Guest.size(), 3u);
  // Guest[i] sits on PassagnerPos[i + 1], because index 0 belongs to the driver: Guest[2] is on
  // point 3.
  EXPECT_EQ(driver.transform().parent(), &v.vehiclePos->PassagnerPos[0]->transform());
  EXPECT_EQ(v.Guest[2]->transform().parent(), &v.vehiclePos->PassagnerPos[3]->transform());
  // A zero local position means the gunner was moved onto the seat, not just made its child.
  EXPECT_EQ(v.Guest[2]->transform().localPosition(), (Vec3{}));
  // A new model drops the old one and its seats.
  platform::Ref<SceneObject> old(*v.model);
  // SwitchCar gives v.model a new object, so the old one is followed through its own reference,
  // which turns null once the object is gone. The removal needs a frame to take effect.
  v.SwitchCar(2);
  Frames(1);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_EQ(v.model->name(), "car_2");
}

// Follows one vehicle from a survivable hit to its destruction and on to hits on the wreck, since
// every report must be made exactly once.
TEST_F(VehicleTest, DeathKillsTheCrewAndReportsOneCarKill) {
  StartStage(K::Car);
  VehicleScript& v = Car();
  NPCScript& driver = Npc("Driver");
  NPCScript& gunner = Npc("Gunner");
  v.GetOnDriverSeat(driver);
  v.GetOnGuestSeat(gunner);
  auto& home = SceneObject::Create("Home").Add<TriggerPointScript>();
  // Two vehicles are on the trigger point's account, so one death must bring it to 1 and a second
  // report would show as 0.
  home.spwanedAmount = 2;
  v.SetHome(home);
  Bullet_Self& b = bullets->MakeABullet();
  b.damage = 60;
  // The first hit goes in as a bullet and the next as a plain number; both overloads take from the
  // same HP. 100 - 60 = 40, which the bar shows as 40 / 100 = 0.4.
  v.BeingHit(b);
  EXPECT_FLOAT_EQ(v.HP, 40);
  ASSERT_NE(v.HpBar.get(), nullptr);
  EXPECT_FLOAT_EQ(v.HpBar->HpBar->fillAmount(), 0.4f);
  EXPECT_TRUE(driver.GetIsAlive());
  v.BeingHit(40);  // exactly 0 destroys it
  EXPECT_FALSE(v.GetIsAlive());
  EXPECT_FALSE(driver.GetIsAlive());
  EXPECT_FALSE(gunner.GetIsAlive());
  EXPECT_FALSE(v.theCollider->enabled());
  // The bar has to leave the HUD's list as well as the vehicle, so both places are checked.
  EXPECT_EQ(v.HpBar.get(), nullptr);
  EXPECT_TRUE(hud->hpBar_list.empty());
  EXPECT_EQ(home.spwanedAmount, 1);
  EXPECT_EQ(run->CurrentProgress, 1.0f);
  EXPECT_EQ(run->found_score, 12.0f);  // 10 for the car, 1 for each of its crew
  // The wreck takes no more hits, area damage included.
  v.BeingHit(b);
  v.BeingHit(500);
  EXPECT_EQ(run->CurrentProgress, 1.0f);
  EXPECT_EQ(home.spwanedAmount, 1);
  EXPECT_FLOAT_EQ(v.HP, 0);
}

TEST_F(VehicleTest, FriendlyAndProtectedVehiclesReportNoKill) {
  StartStage(K::Car);
  // Copied straight from the template, because Car() would make it an enemy through Setup_Enemy.
  VehicleScript& escort = Copy<VehicleScript>(content::kVehicleTemplate);
  escort.Setup();
  escort.SetStatus(50, 0);
  EXPECT_NE(escort.object().name().find("_friendly"), std::string::npos);
  escort.SetProtectTarget(true);
  escort.BeingHit(10);
  // A protected vehicle shows its state on the boss bar: (50 - 10) / 50 = 0.8. The next hit takes
  // the remaining 40.
  EXPECT_FLOAT_EQ(hud->Boss_Hp->fillAmount(), 0.8f);
  escort.BeingHit(40);
  EXPECT_EQ(run->CurrentProgress, 0.0f);
  EXPECT_FALSE(run->IsGameStarted());  // the stage is lost
  EXPECT_TRUE(hud->Die_UI->activeSelf());
  EXPECT_NE(escort.HpBar.get(), nullptr);  // kept until the vehicle goes
  // The bar is a separate object, so a reference is taken before the vehicle is destroyed;
  // afterwards there is no vehicle left to ask for it.
  platform::Ref<SceneObject> bar(escort.HpBar->object());
  platform::Destroy(escort.object());
  Frames(1);
  EXPECT_EQ(bar.get(), nullptr);
}

TEST_F(VehicleTest, CrewReleaseLetsOutTheDriverAndThreeGunners) {
  VehicleScript& v = Car();
  // The content's model has room for only three gunners. Five seats give a fourth, who shows where
  // the release stops.
  Seats(v, 5);
  NPCScript& driver = Npc("Driver");
  v.GetOnDriverSeat(driver);
  for (int i = 0; i < 4; ++i) v.GetOnGuestSeat(Npc("Gunner" + std::to_string(i)));
  ASSERT_EQ(v.Guest.size(), 4u);
  // Everyone gets an order card of their own with type Tower, so a changed order stands out and
  // one gunner's change can't show on another's card.
  for (auto* n : {&driver, v.Guest[0].get(), v.Guest[1].get(), v.Guest[2].get(), v.Guest[3].get()}) {
    NPCorder& card = SceneObject::Create("Order").Add<NPCorder>();
    card.Tower();
    n->RunOrder(card);
  }
  // The expected target is the player's MoveBody where there is one, otherwise the player's own
  // object.
  SceneObject* body = player->MoveBody.get() ? player->MoveBody.get() : &player->object();
  v.object().transform().SetPosition({10, 0, 10});
  v.DownCarPolice();
  // Exit points are numbered like seats: the driver takes PolicePosition[0] and Guest[i] takes
  // PolicePosition[i + 1].
  EXPECT_EQ(driver.transform().position(), v.PolicePosition[0]->transform().position());
  for (size_t i = 0; i < 3; ++i) {
    NPCScript& g = *v.Guest[i];
    EXPECT_EQ(g.transform().position(), v.PolicePosition[i + 1]->transform().position()) << i;
    EXPECT_EQ(g.order->OrderType, NpcAiType::Chasing) << i;
    EXPECT_EQ(g.order->Target.get(), body) << i;
  }
  // The fourth gunner keeps his old order and his place on the seat, as the release covers four
  // people in all.
  NPCScript& stays = *v.Guest[3];
  EXPECT_EQ(stays.order->OrderType, NpcAiType::Tower);
  EXPECT_EQ(stays.transform().localPosition(), (Vec3{}));
  EXPECT_EQ(v.agent->speed(), 0.0f);
  EXPECT_TRUE(v.agent->isStopped());
}

TEST_F(VehicleTest, WanderTargetsAvoidSharpTurnsByThePlainAngleDifference) {
  VehicleScript& v = Car();
  v.SetSmoothRunMode();
  // The heading lies just short of a full circle, where the plain difference and the true turn
  // disagree: from 350 to 10 is really a turn of 20.
  v.object().transform().SetEulerAngles({0, 350, 0});
  // Yaw 10 needs a turn of 340 by the plain difference; yaw 300 only 50.
  const Vec3 yaw10{std::sin(10.0f * 3.14159265f / 180) * 20, 0, std::cos(10.0f * 3.14159265f / 180) * 20};
  // Both points lie 20 units from the origin, with yaw counted from the z axis towards x.
  const Vec3 yaw300{std::sin(300.0f * 3.14159265f / 180) * 20, 0, std::cos(300.0f * 3.14159265f / 180) * 20};
  holder->genPoints = {yaw10, yaw300};
  v.StartGame();
  EXPECT_LT(Vec3::Distance(v.Dot->transform().position(), yaw300), 0.01f);
  // With no acceptable point it drives to the last one drawn all the same.
  holder->genPoints = {yaw10};
  // The heading is set again so the second search starts from the same yaw, whatever the first
  // drive did to it.
  v.object().transform().SetEulerAngles({0, 350, 0});
  v.StartGame();
  EXPECT_LT(Vec3::Distance(v.Dot->transform().position(), yaw10), 0.01f);
  EXPECT_EQ(v.agent->destination(), yaw10);
  // Its driver's move requests do nothing outside mode Driving.
  v.DriveTo({30, 0, 30});
  EXPECT_EQ(v.agent->destination(), yaw10);
  // The same request that was ignored a moment ago now reaches the agent, so the mode alone makes
  // the difference.
  v.SetNewPolice(VehicleMode::Driving);
  v.DriveTo({30, 0, 30});
  EXPECT_EQ(v.agent->destination(), (Vec3{30, 0, 30}));
}

TEST_F(VehicleTest, TheHelicopterCrashesAndACarDoesNot) {
  StartStage(K::Helicopter);
  VehicleScript& heli = Car();
  // SetupHeli moves the vehicle over to OtherModel: model becomes null and the seats come from the
  // new model, so code that handles helicopters can't rely on model.
  heli.SetupHeli();
  ASSERT_NE(heli.OtherModel.get(), nullptr);
  EXPECT_EQ(heli.model.get(), nullptr);
  EXPECT_EQ(heli.vehiclePos.get(), heli.OtherModel->Get<VehiclePosScript>());
  EXPECT_FLOAT_EQ(heli.OtherModel->transform().localPosition().y, VehicleScript::kHeliHeight);
  EXPECT_NEAR(heli.OtherModel->transform().localEulerAngles().x, 20, 0.01f);
  // With its centre at half its height plus kHeliHeight, the box has its lower face exactly at
  // kHeliHeight, where the model hangs.
  EXPECT_FLOAT_EQ(heli.theCollider->center().y, heli.theCollider->size().y / 2 + VehicleScript::kHeliHeight);
  HeliAni* rotor = heli.OtherModel->Get<HeliAni>();
  ASSERT_NE(rotor, nullptr);
  heli.BeingHit(100);
  // Half the height is gone after 1.25 s, which at an even speed makes a fall of 2.5 s. The second
  // look, 3.15 s after the hit, is therefore past the landing, and only then may the rotor stand
  // still.
  Seconds(1.25f);
  EXPECT_NEAR(heli.OtherModel->transform().localPosition().y, VehicleScript::kHeliHeight / 2, 0.2f);
  EXPECT_FALSE(rotor->isStop);
  Seconds(1.9f);
  EXPECT_FLOAT_EQ(heli.OtherModel->transform().localPosition().y, 0);
  EXPECT_TRUE(rotor->isStop);
  // The same fatal hit on a car must leave its model where it was and bring up no OtherModel.
  VehicleScript& car = Car();
  car.BeingHit(100);
  EXPECT_FALSE(car.GetIsAlive());
  EXPECT_EQ(car.OtherModel.get(), nullptr);
  EXPECT_EQ(car.model->transform().localPosition(), (Vec3{}));
}

TEST_F(VehicleTest, ACarriedHighwayVehicleKillsItsCarrierButNotItsGunners) {
  StartStage(K::Car);
  auto& carrier = SceneObject::Create("PoliceCar").Add<PoliceCarController>();
  VehicleScript& v = Car();
  NPCScript& gunner = Npc("Gunner");
  v.GetOnGuestSeat(gunner);
  v.SetHighWayMode(carrier);
  // With updatePosition off the agent no longer writes the vehicle's position, which leaves the
  // carrier free to move it.
  EXPECT_FALSE(v.agent->updatePosition());
  v.BeingHit(100);
  EXPECT_FALSE(carrier.isAlive);
  // In an ordinary death the gunners die with the vehicle; in highway mode they outlive it, and
  // the kill still counts once.
  EXPECT_TRUE(gunner.GetIsAlive());
  EXPECT_EQ(run->CurrentProgress, 1.0f);
  // The gunner has to be killed by hand, since the vehicle's end spared him. CarReviveMan then
  // works even though the vehicle is already destroyed.
  gunner.Die();
  v.CarReviveMan();
  EXPECT_TRUE(gunner.GetIsAlive());
}

TEST_F(VehicleTest, TheHpBarFollowsItsAnchorAndHidesBehindTheCamera) {
  auto& camObj = SceneObject::Create("Camera");
  player->MainCamera = camObj.Add<platform::Camera>();
  VehicleScript& v = Car();
  // The camera keeps its default pose, so z = 20 lies in front of it and z = -20 behind it. Each
  // move needs a frame before the bar's place is read.
  v.object().transform().SetPosition({0, 0, 20});
  v.BeingHit(10);
  Frames(1);
  Vec3 at = v.HpBar->transform().localPosition();
  EXPECT_NEAR(at.x, 0, 0.5f);
  EXPECT_GT(at.y, 0);  // the anchor is above the camera
  EXPECT_LT(at.y, 375);
  v.object().transform().SetPosition({0, 0, -20});
  Frames(1);
  // Behind the camera the bar is parked at y = 2000, far above the 375 that bounds it in view,
  // while the bar object itself stays.
  EXPECT_EQ(v.HpBar->transform().localPosition(), (Vec3{0, 2000, 0}));
}

}  // namespace
}  // namespace game::testing
