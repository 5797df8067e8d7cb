// The town stands' content: every city ground carries the holder with its
// places, and the shooter world's scene gets the two popups.
#include "shooter/town/TownStandsContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "profile/UserKey.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/LvUpUnlockScript.h"
#include "shooter/town/TownMapsContent.h"
#include "shooter/worldmap/MissionOpenerScript.h"
#include "world/StageGrounds.h"

namespace game::testing {
namespace {

// Registers the city grounds on top of the run's scene. The tests then look at the templates
// themselves, at a copy of one, at a full map build and at the popups.
class TownStandsContent : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterStageGrounds();
  }
};

TEST_F(TownStandsContent, EveryCityGroundHoldsItsStandPlaces) {
  for (int32_t town = 1; town <= 10; ++town) {
    auto pf = platform::Assets::LoadTemplate(std::string(ResourcePaths::kCityGroundPrefix) + std::to_string(town));
    ASSERT_NE(pf.get(), nullptr) << town;
    // The flag includes inactive objects, which matters because a template may be switched off.
    auto* holder = pf->GetInChildren<CityObjectScript>(true);
    ASSERT_NE(holder, nullptr) << town;
    // The anchors are checked through their addresses, so one loop covers the ten fields; a
    // failure names the town but not the field.
    for (auto* anchor : {&holder->Casino_Entrance, &holder->Motel_Entrance, &holder->Weed_Entrance,
                         &holder->Salon_Entrance, &holder->Weapon_Entrance, &holder->LandScape_Entrance,
                         &holder->Car_Entrance, &holder->FoodCart, &holder->Car_Pos, &holder->PlayerLogin_Point})
      EXPECT_TRUE(*anchor) << town;
    ASSERT_EQ(holder->MissionNPC.size(), static_cast<size_t>(content::kTownGiverPlaces));
    // The town map's own places, not copies of them.
    for (int i = 0; i < content::kTownGiverPlaces; ++i)
      EXPECT_EQ(holder->MissionNPC[static_cast<size_t>(i)]->name(), std::string(content::kStandPlacePrefix) + std::to_string(i));
    // Walks the whole tree with an explicit stack and counts objects by name. Exactly one login
    // point may exist, so a holder that brought its own beside the map's would give 2 and fail.
    int logins = 0;
    std::vector<platform::Transform*> open{&pf->transform()};
    while (!open.empty()) {
      auto* t = open.back();
      open.pop_back();
      if (t->object().name() == BigMapCenter::kPlayerLoginPoint) ++logins;
      for (auto* c : t->children()) open.push_back(c);
    }
    EXPECT_EQ(logins, 1) << town;
  }
}

TEST_F(TownStandsContent, ACopiedMapSetsUpItsStandsFromTheProfile) {
  // The director comes first because the holder builds its stands from the director's stand
  // pattern. The pattern is switched off, so a visible stand later is one that Setup turned on.
  auto& missionObj = platform::SceneObject::Create("Missions");
  auto* missions = &missionObj.Add<CityMissionScript>();
  auto& stand = platform::SceneObject::Create("Stand", &missionObj);
  stand.Add<NPCStandScript>();
  stand.SetActive(false);
  missions->EnemyChar_NPC_Stand = stand;
  auto pf = platform::Assets::LoadTemplate(std::string(ResourcePaths::kCityGroundPrefix) + "1");
  auto& map = platform::Clone(*pf);
  map.SetActive(true);
  auto* holder = CityObjectScript::GetInstance().get();
  ASSERT_NE(holder, nullptr);
  // The instance has to be the holder inside the copied map, not the one in the template;
  // otherwise Setup would fill places that are not in the scene.
  EXPECT_EQ(holder, map.GetInChildren<CityObjectScript>(true));
  holder->Setup();
  // A new profile: the weapon shop and the food cart, and the first mission's giver.
  ASSERT_TRUE(holder->Weapon_Stand);
  EXPECT_TRUE(holder->Weapon_Stand->object().activeSelf());
  EXPECT_TRUE(holder->FoodCart_Stand->object().activeSelf());
  // The casino stand is created but hidden: a place the profile has not opened keeps its stand,
  // switched off.
  EXPECT_FALSE(holder->Casino_Stand->object().activeSelf());
  ASSERT_TRUE(holder->MissionNPC_Stand[0]);
  EXPECT_TRUE(holder->MissionNPC_Stand[0]->object().activeSelf());
  // The giver carries its place number as its name, so the one at place 0 is "0".
  EXPECT_EQ(holder->MissionNPC_Stand[0]->object().name(), "0");
}

