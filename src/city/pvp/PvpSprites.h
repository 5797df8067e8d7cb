#pragma once
// The sprite lookups the capture screens draw with: a sprite of a named
// atlas, the character icons (outside 0..11: icon 0) and the defender icons.
// A missing sprite reads as null.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Resources.h"

namespace game {

struct PvpSprites {
  static std::shared_ptr<platform::Sprite> Get(const std::string& atlas, const std::string& name);
  static std::shared_ptr<platform::Sprite> MainMenu(const std::string& name) { return Get("MainMenu/MainMenu", name); }
  static std::shared_ptr<platform::Sprite> CharacterIcon(int32_t index);
  static std::shared_ptr<platform::Sprite> DefenderIcon(int32_t id);
  static std::string CharacterIconName(int32_t index);
};

}  // namespace game
