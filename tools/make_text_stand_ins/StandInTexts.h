#pragma once
// The stand-in text files: one line "<id>#<tag>_<id>" for every text id the
// game looks up, so that every lookup finds a text. Story texts keep the
// game's "speaker:speech" form ("<id>#0:<tag>_<id>").
//
// The ids come from three places: the fixed ids the screens name, the id
// rules of GameText over their number ranges, and the name and description
// ids held in the rows of both table stores (built here, so a new row gets
// its text with the next run of the tool).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The language tags of the shipped files, "EN", "HK" and "CN".
const std::vector<std::string>& StandInLanguages();
// Every id, ascending, each once.
std::vector<int32_t> StandInTextIds();
// The whole file of one language.
std::string StandInFile(std::string_view languageTag);
// "TextDatabase_" + tag.
std::string StandInFileName(std::string_view languageTag);

}  // namespace tools
