/*
 * Fills the profile page with the player's figures and feeds the estate list beside it. The page
 * writes its labels in one pass from the profile, the saved settings and the rule helpers. The
 * estate list works by callbacks: Setup hands the list its delegate, and the list then asks that
 * delegate for a cell size and for filled cells.
 */
#include "shooter/base/ProfilePageScript.h"

#include <cmath>
#include <string>

#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/ui/UiRect.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"

namespace game {
namespace {

// A label that is not set is skipped, so the other labels still get their text.
void Text(const platform::Ref<platform::Label>& l, std::string t) {
  if (auto* p = l.get()) p->SetText(std::move(t));
}
int32_t SettingInt(int32_t id) { return StaticHelper::GetUserSetting(id)->getIntValue(); }

}  // namespace

void ProfilePageScript::dataInput() {
  const UserProfile& up = *StaticHelper::GetUserProfile();
  const auto need = static_cast<int64_t>(VelkFormula::GetNextLevelUpExp());
  Text(Level, std::to_string(up.getUserLevel()));
  Text(Exp_txt, std::to_string(up.getUserExp()) + "/" + std::to_string(need));
  // No level needs 0 experience; a bad table row leaves the bar empty.
  if (auto* bar = Exp_bar.get()) bar->SetFillAmount(need > 0 ? static_cast<float>(up.getUserExp()) / need : 0.0f);
  Text(Fame, std::to_string(SettingInt(UserKey::Profile_Fame)));
  Text(MaxHp, std::to_string(StaticHelper::GetMaxHp(up.getUserLevel())));
  Text(Killed, std::to_string(SettingInt(UserKey::Profile_Killed)));
  Text(BossKilled, std::to_string(SettingInt(UserKey::Profile_BossKilled)));
  Text(Income, platform::TextFormat::Format("{0}", {StaticHelper::GetTotalIncomePerHour()}));
  Text(Coins, std::to_string(up.getUserCoins()));
  Text(Gems, std::to_string(up.getUserDiamond()));
}

void EstateController::Setup() {
  EstateCell* tpl = Cell.get();
  // The template is active while the list reloads and hidden again afterwards, so that it does not
  // stand beside its own copies.
  if (tpl) tpl->object().SetActive(true);
  if (auto* list = myScroller.get()) {
    // The delegate goes in before ReloadData, because the list needs it to ask for sizes and
    // cells.
    list->SetDelegate(*this);
    list->ReloadData(0);
  }
  if (tpl) tpl->object().SetActive(false);
}

float EstateController::GetCellViewSize(platform::RecycledList&, int32_t) {
  // The size is the template's width, or 0 when the template or its rectangle is missing.
  auto* r = Cell ? Cell->object().Get<platform::UiRect>() : nullptr;
  return r ? r->size().x : 0.0f;
}

platform::Component& EstateController::GetCellView(platform::RecycledList& list, int32_t dataIndex, int32_t cellIndex) {
  // Cell must be set by the time the list asks for a cell.
  EstateCell& cell = list.MakeCell(*Cell);
  cell.Setup(dataIndex, cellIndex);
  return cell;
}

void EstateCell::dataInput() {
  // Outside 0 to 4 the icon and text stay as they were, so the default case below stands for index
  // 4 alone.
  if (dataIndex < 0 || dataIndex > 4) return;
  if (auto* i = Icon.get()) i->ChangeSpriteWithSize_2D(dataIndex);
  int32_t count = 0;
  switch (dataIndex) {
    case 0: count = StaticHelper::GetTotalCasino(); break;
    case 1: count = StaticHelper::GetTotalHotel(); break;
    case 2: count = StaticHelper::GetTotalWeed(); break;
    case 3: count = StaticHelper::GetTotalSalon(); break;
    default: count = StaticHelper::GetTotalLandscape(); break;
  }
  if (auto* w = Word.get()) w->SetText(GameText::GetCityBuildTypeName(dataIndex) + "\nx" + std::to_string(count));
}

}  // namespace game
