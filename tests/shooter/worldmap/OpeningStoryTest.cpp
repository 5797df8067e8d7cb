// The opening story on the stand-in ship yard and tutorial canvas: the chain
// from the sea to the hand-over to the town, the name, the fight's kill
// counting, the press block, the town tutors' steps and settings, and the
// actors' removal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/Assets.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/TownTutorContent.h"
#include "shooter/worldmap/NewTutorScript.h"
#include "shooter/worldmap/ShipYardScript.h"
#include "support/RecordingAnalytics.h"

namespace game::testing {
namespace {

using platform::SceneObject;

// SetUp assembles the town, the player's body and cameras, and the tutorial canvas, and leaves the
// tutor inactive. A test enters the story in one of two ways: through Start, which lets the run's
// start read a status, or by activating the tutor and jumping to a step. Throughout, stageNo names
// the step the next press will run, not the one just played.
class OpeningStory : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    analytics = std::make_shared<RecordingAnalytics>();
    platform::Analytics::Use(analytics);
    // Each text spells its own number, so a typed line tells which entry was spoken: 18000050
    // reads "T50".
    for (int n = 0; n <= 990; n += 5) GameLanguageManager::languageMap[18000000 + n] = "T" + std::to_string(n);
    // These two come after the loop, which would otherwise overwrite number 20. Number 21 is not a
    // multiple of 5, so the loop does not supply it.
    GameLanguageManager::languageMap[18000020] = "Welcome, <name>! <name>?";
    GameLanguageManager::languageMap[18000021] = "T21";
    content::RegisterTownTutorContent();
    town = &SceneObject::Create("Town").Add<BigMapCenter>();
    content::AddFirstTownTour(SceneObject::Create("City_1"));
    auto& body = SceneObject::Create("MoveBody");
    player->MoveBody = body;
    player->RotateBody = SceneObject::Create("RotateBody", &body);
    player->TheCam = SceneObject::Create("PlayerCam");
    player->TheCam->transform().SetPosition({1, 2, 3});
    player->MapParent = SceneObject::Create("MapParent");
    tutor = &content::PlaceNewTutor(SceneObject::Create("Canvas"));
    tutor->object().SetActive(false);
    Frames(1);
  }
  // The recorder is taken out before the base class clears up, so nothing that goes away there can
  // still report to it.
  void TearDown() override {
    platform::Analytics::Use(nullptr);
    RunTest::TearDown();
  }
  // The status is stored and the tutor handed over before any frame runs, because the start reads
  // both. The two frames then let it begin the story.
  KavoCenter& Start(int32_t status) {
    Tutor().setIntValue(status);
    auto& k = SceneObject::Create("KavoCenter").Add<KavoCenter>();
    k.NewTutor = *tutor;
    Frames(2);
    return k;
  }
  // A press on the full-screen press area once presses are allowed again.
  bool Tap() {
    // Waiting out the block makes each tap cost 0.35 s of story time, which counts towards any
    // timer that is running. The result is false when the press area does not take the press, as
    // while the name panel is open.
    Seconds(NewTutorScript::kPressBlock + 0.05f);
    return tutor->ScreenPress->Press();
  }
  // A failed assertion leaves this helper but not the test that called it, so the message names
  // the step it stopped at.
  void Taps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Tap()) << "at step " << tutor->stageNo;
  }
  std::string Typed() const { return tutor->speech->speech; }
  // Keys of the tutorial event are joined in the order they were sent, each followed by a space,
  // so expected strings end with one. The values are ignored.
  std::string Events() const {
    std::string out;
    for (auto& [name, data] : analytics->events)
      if (name == "Tutor_DataEvent")
        for (auto& [key, value] : data) out += key + " ";
    return out;
  }
  // The character itself dies, so the report reaches the tutor by the way it takes in play. Other
  // tests call SomeGuyDie to check the counting alone.
  void Kill(size_t i) { tutor->GetGangster().at(i)->Die(); }
  static float Distance(platform::Vec3 a, platform::Vec3 b) { return (a - b).magnitude(); }

  std::shared_ptr<RecordingAnalytics> analytics;
  BigMapCenter* town = nullptr;
  NewTutorScript* tutor = nullptr;
};

