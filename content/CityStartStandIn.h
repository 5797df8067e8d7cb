#pragma once
// Stands in for the city world's start until the city controller does it:
// when "Game" first runs it starts the game clock (time away) and the city
// music.
#include "platform/core/Component.h"

namespace content {

class CityStartStandIn : public platform::Component {
 public:
  void OnStart() override;
};

}  // namespace content
