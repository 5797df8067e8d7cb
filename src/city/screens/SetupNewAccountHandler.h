#pragma once
// The first-run screen of the city: a name, one of four skins and one of
// four masks, then a confirmation that writes them into the profile.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "city/world/HumanBodyNode.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiGroup.h"

namespace game {

class SetupNewAccountHandler : public platform::Component {
 public:
  inline static platform::Ref<SetupNewAccountHandler> instance;
  void OnCreate() override { instance = platform::Ref<SetupNewAccountHandler>(this); }

  // Names are listed on the score server in comma and semicolon separated
  // rows, so those, markup brackets and control characters are refused.
  static constexpr int32_t kMaxNameLength = 16;
  static bool IsValidName(std::string_view name);

  void StartButton();
  void NextButton(int32_t in_index);
  void SelectButton(int32_t in_index);
  void RefreshUI();
  void ConfirmButton();
  void CloseButton();
  // The country of a system language (the engine's language names).
  static int32_t getCountryIndex(std::string_view in_type);

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::SceneObject> rotatePoint;
  platform::Ref<platform::TextInput> nameInputField;
  platform::Ref<platform::UiGroup> nameInputCanvas;
  int32_t currentStep = 0;
  std::vector<platform::Ref<platform::Label>> stepSupTitleText;
  platform::Ref<platform::Button> nextButton;
  platform::Ref<platform::Button> preButton;
  platform::Ref<platform::SceneObject> characterImage;
  platform::Ref<platform::SceneObject> startPoint;
  platform::Ref<platform::SceneObject> endPoint;
  platform::Ref<platform::UiGroup> selectGroup;
  platform::Ref<platform::UiGroup> stepButtonGroup;
  int32_t maskIndex = 0;
  int32_t skinIndex = 0;
  // The turning character's rig; its Mask slot is the mask slot below.
  platform::Ref<HumanBodyNode> character;
  // The character's mask slot (taken from the rig when the screen opens).
  platform::Ref<platform::SceneObject> maskSlot;
  platform::Color enableColor = platform::Color::yellow();
  platform::Color disableColor = platform::Color::gray();
  std::vector<platform::Ref<platform::SceneObject>> tapArrows;

  // The skin and mask textures the model shows ("Texture/Skin/Skin_n").
  std::string skinTexture;
  std::string maskTexture;

 private:
  std::string Name() const;
  static void Toast(int32_t textId);
  void Turn(float secondsPerTurn);
  void FaceFront();
  void SetButtonsInteractable(bool on);
  // RefreshUI, the step buttons fading in, then the buttons interactable.
  void EndTransition(float after);
  void Fade(platform::UiGroup* g, float to, float seconds, float delay);
  void MoveCharacter(platform::SceneObject* to, float seconds, float delay);
  void ShowMaskAfter(bool show, float delay);
};

}  // namespace game
