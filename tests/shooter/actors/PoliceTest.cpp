// The police car's crew, the police car's map chase and hits, the highway's
// road, slots, lane changes and traffic, and the road boss.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "ActorFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Image.h"
#include "shooter/PlayerCarContent.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossHighwayController.h"
#include "shooter/actors/EnemyController.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/PoliceContent.h"
#include "shooter/actors/RandomExplodeScript.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/FPSGameCanter.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Base fixture for the crew tests; the car, highway and road boss fixtures further down derive
// from it in a chain, so a change here reaches all of them. GoogleTest builds a new fixture object
// for each test, so the bullet count starts from nothing each time.
class PoliceTest : public ActorTest {
 protected:
  // Returns a crew member that has had neither Setup_Car nor Setup called, so the test picks
  // whether it rides or walks. Each call makes its own car body, and two members therefore share
  // no parent.
  EnemyController& Crew() {
    auto& carObj = SceneObject::Create("PoliceCarBody");
    auto& o = SceneObject::Create("Crew_enemy", &carObj.transform());
    auto& c = o.Add<EnemyController>();
    c.GunHead = SceneObject::Create("GunHead", &o.transform());
    return c;
  }
  // Every enemy bullet made so far, ended ones included; call after each
  // stretch of frames shorter than a bullet's 3 s life.
  size_t EnemyShots() {
    // Collects identities instead of taking the list's size, because entries can go null when a
    // bullet ends. The set only grows, so the result is a running total and tests compare it with
    // an earlier total.
    for (const auto& b : bullets->BulletList_Enemy) {
      if (!b) continue;
      const platform::ObjectId id = b->objectId();
      // Index in the high half, generation in the low: index 3, generation 2 gives 0x300000002.
      // The widening has to come before the shift, since shifting a 32-bit value by 32 is
      // undefined. A reused index with a new generation counts as a new bullet.
      shots_.insert((uint64_t{id.index} << 32) | id.generation);
    }
    return shots_.size();
  }
  // Seconds of frames, noting bullets every half second.
  void Watch(float seconds) {
    // The last step is cut to what remains: 2.05 s runs as four half seconds and one of 0.05 s.
    // Half a second is well under a bullet's life, so none can be fired and end between two looks.
    for (float t = 0; t < seconds; t += 0.5f) {
      Seconds(std::min(0.5f, seconds - t));
      EnemyShots();
    }
  }
  std::set<uint64_t> shots_;
};

TEST_F(PoliceTest, ACrewMemberShootsOnItsCooldownFallsWithoutReportAndComesBack) {
  StartStage(K::Enemy);
  EnemyController& c = Crew();
  c.Setup_Car();
  EXPECT_EQ(c.AICon, AIStatue::CarShooting);
  EXPECT_GE(c.shootCD_Max, 1.0f);
  EXPECT_LE(c.shootCD_Max, 4.0f);
  Frames(1);
  EXPECT_EQ(EnemyShots(), 1u);  // its first started frame
  // The extra 0.05 s absorbs frame rounding. As the cooldown is at least 1 s, that margin can't
  // let a third shot in.
  Watch(c.shootCD_Max + 0.05f);
  EXPECT_EQ(EnemyShots(), 2u);

  c.BeingHit(25);
  EXPECT_FALSE(c.GetIsAlive());
  // Taken before waiting, so a shot from the fallen member in the next two seconds would raise the
  // total and fail the comparison.
  const size_t shots = EnemyShots();
  Watch(2.05f);
  EXPECT_FALSE(c.object().activeSelf());
  EXPECT_EQ(EnemyShots(), shots);
  EXPECT_EQ(run->CurrentProgress, 0.0f);  // a kill in the car reports nothing
  // With the 2.05 s already watched this makes 9.05 s, just past the longest return delay of 9 s,
  // so the member is back whatever delay was drawn.
  Watch(7.0f);
  EXPECT_TRUE(c.object().activeSelf());
  EXPECT_TRUE(c.GetIsAlive());
  EXPECT_FLOAT_EQ(c.Health, c.Health_Max);
}

TEST_F(PoliceTest, TheCrewOfADestroyedCarFallAndStayDown) {
  StartStage(K::Enemy);
  EnemyController& shot = Crew();
  // The pair covers both states a car can leave its crew in: one already down with its return
  // pending, one still alive.
  EnemyController& riding = Crew();
  shot.Setup_Car();
  riding.Setup_Car();
  Frames(1);
  shot.BeingHit(100);  // down in the car, due back in 5 to 9 s
  shot.CarDestroy();
  riding.CarDestroy();
  const size_t shots = EnemyShots();
  // Ten seconds outlast the longest return delay. If CarDestroy left the pending return of the
  // first member in place, it would stand up again within this stretch.
  Watch(10);
  EXPECT_FALSE(shot.GetIsAlive());
  EXPECT_FALSE(riding.GetIsAlive());
  EXPECT_EQ(EnemyShots(), shots);
}

