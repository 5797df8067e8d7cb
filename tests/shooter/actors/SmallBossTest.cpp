// The town's small boss: ids to models and data, slot timings, the shot
// patterns' bullets, the special actions, the passive traits and death.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "shooter/actors/BossData.h"
#include "shooter/actors/SamllBossController.h"
#include "shooter/actors/SmallBossContent.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;
using Boss = SamllBossController;

// Fixture for the town boss tests. They mostly call the boss's methods directly and step frames by
// hand; only those that call StartAI run its attack loop, so in the others a bullet comes from the
// call under test.
class SmallBossTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    content::RegisterSmallBossTemplates();
    // Gives each of the thirty names a text that shows its index. By the formula for the boss bar,
    // id 11 maps to 1 + 3 x 1 - 4 = 0 and id 103 to 3 + 3 x 10 - 4 = 29.
    for (int32_t i = 0; i < 30; ++i) GameLanguageManager::languageMap[GameText::bossName_prefix + i] = "Boss " + std::to_string(i);
  }
  // The controller copy, as the registry makes it, built from `id`.
  Boss& Make(int32_t id = 11) {
    // The clone is only the controller; the model is added under it by NewSetup. Every call makes
    // another boss, so tests that loop destroy theirs before the next round.
    auto& o = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kSmallBossControllerTemplate)));
    o.SetActive(true);
    Boss& b = *o.Get<Boss>();
    b.NewSetup(id);
    return b;
  }
  // A boss whose model data is replaced by `data`.
  Boss& Make(const BossData& data) {
    // Borrows the model, muzzles and collider of id 11, overwrites its data and runs setBoss a
    // second time. That works only because setBoss replaces what the first run set. A field added
    // to BossData must be copied here as well.
    Boss& b = Make(11);
    BossData& bd = *b.created->Get<BossData>();
    bd.Speed = data.Speed;
    bd.Range = data.Range;
    bd.Hp = data.Hp;
    bd.Shoot = data.Shoot;
    bd.Action = data.Action;
    bd.Debuff = data.Debuff;
    b.setBoss(bd);
    return b;
  }
  // The round numbers make results easy to check: 5 % of 1000 HP is 50, half of speed 4 is 2, and
  // a player at 10 m is well inside the range of 20.
  static BossData Data(std::vector<BossAction> shoot, std::vector<BossAction> action = {},
                       std::vector<int32_t> debuff = {}) {
    BossData d;
    d.Speed = 4;
    d.Range = 20;
    d.Hp = 1000;
    d.Shoot = std::move(shoot);
    d.Action = std::move(action);
    d.Debuff = std::move(debuff);
    return d;
  }
  // The player's object sits at the body's origin, so the body is moved.
  void PlayerAt(Vec3 at) {
    // The body is created on first use and reused after that, so later calls only move it.
    if (!player->MoveBody) {
      auto& body = SceneObject::Create("MoveBody");
      player->object().transform().SetParent(&body.transform(), false);
      player->MoveBody = body;
    }
    player->MoveBody->transform().SetPosition(at);
  }
  size_t Shots() const { return bullets->BulletList_Enemy.size(); }
  // Dereferences the list entry, so the bullet must still exist. Tests read their shots before the
  // shortest-lived one can end; an index past the end throws.
  Bullet_Self& Shot(size_t i) const { return *bullets->BulletList_Enemy.at(i).get(); }
  // Seeds the draws so that the next integer draw of [0, span) gives `want`.
  static void NextDraw(int32_t span, int32_t want) {
    // Tries seeds until one gives the wanted value, then seeds again, because the trial itself
    // used up that draw. The search has no limit, so the wanted value must lie in [0, span). Call
    // it right before the draw, as any other draw in between takes the value.
    for (int32_t seed = 1;; ++seed) {
      platform::Random::Seed(seed);
      if (platform::Random::IntRange(0, span) == want) {
        platform::Random::Seed(seed);
        return;
      }
    }
  }
};

// ---- ids, models and data -------------------------------------------------------------------

