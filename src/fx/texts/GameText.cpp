/*
 * Turns game objects and numbers into display text by working out a text id and reading it from
 * GameLanguageManager. The capitalised lookups take an item, building, skill or plain number and
 * derive an index by rule; many then hand it to a lower-case getter, which adds the prefix of its
 * kind. Catalogue reads here all go through Text, and no result is kept between calls. The two
 * story lookups cut one stored text into speaker and speech, and the current city is asked for
 * through an event.
 */
#include "fx/texts/GameText.h"

#include <stdexcept>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "profile/UserKey.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "fx/texts/GameLanguageManager.h"

namespace game {

namespace {

std::string Text(int32_t id) { return GameLanguageManager::GetText(id); }

// The speaker and speech of a story text: cut at ':' with empty pieces kept.
struct StoryLine {
  std::string_view speaker;
  std::string_view speech;
  // Tells "3:", a speech that is present but empty, from "3", which has no ':' at all.
  bool hasSpeech = false;
};
// The pieces are views into the caller's text, so that string must outlive the result.
// "12:Hello:x" gives speaker "12" and speech "Hello"; what follows the second ':' is dropped.
StoryLine CutStory(std::string_view text) {
  StoryLine line;
  size_t first = text.find(':');
  // Without a ':' first is npos, and substr then takes the whole text as the speaker. The cut of
  // the speech below relies on the same rule when no second ':' follows.
  line.speaker = text.substr(0, first);
  if (first != std::string_view::npos) {
    std::string_view rest = text.substr(first + 1);
    line.speech = rest.substr(0, rest.find(':'));
    line.hasSpeech = true;
  }
  return line;
}

}  // namespace

std::string GameText::LangMap(int32_t id) { return Text(id); }

std::string GameText::GetShopName(int32_t id) { return Text(shopName_prefix + id); }
std::string GameText::GetStageName(int32_t id) { return Text(stageName_prefix + id); }

// gunType counts for guns alone. An SMG of index 3 gives 10200003; a type or gun type not listed
// gives 0, which callers must test before a lookup.
int32_t GameText::EquipNameId(int32_t type, int32_t gunType, int32_t index) {
  switch (type) {
    case UserKey::ItemType::Gun:
      switch (gunType) {
        case UserKey::GunType::HG: return handGun_prefix + index;
        case UserKey::GunType::SMG: return SMG_prefix + index;
        case UserKey::GunType::Sniper: return sniper_prefix + index;
        case UserKey::GunType::SG: return shotgun_prefix + index;
        default: return 0;
      }
    case UserKey::ItemType::Medicine: return med_prefix + index;
    case UserKey::ItemType::Bomb: return bomb_prefix + index;
    case UserKey::ItemType::Coffee: return coffee_prefix + index;
    case UserKey::ItemType::Car: return car_prefix + index;
    default: return 0;
  }
}

// Description prefixes lie 90000 above the name prefixes, so medicine 3 is named by 10600003 and
// described by 10690003. Guns and cars fall back to their name id, and unknown types still come
// out as 0.
int32_t GameText::EquipDesId(int32_t type, int32_t gunType, int32_t index) {
  switch (type) {
    case UserKey::ItemType::Medicine: return medDes_prefix + index;
    case UserKey::ItemType::Bomb: return bombDes_prefix + index;
    case UserKey::ItemType::Coffee: return coffeeDes_prefix + index;
    // Guns and cars have no description texts of their own.
    default: return EquipNameId(type, gunType, index);
  }
}

std::string GameText::GetEquipName(const UserWeapon& item) {
  return GetEquipName(item.getType(), item.getGunType(), item.getIndex());
}
std::string GameText::GetEquipName(int32_t type, int32_t gunType, int32_t index) {
  int32_t id = EquipNameId(type, gunType, index);
  // 0 is the mark for "no rule", not a catalogue id; looking it up would turn an unlisted kind
  // into a missing-id error.
  return id == 0 ? std::string() : Text(id);
}
std::string GameText::GetEquipDes(const UserWeapon& item) {
  return GetEquipDes(item.getType(), item.getGunType(), item.getIndex());
}
std::string GameText::GetEquipDes(int32_t type, int32_t gunType, int32_t index) {
  int32_t id = EquipDesId(type, gunType, index);
  return id == 0 ? std::string() : Text(id);
}

std::string GameText::GetCarName(const UserWeapon& car) { return getCarName(car.getIndex()); }
// For a car the gun type field carries the skill text's index: a value of 2 reads 11300002.
std::string GameText::GetCarSkillDes(const UserWeapon& car) { return getCarSkillDes(car.getGunType()); }

std::string GameText::GetBuildingName(const UserShop& building) {
  return getCityBuildingName(building.getPurchased(), building.getBuildStatus());
}

// Build status picks the rank: town 3 with status 2 gives boss 32, with status 3 or 4 boss 33. A
// status outside 0 to 4 adds no rank digit and returns the town number unchanged.
int32_t GameText::OwnerBossId(int32_t purchased, int32_t buildStatus) {
  int32_t rank = 0;
  switch (buildStatus) {
    case 0: case 1: rank = 1; break;
    case 2: rank = 2; break;
    case 3: case 4: rank = 3; break;
    default: return purchased;
  }
  // Appending a digit to the decimal text: a minus sign stays in front.
  int64_t id = int64_t{purchased} * 10 + (purchased < 0 ? -rank : rank);
  // The sum is formed in 64 bits, so it cannot wrap before this test. Town 214748365 with rank 1
  // gives 2147483651, just past INT32_MAX, and throws instead of being narrowed to another boss's
  // id.
  if (id < INT32_MIN || id > INT32_MAX)
    throw std::out_of_range("GetCityOwnerName: town " + std::to_string(purchased) + " gives no boss id");
  return static_cast<int32_t>(id);
}

// Goes through the boss texts, not cityOwnerName_prefix: town 3 with status 2 gives boss 32, index
// 7, text 17000007.
std::string GameText::GetCityOwnerName(const UserShop& building) {
  return GetBossName(OwnerBossId(building.getPurchased(), building.getBuildStatus()));
}

// Packs ids with ranks 1 to 3 into a row without gaps: 11 gives 0, 13 gives 2, 21 gives 3. The 4
// taken off is 3 for towns starting at 1 plus 1 for ranks starting at 1.
int32_t GameText::BossIndex(int32_t bossId) { return bossId % 10 + 3 * (bossId / 10) - 4; }

std::string GameText::GetBossName(int32_t id) { return getBossName(BossIndex(id)); }
std::string GameText::GetBossJob(int32_t id) { return getBossJob(BossIndex(id)); }
std::string GameText::GetBossDes(int32_t id) { return getBossDes(BossIndex(id)); }

// Reads the same text as GetStorySpeech for the same id, so the two results belong together.
int32_t GameText::GetStoryCharId(int32_t id) {
  std::string text = Text(story_prefix + id);
  int32_t speaker = 0;
  if (!platform::TextFormat::TryParseInt(CutStory(text).speaker, speaker))
    platform::Log::Errorf("Story text {} has no speaker number: '{}'", story_prefix + id, text);
  return speaker;
}

std::string GameText::GetStorySpeech(int32_t id) { return getStorySpeech(id); }

std::string GameText::GetWinCondition(int32_t id) { return getWinCon(id); }
std::string GameText::GetWinCondition_Repeat(int32_t id) { return getWinCon_Repeat(id); }
std::string GameText::GetCityBuildTypeName(int32_t id) { return getCityBuildingTypeName(id); }
std::string GameText::GetChallengeName(int32_t id) { return getChallengeName(id); }
std::string GameText::GetChallengeTarget(int32_t id) { return getChallengeTarget(id); }
std::string GameText::GetTutorSpeech(int32_t id) { return getTutorSpeech(id); }
std::string GameText::GetNewTutorSpeech(int32_t id) { return getNewTutorSpeech(id); }
std::string GameText::GetCityName(int32_t id) { return getCityName(id); }

std::string GameText::GetCurrentCityName() {
  // Passed by reference for a listener to fill, and read as soon as Raise returns. Starting empty
  // keeps "no answer" apart from any town number.
  std::optional<int32_t> id;
  currentCityId.Raise(id);
  if (!id) {
    platform::Log::Error("GameText: no town map holds a current city; town 1");
    id = 1;
  }
  return getCityName(*id);
}

// Boss fights are missions above 9999; they share one name.
int32_t GameText::CityMissionNameId(int32_t type) { return cityMissionName_prefix + (type > 9999 ? 20 : type); }
// Type 7 reads 16400007, while 10000 and above all read 16400020.
std::string GameText::GetCityMissionName(int32_t id) { return Text(CityMissionNameId(id)); }

// Integer division drops the last two digits: 1234 becomes 12, then 1200. SpriteDataBase picks its
// icon array by the same result, so a change here moves texts and icons alike.
int32_t GameText::SkillKind(int32_t skillId) { return skillId / 100 * 100; }

// The four gun kinds share one run of indexes, so entry 5 of each reads the same name, 17500005.
// An unknown kind gives 0, which is still looked up as a text, unlike the 0 of EquipNameId.
int32_t GameText::SkillIndex(int32_t skillId) {
  switch (SkillKind(skillId)) {
    case UserKey::Skill_HG_ID:
    case UserKey::Skill::Skill_SMG_ID:
    case UserKey::Skill::Skill_SNI_ID:
    case UserKey::Skill::Skill_SG_ID:
      return skillId % 100;
    case UserKey::Skill::Skill_ETC_ID:
      // The offset keeps these skills clear of the guns' 0 to 99: entry 7 becomes 1007 and reads
      // name 17501007.
      return skillId % 100 + 1000;
    default:
      return 0;
  }
}

// Gives complete text ids rather than indexes, so no prefix is added to them.
int32_t GameText::GunTypeNameId(int32_t skillId) {
  switch (SkillKind(skillId)) {
    case UserKey::Skill::Skill_SMG_ID: return 100002;
    case UserKey::Skill::Skill_SNI_ID: return 100003;
    case UserKey::Skill::Skill_SG_ID: return 100004;
    default: return 100001;  // hand guns, other skills and unknown kinds
  }
}

std::string GameText::GetGunTypeNameBySkillId(const UserSetting& skill) {
  return Text(GunTypeNameId(skill.getIntValue()));
}
std::string GameText::GetSkillName(const UserSetting& skill) { return getSkillName(SkillIndex(skill.getIntValue())); }
std::string GameText::GetSkillDes(const UserSetting& skill) { return getSkillDes(SkillIndex(skill.getIntValue())); }

// From here on the getters expect a finished index and add it unchecked. Names differ from the
// rule lookups by case alone, so getCarName(int32_t) and GetCarName(const UserWeapon&) are
// separate functions.
std::string GameText::getHGName(int32_t index) { return Text(handGun_prefix + index); }
std::string GameText::getSMGGName(int32_t index) { return Text(SMG_prefix + index); }
std::string GameText::getSNIName(int32_t index) { return Text(sniper_prefix + index); }
std::string GameText::getSGName(int32_t index) { return Text(shotgun_prefix + index); }
std::string GameText::getBombName(int32_t index) { return Text(bomb_prefix + index); }
std::string GameText::getBombDesName(int32_t index) { return Text(bombDes_prefix + index); }
std::string GameText::getMedName(int32_t index) { return Text(med_prefix + index); }
std::string GameText::getMedDesName(int32_t index) { return Text(medDes_prefix + index); }
std::string GameText::getCoffeeName(int32_t index) { return Text(coffee_prefix + index); }
std::string GameText::getCoffeeDesName(int32_t index) { return Text(coffeeDes_prefix + index); }
std::string GameText::getCarName(int32_t index) { return Text(car_prefix + index); }
std::string GameText::getCarSkillDes(int32_t index) { return Text(carSkill_prefix + index); }

std::string GameText::getStorySpeech(int32_t index) {
  std::string text = Text(story_prefix + index);
  StoryLine line = CutStory(text);
  if (!line.hasSpeech) {
    platform::Log::Errorf("Story text {} has no speech: '{}'", story_prefix + index, text);
    return {};
  }
  // Copied into a string because the view points into the local text, which is gone after the
  // return.
  return std::string(line.speech);
}

std::string GameText::getWinCon(int32_t index) { return Text(win_prefix + index); }
std::string GameText::getWinCon_Repeat(int32_t index) { return Text(win_repeat_prefix + index); }
std::string GameText::getChallengeName(int32_t index) { return Text(challengeName_prefix + index); }
std::string GameText::getTutorSpeech(int32_t index) { return Text(tutor_prefix + index); }
std::string GameText::getNewTutorSpeech(int32_t index) { return Text(new_tutor_prefix + index); }
std::string GameText::getChallengeTarget(int32_t index) { return Text(challengeTarget_prefix + index); }
std::string GameText::getCityBuildingTypeName(int32_t index) { return Text(cityBuildingType_prefix + index); }
// Each town has a block of 100 ids, so kind must stay within 0 to 99 or it reaches into another
// town's block. Town 3 of kind 2 reads 16100302.
std::string GameText::getCityBuildingName(int32_t town, int32_t kind) {
  return Text(cityBuildingName_prefix + town * 100 + kind);
}
// Reads a table of its own by town and kind, 16300302 for town 3 and kind 2, whereas
// GetCityOwnerName answers with a boss name.
std::string GameText::getCityOwnerName(int32_t town, int32_t kind) {
  return Text(cityOwnerName_prefix + town * 100 + kind);
}
std::string GameText::getCityName(int32_t index) { return Text(cityName_prefix + index); }
// Skips the boss fight rule of CityMissionNameId: 10001 would read 16410001 here, not the shared
// 16400020.
std::string GameText::getCityMissionName(int32_t index) { return Text(cityMissionName_prefix + index); }
std::string GameText::getBossName(int32_t index) { return Text(bossName_prefix + index); }
std::string GameText::getBossJob(int32_t index) { return Text(bossJob_prefix + index); }
std::string GameText::getBossDes(int32_t index) { return Text(bossDes_prefix + index); }
std::string GameText::getSkillName(int32_t index) { return Text(skillName_prefix + index); }
std::string GameText::getSkillDes(int32_t index) { return Text(skillDes_prefix + index); }

}  // namespace game