TEST_F(PoliceTest, PoliceTypeFourFiresSixPelletsAndAFootKillReportsOnce) {
  StartStage(K::Enemy);
  EnemyController& c = Crew();
  c.Setup_Car();
  // Has to be set before the first frame, because that frame already fires. Six new bullets from
  // one shot are the pellets of this type.
  c.policeType = 4;
  Frames(1);
  EXPECT_EQ(EnemyShots(), 6u);
  // The state decides how a kill is handled. The same BeingHit that reports nothing while
  // CarShooting here ends in Dead and adds one to the progress.
  c.AICon = AIStatue::Shooting;  // on foot now
  // A Ref, because the object is gone by the end of the test: the plain reference would dangle,
  // while the Ref reads as null.
  const platform::Ref<EnemyController> ref(c);
  c.BeingHit(100);
  // The second hit lands on a dead policeman. Progress must stay at 1, or one kill would count
  // twice towards the stage.
  c.BeingHit(100);
  EXPECT_EQ(c.AICon, AIStatue::Dead);
  EXPECT_EQ(run->CurrentProgress, 1.0f);
  Seconds(5.1f);
  EXPECT_EQ(ref.get(), nullptr);  // removed 5 s after its death
}

TEST_F(PoliceTest, AnUnawareFootPolicemanHitStartsChasing) {
  StartStage(K::Enemy);
  EnemyController& c = Crew();
  c.Setup(false, false);
  EXPECT_EQ(c.AICon, AIStatue::Idling);
  EXPECT_GE(c.policeType, 1);
  EXPECT_LE(c.policeType, 4);
  // A hit of 5 leaves 15, so the foot policeman starts with 20. The hit both raises the alert and
  // moves the state from Idling to Moving.
  c.BeingHit(5);
  EXPECT_TRUE(c.isAlerted);
  EXPECT_EQ(c.AICon, AIStatue::Moving);
  EXPECT_FLOAT_EQ(c.Health, 15);
}

// ---- the police car off the highway ----------------------------------------------------------------

class PoliceCarTest : public PoliceTest {
 protected:
  // The order matters: the base set-up comes first, and the player car is placed before
  // GetInstance is read, since placing it is what provides the instance. Both cars are then
  // switched on explicitly.
  void SetUp() override {
    PoliceTest::SetUp();
    auto& scene = SceneObject::Create("Scene");
    content::PlacePlayerCar(scene);
    playerCar = CarController::GetInstance().get();
    playerCar->object().SetActive(true);
    police = &content::PlacePoliceCar(&scene);
    police->object().SetActive(true);
  }
  CarController* playerCar = nullptr;
  PoliceCarController* police = nullptr;
};

TEST_F(PoliceCarTest, TheFirstPoliceCarStaysTheInstance) {
  EXPECT_EQ(PoliceCarController::GetInstance().get(), police);
  // A second car is placed while the first still exists. The instance must not move to it, or code
  // that goes through GetInstance would suddenly steer another car.
  content::PlacePoliceCar(nullptr);
  EXPECT_EQ(PoliceCarController::GetInstance().get(), police);
}

TEST_F(PoliceCarTest, CloseToThePlayerCarItBoostsItAndSlowsItself) {
  StartStage(K::Enemy);
  police->object().SetActive(true);  // the stage reset hides it
  struct Case {
    float distance;
    bool boost, slow;
  };
  // The distances sit on both sides of each limit. 8.0 and 3.0 trigger nothing new while 7.9 and
  // 2.9 do, so both comparisons are strict, and below 3 both effects apply together.
  for (Case c : {Case{8.0f, false, false}, Case{7.9f, true, false}, Case{3.0f, true, false}, Case{2.9f, true, true}}) {
    // Each case starts from normal speeds with no recovery pending. Without the Unschedule calls,
    // a timer left by the previous case could reset a speed in the middle of this one.
    playerCar->navMeshAgent()->SetSpeed(playerCar->maxSpeed);
    playerCar->Unschedule("recoverSpeed");
    police->navMeshAgent()->SetSpeed(police->maxSpeed);
    police->Unschedule("recoverSpeed");
    playerCar->transform().SetPosition({0, 0, 0});
    police->transform().SetPosition({c.distance, 0, 0});
    Frames(1);
    EXPECT_EQ(playerCar->navMeshAgent()->speed() > playerCar->maxSpeed, c.boost) << c.distance;
    EXPECT_EQ(police->navMeshAgent()->speed() < police->maxSpeed, c.slow) << c.distance;
  }
  // Moved out of reach first, since staying within 3 m would slow the car again. What remains is
  // the slow-down of the last case, which has to wear off by itself.
  police->transform().SetPosition({20, 0, 0});
  Seconds(1.05f);  // the slow-down lasts 1 s
  EXPECT_FLOAT_EQ(police->navMeshAgent()->speed(), police->maxSpeed);
}

