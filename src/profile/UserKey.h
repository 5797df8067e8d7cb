/*
 * Gathers the ids, texts, amounts and enumerations that the shooter code shares, all as
 * compile-time constants. The setting ids and the values of Skill are keys into one settings map,
 * so they share one number space and must not collide. The other enumerations each count for
 * themselves, and the same number means different things in them. Only the skill names can be
 * looked up at run time, through FindSkill and Members.
 */
#pragma once
// The shooter world's fixed vocabulary: setting ids (keys of the profile's
// userSettingMap), job kinds and tags, fixed numbers and nested enumerations.
// Enumerations are scoped structs of plain int values, since the game compares
// them with the ints it stores.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// Used as a scope only: it has no data of its own, and its static constexpr members are implicitly
// inline, so they need no definition in the source file.
struct UserKey {
  // Setting ids.
  static constexpr int32_t CurrentFuel_Id = 100;
  static constexpr int32_t LastRecoverFuelTime_Id = 101;
  static constexpr int32_t CoinFilmTime_Id = 201;
  static constexpr int32_t GemFilmTime_Id = 202;
  static constexpr int32_t FuelFilmTime_Id = 203;
  static constexpr int32_t MusicOption_Id = 301;
  static constexpr int32_t SoundOption_Id = 302;
  static constexpr int32_t SenOption_Id = 303;
  static constexpr int32_t EarthEyeOption_Id = 304;
  // The four boost ids are map keys. The multipliers are the separate _Factor constants further
  // down, so 401 must never be used as an amount.
  static constexpr int32_t MoneyBoost = 401;
  static constexpr int32_t HealthBoost = 402;
  static constexpr int32_t DamageBoost = 403;
  static constexpr int32_t SpeedBoost = 404;
  static constexpr int32_t TutorStatus = 501;
  static constexpr int32_t LanguageStatus = 502;
  static constexpr int32_t LoginDay = 503;
  static constexpr int32_t LastLoginDay = 504;
  static constexpr int32_t LastDrawDay = 505;
  static constexpr int32_t LastStayCity = 511;
  static constexpr int32_t LastMissionAddId = 512;
  static constexpr int32_t MissionRandFlag = 513;
  static constexpr int32_t Tutor_CarLincese = 521;
  static constexpr int32_t Tutor_Business = 522;
  static constexpr int32_t Tutor_City = 523;
  // The ids up to 603 are single rows, but 610 to 620 are taken by the town profits, so a new id
  // in this block has to stay out of that range.
  static constexpr int32_t Profile_Fame = 601;
  static constexpr int32_t Profile_Killed = 602;
  static constexpr int32_t Profile_BossKilled = 603;
  // Base of the eleven town-profit rows 610 to 620 (base plus a town map position).
  static constexpr int32_t Profile_CityTotalProfit = 610;
  static constexpr int32_t Time_HourGone = 700;
  static constexpr int32_t UsingSSAO = 701;
  static constexpr int32_t VisbleBullet = 702;
  // The hand-gun group's base; the other group bases are members of Skill.
  static constexpr int32_t Skill_HG_ID = 800;

  // Texts.
  static constexpr std::string_view ShopFactory_Produce = "Produce";
  static constexpr std::string_view ShopFactory_Upgrade = "Upgrade";
  static constexpr std::string_view Lang_Perf = "Lang_Perf";
  static constexpr std::string_view Tag_Weapon = "Weapon";
  static constexpr std::string_view Tag_Garage = "Garage";
  static constexpr std::string_view Tag_Casino = "Casino";
  static constexpr std::string_view Tag_Hotel = "Hotel";
  static constexpr std::string_view Tag_Weed = "Weed";
  static constexpr std::string_view Tag_Salon = "Salon";
  static constexpr std::string_view Tag_Mission_Rob = "Mission_Rob";
  static constexpr std::string_view Tag_Mission_Car = "Mission_Car";
  static constexpr std::string_view Tag_Mission_Kill = "Mission_Kill";
  static constexpr std::string_view Tag_LandScape = "LandScape";
  static constexpr std::string_view Tag_Food = "Food";
  // The text lacks the underscore that the constant's name has, unlike the Mission tags above, so
  // a tag cannot be worked out from its constant's name.
  static constexpr std::string_view Tag_Boss_Fight = "BossFight";

  // Numbers.
  static constexpr int32_t Car_EquipPos_Id = 100;
  static constexpr int32_t MoiveReviveInter = 600;
  static constexpr int32_t Time_Per_Fuel = 300;
  static constexpr int32_t CoinFilm_CD = 300;
  static constexpr int32_t GemFilm_CD = 300;
  static constexpr int32_t FuelFilm_CD = 300;
  // Costs and gains pair up by number, and each pair gives 50 coins per gem: 500 / 10 for Coin1
  // and 8000 / 160 for Coin5. Coin0 has a gain but no gem cost here.
  static constexpr int32_t Coin1_GemCost = 10;
  static constexpr int32_t Coin2_GemCost = 20;
  static constexpr int32_t Coin3_GemCost = 40;
  static constexpr int32_t Coin4_GemCost = 80;
  static constexpr int32_t Coin5_GemCost = 160;
  static constexpr int32_t Coin0_CoinGain = 250;
  static constexpr int32_t Coin1_CoinGain = 500;
  static constexpr int32_t Coin2_CoinGain = 1000;
  static constexpr int32_t Coin3_CoinGain = 2000;
  static constexpr int32_t Coin4_CoinGain = 4000;
  static constexpr int32_t Coin5_CoinGain = 8000;
  static constexpr int32_t UserWeaponMaxLv = 30;
  static constexpr int32_t WeaponShowPreLv = 4;
  static constexpr float Bomb_Stun_Period = 5.0f;
  static constexpr float Bomb_Smoke_Period = 12.0f;
  // 1.3f is slightly below 1.3, whereas 1.25f is exact. A product worked out in double and then
  // truncated can fall one short: 100 times this factor becomes 129, not 130.
  static constexpr float MoneyBoost_Factor = 1.3f;
  static constexpr float HealthBoost_Factor = 1.25f;
  static constexpr float DamageBoost_Factor = 1.25f;
  static constexpr float SpeedBoost_Factor = 1.25f;

