#pragma once
// A city fighter's abilities. For now: the bonus fractions that the city's
// reward formulas read (0.15 for 15 per cent), in single precision.
namespace game {

class AbilityData {
 public:
  // (tower coin % + car coin % + equipment coin %) x 0.01
  float currnetCoinBonus = 0;
  // (tower offline-coin % + car offline-coin %) x 0.01
  float currentOfflineCoinBonus = 0;
  // potion experience % x 0.01
  float currentExpBonus = 0;
  // tower special-point % x 0.01
  float currentSpecialPointBonus = 0;
};

}  // namespace game