TEST_F(PoliceCarTest, ItDiesOnceAndItsCrewFall) {
  StartStage(K::Enemy);
  police->object().SetActive(true);
  police->Setup();
  EXPECT_FLOAT_EQ(police->HP, 200);
  Frames(1);
  for (auto& cop : police->ThePolice) EXPECT_TRUE(cop->GetIsAlive());
  // 200 - 150 leaves 50, and 50 / 200 is the quarter shown on the bar. The next hit of 60 takes HP
  // to -10, which kills, and the last one to -20, as HP isn't clamped at zero.
  police->BeingHit(150);
  EXPECT_FLOAT_EQ(hud->Boss_Hp->fillAmount(), 0.25f);
  police->BeingHit(60);
  EXPECT_FALSE(police->GetIsAlive());
  EXPECT_TRUE(police->navMeshAgent()->isStopped());
  for (auto& cop : police->ThePolice) EXPECT_FALSE(cop->GetIsAlive());
  police->BeingHit(10);  // still lowers HP; no second death
  EXPECT_FLOAT_EQ(police->HP, -20);
  // Long enough for a crew member's own return delay of up to 9 s to run out, so this shows that
  // the car's death cancelled it for the whole crew.
  Seconds(10);
  for (auto& cop : police->ThePolice) EXPECT_FALSE(cop->GetIsAlive());
}

TEST_F(PoliceCarTest, ClosingStopsTheChaseTimer) {
  StartStage(K::Enemy);
  police->object().SetActive(true);
  police->GameStart();
  // The chase is looked up by its timer name, so renaming the timer in the controller means
  // changing it here too.
  EXPECT_TRUE(police->IsScheduled("nextPos"));
  police->Closing();
  EXPECT_FALSE(police->IsScheduled("nextPos"));
}

// ---- the highway ------------------------------------------------------------------------------------

class HighwayTest : public PoliceCarTest {
 protected:
  // Hides the single police car of the parent fixture, since the highway fills its slots with cars
  // of its own. Init is called by hand after the parts are built, and the cloned vehicle stays
  // inactive until a test passes it to Setup.
  void SetUp() override {
    PoliceCarTest::SetUp();
    police->object().SetActive(false);
    auto& ground = SceneObject::Create("TheHighway");
    content::BuildHighwayParts(ground);
    road = ground.Get<TheHighwayScript>();
    road->Init();
    vehicle = &platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kVehicleTemplate)));
    vehicle->SetActive(false);
  }
  // Gives null both for a missing key and for a key whose reference is empty, so tests can ask
  // whether a slot is free without caring which form the road uses.
  PoliceCarController* Slot(int32_t k) {
    auto it = road->PoliceCar.find(k);
    return it == road->PoliceCar.end() || !it->second ? nullptr : it->second->Get<PoliceCarController>();
  }
  // A traffic car at a world position, listed on the road.
  SceneObject& Traffic(Vec3 at) {
    // The entry in DumpCar is what makes the car count as traffic on the road; clearing that list
    // is how tests take a blocker out of play.
    auto& car = SceneObject::Create("TrafficCar");
    car.transform().SetPosition(at);
    road->DumpCar.emplace_back(car);
    return car;
  }
  // Calls the sensor's enter callbacks directly, so no physics step or real overlap is needed. The
  // test alone decides when something cuts in, and with what.
  static void Cut(CollisionReflector_V& relay, platform::Collider& other) {
    for (auto& cb : relay.TrigEnterCB) cb(other);
  }
  // Where this collider stands is irrelevant to the callbacks under test: they tell cars, police
  // cars and railings apart by the object's name.
  platform::Collider& Named(const char* name) {
    return platform::Physics::AddBox(SceneObject::Create(name), {.isTrigger = true});
  }
  TheHighwayScript* road = nullptr;
  SceneObject* vehicle = nullptr;
};

