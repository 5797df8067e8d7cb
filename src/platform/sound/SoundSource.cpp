/*
 * Plays one main clip, tracked by playing_ and time_, plus a list of one-shots that each carry
 * their own clip, volume and time. Activation attaches the source to SoundOutput, whose frame
 * system then calls Advance to move the times on and end what has run out. Starts and stops are
 * reported through SoundOutput::Record, and paused_ holds the main clip and the one-shots
 * together.
 */
#include "platform/sound/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/sound/SoundListener.h"
#include "platform/sound/SoundOutput.h"

namespace platform {

// Playback state, one-shots and the logged-once flags are left at their defaults, so a copy can
// warn again.
SoundSource::SoundSource(const SoundSource& o)
    : Component(o),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      playOnCreate(o.playOnCreate),
      ignoreListenerPause(o.ignoreListenerPause),
      spatialBlend(o.spatialBlend),
      rolloff(o.rolloff),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      clip_(o.clip_) {}

void SoundSource::OnActivate() {
  SoundOutput::Attach(*this);
  // Without a clip there is simply nothing to play when created.
  if (playOnCreate && clip_) Play();
}

void SoundSource::OnDeactivate() {
  // Stops are recorded before the one-shot list is emptied, since the events take their clip names
  // from it.
  if (playing_) EndMain("switched off");
  for (auto& s : oneShots_)
    SoundOutput::Record({.kind = SoundEvent::Kind::Stop, .clip = s.clip->name, .source = object().name(),
                         .volume = s.volume, .oneShot = true, .reason = "switched off"});
  oneShots_.clear();
  paused_ = false;
  SoundOutput::Detach(*this);
}

void SoundSource::OnDestroyed() { SoundOutput::Detach(*this); }

void SoundSource::WarnNoClip(const char* op) {
  if (warned_) return;
  warned_ = true;
  Log::Warningf("SoundSource '{}': {} without a clip plays nothing", name(), op);
}

void SoundSource::WarnSwitchedOff(const char* op) {
  if (warnedOff_) return;
  warnedOff_ = true;
  Log::Warningf("SoundSource '{}': {} while switched off plays nothing", name(), op);
}

float SoundSource::heardVolume(float scale) const {
  if (mute) return 0.0f;
  float v = Math::Clamp01(volume) * scale * Math::Clamp01(SoundListener::volume);
  float blend = Math::Clamp01(spatialBlend);
  if (blend > 0.0f) {
    float atten = 1.0f;
    // Without an active listener atten stays 1, so a positional sound is heard as if it were near.
    if (SoundListener* l = SoundListener::active()) {
      float d = Vec3::Distance(l->transform().position(), transform().position());
      if (rolloff == SoundRolloff::Linear) {
        float span = maxDistance - minDistance;
        // With distances 2 to 10, a listener at 4 gets 1 - 2/8 = 0.75. A span of zero or less
        // would break the division, so it becomes a plain cut at minDistance.
        atten = span > 0 ? 1.0f - Math::Clamp01((d - minDistance) / span) : (d <= minDistance ? 1.0f : 0.0f);
      } else {
        // With distances 1 to 500, a listener at 4 gets 1/4. Past maxDistance the level holds at
        // 1/500 and does not fall to silence.
        atten = d <= minDistance ? 1.0f : (d >= maxDistance ? minDistance / maxDistance : minDistance / d);
      }
    }
    // Mixes the plain and the distance level: blend 0.5 with atten 0.25 gives 0.5 + 0.125 = 0.625.
    v *= (1.0f - blend) + blend * atten;
  }
  return v;
}

// Shared end of the main clip for every reason. One-shots are left alone, though clearing paused_
// lets paused ones run on.
void SoundSource::EndMain(const char* reason) {
  if (playing_ && clip_)
    SoundOutput::Record({.kind = SoundEvent::Kind::Stop, .clip = clip_->name, .source = object().name(),
                         .volume = volume, .loop = loop, .reason = reason});
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
}

void SoundSource::SetClip(std::shared_ptr<SoundClip> c) {
  if (c == clip_) return;
  // Must come before clip_ changes, so that the stop event names the old clip.
  if (playing_) EndMain("replaced");
  clip_ = std::move(c);
}

void SoundSource::Play() {
  if (!clip_) return WarnNoClip("Play");
  if (!isActiveAndEnabled()) return WarnSwitchedOff("Play");
  // A restart is recorded as a stop and a new start, which keeps the two kinds of event paired.
  if (playing_) EndMain("replaced");
  playing_ = true;
  paused_ = false;
  time_ = 0.0;
  // heardVolume is taken once, at the start; later movement of source or listener does not alter
  // the event.
  SoundOutput::Record({.kind = SoundEvent::Kind::Start, .clip = clip_->name, .source = object().name(),
                       .volume = volume, .heardVolume = heardVolume(), .loop = loop});
}

void SoundSource::Stop() {
  if (playing_) EndMain("stopped");
  for (auto& s : oneShots_)
    SoundOutput::Record({.kind = SoundEvent::Kind::Stop, .clip = s.clip->name, .source = object().name(),
                         .volume = s.volume, .oneShot = true, .reason = "stopped"});
  oneShots_.clear();
  paused_ = false;
}

void SoundSource::Pause() {
  // With nothing sounding the call has no effect, so a pause cannot be set in advance.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void SoundSource::UnPause() { paused_ = false; }

bool SoundSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void SoundSource::SetTime(float t) {
  double len = clip_ ? double(clip_->length) : 0.0;
  // Keeps the position within the clip: 7 in a clip of 5 seconds becomes 5, and without a clip it
  // is 0.
  time_ = std::clamp(double(t), 0.0, std::max(0.0, len));
}

void SoundSource::PlayOneShot(std::shared_ptr<SoundClip> c, float volumeScale) {
  if (!c) return WarnNoClip("PlayOneShot");
  if (!isActiveAndEnabled()) return WarnSwitchedOff("PlayOneShot");
  float v = volume * volumeScale;
  SoundOutput::Record({.kind = SoundEvent::Kind::Start, .clip = c->name, .source = object().name(), .volume = v,
                       .heardVolume = heardVolume(volumeScale), .oneShot = true});
  // Comes after Record, which still reads c->name. The volume v is fixed here, so later changes to
  // volume do not reach this one-shot's stop event.
  oneShots_.push_back({std::move(c), v, 0.0});
}

std::vector<std::string> SoundSource::soundingClips() const {
  std::vector<std::string> out;
  if (paused_) return out;
  if (playing_ && clip_) out.push_back(clip_->name);
  for (auto& s : oneShots_) out.push_back(s.clip->name);
  return out;
}

void SoundSource::Advance(double dt) {
  if (paused_) return;
  // A negative pitch advances at the same speed as a positive one, and a pitch of 0 holds the
  // position.
  double d = dt * std::fabs(double(pitch));
  if (playing_ && clip_) {
    time_ += d;
    double len = double(clip_->length);
    // The small margin lets frame steps whose sum falls just short of the length count as
    // finished.
    if (time_ + 1e-6 >= len) {
      if (loop && len > 0)
        time_ = std::fmod(time_, len);
      else
        EndMain("ended");
    }
  }
  for (auto it = oneShots_.begin(); it != oneShots_.end();) {
    it->time += d;
    if (it->time + 1e-6 >= double(it->clip->length)) {
      SoundOutput::Record({.kind = SoundEvent::Kind::Stop, .clip = it->clip->name, .source = object().name(),
                           .volume = it->volume, .oneShot = true, .reason = "ended"});
      // erase returns the next element, so the iterator moves on only in the other branch.
      it = oneShots_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
