/*
 * Builds asset paths from an atlas, a slash and a sprite name, and loads the sprite found there.
 */
#include "city/pvp/PvpSprites.h"

#include "platform/core/Assets.h"

namespace game {

std::shared_ptr<platform::Sprite> PvpSprites::Get(const std::string& atlas, const std::string& name) {
  return platform::Assets::TryLoad<platform::Sprite>(atlas + "/" + name);
}

std::string PvpSprites::CharacterIconName(int32_t index) {
  // Both -1 and 12 become "character_icon_0", so the name always stays within the twelve icons.
  if (index < 0 || index > 11) index = 0;
  return "character_icon_" + std::to_string(index);
}

std::shared_ptr<platform::Sprite> PvpSprites::CharacterIcon(int32_t index) {
  return Get("CharacterIcon/CharacterIcon", CharacterIconName(index));
}

std::shared_ptr<platform::Sprite> PvpSprites::DefenderIcon(int32_t id) {
  return Get("DefenderIcon/DefenderIcon", "defender_" + std::to_string(id));
}

}  // namespace game
