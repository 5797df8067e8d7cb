// The boss base class: damage, the one-time transformation, death with its
// single progress report, the top bar and the red flash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shooter/actors/ActorFixture.h"
#include "shooter/actors/BossController.h"

namespace game::testing {
namespace {

using platform::SceneObject;

// Records the subclass steps the base runs, in order.
class JournalBoss : public BossController {
 public:
  std::vector<std::string> journal;
  void Transformation() override { journal.push_back("trans@" + std::to_string(static_cast<int>(HP))); }
  void DieSub() override { journal.push_back(isAlive ? "die" : "die-again"); }
  void HitEffect(float d) override { journal.push_back("hit" + std::to_string(static_cast<int>(d))); }
};

class BossBase : public ActorTest {
 protected:
  JournalBoss& Boss(float hp) {
    auto& b = SceneObject::Create("Boss").Add<JournalBoss>();
    b.SetHP(hp);
    b.Setup();
    return b;
  }
  float Bar() const { return hud->Boss_Hp->fillAmount(); }
};

TEST_F(BossBase, OneHitTransformsThenDiesAndReportsOnce) {
  StartStage(K::Boss);
  const float before = run->CurrentProgress;
  JournalBoss& b = Boss(2000);
  b.BeingHit(2500.0f);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"hit2500", "trans@-500", "die"}));
  EXPECT_FALSE(b.GetIsAlive());
  EXPECT_TRUE(b.isTransform);
  EXPECT_FLOAT_EQ(run->CurrentProgress, before + 1);
  // Damage after death still lowers the hit points (the bar shows empty),
  // but neither transforms nor dies again.
  b.BeingHit(100.0f);
  EXPECT_FLOAT_EQ(b.HP, -600);
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  EXPECT_EQ(b.journal.back(), "hit100");
  EXPECT_FLOAT_EQ(run->CurrentProgress, before + 1);
}

TEST_F(BossBase, TransformsAtExactlyTheShareAndOnlyOnce) {
  JournalBoss& b = Boss(2000);
  b.Damaged(999);
  EXPECT_FALSE(b.isTransform);
  b.Damaged(1);  // HP exactly 1000
  EXPECT_TRUE(b.isTransform);
  b.Damaged(500);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"hit999", "hit1", "trans@1000", "hit500"}));
  EXPECT_TRUE(b.GetIsAlive());
}

TEST_F(BossBase, HiddenBarIsNeverTouched) {
  hud->Boss_Hp->SetFillAmount(0.3f);
  JournalBoss& shown = Boss(200);
  shown.Damaged(50);
  EXPECT_FLOAT_EQ(Bar(), 0.75f);
  JournalBoss& hidden = Boss(100);
  hidden.isShowTopHP = false;
  hud->Boss_Hp->SetFillAmount(0.3f);
  hidden.Damaged(150);
  EXPECT_FALSE(hidden.GetIsAlive());
  EXPECT_FLOAT_EQ(Bar(), 0.3f);
}

TEST_F(BossBase, BlastsFlashRedOnceWhileBulletsNever) {
  JournalBoss& b = Boss(1000);
  auto& body = SceneObject::Create("Body", &b.object()).Add<platform::SkinnedMeshRenderer>();
  body.SetMaterial(std::make_shared<platform::Material>());
  b.rend = body;
  auto colour = [&] { return body.material()->GetColor("_MainColor"); };

  Bullet_Self& bullet = bullets->MakeABullet();
  bullet.Setup_time({}, {}, 50, 3, 10, BulletType::Normal);
  b.BeingHit(bullet);
  EXPECT_FLOAT_EQ(b.HP, 990);
  EXPECT_FALSE(b.isRedding);

  b.BeingHit(10.0f);
  EXPECT_TRUE(b.isRedding);
  Frames(1);
  b.BeingHit(10.0f);  // within the flash: damage, no second flash
  EXPECT_FLOAT_EQ(b.HP, 970);
  Frames(3);          // 0.067 s: past the peak, fading back
  EXPECT_FLOAT_EQ(colour().r, 1.0f);
  EXPECT_LT(colour().g, 1.0f);
  EXPECT_GT(colour().g, 0.5f);
  Frames(4);          // 0.13 s: the two 0.04 s halves are done
  EXPECT_FALSE(b.isRedding);
  EXPECT_FLOAT_EQ(colour().g, 1.0f);
  EXPECT_FLOAT_EQ(colour().b, 1.0f);
}

TEST_F(BossBase, SetupByIdMarksAliveAndPassesTheId) {
  struct IdBoss : BossController {
    int32_t got = -1;
    void NewSetup(int32_t id) override { got = id; }
  };
  auto& b = SceneObject::Create("Boss").Add<IdBoss>();
  b.isAlive = false;
  b.Setup(23);
  EXPECT_TRUE(b.GetIsAlive());
  EXPECT_EQ(b.got, 23);
  EXPECT_EQ(BossController::instance.get(), &b);
}

}  // namespace
}  // namespace game::testing
