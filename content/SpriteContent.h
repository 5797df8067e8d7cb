#pragma once
// Stand-in sprites of the shooter world's sprite lookup: one atlas holding a
// sprite per array entry the game reaches ("<array>_<index>", e.g.
// "HandGun_Sp_3"), and the SpriteDataBase object template whose arrays hold
// them. Scenes place a copy of the template.
#include "data/ResourcePaths.h"

namespace content {

inline constexpr const char* kSpriteDataBaseAtlas = game::ResourcePaths::kSpriteDataBaseAtlas;
inline constexpr const char* kSpriteDataBaseTemplate = game::ResourcePaths::kSpriteDataBaseTemplate;

void RegisterSprites();

}  // namespace content
