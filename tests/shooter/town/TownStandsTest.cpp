// The town map holder's stands: made at their anchors, shown from the
// building levels, the mission slots and the tutorial gates, and singled
// out by the tours.
#include "shooter/town/CityObjectScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"

namespace game::testing {
namespace {

// SetUp builds the two sides the stands depend on: the mission director with a stand template, and
// the map holder with its anchors. It stops short of holder->Setup(), so a test can still change
// anchors, slots, levels or tutorials before the stands are made.
class TownStands : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& missionObj = platform::SceneObject::Create("Missions");
    missions = &missionObj.Add<CityMissionScript>();
    // The template is a child of the director and is switched off before it is handed over.
    // Without it Setup makes no stands and logs "no stand template", as the last test shows.
    auto& stand = platform::SceneObject::Create("Stand", &missionObj);
    stand.Add<NPCStandScript>();
    stand.SetActive(false);
    missions->EnemyChar_NPC_Stand = stand;
    Frames(1);

    map = &platform::SceneObject::Create("Map");
    holder = &map->Add<CityObjectScript>();
    auto anchor = [this](const char* name) -> platform::Ref<platform::SceneObject> {
      return platform::SceneObject::Create(name, map);
    };
    holder->Casino_Entrance = anchor("Casino");
    holder->Motel_Entrance = anchor("Motel");
    holder->Weed_Entrance = anchor("Weed");
    holder->Salon_Entrance = anchor("Salon");
    holder->Weapon_Entrance = anchor("Weapon");
    holder->LandScape_Entrance = anchor("LandScape");
    holder->Car_Entrance = anchor("Car");
    holder->FoodCart = anchor("Cart");
    // The four giver anchors share one name, so they are told apart by index. That index is also
    // the mission slot and the name given to the stand.
    for (int32_t i = 0; i < 4; ++i) holder->MissionNPC.push_back(anchor("Giver"));
  }

  // This returns a reference into the profile itself, so what a test changes through it is what
  // the stands read at their next check.
  static UserCity& City(int32_t id) { return *At(*StaticHelper::GetUserProfile()->getUserCityMap(), id, "cities"); }
  // Writing a slot changes nothing on the map by itself; the givers follow at the next Setup or
  // CheckMission. An id of -1 stands for an empty slot.
  static void SetSlot(int32_t city, int32_t slot, int32_t id) {
    At(*City(city).getMissionMap(), slot, "slots")->setIntValue(id);
  }
  // Level 0 already counts as open and negative levels as closed. The stand follows at the next
  // Setup or CheckUp.
  static void SetBuilding(int32_t city, int32_t slot, int32_t level) {
    StaticHelper::GetCityBuilding(city, slot)->setLevel(level);
  }
  // The casino stand stays hidden until Tutor_Business is set, and setting that alone does not
  // bring out the car stand. Tests that are about levels or tours pass both, so that no tutorial
  // gate hides a stand they expect.
  static void PassTutorials() {
    StaticHelper::GetUserSetting(UserKey::Tutor_Business)->setIntValue(1);
    StaticHelper::GetUserSetting(UserKey::Tutor_CarLincese)->setIntValue(1);
  }
  // A stand that was never made counts as not shown, which lets Visible run on a holder whose
  // Setup found no template. The test is on the stand's own active flag, not on its parents.
  static bool Shown(const platform::Ref<NPCStandScript>& stand) {
    return stand && stand->object().activeSelf();
  }
  // The names come out in a fixed order, entrances as listed here and then givers by index,
  // whatever order the stands were switched on in. Expected strings must keep to it: with weapon,
  // food and givers 0 and 2 on, the result is "weapon food giver0 giver2".
  std::string Visible() const {
    std::string s;
    for (auto [name, stand] : {std::pair{"casino", &holder->Casino_Stand}, {"motel", &holder->Motel_Stand},
                               {"weed", &holder->Weed_Stand}, {"salon", &holder->Salon_Stand},
                               {"weapon", &holder->Weapon_Stand}, {"car", &holder->Car_Stand},
                               {"landscape", &holder->LandScape_Stand}, {"food", &holder->FoodCart_Stand}})
      if (Shown(*stand)) s += std::string(s.empty() ? "" : " ") + name;
    for (size_t i = 0; i < holder->MissionNPC_Stand.size(); ++i)
      if (Shown(holder->MissionNPC_Stand[i])) s += std::string(s.empty() ? "" : " ") + "giver" + std::to_string(i);
    return s;
  }

  CityMissionScript* missions = nullptr;
  platform::SceneObject* map = nullptr;
  CityObjectScript* holder = nullptr;
};

