/*
 * Runs a wheel whose resting angle decides the prize. PlayWheelButton takes the payment and starts
 * a five-second turn by a random angle; EndSpin reads the angle the wheel node has reached, turns
 * it into a segment, and getReward hands out the prize. _wheelIsDone stays false from the start of
 * the turn until the winning part's closing animation ends, and blocks both a second spin and
 * closing the panel. Apart from that, an endless tween moves the light around the frame while the
 * panel is open, and RefreshFreeTime decides whether the next spin is free.
 */
#include "city/buildings/casino/SpinDrawHandler.h"
#include "rules/Formula.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/core/Transform.h"
#include "platform/device/Clock.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/TimeManager.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/screens/PopupMessageHandler.h"
#include "app/AnalyticsManager.h"

namespace game {

namespace {

using platform::Tweens;

// Folds an angle into 0 <= a < 360, the range getWheelResult expects; -90 becomes 270. Adding 360
// to a tiny negative value can round to exactly 360 in single precision, which the last check
// turns into 0.
float ZAngle(const platform::SceneObject& o) {
  float a = std::fmod(o.transform().localEulerAngles().z, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a = 0;
  return a;
}

}  // namespace

int32_t SpinDrawHandler::getWheelResult(float a) {
  if (a <= 10.08f) return 0;
  if (a <= 68.4f) return 1;
  if (a <= 126.72f) return 2;
  if (a <= 185.04f) return 3;
  if (a <= 243.36f) return 4;
  if (a <= 301.68f) return 5;
  return 6;
}

// The numbers do not follow the order of the week. Refresh picks the picture by them, and
// getReward picks both the prize and the entry in kDayEvent, so a change here has to be made in
// all of these places.
int32_t SpinDrawHandler::getJackpotType() {
  switch (platform::Clock::Now().dayOfWeek()) {
    case platform::DayOfWeek::Monday: return 0;
    case platform::DayOfWeek::Tuesday: return 4;
    case platform::DayOfWeek::Wednesday: return 1;
    case platform::DayOfWeek::Thursday: return 5;
    case platform::DayOfWeek::Friday: return 2;
    case platform::DayOfWeek::Saturday: return 3;
    default: return 6;
  }
}

// Returns -1 when there are no lamps, so callers have to rule out an empty list before indexing,
// as LightStep does.
int32_t SpinDrawHandler::getPreIndex() const {
  int32_t n = static_cast<int32_t>(lightingImages.size());
  return _lightingIndex - 1 < 0 ? n - 1 : _lightingIndex - 1;
}

int32_t SpinDrawHandler::getNextIndex() const {
  int32_t n = static_cast<int32_t>(lightingImages.size());
  return _lightingIndex + 1 >= n ? 0 : _lightingIndex + 1;
}

std::shared_ptr<platform::Sprite> SpinDrawHandler::getLightSprite(bool on, int32_t index) const {
  // The corner lamps are known by their fixed positions in lightingImages, so the order of that
  // list must match the frame.
  bool corner = index == 0 || index == 10 || index == 17 || index == 27;
  if (corner) return on ? onLightImage : offLightImage;
  return on ? lineOnLightImage : lineOffLightImage;
}

void SpinDrawHandler::LightStep(float v) {
  // Rounding up makes one step per whole number passed: 0.2 and 0.9 both give 1 and move the light
  // once. At 0 to 50 in a second that is up to 50 steps a second, and fewer when frames are
  // further apart, since a jump over several numbers still moves one lamp.
  int32_t c = static_cast<int32_t>(std::ceil(v));
  if (c == _tempLightingIndex || lightingImages.empty()) return;
  _tempLightingIndex = c;
  // The index moves first, so getPreIndex then names the lamp that was lit until now and has to go
  // dark.
  _lightingIndex = getNextIndex();
  int32_t pre = getPreIndex();
  if (auto* img = lightingImages[static_cast<size_t>(pre)].get()) img->SetSprite(getLightSprite(false, pre));
  if (auto* img = lightingImages[static_cast<size_t>(_lightingIndex)].get())
    img->SetSprite(getLightSprite(true, _lightingIndex));
}

void SpinDrawHandler::OpenMenuButton() {
  if (BuildingUi::Shown(group)) return;
  SoundHandler::PopupMessageSound();
  BuildingUi::Show(uiHelp, false);
  Refresh();
  BuildingUi::Show(group, true);
  BuildingUi::Punch(frame.get(), 0.3f, 1.0f);
  platform::SceneObject* carrier = lightingGroup ? lightingGroup.get() : &object();
  // The light tween never ends by itself, so one left from before would run alongside the new one.
  // CloseMenuButton picks its target by the same rule as here, the light group or else this
  // object.
  Tweens::KillTarget(*carrier);
  platform::Ref<SpinDrawHandler> self(this);
  Tweens::Value(0.0f, 50.0f, 1.0f, [self](float v) {
    if (self) self->LightStep(v);
  })
      .SetLoops(platform::Tween::kEndless)
      .BindTo(*carrier);
}

void SpinDrawHandler::CloseMenuButton() {
  if (!_wheelIsDone) return;
  SoundHandler::CloseButtonSound();
  BuildingUi::Show(group, false);
  Tweens::KillTarget(lightingGroup ? *lightingGroup : object());
}

void SpinDrawHandler::OpenHelpButton() {
  SoundHandler::PopupMessageSound();
  BuildingUi::Show(uiHelp, true);
  BuildingUi::Punch(uiHelpGroup.get(), 0.3f, 1.0f);
}

void SpinDrawHandler::CloseHelpButton() {
  SoundHandler::CloseButtonSound();
  BuildingUi::Show(uiHelp, false);
}

void SpinDrawHandler::Refresh() {
  const auto day = static_cast<int32_t>(platform::Clock::Now().dayOfWeek());
  BuildingUi::SetText(todayText, InterfaceManager::getDayOfWeekText(day) + " " + BuildingUi::Text(2016));
  const int32_t jackpot = getJackpotType();
  if (jackpotItemIcon) {
    // Gun types 0 to 3, the mask, the bag, else the coins.
    InterfaceManager::SpritePtr picture;
    if (jackpot <= 3)
      picture = InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Gun, jackpot);
    else if (jackpot == 4)
      picture = InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Mask, 0);
    else if (jackpot == 5)
      picture = InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Bag, 0);
    else
      picture = InterfaceManager::getCoinSprite();
    jackpotItemIcon->SetSprite(picture);
  }
  // On the coin day, type 6, there are no stars and the amount is written out; on the other days
  // the picture comes with six stars and no text.
  if (jackpotStars) jackpotStars->SetSprite(InterfaceManager::getStarsIcon(jackpot == 6 ? 0 : 6));
  BuildingUi::SetText(jackpotText, jackpot == 6 ? std::to_string(_maxCoins) : std::string());
  RefreshFreeTime();
}

