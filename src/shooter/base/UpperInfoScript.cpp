#include "shooter/base/UpperInfoScript.h"

#include "platform/base/TextFormat.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"
#include "rules/VelkFormula.h"

namespace game {

void UpperInfoScript::SetupHeader() {
  const UserProfile& up = *StaticHelper::GetUserProfile();
  if (auto* t = levelText.get()) t->SetText(platform::TextFormat::Format("Lv.{0}", {up.getUserLevel()}));
  if (auto* t = nameText.get()) t->SetText(up.getUserDisplayName());
  if (auto* t = coinText.get()) t->SetText(platform::TextFormat::Format("{0}", {up.getUserCoins()}));
  if (auto* t = diamondText.get()) t->SetText(platform::TextFormat::Format("{0}", {up.getUserDiamond()}));
  if (auto* bar = expBar.get()) {
    bar->SetFillAmount(static_cast<float>(up.getUserExp()) / VelkFormula::GetNextLevelUpExp());
  }
  if (auto* t = fuelText.get()) {
    t->SetText(platform::TextFormat::Format("{0}/{1}", {StaticHelper::GetPlayerFuel(), VelkFormula::GetPlayerMaxFuel()}));
  }
}

}  // namespace game
