#pragma once
// The scene "Game", loaded from the cover: the scene services, the sprite
// lookup, the achievements holder and the city world's start.
namespace content {

void BuildGameScene();

}  // namespace content