// Sets _isFree, on which PlayWheelButton relies for the price, from the remaining seconds. The
// wheel is free once less than one second is left.
void SpinDrawHandler::RefreshFreeTime() {
  int32_t time = GameData::localFreeSpinWheelTime();
  if (time < 1) {
    BuildingUi::Show(freeText, true);
    BuildingUi::Show(diamondText, false);
    _isFree = true;
    BuildingUi::SetText(freeTimeText, "");
  } else {
    BuildingUi::Show(freeText, false);
    BuildingUi::Show(diamondText, true);
    _isFree = false;
    BuildingUi::SetText(freeTimeText, "[ " + BuildingUi::Text(1018) + " ]   " + TimeManager::SecToStringTime(time));
  }
}

void SpinDrawHandler::PlayWheelButton() {
  if (!_wheelIsDone) return;
  int32_t price = Formula::getSpinWheelByDiamond();
  if (!_isFree && !GameData::HasEnoughDiamond(price)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughDiamond();
    return;
  }
  SoundHandler::SelectButtonSound();
  if (_isFree) {
    // Kept apart from _isFree, because RefreshFreeTime recalculates that flag for the next spin
    // while getReward still needs to know how this one was paid.
    _currentIsFreeSpin = true;
    // One day in seconds until the next free spin.
    GameData::setLocalFreeSpinWheelTime(86400);
    RefreshFreeTime();
    AnalyticsManager::UserSpinWheelDataEvent(UserSpinWheelDataEventType::SpinWheelByFree);
  } else {
    _currentIsFreeSpin = false;
    GameData::displayDiamond -= price;
    GameData::AddDiamond(-price);
    AnalyticsManager::UserUseDiamondDataEvent(UserUseDiamondDataEventType::SpinWheel);
    AnalyticsManager::UserSpinWheelDataEvent(UserSpinWheelDataEventType::SpinWheelByDiamond);
  }
  _wheelIsDone = false;
  platform::SceneObject* wheel = wheelRotateNode ? wheelRotateNode.get() : &object();
  float start = ZAngle(*wheel);
  // The random part covers exactly one full turn on top of four, so the resting angle is spread
  // evenly over the circle wherever the wheel started.
  float end = start - platform::Random::FloatRange(1440.0f, 1800.0f);
  _lastTickAngle = 0;
  platform::Ref<SpinDrawHandler> self(this);
  platform::Ref<platform::SceneObject> wheelRef(*wheel);
  Tweens::Value(start, end, 5.0f,
                [self, wheelRef](float v) {
                  if (!self || !wheelRef) return;
                  // Sounds once per 40 degrees of growth in the angle's magnitude; from a start at
                  // 0 the ticks come at about -40, -80 and so on.
                  if (std::fabs(v) - std::fabs(self->_lastTickAngle) >= 40.0f) {
                    SoundHandler::SpinWheelingSound();
                    self->_lastTickAngle = v;
                  }
                  wheelRef->transform().SetLocalEulerAngles({0, 0, v});
                })
      .SetEase(platform::Ease::InOutQuad)
      .BindTo(*wheel)
      .OnComplete([self] {
        if (self) self->EndSpin();
      });
}

