// The headless runner: starts in the cover scene, taps start through the
// input system as a player would, lets "Game" load behind the progress bar,
// lets the chosen world's scripted player play it until the asked game time
// or goal, and leaves through the quit path.
//
// By default a run is deterministic: a manual clock from setting `startTime`
// moves with the frame step, the shared random generator is seeded from
// `--seed` before the cover loads, and every web request is finished before
// the next frame starts. `--realtime` keeps the device clock and wall pacing.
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

#include "ContentRegistry.h"
#include "GameRun.h"
#include "ShooterPlayer.h"
#include "TownPlayer.h"
#include "Worlds.h"
#include "shooter/DeveloperTestScene.h"
#include "shooter/town/TownMapsContent.h"
#include "shooter/town/TownStartContent.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"

namespace {

constexpr int kExitOk = 0;
// Returned both when Begin fails, before a frame was played and without a summary, and after a
// full run that never reached "Game" or logged an error.
constexpr int kExitGameFailed = 1;
constexpr int kExitUsage = 2;

// What the command line asked for, before it becomes settings. An optional left empty means the
// option was absent, so main leaves that setting as Settings::Load found it; the flags likewise
// only ever switch a setting on. `seconds`, `step`, `realtime` and `until` are no settings and go
// to GameRun::Begin directly.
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
  bool declineViews = false;
  bool cityView = false;
  bool shotgun = false;
  bool testRoom = false;
  std::optional<std::string> mission;
  std::optional<std::string> stageKind;
  std::optional<std::string> watchBoss;
  std::string until;
};

// Prints the options, then one line of goals per registered world. The worlds come from the
// registry, so the content must be registered before this is called, or the goal list has nothing
// to show.
void Usage(FILE* to) {
  std::fprintf(to,
               "usage: game-run [--world NAME] [--seed N] [--seconds N] [--until GOAL] [--step S] [--realtime]\n"
               "                [--stage N | --challenge N | --arena] [--difficulty D] [--town | --test-room]\n"
               "                [--mission ID] [--decline-views] [--city-view] [--watch-boss S] [--shotgun]\n"
               "                [--data DIR] [--json] [--set key=value]...\n"
               "  --world NAME  the world \"Game\" holds: city (default) or shooter (setting world)\n"
               "  --seed N      seed of the shared random generator (setting seed, default 1)\n"
               "  --seconds N   game time to run \"Game\" for (default 10)\n"
               "  --until GOAL  end as soon as the world reaches a goal it offers (or --seconds, whichever first)\n"
               "  --step S      fixed frame step in seconds (default 1/60)\n"
               "  --stage N     the shooter run's first stage (setting stage, default 1); a developer option\n"
               "                beyond the profile's floor: a stage the world map does not offer yet is\n"
               "                set up directly instead of through the map's taps\n"
               "  --challenge N the shooter plays challenge N, 1 to 3 (settings stageKind=challenge, stage=N)\n"
               "  --arena       the shooter plays the arena (setting stageKind=arena)\n"
               "  --difficulty D  the shooter run's difficulty, 1 to 3 (setting difficulty, default 1); the map\n"
               "                offers it for challenges (its stages play at 1) and to --stage beyond the floor\n"
               "  --town        the shooter world plays the town instead of its stages (setting town)\n"
               "  --test-room   the shooter world opens in the developers' test room instead of the base room\n"
               "                (setting testRoom); a developer option: the room's player levels and equips its\n"
               "                test guns, starts the stage --stage names (default 1) and plays it; its goal\n"
               "                \"played\" ends the run once that stage was left\n"
               "  --mission ID  the town run starts at mission ID, with the town it is dealt to open and the\n"
               "                player there, the tutorials done (setting mission; implies --town); a developer\n"
               "                option: ID 1 to 9999 drops the missions before it, a map boss 10011 to 10103\n"
               "                (10000 + 10 x town + building 1 to 3) owns the buildings before the one it guards\n"
               "  --decline-views  the town player declines the opening's offer of the camera effects instead\n"
               "                of taking it (setting declineViews; implies --town)\n"
               "  --city-view   the town player leaves the options' city view on from its look at the options\n"
               "                until a map screen five minutes later, where it switches it off (setting cityView;\n"
               "                implies --town)\n"
               "  --watch-boss S  the stage player, as a car's gunner, holds fire at a boss for its first S\n"
               "                seconds (1 to 600), ducked, watching its attacks (setting watchBoss; default 0: it\n"
               "                fires at once)\n"
               "  --shotgun     the stage player buys the first shotgun its level opens, wears it in its weaker\n"
               "                gun slot and keeps it there (setting shotgun); in a fight it takes the worn\n"
               "                gun that lands more at the target's distance, the shotgun close by\n"
               "  --realtime    the device clock and wall pacing instead of a deterministic run\n"
               "  --data DIR    persistent data folder (default: data/ beside the build)\n"
               "  --json        print the summary as one JSON object\n"
               "  --set K=V     override a setting (see README)\n"
               "goals by world:\n");
  for (const auto& w : content::Worlds::All()) {
    std::string goals;
    // A world without a player factory keeps an empty list and is shown as "(none yet)".
    if (w.makePlayer)
      for (const auto& g : w.makePlayer()->goals()) goals += " " + g;
    // Each goal was appended with a space before it, so the + 1 skips the first space: " a b"
    // prints as "a b".
    std::fprintf(to, "  %-8s %s\n", w.name.c_str(), goals.empty() ? "(none yet)" : goals.c_str() + 1);
  }
  std::fprintf(to, "exit code: 0 a normal run, 1 the game logged an error or \"Game\" never came up, 2 bad usage\n");
}

