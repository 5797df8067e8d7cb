#pragma once
// The city's popup service: the toast that opens, shows a text for about
// 1.5 s and closes, and the confirm box with optional price lines.
#include <functional>
#include <string>
#include <vector>

#include "data/SceneWiring.h"
#include "app/CombineAdsManager.h"
#include "city/screens/PopupMessageBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace game {

class PopupMessageHandler : public platform::Component {
 public:
  enum class ValueType : int32_t { Coin = 0, Diamond = 1, SpecialPoint = 2 };

  inline static platform::Ref<PopupMessageHandler> instance;
  // The scene's one PopupMessageHandler; null, with the wiring error logged, when it has none.
  static PopupMessageHandler* Required() { return SceneWiring::Need(instance, "PopupMessageHandler"); }
  static platform::Ref<PopupMessageHandler> GetInstance() { return instance; }
  void OnCreate() override {
    instance = platform::Ref<PopupMessageHandler>(this);
    CombineAdsManager::noVideoMessage.Subscribe(*this, [this](const std::string& text) {
      if (instance.get() == this) PopupMiniMessage(text);
    });
  }

  void ActionMessage(const std::string& in_contant, const std::string& in_yesButton, const std::string& in_noButton,
                     std::function<void()> in_action, const std::vector<ValueType>& in_types,
                     const std::vector<std::string>& in_values);
  void ActionMessage(const std::string& in_contant, const std::string& in_yesButton, const std::string& in_noButton,
                     std::function<void()> in_action);
  void ActionMessage(const std::string& in_contant, std::function<void()> in_action);
  void ActionMessageCallBack(bool in_bool);
  // The confirm box is open exactly while its object is shown.
  bool IsActionMessageOpen() const { return actionMessage && actionMessage->object().activeSelf(); }

  void PopupMiniMessage(const std::string& in_text);
  void PopupNotEnoughCoin();
  void PopupNotEnoughDiamond();
  void PopupNotEnoughAds();
  void PopupNotEnoughSpecialPoint();
  void PopupNotEnoughItem();
  void PopupFloorLimited();
  void PopupRatingOurAppButton();
  static void GoToRateOurApp();

  platform::Ref<platform::SceneObject> miniGroup;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::Label> messageText;
  platform::Ref<PopupMessageBoxData> actionMessage;

 private:
  void OpenBox(const std::string& content, std::function<void()> action, bool twoButtons);
  void SetFrameHeight(float h);
};

}  // namespace game
