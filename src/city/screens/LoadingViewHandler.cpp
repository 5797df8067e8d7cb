#include "city/screens/LoadingViewHandler.h"

#include "platform/tweens/Tweens.h"

namespace game {

void LoadingViewHandler::DisableConnectingLoading() {
  if (auto* character = connectingCharacterLoadingImage.get()) character->SetEnabled(false);
  if (auto* text = connectingLoadingText.get()) platform::Tweens::KillTarget(*text);
  if (auto* group = connectingLoadingGroup.get()) group->SetActive(false);
}

}  // namespace game