TEST_F(HighwayTest, TheRoadIsEightSegmentsThatScrollAndRecycle) {
  ASSERT_EQ(road->RoadList.size(), 8u);
  // The segments are 200 long and start at -600, so the eighth begins at 7 x 200 - 600 = 800.
  for (int i = 0; i < 8; ++i)
    EXPECT_FLOAT_EQ(road->RoadList[static_cast<size_t>(i)]->transform().localPosition().x, i * 200.0f - 600);
  // 82 railing pieces, a surface and six parked cars on each segment.
  EXPECT_EQ(road->RoadList[0]->transform().childCount(), 82 + 1 + 6);
  // Setup alone sets the road moving, without a stage start. One frame scrolls it by 0.6: segment
  // 1 goes from -400 to -400.6, while segment 0 passes -600 and is moved on by 1000, from -600.6
  // to 399.4.
  road->Setup(*vehicle);
  Frames(1);
  EXPECT_NEAR(road->RoadList[0]->transform().localPosition().x, 399.4f, 1e-3f);
  EXPECT_NEAR(road->RoadList[1]->transform().localPosition().x, -400.6f, 1e-3f);
}

TEST_F(HighwayTest, SetupSeatsThePlayerAndPutsACarrierInEachSlot) {
  road->Setup(*vehicle);
  EXPECT_EQ(playerCar->transform().parent(), &road->GameHolder->transform());
  EXPECT_EQ(playerCar->transform().localPosition(), (Vec3{}));
  // With position updates off, the agent doesn't pull the car away from the holder that now
  // carries it. Exit has to turn them on again.
  EXPECT_FALSE(playerCar->navMeshAgent()->updatePosition());
  EXPECT_EQ(road->Player_RoadSide, -1);
  EXPECT_FALSE(police->object().activeSelf());
  ASSERT_EQ(road->PoliceCar.size(), 6u);
  // Slots 0 to 2 are on the player's side, lane -1 at z 0, and slots 3 to 5 are across the middle,
  // lane 1 at z -7. A carrier hides its own car body because the vehicle is shown in its place.
  for (int32_t k = 0; k < 6; ++k) {
    PoliceCarController* car = Slot(k);
    ASSERT_NE(car, nullptr) << k;
    EXPECT_EQ(car->transform().parent(), &road->PoliceCarPos[static_cast<size_t>(k)]->transform());
    EXPECT_EQ(car->highWayId, k);
    EXPECT_EQ(car->Player_RoadSide, k <= 2 ? -1 : 1);
    EXPECT_FLOAT_EQ(car->transform().localPosition().z, k <= 2 ? 0.0f : -7.0f);
    EXPECT_TRUE(car->isCarrier);
    EXPECT_FALSE(car->CarBody->activeSelf());
    ASSERT_NE(car->vehicle.get(), nullptr);
    EXPECT_FALSE(car->vehicle->isStarted);
  }
  // The vehicles sit in their slots but stand idle until the stage starts. The check after EndGame
  // is the counterpart: every agent is stopped.
  StartStage(K::Car);
  for (int32_t k = 0; k < 6; ++k) EXPECT_TRUE(Slot(k)->vehicle->isStarted) << k;
  road->EndGame();
  for (int32_t k = 0; k < 6; ++k) EXPECT_TRUE(Slot(k)->vehicle->agent->isStopped()) << k;
}

TEST_F(HighwayTest, TheWobbleStaysWithinHalfAMetreOfEachSlot) {
  road->Setup(*vehicle);
  // Samples every tenth frame over 300 frames. The offset is measured on the slot objects against
  // their stored centres, so it holds for whichever car is parented there. The extra 0.0001 is
  // room for float rounding.
  for (int f = 0; f < 300; f += 10) {
    Frames(10);
    for (size_t k = 0; k < 6; ++k) {
      const Vec3 d = road->PoliceCarPos[k]->transform().localPosition() - road->PoliceCarPosCenter[k];
      EXPECT_LE(std::fabs(d.x), 0.5001f);
      EXPECT_LE(std::fabs(d.z), 0.5001f);
      EXPECT_FLOAT_EQ(d.y, 0);
    }
  }
}

