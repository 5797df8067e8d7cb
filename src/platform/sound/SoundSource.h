#pragma once
// A sound player on a scene object: one clip played with Play (looping or
// not) plus any number of overlapping one-shots. Playback is headless: the
// SoundOutput advances it once a frame by unscaled frame time times the
// pitch (sound, as on a device, does not slow with the time scale) and
// records every start and stop. Switching the component or its object off
// stops everything; switching it on plays the clip when playOnCreate is set.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace platform {

enum class SoundRolloff { Logarithmic, Linear };

class SoundSource : public Component {
 public:
  float volume = 1.0f;  // 0 to 1
  float pitch = 1.0f;   // playback speed
  bool loop = false;
  bool mute = false;
  bool playOnCreate = true;
  bool ignoreListenerPause = false;
  // Positional sound: 0 plain, 1 fully by distance to the listener.
  float spatialBlend = 0.0f;
  SoundRolloff rolloff = SoundRolloff::Logarithmic;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  SoundSource() = default;
  // A copy has the clip and settings and is not playing.
  SoundSource(const SoundSource& o);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  const std::shared_ptr<SoundClip>& clip() const { return clip_; }
  // Changing the clip stops the one that plays.
  void SetClip(std::shared_ptr<SoundClip> c);

  // Plays the clip from its start. Without a clip, or while switched off, it
  // logs once and plays nothing.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // The clip or a one-shot is sounding (paused counts as not playing).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return float(time_); }
  void SetTime(float t);
  // The clip once more, over whatever plays, at volume times volumeScale.
  void PlayOneShot(std::shared_ptr<SoundClip> c, float volumeScale = 1.0f);
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
  // Names of the clips sounding now (the clip first, then one-shots).
  std::vector<std::string> soundingClips() const;

  // The volume a listener hears: volume, master volume, mute and distance.
  float heardVolume(float scale = 1.0f) const;

  // One frame of playback (run by SoundOutput).
  void Advance(double dt);

 private:
  struct OneShot {
    std::shared_ptr<SoundClip> clip;
    float volume;
    double time;
  };
  void WarnNoClip(const char* op);
  void WarnSwitchedOff(const char* op);
  void EndMain(const char* reason);

  std::shared_ptr<SoundClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  std::vector<OneShot> oneShots_;
  bool warned_ = false, warnedOff_ = false;  // each logged once
};

}  // namespace platform
