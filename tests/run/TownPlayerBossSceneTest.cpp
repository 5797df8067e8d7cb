// The runner's town scene with the scripted town player and the first town's
// third boss waiting at its giver. From a boss's distance a long burst
// throws its rounds past it: the sight waits over the boss while the gun's
// spread closes, and no round leaves the gun with the spread wide open.
// While the fight's opening tour holds the street, no round is spent; once
// it has begun the player steps from side to side past the boss's shots.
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
    // Rounds both guns hold, in their magazines and reserves.
    const int32_t carried = p->weapon1_frontCap + p->weapon1_MaxCap + p->weapon2_frontCap + p->weapon2_MaxCap;
    if (p->IsLockedStreetUI && boss) {
      ++lockedFrames_;
      if (carried < carried_) roundsWhileLocked_ += carried_ - carried;
    }
    carried_ = carried;
    // Once the fight has begun, with the boss in the sight: how far the
    // player moved across the line to the boss.
    if (boss && !p->IsLockedStreetUI && p->aimTarget.get()) {
      const platform::Vec3 at = (p->MoveBody.get() ? p->MoveBody->transform() : p->object().transform()).position();
      platform::Vec3 to = boss->object().transform().position() - at;
      to.y = 0;
      if (seen_ && to.magnitude() > 1) {
        platform::Vec3 step = at - lastAt_;
        step.y = 0;
        const platform::Vec3 along = to * (1.0f / to.magnitude());
        const float across = step.x * along.z - step.z * along.x;
        acrossTravel_ += std::abs(across);
      }
      seen_ = true;
      lastAt_ = at;
      ++sightFrames_;
    } else {
      seen_ = false;
    }
  }
  bool seen_ = false;
  platform::Vec3 lastAt_{};
  float acrossTravel_ = 0;
  int sightFrames_ = 0;
  int32_t carried_ = 0, roundsWhileLocked_ = 0, lockedFrames_ = 0;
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
  game::CityMissionScript* missions = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartBossFight(missions));
  for (int i = 0; i < 90 && missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_GT(shots_, 20) << "the fight never came to shots";
  EXPECT_GE(Line("spreadPauses"), 1) << shots_ << " shots, widest " << widest_ << " at " << distance_ << " m, gun " << gunId_;
  // No round leaves once the spread throws it as wide as the wait begins at.
  EXPECT_LT(widest_, content::TownPlayer::kSettleWidth) << shots_ << " shots";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerBoss, NoRoundIsSpentWhileTheFightsOpeningTourHoldsTheStreet) {
  // The hand gun the shop's tutorial hands over carries the burst skill,
  // whose button shows through the tour; the fight begins once it is over.
  ASSERT_GT(MissionAtFirstGiver(5, 4), 0);
  auto profile = game::StaticHelper::GetUserProfile();
  ASSERT_EQ((*profile->getUserEquiped())[1]->getId(), 1);
  ASSERT_EQ(game::PlayerController::SkillOf(1), game::PlayerController::GunSkill::Burst);
  game::CityMissionScript* missions = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartBossFight(missions));
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 60 && missions->IsPlayingMission() && (p->IsLockedStreetUI || lockedFrames_ == 0); ++i) Played(0.5);
  ASSERT_GT(lockedFrames_, 60) << "the tour never held the street at the boss";
  EXPECT_EQ(roundsWhileLocked_, 0) << "rounds fired into the tour";
  // Once the fight has begun the skill is pressed again.
  for (int i = 0; i < 30 && missions->IsPlayingMission() && Line("gunSkills") < 1; ++i) Played(1);
  EXPECT_GE(Line("gunSkills"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerBoss, WithTheBossInSightThePlayerStepsFromSideToSide) {
  ASSERT_GT(MissionAtFirstGiver(5, 4), 0);
  game::CityMissionScript* missions = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartBossFight(missions));
  for (int i = 0; i < 60 && missions->IsPlayingMission() && sightFrames_ < 20 * 60; ++i) Played(1);
  ASSERT_GE(sightFrames_, 10 * 60) << "the boss was too little in the sight";
  const float seconds = static_cast<float>(sightFrames_) / 60.0f;
  // Standing between its back-offs it would cross the line to the boss
  // only as those swing it round.
  EXPECT_GT(acrossTravel_, seconds * 1.5f) << seconds << " s in sight";
  EXPECT_GE(Line("bossSideSteps"), static_cast<int64_t>(seconds / (2 * content::TownPlayer::kStrafeTurn)));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
