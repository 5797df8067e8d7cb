/*
 * Guides a new player through three steps, name, skin and mask, and stores the choices.
 * StartButton shows step 0, NextButton moves between steps, and SelectButton changes the look in
 * steps 1 and 2. Each change of step locks the buttons, queues its fades and moves with matching
 * delays, and ends in EndTransition, which refreshes the titles and unlocks the buttons. Going
 * past the last step asks for confirmation, and only ConfirmButton writes to the profile and
 * starts the city.
 */
#include "city/screens/SetupNewAccountHandler.h"

#include <array>
#include <utility>

#include "city/screens/InterfaceInfoData.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/GameController.h"
#include "city/screens/PopupMessageHandler.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/anim/AnimationController.h"
#include "platform/base/Utf8.h"
#include "platform/core/App.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"

namespace game {

// The encoding is checked first, so the count and the loop work on well-formed text. The length is
// in characters, not bytes. Control characters and the four signs , ; < > are refused.
bool SetupNewAccountHandler::IsValidName(std::string_view name) {
  if (!platform::Utf8::IsValid(name)) return false;
  const int32_t length = platform::Utf8::Count(name);
  if (length < 1 || length > kMaxNameLength) return false;
  size_t pos = 0;
  char32_t c = 0;
  while (platform::Utf8::Next(name, pos, c)) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    if (c == ',' || c == ';' || c == '<' || c == '>') return false;
  }
  return true;
}

// The match is exact and goes by language name: "English" gives 10. A name not in the table gives
// 0, which differs from the listed "Unknown" with 40.
int32_t SetupNewAccountHandler::getCountryIndex(std::string_view in_type) {
  static constexpr std::array<std::pair<std::string_view, int32_t>, 43> kCountries{{
      {"Afrikaans", 1},   {"Arabic", 2},      {"Basque", 3},     {"Belarusian", 4},    {"Bulgarian", 5},
      {"Catalan", 6},     {"Czech", 7},       {"Danish", 8},     {"Dutch", 9},         {"English", 10},
      {"Estonian", 11},   {"Faroese", 12},    {"Finnish", 13},   {"French", 14},       {"German", 15},
      {"Greek", 16},      {"Hebrew", 17},     {"Hungarian", 18}, {"Icelandic", 19},    {"Indonesian", 20},
      {"Italian", 21},    {"Japanese", 22},   {"Korean", 23},    {"Latvian", 24},      {"Lithuanian", 25},
      {"Norwegian", 26},  {"Polish", 27},     {"Portuguese", 28}, {"Romanian", 29},    {"Russian", 30},
      {"SerboCroatian", 31}, {"Slovak", 32},  {"Slovenian", 33}, {"Spanish", 34},      {"Swedish", 35},
      {"Thai", 36},       {"Turkish", 37},    {"Ukrainian", 38}, {"Vietnamese", 39},   {"Unknown", 40},
      {"ChineseSimplified", 41}, {"ChineseTraditional", 42}, {"Chinese", 43},
  }};
  for (const auto& [name, index] : kCountries)
    if (name == in_type) return index;
  return 0;
}

void SetupNewAccountHandler::Toast(int32_t textId) {
  if (PopupMessageHandler* popup = PopupMessageHandler::instance.get()) popup->PopupMiniMessage(GameText::LangMap(textId));
}

std::string SetupNewAccountHandler::Name() const { return nameInputField ? nameInputField->text() : std::string(); }

// Replaces any turn or FaceFront still running on the point, since both write the same angles, and
// starts again from zero.
void SetupNewAccountHandler::Turn(float secondsPerTurn) {
  if (!rotatePoint) return;
  platform::Tweens::KillTarget(*rotatePoint);
  rotatePoint->transform().SetLocalEulerAngles({0, 0, 0});
  const platform::Ref<platform::SceneObject> point = rotatePoint;
  platform::Tweens::Value(0.0f, 360.0f, secondsPerTurn,
                          [point](float v) {
                            if (point) point->transform().SetLocalEulerAngles({0, v, 0});
                          })
      .SetLoops(platform::Tween::kEndless)
      .BindTo(*rotatePoint);
}

// Turns back from the present angle straight down to zero: from 270 degrees it runs through 180
// and 90 rather than taking the short way. It also ends the endless turn.
void SetupNewAccountHandler::FaceFront() {
  if (!rotatePoint) return;
  platform::Tweens::KillTarget(*rotatePoint);
  const platform::Ref<platform::SceneObject> point = rotatePoint;
  const float from = rotatePoint->transform().localEulerAngles().y;
  platform::Tweens::Value(from, 0.0f, 0.3f,
                          [point](float v) {
                            if (point) point->transform().SetLocalEulerAngles({0, v, 0});
                          })
      .BindTo(*rotatePoint);
}

