#pragma once
// The slot machine of tower room 14: a bet of 100, 200 or 500 coins is taken
// at the start; three reels run until each is stopped, the last one slows
// down over three steps, and the symbols pay by a fixed table.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "city/buildings/casino/SlotMachineBoxAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class SlotMachineHandler : public platform::Component {
 public:
  void OpenButton();
  void CloseButton();
  void Refresh();
  void SwitchSelectedCoinButton(int32_t index);
  void StartButton();
  void EndGameButton();
  static int64_t getSelectCoinValue(int32_t index);
  int32_t getIsDoneCount() const;
  // The payout of a spin's three symbols for the bet (0 for a loss).
  static int64_t Payout(int32_t a, int32_t b, int32_t c, int64_t bet);

  std::vector<std::shared_ptr<platform::Sprite>> slotImages;
  std::array<platform::Ref<SlotMachineBoxAnimation>, 3> machineBoxes;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Label> coinText;
  int64_t _coin = 0;
  platform::Ref<platform::Label> revenueText;
  int64_t _revenue = 0;
  int64_t _tempRevenue = 0;
  bool _isDone = true;
  int32_t _selectedCoinIndex = 0;
  std::vector<platform::Ref<platform::Image>> selectCoinButtons;
};

}  // namespace game