TEST_F(OpeningStory, FromTheSeaToTheTown) {
  Start(0);
  ShipYardScript* yard = ShipYardScript::GetInstance().get();
  ASSERT_NE(yard, nullptr);
  // The ally and the four gangsters exist from the start, long before the scenes on the quay use
  // them.
  ASSERT_EQ(tutor->GetGangster().size(), 4u);
  NPCScript* firstAlly = tutor->GetTobrin();
  ASSERT_NE(firstAlly, nullptr);
  EXPECT_TRUE(tutor->BrevanePres->object().activeSelf());
  // At sea: the tutorial camera rides the tanker, which crosses toward z = -400.
  EXPECT_EQ(tutor->TutorCam->object().transform().parent(), &yard->MainTanker->transform());
  EXPECT_TRUE(tutor->TutorCam->object().activeSelf());
  EXPECT_FALSE(player->TheCam->activeSelf());
  Seconds(1);
  const float z = yard->MainTanker->transform().localPosition().z;
  EXPECT_LT(z, 400.0f);
  EXPECT_GT(z, 390.0f);

  // The naming scene 5 s in; the first words 2.5 s later.
  Seconds(4.1f);
  EXPECT_EQ(player->MoveBody->transform().parent(), &yard->MainTanker->transform());
  EXPECT_TRUE(yard->ShipSea_Sailor->activeSelf());
  EXPECT_EQ(tutor->stageNo, 0);
  Seconds(2.5f);
  // Step 100 has just been spoken, so stageNo already holds 200.
  EXPECT_EQ(tutor->stageNo, 200);
  EXPECT_EQ(Typed(), "T0");
  EXPECT_FALSE(tutor->BrevanePres->object().activeSelf());

  Taps(2);  // 200, then 300 opens the name panel
  EXPECT_EQ(tutor->stageNo, 400);
  EXPECT_TRUE(tutor->NameInputter->object().activeSelf());
  EXPECT_FALSE(Tap());  // the press area waits for the name
  // An empty field gives the default name and answers with text 21 in place of the welcome of text
  // 20.
  tutor->InputName();   // nothing typed
  EXPECT_EQ(profile->getUserDisplayName(), "Tesk");
  EXPECT_EQ(Typed(), "T21");
  Taps(2);  // 500, then 600 docks the ship
  EXPECT_EQ(tutor->stageNo, 601);
  EXPECT_TRUE(tutor->BrevanePres->object().activeSelf());

  // 10 s docking and a 6 s boat ride put the player on the quay.
  Seconds(15.5f);
  EXPECT_EQ(tutor->stageNo, 601);
  Seconds(0.7f);
  EXPECT_EQ(tutor->stageNo, 1010);
  EXPECT_EQ(player->MoveBody->transform().parent(), &player->MapParent->transform());
  EXPECT_LT(Distance(player->MoveBody->transform().position(), yard->Aboard_Pos_Player->transform().position()), 1e-3f);
  EXPECT_TRUE(yard->Aboard_RoadBlock->activeSelf());
  EXPECT_FALSE(tutor->ScreenPress->object().activeSelf());
  EXPECT_TRUE(tutor->TutorMsg[0]->object().activeSelf());

  // This press does not go through Tap, so the test has to wait out the 0.3 s block itself.
  Seconds(0.35f);
  ASSERT_TRUE(tutor->TutorMsgBtn->Press());
  EXPECT_EQ(tutor->stageNo, 1020);
  EXPECT_TRUE(tutor->TutorMsg[1]->object().activeSelf());
  Seconds(0.35f);
  yard->Aboard_GoArea->PlayerComeIn();  // the player walks into the marked place
  EXPECT_EQ(tutor->stageNo, 1030);
  EXPECT_FALSE(yard->Aboard_GoArea->object().activeSelf());
  EXPECT_TRUE(player->IsLockedStreetUI);

  // The camera closes in on the ally, then the ally speaks.
  Seconds(2.6f);
  EXPECT_EQ(tutor->stageNo, 1510);
  EXPECT_EQ(Typed(), "T50");
  EXPECT_LT(Distance(tutor->TutorCam->object().transform().position(), yard->Zoom_Pos_Tobrin->transform().position()),
            1e-3f);
  // Seven presses run steps 1510 to 1570, and each speaks the text 10 further on: from T50 to
  // T120.
  Taps(7);
  EXPECT_EQ(Typed(), "T120");
  Taps(1);  // 1580: the ambush
  EXPECT_EQ(tutor->stageNo, 1590);
  const auto& guys = tutor->GetGangster();
  EXPECT_LT(Distance(guys[2]->transform().position(), yard->Gang_Pos_GangAppear[2]->transform().position()), 1e-3f);
  // The gangsters already stand in their places but must not act until the camera scene is over,
  // about 3 s later.
  EXPECT_FALSE(guys[0]->isStartGame);
  Seconds(3.1f);
  EXPECT_EQ(tutor->stageNo, 2010);
  EXPECT_TRUE(guys[0]->isStartGame);

  Taps(3);  // 2010, 2020, 2030: the fight starts
  EXPECT_EQ(tutor->stageNo, 2040);
  EXPECT_TRUE(tutor->isWaitGuyDie);
  EXPECT_FALSE(player->IsLockedStreetUI);
  // The first kill advances the story only once the press block is over; without this wait it
  // would be counted and leave the step as it is.
  Seconds(0.35f);
  Kill(0);
  EXPECT_EQ(tutor->stageNo, 2050);
  EXPECT_EQ(Typed(), "T170");
  Taps(2);  // 2050, 2060
  EXPECT_EQ(tutor->stageNo, 2070);
  Seconds(0.35f);
  // The wait before covers all three kills: the second and third do not run a step and so start no
  // new block, which leaves the fourth free to advance.
  Kill(1);
  Kill(2);
  EXPECT_EQ(tutor->stageNo, 2070);  // the second and third kills do not advance
  Kill(3);
  EXPECT_EQ(tutor->stageNo, 2080);
  Taps(4);  // 2080 .. 2110: the car appears
  EXPECT_TRUE(yard->Car_TheCar->activeSelf());
  EXPECT_EQ(player->ArrowTarget.get(), yard->Car_TheCar.get());
  Taps(2);  // 2120, 2130
  EXPECT_EQ(tutor->stageNo, 2140);
  EXPECT_FALSE(tutor->ScreenPress->object().activeSelf());

  yard->Car_EnterArea->PlayerComeIn();
  yard->Car_EnterArea->PlayerComeIn();  // once only
  EXPECT_FALSE(firstAlly->object().activeSelf());
  // 4.9 s and then 0.2 s more enclose the 5 s between entering the car and the hand-over, so the
  // status must change inside that gap.
  Seconds(4.9f);
  EXPECT_EQ(Tutor().getIntValue(), 0);
  Seconds(0.2f);
  // The hand-over: the status moves on, the yard goes, the weapon-shop tutor speaks.
  EXPECT_EQ(Tutor().getIntValue(), 10);
  // The yard is looked up after a frame has passed, when its removal must have taken effect.
  Frames(1);
  EXPECT_EQ(ShipYardScript::GetInstance().get(), nullptr);
  EXPECT_EQ(town->shipyard.get(), nullptr);
  EXPECT_EQ(tutor->stageNo, 3110);
  EXPECT_EQ(Typed(), "T300");
  EXPECT_NE(tutor->GetTobrin(), nullptr);
  // The whole run is checked in one string: every milestone in order, and none sent twice,
  // although the car area was entered twice.
  EXPECT_EQ(Events(), "Logo PopNameInput ChangeName OffBoard MeetTobrin KilledGuy ReachCar ShowWeaponShop ");
}

