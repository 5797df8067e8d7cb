#pragma once
// Holds one texture for a character model; a city boss takes it as its
// body's main texture when it changes to its second stage.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace game {

class TextureLoader : public platform::Component {
 public:
  std::shared_ptr<platform::Texture> texture;
};

}  // namespace game
