#pragma once
// The shooter world's rules over its tables and the profile: strength of
// enemies, vehicles and villagers, stage rewards, weapon and shop prices and
// times, player level thresholds, fuel, skills and town rewards. Reads only.
//
// Column values are doubles; the strength formulas take each in single
// precision and multiply in single precision, the price and time formulas
// compute in double and return single.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/NpcStrength.h"

namespace game {

class NPCScript;
class VehicleScript;
class UserWeapon;
class UserShop;
class UserSetting;

struct VelkFormula {
  // Enemies and villagers of the current stage (arguments marked unused are
  // part of the callers' signatures only).
  static float GetEnemyHP(const NPCScript* _npc, NpcStrength _ns);
  static float GetEnemyDmg(const NPCScript* _npc, NpcStrength _ns);
  static float GetEnemyShotSpeed(const NPCScript* _npc, NpcStrength _ns);
  static float GetEnemyDef(const NPCScript* _npc, NpcStrength _ns);
  static float GetEnemyMissChance();
  static float GetEnemyVehHP(const VehicleScript* _npc, int32_t _vs);
  static float GetEnemyVehDef(const VehicleScript* _npc, int32_t _vs);
  static float GetVillHP();
  static float GetVillCarHP();
  static float GetStageReward(int32_t _id, int32_t _diff);

  // Weapons and shops.
  static int32_t GetWeaponUnlockLv(const UserWeapon& _uw);
  static float GetWeaponUnlockCost(const UserWeapon& _uw);
  static float GetWeaponUpgradeCost(const UserWeapon& _uw);
  static float GetWeaponUpgradeTime(const UserWeapon& _uw);
  static float GetWeaponNeedShopLv(const UserWeapon& _uw);
  static float GetWeaponProduceCost(const UserWeapon& _uw);
  static float GetWeaponProduceTime(const UserWeapon& _uw);
  static bool GetWeaponCanUpgrade(const UserWeapon& _uw);
  static float GetWeaponDiamondCost(const UserWeapon& _uw);
  static float GetWeaponProgressSkipCost(int32_t _second);
  static float GetWeaponDmage(const UserWeapon& _uw);
  static float GetCarCurrentShield(const UserWeapon& _uw);
  static float GetCarNextShield(const UserWeapon& _uw);
  static float GetCurrentCarShield();
  static std::vector<std::shared_ptr<UserWeapon>> GetShopNextUnlockWeapon(const UserShop& _us);
  static float GetShopUpgradeCost(const UserShop& _us);
  static float GetShopUpgradeTime(const UserShop& _us);
  static int32_t GetShopAvailableSlot(const UserShop& _us);
  static bool CheckShopSlotAvailable(const UserShop& _us, int32_t _pos);
  static float GetShopGemToSkip(const UserShop& _us);
  static float GetShopCoinToReturn(const UserShop& _us);

  // Player level, skills and town.
  static float GetNextLevelUpExp();
  static int32_t GetPlayerNextLevelExp();
  static int32_t GetPlayerMaxFuel();
  static int32_t GetSKilPointLeft();
  static int32_t GetSKillUnlockLv(const UserSetting& _us);
  static int32_t GetSKillUnlockLv(int32_t _i);
  static float GetSKillFactor(const UserSetting& _us);
  static float GetSKillFactor(int32_t _i);
  static float GetCurrentStageCoin();
  static float GetCurrentStageExp();
  static float GetBuildingPrice(const UserShop& _us);

  // Upgrade jobs of this weapon waiting in its shop's four slots.
  static int32_t QueuedUpgrades(const UserWeapon& _uw);
};

}  // namespace game
