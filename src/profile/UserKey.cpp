/*
 * Turns a skill's name into its setting id through one constant table of name and value pairs.
 * Members() hands out the whole table and FindSkill() searches it, so both work from the same
 * rows. Nothing here changes at run time, so no set-up call is needed before either is used.
 */
#include "profile/UserKey.h"

namespace game {
namespace {

// Each row repeats the enumerator's name as text, because C++ cannot get it from the value. A
// skill added to the enum but not here compiles and is then never found by name. Skill_HG_ID has
// no row, since it is a member of UserKey and not of Skill: FindSkill("Skill_HG_ID") yields
// nothing, while "Skill_SMG_ID" yields 900.
constexpr UserKey::Skill::Member kSkills[] = {
    {"Skill_HG_AMMO", UserKey::Skill::Skill_HG_AMMO},
    {"Skill_HG_DMG", UserKey::Skill::Skill_HG_DMG},
    {"Skill_HG_CRI_RATE", UserKey::Skill::Skill_HG_CRI_RATE},
    {"Skill_HG_CRI_DMG", UserKey::Skill::Skill_HG_CRI_DMG},
    {"Skill_HG_AIM", UserKey::Skill::Skill_HG_AIM},
    {"Skill_HG_RECOIL", UserKey::Skill::Skill_HG_RECOIL},
    {"Skill_HG_RANGE", UserKey::Skill::Skill_HG_RANGE},
    {"Skill_SMG_ID", UserKey::Skill::Skill_SMG_ID},
    {"Skill_SMG_AMMO", UserKey::Skill::Skill_SMG_AMMO},
    {"Skill_SMG_DMG", UserKey::Skill::Skill_SMG_DMG},
    {"Skill_SMG_CRI_RATE", UserKey::Skill::Skill_SMG_CRI_RATE},
    {"Skill_SMG_CRI_DMG", UserKey::Skill::Skill_SMG_CRI_DMG},
    {"Skill_SMG_AIM", UserKey::Skill::Skill_SMG_AIM},
    {"Skill_SMG_RECOIL", UserKey::Skill::Skill_SMG_RECOIL},
    {"Skill_SMG_RANGE", UserKey::Skill::Skill_SMG_RANGE},
    {"Skill_SNI_ID", UserKey::Skill::Skill_SNI_ID},
    {"Skill_SNI_AMMO", UserKey::Skill::Skill_SNI_AMMO},
    {"Skill_SNI_DMG", UserKey::Skill::Skill_SNI_DMG},
    {"Skill_SNI_CRI_RATE", UserKey::Skill::Skill_SNI_CRI_RATE},
    {"Skill_SNI_CRI_DMG", UserKey::Skill::Skill_SNI_CRI_DMG},
    {"Skill_SNI_AIM", UserKey::Skill::Skill_SNI_AIM},
    {"Skill_SNI_RECOIL", UserKey::Skill::Skill_SNI_RECOIL},
    {"Skill_SNI_RANGE", UserKey::Skill::Skill_SNI_RANGE},
    {"Skill_SG_ID", UserKey::Skill::Skill_SG_ID},
    {"Skill_SG_AMMO", UserKey::Skill::Skill_SG_AMMO},
    {"Skill_SG_DMG", UserKey::Skill::Skill_SG_DMG},
    {"Skill_SG_CRI_RATE", UserKey::Skill::Skill_SG_CRI_RATE},
    {"Skill_SG_CRI_DMG", UserKey::Skill::Skill_SG_CRI_DMG},
    {"Skill_SG_AIM", UserKey::Skill::Skill_SG_AIM},
    {"Skill_SG_RECOIL", UserKey::Skill::Skill_SG_RECOIL},
    {"Skill_SG_RANGE", UserKey::Skill::Skill_SG_RANGE},
    {"Skill_ETC_ID", UserKey::Skill::Skill_ETC_ID},
    {"Skill_ETC_HEALTH", UserKey::Skill::Skill_ETC_HEALTH},
    {"Skill_ETC_SHIELD", UserKey::Skill::Skill_ETC_SHIELD},
    {"Skill_ETC_MEDPACK_SAVE", UserKey::Skill::Skill_ETC_MEDPACK_SAVE},
    {"Skill_ETC_MEDPACK_BETTER", UserKey::Skill::Skill_ETC_MEDPACK_BETTER},
    {"Skill_ETC_AMMO_PENE", UserKey::Skill::Skill_ETC_AMMO_PENE},
    {"Skill_ETC_AMMO_SAVE", UserKey::Skill::Skill_ETC_AMMO_SAVE},
    {"Skill_ETC_BOMB_SAVE", UserKey::Skill::Skill_ETC_BOMB_SAVE},
    {"Skill_ETC_BOMB_AREA", UserKey::Skill::Skill_ETC_BOMB_AREA},
    {"Skill_ETC_WEAPON_SWITCH", UserKey::Skill::Skill_ETC_WEAPON_SWITCH},
    {"Skill_ETC_CQB_DMG", UserKey::Skill::Skill_ETC_CQB_DMG},
    {"Skill_ETC_CQB_SPEED", UserKey::Skill::Skill_ETC_CQB_SPEED},
    {"Skill_ETC_CQB_EVAD", UserKey::Skill::Skill_ETC_CQB_EVAD},
};

}  // namespace

// A view of the static table, not a copy, so it stays valid for the whole run.
std::span<const UserKey::Skill::Member> UserKey::Skill::Members() { return kSkills; }

// The match is exact, case included. "Skill_SNI_AIM" gives 1005, five after its group base of
// 1000, while "skill_sni_aim" or an empty name gives nothing.
std::optional<int32_t> UserKey::FindSkill(std::string_view name) {
  // The names are distinct, so the first hit is the only one and the row order does not affect the
  // result.
  for (const auto& m : kSkills)
    if (m.name == name) return m.value;
  // Callers have to test the result before they read it, since names are put together from parts
  // and may match no row.
  return std::nullopt;
}

}  // namespace game
