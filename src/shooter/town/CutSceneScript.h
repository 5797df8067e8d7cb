#pragma once
// The town's cut scenes. For now the city opening the town start plays: the
// screen locked while the camera flies over the town, then back to the
// player. The banners and cut-ins come with the town missions.
#include <cstdint>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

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
  // The map runner banner; its slide comes with the banners.
  void OpenMapRunner(const std::string& cityName) {
    if (auto* ui = MapRunner_UI.get()) ui->object().SetActive(true);
    if (auto* name = MapRunner_CityName.get()) name->SetText(cityName);
  }
  void CloseMapRunner() {}
  platform::Ref<platform::UiRect> MapRunner_UI;
  platform::Ref<platform::Label> MapRunner_CityName;
};

}  // namespace game