// The player lands on the quay and the actors meet there: each spot they
// stand on is held up by the quay's floor.
TEST_F(OpeningStory, TheQuayHoldsUpWhatStandsOnIt) {
  town->BuildShipYard();
  ShipYardScript* yard = ShipYardScript::GetInstance().get();
  ASSERT_NE(yard, nullptr);
  std::vector<platform::Vec3> spots = {yard->Aboard_Pos_Player->transform().position(),
                                       yard->Aboard_Pos_Tobrin->transform().position(),
                                       yard->Gang_Evad_Tobrin->transform().position(),
                                       yard->Aboard_GoArea->object().transform().position(),
                                       yard->Car_EnterArea->object().transform().position()};
  for (const auto& g : yard->Gang_Pos_GangAppear) spots.push_back(g->transform().position());
  std::vector<SceneObject*> standing;
  for (const platform::Vec3& at : spots) {
    auto& o = SceneObject::Create("Standing");
    platform::Physics::AddCapsule(o, {});
    o.Add<platform::Body>();
    // Each capsule is dropped from 1.5 above its spot, so it has to land on something to come to
    // rest.
    o.transform().SetPosition(at + platform::Vec3{0, 1.5f, 0});
    standing.push_back(&o);
  }
  Seconds(3);
  for (size_t i = 0; i < standing.size(); ++i) {
    const platform::Vec3 p = standing[i]->transform().position();
    // A capsule held by the floor rests with its centre above the spot, between 0.5 and 1.6.
    // Without floor it would fall well below during the 3 s, and the upper limit catches one that
    // was pushed up.
    EXPECT_GT(p.y, spots[i].y + 0.5f) << "spot " << i << " fell to " << p.y;
    EXPECT_LT(p.y, spots[i].y + 1.6f) << "spot " << i;
  }
}

