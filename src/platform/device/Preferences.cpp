/*
 * Keeps typed key and value pairs in memory and stores them as a text file in the data folder. The
 * public calls go through Ready, which takes the mutex, registers the engine hooks once and,
 * except for Reload, loads the file on first use. Setters and deletions change only the map and
 * mark it dirty; Save, called directly or in the quit frame, writes the whole file anew. Functions
 * ending in Locked expect the caller to hold the mutex.
 */
#include "platform/device/Preferences.h"

#include "platform/device/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <variant>

#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {

// The first line must match this exactly, or the whole file is treated as malformed.
constexpr std::string_view kHeader = "preferences 1";

using Value = std::variant<int32_t, float, std::string>;

// The mutex guards every other field. path is filled in by LoadLocked, so a load has to come
// before a save.
struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  bool systemAdded = false;
  std::string path;
  // The transparent std::less<> lets find take a string_view without building a string. The sorted
  // order also makes equal contents save as equal files.
  std::map<std::string, Value, std::less<>> values;
};

Store& S() {
  static Store s;
  return s;
}

// Keeps each entry on one line with a single bare "=" between key and value: key "a=b" with the
// integer 5 is written as "i a\=b=5".
void Escape(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '=': out += "\\="; break;
      case '\0': out += "\\0"; break;
      default: out += c; break;
    }
  }
}

// Reads escaped text from `pos` up to an unescaped `stop` (or the end when
// stop is 0). False on a bad escape or a missing stop.
bool Unescape(std::string_view line, size_t& pos, char stop, std::string& out) {
  while (pos < line.size()) {
    char c = line[pos++];
    if (stop && c == stop) return true;
    if (c == '=') return false;  // always escaped when written
    if (c != '\\') {
      out += c;
      continue;
    }
    if (pos >= line.size()) return false;
    switch (line[pos++]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '=': out += '='; break;
      case '0': out += '\0'; break;
      default: return false;
    }
  }
  // Running out of text is the normal end of a value, but for a key it means the "=" is missing.
  return stop == 0;
}

bool ParseLine(std::string_view line, std::string& key, Value& value) {
  // The shortest entry is a type letter, a space and "=", which has an empty key; with type s it
  // is valid.
  if (line.size() < 3 || line[1] != ' ') return false;
  char type = line[0];
  size_t pos = 2;
  std::string text;
  // The first call leaves pos just behind the "=", where the second one starts on the value.
  if (!Unescape(line, pos, '=', key) || !Unescape(line, pos, 0, text)) return false;
  switch (type) {
    case 'i': {
      int32_t v;
      if (!TextFormat::TryParseInt(text, v)) return false;
      value = v;
      return true;
    }
    case 'f': {
      float v = 0;
      auto r = std::from_chars(text.data(), text.data() + text.size(), v);
      // The number must fill the whole text, so "1.5x" is rejected and not read as 1.5.
      if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
      value = v;
      return true;
    }
    case 's':
      value = std::move(text);
      return true;
    default:
      return false;
  }
}

// Moves the bad file out of the way, so the next save does not overwrite what may still be
// recovered by hand. If the rename fails, the file stays where it is and only the log tells.
void SetAside(const std::string& path) {
  std::error_code ec;
  std::filesystem::rename(path, path + ".corrupt", ec);
  if (ec) Log::Errorf("Preferences: cannot set aside '{}': {}", path, ec.message());
}

void LoadLocked(Store& s) {
  s.values.clear();
  s.dirty = false;
  // Set before anything can fail: a missing or unreadable file counts as loaded and empty, and is
  // not tried again on each access.
  s.loaded = true;
  s.path = (std::filesystem::path(App::persistentDataPath()) / Preferences::kFileName).string();
  std::error_code ec;
  if (!std::filesystem::exists(s.path, ec)) return;  // first run
  if (!std::filesystem::is_regular_file(s.path, ec)) {
    Log::Errorf("Preferences: '{}' is not a readable file; starting empty", s.path);
    return;
  }
  std::ifstream in(s.path, std::ios::binary);
  std::stringstream buffer;
  if (in) buffer << in.rdbuf();
  if (!in || in.bad()) {
    Log::Errorf("Preferences: cannot read '{}'; starting empty", s.path);
    return;
  }
  std::string content = buffer.str();
  std::string_view rest(content);
  // Entries collect here first and reach the store only when every line has parsed, so a damaged
  // file never leaves half its values behind.
  std::map<std::string, Value, std::less<>> values;
  int lineNo = 0;
  bool ok = true;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a newline is still parsed, and the loop then ends.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++lineNo;
    if (lineNo == 1) {
      if (line != kHeader) {
        ok = false;
        break;
      }
      continue;
    }
    if (line.empty()) continue;
    std::string key;
    Value value;
    if (!ParseLine(line, key, value)) {
      ok = false;
      break;
    }
    // If a key occurs twice, the later line wins, even with another type.
    values[std::move(key)] = std::move(value);
  }
  // A file of zero bytes never enters the loop, so the missing header is caught here.
  if (lineNo == 0) ok = false;
  if (!ok) {
    Log::Errorf("Preferences: '{}' is malformed ({}); starting empty, the file is kept as {}.corrupt", s.path,
                lineNo == 0 ? std::string("empty") : fmt::format("line {}", lineNo), Preferences::kFileName);
    in.close();
    SetAside(s.path);
    return;
  }
  s.values = std::move(values);
}


