#pragma once
// Where the player's car starts a floor or respawns, and where traffic and
// the police car appear.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class RespawningPointManager : public platform::Component {
 public:
  inline static platform::Ref<RespawningPointManager> instance;
  void OnCreate() override { instance = platform::Ref<RespawningPointManager>(this); }

  // A uniformly random point; null (with an error in the log) when the map
  // has none.
  platform::SceneObject* RandomSpawningPosition() const { return Pick(respawningPoints); }
  platform::SceneObject* RandomTransportSpawningPosition() const { return Pick(transportRespawningPoints); }

  std::vector<platform::Ref<platform::SceneObject>> respawningPoints;
  std::vector<platform::Ref<platform::SceneObject>> transportRespawningPoints;

 private:
  static platform::SceneObject* Pick(const std::vector<platform::Ref<platform::SceneObject>>& list);
};

}  // namespace game