TEST_F(HighwayTest, KillingSlotThreeMovesFourAndFiveUpAndTheCarReturnsToFive) {
  road->Setup(*vehicle);
  StartStage(K::Car);
  PoliceCarController* dead = Slot(3);
  PoliceCarController* four = Slot(4);
  PoliceCarController* five = Slot(5);
  // The slots behind the dead car close up: 4 goes to 3 and 5 to 4, leaving 5 free. Map entry and
  // highWayId must change together, as both are used to find a car's place.
  dead->Die();
  EXPECT_EQ(Slot(3), four);
  EXPECT_EQ(Slot(4), five);
  EXPECT_EQ(Slot(5), nullptr);
  EXPECT_EQ(four->highWayId, 3);
  EXPECT_EQ(five->highWayId, 4);
  EXPECT_NE(four->transform().localPosition().x, 0.0f);  // kept its world place
  Seconds(1.05f);  // no move was running: 1 s whatever the distance
  EXPECT_NEAR(four->transform().localPosition().x, 0, 1e-3f);
  EXPECT_NEAR(five->transform().localPosition().x, 0, 1e-3f);
  EXPECT_TRUE(dead->isFlying);
  Seconds(6.4f);  // 0.3 s, then 7 s off the road
  EXPECT_EQ(Slot(5), dead);
  EXPECT_EQ(dead->highWayId, 5);
  EXPECT_FALSE(dead->isFlying);
  // Being back in slot 5 and being alive are separate steps. The car is listed there and no longer
  // flying, yet counts as dead until it has come up to its place, within the next 6.05 s.
  EXPECT_FALSE(dead->GetIsAlive());
  EXPECT_FLOAT_EQ(dead->transform().localPosition().z, -7);
  Seconds(6.05f);
  EXPECT_TRUE(dead->GetIsAlive());
  EXPECT_NEAR(dead->transform().localPosition().x, 0, 1e-3f);
}

TEST_F(HighwayTest, AMoveUpDuringAMoveTakesItsDistanceOverTwentyFive) {
  road->Setup(*vehicle);
  PoliceCarController* car = Slot(1);
  car->transform().SetLocalPosition({-50, 0, 0});
  car->ChaseUp();
  Seconds(0.5f);
  // The second move's length is fixed by where the car is when ChaseUp is called, so the position
  // is read just before. An x of -25, for instance, would give a move of 1 s.
  const float x = car->transform().localPosition().x;
  car->ChaseUp();  // |x| / 25 s from here
  // Stops 0.1 s short, where the car must still be behind, and then 0.05 s past the end, where it
  // must have arrived. Checking only the arrival would also pass for a move that is too quick.
  Seconds(std::fabs(x) / 25 - 0.1f);
  EXPECT_LT(car->transform().localPosition().x, -0.01f);
  Seconds(0.15f);
  EXPECT_NEAR(car->transform().localPosition().x, 0, 1e-3f);
}

TEST_F(HighwayTest, PoliceCarsDodgeTrafficOutwardAndComeBackWhenClear) {
  road->Setup(*vehicle);
  PoliceCarController* car = Slot(3);  // lane 1
  Cut(*car->Player_CR, Named("PoliceCar_other"));
  EXPECT_EQ(car->Player_RoadSide, 1);  // police cars are not traffic
  Cut(*car->Player_CR, Named("TrafficCar"));
  // A police car takes its new lane number at the moment the dodge begins, unlike the player's
  // car, whose number changes when the move ends.
  EXPECT_EQ(car->Player_RoadSide, 2);  // no clearance test outward
  EXPECT_TRUE(car->isCarTurning);
  EXPECT_TRUE(car->IsScheduled("timeToCut"));
  // Removes the pending look back inward. Otherwise it could return the car to lane 1 before the
  // test has put a blocker beside it.
  car->Unschedule("timeToCut");
  Seconds(0.65f);
  EXPECT_FALSE(car->isCarTurning);
  EXPECT_NEAR(car->transform().localPosition().z, -11, 1e-3f);
  // In lane 2 with traffic on its left it stays and retries.
  SceneObject& blocker = Traffic(car->Player_Left->bounds().center);
  Cut(*car->Player_CR, Named("TrafficCar"));
  EXPECT_EQ(car->Player_RoadSide, 2);
  EXPECT_TRUE(car->IsScheduled("timeToCut"));
  // Unlisted first and then destroyed, so the retry finds no traffic to its left and the car can
  // come back in.
  road->DumpCar.clear();
  platform::Destroy(blocker);
  Seconds(3.05f);  // the retry finds the side clear
  EXPECT_EQ(car->Player_RoadSide, 1);
  Seconds(0.65f);
  EXPECT_NEAR(car->transform().localPosition().z, -7, 1e-3f);
}

