#pragma once
// The city HUD. Holds the experience bar and texts that the experience road
// animates, and the top buttons' tips.
#include "city/screens/TopUIViewType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

class InterfaceManager : public platform::Component {
 public:
  inline static platform::Ref<InterfaceManager> instance;

  void OnCreate() override {
    instance = platform::Ref<InterfaceManager>(this);
    ProfileNotices::unlockReached.Subscribe(*this, [this](ProfileNotices::Unlock kind, int32_t) {
      if (instance.get() != this) return;
      switch (kind) {
        case ProfileNotices::Unlock::Car: EnableTopButtonTips(TopUIViewType::Car); break;
        case ProfileNotices::Unlock::Buddy: EnableTopButtonTips(TopUIViewType::Buddy); break;
        case ProfileNotices::Unlock::Talent: EnableTopButtonTips(TopUIViewType::Talent); break;
      }
    });
    ProfileNotices::cityExpBar = [] {
      ProfileNotices::ExpBarWidgets w;
      if (InterfaceManager* hud = instance.get()) w = {hud->expBar.get(), hud->expText.get(), hud->levelText.get()};
      return w;
    };
  }

  // From tutorial step 12 on, shows the tip of that top button with a
  // looping punch; types without a tip show nothing.
  void EnableTopButtonTips(TopUIViewType type);

  platform::Ref<platform::Image> expBar;
  platform::Ref<platform::Label> expText;
  platform::Ref<platform::Label> levelText;

  platform::Ref<platform::SceneObject> shopButtonTips;
  platform::Ref<platform::SceneObject> talentButtonTips;
  platform::Ref<platform::SceneObject> carButtonTips;
  platform::Ref<platform::SceneObject> settingButtonTips;
  platform::Ref<platform::SceneObject> towerButtonTips;
  platform::Ref<platform::SceneObject> buddyButtonTips;
};

}  // namespace game
