#pragma once
// One stock of the stock market: its price's bounded random walk, its
// scrolling chart of the last prices, and trading one block of 30 shares.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class UserStock;

class StockAnimationHandler : public platform::Component {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override { OnDeactivate(); }

  void Refresh();
  void OnRefreshSec();
  void RefreshStockValue();
  void BuyButton();
  void SellButton();
  // One step of the walk: uniform in p - 7 .. p + 7, then held in 1 .. 80.
  int32_t RandStockNumber(int32_t p) const;
  int32_t getProfitValue() const;
  int32_t getPreIndex() const;
  static float getLineAngle(const platform::Transform& current, const platform::Transform& previous);
  platform::Color getColorFrameColor();
  int32_t getMaxValues() const;
  void RefreshValueText();
  void RefreshButton();

  int32_t _currentValue() const;
  void set_currentValue(int32_t v);
  std::shared_ptr<UserStock> Record() const;

  int32_t index = 0;
  int32_t boughtCount = 30;
  int32_t maxValue = 80;
  int32_t minValue = 1;
  int32_t volatility = 7;
  std::vector<platform::Color> colors{platform::Color::gray(), platform::Color::black()};
  bool _isDeepColor = true;
  int32_t _pointX = 0;
  platform::Ref<platform::Label> valueText;
  platform::Ref<platform::Label> boughtCountText;
  platform::Ref<platform::SceneObject> allGroup;
  platform::Ref<platform::SceneObject> pointGroup;
  std::vector<int32_t> values;
  std::vector<platform::Ref<platform::SceneObject>> points;
  std::vector<platform::Ref<platform::UiRect>> lines;
  std::vector<platform::Ref<platform::Image>> colorFrames;
  bool _isUpdate = true;
  int32_t _currentIndex = 0;
  int32_t _maxIndex = 7;
  int32_t _minIndex = 0;
  platform::Ref<platform::SceneObject> buyButton;
  platform::Ref<platform::SceneObject> sellButton;

 private:
  void PlaceSlot(int32_t slot, int32_t price);
  // The clock subscription; a copy of the stock starts without one.
  struct TickId {
    uint64_t value = 0;
    TickId() = default;
    TickId(const TickId&) {}
    TickId& operator=(const TickId&) {
      value = 0;
      return *this;
    }
  };
  TickId tickId_;
};

}  // namespace game
