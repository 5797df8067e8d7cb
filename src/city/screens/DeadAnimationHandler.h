#pragma once
// The defeat screen of the city battles. A lost shop or police fight counts
// down from 3 and respawns at a random point for free; a lost boss fight
// offers a respawn by potion, video or diamonds; a lost capture fight by
// potion or diamonds. The respawns, the spending and giving up are the
// battle director's handlers; this screen animates, picks the offered
// buttons and shows the price.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace game {

class DeadAnimationHandler : public platform::Component {
 public:
  inline static platform::Ref<DeadAnimationHandler> instance;
  void OnCreate() override { instance = platform::Ref<DeadAnimationHandler>(this); }

  // Hooks the director's defeat and close calls to this screen.
  void OnStart() override;

  void StartAnimation();
  void StartBossAnimation();
  void StartCapturePvpAnimation();
  void RefreshRespwaningButton();
  void DisableAnimation();
  // The video button: with a video ready it plays and the battle resumes
  // when it was watched; otherwise the no-video toast and a fresh offer.
  void RespwaningButtonByVideo();

  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::SceneObject> deadGroup;
  platform::Ref<platform::Image> block;
  platform::Ref<platform::Image> frame;
  platform::Ref<platform::Label> titleText;
  platform::Ref<platform::Label> supTitleText;
  platform::Ref<platform::SceneObject> respwaningGroup;
  platform::Ref<platform::Label> diamondCostText;
  int32_t diamondCost = 0;
  platform::Ref<platform::Button> diamondButton;
  platform::Ref<platform::Button> freeButton;
  platform::Ref<platform::Button> videoButton;
  platform::Ref<platform::Label> heartText;

 private:
  enum class Variant { Normal, Boss, Capture };
  void Open(Variant v);
  void AfterTitle(Variant v);
  void Countdown();
  void ShowOffer();
  void ChooseCaptureButtons();
  void SetFrameHeight(float h);
  static void Show(platform::Component* c, bool on) {
    if (c) c->object().SetActive(on);
  }
};

}  // namespace game
