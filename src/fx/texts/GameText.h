#pragma once
// The shooter world's texts: each kind of text has an id prefix, and the
// lookups add an index worked out from the object or number to it, then read
// the catalogue of GameLanguageManager. A missing id is an error
// (std::out_of_range); kinds a rule does not list give the empty text
// without a lookup. The `...Id` helpers give the id alone, for callers and
// tools that need to know which texts the rules reach.
#include <cstdint>
#include <string>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/core/Event.h"

namespace game {

class UserSetting;
class UserShop;
class UserWeapon;

struct GameText {
  // Asks for the town map's current city: the map fills it in. Without a
  // map the name is town 1's, logged.
  inline static platform::Event<std::optional<int32_t>&> currentCityId;

  static constexpr int32_t handGun_prefix = 10100000;
  static constexpr int32_t SMG_prefix = 10200000;
  static constexpr int32_t sniper_prefix = 10300000;
  static constexpr int32_t shotgun_prefix = 10400000;
  static constexpr int32_t bomb_prefix = 10500000;
  static constexpr int32_t bombDes_prefix = 10590000;
  static constexpr int32_t med_prefix = 10600000;
  static constexpr int32_t medDes_prefix = 10690000;
  static constexpr int32_t coffee_prefix = 10700000;
  static constexpr int32_t coffeeDes_prefix = 10790000;
  static constexpr int32_t car_prefix = 10800000;
  static constexpr int32_t shopName_prefix = 11100000;
  static constexpr int32_t stageName_prefix = 11200000;
  static constexpr int32_t carSkill_prefix = 11300000;
  static constexpr int32_t story_prefix = 11400000;
  static constexpr int32_t win_prefix = 11500000;
  static constexpr int32_t win_repeat_prefix = 11510000;
  static constexpr int32_t challengeName_prefix = 11600000;
  static constexpr int32_t tutor_prefix = 11800000;
  static constexpr int32_t new_tutor_prefix = 18000000;
  static constexpr int32_t challengeTarget_prefix = 11900000;
  static constexpr int32_t cityBuildingType_prefix = 16000000;
  static constexpr int32_t cityBuildingName_prefix = 16100000;
  static constexpr int32_t cityOwnerName_prefix = 16300000;
  static constexpr int32_t cityName_prefix = 50000;
  static constexpr int32_t cityMissionName_prefix = 16400000;
  static constexpr int32_t bossName_prefix = 17000000;
  static constexpr int32_t bossJob_prefix = 17100000;
  static constexpr int32_t bossDes_prefix = 17200000;
  static constexpr int32_t skillName_prefix = 17500000;
  static constexpr int32_t skillDes_prefix = 17600000;

  // Any text by its id.
  static std::string LangMap(int32_t id);

  // Lookups by rule.
  static std::string GetShopName(int32_t id);
  static std::string GetStageName(int32_t id);
  static std::string GetEquipName(const UserWeapon& item);
  static std::string GetEquipName(int32_t type, int32_t gunType, int32_t index);
  static std::string GetEquipDes(const UserWeapon& item);
  static std::string GetEquipDes(int32_t type, int32_t gunType, int32_t index);
  static std::string GetCarName(const UserWeapon& car);
  static std::string GetCarSkillDes(const UserWeapon& car);
  static std::string GetBuildingName(const UserShop& building);
  static std::string GetCityOwnerName(const UserShop& building);
  static std::string GetBossName(int32_t id);
  static std::string GetBossJob(int32_t id);
  static std::string GetBossDes(int32_t id);
  // Story texts read "speaker:speech"; a text not of that form is logged and
  // gives speaker 0 or the empty speech.
  static int32_t GetStoryCharId(int32_t id);
  static std::string GetStorySpeech(int32_t id);
  static std::string GetWinCondition(int32_t id);
  static std::string GetWinCondition_Repeat(int32_t id);
  static std::string GetCityBuildTypeName(int32_t id);
  static std::string GetChallengeName(int32_t id);
  static std::string GetChallengeTarget(int32_t id);
  static std::string GetTutorSpeech(int32_t id);
  static std::string GetNewTutorSpeech(int32_t id);
  static std::string GetCityName(int32_t id);
  // The town map's current town; the town map must exist.
  static std::string GetCurrentCityName();
  static std::string GetCityMissionName(int32_t id);
  static std::string GetGunTypeNameBySkillId(const UserSetting& skill);
  static std::string GetSkillName(const UserSetting& skill);
  static std::string GetSkillDes(const UserSetting& skill);

  // Prefix plus final index.
  static std::string getHGName(int32_t index);
  static std::string getSMGGName(int32_t index);
  static std::string getSNIName(int32_t index);
  static std::string getSGName(int32_t index);
  static std::string getBombName(int32_t index);
  static std::string getBombDesName(int32_t index);
  static std::string getMedName(int32_t index);
  static std::string getMedDesName(int32_t index);
  static std::string getCoffeeName(int32_t index);
  static std::string getCoffeeDesName(int32_t index);
  static std::string getCarName(int32_t index);
  static std::string getCarSkillDes(int32_t index);
  static std::string getStorySpeech(int32_t index);
  static std::string getWinCon(int32_t index);
  static std::string getWinCon_Repeat(int32_t index);
  static std::string getChallengeName(int32_t index);
  static std::string getTutorSpeech(int32_t index);
  static std::string getNewTutorSpeech(int32_t index);
  static std::string getChallengeTarget(int32_t index);
  static std::string getCityBuildingTypeName(int32_t index);
  static std::string getCityBuildingName(int32_t town, int32_t kind);
  static std::string getCityOwnerName(int32_t town, int32_t kind);
  static std::string getCityName(int32_t index);
  static std::string getCityMissionName(int32_t index);
  static std::string getBossName(int32_t index);
  static std::string getBossJob(int32_t index);
  static std::string getBossDes(int32_t index);
  static std::string getSkillName(int32_t index);
  static std::string getSkillDes(int32_t index);

  // The ids the rules look up; 0 where a rule gives the empty text.
  static int32_t EquipNameId(int32_t type, int32_t gunType, int32_t index);
  static int32_t EquipDesId(int32_t type, int32_t gunType, int32_t index);
  // 3 x (town - 1) + (rank - 1) for a boss id of town x 10 + rank.
  static int32_t BossIndex(int32_t bossId);
  // The boss that owns a building: town digits followed by the rank digit.
  static int32_t OwnerBossId(int32_t purchased, int32_t buildStatus);
  static int32_t CityMissionNameId(int32_t type);
  // Skill kind: the id with its last two digits cleared.
  static int32_t SkillKind(int32_t skillId);
  static int32_t SkillIndex(int32_t skillId);
  static int32_t GunTypeNameId(int32_t skillId);
};

}  // namespace game
