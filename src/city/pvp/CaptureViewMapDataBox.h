#pragma once
// One location box of the capture map.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class UserCaptureLocation;

class CaptureViewMapDataBox : public platform::Component {
 public:
  enum class Status : int32_t {
    None = 0,
    OtherPlayer = 1,
    OtherPlayer_WaitingForAttack = 2,
    Owner = 3,
    Owner_WaitingForDiamond = 4
  };

  // Both action buttons: attack (after a confirm) or collect the diamond.
  void ActionButton();
  // The confirmed attack: the network check, then StartToBattle.
  void StartCapture();
  void StartToBattle();
  // The state the location is drawn in.
  static Status StateOf(const UserCaptureLocation& location);
  // Draws the box; with force false a box already in its state only
  // rewrites its countdown.
  void Draw(bool force);

  std::shared_ptr<UserCaptureLocation> data;
  platform::Ref<platform::SceneObject> dialogGroup;
  Status status = Status::None;
  platform::Ref<platform::Image> mapImage;
  platform::Ref<platform::SceneObject> otherPlayerGroup;
  platform::Ref<platform::Image> playerIcon;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::Label> defensePowerText;
  platform::Ref<platform::SceneObject> ownerGroup;
  platform::Ref<platform::SceneObject> timeGroup;
  platform::Ref<platform::Image> timeImage;
  platform::Ref<platform::Label> timeText;
  platform::Ref<platform::SceneObject> actionButtonAttack;
  platform::Ref<platform::SceneObject> actionButtonDiamond;
};

}  // namespace game
