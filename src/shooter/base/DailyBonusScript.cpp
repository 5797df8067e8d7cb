/*
 * Pays the login reward of a seven-day cycle and shows it in a popup that slides in. dataInputI
 * does the whole turn: it compares the clock with the stored due time, destroys the popup if it is
 * too early, and otherwise pays, stores the next day and due time and only then starts the
 * opening. The reward is therefore booked before the player closes anything. PressExitI just plays
 * the closing and removes the object.
 */
#include "shooter/base/DailyBonusScript.h"

#include <cmath>
#include <string>

#include "data/UserSetting.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/base/TobrinSupportScript.h"

namespace game {
namespace {

// A missing id is logged and skipped, since the end iterator holds no record to add to.
void GiveItem(int32_t id, int32_t amount) {
  const auto& map = *StaticHelper::GetUserProfile()->getUserWeaponMap();
  auto it = map.find(id);
  if (it == map.end()) {
    platform::Log::Error("login bonus: the profile holds no item " + std::to_string(id));
    return;
  }
  StaticHelper::AddWeaponAmount(*it->second, amount);
}

void Show(const platform::Ref<platform::UiRect>& r, bool on) {
  if (auto* p = r.get()) p->object().SetActive(on);
}

}  // namespace

void DailyBonusScript::OnCreate() {
  instance = *this;
  Show(Scaler, false);
  Show(ScalerII, false);
  if (auto* b = Black.get()) b->object().SetActive(false);
}

void DailyBonusScript::SetLook(int32_t look, int32_t n) { TobrinSupportScript::ShowLook(Reward_icon, Reward_item, look, n); }

// Day c runs from 0 to 6; other values pay nothing. The look numbers follow the reward: 0 for
// coins, 1 for diamonds, 2 to 8 for one item each.
void DailyBonusScript::PayDay(int32_t c) {
  switch (c) {
    case 0:
      StaticHelper::AddCoinValue(500);
      SetLook(0, 500);
      break;
    case 1:
      GiveItem(1001, 5);
      SetLook(2, 5);
      break;
    case 2:
      GiveItem(2001, 5);
      SetLook(5, 5);
      break;
    case 3:
      StaticHelper::AddCoinValue(1000);
      SetLook(0, 1000);
      break;
    case 4:
      if (platform::Random::IntRange(0, 2) == 1) {
        GiveItem(1005, 2);
        SetLook(4, 2);
      } else {
        GiveItem(1002, 2);
        SetLook(3, 2);
      }
      break;
    case 5: {
      int32_t draw = platform::Random::IntRange(0, 3);
      // The shown number stays 2 also where 4 bombs are given.
      if (draw == 2) {
        GiveItem(2004, 2);
        SetLook(8, 2);
      } else if (draw == 1) {
        GiveItem(2003, 4);
        SetLook(7, 2);
      } else {
        GiveItem(2002, 4);
        SetLook(6, 2);
      }
      break;
    }
    case 6:
      StaticHelper::AddDiamondValue(15);
      SetLook(1, 15);
      break;
    default: break;
  }
}

void DailyBonusScript::dataInputI() {
  UserSetting& day = *StaticHelper::GetUserSetting(UserKey::LoginDay);
  UserSetting& due = *StaticHelper::GetUserSetting(UserKey::LastLoginDay);
  auto c = static_cast<int32_t>(std::trunc(day.getDoubleValue()));
  platform::DateTime now = platform::Clock::Now();
  // Nothing is due until the clock is strictly past the stored time; paidDay -1 marks that no day
  // was paid.
  if (!(now > platform::DateTime::FromOADate(due.getDoubleValue()))) {
    paidDay = -1;
    object().SetActive(false);
    platform::Destroy(object());
    return;
  }
  // The ticks include the day being paid: c = 2 shows ticks 0, 1 and 2.
  for (int32_t i = 0; i < 7; ++i) Show(Tick[i], c >= i);
  paidDay = c;
  PayDay(c);
  day.setDoubleValue(c + 1 < 7 ? c + 1 : 0);
  // Next due at 04:00 on the following calendar day, whatever the hour is now: paid at 15:00 that
  // is 13 hours away, paid at 02:00 it is 26.
  due.setDoubleValue(now.Date().AddHours(4).AddDays(1).ToOADate());
  OpenBlack();
  OpeningI();
}

void DailyBonusScript::OpenBlack() {
  if (auto* b = Black.get()) {
    b->object().SetActive(true);
    platform::Tweens::Tint(*b, platform::Color(0, 0, 0, 180.0f / 255.0f), 0.6f);
  }
}

void DailyBonusScript::CloseBlack() {
  if (auto* b = Black.get()) platform::Tweens::Tint(*b, platform::Color(0, 0, 0, 0.0f), 0.6f);
}

void DailyBonusScript::OpeningI() {
  if (auto* s = Scaler.get()) {
    s->object().SetActive(true);
    platform::Tweens::MoveAnchoredY(*s, 0.0f, 0.6f).SetEase(platform::Ease::OutCubic);
  }
}

void DailyBonusScript::OpeningII() {
  if (auto* s = ScalerII.get()) {
    s->object().SetActive(true);
    platform::Tweens::MoveAnchoredY(*s, 0.0f, 0.6f).SetEase(platform::Ease::OutCubic);
  }
}

void DailyBonusScript::ClosingI() {
  if (auto* s = Scaler.get()) platform::Tweens::MoveAnchoredY(*s, 1500.0f, 0.6f).SetEase(platform::Ease::OutCubic);
}

void DailyBonusScript::ClosingII() {
  if (auto* s = ScalerII.get()) platform::Tweens::MoveAnchoredY(*s, 1500.0f, 0.6f).SetEase(platform::Ease::OutCubic);
}

void DailyBonusScript::PressExitI() {
  ClosingI();
  CloseBlack();
  platform::Ref<platform::SceneObject> self = object();
  // The delay equals the 0.6 length of both closing tweens, so they can play out before the object
  // goes. Holding a Ref lets the callback do nothing if the object is already gone.
  Schedule("Destroy", 0.6f, [self] {
    if (auto* o = self.get()) platform::Destroy(*o);
  });
}

}  // namespace game
