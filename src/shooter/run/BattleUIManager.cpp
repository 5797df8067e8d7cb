#include "shooter/run/BattleUIManager.h"

#include "platform/base/TextFormat.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"

namespace game {

void BattleUIManager::SetCurrentCoin() {
  currentCoin = StaticHelper::GetUserProfile()->getUserCoins();
  if (auto* t = coinText.get()) t->SetText(platform::TextFormat::Format("{0}", {currentCoin}));
}

}  // namespace game
