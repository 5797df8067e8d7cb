#pragma once
// The save file's own format for the whole profile graph: a closed, versioned
// form that only ever builds the profile's own record types.
//
//   "UPRF"   magic, 4 bytes
//   u32      format version (1)
//   u8       root kind (1 = UserProfile; anything else is not a profile)
//   record   the profile
//
// A record is a head byte (bit 0: compressed, bit 1: envelope follows), the
// envelope when present (uuid 16, topic i64, event i64, command i32, a
// password flag byte and text), then its fields in the order of its field
// table, as the record codec writes them. A map is an i32 count and, per
// entry, the i32 key and the value. Owned weapons and vehicles (UserWeapon)
// go by object id: an i32 id, followed by the full record the first time that
// id appears, so an equip slot and its owned map hold one record again after
// loading. Every count, length and id is checked against the bytes that
// remain, and data after the root is refused.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace game {

class UserProfile;

class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ProfileSaveFormat {
 public:
  static constexpr uint8_t kMagic[4] = {'U', 'P', 'R', 'F'};
  static constexpr uint32_t kVersion = 1;
  static constexpr uint8_t kRootProfile = 1;

  static std::vector<uint8_t> Write(const UserProfile& profile);
  // Hands back a snapshot's buffer once it is written, for the next snapshot.
  static void Recycle(std::vector<uint8_t> buffer);
  // The profile, or nothing when the root is not a profile. Bad data (another
  // format or version, a cut or inconsistent graph) throws SaveFormatError or
  // one of the codec's read errors.
  static std::shared_ptr<UserProfile> Read(std::span<const uint8_t> bytes);
};

}  // namespace game