TEST_F(TownStands, EveryAnchorGetsOneStandOfItsKindInPlace) {
  // One anchor is turned and another scaled before the build, so the checks below can tell a stand
  // that follows its anchor from one placed on its own.
  holder->FoodCart->transform().SetRotation(platform::Quat::Euler(0, 90, 0));
  holder->Weapon_Entrance->transform().SetLocalScale({2, 2, 2});
  holder->Setup();
  // The table copies the stand references, so it has to be filled after Setup; before that they
  // are empty.
  struct Case {
    platform::Ref<NPCStandScript> stand;
    platform::Ref<platform::SceneObject> anchor;
    UserKey::StandNPCType::Value kind;
  } cases[] = {{holder->Casino_Stand, holder->Casino_Entrance, UserKey::StandNPCType::Casino},
               {holder->Motel_Stand, holder->Motel_Entrance, UserKey::StandNPCType::Motel},
               {holder->Weed_Stand, holder->Weed_Entrance, UserKey::StandNPCType::Weed},
               {holder->Salon_Stand, holder->Salon_Entrance, UserKey::StandNPCType::Salon},
               {holder->Weapon_Stand, holder->Weapon_Entrance, UserKey::StandNPCType::WeaponShop},
               {holder->LandScape_Stand, holder->LandScape_Entrance, UserKey::StandNPCType::LandScape},
               {holder->Car_Stand, holder->Car_Entrance, UserKey::StandNPCType::CarShop},
               {holder->FoodCart_Stand, holder->FoodCart, UserKey::StandNPCType::MeatNPC}};
  for (const auto& c : cases) {
    ASSERT_TRUE(c.stand) << c.anchor->name();
    EXPECT_EQ(c.stand->npcType, c.kind);
    EXPECT_EQ(c.stand->transform().parent(), &c.anchor->transform());
    EXPECT_EQ(c.stand->transform().localPosition(), platform::Vec3(0, 0, 0));
    // The local scale stays 1 even under the weapon anchor scaled by 2, so the stand grows with
    // its anchor instead of undoing the scale.
    EXPECT_EQ(c.stand->transform().localScale(), platform::Vec3(1, 1, 1));
  }
  // The turn is read in world space: a yaw of 90 can only come from the anchor. The tolerance
  // covers the rounding of angles read back from a quaternion.
  EXPECT_NEAR(holder->FoodCart_Stand->transform().eulerAngles().y, 90, 1e-3);
  ASSERT_EQ(holder->MissionNPC_Stand.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(holder->MissionNPC_Stand[i]);
    EXPECT_EQ(holder->MissionNPC_Stand[i]->object().name(), std::to_string(i));
    EXPECT_EQ(holder->MissionNPC_Stand[i]->npcType, UserKey::StandNPCType::MissionNPC);
  }

  // A second build keeps the entrance stands and makes the givers anew.
  auto firstWeapon = holder->Weapon_Stand;
  holder->Setup();
  EXPECT_EQ(holder->Weapon_Stand, firstWeapon);
  EXPECT_EQ(holder->Weapon_Entrance->transform().childCount(), 1);
  // The entrance count can be read at once because that stand was kept. The replaced givers are
  // counted after a frame, when the old ones must be gone and one child is left.
  Frames(1);
  EXPECT_EQ(holder->MissionNPC[2]->transform().childCount(), 1);
  EXPECT_EQ(holder->MissionNPC_Stand[2]->transform().parent(), &holder->MissionNPC[2]->transform());
}

TEST_F(TownStands, BuildingStandsFollowTheirBuildingLevel) {
  PassTutorials();
  holder->Setup();
  // The four levels straddle the limit: -2 and -1 hide the motel stand, 0 and 1 show it. No
  // BigMapCenter exists yet, and the levels of town 1 are the ones that count.
  for (int32_t level : {-2, -1, 0, 1}) {
    SetBuilding(1, 1, level);
    holder->CheckUp();
    EXPECT_EQ(Shown(holder->Motel_Stand), level >= 0) << level;
  }
  // The stands read the current town's buildings.
  SetBuilding(1, 3, 0);
  // Slot 3 gets opposite levels in towns 1 and 3, so the salon stand must change when
  // CurrentCityId does, with no level touched in between.
  SetBuilding(3, 3, -1);
  auto& center = platform::SceneObject::Create("Town").Add<BigMapCenter>();
  center.CurrentCityId = 3;
  holder->CheckUp();
  EXPECT_FALSE(Shown(holder->Salon_Stand));
  center.CurrentCityId = 1;
  holder->CheckUp();
  EXPECT_TRUE(Shown(holder->Salon_Stand));
}

