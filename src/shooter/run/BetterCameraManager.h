#pragma once
// The scripted camera director of the shooter's cut scenes: a list of
// tweened shots (orbits, straight moves, fixed looks, the boss close-up, the
// glide back into the player's camera) played one after another, then the
// player's camera back and an end action. A second director films the town
// in the background and keeps a small album of snapshots per city.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace game {

class BetterCameraManager : public platform::Component {
 public:
  using Action = std::function<void()>;

  inline static platform::Ref<BetterCameraManager> instance;
  inline static platform::Ref<BetterCameraManager> instance_Earth;
  static platform::Ref<BetterCameraManager> GetInstance() { return instance; }
  static platform::Ref<BetterCameraManager> GetInstance_Earth() { return instance_Earth; }

  // The boss close-up flies to the first registered boss's close-up point
  // (its child "BossCam") and then opens the town's boss cut-in.
  static constexpr const char* kBossCam = "BossCam";
  static platform::SceneObject* FirstBossCloseUp();

  static constexpr int32_t kSnapshotSize = 400;
  static constexpr int32_t kSnapshotSlots = 30;
  static constexpr const char* kCycleCall = "VarurAdar";

  platform::Ref<platform::SceneObject> Carryer_Movable;
  platform::Ref<platform::SceneObject> Carryer_Cam;
  platform::Ref<platform::SceneObject> LookPoint;
  bool isVarurAdar = false;
  platform::Ref<platform::Camera> TheCam;
  std::vector<Action> job;
  std::vector<int32_t> TweenId;
  Action FrontAction;
  Action EndAction;
  int32_t TweenId_VarurAdar = 0;
  int32_t jobsNum = 0;
  bool takeHiResShot = false;
  bool rotateAround_Go = false;
  platform::Vec3 rotateAround_pos{};
  platform::Vec3 rotateAround_axis{};

  void OnCreate() override;
  // A wanted snapshot is taken once the frame's moves are done.
  void OnAfterUpdate() override;

  // ---- the job list ------------------------------------------------------------------
  void Clear();
  void SetEndAction(Action _a) { EndAction = std::move(_a); }
  void AddRotateAround(platform::Vec3 _pos, platform::Vec3 _axis, float height, float _radius, float _startDegree,
                       float _angle, float _time);
  void AddRotateAroundII(platform::Vec3 _pos, platform::Vec3 _axis, float height, float _radius, float _curve,
                         float _startDegree, float _angle, float _time);
  void AddStraight(platform::Vec3 _start, platform::Vec3 _end, platform::Vec3 _lookAt, bool _willRotate, float _time);
  void AddPointLook(platform::Vec3 _point, platform::SceneObject& _lookAt, float _time);
  void AddBossHead(platform::SceneObject& Boss, int32_t _bossId, float _time);
  void AddReturnToPlayer(float _time);
  void DoRandomMoive(platform::Vec3 _middle, int32_t _amount, float _Totaltime);
  void DoCityMoive(platform::Vec3 _cityPos, float _height, int32_t _amount, float _Totaltime);
  void DoLoopRotate(platform::Vec3 _middle, int32_t _height, float _radius, float _time);
  void Play();
  void Stop();
  void Pause();
  void Resume();
  void Switch();
  void Setup() {}
  void Opening() {}
  void Closing() {}
  void Exit() {}
  void dataInput() {}

  // ---- the city view -----------------------------------------------------------------
  void VarurAdar();
  void ChangeCity();
  void OpenEarthEye();
  void CloseEarthEye();
  // A snapshot of the city, or one of its stock pictures without any.
  static std::shared_ptr<platform::Sprite> GetRandomPhoto(int32_t CityId);
  static std::string daName(int32_t _city, int32_t _id);
  void takePic();

 private:
  void NextJob();
  int32_t Track(int32_t id);
  void CarrierLookAt(platform::Vec3 p);
  void ShowPlayerBody();
  void Orbit(platform::Vec3 pos, platform::Vec3 axis, float height, float radius, float startDegree, float angle,
             float time, float curve, bool widening);
  void LoopTurn(platform::Vec3 middle, float height, float radius, float time);
  static bool EarthEyeOn();
};

}  // namespace game
