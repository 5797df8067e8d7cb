// The profile's notices reach a screen as a direct call to its instance did:
// the current instance only, active or not, and nothing once it is gone.
#include <gtest/gtest.h>

#include "city/screens/NoticeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "profile/ProfileNotices.h"

namespace game {
namespace {

TEST(ProfileNotices, ReachOnlyTheCurrentInstanceActiveOrNotAndNothingOnceItIsGone) {
  platform::Engine::Reset();
  auto& first = platform::SceneObject::Create("Notices").Add<NoticeManager>();
  first.object().SetActive(false);
  ProfileNotices::levelReached.Raise(5);
  ASSERT_EQ(first.notices.size(), 1u);
  EXPECT_EQ(first.notices[0].type, NoticeType::Levelup);
  EXPECT_EQ(first.notices[0].value, 5);

  auto& second = platform::SceneObject::Create("Notices2").Add<NoticeManager>();
  ProfileNotices::levelReached.Raise(6);
  ProfileNotices::unlockReached.Raise(ProfileNotices::Unlock::Car, 4001);
  EXPECT_EQ(first.notices.size(), 1u);
  ASSERT_EQ(second.notices.size(), 2u);
  EXPECT_EQ(second.notices[0].type, NoticeType::Levelup);
  EXPECT_EQ(second.notices[1].type, NoticeType::NewCar);
  EXPECT_EQ(second.notices[1].value, 4001);

  platform::DestroyNow(second.object());
  ProfileNotices::levelReached.Raise(7);
  EXPECT_EQ(first.notices.size(), 1u);
  EXPECT_EQ(ProfileNotices::levelReached.Count(), 1u);  // the first one's, until it goes too
}

}  // namespace
}  // namespace game
