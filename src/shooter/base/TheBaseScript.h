#pragma once
// The 3D base behind the base room screen: the clerks wandering in their
// shops, the shop lights (a lit shop shows its clerk), the equipped car at
// the car park, and a street of passing cars and pedestrians.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/anim/AnimationController.h"
#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace game {

class TheBaseScript : public platform::Component {
 public:
  static constexpr int32_t kShops = 6;
  static constexpr float kCarSeconds = 7.0f;
  inline static platform::Ref<TheBaseScript> instance;
  static platform::Ref<TheBaseScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }
  void OnStart() override { Setup(); }
  void OnUpdate() override { checkStaffMove(); }

  platform::Ref<platform::SceneObject> CamOldPos;
  // By shop id; the car park (5) has no clerk.
  std::vector<platform::Ref<platform::Collider>> ShopCollider;
  std::vector<platform::Ref<platform::NavAgent>> StaffAgent;
  std::vector<platform::Ref<platform::AnimationController>> StaffAni;
  platform::Ref<platform::SceneObject> Roof;
  std::vector<platform::Ref<platform::Renderer>> ShopLight;
  platform::Ref<platform::Camera> shopCam;
  std::vector<platform::Ref<platform::SceneObject>> Target3DPos;
  platform::Ref<platform::SceneObject> CarPark;
  platform::Ref<platform::SceneObject> TheCar;
  int32_t currentCarIndex = 0;
  platform::Ref<platform::SceneObject> HappyCar_pf;
  std::array<platform::Ref<platform::SceneObject>, 4> HappyCar_Point;
  platform::Ref<platform::SceneObject> HappyCar_Parent;
  std::vector<platform::Ref<platform::SceneObject>> CatList;
  platform::Ref<platform::SceneObject> HappyVill_pf;
  std::array<platform::Ref<platform::SceneObject>, 6> HappyVill_Point;
  std::vector<platform::Ref<platform::SceneObject>> VillList;
  // The whole 3D base, shown and hidden by Switch.
  platform::Ref<platform::SceneObject> baseModel;
  bool isShown = true;

  void Setup();
  void Switch(bool on);
  void SwitchCar(bool b);
  void SetupCar();
  bool GetShopLight(int32_t id) const;
  void OpenShopLight(int32_t id);
  void CloseShopLight(int32_t id);
  void StaffSellingMode(int32_t id);
  void StaffWalkingMode(int32_t id);
  void MoveStaff(int32_t id);
  platform::Vec3 GetARandomPoint(int32_t shopId) const;
  void SetupStaff();
  void checkStaffMove();
  void StartMakeHappyCar() {
    MakeLeftCar();
    MakeRightCar();
  }
  void StartMakeVill() {
    MakeVill1();
    MakeVill2();
    MakeVill3();
  }
  void MakeLeftCar() { MakeCar(0); }
  void MakeRightCar() { MakeCar(1); }
  void MakeVill1() { MakeVill(0); }
  void MakeVill2() { MakeVill(1); }
  void MakeVill3() { MakeVill(2); }
  void SwitchRoof() {}
  void dataInput() {}

  int32_t clerks() const { return static_cast<int32_t>(StaffAgent.size()); }
  platform::SceneObject* Clerk(int32_t id) const;
  // Loops started so far (each keeps calling itself), for the street's tests.
  int32_t streetCalls = 0;

 private:
  void MakeCar(int32_t lane);
  void MakeVill(int32_t walkway);
  void PlayStaff(int32_t id, std::string_view state);
  void SetPanel(int32_t id, platform::Color c);
  static void Forget(std::vector<platform::Ref<platform::SceneObject>>& list, const platform::Ref<platform::SceneObject>& o);
};

}  // namespace game
