#pragma once
// Placed last in "Game": when the scene first runs (every object's OnCreate
// and the earlier OnStarts have run), each service or screen the world needs
// and the scene does not hold is one logged error naming it, so a wiring
// fault fails the run instead of turning into a silent skip later.
#include <string>
#include <vector>

#include "Worlds.h"
#include "platform/core/Component.h"

namespace content {

class WiringCheck : public platform::Component {
 public:
  std::string world;
  std::vector<SceneNeed> needs;
  // The names found missing, in declared order.
  std::vector<std::string> missing;

  void OnStart() override;
};

}  // namespace content
