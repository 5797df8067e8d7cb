// The runner's town scene with the scripted town player, its story and car
// tutorial done, its level opening the neighbouring town and no mission
// waiting: on the way to the gate it walks into the parked town car's
// boarding area, gets in by the HUD's enter button, drives by the pedals and
// the stick, crosses with the car, parks it where the next map keeps its car
// and gets down there by the leave button. Without the car tutorial the
// street's car offers no button and the player walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Scenes.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"

namespace {

bool Shown(const platform::Ref<platform::SceneObject>& o) { return o.get() && o->activeInHierarchy(); }

class TownPlayerDrive : public testrun::TownSceneFixture {
 protected:
  // Past the story at the level that opens grid position 2, no mission
  // waiting in the towns it opens (one in the last town, or the director
  // would issue the first two again); the car tutorial done or not.
  void EnterTheTown(bool carTutorDone) {
    PastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
    game::StaticHelper::GetUserSetting(game::UserKey::Tutor_CarLincese)->setIntValue(carTutorDone ? 1 : 0);
    Reload();
    platform::Log::Clear();
  }

  void Watch() override {
    auto* p = game::PlayerController::GetInstance().get();
    auto* hud = game::BattleUIManager::GetInstance().get();
    auto* driver = game::DriverScript::GetInstance().get();
    if (!p || !hud || !driver) return;
    if (p->GetIsDrivingCar()) {
      atTheWheel = true;
      topSpeed = std::max(topSpeed, driver->speed);
      stepped = stepped || driver->stepping;
      // What the driver's HUD shows: the pedals and the leave button; no
      // enter, jump or health pack button.
      if (!p->isGoingMap) {
        drivingHud = drivingHud && Shown(hud->CarDrivingBtn) && Shown(hud->DownCarBtn) && !Shown(hud->EnterCarBtn) &&
                     !Shown(hud->JumpBtn);
      }
      // The high driver view, once its camera tween has ended: the camera
      // above and behind the wheel, the gun and arms put away.
      if (++framesAtTheWheel == 60 && p->CameraObject.get() && p->CameraPos[1].get()) {
        const platform::Vec3 d = p->CameraObject->transform().localPosition() - p->CameraPos[1]->transform().localPosition();
        highView = d.magnitude() < 0.01f && p->GunAndBody.get() && !p->GunAndBody->activeSelf();
      }
      if (p->isGoingMap && driver->autoStep) autoStepped = true;
      drifted = drifted || driver->isDrifting;
    }
  }

  bool atTheWheel = false, stepped = false, drivingHud = true, autoStepped = false, highView = false, drifted = false;
  int framesAtTheWheel = 0;
  float topSpeed = 0;
};

TEST_F(TownPlayerDrive, ItDrivesTheStreetsCarToTheGateCrossesWithItAndGetsDownOnTheNextMap) {
  EnterTheTown(true);
  auto* center = game::BigMapCenter::GetInstance().get();
  auto* car = game::CarController::GetInstance().get();
  ASSERT_TRUE(center && car);
  ASSERT_EQ(center->GetCurrentMapPos(), 1);
  ASSERT_TRUE(car->object().activeInHierarchy());

  for (int i = 0; i < 240 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(center->GetCurrentMapPos(), 2);
  EXPECT_EQ(Line("carsBoarded"), 1);
  EXPECT_EQ(Line("carCrossings"), 1);
  EXPECT_TRUE(atTheWheel);
  EXPECT_TRUE(stepped);
  EXPECT_GT(topSpeed, 5.0f);
  EXPECT_TRUE(drivingHud);
  EXPECT_TRUE(highView);
  // Braked in a turn at speed, the car slid into a drift; a glance at a
  // corner turned the view, which the car camera button put back.
  EXPECT_TRUE(drifted);
  EXPECT_GE(Line("carDrifts"), 1);
  EXPECT_GE(Line("carGlances"), 1);
  EXPECT_GE(Line("carCamResets"), 1);
  // The crossing's run-up drives the car by itself.
  EXPECT_TRUE(autoStepped);
  EXPECT_EQ(Line("walksGivenUp"), 0);

  // On the new map the driver gets down by the leave button: on foot beside
  // the car, the walker's HUD back once its camera tween has ended.
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 20 && p->GetIsDrivingCar(); ++i) Played(0.5);
  EXPECT_FALSE(p->GetIsDrivingCar());
  EXPECT_FALSE(car->GetIsPlayerDrivingCar());
  EXPECT_EQ(Line("carsLeft"), 1);
  // Parked first where the map keeps its car, and standing.
  EXPECT_EQ(Line("carsParked"), 1);
  const platform::SceneObject* park = center->TownPoint(game::BigMapCenter::kCarPoint);
  ASSERT_NE(park, nullptr);
  platform::Vec3 off = car->transform().position() - park->transform().position();
  off.y = 0;
  EXPECT_LT(off.magnitude(), 4.0f);
  // The drift is over: the model faces back along the car again.
  ASSERT_NE(car->model.get(), nullptr);
  EXPECT_NEAR(car->model->transform().localEulerAngles().y, 180.0f, 0.5f);
  EXPECT_GT(Line("drivenSeconds"), 0);
  Played(1);
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(Shown(hud->CarDrivingBtn));
  EXPECT_FALSE(Shown(hud->DownCarBtn));
  EXPECT_TRUE(Shown(hud->JumpBtn));
  // The eye's own view again, the gun and arms back.
  ASSERT_TRUE(p->GunAndBody.get() && p->CameraObject.get() && p->CameraPos[0].get());
  EXPECT_TRUE(p->GunAndBody->activeSelf());
  EXPECT_LT((p->CameraObject->transform().localPosition() - p->CameraPos[0]->transform().localPosition()).magnitude(),
            0.01f);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST_F(TownPlayerDrive, BeforeTheCarTutorialTheStreetsCarOffersNoButtonAndThePlayerWalks) {
  EnterTheTown(false);
  auto* center = game::BigMapCenter::GetInstance().get();
  ASSERT_NE(center, nullptr);
  for (int i = 0; i < 240 && Line("crossings") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(center->GetCurrentMapPos(), 2);
  EXPECT_EQ(Line("carsBoarded"), 0);
  EXPECT_FALSE(atTheWheel);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
