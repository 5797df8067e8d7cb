/*
 * Draws one stock's moving price chart and handles buying and selling a block of it. The price and
 * the held block live in the UserStock record found by index; this component keeps the chart,
 * whose points, lines and colour frames are slots reused in a ring from _minIndex to _maxIndex.
 * Refresh fills an empty chart with seven prices, and afterwards every second clock tick adds one,
 * with _pointX growing and the whole group sliding left. _currentIndex names the slot to fill
 * next, so getPreIndex gives the newest one, except while a new point is being placed.
 */
#include "city/buildings/casino/StockAnimationHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserStock.h"
#include "rules/TimeManager.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

namespace {

using platform::Tweens;
using platform::Vec3;

constexpr float kPointStep = 60;
constexpr float kValueScale = 10;

// Has the stock screen update its own texts, so it must come after the record has changed.
void RefreshStockScreenTexts() {
  if (TowerViewHandler* tower = TowerViewHandler::instance.get())
    if (tower->stockViewHandler) tower->stockViewHandler->OnRefreshSec();
}

float Distance(Vec3 a, Vec3 b) {
  Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

// Gives null when the profile has no entry for this index; the price then reads as 0, and setting,
// buying and selling do nothing.
std::shared_ptr<UserStock> StockAnimationHandler::Record() const {
  auto it = GameData::localStockMap->find(index);
  return it == GameData::localStockMap->end() ? nullptr : it->second;
}

int32_t StockAnimationHandler::_currentValue() const {
  auto r = Record();
  return r ? r->getCurrentValue() : 0;
}

void StockAnimationHandler::set_currentValue(int32_t v) {
  if (auto r = Record()) r->setCurrentValue(v);
}

void StockAnimationHandler::OnActivate() {
  TimeManager* clock = TimeManager::GetInstance();
  // A tickId_ of 0 means not subscribed. Without this check a second activation would add another
  // listener, and the chart would advance twice per tick.
  if (!clock || tickId_.value != 0) return;
  platform::Ref<StockAnimationHandler> self(this);
  tickId_.value = clock->OnRefreshSec.Add([self] {
    if (self) self->OnRefreshSec();
  });
}

void StockAnimationHandler::OnDeactivate() {
  if (TimeManager* clock = TimeManager::_instance.get(); clock && tickId_.value != 0) clock->OnRefreshSec.Remove(tickId_.value);
  // Cleared even when the clock is already gone, so that a later activation can subscribe again.
  tickId_.value = 0;
}

// Moves a price by a random amount of up to volatility either way and clamps the result. With a
// price of 100 and a volatility of 5 the draw starts at 95 and reaches 105. Clamping makes the
// limits sticky: at maxValue more than half the draws leave the price where it is.
int32_t StockAnimationHandler::RandStockNumber(int32_t p) const {
  int32_t v = platform::Random::IntRange(p - volatility, p + volatility + 1);
  if (v < minValue) v = minValue;
  if (v > maxValue) v = maxValue;
  return v;
}

// Profit of the whole held block: 10 bought at 50 and now worth 57 give 570 - 500 = 70. It is 0 as
// soon as the record says nothing is held.
int32_t StockAnimationHandler::getProfitValue() const {
  auto r = Record();
  if (!r || !r->getHasBought()) return 0;
  return r->getBoughtCount() * r->getCurrentValue() - r->getBoughtCount() * r->getBoughtValue();
}

int32_t StockAnimationHandler::getPreIndex() const {
  int32_t i = _currentIndex - 1;
  return i < _minIndex ? _maxIndex : i;
}

// Angle in degrees of the line from the previous point to the current one. For a point 60 to the
// right and 60 higher the difference is (-60, -60), atan2 gives -135, and subtracting 180 gives
// -315, the same direction as 45.
float StockAnimationHandler::getLineAngle(const platform::Transform& current, const platform::Transform& previous) {
  Vec3 d = previous.localPosition() - current.localPosition();
  d = platform::Quat::Inverse(previous.localRotation()) * d;
  return std::atan2(d.y, d.x) * 57.29578f - 180.0f;
}

// Flips the shade on every call, so it has to be called exactly once per new column for the bands
// to alternate.
platform::Color StockAnimationHandler::getColorFrameColor() {
  _isDeepColor = !_isDeepColor;
  if (colors.size() < 2) return platform::Color::white();
  return _isDeepColor ? colors[0] : colors[1];
}

int32_t StockAnimationHandler::getMaxValues() const {
  int32_t m = 0;
  for (int32_t v : values) m = std::max(m, v);
  return m;
}

// Uses _pointX as it stands, so callers advance it only after placing the slot. A price of 50 sits
// at height 500.
void StockAnimationHandler::PlaceSlot(int32_t slot, int32_t price) {
  Vec3 at{static_cast<float>(_pointX), kValueScale * static_cast<float>(price), 0};
  size_t s = static_cast<size_t>(slot);
  if (s < points.size() && points[s]) points[s]->transform().SetLocalPosition(at);
  if (s < lines.size() && lines[s]) lines[s]->transform().SetLocalPosition(at);
}

void StockAnimationHandler::Refresh() {
  // Only an empty chart is filled, so later calls keep the drawn history. Each of the seven prices
  // is a real step of the stored price, and the last one remains the current price.
  if (values.empty()) {
    for (int32_t k = 0; k < 7; ++k) {
      int32_t price = RandStockNumber(_currentValue());
      set_currentValue(price);
      values.push_back(price);
      PlaceSlot(_currentIndex, price);
      _pointX += static_cast<int32_t>(kPointStep);
      size_t cur = static_cast<size_t>(_currentIndex);
      size_t pre = static_cast<size_t>(getPreIndex());
      // The first point has no predecessor. From then on the line of the previous slot is
      // stretched to the point just placed.
      if (k > 0 && pre < lines.size() && lines[pre] && cur < points.size() && points[cur] && pre < points.size() &&
          points[pre]) {
        platform::Transform& a = points[cur]->transform();
        platform::Transform& b = points[pre]->transform();
        lines[pre]->SetSize({Distance(a.localPosition(), b.localPosition()), 10});
        lines[pre]->transform().SetLocalEulerAngles({0, 0, getLineAngle(a, b)});
      }
      platform::Color band = getColorFrameColor();
      if (cur < colorFrames.size() && colorFrames[cur]) colorFrames[cur]->SetColor(band);
      _currentIndex = _currentIndex + 1 > _maxIndex ? _minIndex : _currentIndex + 1;
    }
  }
  size_t newest = static_cast<size_t>(getPreIndex());
  // Shifts the group by the newest point's height, which brings that point to the vertical centre.
  if (pointGroup && newest < points.size() && points[newest])
    pointGroup->transform().SetLocalPosition({0, -points[newest]->transform().localPosition().y, 0});
  BuildingUi::SetText(boughtCountText, BuildingUi::Text(2019) + ": " + std::to_string(boughtCount));
  RefreshValueText();
  RefreshStockScreenTexts();
  RefreshButton();
}

// Advances the stored price by one step without touching the chart.
void StockAnimationHandler::RefreshStockValue() { set_currentValue(RandStockNumber(_currentValue())); }

void StockAnimationHandler::OnRefreshSec() {
  // _isUpdate flips at the end of each call, so the chart and the price move on every second tick
  // only.
  if (_isUpdate) {
    size_t i = static_cast<size_t>(_currentIndex);
    if (allGroup) {
      Tweens::KillTarget(*allGroup);
      Tweens::MoveLocalX(allGroup->transform(), allGroup->transform().localPosition().x - kPointStep, 1.0f);
    }
    // One price leaves for each one added, so the list keeps its length.
    if (!values.empty()) values.erase(values.begin());
    int32_t price = RandStockNumber(_currentValue());
    set_currentValue(price);
    RefreshValueText();
    RefreshStockScreenTexts();
    values.push_back(price);
    if (i < points.size() && points[i]) {
      points[i]->SetActive(true);
      BuildingUi::Punch(points[i].get(), 0.2f, 1.0f);
    }
    PlaceSlot(_currentIndex, price);
    if (i < colorFrames.size() && colorFrames[i]) {
      colorFrames[i]->transform().SetLocalPosition({static_cast<float>(_pointX), 0, 0});
      colorFrames[i]->SetColor(getColorFrameColor());
    } else {
      // Called for its flip alone, so a missing frame does not upset the alternation of the bands.
      getColorFrameColor();
    }
    _pointX += static_cast<int32_t>(kPointStep);
    // The slot is being reused and its line still has the length of an old segment; it stays at
    // zero until the next point gives it an end.
    if (i < lines.size() && lines[i]) lines[i]->SetSize({0, 10});
    size_t pre = static_cast<size_t>(getPreIndex());
    if (pre < lines.size() && lines[pre] && i < points.size() && points[i] && pre < points.size() && points[pre]) {
      platform::UiRect& line = *lines[pre];
      platform::Ref<platform::UiRect> lineRef(line);
      Tweens::KillTarget(line.object());
      float length = Distance(points[i]->transform().localPosition(), points[pre]->transform().localPosition());
      Tweens::Value(0.0f, length, 0.5f, [lineRef](float v) {
        if (lineRef) lineRef->SetSize({v, 10});
      }).BindTo(line.object());
      line.transform().SetLocalEulerAngles({0, 0, getLineAngle(points[i]->transform(), points[pre]->transform())});
    }
    if (pointGroup && i < points.size() && points[i]) {
      // Follows the newest point only when it is more than 60 units, or 6 in price, off centre.
      // With the group at -500 and a price going from 50 to 60, t is -600, so the group moves to
      // -540 and the point rests 60 above the centre.
      float g = pointGroup->transform().localPosition().y;
      float t = -points[i]->transform().localPosition().y;
      if (g > t + 60) {
        Tweens::KillTarget(*pointGroup);
        Tweens::MoveLocalY(pointGroup->transform(), t + 60, 0.5f);
      } else if (g < t - 60) {
        Tweens::KillTarget(*pointGroup);
        Tweens::MoveLocalY(pointGroup->transform(), t - 60, 0.5f);
      }
    }
    _currentIndex = _currentIndex + 1 > _maxIndex ? _minIndex : _currentIndex + 1;
  }
  _isUpdate = !_isUpdate;
}

void StockAnimationHandler::RefreshValueText() {
  auto r = Record();
  if (!r) return;
  std::string text = "$ " + std::to_string(r->getCurrentValue());
  // The bracket shows the change per share and not for the block: bought at 50 and now 57 reads "$
  // 57 ( 7 )".
  if (r->getHasBought()) text += " ( " + std::to_string(r->getCurrentValue() - r->getBoughtValue()) + " )";
  BuildingUi::SetText(valueText, text);
}

void StockAnimationHandler::RefreshButton() {
  auto r = Record();
  bool held = r && r->getHasBought();
  BuildingUi::Show(buyButton, !held);
  BuildingUi::Show(sellButton, held);
}

void StockAnimationHandler::BuyButton() {
  auto r = Record();
  // Buying is offered only while no block is held; a second buy would
  // overwrite the price paid for the first block.
  if (!r || r->getHasBought()) return;
  // Widened before multiplying, so the product is formed in 64 bits.
  int64_t price = static_cast<int64_t>(boughtCount) * r->getCurrentValue();
  if (!GameData::HasEnoughCoin(price)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughCoin();
    return;
  }
  GameData::displayCoin -= price;
  GameData::AddCoin(-price);
  r->setHasBought(true);
  r->setBoughtCount(boughtCount);
  // The price paid is stored with the block, since the current value moves on and the profit is
  // measured against this one.
  r->setBoughtValue(r->getCurrentValue());
  RefreshValueText();
  RefreshButton();
  SoundHandler::SelectButtonSound();
}

void StockAnimationHandler::SellButton() {
  auto r = Record();
  if (!r || !r->getHasBought()) return;
  int64_t sale = static_cast<int64_t>(r->getBoughtCount()) * r->getCurrentValue();
  GameData::displayCoin += sale;
  GameData::AddCoin(sale);
  // Has to be read before the record is cleared below, because getProfitValue gives 0 once nothing
  // is held. The coins receive the whole sale, while the statistic and the floating text take only
  // the profit, which may be negative.
  int32_t profit = getProfitValue();
  if (VisualEffectManager* fx = VisualEffectManager::Required())
    fx->TextEffect(sellButton ? sellButton->transform().position() : transform().position(), BuildingUi::Money(profit),
                   BuildingUi::NumberColor(profit), object(), 100);
  GameData::AddCountingData(CountingDataType::StockRevenue, profit);
  r->setHasBought(false);
  r->setBoughtCount(0);
  r->setBoughtValue(0);
  RefreshValueText();
  RefreshButton();
  RefreshStockScreenTexts();
  SoundHandler::SelectButtonSound();
}

}  // namespace game