TEST_F(HighwayTest, ThePlayerCarChangesLanesAroundTrafficOneChangeAtATime) {
  road->Setup(*vehicle);
  // Lane -1 would rather cross to the right, to lane 1. Blocking that side makes it go outward to
  // -2, which lies at z 4.
  Traffic(road->Player_Right->bounds().center);
  Cut(*road->Player_CR, Named("TrafficCar"));
  EXPECT_TRUE(road->isCarTurning);
  EXPECT_EQ(road->Player_RoadSide, -1);  // set when the move ends
  Cut(*road->Player_CR, Named("TrafficCar"));  // ignored while turning
  Seconds(0.65f);
  EXPECT_EQ(road->Player_RoadSide, -2);
  EXPECT_NEAR(playerCar->transform().localPosition().z, 4, 1e-3f);
  EXPECT_FALSE(road->isCarTurning);
  EXPECT_TRUE(road->IsScheduled("timeToCut"));
}

TEST_F(HighwayTest, EachLaneTurnsAwayFromTrafficOrStaysAndLooksAgainLater) {
  road->Setup(*vehicle);
  // There is no lane 0, so -1 and 1 are neighbours. Outer lanes move in or stay, inner lanes cross
  // the middle or move out. A retry is scheduled in just the four blocked cases.
  struct Case {
    int32_t lane;
    bool blocked;  // the side the lane looks at holds a traffic car
    int32_t to;    // the lane after the change (the same: it stays)
    bool retry;
  } cases[] = {{-2, false, -1, false}, {-2, true, -2, true}, {-1, false, 1, false}, {-1, true, -2, true},
               {1, false, -1, false},  {1, true, 2, true},    {2, false, 1, false},  {2, true, 2, true}};
  for (const auto& c : cases) {
    road->DumpCar.clear();
    road->Unschedule("timeToCut");
    // Only the lane number is set; the car stays where the previous case left it. That does no
    // harm, because the blocker is placed at the sensor's bounds as they are now.
    road->Player_RoadSide = c.lane;
    // Lanes -2 and -1 look to the right, lanes 1 and 2 to the left.
    platform::Collider& side = c.lane < 0 ? *road->Player_Right : *road->Player_Left;
    if (c.blocked) Traffic(side.bounds().center);
    Cut(*road->Player_CR, Named("TrafficCar"));
    EXPECT_EQ(road->isCarTurning, c.to != c.lane) << c.lane << c.blocked;
    Seconds(0.65f);
    EXPECT_EQ(road->Player_RoadSide, c.to) << c.lane << c.blocked;
    EXPECT_FALSE(road->isCarTurning);
    // The offset is checked only after a real change. A car that stayed may still stand at the
    // offset of an earlier case, since its lane number was written without moving it.
    if (c.to != c.lane) {
      EXPECT_NEAR(playerCar->transform().localPosition().z, TheHighwayScript::LaneOffset(c.to), 1e-3f);
    }
    EXPECT_EQ(road->IsScheduled("timeToCut"), c.retry) << c.lane << c.blocked;
  }
  // Only a car sets the choice off.
  road->Unschedule("timeToCut");
  road->Player_RoadSide = -1;
  // A car in this place would start a change or schedule a retry, whichever side is blocked.
  // Seeing neither means the railing was ignored.
  Cut(*road->Player_CR, Named("Railing"));
  EXPECT_FALSE(road->isCarTurning);
  EXPECT_FALSE(road->IsScheduled("timeToCut"));
}

TEST_F(HighwayTest, ASegmentReachingMinusSixHundredMovesOnAndTrafficThereStays) {
  road->Setup(*vehicle);
  SceneObject& segment = *road->RoadList[3];
  // One step (0.6 for the road, 0.3 for traffic) lands both on -600 exactly.
  segment.transform().SetLocalPosition({-600.0f + 0.6f, 0, 0});
  SceneObject& car = Traffic({});
  // The product is the signed step of one frame, -0.3, so the car starts at -599.7. Deriving it
  // from carSpeed keeps the landing exact if the speed is changed.
  car.transform().SetLocalPosition({-600.0f - road->carSpeed * -0.75f, 0, 0});
  Frames(1);
  // The segment at -600 has moved on by 1000; the car at -600 stays.
  EXPECT_NEAR(segment.transform().localPosition().x, 400, 1e-3f);
  ASSERT_EQ(road->DumpCar.size(), 1u);
  EXPECT_EQ(road->DumpCar[0].get(), &car);
  // One more step takes the car to -600.3 and it is dropped. The limits differ: a segment moves on
  // when it reaches -600, a traffic car leaves only once beyond it.
  Frames(1);
  EXPECT_TRUE(road->DumpCar.empty());
}

