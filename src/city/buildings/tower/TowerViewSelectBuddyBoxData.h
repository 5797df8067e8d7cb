#pragma once
// One buddy in the room info panel's choice list.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/BuddyDatabase.h"

namespace game {

class TowerViewSelectBuddyBoxData : public platform::Component {
 public:
  // Assigns this buddy to the info panel's room.
  void SelectButton();

  std::shared_ptr<BuddyDatabase> data;
  platform::Ref<platform::Label> level;
  platform::Ref<platform::Image> teammateIcon;
  platform::Ref<platform::Image> starIcon;
};

}  // namespace game
