#pragma once
// The shooter world's option screen. For now it offers the cloud load box:
// the rest of the screen comes with the options.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

class UserProfile;

class NewOptionScript : public platform::Component {
 public:
  inline static platform::Ref<NewOptionScript> instance;

  // The load box and its six texts: level, name, floor, coins, gems, play time.
  platform::Ref<platform::SceneObject> LoadSaveBox;
  std::vector<platform::Ref<platform::Label>> Text_List;

  void OnCreate() override {
    instance = this;
    ProfileNotices::cloudProfileLoaded.Subscribe(*this, [this](const UserProfile& up) {
      if (GetInstance() == this) SetLoadSaveBox(up);
    });
  }
  static NewOptionScript* GetInstance() { return instance.get(); }

  // Opens the load box filled from the offered profile; keeps no reference to it.
  void SetLoadSaveBox(const UserProfile& up);
};

}  // namespace game
