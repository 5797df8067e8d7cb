#pragma once
// Stand-in sprites of the shooter world's sprite lookup: one atlas holding a
// sprite per array entry the game reaches ("<array>_<index>", e.g.
// "HandGun_Sp_3"), and the SpriteDataBase object template whose arrays hold
// them. Scenes place a copy of the template.
namespace content {

inline constexpr const char* kSpriteDataBaseAtlas = "Sprites/SpriteDataBase";
inline constexpr const char* kSpriteDataBaseTemplate = "Prefabs/SpriteDataBase";

void RegisterSprites();

}  // namespace content