TEST_F(HighwayTest, TrafficComesEveryOneToTwoAndAHalfSecondsAndLeavesPastSixHundred) {
  road->Setup(*vehicle);
  StartStage(K::Car);
  Frames(2);
  ASSERT_EQ(road->DumpCar.size(), 1u);
  const Vec3 p = road->DumpCar[0]->transform().localPosition();
  EXPECT_TRUE(p.z == 0.0f || p.z == -7.0f) << p.z;
  // The window runs from 199.39 to 200.01, which accepts a car that has made none, one or two
  // steps of 0.3 since it appeared at 200.
  EXPECT_NEAR(p.x, 200 - 0.3f, 0.31f);
  // Just over the longest gap of 2.5 s, so a second car has come whatever interval was drawn.
  Seconds(2.6f);
  EXPECT_GE(road->DumpCar.size(), 2u);
  SceneObject& old = *road->DumpCar[0];
  old.transform().SetLocalPosition({-599.8f, 0, 0});
  Frames(1);
  // Compares addresses only and never reads through the old reference, so it doesn't matter
  // whether the car has already been destroyed.
  EXPECT_TRUE(std::none_of(road->DumpCar.begin(), road->DumpCar.end(),
                           [&old](const platform::Ref<SceneObject>& r) { return r.get() == &old; }));
}

TEST_F(HighwayTest, ExitHandsThePlayerCarBackAndLeaves) {
  road->Setup(*vehicle);
  // Counted after Setup, so the comparison at the end covers only what Exit and the frame after it
  // log.
  const int64_t errors = platform::Log::Count(platform::LogLevel::Error);
  road->Exit();
  Frames(1);
  EXPECT_EQ(TheHighwayScript::GetInstance().get(), nullptr);
  // Setup had parented the player car under the road's holder. It must be taken out before the
  // road goes, or it would be destroyed along with it.
  ASSERT_NE(CarController::GetInstance().get(), nullptr);
  EXPECT_TRUE(playerCar->navMeshAgent()->updatePosition());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors);
}

// ---- the road boss ----------------------------------------------------------------------------------

class RoadBossTest : public HighwayTest {
 protected:
  void SetUp() override {
    HighwayTest::SetUp();
    GameLanguageManager::languageMap[BossHighwayController::kBossNameText] = "Road King";
  }
  size_t Flying() const {
    size_t n = 0;
    for (auto& b : boss()->bulletList)
      if (b && b->isAlive) ++n;
    return n;
  }
  // Looked up through the road on every call, so it is only of use after Setup_Boss has created
  // the boss.
  BossHighwayController* boss() const { return road->RoadBoss.get(); }
};

TEST_F(RoadBossTest, TheBossVariantHasNoTrafficOrPoliceAndOpensWithTheBulletBurst) {
  road->Setup_Boss();
  ASSERT_NE(boss(), nullptr);
  EXPECT_FLOAT_EQ(playerCar->transform().localPosition().z, -3);
  EXPECT_TRUE(road->PoliceCar.empty());
  StartStage(K::Boss);
  EXPECT_TRUE(boss()->isStarted);
  EXPECT_EQ(hud->Boss_Name->text(), "Road King");
  EXPECT_TRUE(boss()->HitCollider[0]->object().activeSelf());
  // The clock over this test: nothing at 2.95 s, the first bullet by 3.05 s, all ten by 5.75 s. At
  // a spacing of 0.3 s the tenth falls at 3 + 9 x 0.3 = 5.7 s.
  Seconds(2.95f);
  EXPECT_EQ(boss()->bulletList.size(), 0u);
  Seconds(0.1f);
  EXPECT_EQ(boss()->bulletList.size(), 1u);
  Seconds(2.7f);
  EXPECT_EQ(boss()->bulletList.size(), 10u);
  EXPECT_EQ(boss()->bulletList[0]->GetBulletType(), BossBulletType::Bullet);
  EXPECT_TRUE(road->DumpCar.empty());
  Seconds(2.3f);  // 8 s: the jump
  EXPECT_TRUE(boss()->isSpecialAction);
}

TEST_F(RoadBossTest, FromTheOtherPositionsItRainsFiveMissilesInsideItsArea) {
  road->Setup_Boss();
  // The position picks the attack: 0 gives the bullet burst, and here 2 gives the missiles. It
  // must be set before StartAI, which launches all five at once, without a frame in between.
  boss()->currentPos = 2;
  boss()->StartAI();
  ASSERT_EQ(boss()->bulletList.size(), 5u);
  const platform::Bounds area = boss()->MissileArea->bounds();
  for (auto& b : boss()->bulletList) {
    EXPECT_EQ(b->GetBulletType(), BossBulletType::Missile);
    EXPECT_TRUE(area.Contains(b->transform().position()));
    EXPECT_FLOAT_EQ(b->damage, 8);
  }
  // After a jump to 0 the burst comes again.
  boss()->JumpTo(0);
  Seconds(1.25f);
  EXPECT_FALSE(boss()->isSpecialAction);
  Seconds(3.05f);
  // The five missiles are still listed, so the burst's first bullet, 3 s after landing, makes six.
  EXPECT_EQ(boss()->bulletList.size(), 6u);
}