// Aboard, nothing holds the player's own object up under the body it rides
// with, so it picks up a fall; the landing puts it back on the body.
TEST_F(OpeningStory, TheLandingDropsTheFallPickedUpAboard) {
  town->BuildShipYard();
  ShipYardScript* yard = ShipYardScript::GetInstance().get();
  ASSERT_NE(yard, nullptr);
  tutor->object().SetActive(true);
  yard->Setup(tutor->TutorCam.get());
  SceneObject& self = player->object();
  auto* body = self.Get<platform::Body>();
  // The player may or may not have a body at this point, and the test needs one to carry the
  // speed.
  if (!body) body = &self.Add<platform::Body>();
  self.transform().SetParent(&player->MoveBody->transform(), false);
  // An offset of -6 and a downward speed of 3 play the part of the fall picked up at sea.
  self.transform().SetLocalPosition({0, -6, 0});
  body->SetVelocity({0, -3, 0});
  yard->PlayAboard();
  const platform::Vec3 quay = yard->Aboard_Pos_Player->transform().position();
  EXPECT_LT(Distance(player->MoveBody->transform().position(), quay), 1e-3f);
  // Moving the body alone would leave the player 6 below it. The speed must go as well, or the
  // fall would carry on after landing.
  EXPECT_LT(Distance(self.transform().position(), quay), 1e-3f);
  EXPECT_LT(body->velocity().magnitude(), 1e-3f);
}

TEST_F(OpeningStory, ATypedNameIsSpokenEverywhereItStands) {
  tutor->object().SetActive(true);
  // Setting the step and running it opens the name panel directly, without the voyage before it.
  tutor->stageNo = 300;
  tutor->Next();
  tutor->name->SetText("Mara");
  tutor->InputName();
  EXPECT_FALSE(tutor->isTesk);
  EXPECT_EQ(profile->getUserDisplayName(), "Mara");
  // The text holds the placeholder twice, so replacing just the first one would fail here.
  EXPECT_EQ(Typed(), "Welcome, Mara! Mara?");
  EXPECT_EQ(tutor->stageNo, 500);
}

TEST_F(OpeningStory, KillsDuringThePressBlockAreCountedButAdvanceOnlyFromTheFourth) {
  tutor->object().SetActive(true);
  tutor->PlayStage(2030);
  ASSERT_EQ(tutor->stageNo, 2040);
  tutor->SomeGuyDie();  // within 0.3 s of the step: counted, the wait is over all the same
  EXPECT_EQ(tutor->guyDieNum, 1);
  EXPECT_FALSE(tutor->isWaitGuyDie);
  EXPECT_EQ(tutor->stageNo, 2040);
  Seconds(0.35f);
  // The first kill has used up the wait, so the second and third are counted and nothing else,
  // even though presses are allowed again.
  tutor->SomeGuyDie();
  tutor->SomeGuyDie();
  EXPECT_EQ(tutor->stageNo, 2040);
  tutor->SomeGuyDie();  // the fourth runs the current step
  EXPECT_EQ(tutor->stageNo, 2050);
  // The fifth comes right after a step and meets its block. It still counts, which is why the
  // total below is 6 after two steps.
  tutor->SomeGuyDie();  // blocked again
  EXPECT_EQ(tutor->stageNo, 2050);
  Seconds(0.35f);
  tutor->SomeGuyDie();  // every later report runs a step while presses are allowed
  EXPECT_EQ(tutor->stageNo, 2060);
  EXPECT_EQ(tutor->guyDieNum, 6);
}

