#pragma once
// The city HUD. Holds the experience bar and texts that the experience road
// animates, and the top buttons' tips.
#include "city/screens/TopUIViewType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class InterfaceManager : public platform::Component {
 public:
  inline static platform::Ref<InterfaceManager> instance;

  void OnCreate() override { instance = platform::Ref<InterfaceManager>(this); }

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
