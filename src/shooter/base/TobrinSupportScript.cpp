/*
 * Opens the ally's popup, draws a weighted random reward, pays it and shows what it was.
 * OpenInstant shows the popup and pays at once, through GiveRandomReward, CodeAt and PayCode, so
 * the reward is already given when Closing slides everything away. One table holds both the odds
 * and the look of each code, while the switch in PayCode holds what is really paid, so a new code
 * needs an entry in both.
 */
#include "shooter/base/TobrinSupportScript.h"

#include <algorithm>
#include <string>

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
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
#include "shooter/base/RealRoomScript.h"

namespace game {
namespace {

// Text ids by look. They are not in running order: look 6 reads 14000007 and look 7 reads
// 14000006.
constexpr int32_t kLookText[13] = {14000000, 14000001, 14000002, 14000003, 14000004, 14000005, 14000007,
                                   14000006, 14000008, 14000010, 14000011, 14000009, 14000012};

// count is the number of draw positions the code fills; look and shown go to ShowLook for display
// only.
struct Reward {
  int32_t code;
  int32_t count;
  int32_t look;
  int32_t shown;
};
// The counts add up to 85 and must match kCodes. A code's chance is its count over that sum, so
// code 1 comes up 10 times in 85.
constexpr Reward kTable[] = {
    {1, 10, 2, 2},  {2, 5, 2, 3},   {3, 1, 2, 4},   {4, 2, 3, 2},   {5, 2, 4, 2},   {11, 10, 5, 2},
    {12, 5, 5, 3},  {13, 1, 5, 4},  {14, 2, 6, 2},  {15, 2, 7, 2},  {21, 2, 8, 2},  {31, 10, 0, 200},
    {32, 4, 0, 400}, {41, 5, 1, 1}, {42, 4, 1, 2},  {51, 4, 11, 1}, {52, 1, 11, 4}, {53, 4, 9, 1},
    {54, 1, 9, 4},  {55, 4, 10, 1}, {56, 1, 10, 4}, {57, 4, 12, 1}, {58, 1, 12, 4},
};

// An item the profile lacks is logged and skipped; nothing is added to the map.
void GiveItem(int32_t id, int32_t amount) {
  const auto& map = *StaticHelper::GetUserProfile()->getUserWeaponMap();
  auto it = map.find(id);
  if (it == map.end()) {
    platform::Log::Error("reward: the profile holds no item " + std::to_string(id));
    return;
  }
  StaticHelper::AddWeaponAmount(*it->second, amount);
}

void Show(const platform::Ref<platform::UiRect>& r, bool on) {
  if (auto* p = r.get()) p->object().SetActive(on);
}

}  // namespace

void TobrinSupportScript::OnCreate() {
  // Published before the object hides itself, so others can reach the popup while it is inactive.
  instance = *this;
  object().SetActive(false);
  if (auto* b = Black.get()) b->object().SetActive(false);
  Show(Speech, false);
  Show(Scaler, false);
}

void TobrinSupportScript::ShowLook(const platform::Ref<SpriteChooser>& icon, const platform::Ref<platform::Label>& text,
                                   int32_t look, int32_t n) {
  if (look < 0 || look > 12) return;
  if (auto* i = icon.get()) i->ChangeSpriteWithSize_2D(look);
  if (auto* t = text.get()) {
    std::string s = GameText::LangMap(kLookText[look]);
    const std::string num = std::to_string(n);
    // The search resumes behind the inserted number, and 5 is the length of the placeholder.
    for (size_t at = s.find("<Num>"); at != std::string::npos; at = s.find("<Num>", at + num.size())) {
      s.replace(at, 5, num);
    }
    t->SetText(std::move(s));
  }
}

// Walks the table, taking each count off i until i falls inside an entry. For i = 12, entry 1
// leaves 2, which is below 5, so the code is 2. Positions past the end give the last code, 58.
int32_t TobrinSupportScript::CodeAt(int32_t i) {
  for (const Reward& r : kTable) {
    if (i < r.count) return r.code;
    i -= r.count;
  }
  return kTable[std::size(kTable) - 1].code;
}

void TobrinSupportScript::ExtendBoost(int32_t settingId, double hours) {
  UserSetting& end = *StaticHelper::GetUserSetting(settingId);
  // With an end two hours ahead, one more hour gives three; an end already past counts from now.
  platform::DateTime from = std::max(platform::Clock::Now(), platform::DateTime::FromOADate(end.getDoubleValue()));
  end.setDoubleValue(from.AddHours(hours).ToOADate());
  if (auto* room = RealRoomScript::GetInstance().get()) room->OpenCoffeeDisplay();
}

void TobrinSupportScript::OpenInstant() {
  isOpen = true;
  ++openCount;
  object().SetActive(true);
  if (auto* b = Black.get()) {
    b->object().SetActive(true);
    platform::Tweens::Tint(*b, platform::Color(0, 0, 0, 200.0f / 255.0f), 0.01f);
  }
  // Closing leaves both 1000 units off their place, so each opening puts them back.
  for (auto* r : {&Scaler, &Speech}) {
    if (auto* p = r->get()) {
      p->SetAnchoredPosition({0, 0});
      p->object().SetActive(true);
    }
  }
  GiveRandomReward();
}

void TobrinSupportScript::GiveRandomReward() { PayCode(CodeAt(platform::Random::IntRange(0, kCodes))); }

void TobrinSupportScript::PayCode(int32_t code) {
  lastCode = code;
  switch (code) {
    case 1: GiveItem(1001, 2); break;
    case 2: GiveItem(1001, 3); break;
    case 3: GiveItem(1001, 4); break;
    case 4: GiveItem(1002, 2); break;
    case 5: GiveItem(1005, 2); break;
    case 11: GiveItem(2001, 2); break;
    case 12: GiveItem(2001, 3); break;
    case 13: GiveItem(2001, 4); break;
    case 14: GiveItem(2002, 4); break;
    case 15: GiveItem(2003, 4); break;
    case 21: GiveItem(2004, 2); break;
    case 31: StaticHelper::AddCoinValue(200); break;
    case 32: StaticHelper::AddCoinValue(400); break;
    case 41: StaticHelper::AddDiamondValue(1); break;
    case 42: StaticHelper::AddDiamondValue(2); break;
    case 51: ExtendBoost(UserKey::MoneyBoost, 1); break;
    case 52: ExtendBoost(UserKey::MoneyBoost, 2); break;
    case 53: ExtendBoost(UserKey::HealthBoost, 1); break;
    case 54: ExtendBoost(UserKey::HealthBoost, 2); break;
    case 55: ExtendBoost(UserKey::DamageBoost, 1); break;
    case 56: ExtendBoost(UserKey::DamageBoost, 2); break;
    case 57: ExtendBoost(UserKey::SpeedBoost, 1); break;
    case 58: ExtendBoost(UserKey::SpeedBoost, 2); break;
    // An unknown code pays nothing and leaves the old look standing.
    default: return;
  }
  for (const Reward& r : kTable) {
    if (r.code == code) SetLook(r.look, r.shown);
  }
}

void TobrinSupportScript::Closing() {
  if (auto* s = Scaler.get()) platform::Tweens::MoveAnchoredY(*s, 1000.0f, 0.6f).SetEase(platform::Ease::OutCubic);
  if (auto* s = Speech.get()) platform::Tweens::MoveAnchoredY(*s, -1000.0f, 0.6f).SetEase(platform::Ease::OutCubic);
  isOpen = false;
  platform::Ref<platform::SceneObject> self = object();
  // The object stays active until the cover has faded, although isOpen is already false. Without a
  // cover it hides at once.
  auto hide = [self] {
    if (auto* o = self.get()) o->SetActive(false);
  };
  if (auto* b = Black.get()) {
    platform::Tweens::Tint(*b, platform::Color(0, 0, 0, 0.0f), 0.6f).OnComplete(hide);
  } else {
    hide();
  }
}

}  // namespace game
