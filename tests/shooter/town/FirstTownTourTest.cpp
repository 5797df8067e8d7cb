// The first town's guided tour on its stand-in spots: the talking placements
// and the camera flights with their held view and hand-back.
#include <gtest/gtest.h>

#include "fx/texts/GameLanguageManager.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/Map1TutorScript.h"
#include "shooter/town/TownTutorContent.h"
#include "shooter/worldmap/NewTutorScript.h"
#include "support/RecordingAnalytics.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Runs the first town's tour against a player made of bare scene objects and a tutorial placed by
// the content helpers. SetUp hands the tutorial's camera to the tour, so the tour's flights and
// the tutorial's own switches act on one and the same camera, which Cam() returns. Talks take
// effect within the call, so they are checked with no time passing, while flights are followed
// through simulated seconds. The spots are read from the tour itself, so moving one in the content
// does not break a test.
class FirstTownTour : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    analytics = std::make_shared<RecordingAnalytics>();
    platform::Analytics::Use(analytics);
    auto& body = SceneObject::Create("MoveBody");
    player->MoveBody = body;
    player->RotateBody = SceneObject::Create("RotateBody", &body);
    player->TheCam = SceneObject::Create("PlayerCam");
    // The pose is away from the origin and turned, so a flight that starts at the player's camera
    // can be told from one that starts at a default place.
    player->TheCam->transform().SetPosition({1, 2, 3});
    player->TheCam->transform().SetEulerAngles({10, 90, 0});
    tutor = &content::PlaceNewTutor(SceneObject::Create("Canvas"));
    tour = &content::AddFirstTownTour(SceneObject::Create("City_1"));
    tour->Setup(tutor->TutorCam.get());
    tutor->makeTobrin();
    Frames(1);
  }
  void TearDown() override {
    // The recorder is installed globally, so it is taken out again before the base fixture shuts
    // down and cannot reach the next test.
    platform::Analytics::Use(nullptr);
    RunTest::TearDown();
  }
  static bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }
  // Angles compared by the directions they give.
  static bool SameTurn(Vec3 a, Vec3 b) {
    // Different angles can mean the same turn, such as 370 and 10 degrees about one axis, so the
    // forward directions are compared. Roll about that direction goes unnoticed.
    return Near(platform::Quat::Euler(a) * Vec3{0, 0, 1}, platform::Quat::Euler(b) * Vec3{0, 0, 1});
  }
  static Vec3 At(const platform::Ref<SceneObject>& o) { return o->transform().position(); }
  SceneObject& Cam() { return tutor->TutorCam->object(); }

  std::shared_ptr<RecordingAnalytics> analytics;
  NewTutorScript* tutor = nullptr;
  Map1TutorScript* tour = nullptr;
};

TEST_F(FirstTownTour, TalksPlaceTheAllyAndThePlayerFaceToFace) {
  auto& car = SceneObject::Create("PlayerCar").Add<CarController>();
  car.object().transform().SetPosition({-40, 0, -20});
  EXPECT_FALSE(tour->BlockI->activeSelf());
  NPCScript* ally = tutor->GetTobrin();
  ASSERT_NE(ally, nullptr);
  struct Case {
    void (*talk)(Map1TutorScript&);
    // Pointers to members let each row name a spot, which is then read from the live tour with
    // tour->*.
    platform::Ref<SceneObject> Map1TutorScript::*tobrin;
    platform::Ref<SceneObject> Map1TutorScript::*at;
    platform::Ref<SceneObject> Map1TutorScript::*faces;
    bool block;
  } cases[] = {
      {[](Map1TutorScript& t) { t.WeaponShopTalking(); }, &Map1TutorScript::Weapon_Pos_Tobrin, &Map1TutorScript::Weapon_Pos_Player,
       &Map1TutorScript::Weapon_Pos_Tobrin, true},
      {[](Map1TutorScript& t) { t.MissionTalking(); }, &Map1TutorScript::Weapon_Pos_Tobrin, &Map1TutorScript::Weapon_Pos_Player,
       &Map1TutorScript::Weapon_Pos_Tobrin, true},
      {[](Map1TutorScript& t) { t.BusinessTalking(); }, &Map1TutorScript::Business_Pos_Tobrin,
       &Map1TutorScript::Business_Pos_Player, &Map1TutorScript::Business_Look_Player, false},
      {[](Map1TutorScript& t) { t.CarTalking(); }, &Map1TutorScript::Car_Pos_Tobrin, &Map1TutorScript::Car_Pos_Player,
       &Map1TutorScript::Car_Look_Player, false},
  };
  for (const Case& c : cases) {
    // The tutorial camera is switched on before each talk, so finding it off afterwards shows that
    // the talk itself did it.
    tutor->SwitchTutorCam(true);
    c.talk(*tour);
    EXPECT_TRUE(Near(ally->transform().position(), At(tour->*c.tobrin)));
    // The player's place is on MoveBody but the turn is on its child RotateBody, so the two are
    // checked on different objects.
    EXPECT_TRUE(Near(player->MoveBody->transform().position(), At(tour->*c.at)));
    // Each faces the other (the player faces the talk's facing spot).
    const Vec3 allyLooks = ally->transform().rotation() * Vec3{0, 0, 1};
    EXPECT_TRUE(Near(allyLooks, (At(tour->*c.at) - At(tour->*c.tobrin)).normalized()));
    const Vec3 playerLooks = player->RotateBody->transform().rotation() * Vec3{0, 0, 1};
    EXPECT_TRUE(Near(playerLooks, (At(tour->*c.faces) - At(tour->*c.at)).normalized()));
    // The rows run block on, on, off, off, so the business talk has to clear what the mission talk
    // left.
    EXPECT_EQ(tour->BlockI->activeSelf(), c.block);
    EXPECT_FALSE(Cam().activeSelf());
  }
  // The car talk is the last row, so the arrow is left pointing at the car made above.
  EXPECT_EQ(player->ArrowTarget.get(), &car.object());
  EXPECT_TRUE(player->isUsingArrow);

  // The weapon talk shows the ally; the mission talk leaves it as it is.
  ally->object().SetActive(false);
  tour->MissionTalking();
  EXPECT_FALSE(ally->object().activeSelf());
  tour->WeaponShopTalking();
  EXPECT_TRUE(ally->object().activeSelf());
  tour->UnlockThingForMission();
  EXPECT_FALSE(tour->BlockI->activeSelf());
  EXPECT_FALSE(ally->object().activeSelf());
}

