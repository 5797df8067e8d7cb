#pragma once
// The scene "Game", loaded from the cover: the scene services, the sprite
// lookup and the achievements holder, then the root object of the world
// chosen by setting `world` (see Worlds).
namespace content {

void BuildGameScene();
// The city world's root: `GameController`.
void PlaceCityRoot();
// The shooter world's root object, holding `KavoCenter`, where the world starts.
void PlaceShooterRoot();

}  // namespace content
