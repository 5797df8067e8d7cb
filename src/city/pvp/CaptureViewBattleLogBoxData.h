/*
 * Holds the scene references of a log row and no logic of its own;
 * CaptureViewBattleLogHandler::Refresh fills the row and clones the first one when there are more
 * entries than rows.
 */
#pragma once
// One row of the capture battle log.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class CaptureViewBattleLogBoxData : public platform::Component {
 public:
  platform::Ref<platform::Image> frame;
  platform::Ref<platform::Image> playerIcon;
  platform::Ref<platform::Label> titleText;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> levelText;
  platform::Ref<platform::Label> timeText;
  platform::Ref<platform::SceneObject> winGroup;
  platform::Ref<platform::SceneObject> loseGroup;
  platform::Ref<platform::SceneObject> newGroup;
  // Active for attack entries; a defence row hides its score.
  platform::Ref<platform::SceneObject> attackScoreGroup;
  platform::Ref<platform::Label> scoreText;
};

}  // namespace game
