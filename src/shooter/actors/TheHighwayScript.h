#pragma once
// The highway stage: the player's car stays in place in the gunner seat while
// an endless road scrolls past; traffic comes up in the two middle lanes and
// the car changes lanes by itself to avoid it. Six police cars ride in lane
// slots beside it (two columns of three), wobble, and when one is destroyed
// the cars behind move up and it drives back into a free slot later. The
// boss variant puts the road boss on the road instead.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/BossHighwayController.h"

namespace platform {
class Collider;
}

namespace game {

class CollisionReflector_V;

class TheHighwayScript : public platform::Component {
 public:
  static constexpr int32_t kSegments = 8;
  static constexpr int32_t kSlots = 6;

  inline static platform::Ref<TheHighwayScript> instance;
  platform::Ref<platform::SceneObject> CarReturner;
  platform::Ref<platform::SceneObject> RoadHolder;
  platform::Ref<platform::SceneObject> GameHolder;
  platform::Ref<platform::SceneObject> PF_SetOfRoad;
  platform::Ref<platform::SceneObject> PF_Bridge;
  std::vector<platform::Ref<platform::SceneObject>> TheCar;
  platform::Ref<platform::SceneObject> Player_Detector;
  platform::Ref<CollisionReflector_V> Player_CR;
  platform::Ref<platform::Collider> Player_Left;
  platform::Ref<platform::Collider> Player_Right;
  int32_t Player_RoadSide = -1;
  platform::Ref<platform::SceneObject> DumpCar_PF;
  std::vector<platform::Ref<platform::SceneObject>> PoliceCarPos;
  platform::Ref<platform::SceneObject> vehicle_pf;
  platform::Ref<platform::SceneObject> RoadBoss_pf;
  platform::Ref<BossHighwayController> RoadBoss;
  std::vector<platform::Ref<platform::SceneObject>> RoadList;
  std::map<int32_t, platform::Ref<platform::SceneObject>> PoliceCar;
  std::vector<platform::Ref<platform::SceneObject>> DumpCar;
  std::vector<platform::Vec3> PoliceCarPosCenter;
  bool isStart = false;
  float carSpeed = 0.4f;
  bool isCarTurning = false;
  std::vector<int32_t> shake_tweenId;

  static platform::Ref<TheHighwayScript> GetInstance() { return instance; }
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  void Init();
  void Setup(platform::SceneObject& vehicle);
  void Setup();
  void Setup_Boss();
  void StartGame();
  void EndGame();
  // Hands the player's car back to the map and leaves with the highway.
  void Exit();
  const std::vector<platform::Ref<platform::SceneObject>>& GetDumpCarList() const { return DumpCar; }
  void PoliceCarDie(int32_t slot);
  void PokiceCarReborn(int32_t slot, platform::SceneObject& car);
  BossHighwayController* GetRoadBoss() const { return RoadBoss.get(); }
  platform::SceneObject* GetBoss() const;
  void StartRoadBoss();
  void Closing() {}

  // The player's car's local offset across the road in a lane.
  static float LaneOffset(int32_t lane);

 private:
  void PlacePlayerCar();
  void ParkCars(platform::SceneObject& segment);
  void Wobble();
  void autoSpwnaCar();
  void playerCutLine(platform::Collider& other);
  void CutLine();
  void TurnTo(int32_t lane);
  void RetryLater();
  bool SideClear(const platform::Collider* side) const;
  // The police car in `from` moves to slot `to`.
  void MoveUp(int32_t from, int32_t to);
  platform::SceneObject* RandomCarModel() const;
};

}  // namespace game
