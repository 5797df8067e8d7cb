#pragma once
// The first town's guided tour: the spots the town tutorials use. Before a
// tutor talks it places the ally and the player face to face, points the
// arrow and shows only the stand in question; when the talk is over it flies
// the tutorial camera from the player's camera to the place (4 s), holds the
// view 1.5 s and gives control back.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace game {

class Map1TutorScript : public platform::Component {
 public:
  static constexpr float kFlySeconds = 4.0f;
  static constexpr float kHoldSeconds = 1.5f;

  inline static platform::Ref<Map1TutorScript> instance;
  static platform::Ref<Map1TutorScript> GetInstance() { return instance; }

  platform::Ref<platform::SceneObject> Looker;
  platform::Ref<platform::SceneObject> BlockI;
  platform::Ref<platform::SceneObject> Weapon_Pos_Player, Weapon_Pos_Tobrin;
  platform::Ref<platform::SceneObject> Weapon_Pos_Cam, Weapon_Look_Cam;
  platform::Ref<platform::SceneObject> Mission_Pos_Cam, Mission_look_Cam;
  platform::Ref<platform::SceneObject> Business_Pos_Player, Business_Pos_Tobrin, Business_Look_Player;
  platform::Ref<platform::SceneObject> Business_Pos_Cam, Business_look_Cam;
  platform::Ref<platform::SceneObject> Car_Pos_Player, Car_Pos_Tobrin, Car_Look_Player;
  platform::Ref<platform::SceneObject> Car_Pos_Cam;
  platform::Ref<platform::SceneObject> City_Pos_Cam, City_Look_Cam;
  platform::Ref<platform::Camera> tutorCam;

  void OnCreate() override;

  void Setup(platform::Camera* theTCam) { tutorCam = theTCam ? platform::Ref<platform::Camera>(*theTCam) : platform::Ref<platform::Camera>{}; }

  // ---- talking placements ---------------------------------------------------------------------
  void WeaponShopTalking();
  void MissionTalking();
  void BusinessTalking();
  void CarTalking();

  // ---- zoom flights ---------------------------------------------------------------------------------
  void ZoomWeaponShop();
  void ZoomMission();
  void ZoomBusiness();
  void ZoomCar();
  void ZoomNewCity();

  // The first mission has started: the block and the ally go.
  void UnlockThingForMission();

 private:
  enum class End { ArrowWeapon, ArrowMission, ArrowOffBarsOff, BarsOff };
  void Talk(const platform::Ref<platform::SceneObject>& tobrinAt, const platform::Ref<platform::SceneObject>& playerAt,
            const platform::Ref<platform::SceneObject>& playerFaces, bool block, bool showTobrin, int32_t stand);
  void Fly(const platform::Ref<platform::SceneObject>& camAt, platform::SceneObject* target, End end);
  void FlightEnd(End end);
};

}  // namespace game
