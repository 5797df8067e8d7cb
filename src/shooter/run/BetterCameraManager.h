#pragma once
// The scripted camera director. For now what the player's death calls: the
// orbit around a point, kept as the running shot.
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class BetterCameraManager : public platform::Component {
 public:
  inline static platform::Ref<BetterCameraManager> instance;
  static platform::Ref<BetterCameraManager> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  struct LoopRotate {
    platform::Vec3 center{};
    float height = 0, radius = 0, time = 0;
  };
  bool isLooping = false;
  LoopRotate loop;

  // The street camera manager that keeps the town snapshots; its earth-eye
  // view takes them by the named call "VarurAdar".
  inline static platform::Ref<BetterCameraManager> instance_Earth;
  static platform::Ref<BetterCameraManager> GetInstance_Earth() { return instance_Earth; }
  void OpenEarthEye() {
    Unschedule("VarurAdar");
    Schedule("VarurAdar", 5.0f, [] {});
  }
  void CloseEarthEye() { Unschedule("VarurAdar"); }

  void DoLoopRotate(platform::Vec3 center, float height, float radius, float time) {
    isLooping = true;
    loop = {center, height, radius, time};
  }
};

}  // namespace game
