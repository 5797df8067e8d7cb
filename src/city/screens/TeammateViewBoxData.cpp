/*
 * A tap on a selector box writes its buddy into the viewed seat, closes the selector, then
 * switches to the same seat to redraw the screen.
 */
#include "city/screens/TeammateViewBoxData.h"

#include "city/screens/TeammateViewHandler.h"
#include "fx/SoundHandler.h"

namespace game {

void TeammateViewBoxData::SelectButton() {
  TeammateViewHandler* screen = TeammateViewHandler::instance.get();
  if (!screen || !data) return;
  SoundHandler::SelectButtonSound();
  TeammateViewHandler::Seat(screen->currentView, data->getId());
  if (screen->selectBuddyHandler) screen->selectBuddyHandler->CloseButton();
  screen->SwitchViewButton(screen->currentView);
}

}  // namespace game
