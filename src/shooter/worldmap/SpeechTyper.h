#pragma once
// Types a speech into a UI text one character at a time; a backquote in the
// speech is a line break.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class SpeechTyper : public platform::Component {
 public:
  using DispatchCallback = std::function<void()>;

  platform::Ref<platform::Label> Target;
  float timePerWord = 0.05f;
  std::string speech;
  // The speech's characters (code points), typed one by one.
  std::u32string letters;
  int32_t typeCount = 0;
  bool paused = false;
  DispatchCallback onComplete;

  void OnCreate() override {
    if (!Target) Target = object().Get<platform::Label>();
  }
  void TypeSpeech_timePerWord(std::string text, float perWord, DispatchCallback done);
  void TypeSpeech(std::string text, float totalTime, DispatchCallback done);
  void PauseType();
  void ResumeType();
  void CancelType();
  void ClearText();

 private:
  void StartType();
  void typing();
  void SetText(std::string t) {
    if (auto* l = Target.get()) l->SetText(std::move(t));
  }
};

}  // namespace game
