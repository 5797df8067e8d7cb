#pragma once
// The stock market screen: two stocks, their charts, the coin figure and the
// total profit of the held blocks. Prices step every second tick: through
// the HUD's tick while the screen is hidden, through each stock's own tick
// while it is shown.
#include <array>
#include <cstdint>

#include "city/buildings/casino/StockAnimationHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class StockViewHandler : public platform::Component {
 public:
  void OpenButton();
  void CloseButton();
  void Refresh();
  // The HUD's tick calls this every second tick while the screen is hidden.
  void RefreshStock();
  void OnRefreshSec();
  void RefreshInterface() { OnRefreshSec(); }
  // The HUD tick's counter (1 or more: lowered by 1; else set to 1 and the
  // prices step), kept here for the HUD to call once per tick while the
  // screen is hidden.
  void HudTick();
  int32_t _refreshStockTime = 0;

  std::array<platform::Ref<StockAnimationHandler>, 2> stockAnimations;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Label> coinText;
  platform::Ref<platform::Label> profitText;
};

}  // namespace game
