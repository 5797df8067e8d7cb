#pragma once
// One reel of the slot machine: a strip of icons that steps down 80 units at
// a time, recycling the lowest icon to the top with a new symbol. The result
// is the symbol of the icon at currentIndex.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

class SlotMachineBoxAnimation : public platform::Component {
 public:
  void Init();
  void StartAnimation();
  void StopAnimation();
  bool IsDone() const { return _isDone; }
  void NextSlot();
  platform::Routine SlotAnimation();
  int32_t currentItemId() const;

  int32_t nextIndex = 0;
  int32_t currentIndex = 1;
  platform::Ref<platform::SceneObject> movePoint;
  std::vector<platform::Ref<platform::Image>> slotsIcons;
  std::vector<int32_t> slotsItemIds;
  bool _isDone = true;
  platform::Ref<platform::Image> stopButton;
  float _slotIconYpos = 160;
  float _moveLocalYpos = 0;

 private:
  void Step(float seconds);
  void ShowSymbol(size_t icon, int32_t symbol);
};

}  // namespace game
