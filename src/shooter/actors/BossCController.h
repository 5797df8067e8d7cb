#pragma once
// Boss C: a double shot per volley, a body that changes every 15 s among
// three (also while stopped, until it dies), and a special action by body:
// a stream of bullets, five soldiers, or four bullets with effects on the
// player.
#include <vector>

#include "platform/anim/AnimationController.h"
#include "shooter/actors/BossFrameController.h"

namespace game {

class NPCScript;

class BossCController : public BossFrameController {
 public:
  static constexpr int32_t kNameText = 12000023;
  static constexpr float kBodyPeriod = 15.0f;
  static constexpr const char* kBodyCall = "ChangeBody";

  std::vector<platform::Ref<platform::AnimationController>> OldBoss;
  std::vector<platform::Ref<NPCScript>> soldier;
  int32_t UsingBody = -1;

  void DieSub() override;

 protected:
  int32_t NameText() const override { return kNameText; }
  void Volley() override;
  void SpecialAction() override;
  void OnStartAI() override;

 private:
  void ChangeBody();
  // One shot of a body skill from muzzle 1, aimed at the player then.
  void SkillShot(float scale, int32_t effect);
};

}  // namespace game
