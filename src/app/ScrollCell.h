#pragma once
// A cell of the developers' scrolling-list test; it shows nothing of its own.
#include "platform/core/Component.h"

namespace game {

class ScrollCell : public platform::Component {
 public:
  void Setup() {}
  void dataInput() {}
};

}  // namespace game