TEST_F(FirstTownTour, AFlightStartsAtThePlayersCameraHoldsTheViewAndGivesControlBack) {
  // The lock is set beforehand so that its release at the end of the flight can be seen.
  player->SetLockScreen(true);
  tour->ZoomWeaponShop();
  EXPECT_TRUE(Cam().activeSelf());
  EXPECT_FALSE(player->TheCam->activeSelf());
  EXPECT_TRUE(Near(Cam().transform().position(), {1, 2, 3}));
  EXPECT_TRUE(SameTurn(Cam().transform().eulerAngles(), {10, 90, 0}));
  // The flight takes about 4 s, so 2 s is the midpoint. The 0.2 tolerance allows for the time
  // being cut into frames.
  Seconds(2);
  // Half way along a straight line.
  EXPECT_TRUE(Near(Cam().transform().position(), (Vec3{1, 2, 3} + At(tour->Weapon_Pos_Cam)) * 0.5f, 0.2f));
  Seconds(2.1f);
  EXPECT_TRUE(Near(Cam().transform().position(), At(tour->Weapon_Pos_Cam)));
  const Vec3 looks = Cam().transform().rotation() * Vec3{0, 0, 1};
  EXPECT_TRUE(Near(looks, (At(tour->Weapon_Look_Cam) - At(tour->Weapon_Pos_Cam)).normalized()));
  // This is 5.4 s after the start, still inside the 4 s flight plus 1.5 s hold. The next wait
  // passes 5.5 s, and control comes back.
  Seconds(1.3f);
  EXPECT_TRUE(player->IsLockedStreetUI);  // the view is held 1.5 s
  EXPECT_TRUE(Cam().activeSelf());
  Seconds(0.3f);
  EXPECT_FALSE(player->IsLockedStreetUI);
  EXPECT_FALSE(Cam().activeSelf());
  EXPECT_TRUE(player->TheCam->activeSelf());
  EXPECT_EQ(player->ArrowTarget.get(), tour->Weapon_Look_Cam.get());
  EXPECT_TRUE(player->isUsingArrow);
}

TEST_F(FirstTownTour, TheFlightsEndTheirOwnWay) {
  struct Case {
    void (*zoom)(Map1TutorScript&);
    bool arrowAfter;
    bool barsAfter;
    // The number of analytics events expected as soon as the flight is asked for. Only the mission
    // flight records one.
    int goMission;
  } cases[] = {
      {[](Map1TutorScript& t) { t.ZoomMission(); }, true, true, 1},
      {[](Map1TutorScript& t) { t.ZoomBusiness(); }, false, false, 0},
      {[](Map1TutorScript& t) { t.ZoomCar(); }, true, false, 0},
      {[](Map1TutorScript& t) { t.ZoomNewCity(); }, true, false, 0},
  };
  for (const Case& c : cases) {
    analytics->events.clear();
    // The arrow and the black bars are both switched on before each flight, so a false in the
    // table means that the flight switched them off.
    player->SwitchArrow(true);
    tutor->SwitchBlackLine(true);
    c.zoom(*tour);
    EXPECT_EQ(analytics->events.size(), static_cast<size_t>(c.goMission));
    // Just past the 5.5 s that the flight and the hold take together.
    Seconds(5.6f);
    EXPECT_EQ(player->isUsingArrow, c.arrowAfter);
    EXPECT_EQ(tutor->BrevanePres->object().activeSelf(), c.barsAfter);
    EXPECT_FALSE(Cam().activeSelf());
  }
  // The mission flight came first, so its target surviving shows that the three later flights left
  // the arrow's target alone.
  EXPECT_EQ(player->ArrowTarget.get(), tour->Mission_look_Cam.get());
}

}  // namespace
}  // namespace game::testing