// A template that lost its model or its projectile is a wiring error, said
// once per jump or shot; the attack cycle keeps its pace all the same.
TEST_F(RoadBossTest, WithoutItsModelOrProjectileItSaysSoAndKeepsItsCycle) {
  road->Setup_Boss();
  boss()->Model = {};
  boss()->Missile_prefab = {};
  StartStage(K::Boss);  // the burst's first shot comes at 3 s
  const int64_t errors = platform::Log::Count(platform::LogLevel::Error);
  boss()->JumpTo(1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors + 1);
  EXPECT_TRUE(boss()->isSpecialAction);
  Seconds(1.25f);
  // Landed at 1: the missile rain, whose five shots have nothing to fire.
  EXPECT_FALSE(boss()->isSpecialAction);
  EXPECT_EQ(boss()->currentPos, 1);
  EXPECT_TRUE(boss()->bulletList.empty());
  // One error for the jump without a model and five for the missiles without a projectile. The
  // burst due at 3 s adds none, because the test ends well before then.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors + 6);
  platform::Log::Clear();
}

TEST_F(RoadBossTest, KilledDuringABurstItFiresNoMoreEndsItsProjectilesAndStops) {
  road->Setup_Boss();
  StartStage(K::Boss);
  // Four seconds is inside the burst, with some bullets out and others still due, so the kill has
  // something to end and something to cancel.
  Seconds(4.0f);
  ASSERT_GE(boss()->bulletList.size(), 3u);
  boss()->BeingHit(100000.0f);
  EXPECT_FALSE(boss()->GetIsAlive());
  EXPECT_TRUE(boss()->bulletList.empty());
  for (auto& r : boss()->randomExplode) EXPECT_TRUE(r->isStart);
  // Runs on to 10 s, past the rest of the burst and past the jump at 8 s. Position 0 and no
  // special action show that neither went ahead.
  Seconds(6);
  EXPECT_TRUE(boss()->bulletList.empty());
  EXPECT_FALSE(boss()->isSpecialAction);
  EXPECT_EQ(boss()->currentPos, 0);
  boss()->RemoveBullet(*boss()->Missile_prefab->Get<BossBullet>());  // not listed: nothing
  EXPECT_TRUE(boss()->bulletList.empty());
}

TEST_F(RoadBossTest, RandomExplosionsByCountTimeAndLooping) {
  auto& o = SceneObject::Create("Explosions");
  auto& fx = o.Add<RandomExplodeScript>();
  auto& boom = SceneObject::Create("Boom", &o.transform());
  fx.Explode_pf = boom.Add<platform::ParticleEmitter>();
  boom.SetActive(false);
  auto& zone = SceneObject::Create("Zone", &o.transform());
  fx.RandomArea = platform::Physics::AddBox(zone, {.size = {4, 2, 4}, .isTrigger = true});
  // The template and the zone are the first two children, so everything after them is an explosion
  // that was made.
  auto made = [&o] { return o.transform().childCount() - 2; };
  struct Case {
    float duration;
    int32_t count;
    bool looping;
    int expected;
    bool running;
  };
  // A count of 5 only matters when looping; otherwise one explosion ends it. With -1 for both
  // limits it runs on: one at 0 s and then every 0.5 s up to 9.5 s makes 20.
  for (Case c : {Case{-1, 5, false, 1, false}, Case{-1, 5, true, 5, false}, Case{-1, -1, true, 20, true}}) {
    // Goes from the last child down to index 2, so removals can't shift the ones still to come.
    // The frame after it lets the destruction finish before anything is counted.
    for (int i = o.transform().childCount() - 1; i >= 2; --i) platform::Destroy(o.transform().GetChild(i).object());
    Frames(1);
    fx.Duration = c.duration;
    fx.NumberOfTime = c.count;
    fx.isLooping = c.looping;
    fx.Interval = 0.5f;
    fx.Play();
    // Ends just short of 10 s, when a 21st explosion would be due.
    Seconds(9.9f);
    EXPECT_EQ(made(), c.expected) << c.count << " " << c.looping;
    EXPECT_EQ(fx.isStart, c.running) << c.count << " " << c.looping;
    fx.Stop();
  }
}

}  // namespace
}  // namespace game::testing
