#pragma once
// The world map. For now what the stage run calls: the selected difficulty,
// the refresh after a win, the next-stage choice and the way to the base.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class WorldMapScript : public platform::Component {
 public:
  inline static platform::Ref<WorldMapScript> instance;
  static platform::Ref<WorldMapScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  // 1 unless the player chose another.
  int32_t diff = 1;
  int32_t refreshCount = 0;
  int32_t autoNextCount = 0;
  // The world map page.
  platform::Ref<platform::SceneObject> page;

  int32_t GetDiff() const { return diff; }
  void RefreshMap() { ++refreshCount; }
  void AutoNextStage() { ++autoNextCount; }
  // The page is hidden.
  void PressBase() {
    if (auto* p = page.get()) p->SetActive(false);
  }
};

}  // namespace game
