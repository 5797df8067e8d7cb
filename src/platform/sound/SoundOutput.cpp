/*
 * Holds one process-wide record of sound events and the list of attached sources. Sources call
 * Record for starts and stops, and the first Record or Attach installs a Late system that advances
 * the attached sources. That system walks a copy of the list, because advancing a source can
 * change the list itself.
 */
#include "platform/sound/SoundOutput.h"

#include <algorithm>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/sound/SoundListener.h"
#include "platform/sound/SoundSource.h"

namespace platform {

namespace {
struct State {
  std::vector<SoundEvent> events;
  // std::less<> lets PlayedCount look up a string_view without building a string.
  std::map<std::string, int64_t, std::less<>> starts;
  int64_t total = 0;
  std::vector<SoundSource*> sources;
};
State& S() {
  static State s;
  return s;
}
void EnsureSystem() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddSystem(FramePhase::Late, "sound output", [](float) {
    // A copy: a stop may switch a source off and detach it. Kept between
    // frames for its room (a nested step takes a fresh one).
    static std::vector<SoundSource*> kept;
    static bool walking = false;
    std::vector<SoundSource*> fresh;
    // A step run from inside this loop must not reassign kept, which the outer loop is still
    // iterating, so it uses its own list.
    std::vector<SoundSource*>& list = walking ? fresh : kept;
    const bool outer = !walking;
    walking = true;
    list.assign(S().sources.begin(), S().sources.end());
    // Clears the flag even when Advance throws, and only for the outermost step.
    struct Done {
      bool outer;
      ~Done() {
        if (outer) walking = false;
      }
    } done{outer};
    for (SoundSource* s : list) {
      // Skips a source that was detached earlier in this same walk.
      if (std::find(S().sources.begin(), S().sources.end(), s) == S().sources.end()) continue;
      if (SoundListener::paused && !s->ignoreListenerPause) continue;
      s->Advance(double(Time::unscaledDelta));
    }
  }, 10);
  Engine::AddResetHook([] {
    // Also forgets the attached sources, which Clear() keeps.
    S() = State{};
    SoundListener::volume = 1.0f;
    SoundListener::paused = false;
  });
}
}  // namespace

const std::vector<SoundEvent>& SoundOutput::Events() { return S().events; }

int64_t SoundOutput::PlayedCount() { return S().total; }

int64_t SoundOutput::PlayedCount(std::string_view clip) {
  auto it = S().starts.find(clip);
  return it == S().starts.end() ? 0 : it->second;
}

std::vector<std::pair<std::string, int64_t>> SoundOutput::PlayedCounts() {
  return {S().starts.begin(), S().starts.end()};
}

std::vector<SoundEvent> SoundOutput::StartsOf(std::string_view clip) {
  std::vector<SoundEvent> out;
  for (const auto& e : S().events)
    if (e.kind == SoundEvent::Kind::Start && e.clip == clip) out.push_back(e);
  return out;
}

std::vector<std::string> SoundOutput::Playing() {
  std::vector<std::string> out;
  for (SoundSource* s : S().sources)
    for (auto& c : s->soundingClips()) out.push_back(std::move(c));
  return out;
}

void SoundOutput::Clear() {
  S().events.clear();
  S().starts.clear();
  S().total = 0;
}

void SoundOutput::Record(SoundEvent e) {
  EnsureSystem();
  // Time and frame are stamped here, so whatever a caller put in them is overwritten.
  e.time = Time::nowPrecise;
  e.frame = Time::frame;
  if (e.kind == SoundEvent::Kind::Start) {
    ++S().total;
    ++S().starts[e.clip];
  }
  auto& events = S().events;
  // Drops a tenth at once, 2000 of 20000, so that the costly shift of the vector is rare. The
  // counts in starts and total are not touched.
  if (events.size() >= kMaxEvents) events.erase(events.begin(), events.begin() + kMaxEvents / 10);
  events.push_back(std::move(e));
}

void SoundOutput::Attach(SoundSource& s) {
  EnsureSystem();
  // A second attach is ignored; a duplicate entry would advance the source twice a frame.
  if (std::find(S().sources.begin(), S().sources.end(), &s) == S().sources.end()) S().sources.push_back(&s);
}

void SoundOutput::Detach(SoundSource& s) { std::erase(S().sources, &s); }

}  // namespace platform