TEST_F(SmallBossTest, EveryTownBossIdBuildsItsOwnModelWithItsData) {
  const std::vector<int32_t> ids = content::SmallBossIds();
  ASSERT_EQ(ids.size(), 30u);
  EXPECT_EQ(ids.front(), 11);
  EXPECT_EQ(ids[2], 13);
  EXPECT_EQ(ids.back(), 103);
  for (int32_t id : ids) {
    SCOPED_TRACE(id);
    Boss& b = Make(id);
    ASSERT_TRUE(b.created);
    EXPECT_EQ(b.bossId, id);
    EXPECT_EQ(b.created->name(), "buddy_" + std::to_string(id) + "_boss");
    EXPECT_NE(b.created->name().find("boss"), std::string::npos);
    EXPECT_EQ(b.created->transform().parent(), &b.transform());
    EXPECT_EQ(b.Model.get(), b.created.get());
    const BossData& bd = *b.created->Get<BossData>();
    // The controller points at the component on the model and holds no copy of it.
    EXPECT_EQ(b.bossData.get(), &bd);
    EXPECT_FLOAT_EQ(b.MaxHP, bd.Hp);
    EXPECT_FLOAT_EQ(b.HP, bd.Hp);
    EXPECT_FLOAT_EQ(b.AttackRange, bd.Range);
    EXPECT_FLOAT_EQ(b.agent->speed(), bd.Speed);
    ASSERT_EQ(b.Shoot_CD_Max.size(), bd.Shoot.size());
    for (size_t k = 0; k < bd.Shoot.size(); ++k) {
      EXPECT_FLOAT_EQ(b.Shoot_CD_Max[k], bd.Shoot[k].CD_Max);
      EXPECT_FLOAT_EQ(b.shoot_CD[k], bd.Shoot[k].CD_Max);  // every slot starts full
      // Ids outside the tables are dropped when a slot is filled, so equal sizes also prove that
      // every shot id in the shipped data names an existing pattern.
      EXPECT_EQ(b.shootAction[k].size(), bd.Shoot[k].Id.size());
    }
    ASSERT_EQ(b.Action_CD_Max.size(), bd.Action.size());
    for (size_t k = 0; k < 3; ++k) {
      ASSERT_TRUE(b.ShootPos[k]);
      EXPECT_EQ(b.ShootPos[k]->name(), "shootPos" + std::to_string(k));
    }
    EXPECT_TRUE(b.rend);
    EXPECT_EQ(b.animator.get(), b.created->Get<platform::AnimationController>());
    ASSERT_TRUE(b.HitCollider[0]);
    // The collider sits on the model, while health lives on the controller. This link sends a hit
    // on the one to the other.
    EXPECT_EQ(b.HitCollider[0]->ReturnTarget.get(), &b.object());
    EXPECT_FALSE(b.isStarted);
  }
}

TEST_F(SmallBossTest, TheModelsTogetherUseEveryPatternSpecialAndTrait) {
  // Guards the data as a whole: if an edit removes the last use of a pattern, special action or
  // trait from all thirty models, one of the three counts drops and the test fails.
  std::set<int32_t> shots, specials, traits;
  for (int32_t id : content::SmallBossIds()) {
    Boss& b = Make(id);
    const BossData& bd = *b.bossData;
    for (auto& slot : bd.Shoot) shots.insert(slot.Id.begin(), slot.Id.end());
    for (auto& slot : bd.Action) specials.insert(slot.Id.begin(), slot.Id.end());
    traits.insert(bd.Debuff.begin(), bd.Debuff.end());
  }
  EXPECT_EQ(shots.size(), 15u);
  EXPECT_EQ(specials.size(), 11u);
  EXPECT_EQ(traits.size(), 9u);
}

TEST_F(SmallBossTest, TheRegistryMakesTheOneControllerThatTheIdThenBuilds) {
  auto& start = SceneObject::Create("Middle");
  start.transform().SetPosition({12, 0, -3});
  // With a single start point, a random choice among them has only one outcome, so the position
  // can be compared exactly.
  holder->RandomStartPoint_Middle = {start};
  SceneObject* made = spawner->MakeBoss(Boss::kTemplateName);
  ASSERT_NE(made, nullptr);
  Boss* b = made->Get<Boss>();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(spawner->boss_list.size(), 1u);
  EXPECT_EQ(spawner->boss_list[0].get(), b);
  // The registry returns a controller without a model; the id given here decides which one is
  // built, and it appears at the start point chosen earlier.
  b->NewSetup(12);
  EXPECT_EQ(b->created->name(), "buddy_12_boss");
  EXPECT_EQ(b->created->transform().position(), (Vec3{12, 0, -3}));
  EXPECT_TRUE(b->GetIsAlive());
  // A small boss is not the base's last boss.
  EXPECT_NE(BossController::instance.get(), b);
}

TEST_F(SmallBossTest, AnIdWithoutModelIsLoggedAndBuildsNothing) {
  // An unknown id is logged and the set-up goes no further: HP stays at 100 and there are no
  // slots, as no data was read.
  Boss& b = Make(5);
  EXPECT_FALSE(b.created);
  EXPECT_TRUE(platform::Log::Contains("Small boss 5 has no model template"));
  EXPECT_FLOAT_EQ(b.HP, 100);
  EXPECT_TRUE(b.shootAction.empty());
}

TEST_F(SmallBossTest, IdsOutsideTheTablesAddNothingToTheirSlots) {
  // Shot ids run from 1 to 15 and special ids from 1 to 11, so 0 and 16 as well as 12 and -1 are
  // dropped. The repeated 3 is kept twice, since a slot is a list and not a set.
  Boss& b = Make(Data({{.CD_Max = 1, .Id = {0, 3, 16, 3}}}, {{.CD_Max = 2, .Id = {12, 1, -1}}}));
  ASSERT_EQ(b.shootAction[0].size(), 2u);
  EXPECT_EQ(b.shootAction[0][0], &Boss::shootType03);
  EXPECT_EQ(b.shootAction[0][1], &Boss::shootType03);
  ASSERT_EQ(b.specialAction[0].size(), 1u);
  EXPECT_EQ(b.specialAction[0][0], &Boss::jump);
}

TEST_F(SmallBossTest, StartOpensTheBossBarWithItsName) {
  Boss& b = Make(22);
  b.StartAI();
  EXPECT_TRUE(b.isStarted);
  EXPECT_EQ(b.AICon, AIStatue::Moving);
  EXPECT_TRUE(hud->Boss_UI->activeSelf());
  EXPECT_EQ(hud->Boss_Name->text(), "Boss 4");  // 22: (2) + 3 x 2 - 4
  b.Stop();
  EXPECT_FALSE(b.isStarted);
  EXPECT_TRUE(b.agent->isStopped());
}