TEST_F(OpeningStory, PressesWaitForTheBlockAndStepsWithoutActionWait) {
  tutor->object().SetActive(true);
  tutor->PlaySpeech(100);
  EXPECT_EQ(tutor->stageNo, 200);
  tutor->PressNext();
  EXPECT_EQ(tutor->stageNo, 200);
  // 0.2 s is still inside the 0.3 s block; with 0.15 s more, 0.35 s have passed and the press goes
  // through.
  Seconds(0.2f);
  tutor->PressNext();
  EXPECT_EQ(tutor->stageNo, 200);
  Seconds(0.15f);
  tutor->PressNext();
  EXPECT_EQ(tutor->stageNo, 300);
  // These steps wait for something other than a press. The 0.35 s pause rules out the block as the
  // reason that nothing moves.
  for (int32_t waiting : {601, 1030, 1590, 2140, 3150, 3610}) {
    tutor->stageNo = waiting;
    Seconds(0.35f);
    tutor->PressNext();
    EXPECT_EQ(tutor->stageNo, waiting);
  }
}

TEST_F(OpeningStory, TheTownTutorsSetTheirSettingsAndHideTheAlly) {
  tutor->object().SetActive(true);
  struct Case {
    void (*entry)(NewTutorScript&);
    int32_t talks;  // presses until the last step
    int32_t setting;
    int32_t end;
    bool ally;
    const char* event;
  } cases[] = {
      {[](NewTutorScript& t) { t.PlayTownBusinessTutor(); }, 7, UserKey::Tutor_Business, 4080, true, "BussinessTutor "},
      {[](NewTutorScript& t) { t.PlayTownCarTutor(); }, 5, UserKey::Tutor_CarLincese, 5060, true, "CarTutor "},
      {[](NewTutorScript& t) { t.PlayTownCityTutor(); }, 3, UserKey::Tutor_City, 5060, false, "UnlockNextCity "},
  };
  for (const Case& c : cases) {
    analytics->events.clear();
    // Forgetting the ally before each entry shows whether that entry makes one. Otherwise the ally
    // of the car tutor would still be there for the city tutor, which has none.
    tutor->Tobrin = nullptr;
    c.entry(*tutor);
    EXPECT_EQ(tutor->GetTobrin() != nullptr, c.ally) << c.event;
    EXPECT_EQ(Events(), c.event);
    EXPECT_TRUE(tutor->SpeechBox->object().activeSelf());
    EXPECT_TRUE(player->IsLockedStreetUI);
    // One press is held back to show that the setting is written by the last step and no earlier:
    // for the business tutor six presses leave it 0 and the seventh makes it 1.
    for (int i = 0; i < c.talks - 1; ++i) ASSERT_TRUE(Tap()) << c.event << " " << tutor->stageNo;
    EXPECT_EQ(StaticHelper::GetUserSetting(c.setting)->getIntValue(), 0) << c.event;
    ASSERT_TRUE(Tap());
    // The car and city tutors both end at 5060, so the end step alone does not tell them apart;
    // the setting does.
    EXPECT_EQ(tutor->stageNo, c.end) << c.event;
    EXPECT_EQ(StaticHelper::GetUserSetting(c.setting)->getIntValue(), 1) << c.event;
    EXPECT_TRUE(tutor->BrevanePres->object().activeSelf());
    EXPECT_FALSE(tutor->ScreenPress->object().activeSelf());
    if (c.ally) {
      EXPECT_FALSE(tutor->GetTobrin()->object().activeSelf()) << c.event;
    }
  }
}

