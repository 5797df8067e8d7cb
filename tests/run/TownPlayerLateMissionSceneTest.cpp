// The runner's town scene with the scripted town player and one of the kinds
// of mission the later mission ids deal, waiting at the first town's giver:
// the night search for the contact (who must live), the night search for the
// one right shop among all shops, the night search for the one right car
// while chasers come, and the night helicopter hunt from the self-driving
// car. The player takes it through the giver's popup and plays it to a win;
// the hunted helicopter is shot at its body, which flies high over the
// vehicle's origin (a sight at the origin never finds it).
#include <gtest/gtest.h>

#include <string>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "platform/base/Log.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/town/CityMissionScript.h"

namespace {

struct LateKind {
  int32_t type;
  bool ally;  // a contact the enemies must not kill
};

class TownPlayerLateMission : public testrun::TownSceneFixture, public ::testing::WithParamInterface<LateKind> {
 protected:
  void Watch() override {
    auto* missions = game::CityMissionScript::GetInstance().get();
    if (!missions || !missions->IsPlayingMission()) return;
    builtType = missions->PlayingType();
    if (auto* run = game::FPSGameCanter::GetInstance().get())
      for (auto& r : run->NPC)
        if (auto* n = r.get(); n && n->isAlive && !n->isEnemy) allySeen = true;
  }
  int32_t builtType = -1;
  bool allySeen = false;
};

TEST_P(TownPlayerLateMission, TheKindIsTakenAtTheGiverAndWon) {
  const LateKind kind = GetParam();
  const int32_t id = MissionAtFirstGiver(kind.type, 3, 400);
  ASSERT_GT(id, 0) << "no mission of type " << kind.type << " in the first town";
  platform::Log::Clear();
  auto& slot = *game::StaticHelper::GetUserProfile()->getUserCityMap()->at(1)->getMissionMap()->at(0);
  for (int i = 0; i < 300 && Line("missionsWon") < 1; ++i) Played(1);
  EXPECT_EQ(builtType, kind.type);
  EXPECT_EQ(Line("missionsWon"), 1);
  EXPECT_EQ(Line("missionsLeft"), 0);
  EXPECT_EQ(allySeen, kind.ally);
  for (const auto& l : town.SummaryLines())
    if (l.key == "missionTypesWon") {
      EXPECT_EQ(std::get<std::string>(l.value), std::to_string(kind.type));
    }
  // The win cleared the giver's slot.
  EXPECT_NE(slot.getIntValue(), id);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TownPlayerLateMission,
                         ::testing::Values(LateKind{7, true}, LateKind{11, true}, LateKind{12, false}, LateKind{8, false}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

}  // namespace
