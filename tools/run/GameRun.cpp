#include "GameRun.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include <fmt/format.h>

#include "RefusingPort.h"
#include "ScoreServer.h"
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
#include "platform/nav/NavMesh.h"

namespace content {

namespace {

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

}  // namespace

bool GameRun::ParseWhole(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

GameRun::GameRun() = default;

GameRun::~GameRun() = default;

GameRun::Start GameRun::Begin(const Options& options, std::string& why) {
  options_ = options;
  // A run starts from a fresh engine: one played before it in this process
  // (a benchmark's repetitions) leaves its objects, its clock time and its
  // finished quit behind, and the cover would never get a frame.
  platform::Engine::Reset();
  content::RegisterAll();
  platform::NavMesh::SetBakedFolder(GAME_NAV_MESH_DIR);
  const std::string worldName = platform::Settings::Get(platform::Settings::kWorld);
  world_ = Worlds::Chosen();
  if (!world_) {
    why = fmt::format("no world '{}' (worlds: {})", worldName, Worlds::Names());
    return Start::BadUsage;
  }
  const std::string seedText = platform::Settings::Get(platform::Settings::kSeed);
  if (!ParseWhole(seedText, seed_)) {
    why = fmt::format("the seed must be a whole number, got '{}'", seedText);
    return Start::BadUsage;
  }
  startText_ = platform::Settings::Get(platform::Settings::kStartTime);
  std::optional<platform::DateTime> start = ParseIsoTime(startText_);
  if (!options_.realtime && !start) {
    why = fmt::format("startTime must read like 2026-01-01T09:00:00, got '{}'", startText_);
    return Start::BadUsage;
  }
  std::unique_ptr<WorldPlayer> worldPlayer =
      world_->makePlayer ? world_->makePlayer() : std::make_unique<WorldPlayer>();
  if (!options_.until.empty()) {
    std::string goalWhy;
    if (!worldPlayer->SetGoal(options_.until, goalWhy)) {
      why = fmt::format("--until {}: the {} world: {}", options_.until, world_->name, goalWhy);
      return Start::BadUsage;
    }
  }

  // The score server: in-process on a loopback port, its store in the data
  // folder, unless a remote one is named by scoreServerUrl. When it cannot
  // start (an unwritable, full, locked or newer store), the game plays
  // offline: it talks to a port that refuses, as to a server that is down.
  const std::string serverMode = platform::Settings::Get(platform::Settings::kScoreServer);
  if (serverMode == "embedded") {
    std::string serverWhy;
    scoreServer_ = scoreserver::ScoreServer::StartEmbedded(platform::App::persistentDataPath(), serverWhy);
    if (scoreServer_) {
      platform::Settings::Set(platform::Settings::kScoreServerUrl, scoreServer_->BaseUrl());
    } else {
      platform::Log::Errorf("game-run: the embedded score server did not start: {}; the game plays offline",
                            serverWhy);
      offline_ = std::make_unique<scoreserver::RefusingPort>();
      platform::Settings::Set(platform::Settings::kScoreServerUrl,
                              offline_->port() > 0 ? offline_->BaseUrl() : std::string("http://127.0.0.1:1/pelmo/"));
    }
  } else if (serverMode != "remote") {
    why = fmt::format("scoreServer must be embedded or remote, got '{}'", serverMode);
    return Start::BadUsage;
  }

  const std::string first = platform::Scenes::FirstScene();
  if (first.empty()) {
    why = "content registers no scene";
    platform::Log::Errorf("game-run: {}", why);
    return Start::Failed;
  }
  if (!options_.realtime) clock_ = platform::Clock::UseManual(*start);
  startTicks_ = start ? start->Ticks() : 0;
  platform::Random::Seed(seed_);
  platform::Scenes::LoadNow(first);
  player_ = std::make_unique<ScriptedPlayer>(0.5, std::move(worldPlayer));
  return Start::Ok;
}

double GameRun::gameSeconds() const {
  return inGame() ? platform::Time::unscaledNowPrecise - player_->gameStartedAt() : 0.0;
}

bool GameRun::Frame() {
  if (!player_ || !stopReason_.empty()) return false;
  const double now = platform::Time::unscaledNowPrecise + 1e-9;
  if (platform::Engine::finished()) {
    stopReason_ = "quit";
  } else if (player_->gameStartedAt() < 0) {
    if (now >= kCoverLimit) stopReason_ = "no game";
  } else if (player_->done()) {
    stopReason_ = "until";
  } else if (now >= player_->gameStartedAt() + options_.seconds) {
    stopReason_ = "seconds";
  }
  if (!stopReason_.empty()) return false;
  const float step = static_cast<float>(options_.step);
  if (clock_) {
    // The clock reads the frame's own time while the frame runs, in whole
    // ticks of the summed steps, so it never drifts from the frame time.
    const double frameTime = platform::Time::unscaledNowPrecise + double(step);
    const int64_t target = startTicks_ + std::llround(frameTime * double(platform::Duration::kTicksPerSecond));
    clock_->Advance(platform::Duration::FromTicks(target - clock_->SteadyNow().Ticks()));
  }
  player_->BeforeFrame();
  platform::Engine::Step(step);
  // A reply lands in the frame after its request, whatever the machine's speed.
  if (!options_.realtime && timeReplyWaits_) {
    const auto waitFrom = std::chrono::steady_clock::now();
    platform::Http::WaitAll();
    replyWait_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - waitFrom).count();
  } else if (!options_.realtime) {
    platform::Http::WaitAll();
  }
  player_->AfterFrame();
  ++frames_;
  return true;
}

void GameRun::Finish() {
  if (finished_ || !player_) return;
  finished_ = true;
  if (player_->gameStartedAt() < 0)
    platform::Log::Errorf("game-run: \"{}\" did not come up within {} s of the cover", kGameScene, kCoverLimit);
  // Leave through the quit path so quit notices (and their saves) run.
  if (!platform::Engine::finished()) {
    platform::App::Quit();
    platform::Engine::Step(0.0f);
    ++frames_;
  }
  // No started save or request is cut off by the process ending; every
  // request ends by its deadline, so this wait is bounded.
  platform::SaveWriters::JoinAll();
  platform::Http::WaitAll();
  if (scoreServer_) scoreServer_->Stop();
}

Summary GameRun::Summarize(double wallSeconds) const {
  Summary summary = content::Summarize();
  if (world_) summary.world = world_->name;
  summary.seed = seed_;
  summary.realtime = options_.realtime;
  summary.startTime = options_.realtime ? std::string() : startText_;
  summary.stopReason = stopReason_;
  summary.until = options_.until;
  if (player_ && player_->world()) summary.worldLines = player_->world()->SummaryLines();
  summary.gameSeconds = platform::Time::unscaledNowPrecise;
  summary.frames = frames_;
  summary.framesPerSecond = wallSeconds > 0 ? double(frames_) / wallSeconds : 0.0;
  return summary;
}

}  // namespace content
