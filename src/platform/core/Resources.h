#pragma once
// Small resource handle types loaded by path through Assets.
#include <map>
#include <memory>
#include <string>

#include "platform/base/PixelImage.h"
#include "platform/base/Vec2.h"

namespace platform {

struct TextAsset {
  std::string name;
  std::string text;  // UTF-8
};

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  // The pixels of a texture made at run time from an image; null for the
  // stand-in textures loaded by name.
  std::shared_ptr<const PixelImage> image;
};

struct Sprite {
  std::string name;
  Vec2 size;  // in pixels
  std::shared_ptr<Texture> texture;
};

struct SpriteAtlas {
  std::string name;
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const {
    auto it = sprites.find(spriteName);
    return it == sprites.end() ? nullptr : it->second;
  }
};

struct SoundClip {
  std::string name;
  float length = 0.0f;  // seconds
};

}  // namespace platform
