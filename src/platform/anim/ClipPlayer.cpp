/*
 * Keeps a list of the active players and moves each enabled one forward once a frame. Activation
 * adds a player to the list and may start its default clip; deactivation takes it out and stops
 * it. Play points playing_ into clips_ and zeroes time_, and Advance then adds the frame time
 * multiplied by speed. Code that changes clips_ must look playing_ up again, as AddClip does.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
std::vector<ClipPlayer*>& Live() {
  static std::vector<ClipPlayer*> live;
  return live;
}
void EnsureSystem() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddSystem(FramePhase::PostUpdate, "clip players", [](float dt) {
    for (ClipPlayer* p : Live())
      if (p->enabled()) p->Advance(dt);
  });
  // installed stays true after a reset, so the system is added at most once.
  Engine::AddResetHook([] { Live().clear(); });
}
}  // namespace

// playing_ is left null, since a copied pointer would refer to the other player's clips_.
ClipPlayer::ClipPlayer(const ClipPlayer& o)
    : Component(o), defaultClip(o.defaultClip), playOnCreate(o.playOnCreate), speed(o.speed), clips_(o.clips_) {}

void ClipPlayer::OnActivate() {
  EnsureSystem();
  Live().push_back(this);
  if (playOnCreate && !defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::OnDeactivate() {
  std::erase(Live(), this);
  Stop();
}

void ClipPlayer::OnDestroyed() { std::erase(Live(), this); }

void ClipPlayer::AddClip(std::string name, float length, bool loop) {
  // A copy of the name, still valid once the clip is overwritten or moved; time_ is kept, so
  // playback carries on.
  std::string playingName = currentClip();
  auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == name; });
  if (it != clips_.end())
    *it = Clip{std::move(name), length, loop};
  else
    clips_.push_back(Clip{std::move(name), length, loop});
  // The vector may have moved: find the playing clip again.
  if (!playingName.empty()) playing_ = Find(playingName);
}

const ClipPlayer::Clip* ClipPlayer::Find(std::string_view clip) const {
  for (const auto& c : clips_)
    if (c.name == clip) return &c;
  return nullptr;
}

float ClipPlayer::Length(std::string_view clip) const {
  const Clip* c = Find(clip);
  return c ? c->length : 0.0f;
}

bool ClipPlayer::Play() { return !defaultClip.empty() && Play(defaultClip); }

bool ClipPlayer::Play(std::string_view clip) {
  const Clip* c = Find(clip);
  if (!c) {
    // insert reports true for a new name only, so each missing name is logged once per player.
    if (warned_.insert(std::string(clip)).second)
      Log::Warningf("ClipPlayer '{}': no clip '{}'", name(), clip);
    return false;
  }
  playing_ = c;
  time_ = 0.0;
  return true;
}

void ClipPlayer::Stop() {
  playing_ = nullptr;
  time_ = 0.0;
}

void ClipPlayer::Stop(std::string_view clip) {
  if (IsPlaying(clip)) Stop();
}

float ClipPlayer::normalizedTime() const {
  if (!playing_) return 0.0f;
  // time_ isn't wrapped for a looping clip: 5 seconds into a 2 second loop gives 2.5.
  return playing_->length > 0 ? float(time_ / playing_->length) : 1.0f;
}

void ClipPlayer::Advance(float dt) {
  if (!playing_) return;
  time_ += double(dt) * double(speed);
  if (!playing_->loop && time_ + Time::kDueSlack >= playing_->length) Stop();
}

}  // namespace platform
