// The runner's town scene as content builds it (the shooter world with its
// town): the map screen opens through the street HUD's map button, and each
// of its tabs opens its page through a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "data/UserSetting.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRect.h"
#include "platform/testing/TempFolder.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/base/EstateCell.h"
#include "shooter/base/EstateController.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/NewShopScript.h"
#include "shooter/base/ProfilePageScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/MiniMap.h"
#include "shooter/run/VelkWeather.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/BuildingBuyer.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/LvUpUnlockScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/PlayerController.h"
#include "rules/VelkFormula.h"
#include "profile/UserShop.h"
#include "shooter/town/MapGuideLine.h"
#include "shooter/worldmap/NewMapPointScript.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace {

class TownSceneWiring : public testrun::GameSceneFixture {
 protected:
  void Configure() override {
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set("town", "true");
    platform::Clock::UseManual();
  }
};

TEST_F(TownSceneWiring, TheSkyTheDirectorsAndTheMapScreensPagesArePlacedAndOpenThroughTheirTabs) {
  EXPECT_NE(game::VelkWeather::GetInstance().get(), nullptr);
  EXPECT_NE(game::BetterCameraManager::GetInstance().get(), nullptr);
  EXPECT_NE(game::BetterCameraManager::GetInstance_Earth().get(), nullptr);
  game::BigMapViewScript* screen = game::BigMapViewScript::GetInstance().get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->minimap);
  ASSERT_TRUE(screen->minimap_small);
  EXPECT_NE(screen->minimap.get(), screen->minimap_small.get());
  ASSERT_TRUE(screen->profilePage && screen->IAPPage && screen->OptionPage && screen->SkillPage);

  // The map button opens the screen once the first town tutorial is behind.
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  platform::SceneObject* mapButton = content::PlayerInput::FindByPath("TownMapBtn");
  ASSERT_NE(mapButton, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*mapButton));
  ASSERT_TRUE(content::PlayerInput::PressButton(*mapButton));
  Frames(90);  // the cover closes and opens again
  ASSERT_TRUE(screen->Scaler->object().activeInHierarchy());

  // The tips button slides the tips list open.
  ASSERT_TRUE(content::PlayerInput::PressButton("tipsBtn"));
  Frames(40);
  EXPECT_TRUE(screen->tipsListOpened);

  // A tap on the mini map goes down and up without a drag: the guide line
  // takes that tap. A drag moves the map's middle point instead.
  ASSERT_TRUE(screen->SmallMap->object().activeInHierarchy());
  auto* guide = game::MapGuideLine::GetInstance().get();
  ASSERT_NE(guide, nullptr);
  const platform::Rect r = screen->MiniScroll->object().Get<platform::UiRect>()->screenRect();
  // Off the middle: the view-quality question of the town's start is still up there.
  const platform::Vec2 centre{r.x + r.width * 0.85f, r.y + r.height / 2};
  content::PlayerInput::TapScreenPoint(centre);
  Frames(3);
  EXPECT_EQ(screen->fingerDown, 0);
  EXPECT_TRUE(screen->goTo3D);
  EXPECT_FALSE(guide->can3DTouch);  // used in the frame of the lift only
  // A drag moves the map's middle point, and the view with it (the map's
  // middle comes out from under the question).
  const platform::Vec3 middleBefore = screen->MiddleTemp->transform().position();
  platform::Input::PressTouch(content::PlayerInput::kTapFinger, centre);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    platform::Input::MoveTouch(content::PlayerInput::kTapFinger, centre - platform::Vec2{60.0f * i, 30.0f * i});
    Frames(1);
  }
  platform::Input::ReleaseTouch(content::PlayerInput::kTapFinger);
  Frames(180);  // the map glides to a stop
  EXPECT_EQ(screen->fingerDown, 0);
  EXPECT_FALSE(screen->goTo3D);
  EXPECT_GT((screen->MiddleTemp->transform().position() - middleBefore).magnitude(), 0.5f);

  // A tap on one of the mini map's icons, seen through its camera, makes that
  // icon the guide line's target.
  auto onTheMap = [screen](platform::Vec2 at) {
    platform::SceneObject* hit = platform::UiEvents::PickUi(at);
    for (platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (&t->object() == &screen->MiniScroll->object()) return true;
    return false;
  };
  ASSERT_EQ(screen->CamII.get(), guide->theCamII.get());
  platform::SceneObject* icon = nullptr;
  platform::Vec2 iconAt;
  for (const auto& i : screen->minimap->TakeIconList()) {
    if (!i || !i->activeInHierarchy() || i.get() == guide->pathTarget.get()) continue;
    const platform::Vec3 p = screen->CamII->WorldToScreenPoint(i->transform().position());
    if (p.z > 0 && onTheMap({p.x, p.y})) {
      icon = i.get();
      iconAt = {p.x, p.y};
      break;
    }
  }
  ASSERT_NE(icon, nullptr) << "no mini map icon in view";
  EXPECT_EQ(icon->layer(), game::MapGuideLine::kIconLayer);
  EXPECT_TRUE(onTheMap(centre));
  content::PlayerInput::TapScreenPoint(iconAt);
  Frames(3);
  EXPECT_EQ(guide->pathTarget.get(), icon);


  struct Case {
    const char* tab;
    const char* close;
    std::function<platform::SceneObject*()> page;
  };
  const Case cases[] = {
      {"ProfileTab", "ProfileClose", [screen] { return &screen->profilePage->object(); }},
      {"IAPShopTab", "IAPShopClose", [screen] { return &screen->IAPPage->object(); }},
      {"OptionTab", "OptionClose", [screen] { return &screen->OptionPage->object(); }},
      {"SkillTab", "SkillClose", [screen] { return &screen->SkillPage->object(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    platform::SceneObject* tab = content::PlayerInput::FindByPath(c.tab);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(content::PlayerInput::IsOnTop(*tab));
    ASSERT_TRUE(content::PlayerInput::PressButton(*tab));
    Frames(60);
    EXPECT_TRUE(c.page()->activeInHierarchy());
    if (c.page() == &screen->profilePage->object()) {
      // The profile's estates: a cell per building kind in view, with its count.
      ASSERT_TRUE(screen->profilePage->controller && screen->profilePage->controller->myScroller);
      const platform::RecycledList& estates = *screen->profilePage->controller->myScroller;
      ASSERT_EQ(estates.numberOfCells(), 5);
      ASSERT_EQ(estates.activeCells().size(), 5u);
      for (const auto& cell : estates.activeCells()) {
        auto* estate = cell.object->Get<game::EstateCell>();
        ASSERT_NE(estate, nullptr);
        EXPECT_TRUE(cell.object->activeInHierarchy());
        EXPECT_EQ(estate->dataIndex, cell.dataIndex);
        EXPECT_NE(estate->Word->text().find("\nx"), std::string::npos) << estate->Word->text();
        const platform::Rect r = cell.object->Get<platform::UiRect>()->screenRect();
        EXPECT_TRUE(platform::Mask::Shows(*estate, {r.x + r.width / 2, r.y + r.height / 2})) << cell.dataIndex;
      }
    }
    // Each page's own close button hides it.
    platform::SceneObject* close = content::PlayerInput::FindByPath(c.close);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(content::PlayerInput::IsOnTop(*close));
    ASSERT_TRUE(content::PlayerInput::PressButton(*close));
    Frames(3);
    EXPECT_FALSE(c.page()->activeSelf());
    ASSERT_TRUE(content::PlayerInput::PressButton(*tab));
    Frames(60);
  }
  // The big map's open first city opens the info page through a tap.
  ASSERT_TRUE(content::PlayerInput::PressButton("BigMapTab"));
  Frames(10);
  ASSERT_EQ(screen->pointList.size(), 10u);
  platform::SceneObject& first = screen->pointList.at(1)->object();
  ASSERT_TRUE(content::PlayerInput::IsOnTop(first));
  ASSERT_TRUE(content::PlayerInput::PressButton(first));
  Frames(60);
  EXPECT_TRUE(screen->isCityInfo);
  EXPECT_TRUE(screen->cityInfoPage->object().activeInHierarchy());
  EXPECT_EQ(screen->cityInfoPage->casheCity.get(), game::StaticHelper::GetUserProfile()->getUserCityMap()->at(1).get());
  // The skill page made its balls from its template.
  EXPECT_EQ(static_cast<int>(screen->SkillPage->ball_List.size()), game::SkillPageScript::kBalls);
  platform::SceneObject* exit = content::PlayerInput::FindByPath("MapExit");
  ASSERT_NE(exit, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*exit));
  Frames(90);
  EXPECT_FALSE(screen->Scaler->object().activeSelf());

  // The building popup buys through its button and closes through its exit.
  auto* buyer = game::BuildingBuyer::GetInstance().get();
  ASSERT_NE(buyer, nullptr);
  auto shop = game::StaticHelper::GetCityBuilding(1, 0);
  ASSERT_EQ(shop->getLevel(), 0);
  game::StaticHelper::AddCoinValue(10000);
  buyer->Setup(shop);
  Frames(60);
  platform::SceneObject* buy = content::PlayerInput::FindByPath("BuyBtn");
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*buy));
  ASSERT_TRUE(content::PlayerInput::PressButton(*buy));
  Frames(3);
  EXPECT_EQ(game::StaticHelper::GetCityBuilding(1, 0)->getLevel(), 1);
  ASSERT_TRUE(content::PlayerInput::PressButton("BuyerExit"));
  Frames(60);
  EXPECT_FALSE(buyer->Scaler->object().activeSelf());
}

