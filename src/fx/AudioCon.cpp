/*
 * Plays the object's clips on its own sound source from a routine begun at start: one pass through
 * the list, or the first clip repeated.
 */
#include "fx/AudioCon.h"

#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/SoundSource.h"

namespace game {

void AudioCon::OnStart() { StartRoutine(Sequence()); }

void AudioCon::PlayClip(const std::shared_ptr<platform::SoundClip>& clip) {
  if (auto* source = object().Get<platform::SoundSource>(); source && clip) source->PlayOneShot(clip);
}

platform::Routine AudioCon::loopEnd(float m_time) {
  co_await platform::Wait(m_time);
  loopFlg = false;
}

platform::Routine AudioCon::Sequence() {
  if (!loopFlg) {
    for (size_t i = 0; i < seGroup.size(); ++i) {
      // The gap comes before its clip; gaps {1, 2} with three clips wait 1, 2, then 0 seconds.
      co_await platform::Wait(i < timeing.size() ? timeing[i] : 0.0f);
      PlayClip(seGroup[i]);
    }
    co_return;
  }
  // Runs beside the loop, which sees the cleared flag only after its current gap; zero or less
  // starts no timer.
  if (loopEndTime > 0) StartRoutine(loopEnd(loopEndTime));
  while (loopFlg) {
    PlayClip(seGroup.empty() ? nullptr : seGroup[0]);
    float gap = 0.0f;
    if (rndFlg && rnd.size() >= 2)
      gap = platform::Random::FloatRange(rnd[0], rnd[1]);
    else if (!timeing.empty())
      gap = timeing[0];
    co_await platform::Wait(gap);
  }
}

}  // namespace game
