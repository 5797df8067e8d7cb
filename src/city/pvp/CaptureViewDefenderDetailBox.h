#pragma once
// The roster's detail box: the shown defender's model, level, DP bars and
// its unlock or level-up button.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class UserUnlockItem;
class CaptureDefenderDatabase;

class CaptureViewDefenderDetailBox : public platform::Component {
 public:
  // The layer the shown defender's model is drawn on.
  static constexpr const char* kModelLayer = "UI3Dmodel_CaptureDefender";

  void Refresh(int32_t in_index);
  // 1 + the unlocked defenders from defender 0 up to the first locked one.
  static int32_t NextItemIndex();
  void LevelUpAndUnlockButton();

  std::shared_ptr<UserUnlockItem> userData;
  std::shared_ptr<CaptureDefenderDatabase> defenderDatabase;
  platform::Ref<platform::Label> nameText;
  int32_t modelIndex = -1;
  platform::Ref<platform::SceneObject> defenderGroup;
  platform::Ref<platform::SceneObject> defenderModel;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::Label> dpText;
  platform::Ref<platform::UiRect> baseDpBar;
  platform::Ref<platform::UiRect> extraDpBar;
  platform::Ref<platform::SceneObject> unlockButton;
  platform::Ref<platform::SceneObject> lockedGroup;
  platform::Ref<platform::Label> lockedText;
  platform::Ref<platform::Label> functionText;
  platform::Ref<platform::Image> costIcon;
  platform::Ref<platform::Label> costText;

 private:
  // The small-success particles at the unlock button.
  void Burst();
};

}  // namespace game