// The town's 3D shop interiors start switched off, their camera too; going
// into one shows only it, with the camera on its spot.
TEST_F(TownSceneWiring, TheShopInteriorsArePlacedSwitchedOffAndTakeTheCameraInsideOne) {
  game::NewShopScript* shops = game::NewShopScript::GetInstance().get();
  ASSERT_NE(shops, nullptr);
  ASSERT_EQ(shops->TheShop.size(), 2u);
  ASSERT_EQ(shops->TheCamPos.size(), 2u);
  ASSERT_TRUE(shops->TheCam && shops->TheShopGroup);
  EXPECT_TRUE(shops->TheShopGroup->activeSelf());
  EXPECT_FALSE(shops->TheCam->activeSelf());
  for (const auto& inside : shops->TheShop) EXPECT_FALSE(inside->activeSelf());

  shops->GoIntoShop(1);
  EXPECT_FALSE(shops->TheShop[0]->activeSelf());
  EXPECT_TRUE(shops->TheShop[1]->activeSelf());
  EXPECT_TRUE(shops->TheCam->activeInHierarchy());
  EXPECT_EQ(shops->TheCam->transform().parent(), &shops->TheCamPos[1]->transform());
  EXPECT_LT((shops->TheCam->transform().position() - shops->TheCamPos[1]->transform().position()).magnitude(), 1e-4f);

  shops->ExitShop();
  EXPECT_FALSE(shops->TheCam->activeSelf());
  EXPECT_FALSE(shops->TheShop[1]->activeSelf());
  EXPECT_EQ(shops->TheCam->transform().parent(), &shops->TheShopGroup->transform());
}

}  // namespace

