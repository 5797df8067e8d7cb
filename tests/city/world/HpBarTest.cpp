/*
 * Checks when a fighter's hp bar shows, how its fill moves and when it hides. Hits reach the bar
 * through the fighter's GetHit, and the battle's status and game mode decide whether it shows, so
 * the tests write those two fields directly between hits.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/world/HumanHpBar.h"

namespace game::testing {
namespace {

using Status = BattleManager::Status;

class HpBar : public CityWorld {
 protected:
  HumanHpBar& BarOn(HumanController& f, bool enemy) {
    auto& bar = f.object().Add<HumanHpBar>();
    bar.isEnemy = enemy;
    bar.hpBarGroup = &platform::SceneObject::Create("barGroup");
    // Hidden from the start, so an active group means the bar showed itself.
    bar.hpBarGroup->SetActive(false);
    bar.hpBar = platform::SceneObject::Create("bar").Add<platform::Image>();
    return bar;
  }
};

TEST_F(HpBar, FillsDuringFightsAndHidesAfter) {
  auto& b = Battle(1);
  auto& staff = *b.enemys[0];
  auto& bar = BarOn(staff, true);
  staff.RegenAllHp();
  staff.GetHit(nullptr, AttackTextColor::Normal, 1);  // no fight: nothing shows
  EXPECT_FALSE(bar.hpBarGroup->activeSelf());
  b.status = Status::StartBattle;
  staff.GetHit(nullptr, AttackTextColor::Normal, staff.maxHp() * 0.5);
  EXPECT_TRUE(bar.hpBarGroup->activeSelf());
  // Nine frames are too few to finish the move from 1 to 0.5, so the fill must lie strictly
  // between them.
  Frames(9);  // part of the way
  const float part = bar.hpBar->fillAmount();
  EXPECT_LT(part, 1.0f);
  EXPECT_GT(part, 0.5f);
  // Half and then a quarter of the maximum are gone, which leaves 1 - 0.5 - 0.25 = 0.25 once the
  // fill comes to rest.
  staff.GetHit(nullptr, AttackTextColor::Normal, staff.maxHp() * 0.25);  // restarts from there
  Frames(20);
  EXPECT_NEAR(bar.hpBar->fillAmount(), 0.25f, 1e-4f);
  EXPECT_EQ(bar.hpBarGroup->transform().localPosition().y, 150.0f);
  b.status = Status::EndBattle;
  Frames(1);
  EXPECT_FALSE(bar.hpBarGroup->activeSelf());
}

TEST_F(HpBar, CaptureModesKeepTheBarUnlessForced) {
  auto& b = Battle(1);
  auto& staff = *b.enemys[0];
  auto& bar = BarOn(staff, true);
  b.gameMode = GameModeStatus::CaptureMap_PvpSelf;
  bar.hpBarGroup->SetActive(true);
  bar.DisableHpBar();
  EXPECT_TRUE(bar.hpBarGroup->activeSelf());
  bar.DisableHpBar(true);
  EXPECT_FALSE(bar.hpBarGroup->activeSelf());
  b.gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  bar.RefreshHpBar(1);  // filled between fights in a capture run
  EXPECT_TRUE(bar.hpBarGroup->activeSelf());
  b.status = Status::StartBattle;
  // Damage far above the hp makes this hit a death, which hides the bar even in a capture mode.
  staff.GetHit(nullptr, AttackTextColor::Normal, 1e9);  // a death hides it for good
  EXPECT_FALSE(bar.hpBarGroup->activeSelf());
}

}  // namespace
}  // namespace game::testing
