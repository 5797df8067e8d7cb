#pragma once
// The city world's popup messages. For now: the short popup message, which
// shows its text on the mini message label and keeps it for the screens that
// read it back.
#include <string>

#include "app/CombineAdsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace game {

class PopupMessageHandler : public platform::Component {
 public:
  inline static platform::Ref<PopupMessageHandler> instance;
  static platform::Ref<PopupMessageHandler> GetInstance() { return instance; }
  void OnCreate() override {
    instance = *this;
    CombineAdsManager::noVideoMessage.Subscribe(*this, [this](const std::string& text) {
      if (instance.get() == this) PopupMiniMessage(text);
    });
  }

  void PopupMiniMessage(const std::string& text) {
    lastMiniMessage = text;
    if (auto* l = miniText.get()) l->SetText(text);
  }

  std::string lastMiniMessage;
  platform::Ref<platform::Label> miniText;
};

}  // namespace game
