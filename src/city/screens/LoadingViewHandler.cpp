/*
 * Shows and hides two waiting overlays through one shared pair of routines, Show and Hide; the
 * public methods only choose which group, label and character to pass. Showing starts an endless
 * text tween on the label, and hiding cancels it, so each enable needs its matching disable.
 */
#include "city/screens/LoadingViewHandler.h"

#include <memory>

#include "fx/texts/GameText.h"
#include "platform/tweens/Tweens.h"

namespace game {

void LoadingViewHandler::Show(platform::SceneObject* group, platform::Label* text,
                              platform::AnimationController* character) {
  if (group) group->SetActive(true);
  if (character) {
    character->SetEnabled(true);
    if (character->HasState(0, "Loading_character")) character->Play("Loading_character");
  }
  if (!text) return;
  // Showing an overlay twice would otherwise leave two endless tweens writing to one label.
  platform::Tweens::KillTarget(*text);
  // Shared, so the value survives if the callback is copied; -1 makes the first step write.
  auto last = std::make_shared<int32_t>(-1);
  const platform::Ref<platform::Label> ref(text);
  platform::Tweens::Value(0.0f, 3.0f, 1.0f,
                          [ref, last](float v) {
                            const auto i = static_cast<int32_t>(v);
                            // Writes only when the whole number changes: 1.7 gives 1, hence " ..".
                            // At 3 no text is set.
                            if (!ref || i == *last) return;
                            static const char* const kDots[] = {" .", " ..", " ..."};
                            if (i >= 0 && i <= 2) ref->SetText(GameText::LangMap(1051) + kDots[i]);
                            *last = i;
                          })
      .SetLoops(platform::Tween::kEndless, platform::LoopType::PingPong)
      .BindTo(*text);
}

void LoadingViewHandler::Hide(platform::SceneObject* group, platform::Label* text,
                              platform::AnimationController* character) {
  if (character) character->SetEnabled(false);
  if (text) platform::Tweens::KillTarget(*text);
  if (group) group->SetActive(false);
}

void LoadingViewHandler::EnableLoading() {
  Show(loadingGroup.get(), mainLoadingText.get(), characterLoadingImage.get());
}

void LoadingViewHandler::DisableLoading() {
  Hide(loadingGroup.get(), mainLoadingText.get(), characterLoadingImage.get());
}

void LoadingViewHandler::EnableConnectingLoading() {
  Show(connectingLoadingGroup.get(), connectingLoadingText.get(), connectingCharacterLoadingImage.get());
}

void LoadingViewHandler::DisableConnectingLoading() {
  Hide(connectingLoadingGroup.get(), connectingLoadingText.get(), connectingCharacterLoadingImage.get());
}

}  // namespace game