namespace {

// A level-up opens its popup over the stage HUD; its close takes a tap at its
// centre once the popup has slid in, and the street is reachable again after it.
TEST_F(TownSceneWiring, ALevelUpsPopupLiesOverTheStageHudAndClosesOnATapOfItsClose) {
  auto* popup = game::LvUpUnlockScript::GetInstance().get();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->Whole && popup->Scaler);
  const int32_t level = game::StaticHelper::GetUserProfile()->getUserLevel();
  game::StaticHelper::AddExpValue(game::VelkFormula::GetNextLevelUpExp() + 1);
  ASSERT_EQ(game::StaticHelper::GetUserProfile()->getUserLevel(), level + 1);
  Frames(60);  // the slide in
  ASSERT_TRUE(popup->Whole->activeInHierarchy());
  // The whole panel lies over the stage HUD: no point of it picks the HUD
  // (the town's tutorial question may still lie over both).
  auto* stageHud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(stageHud, nullptr);
  const platform::Rect panel = popup->Scaler->screenRect();
  int onPopup = 0;
  for (float fx = 0.05f; fx < 1; fx += 0.1f)
    for (float fy = 0.05f; fy < 1; fy += 0.1f) {
      platform::SceneObject* hit = platform::UiEvents::PickUi({panel.x + fx * panel.width, panel.y + fy * panel.height});
      bool inHud = false, inPopup = false;
      for (platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        inHud = inHud || &t->object() == &stageHud->object();
        inPopup = inPopup || &t->object() == popup->Whole.get();
      }
      EXPECT_FALSE(inHud) << "at " << fx << ", " << fy << ": " << hit->name();
      onPopup += inPopup;
    }
  EXPECT_GT(onPopup, 20);
  platform::Transform* closeAt = popup->Scaler->object().transform().Find("Close");
  ASSERT_NE(closeAt, nullptr);
  platform::SceneObject* close = &closeAt->object();
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*close));
  const platform::Rect closeRect = close->Get<platform::UiRect>()->screenRect();
  EXPECT_EQ(platform::UiEvents::PickUi({closeRect.x + closeRect.width / 2, closeRect.y + closeRect.height / 2}), close);
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  Frames(60);  // the slide out
  EXPECT_FALSE(popup->Whole->activeSelf());
  // The street's map button takes taps again.
  platform::SceneObject* mapButton = content::PlayerInput::FindByPath("TownMapBtn");
  ASSERT_NE(mapButton, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*mapButton));
}

}  // namespace

