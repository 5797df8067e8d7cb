#pragma once
// The text catalogue of both worlds: text id -> text of the current language,
// read from "TextAsset/TextDatabase_XX". The language to load is the integer
// part of setting 502 (LanguageStatus) of the current profile; nothing else
// decides it.
//
// Text file lines: cut at line feeds only (a carriage return stays in the
// text), then at every "#" with empty pieces dropped; the first piece is an
// optionally signed 32-bit decimal id (white space around it allowed), the
// second the text, later pieces are ignored. Lines without such an id, or
// without a text piece, are skipped; a repeated id keeps its first text.
//
// Scene singleton: `instance` is the manager created last; its first run
// loads the catalogue. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "fx/texts/LanguageType.h"

namespace game {

class GameLanguageManager : public platform::Component {
 public:
  using LanguageMap = std::unordered_map<int32_t, std::string>;

  inline static platform::Ref<GameLanguageManager> instance;
  // Replaced by an empty map at the start of every load, also a failed one.
  inline static LanguageMap languageMap;
  // A listener of the refresh: no arguments, no result.
  using OnRefreshLanguageText = platform::Event<>::Listener;
  // Raised after each successful load that has listeners, in subscription order.
  platform::Event<> OnRefreshLanguage;

  GameLanguageManager() = default;
  // A copy starts with no listeners of its own.
  GameLanguageManager(const GameLanguageManager& o) : Component(o) {}

  void OnCreate() override;
  void OnStart() override;

  // Loads the language of setting 502, then raises OnRefreshLanguage.
  void ChangeLanguage();
  // The load alone; false when the text resource is missing (logged).
  static bool InitText();
  // "TextAsset/" + the file of setting 502's integer part (2 CN, 1 HK, else EN).
  static std::string getLanguagePath_new();
  // First run of a new profile: the device language into the profile's
  // userGameLanguage, setting 502 and the "Lang_Perf" preference. Loads and
  // saves nothing.
  static void DetectAndSetupLanguage();
  static std::string getLanguagePath(int32_t language);
  static std::string getLanuageName(LanguageType language);
  // The name of the profile's userGameLanguage.
  static std::string getLanuageName();

  // Adds the text file's entries to `into` by the line rules above.
  static void ParseTextLines(std::string_view text, LanguageMap& into);
  // Strict lookup: a missing id throws std::out_of_range naming it.
  static const std::string& GetText(int32_t id);
};

}  // namespace game
