/*
 * Picks sprites from the arrays the scene fills, by item kind, town or skill. The public getters
 * choose an array and index, and Entry makes the bounds check and the read. Skill kinds come from
 * GameText::SkillKind, so icons and texts split a skill id alike.
 */
#include "fx/texts/SpriteDataBase.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "profile/UserKey.h"
#include "data/UserSetting.h"
#include "profile/UserWeapon.h"
#include "fx/texts/GameText.h"

namespace game {

// Shared end of the getters: a bad index costs an image and a log line, not a read outside the
// array.
SpriteDataBase::SpriteRef SpriteDataBase::Entry(const SpriteList& list, int32_t index, std::string_view listName) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    // Scene data or a caller out of step: the image goes without a sprite.
    platform::Log::Errorf("SpriteDataBase: {} has no entry {} (size {})", listName, index, list.size());
    return nullptr;
  }
  return list[static_cast<size_t>(index)];
}

SpriteDataBase::SpriteRef SpriteDataBase::GetEquipSprite(const UserWeapon& item) const {
  return GetEquipSprite(item.getType(), item.getGunType(), item.getIndex());
}

SpriteDataBase::SpriteRef SpriteDataBase::GetEquipSprite(int32_t type, int32_t gunType, int32_t index) const {
  switch (type) {
    case UserKey::ItemType::Gun:
      switch (gunType) {
        case UserKey::GunType::HG: return getHandGunSprite(index);
        case UserKey::GunType::SMG: return getSubMachineGunSprite(index);
        case UserKey::GunType::Sniper: return getSniperRifleSprite(index);
        case UserKey::GunType::SG: return getShotGunSprite(index);
        // An unlisted kind gives none silently; only a bad index is logged.
        default: return nullptr;
      }
    case UserKey::ItemType::Medicine: return getMedSprite(index);
    case UserKey::ItemType::Bomb: return getBombSprite(index);
    case UserKey::ItemType::Coffee: return getCoffeeSprite(index);
    case UserKey::ItemType::Car: return getCarSprite(index);
    default: return nullptr;
  }
}

SpriteDataBase::SpriteRef SpriteDataBase::GetCarSprite(const UserWeapon& car) const {
  return getCarSprite(car.getIndex());
}

SpriteDataBase::SpriteRef SpriteDataBase::GetCityIcon(int32_t id, bool isLocked) const {
  return isLocked ? getCityIconOff(id) : getCityIconOn(id);
}

SpriteDataBase::SpriteRef SpriteDataBase::GetCityViewPic(int32_t City_Id) const {
  return GetCityViewPic(City_Id, platform::Random::IntRange(0, 6));
}

SpriteDataBase::SpriteRef SpriteDataBase::GetCityViewPic(int32_t City_Id, int32_t Pic_Id) const {
  // Town 3 with picture 4 reads slot 24. Pic_Id must stay below 10, or the slot belongs to the
  // next town.
  return getCityViewPic((City_Id - 1) * 10 + Pic_Id);
}

SpriteDataBase::SpriteRef SpriteDataBase::GetSkillIcon(const UserSetting& skill) const {
  int32_t id = skill.getIntValue();
  // Each kind has its own array, so the last two digits serve directly, without the 1000 that
  // SkillIndex adds for texts.
  int32_t entry = id % 100;
  switch (GameText::SkillKind(id)) {
    case UserKey::Skill_HG_ID: return Entry(SkillIcon_HG_Sp, entry, "SkillIcon_HG_Sp");
    case UserKey::Skill::Skill_SMG_ID: return Entry(SkillIcon_SMG_Sp, entry, "SkillIcon_SMG_Sp");
    case UserKey::Skill::Skill_SNI_ID: return Entry(SkillIcon_SNI_Sp, entry, "SkillIcon_SNI_Sp");
    case UserKey::Skill::Skill_SG_ID: return Entry(SkillIcon_SG_Sp, entry, "SkillIcon_SG_Sp");
    case UserKey::Skill::Skill_ETC_ID: return Entry(SkillIcon_ETC_Sp, entry, "SkillIcon_ETC_Sp");
    // An unknown kind shows the first ETC icon rather than none.
    default: return Entry(SkillIcon_ETC_Sp, 0, "SkillIcon_ETC_Sp");
  }
}

}  // namespace game
