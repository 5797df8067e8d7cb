#pragma once
// Stands in for the shooter world's root (`KavoCenter`) until the shooter
// world is built: it starts with "Game", says once in the log that the
// shooter world is not built, and does nothing else.
#include "platform/core/Component.h"

namespace content {

inline constexpr const char* kShooterRootObject = "KavoCenter";

class ShooterStartStandIn : public platform::Component {
 public:
  void OnStart() override;
};

}  // namespace content
