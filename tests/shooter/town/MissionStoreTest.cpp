// The town mission store: repeatable types and cities by id, slots and the
// waiting queue, clearing, missions per clear and the boss missions.
#include "shooter/town/CityMissionScript.h"

#include <gtest/gtest.h>

#include "data/UserSetting.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/run/RunFixture.h"

namespace game::testing {
namespace {

class MissionStore : public RunTest {
 protected:
  static UserCity& City(int32_t id) { return *At(*StaticHelper::GetUserProfile()->getUserCityMap(), id, "cities"); }
  static int32_t Slot(int32_t city, int32_t slot) { return At(*City(city).getMissionMap(), slot, "slots")->getIntValue(); }
  static int32_t NextId() { return StaticHelper::GetUserSetting(UserKey::LastMissionAddId)->getIntValue(); }
  // The row copy a mission run takes of its slot.
  static std::shared_ptr<UserSetting> CopyOfSlot(int32_t city, int32_t slot) {
    auto copy = std::make_shared<UserSetting>();
    copy->copyFrom(At(*City(city).getMissionMap(), slot, "slots").get());
    return copy;
  }
};

TEST_F(MissionStore, AProfileWithoutMissionsGetsTwoInTheFirstCity) {
  // A new profile starts with mission 0 in the first town; without it none is left.
  ASSERT_EQ(StaticHelper::GetTotalMissionAmount(), 1);
  At(*City(1).getMissionMap(), 0, "slots")->setIntValue(-999);
  ASSERT_EQ(StaticHelper::GetTotalMissionAmount(), 0);
  EXPECT_EQ(NextId(), 1);
  platform::SceneObject::Create("Missions").Add<CityMissionScript>();
  Frames(1);
  EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), 2);
  EXPECT_EQ(NextId(), 3);
  std::vector<int32_t> ids;
  for (int32_t slot = 0; slot < 4; ++slot)
    if (Slot(1, slot) >= 0) ids.push_back(Slot(1, slot));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
  for (int32_t id : ids) {
    int32_t type = CityMissionScript::GetMissionTypeById(id);
    EXPECT_TRUE(type == 0 || type == 2) << type;
  }
}

TEST_F(MissionStore, TypesAndCitiesRepeatForAnIdAndFollowTheirPools) {
  for (int32_t id = 1; id < 300; ++id) {
    const int32_t type = CityMissionScript::GetMissionTypeById(id);
    EXPECT_EQ(CityMissionScript::GetMissionTypeById(id), type);
    EXPECT_NE(type, 9);
    EXPECT_NE(type, 10);
    EXPECT_NE(type, 13);
    if (id < 6) {
      EXPECT_TRUE(type == 0 || type == 2) << id;
    }
    const int32_t city = CityMissionScript::GetMissionCityPosById(id);
    EXPECT_GE(city, 1);
    EXPECT_LE(city, id < 9 ? 1 : id < 19 ? 2 : 10) << id;
  }
  // A boss id is its own type, with no draw at all.
  platform::Random::Seed(5);
  const int32_t next = platform::Random::IntRange(0, 1000000);
  platform::Random::Seed(5);
  EXPECT_EQ(CityMissionScript::GetMissionTypeById(10052), 10052);
  EXPECT_EQ(platform::Random::IntRange(0, 1000000), next);
}

TEST_F(MissionStore, TargetCountsByTypeAndFloor) {
  struct Case {
    int32_t type, floor, low, high;
  } cases[] = {{5, 9, 10, 16}, {0, 45, 3, 5}, {9, 3, 50, 51}, {14, 3, 0, 1}, {-1, 3, 0, 1},
               {7, 150, 30, 41}, {12, 80, 1, 2}, {3, 9, 1, 3}, {11, 60, 3, 6}};
  for (const auto& c : cases)
    EXPECT_EQ(CityMissionScript::getMinMaxByStage(c.type, c.floor), (std::array<int32_t, 2>{c.low, c.high}))
        << c.type << " @ " << c.floor;
}

TEST_F(MissionStore, MissionsPerClearFollowTheFloor) {
  struct Case {
    int32_t floor, amount;
  } cases[] = {{5, 1}, {10, 1}, {13, 2}, {14, 1}, {15, 0}};
  for (const auto& c : cases) EXPECT_EQ(CityMissionScript::getMissionAddAmount(c.floor), c.amount) << c.floor;
  // Floor 16: a fresh draw from 2 to 3 while fewer than five missions exist.
  for (int i = 0; i < 30; ++i) {
    int32_t n = CityMissionScript::getMissionAddAmount(16);
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 3);
  }
}

TEST_F(MissionStore, AFullCityQueuesAndAClearPullsTheQueueHead) {
  for (int32_t slot = 0; slot < 4; ++slot) At(*City(1).getMissionMap(), slot, "slots")->setIntValue(100 + slot);
  CityMissionScript::GenNextMission(5);  // ids below 9 are issued in city 1
  CityMissionScript::GenNextMission(6);
  auto& queue = *City(1).getWaitMissionMap();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(At(queue, 0, "queue")->getIntValue(), 5);
  EXPECT_EQ(At(queue, 0, "queue")->getStringValue(), "1_999");
  auto& director = platform::SceneObject::Create("Missions").Add<CityMissionScript>();
  director.playingMission = CopyOfSlot(1, 2);
  director.ClearLastMission();
  EXPECT_EQ(Slot(1, 2), 5);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(At(queue, 0, "queue")->getIntValue(), 6);
  // With an empty queue the slot stays free.
  director.playingMission = CopyOfSlot(1, 1);
  queue.clear();
  director.ClearLastMission();
  EXPECT_EQ(Slot(1, 1), -1);
  // A place the profile never writes leaves everything as it was.
  director.playingMission->setStringValue("junk");
  director.ClearLastMission();
  EXPECT_EQ(Slot(1, 0), 100);
}

TEST_F(MissionStore, OwningABuildingIssuesTheBossThatGuardsTheNext) {
  StaticHelper::GetCityBuilding(2, 0)->setLevel(1);
  StaticHelper::GetCityBuilding(2, 1)->setLevel(-2);
  CityMissionScript::CheckBossMission();
  EXPECT_EQ(StaticHelper::GetCityBuilding(2, 1)->getLevel(), -1);
  bool issued = false;
  for (int32_t slot = 0; slot < 4; ++slot) issued |= Slot(2, slot) == 10021;
  EXPECT_TRUE(issued);
  const int32_t before = StaticHelper::GetTotalMissionAmount();
  CityMissionScript::CheckBossMission();  // already issued: nothing more
  StaticHelper::GetCityBuilding(2, 1)->setLevel(0);
  CityMissionScript::CheckBossMission();
  EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), before);
}

TEST_F(MissionStore, AClearRaisesTheFloorAndIssuesByTheNewFloor) {
  StaticHelper::AddFloor(14 - StaticHelper::GetFloor());  // floor 14, then 15 after the rise
  const int32_t before = StaticHelper::GetTotalMissionAmount();
  CityMissionScript::IssueAfterClear();
  EXPECT_EQ(StaticHelper::GetFloor(), 15);
  EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), before);
  CityMissionScript::IssueAfterClear();  // floor 16: two or three while few exist
  EXPECT_GE(StaticHelper::GetTotalMissionAmount(), before + 2);
}

}  // namespace
}  // namespace game::testing
