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
  // The base room's pages.
  static constexpr const char* kWorldMapTemplate = "Prefabs/Velk/Prefab/WorldMap";
  static constexpr const char* kDisplayPanelTemplate = "Prefabs/Velk/Prefab/DisplayPanel";
  static constexpr const char* kShopConfirmTemplate = "Prefabs/Velk/Prefab/ShopConfirm";
};

}  // namespace game
