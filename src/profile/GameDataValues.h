#pragma once
// GameData's own helpers, shared by the files of its three roles (the
// accessors and encoded numbers, the live-state build, the experience and
// level flows). Not for other callers.
#include <cstdint>
#include <stdexcept>

#include "data/IntMap.h"
#include "profile/GameData.h"
#include "profile/SpecialValue.h"
#include "profile/ProfileStore.h"
#include "profile/UserProfile.h"
#include "profile/UserValue.h"
#include "profile/ValueType.h"

namespace game::game_data {

inline UserProfile& Profile() {
  UserProfile* profile = ProfileStore::CurrentUserProfile();
  if (!profile) throw std::runtime_error("GameData: no current profile");
  return *profile;
}

// ---- encoded numbers ------------------------------------------------------

inline UserValue& ValueRow(ValueType id) { return *At(*GameData::localValueMap, static_cast<int32_t>(id), "localValueMap"); }

inline int32_t ReadInt(ValueType id) { return SpecialValue::getIntValue(ValueRow(id).getStringValue()); }
inline int64_t ReadLong(ValueType id) { return SpecialValue::getLongValue(ValueRow(id).getStringValue()); }
inline void WriteInt(ValueType id, int32_t value) { ValueRow(id).setStringValue(SpecialValue::IntValueToString(value)); }
inline void WriteLong(ValueType id, int64_t value) { ValueRow(id).setStringValue(SpecialValue::LongValueToString(value)); }

// Sums in the number's own width wrap as the game's integers do, instead of
// overflowing into undefined behaviour.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int64_t WrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline void AddInt(ValueType id, int32_t value) { WriteInt(id, WrapAdd(ReadInt(id), value)); }

inline bool IsConsumeItem(ConsumeItemType type) {
  auto t = static_cast<int32_t>(type);
  return t >= 0 && t <= 4;
}
inline ValueType PotionId(ConsumeItemType type) { return static_cast<ValueType>(5 + static_cast<int32_t>(type)); }

}  // namespace game::game_data
