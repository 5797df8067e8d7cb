#pragma once
// The city effect manager with its pool templates, the talent effects, the
// HUD's sprite atlases and equipment models, and the canvases of the battle
// road's screens (defeat, boss reward, next day, city name). Tests build them
// directly; the game finds them as templates.
#include "platform/core/SceneObject.h"

namespace game {
class VisualEffectManager;
class DeadAnimationHandler;
class PopupRewardHandler;
class NextDayAnimationHandler;
class CityNameAnimationHandler;
}  // namespace game

namespace content {

// The effect manager with its parent groups, templates, bursts and captions.
game::VisualEffectManager& BuildVisualEffectManager(platform::SceneObject& parent);
// The battle road's screens, each hidden until called.
struct CityBattleScreens {
  game::DeadAnimationHandler* dead = nullptr;
  game::PopupRewardHandler* bossReward = nullptr;
  game::NextDayAnimationHandler* nextDay = nullptr;
  game::CityNameAnimationHandler* cityName = nullptr;
};
CityBattleScreens BuildCityBattleScreens(platform::SceneObject& parent);
// Registers the atlases, talent effects, equipment models and the templates above.
void RegisterCityFxContent();

}  // namespace content