TEST_F(SmallBossTest, APlayersBulletOnTheModelReachesTheBoss) {
  Boss& b = Make(11);
  b.StartAI();
  Bullet_Self& shot = bullets->MakeABullet();
  shot.Setup_Meter({0, 1, -5}, {}, 100, 50, 40, BulletType::Normal);
  // Reports the overlap by hand, with no flight needed. The 40 damage goes from the model's
  // collider to the controller and also sets isDamaged, which a teleport asks for.
  shot.OnOverlapBegin(*b.created->Get<platform::Collider>());
  EXPECT_FLOAT_EQ(b.HP, b.MaxHP - 40);
  EXPECT_TRUE(b.isDamaged);
  EXPECT_TRUE(b.HitLight->isPlaying());
}

// ---- the AI loop and slot timings --------------------------------------------------------------

TEST_F(SmallBossTest, ASlotFirstFiresAfterItsFullCooldownAndThenEveryCooldown) {
  PlayerAt({0, 0, 10});
  Boss& b = Make(Data({{.CD_Max = 1.5f, .Id = {1}}}));
  b.StartAI();
  Frames(1);
  EXPECT_EQ(b.AICon, AIStatue::Shooting);
  // The checks bracket each shot. After about 1.42 s nothing has been fired, after 1.57 s one
  // shot; at 2.97 s the second is still due, and by 3.07 s it is out.
  Seconds(1.4f);
  EXPECT_EQ(Shots(), 0u);
  Seconds(0.15f);
  EXPECT_EQ(Shots(), 1u);
  Seconds(1.4f);
  EXPECT_EQ(Shots(), 1u);
  Seconds(0.1f);
  EXPECT_EQ(Shots(), 2u);
  EXPECT_EQ(b.AICon, AIStatue::Shooting);  // in range: it slides and stays
}

TEST_F(SmallBossTest, OfTwoReadySlotsOnlyTheLowerFiresInAFrame) {
  PlayerAt({0, 0, 10});
  // Equal cooldowns make both slots ready in the same frame. The speeds tell the patterns apart
  // and show that the higher slot isn't skipped, just held back by one frame.
  Boss& b = Make(Data({{.CD_Max = 1, .Id = {1}}, {.CD_Max = 1, .Id = {4}}}));
  b.StartAI();
  Frames(1);
  while (Shots() == 0) Frames(1);
  ASSERT_EQ(Shots(), 1u);
  EXPECT_FLOAT_EQ(Shot(0).speedPerSecond, 30);  // pattern 1
  Frames(1);
  ASSERT_EQ(Shots(), 2u);
  EXPECT_FLOAT_EQ(Shot(1).speedPerSecond, 10);  // pattern 4, one frame later
}

TEST_F(SmallBossTest, WithoutShotSlotsItStaysInShootingAndNeverFires) {
  PlayerAt({0, 0, 30});
  Boss& b = Make(Data({}));
  b.StartAI();
  Frames(2);
  EXPECT_EQ(b.AICon, AIStatue::Moving);
  PlayerAt({0, 0, 5});
  Frames(1);
  EXPECT_EQ(b.AICon, AIStatue::Shooting);
  // Twice the attack range, and still no return to Moving. With no shot slots there is no shooting
  // animation whose end would send the boss walking again.
  PlayerAt({0, 0, 40});
  Seconds(3);
  EXPECT_EQ(b.AICon, AIStatue::Shooting);
  EXPECT_EQ(Shots(), 0u);
}

TEST_F(SmallBossTest, AFinishedShootingAnimationOutOfRangeWalksAgain) {
  PlayerAt({0, 0, 10});
  Boss& b = Make(Data({{.CD_Max = 2, .Id = {1}}}));
  b.StartAI();
  Seconds(2.05f);
  ASSERT_EQ(Shots(), 1u);
  EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("shooting"));
  // The player leaves just after the shot. The 0.7 s cover the rest of the animation but not the
  // next cooldown of 2 s, so the change to walking isn't caused by another shot.
  PlayerAt({0, 0, 60});
  Seconds(0.7f);
  EXPECT_EQ(b.AICon, AIStatue::Moving);
  EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
}

TEST_F(SmallBossTest, ASpecialSlotWithNoCooldownRunsEveryFrameInBothStates) {
  PlayerAt({0, 0, 50});
  Boss& b = Make(Data({}, {{.CD_Max = 0, .Id = {3}}}));
  b.StartAI();
  Frames(3);
  EXPECT_EQ(b.AICon, AIStatue::Moving);
  EXPECT_FLOAT_EQ(b.HP, 1150);  // 5 % each frame, above the maximum
  // Now in range, so the state changes, and two more frames add 2 x 50. The special slot doesn't
  // depend on the state.
  PlayerAt({0, 0, 5});
  Frames(2);
  EXPECT_EQ(b.AICon, AIStatue::Shooting);
  EXPECT_FLOAT_EQ(b.HP, 1250);
  EXPECT_TRUE(b.Heal->isPlaying());
}

// ---- shot patterns ------------------------------------------------------------------------------

struct PatternCase {
  int32_t pattern;
  int32_t span;     // variant draw [0, span); 0 for none
  int32_t variant;
  size_t immediate; // bullets made when the pattern runs
  size_t total;     // after 2 s
  float speed;
  bool timed;       // aimed (life in s) or directed (range in m)
  float lifeOrRange;
  float damage;
  float scale;
  int32_t effect;
  size_t muzzle;    // of the first bullet
};

