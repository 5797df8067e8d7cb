// The stage HUD's coin bag follows the balance the profile shows: a paid
// coin refreshes it, a coin added without display does not.
#include "RunFixture.h"

namespace game {
namespace {

class HudCoinBag : public testing::RunTest {};

TEST_F(HudCoinBag, ShowsTheBalanceOnlyWhenCoinsAreShown) {
  const int64_t before = profile->getUserCoins();
  StaticHelper::AddCoinValue(40);
  EXPECT_EQ(hud->CoinBag->targetText->text(), std::to_string(before + 40));
  StaticHelper::AddCoinValue_NoDisplay(5);
  EXPECT_EQ(hud->CoinBag->targetText->text(), std::to_string(before + 40));
  hud->SetCoin_Count(static_cast<int32_t>(before + 45), 0.5f);
  Seconds(0.6f);
  EXPECT_EQ(hud->CoinBag->targetText->text(), std::to_string(before + 45));
}

}  // namespace
}  // namespace game
