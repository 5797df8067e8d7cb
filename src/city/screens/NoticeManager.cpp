/*
 * Moves notices from an unbounded queue into the slots of currentNotices, whose index also picks
 * the button and the effect frame. OnUpdate calls PlaceNext while anything is queued; StartButton
 * handles a tap, clears that slot and packs the rest to the front. A slot is free when its type is
 * None, so the data and not the button's visibility decides where the next notice goes.
 * StartButton indexes currentNotices directly, so OnCreate must have sized it first.
 */
#include "city/screens/NoticeManager.h"

#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/VideoOfferHandler.h"
#include "data/SceneWiring.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/tweens/Tweens.h"

namespace game {
namespace {

bool Free(const NoticeData& n) { return n.type == NoticeType::None; }

// The screen a tapped notice opens; a scene without it is a wiring fault,
// logged with the bar as the one that needed it (the slot is still cleared).
template <class T>
T* Screen(const platform::Ref<T>& instance, std::string_view part) {
  if (T* screen = instance.get()) return screen;
  SceneWiring::Missing(part, "NoticeManager");
  return nullptr;
}

}  // namespace

// A showing notice alone isn't enough: with one slot taken, two free and an empty queue this is
// false.
bool NoticeManager::HasNotice() const { return !notices.empty() || getDisableNotice() == -1; }

bool NoticeManager::HasVideoOffer() const {
  for (const auto& n : currentNotices)
    if (n.type == NoticeType::VideoOffer) return true;
  return false;
}

int32_t NoticeManager::getDisableNotice() const {
  for (size_t i = 0; i < currentNotices.size(); ++i)
    if (Free(currentNotices[i])) return static_cast<int32_t>(i);
  return -1;
}

void NoticeManager::OnUpdate() {
  if (!notices.empty() && !_isSorting) PlaceNext();
}

// The type's number is the index into noticeIcons, so Levelup (4) takes noticeIcons[4]. A type
// beyond the list leaves the button's current sprite.
void NoticeManager::ShowIcon(int32_t index) {
  auto& button = noticeButtons[static_cast<size_t>(index)];
  if (!button) return;
  button->object().SetActive(true);
  auto type = static_cast<size_t>(currentNotices[static_cast<size_t>(index)].type);
  if (type < noticeIcons.size()) button->SetSprite(noticeIcons[type]);
}

void NoticeManager::PlaceNext() {
  if (notices.empty()) return;
  // A placed None would leave its slot counted as free, so it is dropped here and uses up this
  // frame's turn.
  if (Free(notices.front())) {
    notices.erase(notices.begin());
    return;
  }
  int32_t slot = getDisableNotice();
  // With all slots taken the notice stays at the front and is tried again on the next update.
  if (slot == -1) return;
  SoundHandler::NoticeMessageSound();
  auto& button = noticeButtons[static_cast<size_t>(slot)];
  auto& frame = effectFrames[static_cast<size_t>(slot)];
  if (button) {
    button->object().SetActive(true);
    platform::Tweens::KillTarget(button->object());
  }
  if (frame) platform::Tweens::KillTarget(*frame);
  NoticeData& record = currentNotices[static_cast<size_t>(slot)];
  record.type = notices.front().type;
  record.value = notices.front().value;
  ShowIcon(slot);
  // Erased only after type and value are copied, since they are read through front().
  notices.erase(notices.begin());
  if (frame) {
    frame->transform().SetLocalEulerAngles({0, 0, 0});
    platform::SceneObject* f = frame.get();
    // One turn takes 10 s, or 36 degrees per second, and repeats until the frame's tweens are
    // killed.
    platform::Tweens::Value(0.0f, 360.0f, 10.0f, [f](float v) { f->transform().SetLocalEulerAngles({0, 0, v}); })
        .SetEase(platform::Ease::Linear)
        .SetLoops(platform::Tween::kEndless)
        .BindTo(*f);
  }
  if (button) {
    platform::SceneObject* b = &button->object();
    // A punch killed midway may leave another scale, so the new one starts from 1.
    b->transform().SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(b->transform(), 1.0f, 0.8f)
        .SetEase(platform::Ease::Punch)
        .OnComplete([b] { b->transform().SetLocalScale({1, 1, 1}); })
        .BindTo(*b);
  }
}

void NoticeManager::StartButton(int32_t index) {
  if (index < 0 || index >= kSlots) return;
  NoticeData& record = currentNotices[static_cast<size_t>(index)];
  if (Free(record)) return;
  SoundHandler::PopupMessageSound();
  // Keeps OnUpdate from placing a notice while the slots are cleared and packed.
  _isSorting = true;
  switch (record.type) {
    case NoticeType::VideoOffer:
      if (VideoOfferHandler* offer = Screen(VideoOfferHandler::instance, "VideoOfferHandler")) offer->StartButton();
      break;
    case NoticeType::SpinWheel:
      if (SpinDrawHandler* wheel = Screen(SpinDrawHandler::instance, "SpinDrawHandler")) wheel->OpenMenuButton();
      break;
    case NoticeType::StaffTreasure:
      if (TreasureBoxRewardHandler* popup = Screen(TreasureBoxRewardHandler::instance, "TreasureBoxRewardHandler"))
        popup->StartButton();
      break;
    case NoticeType::Levelup:
    case NoticeType::NewTalent:
    case NoticeType::NewBuddy:
    case NoticeType::NewCar:
    case NoticeType::TravelChip:
      if (TreasureBoxRewardHandler* popup = Screen(TreasureBoxRewardHandler::instance, "TreasureBoxRewardHandler"))
        popup->NoticeButton(record);
      break;
    case NoticeType::RatingOurApps:
      if (PopupMessageHandler* messages = PopupMessageHandler::Required())
        messages->ActionMessage(GameText::LangMap(5039), GameText::LangMap(1043), GameText::LangMap(1045),
                                [] { GoToRateOurApp(); });
      break;
    // OfflineReward has no case, so a tap on it just frees the slot.
    default:
      break;
  }
  // Cleared after the switch, because NoticeButton is handed this record.
  record = NoticeData{};
  // Compact: occupied slots keep their order, free ones go to the end.
  std::vector<NoticeData> packed;
  for (const auto& n : currentNotices)
    if (!Free(n)) packed.push_back({n.type, n.value, 0, 0});
  while (packed.size() < static_cast<size_t>(kSlots)) packed.push_back(NoticeData{});
  currentNotices = std::move(packed);
  // Packing shifts notices between slots, so each button is redrawn: after a tap on the first of
  // three, slots 0 and 1 take new icons and slot 2 closes.
  for (int32_t i = 0; i < kSlots; ++i) {
    if (Free(currentNotices[static_cast<size_t>(i)]))
      CloseButton(i);
    else
      ShowIcon(i);
  }
  _isSorting = false;
}

// Stops the tweens and hides the button but leaves currentNotices alone, so the slot must be freed
// separately to take a new notice.
void NoticeManager::CloseButton(int32_t index) {
  if (index < 0 || index >= kSlots) return;
  if (auto& frame = effectFrames[static_cast<size_t>(index)]) platform::Tweens::KillTarget(*frame);
  if (auto& button = noticeButtons[static_cast<size_t>(index)]) {
    platform::Tweens::KillTarget(button->object());
    button->object().SetActive(false);
  }
}

void NoticeManager::GoToRateOurApp() { PopupMessageHandler::GoToRateOurApp(); }

}  // namespace game
