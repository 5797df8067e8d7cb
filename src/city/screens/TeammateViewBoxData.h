#pragma once
// One box of the teammate screen's buddy selector.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/BuddyDatabase.h"

namespace game {

class TeammateViewBoxData : public platform::Component {
 public:
  // Seats this box's buddy in the viewed seat.
  void SelectButton();

  std::shared_ptr<BuddyDatabase> data;
  platform::Ref<platform::Label> level;
  platform::Ref<platform::Image> teammateIcon;
  platform::Ref<platform::Image> starIcon;
};

}  // namespace game
