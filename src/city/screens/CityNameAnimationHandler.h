#pragma once
// The banner with the city's name when the city game (re)starts on a floor;
// it also starts the city tutorial's floor-bound steps.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace game {

class CityNameAnimationHandler : public platform::Component {
 public:
  inline static platform::Ref<CityNameAnimationHandler> instance;
  void OnCreate() override { instance = platform::Ref<CityNameAnimationHandler>(this); }

  // The current city's name, then the floor's tutorial step or notice.
  void DisplayCityName();
  // The given text; no tutorial step.
  void DisplayCityName(const std::string& in_Name);
  // The text of the city table row of the current floor; empty when missing.
  static std::string getCityName();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::UiGroup> nameCanvasGroup;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Image> frame;
  // The city's flag on the banner: laid out by the scene, never changed here.
  platform::Ref<platform::Image> flagImage;

 private:
  void Banner(const std::string& text);
  void FloorSteps();
  void SetFrameSize(float w, float h);
};

}  // namespace game
