#pragma once
// The town's shop interiors in the 3D scene: one switched on at a time, with
// the shop camera moved to its spot.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class NewShopScript : public platform::Component {
 public:
  inline static platform::Ref<NewShopScript> instance;
  static platform::Ref<NewShopScript> GetInstance() { return instance; }
  void OnCreate() override {
    instance = *this;
    init();
  }

  // Camera off, every interior off, the interiors' group on.
  void init();
  // Interior i is on exactly when i is `id`; -999 switches all off.
  void openShop(int32_t id);
  void GoIntoWeaponShop();
  void GoIntoShop(int32_t id);
  void ExitShop();
  void GoIntoOneShop(int32_t) {}
  void dataInput() {}

  platform::Ref<platform::SceneObject> TheCam;
  platform::Ref<platform::SceneObject> TheShopGroup;
  std::vector<platform::Ref<platform::SceneObject>> TheShop;
  std::vector<platform::Ref<platform::SceneObject>> TheCamPos;

 private:
  // Under the parent with zero local offset, rotation and unit scale.
  void MoveCameraUnder(platform::SceneObject* parent);
};

}  // namespace game