void SpinDrawHandler::EndSpin() {
  platform::SceneObject* wheel = wheelRotateNode ? wheelRotateNode.get() : &object();
  // The tween leaves a raw angle below zero. From 30 with a turn of 1500 it ends at -1470, which
  // ZAngle folds to 330, and that is segment 6.
  int32_t segment = getWheelResult(ZAngle(*wheel));
  platform::Image* image = wheelPartsImages[static_cast<size_t>(segment)].get();
  platform::Vec3 at = image ? image->transform().position() : transform().position();
  getReward(segment, at);
  if (segment == 0) {
    SoundHandler::BigSuccessSound();
    SoundHandler::FireworkSound();
    if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->PSVisualEffect(UIParticleSystemType::BigSuccess, at);
  } else {
    SoundHandler::SmallSuccessSound();
    if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, at);
  }
  platform::Ref<SpinDrawHandler> self(this);
  // Both branches below have to run this, or the wheel would stay locked and the panel could not
  // be closed.
  auto done = [self] {
    if (self) self->_wheelIsDone = true;
  };
  if (image) {
    Tweens::KillTarget(image->object());
    // A punch cut short may leave the part at an odd size, so the scale is reset before the next
    // one starts from it.
    image->transform().SetLocalScale({1, 1, 1});
    Tweens::Scale(image->transform(), 0.3f, 0.5f).SetEase(platform::Ease::Punch).OnComplete(done);
  } else {
    Tweens::DelayedCall(0.5f, done).BindTo(*this);
  }
}

void SpinDrawHandler::getReward(int32_t segment, platform::Vec3 position) {
  if (segment == 0) {
    AnalyticsManager::UserSpinWheelDataEvent(_currentIsFreeSpin ? UserSpinWheelDataEventType::JackpotByFree
                                                                : UserSpinWheelDataEventType::JackpotByDiamond);
    // The weekday is read now and not at the start, so a spin that runs past midnight pays the new
    // day's jackpot.
    int32_t type = getJackpotType();
    // The weekday's event, by jackpot type 0 to 6.
    static constexpr UserSpinWheelDataEventType kDayEvent[7] = {
        UserSpinWheelDataEventType::MondayJackpot,   UserSpinWheelDataEventType::WednesdayJackpot,
        UserSpinWheelDataEventType::FridayJackpot,   UserSpinWheelDataEventType::SaturdayJackpot,
        UserSpinWheelDataEventType::TusedayJackpot,  UserSpinWheelDataEventType::ThursdayJackpot,
        UserSpinWheelDataEventType::SundayJackpot};
    AnalyticsManager::UserSpinWheelDataEvent(kDayEvent[type]);
    if (type == 6) {
      ScreenFlyIns::Coin(true, position, _maxCoins);
    } else if (type <= 3) {
      EquipmentGeneratorManager::RandomCustomEquipment(_maxStars, type, EquipmentType::Gun);
    } else {
      EquipmentGeneratorManager::RandomCustomEquipment(_maxStars, 0, type == 4 ? EquipmentType::Mask : EquipmentType::Bag);
    }
  } else if (segment == 1) {
    ScreenFlyIns::SpecialPoint(true, position, 35);
  } else if (segment >= 2 && segment <= 6) {
    if (MenuManager::instance) MenuManager::instance->SetupNewItemTips(EquipmentType::Item);
    // Segments 2 to 6 map to consumable items 0 to 4, so segment 4 adds one of item 2.
    GameData::AddConsumeItemValue(segment - 2, 1);
  }
}

}  // namespace game
