#pragma once
// The player helicopter: boarded as pilot (it flies over the map's board at
// a constant height and, for type 1, fires a chain gun and reloading
// rockets) or as side gunner with the mini gun. It lands only where the
// probe agent below it finds walkable ground.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"

namespace game {

class HeliController : public platform::Component {
 public:
  inline static platform::Ref<HeliController> instance;
  static platform::Ref<HeliController> GetInstance() { return instance; }

  static constexpr float ROTOR_ROLL_TIME = 0.075f;
  static constexpr float MG_CD_TIME = 0.1f;
  static constexpr float ROCKET_CD_TIME = 3.0f;
  // Seconds the player takes to rise into the seat or climb down.
  static constexpr float kBoardTime = 1.5f;
  static constexpr const char* kCannotLand = "You cannot land on here";

  platform::Ref<platform::SceneObject> PartalPos;
  platform::Ref<platform::SceneObject> Body;
  platform::Ref<platform::NavAgent> nma;
  platform::Ref<platform::SceneObject> PlayerPos;
  platform::Ref<platform::SceneObject> PlayerPos_Side;
  platform::Ref<platform::SceneObject> PlayerLandPos;
  platform::Ref<platform::SceneObject> MainRotor;
  platform::Ref<platform::SceneObject> TailRotor;
  platform::Ref<platform::SceneObject> ShootPos;
  platform::Ref<platform::SceneObject> Rods;
  float rocketAmount_Max = 5;
  float mgCD = 0;
  float rocketAmount = 0;
  float rocketCD = 0;
  int32_t heliType = -1;
  platform::Vec3 momentum{};
  platform::Vec3 momentumII{};
  platform::Vec3 momentum_rotate{};
  bool isStart = false;
  bool isStartDriving = false;
  float landDis = 0;
  int32_t rotate_TweenId = 0;
  float degree = 0;

  void OnCreate() override { instance = *this; }
  void OnUpdate() override;

  // ---- preparing and seats ---------------------------------------------------------
  // The model the current map's stages fly (the transport without a map).
  void Setup();
  void Setup(int32_t type);
  void Setup_SideGun();
  void dataInput_Side() { SeatSideGunner(); }
  void EnterHeli();
  void ExitHeli();
  void ExitHeliNow();
  void FinishGame() { momentumII = {}; }
  bool WillUseMini() const { return heliType == 1; }
  void MoveMapResetPos(platform::Vec3 pos, platform::Vec3 look);
  void MoveMapReplace(const platform::SceneObject& node);
  void RetunrEverthing() {}
  void init() {}
  void dataInput() {}

  // ---- flight and weapons ----------------------------------------------------------
  void GiveForce(platform::Vec3 v);
  void Rotate(platform::Vec3 v);
  void UseChainGun();
  void UseRocket();
  platform::Vec3 CalSpreadAngle() const;
  void startEngine();
  void rotateCenter();

  // Whether the player is on board (rising, piloting or climbing down).
  bool IsBoarding() const { return boarding_; }

 private:
  void setOutLook(int32_t type);
  void getRotor();
  void SeatPilot();
  void SeatSideGunner();
  void ClimbDown();
  void Fly(float dt);
  void SpinRotors(float dt);
  void ReloadWeapons(float dt);
  void LimitPitch();
  bool boarding_ = false;
};

}  // namespace game
