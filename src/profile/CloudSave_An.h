#pragma once
// The Android cloud-save object behind the option screens' cloud button. It
// moves no data: it only carries its two switches.
#include "platform/core/Component.h"

namespace game {

class CloudSave_An : public platform::Component {
 public:
  bool ifTimeOutCheck = false;
  bool ifCheckLoadTimeout = false;
};

}  // namespace game
