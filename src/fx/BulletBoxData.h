#pragma once
// A bullet of the city battle: which gun type's template it was copied from,
// and its trail. The fighters aim, move and hide it; the effect manager pools it.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class BulletBoxData : public platform::Component {
 public:
  int32_t gunType = 0;
  platform::Ref<platform::SceneObject> trail;
};

}  // namespace game
