#pragma once
// The character rig: finds the named parts of a character model ("Body",
// "headNode", "attackLight", "hitLight", attack points and the equipment
// slots named after HumanEquipmentType), swaps the model for another
// template, puts skin and mask textures on it, and copies equipment meshes
// into its slots. Used by the city fighters and by every character of the
// shooter world.
//
// The rig object's own direct children named "attackLight", "hitLight",
// "Assist", "OrderFile" and "NoDel" belong to the rig and survive a model
// swap; every other direct child is the model.
#include <cstdint>
#include <string>
#include <vector>

#include "city/world/HumanEquipmentType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

class HumanController;

class HumanBodyNode : public platform::Component {
 public:
  using NodeList = std::vector<platform::Ref<platform::SceneObject>>;

  static constexpr const char* kEnemyTemplatePrefix = "Prefabs/Character/Enemy/";
  static constexpr const char* kCharacterTemplatePrefix = "Prefabs/Character/Character/";
  static constexpr const char* kSkinTexturePrefix = "Texture/Skin/Skin_";
  static constexpr const char* kMaskTexturePrefix = "Texture/Mask/Mask_";

  // Binds the model the object already holds, with a fresh slot array.
  void Setup();
  // Puts "Prefabs/Character/Enemy/<model>" in and binds it with its slots;
  // every tap receiver of the rig then aims at `human`.
  void SetupEnemy(HumanController* human, const std::string& model);
  // Puts "Prefabs/Character/Character/<model>" in and binds body, head,
  // lights and attack points (no slots, no tap receivers). The old model goes
  // at the end of the frame.
  void SetupBuddy(const std::string& model);

  // "Texture/Skin/Skin_<skin>" on the body's material; missing clears it.
  void ChangeSkin(int32_t skin);
  // "Texture/Mask/Mask_<mask>" on the Mask slot's material; missing clears it.
  void ChangeMask(int32_t mask);
  // The profile's skin, then its current gun, mask and bag.
  void RefreshEquipmentAllModel();
  // The profile's current gun (0), mask (1) or bag (2) into its slot.
  void RefreshEquipment(int32_t type);
  // The gun model of that type and index into its slot, aligned in the hand.
  void RefreshGun(int32_t gunType, int32_t index);
  // Equipment kind 0 gun, 1 mask, 2 bag; other kinds change nothing.
  void ChangeEquipment_V(int32_t kind, int32_t gunType, int32_t index);
  // The bag of type 1, index 1 into the Bag slot.
  void RefreshBackBag();
  // For Hand_Gun..Shotgun: that gun slot shown, the other three hidden.
  void ChangeWeapon(HumanEquipmentType slot);
  void ChangeWeapon(int32_t slot) { ChangeWeapon(static_cast<HumanEquipmentType>(slot)); }
  void DisablePS();
  // Drops removed nodes from both attack point lists.
  void ResetAttackNode();
  static NodeList RemoveNull(const NodeList& list);
  void ReduceDrawCall() {}

  // The slot renderer of a slot (null when empty or out of range).
  platform::MeshRenderer* slot(HumanEquipmentType type) const;

  // The template path that SetupEnemy or SetupBuddy last put in.
  std::string bodyName;
  platform::Ref<platform::SceneObject> headNode;
  platform::Ref<platform::SkinnedMeshRenderer> body;
  // One entry per HumanEquipmentType member; an entry may be empty.
  std::vector<platform::Ref<platform::MeshRenderer>> equipments =
      std::vector<platform::Ref<platform::MeshRenderer>>(kHumanEquipmentTypeCount);
  platform::Ref<platform::SceneObject> hitLight;
  platform::Ref<platform::SceneObject> attackLight;
  NodeList attackPointAs;
  NodeList attackPointBs;

 private:
  enum class Muzzle { None, ChosenSlot, MachineGunSlot };
  // Removes the model children (now or at the end of the frame) and hangs a
  // copy of the template in their place; false when the template is missing.
  bool SwapModel(const std::string& path, bool removeNow);
  void Bind(bool slots, HumanController* human);
  void Scan(platform::SceneObject& node, bool slots, HumanController* human);
  // The equipment copy shared by the four refreshers.
  void CopyEquipment(int32_t kind, int32_t gunType, int32_t index, Muzzle muzzle, bool alignInHand);
};

}  // namespace game
