#pragma once
// One estate of the profile page: a building kind's icon and how many of
// that kind the player owns.
#include <cstdint>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace game {

class EstateCell : public platform::Component {
 public:
  platform::Ref<SpriteChooser> Icon;
  platform::Ref<platform::Label> Word;
  int32_t dataIndex = 0;
  int32_t cellIndex = 0;

  void Setup(int32_t data, int32_t cell) {
    dataIndex = data;
    cellIndex = cell;
    dataInput();
  }
  void dataInput();
};

}  // namespace game
