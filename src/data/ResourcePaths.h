#pragma once
// The resource paths the game loads and content registers, in one place so
// the two cannot drift apart.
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
  // Stage grounds: "Prefabs/City/City_<id>" (ids 1 to kCityGroundCount) and the highway.
  static constexpr std::string_view kCityGroundFolder = "Prefabs/City/";
  static constexpr std::string_view kCityGroundPrefix = "Prefabs/City/City_";
  static constexpr int kCityGroundCount = 10;
  static constexpr std::string_view kHighwayGround = "Prefabs/Velk/Prefab/TheHighway";
};

}  // namespace game