// The player stands 30 m away, so pattern 11's base is 8 x 30 / 15 = 16.
const PatternCase kPatterns[] = {
    {1, 0, 0, 1, 1, 30, true, 6, 8, 1, 0, 0},
    {2, 0, 0, 0, 3, 30, true, 6, 4, 1, 0, 0},
    {3, 2, 1, 0, 4, 30, true, 6, 8, 1, 0, 0},
    {3, 2, 0, 3, 3, 2, true, 30, 24, 8, 0, 0},
    {4, 0, 0, 1, 1, 10, true, 6, 24, 5, 0, 0},
    {5, 0, 0, 1, 1, 38, true, 6, 16, 1.5f, 4, 0},
    {6, 0, 0, 10, 10, 30, false, 20, 1.6f, 1, 0, 0},
    {8, 0, 0, 1, 1, 1.5f, false, 1, 12, 1, 0, 0},
    {9, 0, 0, 30, 30, 30, false, 40, 8.0f / 15, 1, 0, 0},
    {10, 2, 1, 0, 6, 80, true, 6, 4, 1, 0, 0},
    {10, 2, 0, 1, 1, 80, true, 6, 24, 3, 0, 0},
    {11, 3, 0, 1, 1, 40, true, 6, 48, 3, 0, 0},
    {11, 3, 1, 0, 3, 40, true, 6, 8, 1, 0, 0},
    {11, 3, 2, 10, 10, 30, false, 20, 3.2f, 1, 0, 0},
    {12, 3, 0, 1, 1, 10, true, 40, 8, 8, 0, 0},
    {12, 3, 1, 0, 3, 12, true, 40, 4, 4, 0, 0},
    {12, 3, 2, 10, 10, 12, false, 40, 1.6f, 4, 0, 0},
    {13, 0, 0, 1, 4, 50, true, 5, 8, 2, 4, 1},
    {14, 0, 0, 11, 11, 50, true, 5, 8, 2, 4, 1},
};

TEST_F(SmallBossTest, EachPatternMakesItsBulletsAsItsTableSays) {
  for (const PatternCase& c : kPatterns) {
    SCOPED_TRACE(::testing::Message() << "pattern " << c.pattern << " variant " << c.variant);
    // Destroyed at once and then unlisted, so each case counts from zero and no bullet of the last
    // one is still flying.
    for (auto& r : bullets->BulletList_Enemy)
      if (auto* p = r.get()) platform::DestroyNow(p->object());
    bullets->BulletList_Enemy.clear();
    PlayerAt({0, 0, 30});
    // The boss is never started and has a cooldown of 99 s, so the only shots are those of the
    // direct call that follows.
    Boss& b = Make(Data({{.CD_Max = 99, .Id = {c.pattern}}}));
    // Comes after Make, because building a boss may use random draws too, and those would take the
    // seeded value.
    if (c.span > 0) NextDraw(c.span, c.variant);
    (b.*b.shootAction[0][0])();
    ASSERT_EQ(Shots(), c.immediate);
    // A burst's first bullet is made in the next frame; it may have flown one step.
    float flown = 0;
    // Zero immediate bullets marks a burst, whose first one leaves a frame later. That frame of
    // flight is allowed for in the checks on remaining life below.
    if (c.immediate == 0) {
      Frames(1);
      flown = 1.0f / 60;
    }
    ASSERT_GE(Shots(), 1u);
    Bullet_Self& first = Shot(0);
    EXPECT_FLOAT_EQ(first.speedPerSecond, c.speed);
    // With pattern 11's base of 16, variant 0 deals 3 x 16 = 48, variant 1 deals 16 / 2 = 8 and
    // variant 2 deals 16 / 5 = 3.2 for each bullet.
    EXPECT_NEAR(first.damage, c.damage, 1e-4);
    EXPECT_FLOAT_EQ(first.transform().localScale().x, c.scale);
    EXPECT_EQ(first.specialEffect, c.effect);
    EXPECT_FALSE(first.isFriendly);
    EXPECT_EQ(first.isTime, c.timed);
    if (c.timed) {
      EXPECT_NEAR(first.lifeTime, c.lifeOrRange, flown + 1e-4);
    } else {
      EXPECT_NEAR(first.meter, c.lifeOrRange, c.speed * flown + 1e-4);
    }
    // Compares the recorded starting point and not the current position, so a step already flown
    // makes no difference.
    EXPECT_LT(Vec3::Distance(first.startPos, b.MuzzlePosition(c.muzzle)), 1e-4);
    // Every burst is out by then, and no bullet has ended yet.
    Seconds(0.55f);
    EXPECT_EQ(Shots(), c.total);
    platform::DestroyNow(b.object());
  }
}

TEST_F(SmallBossTest, ThePatternsThatRestOnTheShootingAnimationPlayIt) {
  PlayerAt({0, 0, 20});
  for (int32_t p : {1, 4, 5, 6, 9, 14}) {
    SCOPED_TRACE(p);
    Boss& b = Make(Data({{.CD_Max = 99, .Id = {p}}}));
    // Starts from another animation, so the check can pass only if the pattern itself switches to
    // the shooting one.
    b.animator->Play("walk");
    (b.*b.shootAction[0][0])();
    EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("shooting"));
    platform::DestroyNow(b.object());
  }
  Boss& close = Make(Data({{.CD_Max = 99, .Id = {8}}}));
  close.animator->Play("walk");
  close.shootType08();
  EXPECT_TRUE(close.animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));  // the blow plays nothing
}

