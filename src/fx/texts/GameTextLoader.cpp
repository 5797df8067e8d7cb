/*
 * Keeps a label in step with the language manager: Enable subscribes and refreshes at once, later
 * loads refresh through the event, and OnDeactivate ends the subscription.
 */
#include "fx/texts/GameTextLoader.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "fx/texts/GameLanguageManager.h"

namespace game {

void GameTextLoader::OnActivate() { Enable(); }

void GameTextLoader::OnStart() {
  if (!isStart) return;
  Schedule("OnEnable", 0.2f, [this] {
    // Delayed calls outlive a disable; a disabled label stays unsubscribed.
    if (isActiveAndEnabled()) Enable();
  });
}

void GameTextLoader::OnDeactivate() {
  if (subscribedTo_) subscribedTo_->OnRefreshLanguage.Unsubscribe(subscription_);
  subscribedTo_.Reset();
  subscription_ = 0;
}

void GameTextLoader::Enable() {
  auto manager = GameLanguageManager::instance;
  if (!manager) return;  // shows the text it has
  // Enable can run both on activation and from the delayed call; without this test the second run
  // would subscribe the label twice.
  if (subscribedTo_ != manager) {
    // Only one subscription number is kept, so the old manager must be left before it is
    // overwritten.
    if (subscribedTo_) subscribedTo_->OnRefreshLanguage.Unsubscribe(subscription_);
    GameLanguageManager::OnRefreshLanguageText refresh = [this] { OnRefreshLanguage(); };
    subscription_ = manager->OnRefreshLanguage.Subscribe(*this, std::move(refresh));
    subscribedTo_ = manager;
  }
  OnRefreshLanguage();
}

void GameTextLoader::OnRefreshLanguage() {
  if (!_text) {
    _text = object().Get<platform::Label>();
    if (!_text) return;
  }
  auto& map = GameLanguageManager::languageMap;
  auto it = map.find(languageIndex);
  if (it == map.end()) return;  // keeps its text
  _text->SetText(it->second + AfterText);
}

}  // namespace game