TEST_F(TownStands, CasinoAndCarStandsWaitForTheirTutorials) {
  // The casino's building is open from the start, which leaves the tutorial as the reason its
  // stand is hidden. Weapon and food show although no level was set and no tutorial passed.
  SetBuilding(1, 0, 0);
  holder->Setup();
  EXPECT_FALSE(Shown(holder->Casino_Stand));
  EXPECT_FALSE(Shown(holder->Car_Stand));
  EXPECT_TRUE(Shown(holder->Weapon_Stand));
  EXPECT_TRUE(Shown(holder->FoodCart_Stand));
  StaticHelper::GetUserSetting(UserKey::Tutor_Business)->setIntValue(1);
  holder->CheckUp();
  EXPECT_TRUE(Shown(holder->Casino_Stand));
  EXPECT_FALSE(Shown(holder->Car_Stand));
}

TEST_F(TownStands, GiversShowTheirSlotsMissionKind) {
  // A fifth anchor is added while slots are filled for four givers; Setup must cope with it, and
  // no "giver4" may show.
  holder->MissionNPC.push_back(platform::SceneObject::Create("FifthGiver", map));
  // The ids cover an ordinary mission (12), an empty slot (-1), a boss fight (10021) and another
  // negative value (-999), which hides its giver just as -1 does.
  for (auto [slot, id] : {std::pair{0, 12}, {1, -1}, {2, 10021}, {3, -999}}) SetSlot(1, slot, id);
  holder->Setup();
  EXPECT_EQ(Visible(), "weapon food giver0 giver2");
  // The array is indexed by giver kind, 1 to 3, with a blank at 0. The boss kind is 10000 and
  // would run past the end, so slot 2 is compared with its tag directly.
  const std::string_view tagOfKind[] = {"", UserKey::Tag_Mission_Rob, UserKey::Tag_Mission_Car,
                                        UserKey::Tag_Mission_Kill};
  // The expected kind is worked out with the same mapping the holder offers, so this checks that
  // tag and mapping agree, not which kind mission 12 is.
  const int32_t kind = CityObjectScript::missionTypeToIcon(CityMissionScript::GetMissionTypeById(12));
  EXPECT_EQ(holder->MissionNPC_Stand[0]->object().tag(), tagOfKind[kind]);
  EXPECT_EQ(holder->MissionNPC_Stand[2]->object().tag(), UserKey::Tag_Boss_Fight);

  // A completed mission frees its slot; the giver steps away.
  SetSlot(1, 0, -1);
  // One slot empties while another fills, so a single CheckMission must hide giver 0 and show
  // giver 3 on stands already made.
  SetSlot(1, 3, 40);
  holder->CheckMission();
  EXPECT_EQ(Visible(), "weapon food giver2 giver3");
}

// Types 0 to 13 are listed one by one. From 10000 on the result is 10000, as 10052 shows, while
// 9999, 14 and -1 fall back to kind 1.
TEST_F(TownStands, MissionTypesMapToTheFourGiverKinds) {
  struct Case {
    int32_t type, kind;
  } cases[] = {{0, 1},  {2, 1},  {7, 1},  {11, 1},    {12, 1},    {1, 2},  {3, 2},  {4, 2},  {6, 2},
               {8, 2},  {5, 3},  {9, 3},  {10, 3},    {13, 3},    {10000, 10000}, {10052, 10000},
               {14, 1}, {-1, 1}, {9999, 1}};
  for (const auto& c : cases) EXPECT_EQ(CityObjectScript::missionTypeToIcon(c.type), c.kind) << c.type;
}

TEST_F(TownStands, ToursSingleOutStands) {
  PassTutorials();
  // With these buildings open and both tutorials passed, a stand missing from the lists below was
  // hidden by the tour and not by its own rule.
  for (int32_t slot = 0; slot < 4; ++slot) SetBuilding(1, slot, 0);
  SetSlot(1, 1, 30);
  holder->Setup();
  // The expected lists hold for this order of calls: step 3 leaves weapon and car, step 2 has the
  // casino as well, and step 1 leaves nothing but the first giver.
  holder->SetTutor(0);
  EXPECT_EQ(Visible(), "weapon");
  holder->SetTutor(3);
  EXPECT_EQ(Visible(), "weapon car");
  holder->SetTutor(2);
  EXPECT_EQ(Visible(), "casino weapon car");
  holder->SetTutor(1);
  EXPECT_EQ(Visible(), "giver0");
  // Step 4 shows the first giver and then the givers by their slots: slot 0
  // holds the new profile's first mission, slot 1 holds 30.
  holder->SetTutor(4);
  EXPECT_EQ(Visible(), "weapon giver0 giver1");
  holder->SetTutor(7);
  EXPECT_EQ(Visible(), "");
  holder->OpenWeaponFood();
  EXPECT_EQ(Visible(), "weapon food");
  // Ending the tour brings back what levels, tutorials and slots allow, not the two stands shown
  // just before.
  holder->RemoveTutor();
  EXPECT_EQ(Visible(), "casino motel weed salon weapon car landscape food giver0 giver1");
}