TEST_F(SmallBossTest, PatternSevenFiresOneToFiveShotsAndOneWhenTheFirstDrawIsOne) {
  PlayerAt({0, 0, 20});
  std::set<size_t> seen;
  // Fixed seeds make the spread repeatable. Each run must give one to five shots, and over all 120
  // every count has to turn up at least once.
  for (int32_t seed = 1; seed <= 120; ++seed) {
    bullets->BulletList_Enemy.clear();
    Boss& b = Make(Data({{.CD_Max = 99, .Id = {7}}}));
    platform::Random::Seed(seed);
    b.shootType07();
    Seconds(0.9f);  // the fifth shot leaves at 0.8 s, the first ends after 1.1 s
    const size_t n = Shots();
    ASSERT_GE(n, 1u);
    ASSERT_LE(n, 5u);
    seen.insert(n);
    Bullet_Self& s = Shot(0);
    EXPECT_FLOAT_EQ(s.speedPerSecond, 35);
    EXPECT_NEAR(s.damage, 8 / 1.5f, 1e-4);
    EXPECT_EQ(s.specialEffect, 2);
    EXPECT_TRUE(s.isMeter);
    platform::DestroyNow(b.object());
  }
  EXPECT_EQ(seen, (std::set<size_t>{1, 2, 3, 4, 5}));

  bullets->BulletList_Enemy.clear();
  Boss& b = Make(Data({{.CD_Max = 99, .Id = {7}}}));
  int32_t seed = 1;
  for (;; ++seed) {
    // NextDraw searches ranges that start at 0, whereas this needs a 1 from [1, 6), so the search
    // is written out. The seed is set again afterwards because the trial used the draw.
    platform::Random::Seed(seed);
    if (platform::Random::IntRange(1, 6) == 1) break;
  }
  platform::Random::Seed(seed);
  b.burst07(0);
  EXPECT_EQ(Shots(), 1u);
  Seconds(0.9f);
  EXPECT_EQ(Shots(), 1u);
}

TEST_F(SmallBossTest, PatternElevenHitsHarderFartherAndNotAtAllUpClose) {
  // Damage grows with distance as 3 x 8 x distance / 15: 0 at 0 m, 24 at 15 m and 72 at 45 m. At 0
  // m a bullet is still made; it just does no damage.
  for (float distance : {0.0f, 15.0f, 45.0f}) {
    SCOPED_TRACE(distance);
    bullets->BulletList_Enemy.clear();
    PlayerAt({0, 0, distance});
    Boss& b = Make(Data({{.CD_Max = 99, .Id = {11}}}));
    NextDraw(3, 0);
    b.shootType11();
    ASSERT_EQ(Shots(), 1u);
    EXPECT_NEAR(Shot(0).damage, 3 * 8 * distance / 15, 1e-3);
    platform::DestroyNow(b.object());
  }
}

