// The headless runner: starts in the cover scene, taps start through the
// input system as a player would, lets "Game" load behind the progress bar,
// lets the chosen world's scripted player play it until the asked game time
// or goal, and leaves through the quit path.
//
// By default a run is deterministic: a manual clock from setting `startTime`
// moves with the frame step, the shared random generator is seeded from
// `--seed` before the cover loads, and every web request is finished before
// the next frame starts. `--realtime` keeps the device clock and wall pacing.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

#include "ContentRegistry.h"
#include "RefusingPort.h"
#include "ScoreServer.h"
#include "ScriptedPlayer.h"
#include "Worlds.h"
#include "shooter/town/TownMapsContent.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitGameFailed = 1;
constexpr int kExitUsage = 2;

struct Options {
  double seconds = 10.0;
  double step = 1.0 / 60.0;
  bool realtime = false;
  bool json = false;
  bool help = false;
  std::string data;
  std::optional<std::string> world;
  std::optional<std::string> seed;
  std::optional<std::string> stage;
  std::optional<std::string> difficulty;
  bool town = false;
  std::optional<std::string> stageKind;
  std::string until;
};

void Usage(FILE* to) {
  std::fprintf(to,
               "usage: game-run [--world NAME] [--seed N] [--seconds N] [--until GOAL] [--step S] [--realtime]\n"
               "                [--stage N | --challenge N | --arena] [--difficulty D] [--town] [--data DIR] [--json]\n"
               "                [--set key=value]...\n"
               "  --world NAME  the world \"Game\" holds: city (default) or shooter (setting world)\n"
               "  --seed N      seed of the shared random generator (setting seed, default 1)\n"
               "  --seconds N   game time to run \"Game\" for (default 10)\n"
               "  --until GOAL  end as soon as the world reaches a goal it offers (or --seconds, whichever first)\n"
               "  --step S      fixed frame step in seconds (default 1/60)\n"
               "  --stage N     the shooter run's first stage (setting stage, default 1)\n"
               "  --challenge N the shooter plays challenge N, 1 to 3 (settings stageKind=challenge, stage=N)\n"
               "  --arena       the shooter plays the arena (setting stageKind=arena)\n"
               "  --difficulty D  the shooter run's difficulty, 1 to 3 (setting difficulty, default 1)\n"
               "  --town        the shooter world plays the town instead of its stages (setting town)\n"
               "  --realtime    the device clock and wall pacing instead of a deterministic run\n"
               "  --data DIR    persistent data folder (default: data/ beside the build)\n"
               "  --json        print the summary as one JSON object\n"
               "  --set K=V     override a setting (see README)\n"
               "goals by world:\n");
  for (const auto& w : content::Worlds::All()) {
    std::string goals;
    if (w.makePlayer)
      for (const auto& g : w.makePlayer()->goals()) goals += " " + g;
    std::fprintf(to, "  %-8s %s\n", w.name.c_str(), goals.empty() ? "(none yet)" : goals.c_str() + 1);
  }
  std::fprintf(to, "exit code: 0 a normal run, 1 the game logged an error or \"Game\" never came up, 2 bad usage\n");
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

bool ParseSeed(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// "yyyy-MM-ddTHH:mm:ss" (a space instead of the T is taken too), local time.
std::optional<platform::DateTime> ParseIsoTime(const std::string& text) {
  int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char sep = 0;
  int used = 0;
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7 ||
      used != 19 || (sep != 'T' && sep != ' ') || text[4] != '-' || text[7] != '-')
    return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  return platform::DateTime::TryFromParts(y, mo, d, h, mi, s);
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // The next argument, unless it is the next option.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return nullptr;
      return argv[++i];
    };
    auto needs = [&](const char* v, const char* what) {
      if (v) return true;
      std::fprintf(stderr, "game-run: %s needs %s\n", a.c_str(), what);
      return false;
    };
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
    } else if (a == "--town") {
      o.town = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--data") {
      const char* v = value();
      if (!needs(v, "a folder")) return false;
      o.data = v;
    } else if (a == "--world") {
      const char* v = value();
      if (!needs(v, "a world name")) return false;
      o.world = v;
    } else if (a == "--seed") {
      const char* v = value();
      if (!needs(v, "a whole number")) return false;
      o.seed = v;
    } else if (a == "--stage" || a == "--difficulty") {
      const char* v = value();
      int32_t n = 0;
      const bool isStage = a == "--stage";
      if (!v || !ParseSeed(v, n) || n < 1 || (!isStage && n > 3)) {
        std::fprintf(stderr, "game-run: %s needs a whole number %s, got '%s'\n", a.c_str(),
                     isStage ? "of at least 1" : "from 1 to 3", v ? v : "");
        return false;
      }
      (isStage ? o.stage : o.difficulty) = v;
    } else if (a == "--challenge") {
      const char* v = value();
      int32_t n = 0;
      if (!v || !ParseSeed(v, n) || n < 1 || n > 3) {
        std::fprintf(stderr, "game-run: --challenge needs a whole number from 1 to 3, got '%s'\n", v ? v : "");
        return false;
      }
      o.stage = v;
      o.stageKind = "challenge";
    } else if (a == "--arena") {
      o.stageKind = "arena";
    } else if (a == "--until") {
      const char* v = value();
      if (!needs(v, "a goal") || !*v) return false;
      o.until = v;
    } else if (a == "--set") {
      if (!needs(value(), "key=value")) return false;  // read by Settings::Load
    } else if (a.rfind("--set=", 0) == 0) {
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      std::fprintf(stderr, "game-run: unknown option %s\n", a.c_str());
      return false;
    }
  }
  return true;
}

