#pragma once
// The view-quality chooser: applies the post-processing switch to the
// scene's cameras and, before the first tutorial, lets a device with enough
// memory choose it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/PostEffects.h"
#include "platform/ui/UiRect.h"

namespace game {

class CameraPPBDetector : public platform::Component {
 public:
  static constexpr int kChooserMemoryMB = 3500;
  inline static platform::Ref<CameraPPBDetector> instance;
  static platform::Ref<CameraPPBDetector> GetInstance() { return instance; }
  void OnCreate() override;
  void OnStart() override { Setup(); }

  std::vector<platform::Ref<platform::PostEffects>> CamList;
  platform::Ref<platform::UiRect> SSAOsetter_rect;
  // Raised where the tutorials are to start; the town's director starts them.
  platform::Event<> onGoToTutor;

  void Setup();
  void OpenChooser();
  void PressUse_tutor() { Choose(1); }
  void PressNotUse_tutor() { Choose(0); }

 private:
  void Choose(int32_t on);
  void SetAll(bool on);
  void GoToTutor();
};

}  // namespace game
