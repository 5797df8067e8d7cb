#pragma once
// The resource paths the game loads and content registers, in one place so
// the two cannot drift apart.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace game {

struct ResourcePaths {
  // Sound clips: "Sound/<name>" and "Sound/<id>".
  static constexpr std::string_view kSoundFolder = "Sound/";
  // Text files: "TextAsset/<file>".
  static constexpr std::string_view kTextFolder = "TextAsset/";
  // The sprite catalogue's atlas and its template.
  static constexpr const char* kSpriteDataBaseAtlas = "Sprites/SpriteDataBase";
  static constexpr const char* kSpriteDataBaseTemplate = "Prefabs/SpriteDataBase";
  // The cover's title, one sprite per language (English, traditional, simplified Chinese).
  static constexpr const char* kCoverTitleEN = "Sprites/Cover/Title_EN";
  static constexpr const char* kCoverTitleHK = "Sprites/Cover/Title_HK";
  static constexpr const char* kCoverTitleCN = "Sprites/Cover/Title_CN";
  // The base room's pages.
  static constexpr const char* kWorldMapTemplate = "Prefabs/Velk/Prefab/WorldMap";
  static constexpr const char* kDisplayPanelTemplate = "Prefabs/Velk/Prefab/DisplayPanel";
  static constexpr const char* kShopConfirmTemplate = "Prefabs/Velk/Prefab/ShopConfirm";
  static constexpr const char* kWeaponBarTemplate = "Prefabs/Velk/Prefab/WeaponBar";
  static constexpr const char* kCharacterEqTemplate = "Prefabs/Velk/Prefab/CharacterEq";
  static constexpr const char* kShopUpgradeTemplate = "Prefabs/Velk/Prefab/ShopUpgrade";
  static constexpr const char* kIAPShopTemplate = "Prefabs/Velk/Prefab/IAPShop";
  static constexpr const char* kOptionMenuTemplate = "Prefabs/Velk/Prefab/OptionMenu";
  static constexpr const char* kOneShopTemplate = "Prefabs/Velk/Prefab/OneShop";
  static constexpr const char* kSkillPageTemplate = "Prefabs/Velk/Prefab/SkillPage";
  // The city HUD's sprite atlases ("Sprites/" + atlas path).
  static constexpr std::string_view kSpriteFolder = "Sprites/";
  static constexpr const char* kAtlasMainMenu = "MainMenu/MainMenu";
  static constexpr const char* kAtlasMainMenu2 = "MainMenu/MainMenu_2";
  static constexpr const char* kAtlasOtherIcon = "OtherIcon/OtherIcon";
  static constexpr const char* kAtlasTalentIcon = "TalentIcon/TalentIcon";
  static constexpr const char* kAtlasEquipmentIcon = "EquipmentIcon/EquipmentIcon";
  static constexpr const char* kAtlasBuddyIcon = "BuddyIcon/BuddyIcon";
  static constexpr const char* kAtlasCarIcon = "CarIcon/CarIcon";
  static constexpr const char* kAtlasCharacterIcon = "CharacterIcon/CharacterIcon";
  static constexpr const char* kAtlasDefenderIcon = "DefenderIcon/DefenderIcon";
  static constexpr const char* kUndergroundRoomIconFolder = "Sprites/UndergroundRoomIcon/";
  static constexpr const char* kCollectionItemIconFolder = "Sprites/CollectionItemIcon/";
  // Equipment models: "Prefabs/Equipment/..." + index.
  static constexpr const char* kEquipmentHandGun = "Prefabs/Equipment/Gun/HandGun/";
  static constexpr const char* kEquipmentMachineGun = "Prefabs/Equipment/Gun/MachineGun/";
  static constexpr const char* kEquipmentSniper = "Prefabs/Equipment/Gun/Sniper/";
  static constexpr const char* kEquipmentShotgun = "Prefabs/Equipment/Gun/Shotgun/";
  static constexpr const char* kEquipmentRpg = "Prefabs/Equipment/Gun/RPG/RPG";
  static constexpr const char* kEquipmentMask = "Prefabs/Equipment/Mask/";
  static constexpr const char* kEquipmentBag = "Prefabs/Equipment/Bag/";
  static constexpr const char* kEquipmentItem = "Prefabs/Equipment/Item/";
  // The boss reward's treasure boxes: + quality.
  static constexpr const char* kTreasureItemBox = "Prefabs/Equipment/TreasureBox/ItemBox_";
  // The city map's random building models: + 0 or 1.
  static constexpr const char* kCityBuildingPrefix = "Prefabs/Building/City_1/Building_";
  // Talent effects (and the death puff "Dead"): + name.
  static constexpr const char* kTalentEffectFolder = "Prefabs/Effect/Talent/";
  // The city effect manager with its pool templates.
  static constexpr const char* kVisualEffectManager = "Prefabs/Effect/VisualEffectManager";
  // The city screens of the battle road (defeat, boss reward, next day, city name).
  static constexpr const char* kCityBattleScreens = "Prefabs/Effect/CityBattleScreens";

  // Shooter stage actors and missions.
  static constexpr std::string_view kRandomMissionPrefix = "Prefabs/Mission/MissionPoint_R";
  static constexpr std::string_view kItemBoxPrefix = "Prefabs/Velk/Box/ItemBox_";
  static constexpr std::string_view kCarPrefix = "Prefabs/Car/car_";
  static constexpr const char* kHeliV = "Prefabs/Velk/Prefab/Heli_V";
  // The second boss's body, worn by the soldiers it calls.
  static constexpr const char* kBossBModel = "Prefabs/Velk/Prefab/Boss_B";
  // "MissionPoint_R001".."_R010": the map number in three digits.
  static std::string RandomMissionPath(int32_t map) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(map));
    return std::string(kRandomMissionPrefix) + digits;
  }
  static std::string ItemBoxPath(int32_t star) { return std::string(kItemBoxPrefix) + std::to_string(star); }
  static std::string CarPath(int32_t n) { return std::string(kCarPrefix) + std::to_string(n); }
  // Stage grounds: "Prefabs/City/City_<id>" (ids 1 to kCityGroundCount) and the highway.
  static constexpr std::string_view kCityGroundFolder = "Prefabs/City/";
  static constexpr std::string_view kCityGroundPrefix = "Prefabs/City/City_";
  static constexpr int kCityGroundCount = 10;
  static constexpr std::string_view kHighwayGround = "Prefabs/Velk/Prefab/TheHighway";
};

}  // namespace game
