/*
 * Fills and animates a popup each time the profile reports a new shooter level. Setup hides the
 * old cells, takes one cell for health and one for each matching weapon and town, then slides the
 * panel in while the background darkens. Cells are clones of one template, kept in Item_List and
 * reused. canExit links the two animations: it turns true when the opening ends, and PressExit
 * clears it before closing.
 */
#include "shooter/town/LvUpUnlockScript.h"

#include <stdexcept>
#include <string>

#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/town/BigMapCenter.h"

namespace game {

namespace {

// Turns a missing text into an empty string and a log line. Setup has already shown the popup and
// cleared canExit when it asks for texts, so an exception escaping there would leave it open with
// no way to close. Other exception types still pass through.
template <typename F>
std::string Safe(F&& f) {
  try {
    return f();
  } catch (const std::out_of_range& e) {
    platform::Log::Errorf("Level-up popup text missing: {}", e.what());
    return {};
  }
}

void Show(const platform::Ref<platform::UiRect>& rect, bool on) {
  if (auto* r = rect.get()) r->object().SetActive(on);
}

void ShowPart(UguiContainer& cell, size_t index, bool on) {
  if (index < cell.RectT_List.size()) Show(cell.RectT_List[index], on);
}

void SetAlpha(platform::Image& image, float alpha) {
  platform::Color c = image.color();
  c.a = alpha;
  image.SetColor(c);
}

}  // namespace

void LvUpUnlockScript::OnCreate() {
  instance = *this;
  ProfileNotices::shooterLevelReached.Subscribe(*this, [this](int32_t lv) {
    // If a newer component has taken over instance, this one stays silent, so a level opens one
    // popup.
    if (instance.get() == this) Setup(lv);
  });
  if (!isInit && ItemCell) make5Cel();
  if (auto* w = Whole.get()) w->SetActive(false);
}

void LvUpUnlockScript::make5Cel() {
  auto* tpl = ItemCell.get();
  if (!tpl) {
    platform::Log::Errorf("Level-up popup: no cell template; the popup lists nothing");
    return;
  }
  // Set only when a template exists; otherwise the next Setup tries again.
  isInit = true;
  for (int32_t i = 0; i < kCells; ++i) Cell(static_cast<size_t>(i));
}

// Grows the list until the index exists: with five cells, index 6 adds two and returns the
// seventh. Returns null without a template to copy or when the stored cell is gone, so callers
// must check.
UguiContainer* LvUpUnlockScript::Cell(size_t index) {
  while (Item_List.size() <= index) {
    auto* tpl = ItemCell.get();
    if (!tpl) return nullptr;
    // The template is active while it is cloned; afterwards both it and the copy are off, and
    // Setup switches on the cells it uses.
    tpl->object().SetActive(true);
    platform::Transform* parent = Item_parent ? &Item_parent->transform() : nullptr;
    auto& copy = platform::Clone(*tpl, parent);
    copy.transform().SetLocalScale({1, 1, 1});
    copy.object().SetActive(false);
    Item_List.push_back(copy);
    tpl->object().SetActive(false);
  }
  return Item_List[index].get();
}

void LvUpUnlockScript::Setup(int32_t lv) {
  if (!isInit) make5Cel();
  if (auto* w = Whole.get()) w->SetActive(true);
  canExit = false;
  thisLv = lv;
  if (auto* t = Lv_T.get()) t->SetText(platform::TextFormat::Format("{0}", {lv}));
  // Hidden first, because a refill may need fewer cells than the previous level did.
  for (auto& cell : Item_List) {
    if (auto* c = cell.get()) c->object().SetActive(false);
  }

  // Counts the cells handed out. Health takes index 0, so the first unlock gets index 1.
  size_t k = 0;
  auto next = [this, &k]() -> UguiContainer* {
    UguiContainer* c = Cell(k++);
    if (c) c->object().SetActive(true);
    return c;
  };
  // Parts 0 and 1 are alternatives: health shows part 1, while weapons and towns show part 0,
  // which carries their sprite.
  if (auto* health = next()) {
    ShowPart(*health, 0, false);
    ShowPart(*health, 1, true);
    health->SetText(0, Safe([] { return GameText::LangMap(kHealthText); }));
  }
  auto* sprites = SpriteDataBase::GetInstance().get();
  UserProfile& up = *StaticHelper::GetUserProfile();
  for (const auto& [id, item] : *up.getUserWeaponMap()) {
    // The level must match exactly: at level 7 an item opening at 6 is not listed again.
    if (!item || item->getUnlockLevel() != lv) continue;
    auto* cell = next();
    if (!cell) continue;
    ShowPart(*cell, 0, true);
    ShowPart(*cell, 1, false);
    if (sprites) cell->SetSpriteWithSize(0, sprites->GetEquipSprite(*item));
    // Clang 14 cannot capture a structured binding.
    const auto& weapon = *item;
    cell->SetText(0, Safe([&weapon] { return GameText::GetEquipName(weapon); }));
  }
  for (const auto& [key, town] : *up.getUserCityMap()) {
    if (!town || town->getUnlockLevel() != lv) continue;
    auto* cell = next();
    if (!cell) continue;
    // The town's id is converted once, and both the icon and the name are looked up by the
    // resulting map id.
    const int32_t mapId = BigMapCenter::PosToMapId(town->getId());
    ShowPart(*cell, 0, true);
    ShowPart(*cell, 1, false);
    if (sprites) cell->SetSpriteWithSize(0, sprites->GetCityIcon(mapId, false));
    cell->SetText(0, Safe([mapId] { return GameText::GetCityName(mapId); }));
  }

  // A closing still under way must not hide the popup just refilled.
  StopTweens();
  if (auto* s = Scaler.get()) {
    s->SetAnchoredPosition3D({0, kOutY, 0});
    platform::Tweens::MoveAnchoredY(*s, 0.0f, kSlide).SetEase(platform::Ease::OutCubic);
  }
  platform::Ref<LvUpUnlockScript> self = *this;
  auto opened = [self] {
    if (auto* me = self.get()) me->canExit = true;
  };
  // The popup can be closed once this fade ends. Without the image, a delayed call of the same
  // length does that job, named so that StopTweens can cancel it.
  if (auto* b = black.get()) {
    b->object().SetActive(true);
    SetAlpha(*b, 0.0f);
    platform::Tweens::Fade(*b, kBlackAlpha, kSlide).OnComplete(opened);
  } else {
    platform::Tweens::DelayedCall(kSlide, opened).SetId(std::string("LvUpOpened"));
  }
}

void LvUpUnlockScript::StopTweens() {
  if (auto* s = Scaler.get()) platform::Tweens::KillTarget(*s);
  if (auto* b = black.get()) platform::Tweens::KillTarget(*b);
  platform::Tweens::Kill(std::string_view("LvUpOpened"));
}

void LvUpUnlockScript::PressExit() {
  if (!canExit) return;
  // Cleared before anything moves, so a second press during the 0.6 s closing is ignored.
  canExit = false;
  StopTweens();
  platform::Ref<LvUpUnlockScript> self = *this;
  auto closed = [self] {
    auto* me = self.get();
    if (!me) return;
    if (auto* b = me->black.get()) b->object().SetActive(false);
    if (auto* w = me->Whole.get()) w->SetActive(false);
  };
  if (auto* s = Scaler.get()) platform::Tweens::MoveAnchoredY(*s, kOutY, kSlide).SetEase(platform::Ease::InCubic);
  if (auto* b = black.get()) {
    SetAlpha(*b, kBlackAlpha);
    // The objects are hidden when the fade has finished, not at the press, so the slide out stays
    // visible. The fallback below waits equally long.
    platform::Tweens::Fade(*b, 0.0f, kSlide).OnComplete(closed);
  } else {
    platform::Tweens::DelayedCall(kSlide, closed).SetId(std::string("LvUpOpened"));
  }
}

}  // namespace game
