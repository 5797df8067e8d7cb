/*
 * Decodes a speech into code points and appends one of them to the label on each run of the
 * "typing" timer. Both entry points stop a running timer and load speech and delay before
 * StartType rewinds the counter; typing() then books its own next run until the last character is
 * out and onComplete fires. PauseType keeps typeCount, so ResumeType goes on with the next
 * character.
 */
#include "shooter/worldmap/SpeechTyper.h"

#include "fx/SoundHandler.h"
#include "platform/base/Utf8.h"

namespace game {

void SpeechTyper::TypeSpeech_timePerWord(std::string text, float perWord, DispatchCallback done) {
  Unschedule("typing");
  speech = std::move(text);
  letters = platform::Utf8::Decode(speech);
  timePerWord = perWord;
  // An empty callback leaves the one already stored in place.
  if (done) onComplete = std::move(done);
  StartType();
  SoundHandler::PlaySpeech();
}

void SpeechTyper::TypeSpeech(std::string text, float totalTime, DispatchCallback done) {
  Unschedule("typing");
  speech = std::move(text);
  letters = platform::Utf8::Decode(speech);
  // 40 characters over 2 seconds give 0.05 seconds each; an empty speech skips the division by
  // zero.
  timePerWord = letters.empty() ? totalTime : totalTime / static_cast<float>(letters.size());
  if (done) onComplete = std::move(done);
  SetText("");
  StartType();
}

void SpeechTyper::StartType() {
  paused = false;
  typeCount = 0;
  SetText("");
  typing();
}

void SpeechTyper::typing() {
  // An empty speech, or one already typed, finishes at once.
  if (typeCount >= static_cast<int32_t>(letters.size())) {
    Unschedule("typing");
    if (onComplete) onComplete();
    return;
  }
  Schedule("typing", timePerWord, [this] { typing(); });
  char32_t c = letters[static_cast<size_t>(typeCount)];
  if (auto* l = Target.get()) {
    std::string t = l->text();
    if (c == U'`') {
      t += '\n';
    } else {
      platform::Utf8::Append(t, c);
    }
    l->SetText(std::move(t));
  }
  ++typeCount;
  if (paused) Unschedule("typing");
  if (typeCount >= static_cast<int32_t>(letters.size())) {
    Unschedule("typing");
    if (onComplete) onComplete();
  }
}

void SpeechTyper::PauseType() {
  paused = true;
  Unschedule("typing");
}

void SpeechTyper::ResumeType() {
  paused = false;
  if (typeCount < static_cast<int32_t>(letters.size())) typing();
}

void SpeechTyper::CancelType() {
  typeCount = 0;
  paused = true;
  Unschedule("typing");
}

void SpeechTyper::ClearText() {
  Unschedule("typing");
  SetText("");
}

}  // namespace game
