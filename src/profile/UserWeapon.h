#pragma once
// An owned shooter thing: gun, medicine, bomb, coffee or vehicle. A copy of its
// weapon table row (the same 39 fields in the same order as UserWeaponInfo)
// with the player's level (0 = not owned) and amount. Equip slots hold the
// very records of the owned maps.
#include "tables/shooter/WeaponFields.h"

namespace game {

class UserWeapon : public WeaponFields<UserWeapon> {};

}  // namespace game
