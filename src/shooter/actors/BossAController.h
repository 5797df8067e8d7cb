#pragma once
// Boss A: three volley kinds drawn at random (a single shot, a burst of
// twelve, a scatter of twelve) and a somersault jump as its special action.
#include "shooter/actors/BossFrameController.h"

namespace game {

class BossAController : public BossFrameController {
 public:
  static constexpr int32_t kNameText = 12000018;
  static constexpr int32_t kBurstShots = 12;
  static constexpr float kBurstGap = 0.05f;
  static constexpr float kJumpHeight = 5.0f;
  static constexpr float kJumpHalf = 0.6f;

 protected:
  int32_t NameText() const override { return kNameText; }
  void Volley() override;
  void SpecialAction() override;
  bool MayLeaveVolley() const override { return !isBurstShooting; }
  bool HitBoxOffAtDeath() const override { return false; }
};

}  // namespace game