// The flags do more than grey out the buttons: NextButton reads them as its lock during a
// transition.
void SetupNewAccountHandler::SetButtonsInteractable(bool on) {
  if (nextButton) nextButton->interactable = on;
  if (preButton) preButton->interactable = on;
}

void SetupNewAccountHandler::Fade(platform::UiGroup* g, float to, float seconds, float delay) {
  if (!g) return;
  platform::Tweens::Fade(*g, to, seconds).SetDelay(delay).BindTo(object());
}

// The target position is read at the call, not when the delay ends, so a later move of the target
// has no effect on this tween.
void SetupNewAccountHandler::MoveCharacter(platform::SceneObject* to, float seconds, float delay) {
  if (!characterImage || !to) return;
  platform::Tweens::Move(characterImage->transform(), to->transform().position(), seconds)
      .SetDelay(delay)
      .BindTo(object());
}

void SetupNewAccountHandler::ShowMaskAfter(bool show, float delay) {
  const platform::Ref<platform::SceneObject> slot = maskSlot;
  platform::Tweens::DelayedCall(delay, [slot, show] {
    if (slot) slot->SetActive(show);
  }).BindTo(object());
}

// The delay should match the length of the step's own tweens, so the titles change when these are
// done. The buttons unlock only after the further 0.3 s fade, or at once if there is no button
// group.
void SetupNewAccountHandler::EndTransition(float after) {
  const platform::Ref<SetupNewAccountHandler> self(this);
  platform::Tweens::DelayedCall(after, [self] {
    if (!self) return;
    self->RefreshUI();
    if (auto* g = self->stepButtonGroup.get()) {
      platform::Tweens::KillTarget(*g);
      platform::Tweens::Fade(*g, 1.0f, 0.3f)
          .OnComplete([self] {
            if (self) self->SetButtonsInteractable(true);
          })
          .BindTo(self->object());
    } else {
      self->SetButtonsInteractable(true);
    }
  }).BindTo(object());
}

void SetupNewAccountHandler::StartButton() {
  if (character) {
    character->Setup();
    auto* anim = character->object().GetInChildren<platform::AnimationController>(true);
    if (anim && anim->HasState(0, "idle")) anim->Play("idle");
    // Remembers the object that carries the mask, so later steps can show or hide it without
    // asking the character again.
    if (platform::MeshRenderer* mask = character->slot(HumanEquipmentType::Mask)) maskSlot = mask->object();
  }
  if (group) group->SetActive(true);
  if (preButton) preButton->object().SetActive(false);
  if (stepButtonGroup) stepButtonGroup->SetAlpha(0);
  if (maskSlot) maskSlot->SetActive(false);
  Turn(8.0f);
  SetButtonsInteractable(false);
  // The tweens follow each other by their delays: the selection fades until 0.3 s, the character
  // moves until 0.6 s, the name field appears until 0.7 s, and EndTransition takes over at that
  // moment.
  Fade(selectGroup.get(), 0.0f, 0.3f, 0.0f);
  MoveCharacter(startPoint.get(), 0.3f, 0.3f);
  Fade(nameInputCanvas.get(), 1.0f, 0.1f, 0.6f);
  EndTransition(0.7f);
}

void SetupNewAccountHandler::NextButton(int32_t in_index) {
  // Presses during a transition are dropped, because a second step would queue its tweens over the
  // running ones.
  if ((nextButton && !nextButton->interactable) || (preButton && !preButton->interactable)) return;
  SoundHandler::SelectButtonSound();
  const int32_t target = currentStep + in_index;
  // Leaving the name step takes at least 3 characters, more than IsValidName asks for: "Al" is
  // valid there but is turned down here with a message.
  if (currentStep == 0 && (platform::Utf8::Count(Name()) < 3 || !IsValidName(Name()))) {
    Toast(5019);
    return;
  }
  if (target < 0) return;
  // From step 2 a move of 1 gives 3, which is no step but the question whether to finish.
  // currentStep stays at 2, so a refusal leaves the player on the mask step.
  if (target >= 3) {
    const platform::Ref<SetupNewAccountHandler> self(this);
    if (PopupMessageHandler* popup = PopupMessageHandler::instance.get()) {
      popup->ActionMessage(GameText::LangMap(5027), GameText::LangMap(1014), GameText::LangMap(1015), [self] {
        if (self) self->ConfirmButton();
      });
    }
    return;
  }
  // Set before the transition is queued, because RefreshUI reads it when EndTransition fires.
  currentStep = target;
  SetButtonsInteractable(false);
  if (target == 0) {
    Turn(10.0f);
    Fade(stepButtonGroup.get(), 0.0f, 0.3f, 0.0f);
    Fade(selectGroup.get(), 0.0f, 0.3f, 0.0f);
    MoveCharacter(startPoint.get(), 0.3f, 0.3f);
    Fade(nameInputCanvas.get(), 1.0f, 0.1f, 0.6f);
    ShowMaskAfter(false, 0.7f);
    EndTransition(0.7f);
  } else if (target == 1) {
    // The name field is gone by 0.1 s, the character moves until 0.4 s, and the selection then
    // fades in until 0.7 s. The mask stays hidden here so that the skin can be seen.
    Fade(stepButtonGroup.get(), 0.0f, 0.3f, 0.0f);
    FaceFront();
    Fade(nameInputCanvas.get(), 0.0f, 0.1f, 0.0f);
    MoveCharacter(endPoint.get(), 0.3f, 0.1f);
    Fade(selectGroup.get(), 1.0f, 0.3f, 0.4f);
    ShowMaskAfter(false, 0.7f);
    EndTransition(0.7f);
  } else {
    if (stepButtonGroup) stepButtonGroup->SetAlpha(0);
    FaceFront();
    Fade(stepButtonGroup.get(), 0.0f, 0.3f, 0.0f);
    // The mask appears as FaceFront finishes, so the character is already facing forward.
    ShowMaskAfter(true, 0.3f);
    EndTransition(0.3f);
  }
}

