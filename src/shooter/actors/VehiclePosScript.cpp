/*
 * Seats objects on a vehicle model by parenting them to its seat points, and keeps who sits where
 * so that a seat can later be straightened or emptied.
 */
#include "shooter/actors/VehiclePosScript.h"

namespace game {

void VehiclePosScript::PutPassagner(int32_t seat, platform::SceneObject& who) {
  // Until this first seating there are no slots, so ResetPassagner and DestroyPassagner return
  // early.
  if (passagner.empty()) passagner.resize(PassagnerPos.size());
  if (!HasSeat(seat)) return;
  platform::SceneObject* point = PassagnerPos[static_cast<size_t>(seat)].get();
  if (!point) return;
  who.transform().SetParent(&point->transform(), false);
  who.transform().SetLocalPosition({});
  who.transform().SetLocalEulerAngles({});
  passagner[static_cast<size_t>(seat)] = who;
}

void VehiclePosScript::ResetPassagner(int32_t seat) {
  if (seat < 0 || static_cast<size_t>(seat) >= passagner.size()) return;
  if (auto* o = passagner[static_cast<size_t>(seat)].get()) {
    o->transform().SetLocalPosition({});
    o->transform().SetLocalEulerAngles({});
  }
}

void VehiclePosScript::DestroyPassagner(int32_t seat) {
  if (seat < 0 || static_cast<size_t>(seat) >= passagner.size()) return;
  if (auto* o = passagner[static_cast<size_t>(seat)].get()) platform::Destroy(*o);
  // Clearing the slot leaves the seat free for another PutPassagner.
  passagner[static_cast<size_t>(seat)] = nullptr;
}

}  // namespace game
