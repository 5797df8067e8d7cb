/*
 * Builds the scene in which a test can make, tour, start and finish a town mission. SetUp
 * registers templates and texts first, then hangs the soldier, order paper and vehicle on the
 * spawner, and creates the mission director last because it copies those references. The static
 * helpers reach into the live user profile, so a value written through them is what the director
 * reads next. Make and MakeAndStart drive the usual path: an id goes into a slot, the director
 * builds from that slot, time runs through the tour, and the banner's button starts the mission.
 */
#pragma once
// A town mission's world over the stage run's: the content templates of the
// soldiers, vehicles, mission points and boss arenas, a map point holder on
// the first town's ground, the camera director, the banners' canvas and the
// mission director with the registry's templates.
#include <string>

#include "city/CharacterContent.h"
#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/actors/SoldierContent.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/town/TownMissionsContent.h"

namespace game::testing {

using K = UserKey::StageProgressType;

class TownMissionTest : public RunTest {
 protected:
  // The order matters: templates must be registered before LoadTemplate asks for them, and the
  // spawner's fields must be filled before the director takes them over.
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterShooterRunTemplates();
    content::RegisterStageActorTemplates();
    content::RegisterCharacterTemplates();
    content::RegisterTownMissions();
    // The texts feed exact comparisons in the tests: with a target of 12, the first becomes "12
    // enemies left" on the progress line.
    for (auto [id, text] : std::initializer_list<std::pair<int32_t, const char*>>{
             {13000001, "<Target> enemies left"}, {13000002, "<Target> cars left"}, {15000001, "Time"},
             {15000002, "Shots per kill"}, {1049, "Coins"}, {16400000, "Shops on foot"}, {16400005, "Street fight"},
             {16400020, "Boss fight"}})
      GameLanguageManager::languageMap[id] = text;
    for (int32_t id : {12000000, 12000006, 12000007, 12000010, 12000011, 12000016})
      GameLanguageManager::languageMap[id] = "Stay " + std::to_string(id);
    for (int32_t city = 1; city <= 10; ++city) GameLanguageManager::languageMap[50000 + city] = "Town " + std::to_string(city);
    // Fills only the gaps for types 0 to 13, so the names set above for types 0 and 5 survive. The
    // boss title at 16400020 lies outside this range and has to be set by hand.
    for (int32_t type = 0; type < 14; ++type)
      if (!GameLanguageManager::languageMap.count(16400000 + type))
        GameLanguageManager::languageMap[16400000 + type] = "Mission " + std::to_string(type);
    // The soldier and the vehicle below are switched off because they are patterns to build from,
    // not actors in the street.
    auto& soldier = content::BuildSoldier(platform::SceneObject::Create("EnemyChar_NPC", &spawner->object()));
    soldier.SetActive(false);
    spawner->EnemyChar_NPC = soldier;
    spawner->OrderPaper = content::BuildOrderPaper(spawner->object());
    soldier.Get<NPCScript>()->OrderPaper = spawner->OrderPaper;
    auto& vehicle = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kVehicleTemplate)),
                                    &spawner->object().transform());
    vehicle.SetActive(false);
    spawner->Vehicle_pf = vehicle;
    auto& ground = platform::SceneObject::Create("Ground");
    content::AddStageMapPoints(ground, 1);
    holder = MapDataHolder::GetInstance().get();
    player->TheCam = platform::SceneObject::Create("PlayerCam");
    player->TheOutlookBody = platform::SceneObject::Create("OutlookBody");
    player->MoveBody = platform::SceneObject::Create("PlayerBody");
    // The object stays off while its component is added and its carrier assigned, so whatever runs
    // on activation already finds Carryer_Cam. The director below is built in the same way.
    auto& camObj = platform::SceneObject::Create("Director");
    camObj.SetActive(false);
    auto& carrier = platform::SceneObject::Create("Carrier", &camObj);
    cam = &camObj.Add<BetterCameraManager>();
    cam->Carryer_Cam = carrier;
    camObj.SetActive(true);
    auto& cutObj = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kCutSceneTemplate)));
    cutObj.SetActive(true);
    cut = cutObj.Get<CutSceneScript>();
    auto& o = platform::SceneObject::Create("Missions");
    o.SetActive(false);
    director = &o.Add<CityMissionScript>();
    director->EnemyChar_NPC = spawner->EnemyChar_NPC;
    director->OrderPaper = spawner->OrderPaper;
    director->Vehicle_pf = spawner->Vehicle_pf;
    o.SetActive(true);
    Frames(1);
  }

  // Returns the profile's own record, not a copy, so setting a value on it changes the state under
  // test.
  static UserCity& City(int32_t id) { return *At(*StaticHelper::GetUserProfile()->getUserCityMap(), id, "cities"); }
  static UserSetting& Slot(int32_t city, int32_t slot) { return *At(*City(city).getMissionMap(), slot, "slots"); }
  static UserShop& Building(int32_t city, int32_t j) { return *StaticHelper::GetCityBuilding(city, j); }
  static int32_t Setting(int32_t id) { return StaticHelper::GetUserSetting(id)->getIntValue(); }
  // A normal mission id below 9 (city 1) of the given type, or -1.
  static int32_t IdOfType(int32_t type) {
    for (int32_t id = 1; id < 9; ++id)
      if (CityMissionScript::GetMissionTypeById(id) == type) return id;
    return -1;
  }
  // Mission `id` in city 1's slot 0, made behind the black and toured.
  void Make(int32_t id) {
    // The director gets the slot itself rather than the id, and a later win or loss shows in that
    // same slot.
    Slot(1, 0).setIntValue(id);
    director->MakeMission(Slot(1, 0));
  }
  // Made, toured and started from the banner.
  void MakeAndStart(int32_t id) {
    // Forty seconds of game time cover the tour. A failed ASSERT here leaves only this helper, not
    // the calling test, so a caller that depends on the start should check the director's state
    // itself.
    Make(id);
    Seconds(40);
    ASSERT_TRUE(cut->canStartMission);
    cut->PressStartMission();
  }
  std::string Progress() const { return hud->Progress.get()->text(); }

  // Borrowed pointers into the scene, set in SetUp; null until then.
  MapDataHolder* holder = nullptr;
  BetterCameraManager* cam = nullptr;
  CutSceneScript* cut = nullptr;
  CityMissionScript* director = nullptr;
};

}  // namespace game::testing