  // The pattern of the enumerations below: the struct keeps the names apart, and the unscoped
  // Value inside converts to int32_t without a cast. Going from a stored int back to Value takes a
  // static_cast, which does not check that the number is a listed one.
  struct Shop {
    enum Value : int32_t { Weapon = 0, Medicine = 1, Bomb = 2, Coffee = 3, Office = 4, Car = 5, Heli = 6 };
  };
  struct StandNPCType {
    // The values have gaps, so they cannot serve as array indexes. Sudden is listed last, yet its
    // number 4 follows Talker.
    enum Value : int32_t {
      MissionNPC = 1,
      MeatNPC = 2,
      Talker = 3,
      WeaponShop = 101,
      CarShop = 102,
      Casino = 201,
      Motel = 202,
      Weed = 203,
      Salon = 204,
      LandScape = 301,
      Sudden = 4,
    };
  };
  // There is no kind 4.
  struct ItemType {
    // The numbers agree with those of Shop for the kinds both have, such as 2 for bombs and 5 for
    // cars. Renumbering one without the other would break that match.
    enum Value : int32_t { Gun = 0, Medicine = 1, Bomb = 2, Coffee = 3, Car = 5 };
  };
  struct GunType {
    // The order matches the skill group bases: 800 + 100 * type gives 800 for HG and 1000 for
    // Sniper, which is Skill_SNI_ID.
    enum Value : int32_t { HG = 0, SMG = 1, Sniper = 2, SG = 3 };
  };
  struct CurrencyType {
    enum Value : int32_t { Coin = 0, Gem = 1 };
  };
  struct StageProgressType {
    enum Value : int32_t {
      Enemy = 0,
      Car = 1,
      Timer = 2,
      Helicopter = 3,
      Boss = 4,
      ClearTriggerPoint = 5,
      KillVillager = 6,
      Moive = 7,
      ClearWayPoint = 8,
    };
  };
  struct PlayerCurrenMode {
    // Sniper is 4 here but 2 in GunType. As both convert to int, a stored number does not show
    // which of the two it came from.
    enum Value : int32_t { Walking = 0, Car_Fighter = 1, Heli_Drive = 2, Heli_MiniGun = 3, Sniper = 4 };
  };
  struct CityBuildType {
    // Not interchangeable with StandNPCType: Casino is 0 here and 201 there. The first four values
    // lie 201 apart, but Landscape, 4 against 301, breaks the pattern, so adding an offset does
    // not convert them.
    enum Value : int32_t { Casino = 0, Hotel = 1, Weed = 2, Salon = 3, Landscape = 4 };
  };

  // Skill setting ids. The names are part of the interface: skills are looked
  // up by "Skill_" + group + "_" + skill (FindSkill).
  struct Skill {
    // Unnumbered members count on from the last explicit value, so Skill_HG_RANGE is 807 and
    // Skill_ETC_CQB_EVAD is 1212. Add new skills at the end of a group: one put in the middle
    // shifts every later id of that group, and settings already stored under the old numbers would
    // then belong to other skills.
    enum Value : int32_t {
      Skill_HG_AMMO = 801,
      Skill_HG_DMG,
      Skill_HG_CRI_RATE,
      Skill_HG_CRI_DMG,
      Skill_HG_AIM,
      Skill_HG_RECOIL,
      Skill_HG_RANGE,
      Skill_SMG_ID = 900,
      Skill_SMG_AMMO,
      Skill_SMG_DMG,
      Skill_SMG_CRI_RATE,
      Skill_SMG_CRI_DMG,
      Skill_SMG_AIM,
      Skill_SMG_RECOIL,
      Skill_SMG_RANGE,
      Skill_SNI_ID = 1000,
      Skill_SNI_AMMO,
      Skill_SNI_DMG,
      Skill_SNI_CRI_RATE,
      Skill_SNI_CRI_DMG,
      Skill_SNI_AIM,
      Skill_SNI_RECOIL,
      Skill_SNI_RANGE,
      Skill_SG_ID = 1100,
      Skill_SG_AMMO,
      Skill_SG_DMG,
      Skill_SG_CRI_RATE,
      Skill_SG_CRI_DMG,
      Skill_SG_AIM,
      Skill_SG_RECOIL,
      Skill_SG_RANGE,
      Skill_ETC_ID = 1200,
      Skill_ETC_HEALTH,
      Skill_ETC_SHIELD,
      Skill_ETC_MEDPACK_SAVE,
      Skill_ETC_MEDPACK_BETTER,
      Skill_ETC_AMMO_PENE,
      Skill_ETC_AMMO_SAVE,
      Skill_ETC_BOMB_SAVE,
      Skill_ETC_BOMB_AREA,
      Skill_ETC_WEAPON_SWITCH,
      Skill_ETC_CQB_DMG,
      Skill_ETC_CQB_SPEED,
      Skill_ETC_CQB_EVAD,
    };
    // One row of the lookup table. The name is a view, so its text has to outlive the row, as a
    // string literal does.
    struct Member {
      std::string_view name;
      Value value;
    };
    // The 44 members in declaration order.
    static std::span<const Member> Members();
  };

  // The Skill member of that exact name, or nothing.
  static std::optional<int32_t> FindSkill(std::string_view name);
};

}  // namespace game
