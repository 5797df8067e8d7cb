#pragma once
// A map's random-mission template: prepared point sets (shops on foot and by
// car, pick-up points, the secret guy, parked cars, the rescue) from which a
// builder picks, orders, copies and places the points of one mission. Every
// builder fills `mission` and returns it; the caller then gives the points
// their actions and soldiers.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"

namespace game {

class RandomMissionScript : public platform::Component {
 public:
  // Pick-up points lie at least this far apart.
  static constexpr float kMinPointDistance = 20.0f;
  static constexpr int32_t kMaxRedraws = 100;
  static constexpr int32_t kUnlimitedPoints = 100;

  platform::Ref<MissionPointScript> mission;
  std::vector<platform::Ref<TriggerPointScript>> ShopPos_Walk;
  std::vector<platform::Ref<TriggerPointScript>> ShopPos_Car;
  platform::Ref<TriggerPointScript> BoxPoint_Walk;
  platform::Ref<TriggerPointScript> BoxPoint_Car;
  platform::Ref<TriggerPointScript> SecretGuy_Point;
  std::vector<platform::Ref<TriggerPointScript>> ResearchCar;
  platform::Ref<TriggerPointScript> RescueGuy;

  void OnCreate() override { OffAll(); }

  MissionPointScript* MakeRandomShopWalk();
  MissionPointScript* MakeRandomShopWalk(int32_t pointNum);
  MissionPointScript* MakeRandomShopCar();
  MissionPointScript* MakeRandomShopCar(int32_t pointNum);
  MissionPointScript* MakeRandomPickUpWalk();
  MissionPointScript* MakeRandomPickUpWalk(int32_t num);
  MissionPointScript* MakeRandomPickUpCar();
  MissionPointScript* MakeRandomPickUpCar(int32_t num);
  MissionPointScript* MakeUnlimitedCar();
  MissionPointScript* MakeRandomSercetGuy();
  MissionPointScript* MakeResearchShop();
  MissionPointScript* MakeResearchCar();
  MissionPointScript* MakeRescueMan();

  static bool checkTooClose(const platform::SceneObject& object, const std::vector<platform::Vec3>& list, float dis);
  static bool checkTooClose_Last(const platform::SceneObject& object, const std::vector<platform::Vec3>& list,
                                 float dis);

  // Hides every prepared point of the template.
  void OffAll();

 private:
  using PointList = std::vector<platform::Ref<TriggerPointScript>>;
  enum class Spacing { AllTaken, LastOnly };

  // Keeps pointNum of the set and shuffles them by random insertion.
  static PointList RandomOrder(const PointList& set, int32_t pointNum);
  static void Chain(const PointList& list);
  PointList Spread(TriggerPointScript* point, int32_t num, Spacing spacing, bool byCar);
  TriggerPointScript& CopyUnderMission(const TriggerPointScript& point);
  MissionPointScript* Fill(const PointList& list, bool arrows);
  // A copy of every point of the set, each where its original stands.
  MissionPointScript* CopyAllInPlace(const PointList& set);
};

}  // namespace game
