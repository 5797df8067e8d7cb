#pragma once
// The 3D base. What the base room screen uses of it: shown or hidden, the
// shop lights (a lit shop shows its clerk), the car at the car park and the
// clerks' selling and walking modes.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TheBaseScript : public platform::Component {
 public:
  static constexpr int32_t kShops = 6;
  inline static platform::Ref<TheBaseScript> instance;
  static platform::Ref<TheBaseScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<platform::SceneObject> baseModel;
  platform::Ref<platform::SceneObject> TheCar;
  bool isShown = false;
  bool carShown = false;
  // Per shop id: whether its clerk is shown (exactly while the shop is lit).
  std::array<bool, kShops> clerkShown{true, true, true, true, true, true};
  // The shop whose clerk stands selling, -1 for none.
  int32_t sellingShop = -1;

  void Switch(bool on) {
    isShown = on;
    if (auto* m = baseModel.get()) m->SetActive(on);
  }
  void SwitchCar(bool b) {
    carShown = b;
    if (auto* c = TheCar.get()) c->SetActive(b);
  }
  // The car park has no clerk and is always open.
  bool GetShopLight(int32_t id) const { return id == 5 || (id >= 0 && id < kShops && clerkShown[id]); }
  void OpenShopLight(int32_t id) {
    if (id >= 0 && id < kShops) clerkShown[id] = true;
  }
  void CloseShopLight(int32_t id) {
    if (id >= 0 && id < kShops) clerkShown[id] = false;
  }
  void StaffSellingMode(int32_t id) { sellingShop = id; }
  void StaffWalkingMode(int32_t id) {
    if (id >= 0 && sellingShop == id) sellingShop = -1;
  }
};

}  // namespace game
