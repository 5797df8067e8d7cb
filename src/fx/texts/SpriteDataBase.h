#pragma once
// The shooter world's icons and pictures and the boss colours, as arrays the
// scene fills. The getters index them with the same kinds and numbers as the
// text lookups of GameText, so an item's name and icon come from one rule.
// "None" is a null sprite; an index outside its array is logged and also
// gives none.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"

namespace game {

class UserSetting;
class UserWeapon;

class SpriteDataBase : public platform::Component {
 public:
  using SpriteRef = std::shared_ptr<platform::Sprite>;
  using SpriteList = std::vector<SpriteRef>;

  inline static platform::Ref<SpriteDataBase> instance;
  static platform::Ref<SpriteDataBase> GetInstance() { return instance; }

  SpriteList HandGun_Sp;
  SpriteList SubMacGun_Sp;
  SpriteList SnipreRifle_Sp;  // entry 5 is also the stage HUD's close-combat icon
  SpriteList ShotGun_Sp;
  SpriteList Bomb_Sp;
  SpriteList Medicine_Sp;
  SpriteList Coffee_Sp;
  SpriteList Car_Sp;
  SpriteList Shop_Sp;
  SpriteList Stage_Sp;
  SpriteList Challenge_Sp;
  SpriteList RepeatM_Sp;
  SpriteList BuildType_Sp;
  SpriteList CityIconOn_Sp;
  SpriteList CityIconOff_Sp;
  SpriteList SkillIcon_HG_Sp;
  SpriteList SkillIcon_SMG_Sp;
  SpriteList SkillIcon_SNI_Sp;
  SpriteList SkillIcon_SG_Sp;
  SpriteList SkillIcon_ETC_Sp;
  // Ten slots per town, town 1 first; slots 0 to 5 hold pictures.
  SpriteList CityViewPic_Sp;
  // One per boss: 3 x (town - 1) + (rank - 1).
  std::vector<platform::Color> BossBgColor;

  void OnCreate() override { instance = *this; }

  SpriteRef GetEquipSprite(const UserWeapon& item) const;
  SpriteRef GetEquipSprite(int32_t type, int32_t gunType, int32_t index) const;
  SpriteRef GetCarSprite(const UserWeapon& car) const;
  SpriteRef GetShopSprite(int32_t id) const { return getShopSprite(id); }
  SpriteRef GetStageSprite(int32_t id) const { return getStageSprite(id); }
  SpriteRef GetChallengeSprite(int32_t id) const { return getChallengeSprite(id); }
  SpriteRef GetRepeatSprite(int32_t id) const { return getRepeatSprite(id); }
  SpriteRef GetBuildTypeSprite(int32_t id) const { return getBuildTypeSprite(id); }
  SpriteRef GetCityIcon(int32_t id, bool isLocked) const;
  // One of the town's six pictures, drawn by the shared random source.
  SpriteRef GetCityViewPic(int32_t City_Id) const;
  SpriteRef GetCityViewPic(int32_t City_Id, int32_t Pic_Id) const;
  SpriteRef GetSkillIcon(const UserSetting& skill) const;

  SpriteRef getHandGunSprite(int32_t i) const { return Entry(HandGun_Sp, i, "HandGun_Sp"); }
  SpriteRef getSubMachineGunSprite(int32_t i) const { return Entry(SubMacGun_Sp, i, "SubMacGun_Sp"); }
  SpriteRef getSniperRifleSprite(int32_t i) const { return Entry(SnipreRifle_Sp, i, "SnipreRifle_Sp"); }
  SpriteRef getShotGunSprite(int32_t i) const { return Entry(ShotGun_Sp, i, "ShotGun_Sp"); }
  SpriteRef getBombSprite(int32_t i) const { return Entry(Bomb_Sp, i, "Bomb_Sp"); }
  SpriteRef getMedSprite(int32_t i) const { return Entry(Medicine_Sp, i, "Medicine_Sp"); }
  SpriteRef getCoffeeSprite(int32_t i) const { return Entry(Coffee_Sp, i, "Coffee_Sp"); }
  SpriteRef getCarSprite(int32_t i) const { return Entry(Car_Sp, i, "Car_Sp"); }
  SpriteRef getShopSprite(int32_t i) const { return Entry(Shop_Sp, i, "Shop_Sp"); }
  SpriteRef getStageSprite(int32_t i) const { return Entry(Stage_Sp, i, "Stage_Sp"); }
  SpriteRef getChallengeSprite(int32_t i) const { return Entry(Challenge_Sp, i, "Challenge_Sp"); }
  SpriteRef getRepeatSprite(int32_t i) const { return Entry(RepeatM_Sp, i, "RepeatM_Sp"); }
  SpriteRef getBuildTypeSprite(int32_t i) const { return Entry(BuildType_Sp, i, "BuildType_Sp"); }
  SpriteRef getCityIconOn(int32_t i) const { return Entry(CityIconOn_Sp, i, "CityIconOn_Sp"); }
  SpriteRef getCityIconOff(int32_t i) const { return Entry(CityIconOff_Sp, i, "CityIconOff_Sp"); }
  SpriteRef getCityViewPic(int32_t i) const { return Entry(CityViewPic_Sp, i, "CityViewPic_Sp"); }

 private:
  static SpriteRef Entry(const SpriteList& list, int32_t index, std::string_view listName);
};

}  // namespace game
