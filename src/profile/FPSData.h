#pragma once
// Gives a new profile its shooter-world content (owned weapons, items and
// vehicles with their equip slots, the seven base shops, the ten towns and
// the shooter setting rows) and brings a loaded profile up to date with the
// current weapon table and setting rows. Works on the current profile;
// keeps no state; never saves. Main thread, once per run at start-up.
#include <cstdint>
#include <memory>

#include "data/IntMap.h"

namespace game {

class UserCity;
class UserProfile;
class UserWeapon;

struct FPSData {
  // Fills the freshly created current profile.
  static void OpenNewProfile();
  // Adds missing setting rows and re-copies the table stats of owned things.
  static void RefreshProfile();

  static void MakeWeapon(UserProfile& up);
  // Level 1 for every entry of key 1000 and above that is not owned yet.
  static IntMap<UserWeapon>& MakeTools(IntMap<UserWeapon>& theList);
  static void MakeCar(UserProfile& up);
  static void MakeShop(UserProfile& up);
  static void MakeCity(UserProfile& up);
  static std::shared_ptr<UserCity> MakeMissionMap(int32_t mapId, std::shared_ptr<UserCity> uc);
  static void MakeTestMission(UserProfile& up);
  // Adds each missing shooter setting row; present rows are never changed.
  static void RefreshSettingMap();
  // An owned entry whose id the weapon table lacks is left as it is and logged.
  static void RefreshGun();
  static void RefreshCar();
};

}  // namespace game
