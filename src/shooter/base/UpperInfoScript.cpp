/*
 * Copies the user profile and the fuel figures into a set of header widgets. SetupHeader hands
 * this component's own widgets to the static FillHeader, which takes them as parameters so that
 * another header can share the same fill. Nothing is cached, so each call reads the profile
 * afresh.
 */
#include "shooter/base/UpperInfoScript.h"

#include "platform/base/TextFormat.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"
#include "rules/VelkFormula.h"

namespace game {

void UpperInfoScript::SetupHeader() {
  FillHeader(Header_Name, Header_Lv, Header_Coin, Header_Gems, Header_Exp, Header_Fuel);
}

void UpperInfoScript::FillHeader(const platform::Ref<platform::Label>& name, const platform::Ref<platform::Label>& lv,
                                 const platform::Ref<platform::Label>& coin, const platform::Ref<platform::Label>& gems,
                                 const platform::Ref<platform::Image>& exp, const platform::Ref<platform::Label>& fuel) {
  // The shared pointer keeps the profile alive while the raw one reads it; with no profile the
  // widgets keep their old content.
  std::shared_ptr<UserProfile> held = StaticHelper::GetUserProfile();
  if (!held) return;
  const UserProfile* up = held.get();
  if (auto* t = lv.get()) t->SetText(platform::TextFormat::Format("Lv.{0}", {up->getUserLevel()}));
  if (auto* t = name.get()) t->SetText(platform::TextFormat::Format("{0}", {up->getUserDisplayName()}));
  if (auto* t = coin.get()) t->SetText(platform::TextFormat::Format("{0}", {up->getUserCoins()}));
  if (auto* t = gems.get()) t->SetText(platform::TextFormat::Format("{0}", {up->getUserDiamond()}));
  if (auto* bar = exp.get()) {
    // The cast keeps the fraction: 50 of 200 fills 0.25.
    bar->SetFillAmount(static_cast<float>(up->getUserExp()) / VelkFormula::GetNextLevelUpExp());
  }
  if (auto* t = fuel.get()) {
    t->SetText(platform::TextFormat::Format("{0}/{1}", {StaticHelper::GetPlayerFuel(), VelkFormula::GetPlayerMaxFuel()}));
  }
}

}  // namespace game
