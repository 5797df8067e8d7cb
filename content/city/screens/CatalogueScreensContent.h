#pragma once
// The stand-in canvases of the equipment menu (with its detail box and gun
// information popup), the buddy screen and the car screen, every reference
// their screens read bound, buttons wired to the screens' handlers. Their
// templates register with RegisterCatalogueScreensContent (ScreensContent.h).
#include <string_view>

#include "platform/core/SceneObject.h"

namespace game {
class MenuManager;
class BuddyViewHandler;
class CarViewHandler;
}  // namespace game

namespace content {

inline constexpr std::string_view kEquipmentMenuTemplate = "Prefabs/UI/EquipmentMenu";
inline constexpr std::string_view kBuddyViewTemplate = "Prefabs/UI/BuddyView";
inline constexpr std::string_view kCarViewTemplate = "Prefabs/UI/CarView";

// The screens start closed; the menu has four list cells, the carousels one
// box per table row.
game::MenuManager& BuildEquipmentMenu(platform::SceneObject& parent);
game::BuddyViewHandler& BuildBuddyView(platform::SceneObject& parent);
game::CarViewHandler& BuildCarView(platform::SceneObject& parent);

}  // namespace content
