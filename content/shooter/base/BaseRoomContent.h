#pragma once
// Stand-in templates of the base room's pages: the world map with its four
// regions of numbered stage holders and its challenge holders, the shop
// detail panel, the shop confirm popup, the item list and the equipment
// page; and the base room itself: the 3D base with five staffed shops, the
// car park and the street, and the screen laid over it.
namespace platform {
class SceneObject;
}

namespace content {

void RegisterBaseRoomTemplates();
// The coin, gem and pack shop on `root` (the template's body; the town map
// screen holds one as its shop page).
void BuildIAPShop(platform::SceneObject& root);
void PlaceBaseRoom(platform::SceneObject& parent);

}  // namespace content
