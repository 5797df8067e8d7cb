#pragma once
// A plain player of named clips on one object (no states or blending): play a
// clip from its start, is-playing, clip lengths. Advanced once a frame in the
// PostUpdate phase by scaled time; a non-looping clip stops at its end.
#include <string>
#include <string_view>
#include <set>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class ClipPlayer : public Component {
 public:
  struct Clip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
  };

  std::string defaultClip;
  bool playOnCreate = true;  // plays defaultClip when the object is activated
  float speed = 1.0f;

  ClipPlayer() = default;
  // A copy has the same clips and settings and is not playing.
  ClipPlayer(const ClipPlayer& o);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  // Replaces a clip of the same name.
  void AddClip(std::string name, float length, bool loop = false);
  const std::vector<Clip>& clips() const { return clips_; }
  bool HasClip(std::string_view clip) const { return Find(clip) != nullptr; }
  // 0 when there is no such clip.
  float Length(std::string_view clip) const;

  // Plays defaultClip; false when there is none.
  bool Play();
  // Starts the clip from its beginning; a missing clip is logged once and
  // leaves the player as it was (false).
  bool Play(std::string_view clip);
  void Stop();
  void Stop(std::string_view clip);
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view clip) const { return playing_ && playing_->name == clip; }
  // The playing clip's name (empty when stopped), its time and normalised time.
  std::string currentClip() const { return playing_ ? playing_->name : std::string(); }
  float time() const { return float(time_); }
  float normalizedTime() const;

  // One frame (run by the engine).
  void Advance(float dt);

 private:
  const Clip* Find(std::string_view clip) const;
  std::vector<Clip> clips_;
  const Clip* playing_ = nullptr;
  double time_ = 0.0;
  std::set<std::string> warned_;
};

}  // namespace platform