TEST_F(OpeningStory, TheMissionTutorEndsWhenTheFirstMissionIsWon) {
  tutor->object().SetActive(true);
  tutor->PlayTownMissionTutor();
  EXPECT_EQ(Typed(), "T360");
  Taps(3);  // 3550, 3560, 3570: the view of the mission
  EXPECT_EQ(tutor->stageNo, 3580);
  EXPECT_EQ(Events(), "GoMission ");
  Seconds(0.35f);
  // The tutor is advanced directly here, in the role of the result panel, and not through the
  // press area.
  tutor->PressNext();  // the first mission's result panel opened
  EXPECT_EQ(Typed(), "T390");
  EXPECT_EQ(Events(), "GoMission FinishFirstMission ");
  Taps(2);  // 3590, 3600
  EXPECT_EQ(tutor->stageNo, 3610);
  // The last step switches off the tutor's own object, its ally and the lock on the street
  // controls, which hands the town back to the player.
  EXPECT_FALSE(tutor->object().activeSelf());
  EXPECT_FALSE(tutor->GetTobrin()->object().activeSelf());
  EXPECT_FALSE(player->IsLockedStreetUI);
}

TEST_F(OpeningStory, TheWeaponShopTalkWaitsForTheShopAndItsLeaving) {
  tutor->object().SetActive(true);
  tutor->PlayTownWeaponTutor();
  Taps(4);  // 3110 .. 3140
  EXPECT_EQ(tutor->stageNo, 3150);
  EXPECT_FALSE(tutor->SpeechBox->object().activeSelf());
  // Step 3150 does not react to a press, so the shop's page has to jump to step 3500 by number.
  tutor->PlaySpeech(3500);  // the weapon shop page opened
  EXPECT_EQ(Typed(), "T340");
  Taps(3);  // 3510, 3520, 3530
  EXPECT_EQ(tutor->stageNo, 3540);
  EXPECT_FALSE(tutor->ScreenPress->object().activeSelf());
  Seconds(0.35f);
  // Unlike 3150, step 3540 does advance on PressNext, and it leads straight into the talk that
  // PlayTownMissionTutor also opens with, text 60 onwards from T300.
  tutor->PressNext();  // the shop was left
  EXPECT_EQ(Typed(), "T360");
  EXPECT_EQ(tutor->stageNo, 3550);
}

TEST_F(OpeningStory, DestroyingTheStoryRemovesItsActorsAndKeepsTheOthersIds) {
  tutor->object().SetActive(true);
  tutor->makeTobrin();
  tutor->makeGanster();
  // The stranger is made after the ally and the four gangsters, which gives six characters.
  // Removing the five before it must not shift its id.
  const int32_t other = run->CreateNPC();
  NPCScript* stranger = run->GetNPC(other);
  ASSERT_EQ(run->NPC.size(), 6u);
  NPCScript* ally = tutor->GetTobrin();
  EXPECT_FLOAT_EQ(ally->health, 9999);
  EXPECT_FALSE(ally->isEnemy);
  NPCScript* guy = tutor->GetGangster()[0].get();
  EXPECT_TRUE(guy->isEnemy);
  EXPECT_TRUE(guy->DieCallTutor);
  // A gangster has 20 health against the ally's 9999, and carries the flag that lets its death be
  // reported to the tutor.
  EXPECT_FLOAT_EQ(guy->health, 20);
  platform::DestroyNow(tutor->object());
  Frames(1);
  EXPECT_EQ(NewTutorScript::GetInstance().get(), nullptr);
  EXPECT_EQ(run->GetNPCList().size(), 1u);
  EXPECT_EQ(run->GetNPC(other), stranger);
}

TEST_F(OpeningStory, AMissingTextIsLoggedAndTheStoryGoesOn) {
  // This is the text that step 100 speaks. With it gone the line stays empty, but the step must
  // still move on to 200, or a missing translation would stop the story.
  GameLanguageManager::languageMap.erase(18000000);
  tutor->object().SetActive(true);
  tutor->PlaySpeech(100);
  EXPECT_EQ(tutor->stageNo, 200);
  EXPECT_EQ(Typed(), "");
  EXPECT_GE(platform::Log::Count(platform::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game::testing
