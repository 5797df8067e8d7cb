#pragma once
// Stands in for the city world's controller until it exists: when "Game"
// first runs it starts the city music, as the city world's start does.
#include "platform/Component.h"

namespace content {

class CityStartStandIn : public platform::Component {
 public:
  void OnStart() override;
};

}  // namespace content
