#pragma once
// The header bar of the pages that have no base room header: level, name,
// coins, gems, experience and fuel.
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
  // The same fill for the base room's own header.
  static void FillHeader(const platform::Ref<platform::Label>& name, const platform::Ref<platform::Label>& lv,
                         const platform::Ref<platform::Label>& coin, const platform::Ref<platform::Label>& gems,
                         const platform::Ref<platform::Image>& exp, const platform::Ref<platform::Label>& fuel);

  // Does nothing: the bar fills itself from SetupHeader.
  void dataInput() {}
  void Setup() { SetupHeader(); }
  void OnStart() override { SetupHeader(); }

  platform::Ref<platform::Label> Header_Name;
  platform::Ref<platform::Label> Header_Lv;
  platform::Ref<platform::Label> Header_Coin;
  platform::Ref<platform::Label> Header_Gems;
  platform::Ref<platform::Image> Header_Exp;
  platform::Ref<platform::Label> Header_Fuel;
};

}  // namespace game