TEST_F(TownStands, TheOutOfMissionGroupStepsAsideDuringMissions) {
  auto& group = platform::SceneObject::Create("Outside", map);
  holder->OutMissionObject = group;
  holder->SwitchOutMission(false);
  EXPECT_FALSE(group.activeSelf());
  holder->SwitchOutMission(true);
  EXPECT_TRUE(group.activeSelf());
}

// The director's own stands: each kind at its place, kept by zone and gone
// when the map changes away from that zone.
TEST_F(TownStands, TheDirectorsStandsStandByZoneUntilTheMapChanges) {
  // Zone 4 is made the current one before its stands are put up, because a change away from it is
  // what removes them.
  missions->ChangeMap(4);
  struct Case {
    NPCStandScript* stand;
    UserKey::StandNPCType::Value kind;
    platform::Vec3 at;
    std::string name;
  } cases[] = {{missions->PutMissionNPC(4), UserKey::StandNPCType::MissionNPC, {5.3f, 0, 6.3f}, "Stand"},
               {missions->PutMeatNPC(4), UserKey::StandNPCType::MeatNPC, {18.7f, 0, 6.3f}, "_meat_guy"},
               {missions->PutShopNPC(4), UserKey::StandNPCType::WeaponShop, {12, 0, 7.4f}, "_meat_guy"}};
  // These references read as null once their object is destroyed. The raw pointers in the table
  // would dangle after the map change, so they are not used past it.
  std::vector<platform::Ref<platform::SceneObject>> made;
  for (const auto& c : cases) {
    ASSERT_NE(c.stand, nullptr) << c.kind;
    EXPECT_EQ(c.stand->npcType, c.kind);
    EXPECT_TRUE(c.stand->object().activeSelf()) << c.kind;
    EXPECT_EQ(c.stand->object().name(), c.name) << c.kind;
    const platform::Vec3 p = c.stand->transform().position();
    EXPECT_NEAR(p.x, c.at.x, 1e-4f) << c.kind;
    EXPECT_NEAR(p.z, c.at.z, 1e-4f) << c.kind;
    made.emplace_back(c.stand->object());
  }
  EXPECT_EQ(missions->StandNPC_List[4].size(), 3u);
  EXPECT_FALSE(missions->EnemyChar_NPC_Stand->activeSelf());  // the template stays hidden
  missions->ChangeMap(5);
  Frames(1);
  for (auto& o : made) EXPECT_EQ(o.get(), nullptr);
  EXPECT_TRUE(missions->StandNPC_List[4].empty());
}

TEST_F(TownStands, TheDirectorsStandsNeedTheirTemplate) {
  missions->EnemyChar_NPC_Stand = {};
  // The log is emptied first, so that a message found afterwards must come from the call under
  // test.
  platform::Log::Clear();
  EXPECT_EQ(missions->PutMeatNPC(2), nullptr);
  EXPECT_TRUE(platform::Log::Contains("no stand template"));
  EXPECT_TRUE(missions->StandNPC_List[2].empty());
}

TEST_F(TownStands, AMapWithoutTemplateOrAnchorsLogsAndStaysEmpty) {
  missions->EnemyChar_NPC_Stand = {};
  holder->Motel_Entrance = {};
  holder->MissionNPC[1] = {};
  platform::Log::Clear();
  holder->Setup();
  EXPECT_TRUE(platform::Log::Contains("no stand template"));
  EXPECT_FALSE(holder->Casino_Stand);
  // The list keeps four entries although none holds a stand, so an index still means the same
  // slot. The tour and check calls below must pass over those empty entries.
  EXPECT_EQ(holder->MissionNPC_Stand.size(), 4u);
  holder->SetTutor(4);
  holder->RemoveTutor();
  holder->CheckUp();
  EXPECT_EQ(Visible(), "");
}

}  // namespace
}  // namespace game::testing
