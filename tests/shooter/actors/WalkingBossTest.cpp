// Bosses A, B, C and Four: walking to the player, volleys, strafing, the
// special actions, stopping and death.
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "shooter/actors/BossAController.h"
#include "shooter/actors/BossBController.h"
#include "shooter/actors/BossCController.h"
#include "shooter/actors/BossFixture.h"
#include "shooter/actors/BossFourController.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/CollisionReflector_V.h"

namespace game::testing {
namespace {

using platform::Vec3;

// B keeps its destination while it is still far from it, whereas Four takes the player's place
// anew in each frame. Both get a range of 5 with the player much farther off, so neither starts
// shooting.
TEST_F(BossTest, OutOfRangeABossWalksAndRenewsItsGoalOnlyNearItWhileFourFollowsEveryFrame) {
  PlayerAt({40, 0, 0});
  auto& b = Boss<BossBController>("B");
  b.AttackRange = 5;
  b.Action_CD_Max = 1000;
  // The current timer and its maximum are both raised: the maximum alone would leave the first
  // action free to come at once.
  b.action_CD = 1000;  // no summons here
  b.StartAI();
  EXPECT_EQ(hud->Boss_Name->text(), GameLanguageManager::languageMap[12000019]);
  EXPECT_TRUE(hud->Boss_UI->activeSelf());
  EXPECT_TRUE(b.HitCollider[0]->object().activeSelf());
  Step(2);
  EXPECT_NEAR(b.agent->destination().x, 40, 0.6f);
  // The player steps 20 aside while B has most of its 40 units left to walk. Ten frames later the
  // goal must still have z near 0.
  PlayerAt({40, 0, 20});
  Step(10);
  EXPECT_NEAR(b.agent->destination().z, 0, 0.6f);  // still the old goal
  EXPECT_EQ(b.AICon, AIStatue::Moving);

  auto& four = Boss<BossFourController>("Four2", {0, 0, 5});
  four.AttackRange = 5;
  four.StartAI();
  Step(2);
  EXPECT_NEAR(four.agent->destination().z, 20, 0.6f);
  PlayerAt({40, 0, -20});
  // One frame is enough for Four, where B kept its old goal for ten.
  Step(1);
  EXPECT_NEAR(four.agent->destination().z, -20, 0.6f);
}

TEST_F(BossTest, BossABurstsTwelveShotsAFifthOfASecondApartThenWaits) {
  PlayerAt({0, 0, 8});
  auto& a = Boss<BossAController>("A");
  a.action_CD = 1000;  // no jump
  // The state is set by hand and StartAI is not called, so the test decides which kind of volley
  // runs.
  a.AICon = AIStatue::Shooting;
  // A burst as the kind draw starts it: no other kind may come during it.
  a.isBurstShooting = true;
  a.shootCount = BossAController::kBurstShots;
  a.isStarted = true;
  // Counts are taken as differences from here on, so hostile bullets that already exist don't
  // matter.
  const size_t before = Hostile();
  int frames = 0;
  // The frame limit ends the loop if the burst never finishes; the count checks then fail instead
  // of the test hanging.
  while (a.isBurstShooting && frames < 120) {
    Step(1);
    ++frames;
  }
  EXPECT_EQ(Hostile() - before, 12u);
  // 11 gaps of 0.05 s, each three or four frames.
  EXPECT_GE(frames, 1 + 11 * 3);
  // The first shot comes in the first frame, so twelve shots take between 1 + 33 = 34 and 1 + 44 =
  // 45 frames.
  EXPECT_LE(frames, 1 + 11 * 4);
  // 2.9 s is just inside the pause and the further 0.2 s makes 3.1 s, just past it.
  Wait(2.9f);
  EXPECT_EQ(Hostile() - before, 12u);  // waiting out its 3 s
  Wait(0.2f);
  EXPECT_GT(Hostile() - before, 12u);
}

TEST_F(BossTest, BossAJumpsInItsFirstFrameAndPausesWhileInTheAir) {
  PlayerAt({0, 0, 8});
  auto& a = Boss<BossAController>("A");
  // Only the maximum is raised here: the first jump comes at once and the next one is far away.
  a.Action_CD_Max = 100;
  a.StartAI();
  Step(1);
  EXPECT_TRUE(a.isSpecialAction);
  // Read once the jump has begun. The same value 0.6 s later shows that the shot timer was not
  // counted down in the air.
  const float cd = a.shoot_CD;
  Wait(0.6f);
  EXPECT_NEAR(a.Model->transform().localPosition().y, 5, 0.1f);
  EXPECT_FLOAT_EQ(a.shoot_CD, cd);  // timers stood still
  // Together about 1.25 s after the jump began: the model is back on the ground and the flag is
  // cleared, so the boss can go on.
  Wait(0.65f);
  EXPECT_FALSE(a.isSpecialAction);
  EXPECT_NEAR(a.Model->transform().localPosition().y, 0, 1e-3f);
}

TEST_F(BossTest, AVolleyStrafesOnlyOnceShootingIsPastNinetyPercent) {
  PlayerAt({0, 0, 6});
  auto& b = Boss<BossBController>("B");
  b.action_CD = 1000;
  b.StartAI();
  Step(2);  // in range: shooting, the first volley fired
  EXPECT_EQ(b.AICon, AIStatue::Shooting);
  EXPECT_TRUE(b.agent->isStopped());
  // "shooting" lasts 0.6 s: strafing starts after 0.54 s.
  Wait(0.5f);
  EXPECT_TRUE(b.agent->isStopped());
  Wait(0.1f);
  EXPECT_FALSE(b.agent->isStopped());
  const Vec3 goal = b.agent->destination();
  // The strafe goal is measured on the ground from the player, not from the boss. It lies within
  // 90% of the attack range, with 0.6 allowed as slack.
  EXPECT_LE(Vec3::Distance({goal.x, 0, goal.z}, {0, 0, 6}), b.AttackRange * 0.9f + 0.6f);
}

TEST_F(BossTest, BossBSummonsFiveAtOnceAndNoneOnceDead) {
  PlayerAt({0, 0, 8});
  auto& b = Boss<BossBController>("B", {10, 0, 10});
  // The current timer is left alone, so the first five come in the first frame and the next five a
  // second later.
  b.Action_CD_Max = 1;
  b.StartAI();
  Step(1);
  ASSERT_EQ(b.soldier.size(), 5u);
  for (auto& s : b.soldier) {
    ASSERT_TRUE(s.get());
    EXPECT_TRUE(s->GetIsEnemy());
    EXPECT_FLOAT_EQ(s->health_Max, 15);
    // The soldiers appear around the boss at (10, 0, 10), within 20 units plus 0.6 of slack, and
    // not around the player.
    EXPECT_LE(Vec3::Distance(s->transform().position(), {10, 0, 10}), 20.6f);
    ASSERT_TRUE(s->order.get());
    EXPECT_EQ(s->order->OrderType, NpcAiType::Chasing);
    EXPECT_EQ(s->order->Target.get(), &player->object());
  }
  Wait(1.1f);
  // 1.1 s holds exactly one more summons, and the list keeps the first five: 5 + 5 = 10.
  EXPECT_EQ(b.soldier.size(), 10u);
  b.Damaged(1000);
  EXPECT_FALSE(b.HitCollider[0]->object().activeSelf());
  // Three seconds would be time for three more summons, so an unchanged list shows that death
  // ended them.
  Wait(3.0f);
  EXPECT_EQ(b.soldier.size(), 10u);
}

TEST_F(BossTest, BossCChangesBodyEvery15sEvenStoppedButNotDead) {
  PlayerAt({0, 0, 8});
  auto& c = Boss<BossCController>("G");
  c.action_CD = 1000;
  c.StartAI();
  // Returns the index of the visible body and also checks that exactly one is visible; -1 means
  // none is.
  auto shown = [&] {
    int on = -1, count = 0;
    for (size_t i = 0; i < c.OldBoss.size(); ++i)
      if (c.OldBoss[i]->object().activeSelf()) on = static_cast<int>(i), ++count;
    EXPECT_EQ(count, 1);
    return on;
  };
  EXPECT_EQ(shown(), c.UsingBody);
  c.Stop();
  // Drawing the same body again is possible; count the draws instead.
  int changes = 0;
  for (int i = 0; i < 4; ++i) {
    // -1 is no valid body, so a value of 0 or more after the wait can only come from a new draw,
    // even if it picks the body already shown.
    c.UsingBody = -1;
    Wait(15.0f);
    changes += c.UsingBody >= 0;
    EXPECT_EQ(shown(), c.UsingBody);
  }
  EXPECT_EQ(changes, 4);
  c.Damaged(1000);
  c.UsingBody = -1;
  // 31 s would hold two draws of a living boss. The -1 must survive both.
  Wait(31.0f);
  EXPECT_EQ(c.UsingBody, -1);
}

TEST_F(BossTest, BossCsSecondShotComesAQuarterSecondLaterAndNotFromARemovedBoss) {
  PlayerAt({0, 0, 8});
  auto& c = Boss<BossCController>("G");
  c.action_CD = 1000;
  c.StartAI();
  const size_t before = Hostile();
  Step(2);
  EXPECT_EQ(Hostile() - before, 1u);
  Wait(0.25f);
  EXPECT_EQ(Hostile() - before, 2u);

  // The first boss is stopped so that the shots counted from here on come from the second one
  // alone.
  c.Stop();
  auto& gone = Boss<BossCController>("G", {0, 0, -4});
  gone.action_CD = 1000;
  gone.StartAI();
  Step(2);
  const size_t fired = Hostile();
  // Two shots of the first boss and the opening shot of the second make three; the second boss's
  // other shot is still due.
  EXPECT_EQ(fired - before, 3u);
  platform::Destroy(gone.object());
  // Twice the quarter-second delay, so a shot that had outlived its boss would have come by now.
  Wait(0.5f);
  EXPECT_EQ(Hostile(), fired);  // its pending second shot went with it
}

TEST_F(BossTest, BossCsBodySkillsShootStreamsOrEffectBullets) {
  PlayerAt({0, 0, 8});
  auto& c = Boss<BossCController>("G");
  c.shoot_CD = 1000;  // no volleys here
  c.Action_CD_Max = 1000;
  c.StartAI();
  // The body is chosen after StartAI, which picks one itself, and before the first frame, when the
  // action uses it.
  c.UsingBody = 0;
  const size_t before = Hostile();
  Step(1);  // the action comes in the first frame
  Wait(0.6f);
  EXPECT_EQ(Hostile() - before, 12u);

  c.UsingBody = 2;
  // A timer of 0 lets the next action start at once, now with body 2.
  c.action_CD = 0;
  std::vector<int32_t> effects;
  std::set<const Bullet_Self*> seen;
  // Bullets already in the list are noted first. insert reports true only for a pointer not seen
  // before, so each new bullet adds its effect once, in order of appearance.
  for (auto& b : bullets->BulletList_Enemy) seen.insert(b.get());
  for (int i = 0; i < 62; ++i) {
    Step(1);
    for (auto& b : bullets->BulletList_Enemy)
      if (auto* p = b.get(); p && seen.insert(p).second) effects.push_back(p->specialEffect);
  }
  EXPECT_EQ(effects, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(BossTest, TheMageDiesAt2000WhileItsCompanionsTakeDamageWithoutABar) {
  StartStage(K::Boss);
  auto& mage = Boss<BossFourController>("Four1");
  auto& clown = Boss<BossFourController>("Four4");
  mage.SetupStatus();
  clown.SetupStatus();
  EXPECT_EQ(clown.whichBoss, FourBoss::Clown);
  EXPECT_FALSE(clown.isShowTopHP);
  EXPECT_FLOAT_EQ(clown.MaxHP, 99999);
  // The bar is set to full by hand, so damage to the clown that reached it would show as a smaller
  // value.
  hud->Boss_Hp->SetFillAmount(1);
  clown.Damaged(5000);
  EXPECT_FLOAT_EQ(hud->Boss_Hp->fillAmount(), 1);
  EXPECT_TRUE(clown.GetIsAlive());
  // 1999 of 2000 leaves the mage one point, and the next single point ends it.
  mage.Damaged(1999);
  EXPECT_TRUE(mage.GetIsAlive());
  mage.Damaged(1);
  EXPECT_FALSE(mage.GetIsAlive());
  EXPECT_EQ(mage.AICon, AIStatue::Dead);

  // Only the mage's bullets hurt; the companions' push the player about.
  PlayerAt({0, 0, 6});
  clown.StartAI();
  const size_t start = bullets->BulletList_Enemy.size();
  Step(2);
  // The newest bullet is read only after the list has grown, otherwise an older one could be taken
  // for the clown's.
  ASSERT_GT(bullets->BulletList_Enemy.size(), start);
  const Bullet_Self& shot = *bullets->BulletList_Enemy.back();
  EXPECT_FLOAT_EQ(shot.damage, 0);
  EXPECT_EQ(shot.specialEffect, 3);
}

TEST_F(BossTest, AStoppedBossNeitherTurnsNorFiresAndBossAKeepsItsHitBoxAtDeath) {
  PlayerAt({0, 0, 6});
  auto& a = Boss<BossAController>("A");
  a.action_CD = 1000;
  a.StartAI();
  a.Stop();
  const size_t before = Hostile();
  const Vec3 facing = a.transform().forward();
  // The player moves from straight ahead to the side, a quarter turn, so a boss that still
  // followed him would visibly change its facing.
  PlayerAt({6, 0, 0});
  Wait(4.0f);
  EXPECT_EQ(Hostile(), before);
  EXPECT_LT(Vec3::Distance(a.transform().forward(), facing), 1e-4f);
  a.Damaged(1000);
  // The same damage that switches B's hit box off leaves this one active.
  EXPECT_TRUE(a.HitCollider[0]->object().activeSelf());
}

TEST_F(BossTest, TheCameraFliesToTheFirstRegisteredBossesCloseUpPoint) {
  EXPECT_EQ(BetterCameraManager::FirstBossCloseUp(), nullptr);  // no boss yet
  auto& plain = Boss<BossBController>("B");
  EXPECT_EQ(BetterCameraManager::FirstBossCloseUp(), nullptr);  // the first boss has no close-up point
  // The list is emptied and refilled so that the boss with the close-up point comes before the
  // plain one.
  spawner->boss_list.clear();
  auto& withCam = Boss<BossAController>("A");
  auto& cam = platform::SceneObject::Create(BetterCameraManager::kBossCam, &withCam.object());
  spawner->boss_list.emplace_back(plain);
  EXPECT_EQ(BetterCameraManager::FirstBossCloseUp(), &cam);
  // DestroyNow acts at once, so no frame is needed. The entry is skipped and the plain boss counts
  // as the first, which has no point to offer.
  platform::DestroyNow(withCam.object());
  EXPECT_EQ(BetterCameraManager::FirstBossCloseUp(), nullptr);  // a removed boss no longer counts
}

}  // namespace
}  // namespace game::testing
