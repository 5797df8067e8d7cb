// The 3D base (the car park model, shop lights, clerks' modes, the street's
// loops) and the profile page with its estates.
#include <gtest/gtest.h>

#include "BaseFixture.h"
#include "platform/core/Assets.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/UiRect.h"
#include "rules/VelkFormula.h"
#include "profile/UserCity.h"
#include "shooter/base/EstateCell.h"
#include "shooter/base/EstateController.h"
#include "shooter/base/ProfilePageScript.h"
#include "shooter/base/TheBaseScript.h"

namespace game {
namespace {

using platform::SceneObject;

class BaseScene : public testing::BaseState {
 protected:
  // The park starts with car_1 and a matching currentCarIndex, so asking for index 1 means no
  // change. The model's unusual position and scale make it visible whether a new model takes them
  // over. Five clerks stand for shops 0 to 4; number 5, the car park, has none.
  void SetUp() override {
    BaseState::SetUp();
    auto& obj = SceneObject::Create("TheBase");
    base = &obj.Add<TheBaseScript>();
    base->CarPark = SceneObject::Create("CarPark", &obj);
    auto& car = SceneObject::Create("car_1", &*base->CarPark);
    car.transform().SetLocalPosition({1, 2, 3});
    car.transform().SetLocalScale({2, 2, 2});
    base->TheCar = car;
    base->currentCarIndex = 1;
    for (int32_t i = 0; i < 5; ++i)
      base->StaffAgent.emplace_back(SceneObject::Create("Clerk", &obj).Add<platform::NavAgent>());
  }
  // Works on a copy of an owned vehicle, so changing the index leaves the profile's own item as it
  // was.
  void DriveCarOfIndex(int32_t index) {
    auto car = std::make_shared<UserWeapon>();
    car->copyFrom(Item(5).get());
    car->setIndex(index);
    StaticHelper::SetUserCar(car);
  }
  TheBaseScript* base = nullptr;
};

TEST_F(BaseScene, TheCarParkSwapsTheModelOnlyForAnotherIndexInTheSamePose) {
  // The new model is loaded by a path built from the car's index, so a template must be registered
  // for index 3 before SetupCar asks for it.
  platform::Assets::RegisterTemplate("Prefabs/Car/car_3", [](SceneObject& root) { root.SetName("car_3"); });
  platform::SceneObject* first = base->TheCar.get();
  DriveCarOfIndex(1);
  base->SetupCar();
  // Comparing the object itself, not its name, shows that no new model was built for the same
  // index.
  EXPECT_EQ(base->TheCar.get(), first);
  DriveCarOfIndex(3);
  base->SetupCar();
  ASSERT_NE(base->TheCar.get(), first);
  EXPECT_EQ(base->currentCarIndex, 3);
  EXPECT_EQ(base->TheCar->name(), "car_3");
  EXPECT_EQ(base->TheCar->transform().localPosition(), (platform::Vec3{1, 2, 3}));
  EXPECT_EQ(base->TheCar->transform().localScale(), (platform::Vec3{2, 2, 2}));
  EXPECT_EQ(base->TheCar->transform().parent(), &base->CarPark->transform());
  // The old car is still a child until its removal takes effect, so a frame passes before the
  // children are counted.
  StepSeconds(0.02f);
  EXPECT_EQ(base->CarPark->transform().childCount(), 1);
}

TEST_F(BaseScene, ShopLightsFollowTheClerksAndTheCarParkIsAlwaysOpen) {
  base->CloseShopLight(2);
  EXPECT_FALSE(base->GetShopLight(2));
  EXPECT_FALSE(base->StaffAgent[2]->object().activeSelf());
  base->OpenShopLight(2);
  EXPECT_TRUE(base->GetShopLight(2));
  // Index 5 is lit although no clerk stands behind it, while 6 is no shop at all and reads as
  // dark.
  EXPECT_TRUE(base->GetShopLight(5));
  EXPECT_FALSE(base->GetShopLight(6));
  // Modes of a shop without a clerk, or of no shop, change nothing.
  base->StaffSellingMode(5);
  base->StaffWalkingMode(-1);
  for (auto& a : base->StaffAgent) EXPECT_FALSE(a->isStopped());
  // Selling mode stops the clerk and takes turning away from the agent. Walking mode has to undo
  // both, or the clerk would walk without turning.
  base->StaffSellingMode(1);
  EXPECT_TRUE(base->StaffAgent[1]->isStopped());
  EXPECT_FALSE(base->StaffAgent[1]->updateRotation());
  base->StaffWalkingMode(1);
  EXPECT_FALSE(base->StaffAgent[1]->isStopped());
  EXPECT_TRUE(base->StaffAgent[1]->updateRotation());
}

TEST_F(BaseScene, TheStreetMakesCarsOnlyWhileShownAndKeepsItsLoopsGoing) {
  auto& street = SceneObject::Create("Street");
  base->HappyCar_Parent = street;
  auto& pf = SceneObject::Create("HappyCar", &street);
  // The car prefab lives in the street itself, so it is kept inactive and only its copies are
  // seen.
  pf.SetActive(false);
  base->HappyCar_pf = pf;
  for (int32_t i = 0; i < 4; ++i) {
    auto& p = SceneObject::Create("P", &street);
    // Points 0 and 2 lie at x = -50, points 1 and 3 at x = 50, each with z equal to its index, so
    // a start position tells which point was used.
    p.transform().SetPosition({i % 2 == 0 ? -50.0f : 50.0f, 0, static_cast<float>(i)});
    base->HappyCar_Point[i] = p;
  }
  base->Switch(false);
  base->MakeLeftCar();
  EXPECT_TRUE(base->CatList.empty());
  // A hidden street makes no car but still books the next run. Without that the loop would end for
  // good the first time the street is hidden.
  EXPECT_TRUE(base->IsScheduled("MakeLeftCar"));
  base->Switch(true);
  // The booked run is cancelled so that it can't add a car of its own to the count that follows.
  base->Unschedule("MakeLeftCar");
  base->MakeRightCar();
  ASSERT_EQ(base->CatList.size(), 1u);
  platform::Ref<SceneObject> car = base->CatList[0];
  // A car made by MakeRightCar starts at point 2, on the side with negative x.
  EXPECT_EQ(car->transform().position(), (platform::Vec3{-50, 0, 2}));
  base->Unschedule("MakeRightCar");
  StepSeconds(TheBaseScript::kCarSeconds + 0.1f);
  // Arrived: out of the list and destroyed (the first frame's set-up started new loops).
  EXPECT_FALSE(car);
  // Checks each entry instead of an empty list, because the restarted loops may have added cars in
  // the meantime.
  for (auto& c : base->CatList) EXPECT_NE(c, car);
}

// ---- the profile page -------------------------------------------------------------------------

TEST_F(BaseScene, TheProfilePageShowsStandingAndOwnedBuildingsByKind) {
  for (int32_t k = 0; k < 5; ++k) GameLanguageManager::languageMap[16000000 + k] = "kind" + std::to_string(k);
  auto& obj = SceneObject::Create("Profile");
  auto& page = obj.Add<ProfilePageScript>();
  page.Exp_txt = SceneObject::Create("Exp", &obj).Add<platform::Label>();
  page.Exp_bar = SceneObject::Create("Bar", &obj).Add<platform::Image>();
  page.Income = SceneObject::Create("Income", &obj).Add<platform::Label>();
  auto& view = SceneObject::Create("List", &obj);
  // The view is 1000 wide and a cell 150, so all five kinds (750) fit at once and each has an
  // active cell to read.
  view.Add<platform::UiRect>().SetSize({1000, 100});
  auto& list = view.Add<platform::RecycledList>();
  list.direction = platform::ListDirection::Horizontal;
  auto& tpl = SceneObject::Create("Estate", &obj);
  tpl.Add<platform::UiRect>().SetSize({150, 100});
  auto& cell = tpl.Add<EstateCell>();
  cell.Word = tpl.Add<platform::Label>();
  auto& estates = obj.Add<EstateController>();
  estates.myScroller = list;
  estates.Cell = cell;
  page.controller = estates;

  const auto need = static_cast<int32_t>(VelkFormula::GetNextLevelUpExp());
  // Whole-number division: the label shows need / 4 without a fraction, and the bar is filled to
  // about a quarter.
  up->setUserExp(need / 4);
  // Two owned hotels (one of them in another town) and a salon not bought yet.
  auto& towns = *up->getUserCityMap();
  // A building belongs to its owner only from level 1 on; with level 0 the kind is set but nothing
  // has been bought.
  auto building = [&](int32_t town, int32_t slot, int32_t kind, int32_t level) {
    auto& b = *towns.at(town)->getBuildingMap()->at(slot);
    b.setBuildStatus(kind);
    b.setLevel(level);
  };
  // All levels are cleared first, so buildings the new profile already has can't add to the
  // counts.
  for (auto& [key, town] : towns)
    for (auto& [slot, b] : *town->getBuildingMap()) b->setLevel(0);
  building(1, 0, 1, 1);
  building(2, 3, 1, 2);
  building(1, 1, 3, 0);
  page.Setup();
  EXPECT_EQ(page.Exp_txt->text(), std::to_string(need / 4) + "/" + std::to_string(need));
  EXPECT_NEAR(page.Exp_bar->fillAmount(), static_cast<float>(need / 4) / need, 1e-6);
  std::vector<std::string> words;
  for (auto& a : list.activeCells()) words.push_back(a.object->Get<EstateCell>()->Word->text());
  // Buildings are counted across towns, and their levels are not added up: levels 1 and 2 of kind
  // 1 give x2. Kind 3 stays at x0 because its only building has level 0.
  EXPECT_EQ(words, (std::vector<std::string>{"kind0\nx0", "kind1\nx2", "kind2\nx0", "kind3\nx0", "kind4\nx0"}));
  // The cell used as the template must not stay visible beside its copies.
  EXPECT_FALSE(tpl.activeSelf());
}

}  // namespace
}  // namespace game
