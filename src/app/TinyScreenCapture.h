#pragma once
// A developer scene's capture marker; it has no behaviour of its own.
#include "platform/core/Component.h"

namespace game {

class TinyScreenCapture : public platform::Component {};

}  // namespace game
