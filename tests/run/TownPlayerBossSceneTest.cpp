// The runner's town scene with the scripted town player and the first town's
// third boss waiting at its giver. From a boss's distance a long burst
// throws its rounds past it: the sight waits over the boss while the gun's
// spread closes, and no round leaves the gun with the spread wide open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/core/Scenes.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityMissionScript.h"

namespace {

class TownPlayerBoss : public testrun::TownSceneFixture {
 protected:
  void Watch() override {
    auto* p = game::PlayerController::GetInstance().get();
    auto* missions = game::CityMissionScript::GetInstance().get();
    auto* center = game::EnemyCenter::GetInstance().get();
    if (!p || !missions || !missions->IsPlayingMission() || !center) return;
    const game::BossController* boss = nullptr;
    for (auto& b : center->GetTheBossList())
      if (b.get() && b->isAlive) boss = b.get();
    // A round left the gun in hand this frame: how wide the spread it left
    // with threw it at the boss's distance.
    const bool shot = p->currentWeaponNumber == hand_ && p->bullet == bullet_ - 1 && p->gun_type != game::PlayerController::kCQBType;
    if (boss && shot) {
      const float distance = (boss->object().transform().position() - p->object().transform().position()).magnitude();
      const float wide = distance * std::tan(p->spreadMaxEffect * spreadBefore_ * platform::Math::Deg2Rad);
      widest_ = std::max(widest_, wide);
      distance_ = distance;
      gunId_ = p->theWeapon1 ? p->theWeapon1->getId() : -1;
      ++shots_;
    }
    hand_ = p->currentWeaponNumber;
    bullet_ = p->bullet;
    spreadBefore_ = p->GetSpreadRatio();
  }
  int32_t hand_ = -2, bullet_ = 0;
  float spreadBefore_ = 0, widest_ = 0, distance_ = 0;
  int32_t gunId_ = 0;
  int shots_ = 0;
};

TEST_F(TownPlayerBoss, AtTheBossTheSightWaitsWhileTheSpreadCloses) {
  // The first town's third boss, the only mission anywhere, at the level a
  // run meets it.
  ASSERT_GT(MissionAtFirstGiver(5, 4), 0);
  auto profile = game::StaticHelper::GetUserProfile();
  // A submachine gun worn whose spread opens wide under a held burst (the
  // hand gun's stays narrow at a boss's distance).
  auto& gun = profile->getUserWeaponMap()->at(104);
  ASSERT_TRUE(gun);
  if (gun->getLevel() < 1) gun->setLevel(1);
  (*profile->getUserEquiped())[1] = gun;
  profile->getUserCityMap()->at(1)->getMissionMap()->at(0)->setIntValue(10013);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();
  auto* missions = game::CityMissionScript::GetInstance().get();
  ASSERT_NE(missions, nullptr);
  for (int i = 0; i < 60 && !missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_TRUE(missions->IsPlayingMission());
  ASSERT_GT(missions->PlayingType(), 9999);
  for (int i = 0; i < 90 && missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_GT(shots_, 20) << "the fight never came to shots";
  EXPECT_GE(Line("spreadPauses"), 1) << shots_ << " shots, widest " << widest_ << " at " << distance_ << " m, gun " << gunId_;
  // No round leaves once the spread throws it as wide as the wait begins at.
  EXPECT_LT(widest_, content::TownPlayer::kSettleWidth) << shots_ << " shots";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
