#pragma once
// The headless sound output: what would have been heard. Every start and
// stop of a clip on a SoundSource is recorded with the clip, the source's
// object name, the volume and the game time, for tests and the runner's
// summary. Engine::Reset clears the record.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class SoundSource;

struct SoundEvent {
  enum class Kind { Start, Stop };
  Kind kind = Kind::Start;
  std::string clip;
  std::string source;        // name of the source's object
  float volume = 0.0f;       // the source's volume times a one-shot's scale
  float heardVolume = 0.0f;  // after master volume, mute and distance
  double time = 0.0;         // game time (Time::now)
  int64_t frame = 0;
  bool oneShot = false;
  bool loop = false;
  std::string reason;        // for a stop: "ended", "stopped", "replaced", "switched off"
};

struct SoundOutput {
  // The latest events, oldest first (the oldest are dropped past kMaxEvents).
  static const std::vector<SoundEvent>& Events();
  static constexpr size_t kMaxEvents = 20000;
  // Starts since the last reset, in all or of one clip (never dropped).
  static int64_t PlayedCount();
  static int64_t PlayedCount(std::string_view clip);
  // Starts per clip name, in name order (for the runner's summary).
  static std::vector<std::pair<std::string, int64_t>> PlayedCounts();
  static std::vector<SoundEvent> StartsOf(std::string_view clip);
  // Clips sounding now, one entry per voice (clip name).
  static std::vector<std::string> Playing();
  static void Clear();

  // Engine side.
  static void Record(SoundEvent e);
  static void Attach(SoundSource& s);
  static void Detach(SoundSource& s);
};

}  // namespace platform
