#pragma once
// One town map's holder of its building entrances, food cart and mission
// givers, its car spot and its entry point. On a map build it puts a
// standing figure at every anchor and shows each from the profile: a
// building's stand while it can be bought or is owned, a giver while its
// slot holds a mission, the casino and car stands after their tutorials.
// The tours single out stands through it.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/NPCStandScript.h"

namespace game {

class CityObjectScript : public platform::Component {
 public:
  using StandNPCType = NPCStandScript::StandNPCType;

  inline static platform::Ref<CityObjectScript> instance;
  static platform::Ref<CityObjectScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<platform::SceneObject> TheWhole;
  platform::Ref<platform::SceneObject> OutMissionObject;
  platform::Ref<platform::SceneObject> Casino_Entrance;
  platform::Ref<platform::SceneObject> Motel_Entrance;
  platform::Ref<platform::SceneObject> Weed_Entrance;
  platform::Ref<platform::SceneObject> Salon_Entrance;
  platform::Ref<platform::SceneObject> Weapon_Entrance;
  platform::Ref<platform::SceneObject> LandScape_Entrance;
  platform::Ref<platform::SceneObject> Car_Entrance;
  platform::Ref<platform::SceneObject> FoodCart;
  platform::Ref<NPCStandScript> Casino_Stand;
  platform::Ref<NPCStandScript> Motel_Stand;
  platform::Ref<NPCStandScript> Weed_Stand;
  platform::Ref<NPCStandScript> Salon_Stand;
  platform::Ref<NPCStandScript> Weapon_Stand;
  platform::Ref<NPCStandScript> Car_Stand;
  platform::Ref<NPCStandScript> LandScape_Stand;
  platform::Ref<NPCStandScript> FoodCart_Stand;
  platform::Ref<platform::SceneObject> Car_Pos;
  platform::Ref<platform::SceneObject> PlayerLogin_Point;
  // Index = mission slot.
  std::vector<platform::Ref<platform::SceneObject>> MissionNPC;
  std::vector<platform::Ref<NPCStandScript>> MissionNPC_Stand;

  // Stand kinds of the town stands' tags: rob, car, kill and boss fight.
  static constexpr int32_t kIconRob = 1, kIconCar = 2, kIconKill = 3, kIconBoss = 10000;

  void init();
  void Setup() { setupMap(); }
  // Building stands and the tutorial gates again, after a won boss fight.
  void CheckUp();
  void CheckMission() { checkMission(); }
  // The group shown outside missions.
  void SwitchOutMission(bool b);
  void SetTutor(int32_t id);
  void OpenWeaponFood();
  void RemoveTutor();
  void dataInput() {}

  static int32_t missionTypeToIcon(int32_t type);

 private:
  void setupMap();
  void checkMission();
  void CheckTutor();
  void checkWeapon() {}
  void checkCar() {}
  void MakeEntrance(platform::Ref<NPCStandScript>& stand, const platform::Ref<platform::SceneObject>& anchor,
                    StandNPCType kind);
  void MakeMissionGivers();
  void HideEverything();
  static NPCStandScript* MakeStand(platform::SceneObject& anchor);
};

}  // namespace game