TEST_F(SmallBossTest, PatternFifteenDrawsAndFiresOneSecondLater) {
  PlayerAt({0, 0, 20});
  Boss& b = Make(Data({{.CD_Max = 99, .Id = {15}}}));
  b.shootType15();
  Seconds(0.95f);
  EXPECT_EQ(Shots(), 0u);
  // The variant is drawn when the delayed call runs and not when the pattern starts. Seeding 0.05
  // s before that leaves little room for another draw to take the value.
  NextDraw(3, 1);
  Seconds(0.6f);
  ASSERT_EQ(Shots(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    // This variant alternates between the side muzzles, with even shots from muzzle 1 and odd ones
    // from muzzle 2.
    EXPECT_LT(Vec3::Distance(Shot(i).startPos, b.MuzzlePosition(i % 2 == 0 ? 1 : 2)), 1e-4);
    EXPECT_NEAR(Shot(i).damage, 2, 1e-4);
  }
  bullets->BulletList_Enemy.clear();
  b.shootType15();
  Seconds(0.95f);
  NextDraw(3, 2);
  Seconds(0.1f);
  ASSERT_EQ(Shots(), 30u);
  std::set<size_t> muzzles;
  // Notes which muzzles were used without fixing the order of the 30 bullets, so only the use of
  // all three is required.
  for (size_t i = 0; i < 30; ++i)
    for (size_t m = 0; m < 3; ++m)
      if (Vec3::Distance(Shot(i).startPos, b.MuzzlePosition(m)) < 1e-4) muzzles.insert(m);
  EXPECT_EQ(muzzles, (std::set<size_t>{0, 1, 2}));
}

TEST_F(SmallBossTest, AModelWithoutSideMuzzlesFiresThemFromMuzzleZero) {
  PlayerAt({0, 0, 20});
  Boss& b = Make(Data({{.CD_Max = 99, .Id = {13}}}));
  // Pattern 13 normally begins at muzzle 1. With both side muzzles empty, MuzzlePosition has to
  // fall back to muzzle 0 and must not read through a null.
  b.ShootPos[1] = nullptr;
  b.ShootPos[2] = nullptr;
  b.shootType13();
  ASSERT_EQ(Shots(), 1u);
  EXPECT_LT(Vec3::Distance(Shot(0).startPos, b.ShootPos[0]->transform().position()), 1e-4);
}

// ---- special actions -------------------------------------------------------------------------------

TEST_F(SmallBossTest, AJumpPausesTheLoopForItsSomersault) {
  PlayerAt({0, 0, 10});
  Boss& b = Make(Data({{.CD_Max = 5, .Id = {1}}}));
  b.StartAI();
  Frames(1);
  const float cd = b.shoot_CD[0];
  b.jump();
  EXPECT_TRUE(b.isSpecialAction);
  // Half of the 1.2 s jump, so the model is at its top of 5. Only the model rises; the height is
  // read from its local position.
  Seconds(0.6f);
  EXPECT_NEAR(b.Model->transform().localPosition().y, 5, 0.05f);
  EXPECT_FLOAT_EQ(b.shoot_CD[0], cd);  // cooldowns stand still
  Seconds(0.62f);
  EXPECT_NEAR(b.Model->transform().localPosition().y, 0, 0.01f);
  EXPECT_FALSE(b.isSpecialAction);
  Frames(1);
  EXPECT_LT(b.shoot_CD[0], cd);
}

TEST_F(SmallBossTest, StepsAndDashesMoveTheBossAndSlideAfterwards) {
  PlayerAt({0, 0, 10});
  Boss& b = Make(Data({}));
  b.transform().SetPosition({0, 0, 0});
  // Turned by 90 degrees the boss faces along x, so the dash of 12 m shows up in x alone.
  b.transform().SetEulerAngles({0, 90, 0});
  b.rush();
  EXPECT_TRUE(b.isSpecialAction);
  Seconds(0.52f);
  EXPECT_FALSE(b.isSpecialAction);
  EXPECT_NEAR(b.transform().position().x, 12, 1e-3);
  b.transform().SetPosition({0, 0, 0});
  b.randomStep();
  Seconds(0.42f);
  Vec3 p = b.transform().position();
  EXPECT_FALSE(b.isSpecialAction);
  EXPECT_GE(p.x, -4);
  EXPECT_LE(p.x, 2);
  EXPECT_GE(p.z, -4);
  EXPECT_LE(p.z, 2);
  // Equal to its own floor, so the step ends on a whole number of metres.
  EXPECT_EQ(p.x, std::floor(p.x));
  // MoveAgain is what ends a special action. If the flag stayed set, the attack loop would remain
  // paused.
  b.isSpecialAction = true;
  b.MoveAgain();
  EXPECT_FALSE(b.isSpecialAction);
}

TEST_F(SmallBossTest, AVanishedBossCannotBeHitForThreeSecondsAndStaysHiddenWhenDead) {
  Boss& b = Make(Data({}));
  b.disappear();
  EXPECT_TRUE(b.Smoke->isPlaying());
  EXPECT_FALSE(b.Model->activeSelf());
  // Asks for the state in the hierarchy, because the collider isn't switched off itself: it goes
  // with the hidden model above it.
  EXPECT_FALSE(b.HitCollider[0]->object().activeInHierarchy());
  Seconds(3.05f);
  EXPECT_TRUE(b.Model->activeSelf());
  b.disappear();
  // Killed while hidden. The call that shows the model after 3 s is still to come and must find
  // the boss dead, or the body would reappear.
  b.BeingHit(5000.0f);
  EXPECT_FALSE(b.GetIsAlive());
  Seconds(3.05f);
  EXPECT_FALSE(b.Model->activeSelf());
}

TEST_F(SmallBossTest, ATeleportNeedsAHitSinceTheLastOneAndFiresSlotZero) {
  // A single point makes the destination certain.
  holder->genPoints = {{40, 0, 40}};
  PlayerAt({0, 0, 10});
  Boss& b = Make(Data({{.CD_Max = 99, .Id = {4, 1}}}));
  b.transform().SetPosition({1, 0, 1});
  // Nothing has hit the boss yet, so this call must do nothing at all: no smoke, no move, no shot.
  b.teleport();
  Seconds(0.2f);
  EXPECT_FALSE(b.Smoke->isPlaying());
  EXPECT_EQ(b.transform().position(), (Vec3{1, 0, 1}));
  EXPECT_EQ(Shots(), 0u);
  b.BeingHit(1.0f);
  EXPECT_TRUE(b.isDamaged);
  b.teleport();
  EXPECT_TRUE(b.Smoke->isPlaying());
  Seconds(0.12f);
  EXPECT_EQ(b.transform().position(), (Vec3{40, 0, 40}));
  // The teleport uses up the hit, so another one needs a new hit first.
  EXPECT_FALSE(b.isDamaged);
  ASSERT_EQ(Shots(), 1u);
  EXPECT_FLOAT_EQ(Shot(0).speedPerSecond, 10);  // slot 0's first entry, pattern 4
  EXPECT_FLOAT_EQ(b.shoot_CD[0], 99);
}

TEST_F(SmallBossTest, HealsGoAboveTheMaximumButNotWhileThePlayerDrives) {
  Boss& b = Make(Data({}));
  b.heal();
  EXPECT_FLOAT_EQ(b.HP, 1050);
  // Adds 100, a tenth of the maximum. Were it a tenth of the current 1050, the result would be
  // 1155.
  b.buff_04();
  EXPECT_FLOAT_EQ(b.HP, 1150);
  player->IsDrivingCar = true;
  b.buff_04();
  EXPECT_FLOAT_EQ(b.HP, 1150);
}

TEST_F(SmallBossTest, AnEmptyingMagazineIsStruckAndReloadedUnlessReloading) {
  Boss& b = Make(Data({}));
  PlayerAt({3, 0, 3});
  player->maxBullet = 10;
  // Each call removes one obstacle: 3 of 10 is exactly 30 % and so not below it; 2 of 10 is, but
  // the reload blocks it; with the reload over, the blow lands.
  player->bullet = 3;
  b.bulletEmptyCase();
  EXPECT_EQ(Shots(), 0u);  // 30 % is not below 30 %
  player->bullet = 2;
  player->reloading = 1;
  b.bulletEmptyCase();
  EXPECT_EQ(Shots(), 0u);
  player->reloading = 0;
  b.bulletEmptyCase();
  ASSERT_EQ(Shots(), 1u);
  EXPECT_FLOAT_EQ(Shot(0).damage, 20);
  EXPECT_FLOAT_EQ(Shot(0).meter, 6);
  // The blow starts at the player's own position and not at a muzzle.
  EXPECT_EQ(Shot(0).startPos, (Vec3{3, 0, 3}));
}

TEST_F(SmallBossTest, StolenAmmunitionStopsAtZero) {
  Boss& b = Make(Data({}));
  // Repeated because weapon and amount are drawn. From 2 + 2 rounds each theft takes one or two,
  // leaving 2 or 3 in total.
  for (int32_t i = 0; i < 10; ++i) {
    player->weapon1_MaxCap = 2;
    player->weapon2_MaxCap = 2;
    b.stealAmmo();
    const int32_t left = player->weapon1_MaxCap + player->weapon2_MaxCap;
    EXPECT_GE(left, 2);
    EXPECT_LE(left, 3);
    EXPECT_GE(std::min(player->weapon1_MaxCap, player->weapon2_MaxCap), 0);
  }
}

TEST_F(SmallBossTest, CalledSoldiersChaseWithoutCoinsAndGoWithTheBoss) {
  // The soldiers are made from the spawner's template and need the order paper, so both are filled
  // in before the first call.
  spawner->EnemyChar_NPC = run->NPC_pf;
  frame->OrderPaper = *run->OrderPaper;
  Boss& b = Make(Data({}));
  b.transform().SetPosition({10, 0, 10});
  b.callFriend();
  // A second call adds five more and doesn't replace the first five. The boss and the spawner both
  // list all ten, and its death has to empty both lists.
  b.callFriend();
  ASSERT_EQ(b.soldier.size(), 10u);
  EXPECT_EQ(spawner->enemy_list.size(), 10u);
  for (auto& s : b.soldier) {
    NPCScript& n = *s.get();
    EXPECT_FLOAT_EQ(n.health_Max, 15);
    EXPECT_FLOAT_EQ(n.health, 15);
    EXPECT_TRUE(n.isStartGame);
    Vec3 p = n.transform().position();
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_LE(Vec3::Distance(p, {10, 0, 10}), 20.0f);
    EXPECT_NE(n.object().name().find("_enemy"), std::string::npos);
  }
  b.BeingHit(5000.0f);
  EXPECT_TRUE(b.soldier.empty());
  EXPECT_TRUE(spawner->enemy_list.empty());
}

TEST_F(SmallBossTest, AJumpShotDrawsAtTheTopOfTheJump) {
  PlayerAt({0, 0, 20});
  Boss& b = Make(Data({}));
  b.JumpShot();
  Seconds(0.55f);
  EXPECT_EQ(Shots(), 0u);
  // The draw happens at the top of the jump, about 0.6 s in, so the seed is set between the two
  // waits. A 0 selects the three large shots.
  NextDraw(2, 0);
  Seconds(0.1f);
  ASSERT_EQ(Shots(), 1u);
  Seconds(0.6f);
  ASSERT_EQ(Shots(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(Shot(i).speedPerSecond, 15);
    EXPECT_FLOAT_EQ(Shot(i).transform().localScale().x, 4);
    EXPECT_TRUE(Shot(i).isFakeExplode);
  }
}

// ---- passive traits ------------------------------------------------------------------------------------

TEST_F(SmallBossTest, TheSetUpTakesTheFirstTraitInItsOrder) {
  // One row for each outcome of the set-up. A period of -1 means that no timed trait is active.
  struct Case {
    std::vector<int32_t> traits;
    float period;
    bool agentTurns;
    bool upper;
  };
  // Rows with two traits show the order: 2 wins over 8, and 5 and 7 each win over 9, so the
  // loser's setting stays off. Traits 1, 3, 4 and 6 change none of the three values checked here.
  const Case cases[] = {{{}, -1, false, false},     {{2, 8}, 0.25f, false, false}, {{5, 9}, 0.25f, false, false},
                        {{8}, -1, true, false},     {{7, 9}, -1, true, false},     {{9}, -1, false, true},
                        {{1, 3, 4, 6}, -1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.traits.size() << " traits, first " << (c.traits.empty() ? 0 : c.traits[0]));
    Boss& b = Make(Data({}, {}, c.traits));
    EXPECT_FLOAT_EQ(b.buff_CD_Max, c.period);
    EXPECT_EQ(b.agent->updateRotation(), c.agentTurns);
    EXPECT_EQ(b._upperForm, c.upper);
    if (c.upper) {
      EXPECT_TRUE(b.animator->GetCurrentAnimatorStateInfo(0).IsName("shooting_2"));
    }
    platform::DestroyNow(b.object());
  }
}

TEST_F(SmallBossTest, TheSweepFiresTwoStreamsEveryQuarterSecond) {
  // The table runs from -40 up to 40 in steps of 5 over entries 0 to 16, then back down to -35 at
  // entry 31, so wrapping round to entry 0 continues the sweep without repeating an end.
  EXPECT_FLOAT_EQ(Boss::kSweep[0], -40);
  EXPECT_FLOAT_EQ(Boss::kSweep[16], 40);
  EXPECT_FLOAT_EQ(Boss::kSweep[17], 35);
  EXPECT_FLOAT_EQ(Boss::kSweep[31], -35);
  PlayerAt({0, 0, 50});
  Boss& b = Make(Data({}, {}, {2}));
  b.transform().SetEulerAngles({0, 0, 0});
  b.StartAI();
  Seconds(0.2f);
  EXPECT_EQ(Shots(), 0u);
  Seconds(0.07f);
  ASSERT_EQ(Shots(), 2u);
  // Brings angles above 180 into the negative range: 325 becomes -35 and can be compared with the
  // table.
  auto yaw = [](const Bullet_Self& s) {
    float y = s.transform().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  };
  EXPECT_NEAR(yaw(Shot(0)), -35, 1e-3);  // entries 1 and 18
  EXPECT_NEAR(yaw(Shot(1)), 30, 1e-3);
  EXPECT_FLOAT_EQ(Shot(0).damage, 2);
  Seconds(0.27f);
  EXPECT_EQ(Shots(), 4u);
  // Each volley advances both counters by one before firing: 1 and 18 the first time, 2 and 19 the
  // second.
  EXPECT_EQ(b._buffCount, (std::array<int32_t, 2>{2, 19}));
}

TEST_F(SmallBossTest, AHitSlowsTheBossUntilAQuarterAndAHalfAfterTheLast) {
  Boss& b = Make(Data({}, {}, {1, 3}));
  b.BeingHit(1.0f);
  EXPECT_FLOAT_EQ(b.agent->speed(), 2);
  Seconds(0.2f);
  b.BeingHit(1.0f);
  // 0.4 s after the first hit but only 0.2 s after the second. The speed is still halved, so a new
  // hit restarts the wait; 0.15 s later it has run out.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(b.agent->speed(), 2);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(b.agent->speed(), 4);
  EXPECT_EQ(Shots(), 0u);  // 1 comes first: no counter shot
}

TEST_F(SmallBossTest, ACounterShotAnswersEveryHit) {
  Boss& b = Make(Data({}, {}, {3, 4}));
  b.BeingHit(10.0f);
  // Two hits in the same frame give two bullets, so the counter shot has no cooldown.
  b.BeingHit(10.0f);
  ASSERT_EQ(Shots(), 2u);
  EXPECT_FLOAT_EQ(Shot(0).damage, 8);
  EXPECT_FLOAT_EQ(Shot(0).transform().localScale().x, 2);
  EXPECT_FLOAT_EQ(b.HP, 980);  // 3 comes first: no heal
}

TEST_F(SmallBossTest, AHitEarlyInTheShootingAnimationIsUndoneAndJoltsTheView) {
  Boss& b = Make(Data({}, {}, {6}));
  b.StartAI();
  b.animator->Play("shooting");
  // Five times the boss's health, so undoing the hit has to prevent the death as well as restore
  // HP. In the walk animation the same trait lets a hit through.
  b.BeingHit(5000.0f);
  EXPECT_FLOAT_EQ(b.HP, 1000);
  EXPECT_TRUE(b.GetIsAlive());
  b.animator->Play("walk");
  b.BeingHit(100.0f);
  EXPECT_FLOAT_EQ(b.HP, 900);
}

// ---- death ----------------------------------------------------------------------------------------------

TEST_F(SmallBossTest, DeathHidesTheModelAndDropsTheRestOfABurst) {
  PlayerAt({0, 0, 20});
  Boss& b = Make(Data({{.CD_Max = 99, .Id = {10}}}));
  b.StartAI();
  NextDraw(2, 1);
  b.shootType10();
  // Some of the burst is out by now and the rest is still due, which is the state in which death
  // has to cancel shots.
  Seconds(0.12f);
  const size_t before = Shots();
  EXPECT_GE(before, 1u);
  b.BeingHit(5000.0f);
  EXPECT_FALSE(b.GetIsAlive());
  EXPECT_EQ(b.AICon, AIStatue::Dead);
  EXPECT_TRUE(b.agent->isStopped());
  EXPECT_FALSE(b.HitCollider[0]->object().activeSelf());
  // Much longer than the burst would have taken, so an unchanged count means the remaining shots
  // were dropped and not merely late.
  Seconds(1);
  EXPECT_EQ(Shots(), before);
}

TEST_F(SmallBossTest, PendingCallsEndWithADestroyedBoss) {
  PlayerAt({0, 0, 20});
  Boss& b = Make(Data({{.CD_Max = 99, .Id = {15}}}));
  b.shootType15();
  b.JumpShot();
  // Both calls still have work waiting, one at 1 s and one at the top of the jump. Two seconds
  // outlast both; had either survived its boss, it would run on a destroyed object.
  platform::Destroy(b.object());
  Seconds(2);
  EXPECT_EQ(Shots(), 0u);
}

}  // namespace
}  // namespace game::testing
