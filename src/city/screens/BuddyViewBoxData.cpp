#include "city/screens/BuddyViewBoxData.h"

#include "city/screens/BuddyViewHandler.h"

namespace game {

void BuddyViewBoxData::SelectButton() {
  BuddyViewHandler* screen = BuddyViewHandler::instance.get();
  if (!screen) return;
  const int32_t id = data ? data->getId() : screen->currentIndex();
  if (screen->scrollSnapRect && id != screen->currentIndex()) {
    screen->scrollSnapRect->SnapTo(id);  // redraws the panel for the new box
    return;
  }
  screen->SetDetailInfo(id);
}

}  // namespace game
