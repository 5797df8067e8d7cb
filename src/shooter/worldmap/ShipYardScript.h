#pragma once
// The camera and object moves of the opening story at the ship yard: the
// tanker at sea, the naming scene, docking, the boat to the quay, the
// landing, the zoom to the ally, the gangsters' ambush, the car after the
// fight and the ally driving away. Each link ends by calling the next from a
// tween's end, a delayed call or an area the player walks into; the opening
// tutorial calls the entry links and hears back through its speech steps.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tweens/Tween.h"

namespace game {

class NPCStandScript;

class ShipYardScript : public platform::Component {
 public:
  // The tanker's crossing and docking, the boat ride, the car's departure.
  inline static constexpr platform::Vec3 kSeaFrom{-350, 0, 400}, kSeaTo{-350, 0, -400};
  inline static constexpr platform::Vec3 kParkFrom{-130, 0, 150}, kParkTo{-130, 0, 30};
  inline static constexpr platform::Vec3 kBoatFrom{-110, -5.5f, 17.5f}, kBoatTo{-4.3f, -5.5f, 17.5f};
  inline static constexpr platform::Vec3 kCarTo{100, -1, 181};
  static constexpr float kSeaSeconds = 100, kParkSeconds = 10, kBoatSeconds = 6, kCarSeconds = 20;
  static constexpr float kHandOverDelay = 5;

  inline static platform::Ref<ShipYardScript> instance;
  static platform::Ref<ShipYardScript> GetInstance() { return instance; }

  platform::Ref<platform::SceneObject> MainTanker;
  platform::Ref<platform::SceneObject> MainSmallBoat;
  platform::Ref<platform::SceneObject> BlockArea_001;
  platform::Ref<platform::SceneObject> ShipSea_Cam_Pos, ShipSea_Cam_Look;
  platform::Ref<platform::SceneObject> ShipSea_Cam_Pos_Nanme;
  platform::Ref<platform::SceneObject> ShipSea_PlayerPos;
  platform::Ref<platform::SceneObject> ShipSea_Sailor;
  platform::Ref<platform::SceneObject> ShipPark_Cam_Pos, ShipPark_Cam_Look;
  platform::Ref<platform::SceneObject> BoatPark_Cam_Pos, BoatPark_Cam_Look;
  platform::Ref<platform::SceneObject> BoatPark_Pos_Player;
  platform::Ref<platform::SceneObject> Aboard_Pos_Player, Aboard_Look_Player;
  platform::Ref<platform::SceneObject> Aboard_Pos_Tobrin;
  platform::Ref<platform::SceneObject> Aboard_RoadBlock;
  platform::Ref<NPCStandScript> Aboard_GoArea;
  platform::Ref<platform::SceneObject> Zoom_Pos_Tobrin;
  platform::Ref<platform::ParticleEmitter> Gang_Bomb;
  std::array<platform::Ref<platform::SceneObject>, 4> Gang_Pos_GangAppear;
  platform::Ref<platform::SceneObject> Gang_Evad_Tobrin;
  platform::Ref<platform::SceneObject> Car_TheCar;
  platform::Ref<platform::SceneObject> Car_Pos_Tobrin, Car_Look_Tobrin;
  platform::Ref<NPCStandScript> Car_EnterArea;
  platform::Ref<platform::SceneObject> Car_Pos_Cam;
  platform::Ref<platform::SceneObject> UpdateLookPoint;
  platform::Ref<platform::Camera> tutorCam;
  platform::TweenId moveTweenId;

  void OnCreate() override { instance = *this; }
  void OnDestroyed() override;
  void OnUpdate() override;

  void Init();
  void Setup(platform::Camera* theTCam);

  // ---- the chain ----------------------------------------------------------------------------
  void PlayShipMoveOnSea();
  void PlayNameOnSea();
  void PlayShipPark();
  void PlayBoatPark();
  void PlayAboard();
  void ZoomToTobrin();
  void IncGangsterI();
  void IncGangsterII();
  void CarAppear();
  void CarGoAway();
  void HandOver();

 private:
  bool carGone_ = false;
  void CancelMove();
  void Later(const char* id, float seconds, void (ShipYardScript::*link)());
  void CamAt(platform::SceneObject* parent, const platform::Ref<platform::SceneObject>& spot);
};

}  // namespace game
