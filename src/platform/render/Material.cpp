/*
 * Looks properties up by name in three separate maps, one per kind, so one name can hold a colour,
 * a float and a texture at once. The getters use find, so reading an unset name does not add it or
 * change what HasProperty answers.
 */
#include "platform/render/Material.h"

namespace platform {

std::shared_ptr<Material> Material::Copy(const Material& m) { return std::make_shared<Material>(m); }

// A name set only through its texture offset or scale counts too, though GetTexture gives null for
// it.
bool Material::HasProperty(const std::string& prop) const {
  return colors_.count(prop) || floats_.count(prop) || textures_.count(prop);
}

Color Material::GetColor(const std::string& prop) const {
  auto it = colors_.find(prop);
  return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}

float Material::GetFloat(const std::string& prop) const {
  auto it = floats_.find(prop);
  return it == floats_.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& prop) const {
  auto it = textures_.find(prop);
  return it == textures_.end() ? nullptr : it->second.texture;
}

Vec2 Material::GetTextureOffset(const std::string& prop) const {
  auto it = textures_.find(prop);
  return it == textures_.end() ? Vec2{0, 0} : it->second.offset;
}

Vec2 Material::GetTextureScale(const std::string& prop) const {
  auto it = textures_.find(prop);
  return it == textures_.end() ? Vec2{1, 1} : it->second.scale;
}

Color Material::displayColor() const {
  // Presence decides, not value: a "_Color" set to transparent black still wins over "_MainColor".
  for (const char* p : {kColor, "_MainColor", "_TintColor"}) {
    auto it = colors_.find(p);
    if (it != colors_.end()) return it->second;
  }
  return Color::white();
}

// The name stays as it was, and the textures themselves are shared by pointer.
void Material::CopyPropertiesFrom(const Material& other) {
  shader_ = other.shader_;
  colors_ = other.colors_;
  floats_ = other.floats_;
  textures_ = other.textures_;
}

}  // namespace platform
