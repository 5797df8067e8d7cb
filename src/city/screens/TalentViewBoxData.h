#pragma once
// One box of the talent screen's list: the talent's icon, type frame and
// cooldown, a lock cover with the unlock level, the "new" badge and the
// mark of a talent that sits in another slot. The box sits under a holder
// object that is shown and hidden with it.
#include <memory>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/TalentDatabase.h"

namespace game {

class TalentViewBoxData : public platform::Component {
 public:
  // A tap: shows the talent and, when it may, puts it into the edited slot.
  void SelectButton();

  std::shared_ptr<TalentDatabase> data;
  platform::Ref<platform::Image> talentFrame;
  platform::Ref<platform::Image> talentIcon;
  platform::Ref<platform::SceneObject> blockGroup;
  platform::Ref<platform::Label> unlockLevel;
  platform::Ref<platform::SceneObject> selectedPosition;
  platform::Ref<platform::ClipPlayer> newAnimator;
  platform::Ref<platform::SceneObject> SelectedGroup;
  platform::Ref<platform::Label> coldDownText;
};

}  // namespace game
