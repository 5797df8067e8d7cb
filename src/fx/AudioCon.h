#pragma once
// An effect object's own sound sequence, played straight on its audio
// source (outside the sound facade, so the game's switches do not apply):
// each clip after its gap, or the first clip looped with a fixed or random
// gap until loopEndTime.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"

namespace game {

class AudioCon : public platform::Component {
 public:
  std::vector<std::shared_ptr<platform::SoundClip>> seGroup;
  std::vector<float> timeing;
  bool loopFlg = false;
  float loopEndTime = 0.0f;
  bool rndFlg = false;
  std::vector<float> rnd = std::vector<float>(2);

  void OnStart() override;
  // Waits m_time seconds, then ends the loop.
  platform::Routine loopEnd(float m_time);

 private:
  platform::Routine Sequence();
  void PlayClip(const std::shared_ptr<platform::SoundClip>& clip);
};

}  // namespace game
