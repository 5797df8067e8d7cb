#pragma once
// The town's cut scenes. For now the city opening the town start plays: the
// screen locked while the camera flies over the town, then back to the
// player. The banners and cut-ins come with the town missions.
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class CutSceneScript : public platform::Component {
 public:
  inline static platform::Ref<CutSceneScript> instance;
  static platform::Ref<CutSceneScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  int32_t openingsPlayed = 0;
  void DoCityOpening();
  // The boss cut-in that ends the camera's boss close-up.
  void OpenBossHead(int32_t bossId) {
    platform::Log::Errorf("CutSceneScript: the boss cut-in for boss {} is not built yet", bossId);
  }
};

}  // namespace game
