#pragma once
// One underground floor box: three room slots with their images and the two
// frames between neighbouring slots.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class UserUnderground;

class UndergroundFloorBoxData : public platform::Component {
 public:
  // An unbuilt slot opens the room list, a built one its info, the
  // entrance slot the stock market.
  void SelectRoom(int32_t index);
  void SelectAction(int32_t /*index*/) {}

  std::shared_ptr<UserUnderground> data;
  platform::Ref<platform::Label> floorText;
  std::vector<platform::Ref<platform::Image>> roomImages;
  std::vector<platform::Ref<platform::SceneObject>> roomButtons;
  std::vector<platform::Ref<platform::SceneObject>> actionButtons;
  std::vector<platform::Ref<platform::SceneObject>> roomFrames;
};

}  // namespace game