// A finite number > 0 (or >= 0 when zero is allowed), the whole text.
bool ParseSeconds(const char* text, bool allowZero, double& out) {
  // A missing value arrives here as null, so callers can pass the result of value() straight in.
  if (!text || !*text) return false;
  char* end = nullptr;
  double v = std::strtod(text, &end);
  // strtod stops at the first character it can't use, so "10s" leaves `end` on the "s" and is
  // refused. It also reads "inf" and "nan" as numbers, which is why the finite check is needed.
  // `out` keeps its old value on failure.
  if (*end != '\0' || !std::isfinite(v) || v < 0 || (!allowZero && v == 0)) return false;
  out = v;
  return true;
}

// A normal mission id or a map boss's: 10000 + 10 x town (1 to 10) + building (1 to 3).
bool MissionId(int32_t id) {
  // The division below splits a boss id into its parts: 10023 gives 23, so town 2 and building 3.
  // 10103 gives town 10 and building 3, the highest id accepted, while 10020 fails because its
  // building is 0.
  if (id >= 1 && id <= 9999) return true;
  const int32_t town = (id - 10000) / 10, building = (id - 10000) % 10;
  return id > 10000 && town >= 1 && town <= 10 && building >= 1 && building <= 3;
}

// Fills `o` from left to right, so a repeated option's last value wins. False means the command
// line is unusable, with `o` possibly half filled; main then prints the usage and runs nothing.
// Nothing here touches the settings, which are not loaded yet.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // The next argument, unless it is the next option.
    auto value = [&]() -> const char* {
      // Only a double dash marks the next option, so "--seed -5" takes -5 as its value, while
      // "--data --json" yields null and leaves --json to be parsed on its own.
      if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return nullptr;
      // Moves the loop's own index, so the value is not parsed again as an option. Call it once
      // per option: a second call would swallow another argument.
      return argv[++i];
    };
    auto needs = [&](const char* v, const char* what) {
      if (v) return true;
      std::fprintf(stderr, "game-run: %s needs %s\n", a.c_str(), what);
      return false;
    };
    if (a == "--seconds") {
      const char* v = value();
      // Zero is allowed here but not for --step, where a zero frame step would never move the
      // manual clock forward.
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
    } else if (a == "--decline-views") {
      // The flag means something to the town player only, so it brings the town with it;
      // --city-view and --mission do the same.
      o.declineViews = o.town = true;
    } else if (a == "--city-view") {
      o.cityView = o.town = true;
    } else if (a == "--shotgun") {
      o.shotgun = true;
    } else if (a == "--test-room") {
      o.testRoom = true;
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
      // Kept as text without a number check: GameRun::Begin checks the seed setting, which covers
      // a seed from any other source as well.
      o.seed = v;
    } else if (a == "--stage" || a == "--difficulty") {
      const char* v = value();
      int32_t n = 0;
      const bool isStage = a == "--stage";
      // ParseWhole runs before `n` is compared, so the range is tested on a parsed number only. A
      // stage has no upper limit here; a difficulty stops at 3.
      if (!v || !content::GameRun::ParseWhole(v, n) || n < 1 || (!isStage && n > 3)) {
        std::fprintf(stderr, "game-run: %s needs a whole number %s, got '%s'\n", a.c_str(),
                     isStage ? "of at least 1" : "from 1 to 3", v ? v : "");
        return false;
      }
      (isStage ? o.stage : o.difficulty) = v;
    } else if (a == "--mission") {
      const char* v = value();
      int32_t n = 0;
      if (!v || !content::GameRun::ParseWhole(v, n) || !MissionId(n)) {
        std::fprintf(stderr,
                     "game-run: --mission needs a mission id, 1 to 9999 or a map boss 10011 to 10103 ending in 1 "
                     "to 3, got '%s'\n",
                     v ? v : "");
        return false;
      }
      // The checked text is stored, not `n`, because settings are set as strings.
      o.mission = v;
      o.town = true;
    } else if (a == "--watch-boss") {
      const char* v = value();
      int32_t n = 0;
      // The upper limit comes from ShooterPlayer, and the message prints the same constant, so the
      // two can't drift apart.
      if (!v || !content::GameRun::ParseWhole(v, n) || n < 1 || n > content::ShooterPlayer::kWatchBossMost) {
        std::fprintf(stderr, "game-run: --watch-boss needs a whole number of seconds from 1 to %d, got '%s'\n",
                     content::ShooterPlayer::kWatchBossMost, v ? v : "");
        return false;
      }
      o.watchBoss = v;
    } else if (a == "--challenge") {
      const char* v = value();
      int32_t n = 0;
      if (!v || !content::GameRun::ParseWhole(v, n) || n < 1 || n > 3) {
        std::fprintf(stderr, "game-run: --challenge needs a whole number from 1 to 3, got '%s'\n", v ? v : "");
        return false;
      }
      // Shares the `stage` field with --stage, so whichever of the two comes later sets the
      // number. A --stage after --challenge 2 still leaves the kind at "challenge", and its number
      // is then held to no limit of 3 here.
      o.stage = v;
      o.stageKind = "challenge";
    } else if (a == "--arena") {
      o.stageKind = "arena";
    } else if (a == "--until") {
      const char* v = value();
      if (!needs(v, "a goal") || !*v) return false;
      o.until = v;
    } else if (a == "--set") {
      // Only steps over the pair so that it isn't reported as an unknown option. Its form is not
      // looked at here.
      if (!needs(value(), "key=value")) return false;  // read by Settings::Load
    } else if (a.rfind("--set=", 0) == 0) {
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      std::fprintf(stderr, "game-run: unknown option %s\n", a.c_str());
      return false;
    }
  }
  // Checked after the loop so the order of the options doesn't matter. It also catches a town that
  // was only implied, as in "--test-room --mission 5".
  if (o.testRoom && (o.town || o.stageKind)) {
    std::fprintf(stderr, "game-run: --test-room plays a stage of its own; it goes with neither --town, --challenge nor --arena\n");
    return false;
  }
  return true;
}

