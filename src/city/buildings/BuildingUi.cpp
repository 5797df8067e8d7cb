/*
 * Gives the building screens their language texts, money strings and panel motion. Opening and
 * closing a panel go through the same sound, visibility and punch steps, and null references are
 * skipped, so a screen may leave optional parts unset.
 */
#include "city/buildings/BuildingUi.h"

#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"
#include "rules/UnitValue.h"

namespace game {

std::string BuildingUi::Text(int32_t id) {
  auto it = GameLanguageManager::languageMap.find(id);
  if (it == GameLanguageManager::languageMap.end()) {
    platform::Log::Error(std::string("text ") + std::to_string(id) + " is missing");
    return {};
  }
  return it->second;
}

std::string BuildingUi::Money(int64_t amount) { return UnitValue(amount).value(); }

platform::Color BuildingUi::NumberColor(int64_t value) { return InterfaceManager::getNumberValueColor(value); }

// Takes null so that callers can pass a reference's get() directly. A looping punch has no end of
// its own; a later Punch on the same object replaces it.
void BuildingUi::Punch(platform::SceneObject* o, float strength, float seconds, bool loop) {
  if (!o) return;
  platform::Tweens::KillTarget(o->transform());
  // A punch cancelled midway leaves the scale off 1; without this reset, repeated punches would
  // start from a distorted size.
  o->transform().SetLocalScale({1, 1, 1});
  auto t = platform::Tweens::Scale(o->transform(), platform::Vec3{strength, strength, strength}, seconds)
               .SetEase(platform::Ease::Punch);
  if (loop) t.SetLoops(platform::Tween::kEndless, platform::LoopType::PingPong);
}

void BuildingUi::OpenPanel(platform::SceneObject& self, const platform::Ref<platform::SceneObject>& frame,
                           float strength, float seconds) {
  SoundHandler::SelectButtonSound();
  self.SetActive(true);
  Show(frame, true);
  Punch(frame.get(), strength, seconds);
}

void BuildingUi::ClosePanel(platform::SceneObject& self, const platform::Ref<platform::SceneObject>& frame) {
  SoundHandler::CloseButtonSound();
  Show(frame, false);
  self.SetActive(false);
}

}  // namespace game