TEST_F(TownStandsContent, AMapBuildSetsUpThatTownsStands) {
  auto& missionObj = platform::SceneObject::Create("Missions");
  auto& missions = missionObj.Add<CityMissionScript>();
  auto& stand = platform::SceneObject::Create("Stand", &missionObj);
  stand.Add<NPCStandScript>();
  stand.SetActive(false);
  missions.EnemyChar_NPC_Stand = stand;
  // The locked text and the ten town names must be there before the map centre is created and runs
  // its first frame.
  GameLanguageManager::languageMap[BigMapCenter::kLockedTextId] = "Locked";
  for (int32_t t = 1; t <= 10; ++t) GameLanguageManager::languageMap[50000 + t] = "Town" + std::to_string(t);
  auto& town = platform::SceneObject::Create("Town").Add<BigMapCenter>();
  Frames(1);
  // Grid position 4 is town 9, whose records the stands read.
  StaticHelper::GetUserSetting(UserKey::Tutor_Business)->setIntValue(1);
  // The two records are set to disagree on purpose. Town 9's building is open at level 0 and town
  // 4's is locked at -1, so reading by grid position instead of town number would leave the motel
  // stand hidden.
  StaticHelper::GetCityBuilding(9, 1)->setLevel(0);
  StaticHelper::GetCityBuilding(4, 1)->setLevel(-1);
  town.MakeMap(4);
  auto* holder = CityObjectScript::GetInstance().get();
  ASSERT_NE(holder, nullptr);
  // The holder must belong to the city the run has just built, not to a map left from before.
  EXPECT_EQ(&holder->TheWhole->transform(), &run->CurrentCity->transform());
  ASSERT_TRUE(holder->Motel_Stand);
  EXPECT_TRUE(holder->Motel_Stand->object().activeSelf());
  ASSERT_EQ(holder->MissionNPC_Stand.size(), 4u);
}

TEST_F(TownStandsContent, TheShooterSceneGetsBothPopupsHidden) {
  auto& root = platform::SceneObject::Create("Root");
  // The director has to exist before the popups are placed, since the placement hands it the stand
  // pattern checked below.
  auto& missions = platform::SceneObject::Create("Missions", &root).Add<CityMissionScript>();
  content::PlaceTownPopups(root);
  // Without a registered figure a bare stand stands in, kept hidden.
  ASSERT_TRUE(missions.EnemyChar_NPC_Stand);
  EXPECT_FALSE(missions.EnemyChar_NPC_Stand->activeSelf());
  EXPECT_NE(missions.EnemyChar_NPC_Stand->Get<NPCStandScript>(), nullptr);
  auto* opener = MissionOpenerScript::GetInstance().get();
  auto* lvUp = LvUpUnlockScript::GetInstance().get();
  ASSERT_NE(opener, nullptr);
  ASSERT_NE(lvUp, nullptr);
  // Both popups are found through their instances though their visible parts are off: the
  // component's object stays on, and only the part under it is hidden.
  EXPECT_FALSE(opener->Scaler->object().activeSelf());
  EXPECT_EQ(opener->Hints.size(), 2u);
  EXPECT_FALSE(lvUp->Whole->activeSelf());
  EXPECT_EQ(lvUp->Item_List.size(), 5u);

  // The new profile's first mission shows in the popup.
  opener->Setup(0);
  EXPECT_TRUE(opener->Scaler->object().activeSelf());
  EXPECT_EQ(opener->Reward->text(), "100");
  lvUp->Setup(3);
  // The popup allows leaving only after a short delay, which 0.7 seconds is enough to pass.
  Seconds(0.7f);
  EXPECT_TRUE(lvUp->canExit);
}

}  // namespace
}  // namespace game::testing
