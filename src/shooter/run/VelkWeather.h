#pragma once
// The town's sky: picks the scene's sky material from four, two night skies
// (entries 0 and 1) and two day skies (2 and 3).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace game {

class VelkWeather : public platform::Component {
 public:
  inline static platform::Ref<VelkWeather> instance;
  static platform::Ref<VelkWeather> GetInstance() { return instance; }

  std::vector<std::shared_ptr<platform::Material>> TheSky;

  void OnCreate() override { instance = *this; }

  void SetSkyNight();
  void SetSkyDay();
  void SetSkyRand();
  void SetNormalSkyBox() { SetSkyBox(2); }
  void SetSkyBox(int32_t Id);
  void Setup() {}
  void Opening() {}
  void Closing() {}
  void Exit() {}
  void dataInput() {}
};

}  // namespace game
