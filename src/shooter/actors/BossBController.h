#pragma once
// Boss B: one heavy aimed shot per volley, and five soldiers summoned as its
// special action.
#include <vector>

#include "shooter/actors/BossFrameController.h"

namespace game {

class NPCScript;

class BossBController : public BossFrameController {
 public:
  static constexpr int32_t kNameText = 12000019;
  // The summoned soldiers, only collected.
  std::vector<platform::Ref<NPCScript>> soldier;

 protected:
  int32_t NameText() const override { return kNameText; }
  void Volley() override;
  void SpecialAction() override { Summon(soldier); }
};

}  // namespace game
