// The scripted town player's hold on the opening story: a story that does
// not go on is given up after its limit with one warning, and a profile
// whose story is done goes straight to the town errands.
#include "TownPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"

namespace game::testing {
namespace {

class TownPlayerStory : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    platform::SceneObject::Create("Town").Add<BigMapCenter>();
  }
  // The player's turn before each frame, for that much game time.
  void Play(content::TownPlayer& p, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      p.BeforeFrame();
      Frames(1);
    }
  }
  static int64_t Line(const content::TownPlayer& p, const std::string& key) {
    for (const auto& l : p.SummaryLines())
      if (l.key == key) return std::get<int64_t>(l.value);
    ADD_FAILURE() << "no summary line " << key;
    return -1;
  }
};

TEST_F(TownPlayerStory, AStoryThatDoesNotGoOnIsGivenUpOnceAfterItsLimit) {
  // Nothing in this scene plays the story on: no chooser, no controller.
  StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(0);
  platform::Log::Clear();
  content::TownPlayer p;
  Play(p, content::TownPlayer::kStoryLimit - 1);
  EXPECT_EQ(Line(p, "storyGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
  Play(p, 2);
  EXPECT_EQ(Line(p, "storyGivenUp"), 1);
  EXPECT_EQ(Line(p, "tutorStatusAtStart"), 0);
  EXPECT_EQ(Line(p, "tutorStatus"), 0);
  EXPECT_EQ(Line(p, "storyPresses"), 0);
  Play(p, 5);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
}

TEST_F(TownPlayerStory, ADoneStoryIsNeverWaitedFor) {
  StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(30);
  platform::Log::Clear();
  content::TownPlayer p;
  Play(p, content::TownPlayer::kStoryLimit + 1);
  EXPECT_EQ(Line(p, "tutorStatusAtStart"), 30);
  EXPECT_EQ(Line(p, "storyGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace game::testing