namespace {

// A map boss's cut-in: once its card has slid in, its button takes a tap, the
// camera flies back to the player and the fight may start.
TEST_F(TownSceneWiring, TheBossCutInsButtonTakesATapAndLetsTheFightStart) {
  auto* cut = game::CutSceneScript::GetInstance().get();
  ASSERT_NE(cut, nullptr);
  ASSERT_TRUE(cut->BossHead_UI && cut->BossHead_btn);
  cut->canStartMission = false;
  cut->OpenBossHead(11);
  Frames(120);  // the card's slide
  ASSERT_TRUE(cut->BossHead_UI->object().activeInHierarchy());
  platform::SceneObject& button = cut->BossHead_btn->object();
  ASSERT_TRUE(content::PlayerInput::IsOnTop(button));
  ASSERT_TRUE(content::PlayerInput::PressButton(button));
  Frames(240);  // the camera's flight back
  EXPECT_FALSE(cut->BossHead_UI->object().activeSelf());
  EXPECT_TRUE(cut->canStartMission);
}

}  // namespace

namespace {

// At the wheel the HUD's driving group shows: a finger held on the
// accelerator drives the car on and its release lets it go, the brake the
// same, and the car camera button turns a view the pad had turned back over
// the bonnet.
TEST_F(TownSceneWiring, AtTheWheelThePedalsReachTheDrivingModelAndTheCarCameraButtonTurnsTheViewBack) {
  // Past the opening story, whose panels lie over the HUD.
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);  // the town's map and its car
  auto* car = game::CarController::GetInstance().get();
  ASSERT_NE(car, nullptr);
  car->object().SetActive(true);
  car->carMode = game::VehicleMode::PlayerDriving;
  Frames(2);
  auto* driver = game::DriverScript::GetInstance().get();
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* player = game::PlayerController::GetInstance().get();
  ASSERT_NE(driver, nullptr);
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(player, nullptr);
  car->GetIntoCar();
  Frames(30);
  ASSERT_TRUE(player->GetIsDrivingCar());
  ASSERT_TRUE(hud->CarDrivingBtn && hud->CarDrivingBtn->activeInHierarchy());
  auto centre = [](platform::SceneObject& o) {
    const platform::Rect r = o.Get<platform::UiRect>()->screenRect();
    return platform::Vec2{r.x + r.width / 2, r.y + r.height / 2};
  };
  constexpr int32_t kFinger = 5;
  for (platform::SceneObject* pedal : {hud->Car_Step.get(), hud->Car_Brake.get()}) {
    ASSERT_NE(pedal, nullptr);
    // A finger on its middle lands on the pedal, nothing over it.
    ASSERT_EQ(platform::UiEvents::PickUi(centre(*pedal)), pedal) << pedal->name();
    platform::Input::PressTouch(kFinger, centre(*pedal));
    Frames(60);
    const bool accelerator = pedal == hud->Car_Step.get();
    EXPECT_TRUE(accelerator ? driver->stepping : driver->braking) << pedal->name();
    if (accelerator) {
      EXPECT_GT(driver->speed, 3.0f);
    }
    platform::Input::ReleaseTouch(kFinger);
    Frames(2);
    EXPECT_FALSE(driver->stepping || driver->braking) << pedal->name();
  }
  platform::Transform* camButton = hud->CarDrivingBtn->transform().Find("CarCamBtn");
  ASSERT_NE(camButton, nullptr);
  platform::SceneObject* turn = player->RotateBody.get();
  ASSERT_NE(turn, nullptr);
  turn->transform().SetLocalEulerAngles({0, 40, 0});
  ASSERT_TRUE(content::PlayerInput::PressButton(camButton->object()));
  Frames(30);  // the turn back
  const float yaw = turn->transform().localEulerAngles().y;
  EXPECT_LT(std::min(std::abs(yaw), std::abs(360 - yaw)), 0.5f);
}

}  // namespace
