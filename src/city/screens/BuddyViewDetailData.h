/*
 * Holds only references into the scene; BuddyViewHandler::SetDetailInfo fills them and checks each
 * one for null before use, so a scene may leave parts out. Of hasGroup, lockGroup and
 * purchaseButton it shows one, for a buddy that is owned, held back by level or for sale.
 */
#pragma once
// The buddy screen's panel for the centred buddy.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class BuddyViewDetailData : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> newGroup;
  platform::Ref<platform::Image> starIcon;
  platform::Ref<platform::Label> buddyName;
  platform::Ref<platform::Image> gunTypeIcon;
  platform::Ref<platform::Label> gunTypeText;
  platform::Ref<platform::Label> talentText;
  platform::Ref<platform::SceneObject> purchaseButton;
  platform::Ref<platform::Image> unlockTypeIcon;
  platform::Ref<platform::Label> unlockValue;
  platform::Ref<platform::SceneObject> lockGroup;
  platform::Ref<platform::Label> unlockLevelText;
  platform::Ref<platform::SceneObject> hasGroup;
  // At full length this bar is 164 wide, attackExtraBar 36.
  platform::Ref<platform::UiRect> attackBaseBar;
  platform::Ref<platform::UiRect> attackExtraBar;
  platform::Ref<platform::Label> attackText;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::SceneObject> unlockImage;
};

}  // namespace game
