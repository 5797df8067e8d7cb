/*
 * Builds the text of the placeholder language files from one sorted set of ids. Several helpers
 * add ids to that set: fixed blocks, ids computed from GameText prefixes, the story block and the
 * rows of both table stores. The set drops duplicates, so the sources may overlap and run in any
 * order. The file text is then made line by line from the finished list, and it differs between
 * languages only in the tag.
 */
#include "StandInTexts.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "profile/UserKey.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"
#include "fx/texts/GameText.h"

namespace tools {

namespace {

using game::GameText;

// Both ends are included: 3001 to 3003 adds three ids. A range whose last lies below its first
// adds nothing.
void AddRange(std::set<int32_t>& ids, int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) ids.insert(id);
}
// For blocks with gaps: each index is added to the prefix, and only the listed ones get a text.
void AddEach(std::set<int32_t>& ids, int32_t prefix, std::initializer_list<int32_t> indices) {
  for (int32_t i : indices) ids.insert(prefix + i);
}

// The city world's fixed ids, by the blocks its screens draw from.
void AddCityFixed(std::set<int32_t>& ids) {
  AddRange(ids, 1001, 1099);  // words, buttons, labels, weekdays, units
  AddRange(ids, 2001, 2062);  // titles, statistics, notices
  AddRange(ids, 3001, 3003);
  ids.insert(4010);           // the cover screen's language label
  AddRange(ids, 5001, 5041);  // toasts and confirm texts
  AddRange(ids, 6004, 6006);
  AddRange(ids, 8001, 8221);  // city tutorial messages
  AddRange(ids, 51001, 51010);  // city titles
  AddRange(ids, 60002, 60005);  // boss strength kinds
  ids.insert(80000);            // the home tower's name
  AddRange(ids, 100001, 100004);  // gun type names
  for (int32_t n = 1; n <= 10; ++n) {  // speech lines
    ids.insert(800000 + n);
    ids.insert(800100 + n);
    ids.insert(800200 + n);
  }
  // Written as first id plus highest index, so the eleven bags take 900001 to 900011.
  AddRange(ids, 900001, 900001 + 10);  // bag names by index 0 to 10
  AddRange(ids, 910001, 910001 + 14);  // mask names by index 0 to 14
}

// The shooter world's fixed ids (looked up through GameText::LangMap).
void AddShooterFixed(std::set<int32_t>& ids) {
  AddRange(ids, 10000000, 10000076);
  ids.insert(11210000);  // title of a generated stage
  AddRange(ids, 12000000, 12000024);
  AddRange(ids, 13000001, 13000007);
  AddRange(ids, 14000000, 14000012);
  AddRange(ids, 15000001, 15000049);
}

// The kinds GameText works out by rule, over the numbers the game passes.
void AddShooterRules(std::set<int32_t>& ids) {
  AddRange(ids, GameText::shopName_prefix, GameText::shopName_prefix + 6);
  AddRange(ids, GameText::stageName_prefix, GameText::stageName_prefix + 54);
  AddRange(ids, GameText::win_prefix, GameText::win_prefix + 54);
  // Starts one below the prefix, so this range holds fifteen ids, for offsets -1 to 13.
  AddRange(ids, GameText::win_repeat_prefix - 1, GameText::win_repeat_prefix + 13);
  AddRange(ids, GameText::challengeName_prefix, GameText::challengeName_prefix + 13);
  AddRange(ids, GameText::challengeTarget_prefix, GameText::challengeTarget_prefix + 13);
  AddRange(ids, GameText::cityBuildingType_prefix, GameText::cityBuildingType_prefix + 4);
  for (int32_t town = 1; town <= 10; ++town) {
    ids.insert(GameText::cityName_prefix + town);
    for (int32_t kind = 0; kind <= 4; ++kind) {
      // Town and kind share one number: town 3, kind 2 gives the prefix plus 302. Kinds must stay
      // below 100, or they would run into the next town's ids.
      ids.insert(GameText::cityBuildingName_prefix + town * 100 + kind);
      ids.insert(GameText::cityOwnerName_prefix + town * 100 + kind);
    }
  }
  // The ids come from GameText's own function and not from a prefix, so a change to its rule
  // carries over here. Type 10000 lies outside the run and is added by itself.
  for (int32_t type = 0; type <= 13; ++type) ids.insert(GameText::CityMissionNameId(type));
  ids.insert(GameText::CityMissionNameId(10000));
  for (int32_t boss = 0; boss < 30; ++boss) {
    ids.insert(GameText::bossName_prefix + boss);
    ids.insert(GameText::bossJob_prefix + boss);
    ids.insert(GameText::bossDes_prefix + boss);
  }
  // Four groups of eight skill ids, 800 to 807 up to 1100 to 1107. SkillIndex turns each into the
  // offset that its name and description share.
  for (int32_t base : {800, 900, 1000, 1100}) {
    for (int32_t id = base; id <= base + 7; ++id) {
      ids.insert(GameText::skillName_prefix + GameText::SkillIndex(id));
      ids.insert(GameText::skillDes_prefix + GameText::SkillIndex(id));
    }
  }
  for (int32_t id = 1200; id <= 1212; ++id) {
    ids.insert(GameText::skillName_prefix + GameText::SkillIndex(id));
    ids.insert(GameText::skillDes_prefix + GameText::SkillIndex(id));
  }
  // The base-room tutorial and the opening and town tutorials, by their steps' texts.
  AddRange(ids, GameText::tutor_prefix, GameText::tutor_prefix + 46);
  AddRange(ids, GameText::tutor_prefix + 100, GameText::tutor_prefix + 113);
  AddEach(ids, GameText::tutor_prefix, {139, 159, 179, 199, 219, 239, 259, 279, 501});
  AddRange(ids, GameText::tutor_prefix + 201, GameText::tutor_prefix + 208);
  AddRange(ids, GameText::tutor_prefix + 300, GameText::tutor_prefix + 310);
  AddRange(ids, GameText::tutor_prefix + 400, GameText::tutor_prefix + 407);
  AddEach(ids, GameText::new_tutor_prefix,
          {0,   1,   2,   10,  11,  12,  20,  21,  30,  50,  60,  70,  80,  90,  100, 103, 110, 112, 120, 140,
           150, 160, 170, 180, 190, 200, 210, 220, 300, 310, 320, 330, 340, 350, 355, 360, 370, 380, 390, 400,
           500, 501, 510, 520, 521, 522, 523, 530, 540, 550, 560, 700, 710, 720, 730, 740, 900, 910, 920});
}

// Covers 200 ids with the upper bound excluded, the same block that AddStory fills up to prefix +
// 199. Change the two together; otherwise some story lines lose their "0:" speaker part.
bool IsStory(int32_t id) { return id >= GameText::story_prefix && id < GameText::story_prefix + 200; }

void AddStory(std::set<int32_t>& ids) { AddRange(ids, GameText::story_prefix, GameText::story_prefix + 199); }

void AddTableRows(std::set<int32_t>& ids) {
  using game::GameDatabase;
  using game::VelkDatabase;
  // Both stores must be built before their maps are read. This runs again for each call of
  // StandInTextIds, so once per language file, and Init has to bear being repeated.
  GameDatabase::Init();
  VelkDatabase::Init();
  for (auto& [k, r] : GameDatabase::buddyMap) ids.insert(r->getName());
  for (auto& [k, r] : GameDatabase::carMap) ids.insert(r->getName());
  // The braces insert two ids at once, the row's name and its description.
  for (auto& [k, r] : GameDatabase::talentMap) ids.insert({r->getName(), r->getDescription()});
  for (auto& [k, r] : GameDatabase::undergroundBuildingMap) ids.insert({r->getName(), r->getDescription()});
  for (auto& [k, r] : GameDatabase::equirpmentSpecialEffectMap) ids.insert(r->getName());
  for (auto& [k, r] : GameDatabase::itemDatabase) ids.insert(r->getName());
  for (auto& [k, r] : GameDatabase::towerBuildingMap) ids.insert({r->getName(), r->getDescription()});
  for (auto& [k, r] : GameDatabase::cityMap) ids.insert({r->getCityName(), r->getBossName()});
  for (auto& [k, r] : GameDatabase::captureDefenderMap) ids.insert(r->getName());
  for (auto& [k, r] : VelkDatabase::WeaponInformationMap) {
    // An id of 0 stands for no text and is skipped, so no line for id 0 comes from here.
    for (int32_t id : {GameText::EquipNameId(r->getType(), r->getGunType(), r->getIndex()),
                       GameText::EquipDesId(r->getType(), r->getGunType(), r->getIndex())})
      if (id != 0) ids.insert(id);
    if (r->getType() == game::UserKey::ItemType::Car) ids.insert(GameText::carSkill_prefix + r->getGunType());
  }
}

}  // namespace

// The list is made on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& StandInLanguages() {
  static const std::vector<std::string> tags{"EN", "HK", "CN"};
  return tags;
}

std::vector<int32_t> StandInTextIds() {
  std::set<int32_t> ids;
  AddCityFixed(ids);
  AddShooterFixed(ids);
  AddShooterRules(ids);
  AddStory(ids);
  AddTableRows(ids);
  // A std::set iterates in ascending order without repeats, so copying it gives the sorted, unique
  // list directly.
  return {ids.begin(), ids.end()};
}

std::string StandInFileName(std::string_view languageTag) {
  return "TextDatabase_" + std::string(languageTag);
}

std::string StandInFile(std::string_view languageTag) {
  std::string out;
  for (int32_t id : StandInTextIds()) {
    std::string n = std::to_string(id);
    // For EN, id 1001 gives "1001#EN_1001". A story id gets "0:" after the hash sign, which puts
    // speaker 0 before the speech.
    out += n + "#" + (IsStory(id) ? "0:" : "") + std::string(languageTag) + "_" + n + "\n";
  }
  return out;
}

}  // namespace tools
