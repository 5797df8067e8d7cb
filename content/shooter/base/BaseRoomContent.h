#pragma once
// Stand-in templates of the base room's pages: the world map with its four
// regions of numbered stage holders and its challenge holders, the shop
// detail panel and the shop confirm popup.
namespace content {

void RegisterBaseRoomTemplates();

}  // namespace content
