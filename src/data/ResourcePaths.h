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

  // Shooter stage actors and missions.
  static constexpr std::string_view kRandomMissionPrefix = "Prefabs/Mission/MissionPoint_R";
  static constexpr std::string_view kItemBoxPrefix = "Prefabs/Velk/Box/ItemBox_";
  static constexpr std::string_view kCarPrefix = "Prefabs/Car/car_";
  static constexpr const char* kHeliV = "Prefabs/Velk/Prefab/Heli_V";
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
