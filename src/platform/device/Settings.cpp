/*
 * Keeps explicitly set values as text in one mutex-guarded map and falls back to a fixed table of
 * defaults when a key has none. The file, the environment and the command line all end in Set,
 * where a later write replaces an earlier one, so the call order in Load decides which source
 * wins. Reads go through Get, and the typed getters parse its text anew on each call, so a changed
 * value is seen by the next read.
 */
#include "platform/device/Settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/core/App.h"

namespace platform {

namespace {

struct State {
  std::mutex mutex;
  // The transparent std::less<> lets Get look up a string_view without building a std::string
  // first.
  std::map<std::string, std::string, std::less<>> values;  // set values only; defaults come from Known()
};
State& S() {
  static State s;
  return s;
}

// Returns a pointer into the static table of Known(), which stays valid after the call, or null
// for a key that is not listed.
const Settings::Entry* Find(std::string_view key) {
  for (const auto& e : Settings::Known())
    if (e.key == key) return &e;
  return nullptr;
}

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// "key=value"; false for text without "=" or with an empty key.
bool SplitPair(std::string_view text, std::string_view& key, std::string_view& value) {
  size_t eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(text.substr(0, eq));
  value = Trim(text.substr(eq + 1));
  return !key.empty();
}

// Without a dot, find gives npos and substr returns the key whole, so the second Find changes
// nothing. An unknown key is still stored; the warning gives the key and its source but not the
// value.
void SetFrom(std::string_view key, std::string_view value, std::string_view where) {
  // "known.suffix" refines a known setting (e.g. adsVideoReady.rewardedVideo).
  if (!Find(key) && !Find(key.substr(0, key.find('.')))) Log::Warningf("Settings: unknown setting '{}' from {}", key, where);
  Settings::Set(key, value);
}

std::string Shown(std::string_view key, std::string_view value) {
  return Settings::IsSecret(key) ? std::string("(hidden)") : std::string(value);
}

}  // namespace

// Built once on first use and not changed afterwards, so it is read without the mutex. The entries
// hold views of string literals and constants, which live as long as the program.
const std::vector<Settings::Entry>& Settings::Known() {
  static const std::vector<Entry> known = {
      {kSaveGameKey, "Wq7uHb4Ucv9Qhd9Dvu3W", true, "password of the encrypted save files"},
      {kScoreServerUrl, "http://127.0.0.1:8085/pelmo/", true, "score server base address (scheme, host, \"pelmo/\")"},
      {kScoreSigningKey, "Tq7xV3m", true, "salt mixed into score signatures"},
      {kServerIdentity, "735201", false, "number the score server's network check answers"},
      {kScoreServer, "embedded", false,
       "the runner's score server: embedded (in-process on a loopback port) or remote (scoreServerUrl as given)"},
      {kStorePageUrl, "market://details?id=com.streetshooter.game", false, "the application's store page"},
      {kAdsGameId, "1418022", false, "game id given to the video ads service"},
      {kAdsTestMode, "true", false, "video ads service in test mode"},
      {kAdsVideoReady, "true", false, "ads stand-in: whether a video is ready"},
      {kAdsResult, "finished", false, "ads stand-in: result of a shown video (finished, skipped, failed)"},
      {kHttpConnectTimeout, "5", false, "HTTP connect time-out in seconds"},
      {kHttpReadTimeout, "10", false, "HTTP read time-out in seconds"},
      {kHttpMaxReplyBytes, "1048576", false, "largest HTTP reply body accepted, in bytes"},
      {kHttpCaFile, "", false, "PEM file of certificates trusted for https (empty: the system's store)"},
      {kHttpDeadline, "0", false, "longest a whole HTTP request may take, in seconds (0: connect + read time-outs)"},
      {kWorld, "city", false, "the world \"Game\" holds: city or shooter"},
      {kSeed, "1", false, "seed of the shared random generator for a run"},
      {kStartTime, "2026-01-01T09:00:00", false, "local time a deterministic run's clock starts at (ISO)"},
      {kStage, "1", false, "the stage a shooter run plays first (the next ones follow it)"},
      {kDifficulty, "1", false, "the shooter run's difficulty: 1, 2 or 3"},
      {kStageKind, "map", false,
       "what a shooter run plays: map (world-map stages from stage on), challenge (challenge number stage, 1 to 3) "
       "or arena"},
      {"systemLanguage", "English", false,  // read by the runner, which stands in for the device
       "the device's language, read where no language was chosen yet: English, ChineseTraditional, "
       "ChineseSimplified, Chinese or another name (the game's fallback)"},
  };
  return known;
}

void Settings::Reset() {
  std::lock_guard lock(S().mutex);
  S().values.clear();
}

// The steps run from weakest to strongest source; swapping two of them would swap their
// precedence. Reset comes first so that nothing from an earlier Load remains. Each step locks for
// itself, so no lock may be held around them here.
void Settings::Load(int argc, const char* const* argv) {
  Reset();
  LoadFile(App::persistentDataPath() + "/" + std::string(kFileName));
  ApplyEnvironment();
  ApplyArguments(argc, argv);
}

void Settings::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return;  // no file: defaults stand
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string_view text = Trim(line);
    // The text is already trimmed, so an indented "#" also starts a comment. A "#" further on
    // belongs to the value: "seed=5 # note" stores "5 # note".
    if (text.empty() || text.front() == '#') continue;
    std::string_view key, value;
    if (!SplitPair(text, key, value)) {
      Log::Warningf("Settings: {} line {} is not key=value; skipped", path, number);
      continue;
    }
    SetFrom(key, value, path);
  }
}

