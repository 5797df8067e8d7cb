#pragma once
// The town's cut scenes. For now the city opening the town start plays: the
// screen locked while the camera flies over the town, then back to the
// player. The banners and cut-ins come with the town missions.
#include <string>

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
  // The map runner banner; its slide comes with the banners.
  void OpenMapRunner(const std::string& cityName) {
    mapRunnerText = cityName;
    mapRunnerOpen = true;
  }
  void CloseMapRunner() { mapRunnerOpen = false; }
  std::string mapRunnerText;
  bool mapRunnerOpen = false;
};

}  // namespace game
