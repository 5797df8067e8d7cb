/*
 * Gives the record fuzz target and the seed writer one compile-time numbering of the record types.
 * The target turns the tuple into a table of round-trip functions and picks one by the low seven
 * bits of an input's first byte, modulo the tuple's size. The seed writer goes the other way, from
 * type to number through RecordIndex, and puts that number in front of the record's bytes. Numbers
 * must stay below 128, since the top bit of that byte picks the reader class.
 */
#pragma once
// Every record type the codec reads, in the order the record fuzz target and
// its seeds number them (append new types at the end: the corpus keeps the
// numbers).
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "data/UserSetting.h"
#include "profile/UserBattleLog.h"
#include "profile/UserBuddy.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserCity.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserItemEquipmentType.h"
#include "profile/UserMission.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserStock.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "profile/UserValue.h"
#include "profile/UserWeapon.h"
#include "tables/BuddyDatabase.h"
#include "tables/CaptureDefenderDatabase.h"
#include "tables/CarDatabase.h"
#include "tables/CityDatabase.h"
#include "tables/DailyRewardDatabase.h"
#include "tables/EquirpmentSpecialEffectDatabase.h"
#include "tables/GunInformationDatabase.h"
#include "tables/ItemDatabase.h"
#include "tables/TalentDatabase.h"
#include "tables/TowerBuildingDatabase.h"
#include "tables/UndergroundBuildingDatabase.h"
#include "tables/shooter/StageEnemyFactor.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/UserWeaponInfo.h"

namespace fuzz {

using RecordTypes = std::tuple<game::UserProfile,
                               game::UserBattleLog,
                               game::UserBuddy,
                               game::UserCaptureLocation,
                               game::UserCity,
                               game::UserItemEquipment,
                               game::UserItemEquipmentType,
                               game::UserMission,
                               game::UserPlayerInfo,
                               game::UserSetting,
                               game::UserShop,
                               game::UserStock,
                               game::UserUnderground,
                               game::UserUnlockItem,
                               game::UserValue,
                               game::UserWeapon,
                               game::BuddyDatabase,
                               game::CaptureDefenderDatabase,
                               game::CarDatabase,
                               game::CityDatabase,
                               game::DailyRewardDatabase,
                               game::EquirpmentSpecialEffectDatabase,
                               game::GunInformationDatabase,
                               game::ItemDatabase,
                               game::TalentDatabase,
                               game::TowerBuildingDatabase,
                               game::UndergroundBuildingDatabase,
                               game::StageEnemyFactor,
                               game::StageReward,
                               game::UserWeaponInfo>;

// Walks the tuple from index 0 until the entry is R, all at compile time, so callers name only the
// type: RecordIndex<game::UserCity>() passes 0 to 3 and returns 4. A type that is not in the tuple
// runs past the last entry and fails the build instead of giving a wrong number.
template <class R, size_t I = 0>
constexpr size_t RecordIndex() {
  // The constexpr form drops the recursive branch once the type matches; a plain if would still
  // instantiate it and run off the tuple's end.
  if constexpr (std::is_same_v<std::tuple_element_t<I, RecordTypes>, R>) {
    return I;
  } else {
    return RecordIndex<R, I + 1>();
  }
}

}  // namespace fuzz