// An empty `why` prints the usage alone, for a failed Parse. A reason from GameRun::Begin is
// printed first.
int BadUsage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "game-run: %s\n", why.c_str());
  Usage(stderr);
  return kExitUsage;
}

}  // namespace

// Turns the options into settings, begins the run, plays frames until GameRun says it is over,
// then finishes and reports. The order of the setup matters: data path, log file, loaded settings,
// option overrides, and only then Begin, which reads the result.
int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    // Usage lists the registered worlds, and on this path GameRun::Begin, which otherwise
    // registers the content, is never reached. The help path needs the same call.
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
  // The path is read back from App, so it has to be set first. Opening the log before the settings
  // are loaded lets it take messages from the loading too.
  platform::Log::SetFile(platform::App::persistentDataPath() + "/game.log");
  platform::Settings::Load(argc, argv);
  // The options win over every other source of their settings.
  if (opt.world) platform::Settings::Set(platform::Settings::kWorld, *opt.world);
  // Each optional is tested before it is written, so an absent --seed keeps a seed given by --set
  // or another source that Settings::Load read.
  if (opt.seed) platform::Settings::Set(platform::Settings::kSeed, *opt.seed);
  if (opt.stage) platform::Settings::Set(platform::Settings::kStage, *opt.stage);
  if (opt.difficulty) platform::Settings::Set(platform::Settings::kDifficulty, *opt.difficulty);
  if (opt.town) platform::Settings::Set(content::kTownSetting, "true");
  if (opt.declineViews) platform::Settings::Set(content::TownPlayer::kDeclineViewsSetting, "true");
  if (opt.cityView) platform::Settings::Set(content::TownPlayer::kCityViewSetting, "true");
  if (opt.shotgun) platform::Settings::Set(content::ShooterPlayer::kShotgunSetting, "true");
  if (opt.testRoom) platform::Settings::Set(content::kTestRoomSetting, "true");
  if (opt.mission) platform::Settings::Set(content::kMissionSetting, *opt.mission);
  if (opt.stageKind) platform::Settings::Set(platform::Settings::kStageKind, *opt.stageKind);
  if (opt.watchBoss) platform::Settings::Set(content::ShooterPlayer::kWatchBossSetting, *opt.watchBoss);
  // The headless device reports the language the settings name.
  platform::App::systemLanguage = platform::Settings::Get("systemLanguage");

  content::GameRun run;
  std::string why;
  const content::GameRun::Start started =
      run.Begin({.seconds = opt.seconds, .step = opt.step, .realtime = opt.realtime, .until = opt.until}, why);
  // Begin has registered the content by now, so the usage can list the goals. A Failed start needs
  // no message here because Begin has logged it as an error.
  if (started == content::GameRun::Start::BadUsage) return BadUsage(why);
  if (started == content::GameRun::Start::Failed) return kExitGameFailed;

  // On a terminal the progress line is redrawn in place; into a file or a
  // pipe it is written as plain lines, less often.
  bool tty = isatty(fileno(stdout));
  // Taken after Begin, so loading the first scene doesn't lower the reported frames per second.
  auto wallStart = std::chrono::steady_clock::now();
  auto lastPrint = wallStart;
  auto printEvery = tty ? std::chrono::milliseconds(200) : std::chrono::milliseconds(5000);
  auto progress = [&](std::chrono::steady_clock::time_point now) {
    double wall = std::chrono::duration<double>(now - wallStart).count();
    const auto frames = static_cast<long long>(run.frames());
    // The carriage return goes back to the start of the line, and the padded fields keep its
    // length steady so a redraw covers the last one. The wall time is tested for zero before
    // dividing.
    std::printf("%sgame time %8.2f s  frames %8lld  %9.0f fps%s", tty ? "\r" : "",
                platform::Time::unscaledNowPrecise, frames, wall > 0 ? double(frames) / wall : 0.0,
                tty ? "" : "\n");
    // A line without a newline can stay in the stdout buffer on a terminal, so it is flushed to
    // show at once.
    std::fflush(stdout);
  };
  // A long run's text form tells how far it got once a game hour.
  constexpr double kHour = 3600;
  // Counted in game time since "Game" came up, so the time on the cover doesn't count. The value
  // is also the hour being reported: at 7200 the line says "hour 2".
  double nextHour = kHour;
  for (;;) {
    auto frameStart = std::chrono::steady_clock::now();
    // The call that ends the run plays no frame, so it leaves before the pacing sleep and the
    // progress print.
    if (!run.Frame()) break;
    if (!opt.json && run.gameSeconds() >= nextHour) {
      const content::WorldPlayer* world = run.player() ? run.player()->world() : nullptr;
      const std::string line = world ? world->ProgressLine() : std::string();
      if (!line.empty()) {
        std::printf("%shour %d: %s\n", tty ? "\r" : "", static_cast<int>(nextHour / kHour), line.c_str());
        std::fflush(stdout);
      }
      // Moves on even when the world had no line to give, so an empty hour is passed over instead
      // of asked for again on each frame.
      nextHour += kHour;
    }
    // Sleeps until one step after the frame began, not for a whole step after its work: at 1/60 s,
    // a frame that took 10 ms sleeps about 6.7 ms. A frame that overran doesn't sleep, and the
    // lost time is not caught up.
    if (opt.realtime) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(opt.step));
    auto wallNow = std::chrono::steady_clock::now();
    // JSON mode prints neither progress nor hour lines, so this program writes only the one object
    // to stdout.
    if (!opt.json && wallNow - lastPrint > printEvery) {
      lastPrint = wallNow;
      progress(wallNow);
    }
  }
  // Must come before the summary: it leaves through the quit path and waits for saves and
  // requests, and errors logged meanwhile have to count in the exit code. Its time is part of
  // `wall`.
  run.Finish();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (!opt.json) {
    progress(std::chrono::steady_clock::now());
    if (tty) std::printf("\n");
  }
  const content::Summary summary = run.Summarize(wall);
  // Reaching "Game" is enough for a normal exit, whether or not the goal of --until was met; a
  // single logged error overrides it.
  int exitCode = run.inGame() ? kExitOk : kExitGameFailed;
  if (summary.errorsLogged > 0) exitCode = kExitGameFailed;
  std::printf("%s", (opt.json ? content::SummaryJson(summary) + "\n" : content::SummaryText(summary)).c_str());
  return exitCode;
}
