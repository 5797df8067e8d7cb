#pragma once
// The equipment screen: slots 1 and 2 take guns, 3 to 5 support items. An
// owned entry picked in the list arms the screen and lights the slots that
// can take it; a lit slot then receives it. Slot 1 always keeps a gun.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class UserWeapon;

class CharacterEqScript : public platform::Component {
 public:
  inline static platform::Ref<CharacterEqScript> instance;
  static platform::Ref<CharacterEqScript> GetInstance() { return instance; }
  void OnCreate() override {
    instance = *this;
    deSelectAll();
  }

  std::array<platform::Ref<SpriteSwitcher>, 5> Equip_Icon;
  std::array<platform::Ref<platform::Label>, 5> Equip_Name;
  std::array<platform::Ref<platform::SceneObject>, 5> Equip_Selected;
  std::vector<platform::Ref<platform::SceneObject>> TutorFinger;
  int32_t selectedId = 0;
  bool isSelectWeaponMode = false;
  bool isSelectItemMode = false;
  std::shared_ptr<UserWeapon> pickedWeapon;

  void Setup();
  void init() { deSelectAll(); }
  void dataInput();
  void closeAll();
  void OpenEqWeapon(std::shared_ptr<UserWeapon> w);
  void OpenEqItem(std::shared_ptr<UserWeapon> w);
  void PressheBox(int32_t id);
  void removeSameWeapon();
  void deSelectAll();
  void SetUIFinger(int32_t id);
  void PressExit();

 private:
  void Place(int32_t id);
  void ShowEntry(int32_t id);
};

}  // namespace game