int BadUsage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "game-run: %s\n", why.c_str());
  Usage(stderr);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    content::RegisterAll();
    return BadUsage("");
  }
  if (opt.help) {
    content::RegisterAll();
    Usage(stdout);
    return kExitOk;
  }
  if (opt.data.empty()) opt.data = std::string(GAME_BUILD_DIR) + "/data";
  platform::App::SetPersistentDataPath(opt.data);
  platform::Log::SetFile(platform::App::persistentDataPath() + "/game.log");
  platform::Settings::Load(argc, argv);
  // The options win over every other source of their settings.
  if (opt.world) platform::Settings::Set(platform::Settings::kWorld, *opt.world);
  if (opt.seed) platform::Settings::Set(platform::Settings::kSeed, *opt.seed);
  if (opt.stage) platform::Settings::Set(platform::Settings::kStage, *opt.stage);
  if (opt.difficulty) platform::Settings::Set(platform::Settings::kDifficulty, *opt.difficulty);
  if (opt.town) platform::Settings::Set(content::kTownSetting, "true");
  if (opt.stageKind) platform::Settings::Set(platform::Settings::kStageKind, *opt.stageKind);

  content::RegisterAll();
  const std::string worldName = platform::Settings::Get(platform::Settings::kWorld);
  const content::WorldEntry* world = content::Worlds::Chosen();
  if (!world) return BadUsage(fmt::format("no world '{}' (worlds: {})", worldName, content::Worlds::Names()));
  int32_t seed = 0;
  const std::string seedText = platform::Settings::Get(platform::Settings::kSeed);
  if (!ParseSeed(seedText, seed)) return BadUsage(fmt::format("the seed must be a whole number, got '{}'", seedText));
  const std::string startText = platform::Settings::Get(platform::Settings::kStartTime);
  std::optional<platform::DateTime> start = ParseIsoTime(startText);
  if (!opt.realtime && !start)
    return BadUsage(fmt::format("startTime must read like 2026-01-01T09:00:00, got '{}'", startText));
  std::unique_ptr<content::WorldPlayer> worldPlayer =
      world->makePlayer ? world->makePlayer() : std::make_unique<content::WorldPlayer>();
  if (!opt.until.empty()) {
    std::string why;
    if (!worldPlayer->SetGoal(opt.until, why))
      return BadUsage(fmt::format("--until {}: the {} world: {}", opt.until, world->name, why));
  }

  // The score server: in-process on a loopback port, its store in the data
  // folder, unless a remote one is named by scoreServerUrl. When it cannot
  // start (an unwritable, full, locked or newer store), the game plays
  // offline: it talks to a port that refuses, as to a server that is down.
  std::unique_ptr<scoreserver::ScoreServer> scoreServer;
  std::unique_ptr<scoreserver::RefusingPort> offline;
  const std::string serverMode = platform::Settings::Get(platform::Settings::kScoreServer);
  if (serverMode == "embedded") {
    std::string why;
    scoreServer = scoreserver::ScoreServer::StartEmbedded(platform::App::persistentDataPath(), why);
    if (scoreServer) {
      platform::Settings::Set(platform::Settings::kScoreServerUrl, scoreServer->BaseUrl());
    } else {
      platform::Log::Errorf("game-run: the embedded score server did not start: {}; the game plays offline", why);
      offline = std::make_unique<scoreserver::RefusingPort>();
      platform::Settings::Set(platform::Settings::kScoreServerUrl,
                              offline->port() > 0 ? offline->BaseUrl() : std::string("http://127.0.0.1:1/pelmo/"));
    }
  } else if (serverMode != "remote") {
    return BadUsage(fmt::format("scoreServer must be embedded or remote, got '{}'", serverMode));
  }

  std::string first = platform::Scenes::FirstScene();
  if (first.empty()) {
    platform::Log::Error("game-run: content registers no scene");
    return kExitGameFailed;
  }
  std::shared_ptr<platform::ManualClock> clock;
  if (!opt.realtime) clock = platform::Clock::UseManual(*start);
  platform::Random::Seed(seed);
  platform::Scenes::LoadNow(first);

  // The cover gets this long to bring up "Game" before the run gives up.
  constexpr double kCoverLimit = 60.0;
  content::ScriptedPlayer player(0.5, std::move(worldPlayer));
  // On a terminal the progress line is redrawn in place; into a file or a
  // pipe it is written as plain lines, less often.
  bool tty = isatty(fileno(stdout));
  auto wallStart = std::chrono::steady_clock::now();
  auto lastPrint = wallStart;
  auto printEvery = tty ? std::chrono::milliseconds(200) : std::chrono::milliseconds(5000);
  int64_t frames = 0;
  auto progress = [&](std::chrono::steady_clock::time_point now) {
    double wall = std::chrono::duration<double>(now - wallStart).count();
    std::printf("%sgame time %8.2f s  frames %8lld  %9.0f fps%s", tty ? "\r" : "",
                platform::Time::unscaledNowPrecise, static_cast<long long>(frames), wall > 0 ? frames / wall : 0.0,
                tty ? "" : "\n");
    std::fflush(stdout);
  };
  const float step = static_cast<float>(opt.step);
  const int64_t startTicks = start ? start->Ticks() : 0;
  std::string stopReason;
  for (;;) {
    const double now = platform::Time::unscaledNowPrecise + 1e-9;
    if (platform::Engine::finished()) {
      stopReason = "quit";
      break;
    }
    if (player.gameStartedAt() < 0) {
      if (now >= kCoverLimit) {
        stopReason = "no game";
        break;
      }
    } else if (player.done()) {
      stopReason = "until";
      break;
    } else if (now >= player.gameStartedAt() + opt.seconds) {
      stopReason = "seconds";
      break;
    }
    auto frameStart = std::chrono::steady_clock::now();
    if (clock) {
      // The clock reads the frame's own time while the frame runs, in whole
      // ticks of the summed steps, so it never drifts from the frame time.
      const double frameTime = platform::Time::unscaledNowPrecise + double(step);
      const int64_t target = startTicks + std::llround(frameTime * double(platform::Duration::kTicksPerSecond));
      clock->Advance(platform::Duration::FromTicks(target - clock->SteadyNow().Ticks()));
    }
    player.BeforeFrame();
    platform::Engine::Step(step);
    // A reply lands in the frame after its request, whatever the machine's speed.
    if (!opt.realtime) platform::Http::WaitAll();
    player.AfterFrame();
    ++frames;
    if (opt.realtime) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(opt.step));
    auto wallNow = std::chrono::steady_clock::now();
    if (!opt.json && wallNow - lastPrint > printEvery) {
      lastPrint = wallNow;
      progress(wallNow);
    }
  }
  int exitCode = kExitOk;
  if (player.gameStartedAt() < 0) {
    platform::Log::Errorf("game-run: \"{}\" did not come up within {} s of the cover", content::kGameScene,
                          kCoverLimit);
    exitCode = kExitGameFailed;
  }
  // Leave through the quit path so quit notices (and their saves) run.
  if (!platform::Engine::finished()) {
    platform::App::Quit();
    platform::Engine::Step(0.0f);
    ++frames;
  }
  // No started save or request is cut off by the process ending; every
  // request ends by its deadline, so this wait is bounded.
  platform::SaveWriters::JoinAll();
  platform::Http::WaitAll();
  if (scoreServer) scoreServer->Stop();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (!opt.json) {
    progress(std::chrono::steady_clock::now());
    if (tty) std::printf("\n");
  }
  content::Summary summary = content::Summarize();
  summary.world = world->name;
  summary.seed = seed;
  summary.realtime = opt.realtime;
  summary.startTime = opt.realtime ? std::string() : startText;
  summary.stopReason = stopReason;
  summary.until = opt.until;
  if (player.world()) summary.worldLines = player.world()->SummaryLines();
  summary.gameSeconds = platform::Time::unscaledNowPrecise;
  summary.frames = frames;
  summary.framesPerSecond = wall > 0 ? frames / wall : 0.0;
  if (summary.errorsLogged > 0) exitCode = kExitGameFailed;
  std::printf("%s", (opt.json ? content::SummaryJson(summary) + "\n" : content::SummaryText(summary)).c_str());
  return exitCode;
}
