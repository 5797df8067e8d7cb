#include "city/screens/MapViewHandler.h"

#include "city/screens/InterfaceManager.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/screens/TopMenuFrame.h"
#include "city/screens/TopUIViewType.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"

namespace game {

int32_t MapViewHandler::Reward() {
  const int64_t f = GameData::currentFloor();
  if (f <= 1) return 0;
  const int64_t sum = f * (f - 1) / 2;
  return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

void MapViewHandler::SetFrameHeight(float h) {
  if (frame) frame->SetSizeDelta({frame->sizeDelta().x, h});
}

void MapViewHandler::OpenMenuButton() {
  if (!isOpen()) {
    Refresh();
    if (InterfaceManager::IsOpenedTopUI()) {
      if (group) group->SetActive(true);
      SetFrameHeight(kFrameHeight);
    } else {
      TopMenuFrame::SlideOpen(*this, frame, group, kFrameHeight, 0.5f);
    }
  }
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Map);
}

void MapViewHandler::CloseMenuButton() {
  if (!isOpen()) return;
  // The opening showed the empty-screen catcher; it follows what is still open.
  TopMenuFrame::SlideClosed(*this, frame, group, kFrameHeight, 0.5f);
}

void MapViewHandler::ResetButton() {
  if (GameData::currentFloor() <= 1) return;
  // The floor goes back only once the next-day screen has faded in, and the
  // map stays open meanwhile: a second tap must not pay the reward again.
  if (NextDayAnimationHandler* next = NextDayAnimationHandler::instance.get(); next && next->IsPlaying()) return;
  const platform::Vec3 from = resetButton ? resetButton->transform().position() : platform::Vec3{};
  ScreenFlyIns::SpecialPoint(true, from, Reward());
  if (NextDayAnimationHandler* next = NextDayAnimationHandler::Required()) next->BackToFirstCityButton();
}

void MapViewHandler::Refresh() {
  if (specialPointReward) specialPointReward->SetText(platform::TextFormat::ToText(Reward()));
}

}  // namespace game
