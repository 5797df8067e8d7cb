// The runner's town scene started by the developers' mission setting
// (game-run --mission ID) on a new profile: the town the id is dealt to is
// open and the player is there with the tutorials done, and the scripted
// town player reaches the mission through input; a bad id is a logged
// error and the town starts as the profile has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TownSceneFixture.h"
#include "platform/base/Log.h"
#include "platform/core/Scenes.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/TownStartContent.h"

namespace {

int32_t Setting(int32_t id) { return game::StaticHelper::GetUserSetting(id)->getIntValue(); }

// Where a mission id waits: its town's slot, or -1 in no town's slots.
int32_t TownHolding(int32_t id) {
  for (const auto& [town, city] : *game::StaticHelper::GetUserProfile()->getUserCityMap())
    if (city)
      for (const auto& [slot, row] : *city->getMissionMap())
        if (row && row->getIntValue() == id) return town;
  return -1;
}

// Every mission id waiting in a slot or a queue.
std::vector<int32_t> MissionsHeld() {
  std::vector<int32_t> ids;
  for (const auto& [town, city] : *game::StaticHelper::GetUserProfile()->getUserCityMap())
    if (city) {
      for (const auto& [slot, row] : *city->getMissionMap())
        if (row && row->getIntValue() >= 0) ids.push_back(row->getIntValue());
      for (const auto& [key, row] : *city->getWaitMissionMap())
        if (row) ids.push_back(row->getIntValue());
    }
  std::sort(ids.begin(), ids.end());
  return ids;
}

class TownMissionStart : public testrun::TownSceneFixture {
 protected:
  explicit TownMissionStart(std::string id) : id_(std::move(id)) {}
  void Configure() override {
    TownSceneFixture::Configure();
    platform::Settings::Set(content::kMissionSetting, id_);
  }
  // The town start has run (the opening cut-scene is over).
  void Started() { Frames(300); }
  std::string id_;
};

struct BossStart : TownMissionStart {
  BossStart() : TownMissionStart("10023") {}
};
struct NormalStart : TownMissionStart {
  NormalStart() : TownMissionStart("73") {}
};

TEST_F(BossStart, TheSecondTownsThirdBossWaitsThereAndThePlayerTakesItsFight) {
  Started();
  auto profile = game::StaticHelper::GetUserProfile();
  auto* town = game::BigMapCenter::GetInstance().get();
  ASSERT_NE(town, nullptr);
  // Past the tutorials, straight into the boss's town at the level its gate asks.
  EXPECT_EQ(game::KavoCenter::Status(), 100);
  EXPECT_EQ(town->GetCurrentCityId(), 2);
  EXPECT_EQ(profile->getUserLevel(), game::BigMapCenter::getMapUnlockLvByMapPos(town->GetCurrentMapPos()));
  // The buildings before the one it guards are owned; the guarded one waits on the boss.
  for (int32_t k = 0; k < 3; ++k) EXPECT_GE(game::StaticHelper::GetCityBuilding(2, k)->getLevel(), 1) << k;
  EXPECT_EQ(game::StaticHelper::GetCityBuilding(2, 3)->getLevel(), -1);
  EXPECT_EQ(TownHolding(10023), 2);
  // The only mission: the director's first issue left it alone.
  EXPECT_EQ(MissionsHeld(), std::vector<int32_t>{10023});
  EXPECT_EQ(Setting(game::UserKey::LastMissionAddId), 1);

  // The player walks to its giver and takes it through the popup.
  auto* missions = game::CityMissionScript::GetInstance().get();
  ASSERT_NE(missions, nullptr);
  for (int i = 0; i < 120 && !missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_TRUE(missions->IsPlayingMission()) << "the boss mission was never taken";
  EXPECT_EQ(missions->PlayingType(), 10023);
  EXPECT_EQ(Line("bossesFought"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(BossStart, AgainOnTheSameProfileTheBossIsNotDealtTwiceAndAnEarlierOneIsDropped) {
  Started();
  auto profile = game::StaticHelper::GetUserProfile();
  // The boss of the second building left waiting beside it, as an older
  // profile might hold it.
  auto& slots = *profile->getUserCityMap()->at(2)->getMissionMap();
  for (auto& [slot, row] : slots)
    if (row && row->getIntValue() < 0) {
      row->setIntValue(10022);
      break;
    }
  ASSERT_EQ(TownHolding(10022), 2);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  // Its building is owned now: a win over it would make that building buyable again.
  EXPECT_EQ(MissionsHeld(), std::vector<int32_t>{10023});
  EXPECT_EQ(game::StaticHelper::GetCityBuilding(2, 3)->getLevel(), -1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(NormalStart, TheMissionsBeforeTheIdArePlayedAndItWaitsInItsTown) {
  Started();
  auto profile = game::StaticHelper::GetUserProfile();
  auto* town = game::BigMapCenter::GetInstance().get();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(game::KavoCenter::Status(), 100);
  // The id and the next one dealt by the game's own draw, nothing before them.
  const int32_t home = game::CityMissionScript::GetMissionCityPosById(73);
  EXPECT_EQ(TownHolding(73), home);
  EXPECT_EQ(Setting(game::UserKey::LastMissionAddId), 75);
  EXPECT_EQ(MissionsHeld(), (std::vector<int32_t>{73, 74}));
  for (int32_t id = 1; id < 73; ++id) EXPECT_EQ(TownHolding(id), -1) << "mission " << id;
  // Every mission before it cleared, one floor each, from a new profile's floor 1.
  EXPECT_EQ(profile->getUserCurrentFloor(), 73);
  EXPECT_EQ(town->GetCurrentCityId(), home);
  EXPECT_GE(profile->getUserLevel(), game::BigMapCenter::getMapUnlockLvByMapPos(town->GetCurrentMapPos()));

  // The player goes to a giver and opens its mission.
  auto* missions = game::CityMissionScript::GetInstance().get();
  ASSERT_NE(missions, nullptr);
  for (int i = 0; i < 120 && !missions->IsPlayingMission() && Line("chasesDeclined") == 0; ++i) Played(1);
  EXPECT_GE(Line("missionsTaken") + Line("chasesDeclined"), 1) << "no giver's mission was opened";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// A bad id: one logged error, and the new profile's start goes on as ever
// (the opening story, no mission beyond the first issue's ids 1 and 2).
class BadMissionStart : public testrun::TownSceneFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void Configure() override {
    TownSceneFixture::Configure();
    platform::Settings::Set(content::kMissionSetting, GetParam());
  }
};

TEST_P(BadMissionStart, IsALoggedErrorAndTheStartFollowsTheProfile) {
  Frames(60);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1) << GetParam();
  EXPECT_LT(game::KavoCenter::Status(), 30);
  EXPECT_LE(Setting(game::UserKey::LastMissionAddId), 3);
  for (int32_t id : MissionsHeld()) EXPECT_LE(id, 2);
  EXPECT_EQ(game::StaticHelper::GetUserProfile()->getUserLevel(), 1);
  platform::Log::Clear();
}

// Not a number; 0; a boss id of a building no boss guards (0 and 4); a town beyond the tenth.
INSTANTIATE_TEST_SUITE_P(Ids, BadMissionStart, ::testing::Values("seventy", "0", "10020", "10024", "10113"));

// The runner's option: a map boss's id starts the run in its town at the
// level the town's gate asks; an id no mission has is bad usage.
struct RunnerResult {
  int exitCode = -1;
  std::string out, err;
};

RunnerResult Runner(const std::string& args, const platform::TempFolder& data) {
  RunnerResult r;
  const std::string errFile = data.path() + "/stderr.txt";
  const std::string command = std::string(GAME_RUN_PATH) + " " + args + " --data " + data.path() + " 2>" + errFile;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  std::stringstream text;
  text << in.rdbuf();
  r.err = text.str();
  return r;
}

TEST(TownMissionOption, StartsTheTownRunAtABossAndRefusesAnIdNoMissionHas) {
  platform::TempFolder data("town-mission-option");
  const RunnerResult boss = Runner("--world shooter --mission 10042 --seed 1 --seconds 3 --json", data);
  ASSERT_EQ(boss.exitCode, 0) << boss.out << boss.err;
  // The fourth town lies at grid position 6, whose gate opens at level 20.
  EXPECT_NE(boss.out.find("\"townId\":4"), std::string::npos) << boss.out;
  EXPECT_NE(boss.out.find("\"mapPos\":6"), std::string::npos) << boss.out;
  EXPECT_NE(boss.out.find("\"level\":20"), std::string::npos) << boss.out;
  EXPECT_NE(boss.out.find("\"tutorStatus\":100"), std::string::npos) << boss.out;

  for (const char* bad : {"10044", "10110", "-3", "x"}) {
    const RunnerResult r = Runner(std::string("--world shooter --seconds 1 --mission ") + bad, data);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.err.find("--mission needs a mission id"), std::string::npos) << bad << ": " << r.err;
  }
}

}  // namespace
