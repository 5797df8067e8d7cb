#pragma once
// The base room's header: level, name, coins, diamonds, experience and fuel.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

class UpperInfoScript : public platform::Component {
 public:
  inline static platform::Ref<UpperInfoScript> instance;
  // Null while no header exists (a destroyed header counts as absent).
  static platform::Ref<UpperInfoScript> GetInstance() { return instance; }

  void OnCreate() override {
    instance = *this;
    ProfileNotices::headerChanged.Subscribe(*this, [this] {
      if (instance.get() == this) SetupHeader();
    });
  }

  // Refreshes every field from the profile.
  void SetupHeader();

  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> coinText;
  platform::Ref<platform::Label> diamondText;
  platform::Ref<platform::Image> expBar;
  platform::Ref<platform::Label> fuelText;
};

}  // namespace game
