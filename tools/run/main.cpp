// The headless runner: starts in the cover scene, taps start through the
// input system as a player would, lets "Game" load behind the progress bar,
// runs it for the asked game time and leaves through the quit path.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/device/Http.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"

namespace {
struct Options {
  double seconds = 10.0;
  double step = 1.0 / 60.0;
  bool realtime = false;
  bool json = false;
  std::string data;
};

void Usage() {
  std::fprintf(stderr,
               "usage: game-run [--seconds N] [--step S] [--realtime] [--data DIR] [--json] [--set key=value]...\n"
               "  --seconds N  game time to run \"Game\" for (default 10)\n"
               "  --step S     fixed frame step in seconds (default 1/60)\n"
               "  --realtime   pace frames to the wall clock\n"
               "  --data DIR   persistent data folder (default: data/ beside the build)\n"
               "  --json       print the summary as one JSON object\n"
               "  --set K=V    override a setting (see README)\n");
}

// A finite number > 0 (or >= 0 when zero is allowed), the whole text.
bool ParseSeconds(const char* text, bool allowZero, double& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  double v = std::strtod(text, &end);
  if (*end != '\0' || !std::isfinite(v) || v < 0 || (!allowZero && v == 0)) return false;
  out = v;
  return true;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seconds") {
      const char* v = value();
      if (!ParseSeconds(v, true, o.seconds)) {
        std::fprintf(stderr, "game-run: --seconds needs a number of seconds, got '%s'\n", v ? v : "");
        return false;
      }
    } else if (a == "--step") {
      const char* v = value();
      if (!ParseSeconds(v, false, o.step)) {
        std::fprintf(stderr, "game-run: --step needs a positive number of seconds, got '%s'\n", v ? v : "");
        return false;
      }
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--data") {
      const char* v = value();
      if (!v) return false;
      o.data = v;
    } else if (a == "--set") {
      if (!value()) return false;  // read by Settings::Load
    } else if (a.rfind("--set=", 0) == 0) {
    } else if (a == "--help" || a == "-h") {
      return false;
    } else {
      std::fprintf(stderr, "game-run: unknown option %s\n", a.c_str());
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    Usage();
    return 2;
  }
  if (opt.data.empty()) opt.data = std::string(GAME_BUILD_DIR) + "/data";
  platform::App::SetPersistentDataPath(opt.data);
  platform::Log::SetFile(platform::App::persistentDataPath() + "/game.log");
  platform::Settings::Load(argc, argv);

  content::RegisterAll();
  std::string first = platform::Scenes::FirstScene();
  if (first.empty()) {
    platform::Log::Error("game-run: content registers no scene");
    return 1;
  }
  platform::Scenes::LoadNow(first);

  // The cover gets this long to bring up "Game" before the run gives up.
  constexpr double kCoverLimit = 60.0;
  content::ScriptedPlayer player;
  // On a terminal the progress line is redrawn in place; into a file or a
  // pipe it is written as plain lines, less often.
  bool tty = isatty(fileno(stdout));
  auto wallStart = std::chrono::steady_clock::now();
  auto lastPrint = wallStart;
  auto printEvery = tty ? std::chrono::milliseconds(200) : std::chrono::milliseconds(5000);
  int64_t frames = 0;
  int exitCode = 0;
  auto progress = [&](std::chrono::steady_clock::time_point now) {
    double wall = std::chrono::duration<double>(now - wallStart).count();
    std::printf("%sgame time %8.2f s  frames %8lld  %9.0f fps%s", tty ? "\r" : "",
                platform::Time::unscaledNowPrecise, static_cast<long long>(frames), wall > 0 ? frames / wall : 0.0,
                tty ? "" : "\n");
    std::fflush(stdout);
  };
  auto due = [&] {
    if (player.gameStartedAt() < 0) return platform::Time::unscaledNowPrecise + 1e-9 < kCoverLimit;
    return platform::Time::unscaledNowPrecise + 1e-9 < player.gameStartedAt() + opt.seconds;
  };
  while (due() && !platform::Engine::finished()) {
    auto frameStart = std::chrono::steady_clock::now();
    player.BeforeFrame();
    platform::Engine::Step(static_cast<float>(opt.step));
    player.AfterFrame();
    ++frames;
    if (opt.realtime) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(opt.step));
    auto now = std::chrono::steady_clock::now();
    if (!opt.json && now - lastPrint > printEvery) {
      lastPrint = now;
      progress(now);
    }
  }
  if (player.gameStartedAt() < 0) {
    platform::Log::Errorf("game-run: \"{}\" did not come up within {} s of the cover", content::kGameScene,
                          kCoverLimit);
    exitCode = 1;
  }
  // Leave through the quit path so quit notices (and their saves) run.
  if (!platform::Engine::finished()) {
    platform::App::Quit();
    platform::Engine::Step(0.0f);
    ++frames;
  }
  // No started save or request is cut off by the process ending.
  platform::SaveWriters::JoinAll();
  platform::Http::WaitAll();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  double fps = wall > 0 ? frames / wall : 0.0;
  if (!opt.json) {
    progress(std::chrono::steady_clock::now());
    if (tty) std::printf("\n");
  }
  content::Summary summary = content::Summarize();
  if (opt.json) {
    std::printf("%s\n", content::SummaryJson(summary, platform::Time::unscaledNowPrecise, frames, fps).c_str());
  } else {
    std::printf("%s", content::SummaryText(summary, platform::Time::unscaledNowPrecise, frames, fps).c_str());
  }
  return exitCode;
}