bool SaveLocked(Store& s) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : s.values) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      text += "i ";
      Escape(text, key);
      text += '=';
      text += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
      text += "f ";
      Escape(text, key);
      text += '=';
      char buf[32];
      // Writes the shortest digits that from_chars reads back as the same float, whatever the
      // locale: 0.1f is stored as 0.1. The buffer is ample for that form.
      auto r = std::to_chars(buf, buf + sizeof buf, *f);
      text.append(buf, r.ptr);
    } else {
      text += "s ";
      Escape(text, key);
      text += '=';
      Escape(text, std::get<std::string>(value));
    }
    text += '\n';
  }

  IoStatus written = AtomicFile::Write(s.path, std::string_view(text));
  // On failure dirty stays set, so a later Save tries again.
  if (!written) {
    Log::Errorf("Preferences: cannot save '{}': {}", s.path, written.error);
    return false;
  }
  s.dirty = false;
  return true;
}

// Takes the lock and makes sure the file was read.
std::unique_lock<std::mutex> Ready(Store& s, bool load = true) {
  std::unique_lock lock(s.mutex);
  // Registers once per process; the reset hook leaves systemAdded alone, so a reset adds no second
  // registration here. Both callbacks lock the mutex themselves and therefore cannot run on this
  // thread while the lock is held.
  if (!s.systemAdded) {
    s.systemAdded = true;
    // Changes pending when the game quits are written in the quit frame.
    Engine::AddSystem(FramePhase::EndOfFrame, "Preferences", [](float) {
      if (Engine::quitRequested()) Preferences::Save();
    });
    // A reset drops unsaved changes, and the next access reads the file again.
    Engine::AddResetHook([] {
      Store& st = S();
      std::lock_guard l(st.mutex);
      st.loaded = false;
      st.dirty = false;
      st.values.clear();
    });
  }
  if (load && !s.loaded) LoadLocked(s);
  // The lock moves to the caller, who must keep it in a named variable for as long as the store is
  // used; a discarded result would unlock at once.
  return lock;
}

template <typename T>
void Set(std::string_view key, T value) {
  Store& s = S();
  auto lock = Ready(s);
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), Value(std::move(value)));
  } else {
    // The new value may have another type than the old one; the variant simply switches.
    it->second = Value(std::move(value));
  }
  s.dirty = true;
}

template <typename T>
const T* Find(Store& s, std::string_view key) {
  auto it = s.values.find(key);
  // A value of another type counts as absent: after SetInt("n", 5), GetFloat("n", 1) returns 1.
  // The pointer is valid only while the lock is held and the entry is unchanged.
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
  auto lock = Ready(S());
  const int32_t* v = Find<int32_t>(S(), key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  auto lock = Ready(S());
  const float* v = Find<float>(S(), key);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  auto lock = Ready(S());
  const std::string* v = Find<std::string>(S(), key);
  // Returns a copy made under the lock, since another thread may change the entry right after.
  return v ? *v : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
  auto lock = Ready(S());
  // Looks at the key alone, so this can be true while a getter of another type returns its
  // default.
  return S().values.find(key) != S().values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  auto lock = Ready(S());
  auto it = S().values.find(key);
  // Deleting a key that is not there leaves dirty as it was and causes no write.
  if (it == S().values.end()) return;
  S().values.erase(it);
  S().dirty = true;
}

void Preferences::DeleteAll() {
  auto lock = Ready(S());
  S().values.clear();
  S().dirty = true;
}

bool Preferences::Save() {
  auto lock = Ready(S());
  // Without changes the file is not touched, which also keeps the quit-frame call cheap.
  if (!S().dirty) return true;
  return SaveLocked(S());
}

void Preferences::Reload() {
  // Skips the load in Ready, or a first call would read the file twice. Changes not yet saved are
  // lost.
  auto lock = Ready(S(), false);
  LoadLocked(S());
}

std::string Preferences::FilePath() {
  // Ready loads if needed, and that load sets the path.
  auto lock = Ready(S());
  return S().path;
}

}  // namespace platform
