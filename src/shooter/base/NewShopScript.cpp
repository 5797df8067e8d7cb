/*
 * Switches shop interiors and carries one shared camera between their spots by re-parenting it.
 * Entering turns on the camera and the interior before the move; leaving turns both off and parks
 * the camera under the interiors' group.
 */
#include "shooter/base/NewShopScript.h"

namespace game {

void NewShopScript::init() {
  if (auto* cam = TheCam.get()) cam->SetActive(false);
  for (auto& shop : TheShop)
    if (auto* s = shop.get()) s->SetActive(false);
  if (auto* group = TheShopGroup.get()) group->SetActive(true);
}

void NewShopScript::openShop(int32_t id) {
  for (size_t i = 0; i < TheShop.size(); ++i)
    if (auto* s = TheShop[i].get()) s->SetActive(static_cast<int32_t>(i) == id);
}

// Switches on interior 0 without touching the others, unlike GoIntoShop, which goes through
// openShop.
void NewShopScript::GoIntoWeaponShop() {
  if (auto* cam = TheCam.get()) cam->SetActive(true);
  if (!TheShop.empty())
    if (auto* s = TheShop[0].get()) s->SetActive(true);
  MoveCameraUnder(TheCamPos.empty() ? nullptr : TheCamPos[0].get());
}

void NewShopScript::GoIntoShop(int32_t id) {
  if (auto* cam = TheCam.get()) cam->SetActive(true);
  openShop(id);
  // An id without a camera spot yields null, and the camera then keeps its current parent.
  const bool known = id >= 0 && static_cast<size_t>(id) < TheCamPos.size();
  MoveCameraUnder(known ? TheCamPos[static_cast<size_t>(id)].get() : nullptr);
}

void NewShopScript::ExitShop() {
  if (auto* cam = TheCam.get()) cam->SetActive(false);
  openShop(-999);
  MoveCameraUnder(TheShopGroup.get());
}

void NewShopScript::MoveCameraUnder(platform::SceneObject* parent) {
  platform::SceneObject* cam = TheCam.get();
  if (!cam || !parent) return;
  platform::Transform& t = cam->transform();
  t.SetParent(&parent->transform());
  // The reset follows SetParent because local values are relative to the new parent.
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalEulerAngles({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
}

}  // namespace game
