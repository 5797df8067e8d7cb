#pragma once
// One city of the town map screen. It shows the city open, locked but known
// (a neighbour is open: name, lock level and missions show) or unknown (a
// question icon only); an open or known city also shows how many missions
// wait there and whether a boss mission is among them.
#include <cstdint>
#include <memory>

#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class UserCity;

class NewMapPointScript : public platform::Component {
 public:
  platform::Ref<SpriteSwitcher> switcher;
  platform::Ref<platform::SceneObject> UnknownIcon;
  platform::Ref<platform::Label> Name;
  platform::Ref<platform::SceneObject> CharHead;
  platform::Ref<platform::SceneObject> missionUI;
  platform::Ref<platform::Label> missionNum;
  platform::Ref<platform::SceneObject> BossHead;
  platform::Ref<platform::SceneObject> Lock_UI;
  platform::Ref<platform::Label> Lock_Lv;

  std::shared_ptr<UserCity> city;
  // The city's grid position, 1 to 10.
  int32_t city_id = 0;
  bool isLocked = false, isUnknown = false;

  // A button on the point's object presses the city.
  void OnCreate() override;
  void Setup(const std::shared_ptr<UserCity>& uc);
  void PressCity();
  void MakeOnOff(bool on) { Show(CharHead, on); }
  void Opening() {}
  void Closing() {}
  void Exit() {}

  bool checkNearCityUnlocked() const;
  void setMissionNum();

 private:
  void dataInput(bool locked);
  void dataInput_lock();
  template <class T>
  static void Show(const platform::Ref<T>& r, bool on) {
    if constexpr (std::is_same_v<T, platform::SceneObject>) {
      if (auto* o = r.get()) o->SetActive(on);
    } else {
      if (auto* c = r.get()) c->object().SetActive(on);
    }
  }
};

}  // namespace game
