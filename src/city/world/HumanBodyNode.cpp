/*
 * Keeps a character's stored parts in step with the model hanging under it. The set-up methods
 * swap the model when its path changes and then bind, which walks the tree and stores the parts
 * found by name. Skins, masks, equipment and muzzle positions are written through those stored
 * references, so a bind must come before them. Equipment arrives as a working model whose mesh,
 * material and muzzle position are copied into a slot before the working model is destroyed.
 * Missing parts and templates are skipped rather than treated as errors.
 */
#include "city/world/HumanBodyNode.h"

#include <array>
#include <string_view>

#include "city/screens/InterfaceManager.h"
#include "city/world/AimSenderHandler.h"
#include "city/world/GunBodyNode.h"
#include "city/world/HumanController.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "profile/EquipmentType.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"

namespace game {
namespace {

using platform::Ref;
using platform::SceneObject;

constexpr std::array<std::string_view, 5> kRigChildren = {"attackLight", "hitLight", "Assist", "OrderFile", "NoDel"};

bool IsRigChild(const std::string& name) {
  for (std::string_view keep : kRigChildren)
    if (name == keep) return true;
  return false;
}

// The gun slots' x turn that puts a gun model upright in the hand.
constexpr float kHandGunTurn = 81.882f;

void SetMainTexture(platform::Renderer& renderer, const std::string& path) {
  auto material = renderer.material();
  if (!material) return;
  // A missing texture clears the old one rather than keep a wrong look.
  material->SetMainTexture(platform::Assets::Load<platform::Texture>(path));
}

}  // namespace

platform::MeshRenderer* HumanBodyNode::slot(HumanEquipmentType type) const {
  const auto i = static_cast<int32_t>(type);
  if (i < 0 || i >= static_cast<int32_t>(equipments.size())) return nullptr;
  return equipments[static_cast<size_t>(i)].get();
}

HumanBodyNode::NodeList HumanBodyNode::RemoveNull(const NodeList& list) {
  NodeList out;
  for (const auto& node : list)
    if (node) out.push_back(node);
  return out;
}

void HumanBodyNode::ResetAttackNode() {
  attackPointAs = RemoveNull(attackPointAs);
  attackPointBs = RemoveNull(attackPointBs);
}

// Visits a node before its children, so when a single part's name occurs twice the one met last is
// kept. Single parts need the exact name, attack points only have to contain theirs:
// "attackPointA_2" joins the A list. With slots off, the equipment entries and the tap receivers
// keep what they had.
void HumanBodyNode::Scan(SceneObject& node, bool slots, HumanController* human) {
  const std::string& name = node.name();
  if (name == "Body") {
    body = Ref<platform::SkinnedMeshRenderer>(node.Get<platform::SkinnedMeshRenderer>());
  } else if (name == "attackLight") {
    attackLight = node;
  } else if (name == "hitLight") {
    hitLight = node;
  } else if (name == "headNode") {
    headNode = node;
  }
  if (name.find("attackPointA") != std::string::npos) attackPointAs.emplace_back(node);
  if (name.find("attackPointB") != std::string::npos) attackPointBs.emplace_back(node);
  if (slots) {
    for (int32_t i = 0; i < kHumanEquipmentTypeCount; ++i)
      if (name == HumanEquipmentTypeName(i))
        equipments[static_cast<size_t>(i)] = Ref<platform::MeshRenderer>(node.Get<platform::MeshRenderer>());
    if (human)
      for (AimSenderHandler* tap : node.GetAll<AimSenderHandler>()) tap->self = Ref<HumanController>(human);
  }
  for (platform::Transform* child : node.transform().children()) Scan(child->object(), slots, human);
}

void HumanBodyNode::Bind(bool slots, HumanController* human) {
  attackPointAs.clear();
  attackPointBs.clear();
  body = nullptr;
  if (equipments.size() != static_cast<size_t>(kHumanEquipmentTypeCount))
    equipments.resize(static_cast<size_t>(kHumanEquipmentTypeCount));
  Scan(object(), slots, human);
  if (attackLight && body) attackLight->transform().SetPosition(body->bounds().center);
  ResetAttackNode();
}

// Empties the slots first, which Bind alone does not do. The null fighter leaves the targets of
// the tap receivers as they are.
void HumanBodyNode::Setup() {
  equipments.assign(static_cast<size_t>(kHumanEquipmentTypeCount), nullptr);
  Bind(true, nullptr);
}

// False also means that the path is already in place, so the callers bind again only after a real
// swap.
bool HumanBodyNode::SwapModel(const std::string& path, bool removeNow) {
  if (bodyName == path) return false;
  const Ref<SceneObject> model = platform::Assets::LoadTemplate(path);
  if (!model) return false;  // logged by the loader; the old model stays
  bodyName = path;
  // Collected first, because removing children while walking their list could change the list
  // under the loop.
  std::vector<SceneObject*> old;
  for (platform::Transform* child : transform().children())
    if (!IsRigChild(child->object().name())) old.push_back(&child->object());
  for (SceneObject* o : old) {
    if (removeNow) platform::DestroyNow(*o);
    else platform::Destroy(*o);
  }
  SceneObject& copy = platform::Clone(*model, &transform());
  // The template's own offset, turn and size are dropped, so each model sits exactly on the rig.
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.transform().SetLocalRotation(platform::Quat{});
  copy.transform().SetLocalScale({1, 1, 1});
  return true;
}

// The old model goes at once, so the scan in Bind cannot pick up its parts beside those of the new
// one.
void HumanBodyNode::SetupEnemy(HumanController* human, const std::string& model) {
  if (SwapModel(kEnemyTemplatePrefix + model, true)) Bind(true, human);
}

void HumanBodyNode::SetupBuddy(const std::string& model) {
  if (SwapModel(kCharacterTemplatePrefix + model, false)) Bind(false, nullptr);
}

void HumanBodyNode::ChangeSkin(int32_t skin) {
  if (auto* b = body.get()) SetMainTexture(*b, kSkinTexturePrefix + std::to_string(skin));
}

void HumanBodyNode::ChangeMask(int32_t mask) {
  if (auto* m = slot(HumanEquipmentType::Mask)) SetMainTexture(*m, kMaskTexturePrefix + std::to_string(mask));
}

void HumanBodyNode::RefreshEquipmentAllModel() {
  if (const auto profile = StaticHelper::GetUserProfile()) ChangeSkin(profile->getUserSkinIndex());
  for (int32_t type = 0; type <= 2; ++type) RefreshEquipment(type);
}

void HumanBodyNode::RefreshEquipment(int32_t type) {
  const std::shared_ptr<UserItemEquipment>* item = nullptr;
  switch (type) {
    case 0: item = &GameData::localCurrentGun(); break;
    case 1: item = &GameData::localCurrentMask(); break;
    case 2: item = &GameData::localCurrentBag(); break;
    default: return;
  }
  if (!item || !*item) return;
  CopyEquipment(type, (*item)->getGunType(), (*item)->getIndex(), Muzzle::MachineGunSlot, false);
}

void HumanBodyNode::RefreshGun(int32_t gunType, int32_t index) {
  CopyEquipment(0, gunType, index, Muzzle::ChosenSlot, true);
}

void HumanBodyNode::ChangeEquipment_V(int32_t kind, int32_t gunType, int32_t index) {
  if (kind < 0 || kind > 2) return;
  CopyEquipment(kind, gunType, index, Muzzle::MachineGunSlot, false);
}

void HumanBodyNode::RefreshBackBag() { CopyEquipment(2, 1, 1, Muzzle::None, false); }

// Fills one slot from a working model. A gun type of 0 to 3 is an offset from Hand_Gun, so type 2
// lands two slots after it; any other type leaves the target at -1 and no mesh is copied. The gun
// slots are switched before the model is tested, so the chosen slot shows even when no model comes
// back.
void HumanBodyNode::CopyEquipment(int32_t kind, int32_t gunType, int32_t index, Muzzle muzzle, bool alignInHand) {
  const EquipmentType type = kind == 0 ? EquipmentType::Gun : (kind == 1 ? EquipmentType::Mask : EquipmentType::Bag);
  SceneObject* model = InterfaceManager::getEquipmentModel(type, gunType, index, "Default");
  int32_t target = -1;
  if (type == EquipmentType::Mask) {
    target = static_cast<int32_t>(HumanEquipmentType::Mask);
  } else if (type == EquipmentType::Bag) {
    target = static_cast<int32_t>(HumanEquipmentType::Bag);
  } else if (gunType >= 0 && gunType <= 3) {
    target = gunType + static_cast<int32_t>(HumanEquipmentType::Hand_Gun);
    ChangeWeapon(target);
  }
  if (!model) return;
  if (type == EquipmentType::Gun && muzzle != Muzzle::None) {
    const int32_t holder = muzzle == Muzzle::ChosenSlot ? target : static_cast<int32_t>(HumanEquipmentType::Machine_Gun);
    const auto* from = model->Get<GunBodyNode>();
    platform::MeshRenderer* holderSlot = holder >= 0 ? slot(static_cast<HumanEquipmentType>(holder)) : nullptr;
    auto* to = holderSlot ? holderSlot->object().Get<GunBodyNode>() : nullptr;
    if (from && from->gunNode && to && to->gunNode) {
      to->gunNode->transform().SetLocalPosition(from->gunNode->transform().localPosition());
      // One point replaces the whole list, so the next shots of the first stage leave from this
      // muzzle without a random draw.
      attackPointAs = {to->gunNode};
    }
  }
  const auto* mesh = model->Get<platform::MeshRenderer>();
  platform::MeshRenderer* s = target >= 0 ? slot(static_cast<HumanEquipmentType>(target)) : nullptr;
  // A slot without a mesh of its own stays empty; only an existing mesh is replaced.
  if (mesh && mesh->sharedMesh() && s && s->sharedMesh()) {
    s->SetSharedMesh(mesh->sharedMesh());
    s->SetSharedMaterial(mesh->sharedMaterial());
    if (alignInHand) {
      auto& t = s->transform();
      t.SetLocalScale(model->transform().localScale());
      // Only the x turn comes from the model: a model turned 10 degrees gives 91.882, while the
      // slot keeps its own y and z.
      const platform::Vec3 own = t.localEulerAngles();
      t.SetLocalEulerAngles({model->transform().localEulerAngles().x + kHandGunTurn, own.y, own.z});
    }
  }
  // The working model has served its purpose once its data is copied; left alive it would stay as
  // an extra object.
  platform::DestroyNow(*model);
}

// A slot outside the gun range returns before the loop; otherwise no index would match and every
// gun would be hidden.
void HumanBodyNode::ChangeWeapon(HumanEquipmentType slotType) {
  const auto chosen = static_cast<int32_t>(slotType);
  if (chosen < static_cast<int32_t>(HumanEquipmentType::Hand_Gun) ||
      chosen > static_cast<int32_t>(HumanEquipmentType::Shotgun))
    return;
  for (int32_t i = static_cast<int32_t>(HumanEquipmentType::Hand_Gun);
       i <= static_cast<int32_t>(HumanEquipmentType::Shotgun); ++i)
    if (auto* s = slot(static_cast<HumanEquipmentType>(i))) s->object().SetActive(i == chosen);
}

void HumanBodyNode::DisablePS() {
  if (hitLight) hitLight->SetActive(false);
  if (attackLight) attackLight->SetActive(false);
}

}  // namespace game
