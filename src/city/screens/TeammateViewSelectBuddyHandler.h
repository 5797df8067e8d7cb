#pragma once
// The teammate screen's buddy selector: the owned buddies not seated yet.
#include <cstdint>
#include <vector>

#include "city/screens/TeammateViewBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class TeammateViewSelectBuddyHandler : public platform::Component {
 public:
  void StartButton();
  void CloseButton();
  void Refresh();
  // True when any seat row (0 to 3) holds that buddy.
  static bool HasSelectedBuddy(int32_t id);

  platform::Ref<platform::SceneObject> group;
  std::vector<platform::Ref<TeammateViewBoxData>> boxes;
  platform::Ref<platform::Label> selectBuddyText;
  platform::Ref<platform::Label> noAnyBuddyText;
};

}  // namespace game
