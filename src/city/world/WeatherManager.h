#pragma once
// The city map's weather, drawn again at every city load, switch and floor
// change, shown by the rain, lightning and fog effects; and the time of day.
#include <cstdint>

#include "data/SceneWiring.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

enum class WeatherType : int32_t { Sun = 0, Raining = 1, RaingingAndLighting = 2, Fog = 3 };
enum class DayTime : int32_t { Afternoon = 0, Night = 1 };

class WeatherManager : public platform::Component {
 public:
  inline static platform::Ref<WeatherManager> instance;
  void OnCreate() override { instance = platform::Ref<WeatherManager>(this); }
  // The scene's one WeatherManager; null, with the wiring error logged, when it has none.
  static WeatherManager* Required() { return SceneWiring::Need(instance, "WeatherManager"); }

  // Nothing before tutorial step 18; the storm only at night.
  void RandomWeather();
  // The weather of a draw r of 0 to 99 from the current one.
  static WeatherType Draw(int32_t r, WeatherType current, DayTime time);
  void SetWeather(WeatherType type);
  // Stores the time of day; switches the light with it (on at night) and
  // gives the tower view the look of that time.
  void SetDayTime(DayTime time);

  platform::Ref<platform::SceneObject> lighting;
  platform::Ref<platform::SceneObject> psRaining;
  platform::Ref<platform::SceneObject> psLighting;
  platform::Ref<platform::SceneObject> psFog;
  WeatherType weatherType = WeatherType::Sun;
  DayTime dayTime = DayTime::Afternoon;
};

}  // namespace game