void SetupNewAccountHandler::SelectButton(int32_t in_index) {
  SoundHandler::SelectButtonSound();
  // Keeps the index within 0 to 3 and runs round at both ends: 3 + 1 gives 0, and 0 - 1 gives 3.
  auto wrap = [](int32_t v) { return v > 3 ? 0 : (v < 0 ? 3 : v); };
  if (currentStep == 1) {
    skinIndex = wrap(skinIndex + in_index);
    skinTexture = HumanBodyNode::kSkinTexturePrefix + std::to_string(skinIndex);
    if (character) character->ChangeSkin(skinIndex);
  } else if (currentStep == 2) {
    maskIndex = wrap(maskIndex + in_index);
    maskTexture = HumanBodyNode::kMaskTexturePrefix + std::to_string(maskIndex);
    if (character) character->ChangeMask(maskIndex);
  }
}

// Finished steps get disableColor, the current one enableColor and later ones white. In step 1 of
// three that makes title 0 disabled, title 1 enabled and title 2 white, with only arrow 1 shown.
void SetupNewAccountHandler::RefreshUI() {
  if (nextButton) nextButton->object().SetActive(true);
  if (preButton) preButton->object().SetActive(true);
  for (size_t i = 0; i < stepSupTitleText.size(); ++i) {
    const auto step = static_cast<int32_t>(i);
    auto* title = stepSupTitleText[i].get();
    auto* arrow = i < tapArrows.size() ? tapArrows[i].get() : nullptr;
    if (title) {
      title->SetColor(step == currentStep ? enableColor
                                          : (step > currentStep ? platform::Color::white() : disableColor));
    }
    if (arrow) arrow->SetActive(step == currentStep);
  }
  // Both buttons were switched on above, so the back button is hidden again on the first step,
  // where there is nothing to go back to.
  if (currentStep == 0 && preButton) preButton->object().SetActive(false);
}

// Runs when the confirm box is answered, so the name is read and checked again instead of relying
// on the check made at step 0.
void SetupNewAccountHandler::ConfirmButton() {
  const std::string name = Name();
  if (!IsValidName(name)) {
    Toast(5019);
    return;
  }
  SoundHandler::CityBackgroundMusic();
  UserProfile& profile = *StaticHelper::GetUserProfile();
  profile.setUserDisplayName(name);
  profile.setUserNewPlayer(false);
  profile.setUserSkinIndex(skinIndex);
  profile.setUserMaskIndex(maskIndex);
  // The four choices 0 to 3 are stored on the equipped mask as 11 to 14, while the profile keeps
  // the plain index.
  if (const auto& mask = GameData::localCurrentMask()) mask->setIndex(maskIndex + 11);
  auto card = GameData::localPlayerInfoMap->find(0);
  if (card != GameData::localPlayerInfoMap->end() && card->second) card->second->setUserIcon(skinIndex);
  // A new profile holds no target shops: the first floor would end after
  // one fight and the first floor's tutorials would never start.
  if (GameData::targetShopCount() < 1) GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
  // The city starts once the choices are stored.
  if (GameController* city = GameController::Required()) city->InitGame();
  CloseButton();
  if (card != GameData::localPlayerInfoMap->end() && card->second)
    card->second->setUserCountryIndex(getCountryIndex(platform::App::systemLanguage));
  // The label takes the name back from the profile, so the HUD shows what was stored and not the
  // raw input.
  if (InterfaceManager* hud = InterfaceManager::instance.get(); hud && hud->playerInfo && hud->playerInfo->nameText)
    hud->playerInfo->nameText->SetText(profile.getUserDisplayName());
}

// The turn on rotatePoint is endless and would go on behind the hidden group, so it is ended here.
void SetupNewAccountHandler::CloseButton() {
  if (group) group->SetActive(false);
  if (rotatePoint) platform::Tweens::KillTarget(*rotatePoint);
}

}  // namespace game
