#pragma once
// A standing town figure or a door spot: mission givers, the meat vendor
// with his cart, talkers, the shop doors, the doors of buildings for sale
// and tutorial spots with a callback. A figure turns to face the player
// while the player is near; a door shows a coloured ring instead. Walking
// into the zone offers the spot's interaction.
#include <cstdint>
#include <functional>

#include "platform/anim/AnimationController.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "profile/UserKey.h"
#include "shooter/actors/DoorParticle.h"

namespace game {

class HumanBodyNode;
class HumanController;

class NPCStandScript : public platform::Component {
 public:
  using StandNPCType = UserKey::StandNPCType::Value;

  // Figures wear these character models.
  static constexpr int32_t kMissionBody = 3;
  static constexpr int32_t kMeatBody = 5;
  static constexpr int32_t kTalkerBody = 3;
  static constexpr float kStandZone = 4.5f;
  static constexpr float kDoorZone = 3.5f;
  static constexpr int32_t kWeaponShopText = 15000003;
  static constexpr int32_t kEnterText = 15000007;
  static constexpr int32_t kCarShopText = 15000028;
  static constexpr int32_t kMeatText = 15000039;
  static constexpr int32_t kEatText = 15000040;

  platform::Color Shop;
  platform::Color Mission;
  platform::Color ForSale;
  platform::Ref<HumanBodyNode> HBN;
  platform::Ref<HumanController> HC;
  platform::Ref<HumanBodyNode> HBN_Friend;
  platform::Ref<HumanController> HC_Friend;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::AnimationController> CharAni;
  platform::Ref<DoorParticle> EntanceZone;
  platform::Ref<platform::BoxCollider> TheColl;
  platform::Ref<platform::SceneObject> FoodCart;
  bool isPlayerNear = false;
  bool isDoor = false;
  std::function<void()> EnterCall;
  bool isFixed = false;
  StandNPCType npcType = UserKey::StandNPCType::Talker;

  NPCStandScript();

  // ---- set-up by the town and the tutorials --------------------------------------------
  void Setup_Stand(StandNPCType type);
  void Setup_Enterance(StandNPCType type);
  void Setup_Sudden(std::function<void()> callback);
  void SetMission(int32_t missionType);
  void init();
  void dataInput_Shop();
  void dataInput() {}
  void GetOutLook() {}

  // ---- the player in the zone -----------------------------------------------------------
  void PlayerComeIn();
  void PlayerGoOut();
  void SetNPCInteraction();

  void OnUpdate() override;

 private:
  void FindAnimator();
  void DressBody(int32_t id);
  void SetDoor();
  void EntranceSetup();
  void SetZone(float side);
  void ShowCharacter(bool on);
  void ShowRing(bool on);
  void ShowCart(bool on);
  void Ring(platform::Color color);
  void OpenBuilding(int32_t index);
};

}  // namespace game