// Asks for the listed keys one by one, so unlisted names and dotted refinements such as
// adsVideoReady.<placement> cannot be set this way.
void Settings::ApplyEnvironment() {
  for (const auto& e : Known()) {
    std::string name = std::string(kEnvPrefix) + std::string(e.key);
    // A variable that exists but is empty still counts as set: Get then returns "" instead of the
    // default, while the typed getters quietly use the default.
    if (const char* v = std::getenv(name.c_str())) Set(e.key, Trim(v));
  }
}

void Settings::ApplyArguments(int argc, const char* const* argv) {
  // Starts at 1 because argv[0] is the program name; with Load's default arguments the loop does
  // not run and the null argv is not touched.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view pair;
    if (arg == "--set" && i + 1 < argc) {
      // Advancing i consumes the pair, so it is not looked at again as an option.
      pair = argv[++i];
    } else if (arg.rfind("--set=", 0) == 0) {
      // Drops the six characters of "--set=".
      pair = arg.substr(6);
    } else {
      continue;  // other options belong to the runner
    }
    std::string_view key, value;
    if (!SplitPair(pair, key, value)) {
      Log::Warning("Settings: --set needs key=value; ignored");
      continue;
    }
    SetFrom(key, value, "the command line");
  }
}

void Settings::Set(std::string_view key, std::string_view value) {
  std::lock_guard lock(S().mutex);
  S().values[std::string(key)] = std::string(value);
}

// A stored value wins even when it is empty. The result is a copy, so it stays valid after the
// lock is released and the map changes.
std::string Settings::Get(std::string_view key) {
  {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    if (it != S().values.end()) return it->second;
  }
  const Entry* e = Find(key);
  return e ? std::string(e->defaultValue) : std::string();
}

bool Settings::IsSecret(std::string_view key) {
  const Entry* e = Find(key);
  return e && e->secret;
}

namespace {
// The whole trimmed text must be a number: "10s" fails because from_chars stops at the "s", and a
// value out of range for T fails through ec. The leading "+" is removed because from_chars does
// not accept one.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}
// Spellings are matched exactly, in lower case, so "True" does not parse. The comma expression
// stores the result in out and then returns true for "parsed", also where the value read is false.
bool ParseBool(std::string_view text, bool& out) {
  text = Trim(text);
  if (text == "true" || text == "1" || text == "yes" || text == "on") return out = true, true;
  if (text == "false" || text == "0" || text == "no" || text == "off") return out = false, true;
  return false;
}
// Tries the current value, then the table's default, then the caller's fallback. With
// httpReadTimeout set to "10s", GetInt logs a warning and returns 10 from the default "10". A key
// outside the table has no default, so an unreadable value there gives the fallback.
template <typename T, typename F>
T Typed(std::string_view key, T fallback, F parse) {
  std::string value = Settings::Get(key);
  T out{};
  if (parse(value, out)) return out;
  const Settings::Entry* e = Find(key);
  T def{};
  bool hasDefault = e && parse(e->defaultValue, def);
  // An empty value gets no warning, since that is also what Get returns for an unknown key that
  // was never set.
  if (!value.empty())
    Log::Warningf("Settings: '{}' has the unreadable value '{}'; using its default", key, Shown(key, value));
  return hasDefault ? def : fallback;
}
}  // namespace

// Accepts whole numbers only: "1.5" stops at the point and counts as unreadable.
int64_t Settings::GetInt(std::string_view key, int64_t fallback) {
  return Typed<int64_t>(key, fallback, [](std::string_view t, int64_t& o) { return ParseNumber(t, o); });
}

double Settings::GetDouble(std::string_view key, double fallback) {
  return Typed<double>(key, fallback, [](std::string_view t, double& o) { return ParseNumber(t, o); });
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  return Typed<bool>(key, fallback, [](std::string_view t, bool& o) { return ParseBool(t, o); });
}

// Lists the table's entries only, so stored keys outside it do not appear. A secret explicitly set
// to its default text is still shown as default, because the texts are compared and not where they
// came from.
std::string Settings::Describe() {
  std::string out;
  for (const auto& e : Known()) {
    std::string value = Get(e.key);
    out += std::string(e.key) + "=";
    if (e.secret)
      out += value == e.defaultValue ? "(default, hidden)" : "(set, hidden)";
    else
      out += value;
    out += "\n";
  }
  return out;
}

}  // namespace platform
