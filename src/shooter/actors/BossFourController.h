#pragma once
// One of the four bosses that fight together: the mage with real damage
// and the boss bar, and three nearly unkillable companions whose harmless
// bullets jump, shake or push the player. Which one it is comes with its
// template; it walks at the player anew every frame and has no special
// action.
#include <cstdint>

#include "shooter/actors/BossFrameController.h"

namespace game {

enum class FourBoss : int32_t { Mage = 0, SnakeMan = 1, CatGirl = 2, Clown = 3 };

class BossFourController : public BossFrameController {
 public:
  static constexpr int32_t kNameText = 12000020;
  static constexpr float kMageHp = 2000;
  static constexpr float kCompanionHp = 99999;

  FourBoss whichBoss = FourBoss::Mage;

  // Called by the stage after the boss is made.
  void SetupStatus();

 protected:
  int32_t NameText() const override { return kNameText; }
  void Volley() override;
  bool RetargetEveryFrame() const override { return true; }
};

}  // namespace game
