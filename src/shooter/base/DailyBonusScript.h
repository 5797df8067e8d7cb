#pragma once
// The seven-day login bonus: one reward a day in a cycle of seven, due from
// 04:00 of the day after the last claim. Offered once per scene: when nothing
// is due the popup removes itself.
#include <array>
#include <cstdint>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class DailyBonusScript : public platform::Component {
 public:
  inline static platform::Ref<DailyBonusScript> instance;
  static platform::Ref<DailyBonusScript> GetInstance() { return instance; }
  void OnCreate() override;

  platform::Ref<platform::Image> Black;
  platform::Ref<platform::UiRect> Scaler;
  std::array<platform::Ref<platform::UiRect>, 7> Tick;
  platform::Ref<SpriteChooser> Reward_icon;
  platform::Ref<platform::Label> Reward_item;
  platform::Ref<platform::UiRect> ScalerII;

  // How often the base room asked.
  int32_t setupCount = 0;
  // The counter paid by the last check, -1 when nothing was due.
  int32_t paidDay = -1;

  void Setup() {
    ++setupCount;
    dataInputI();
  }
  void dataInputI();
  void dataInputII() {}
  void OpenBlack();
  void CloseBlack();
  void OpeningI();
  void OpeningII();
  void ClosingI();
  void ClosingII();
  void PressExitI();
  void SetLook(int32_t look, int32_t n);
  // Pays the reward of counter c (nothing outside 0 to 6) and shows its look.
  void PayDay(int32_t c);
};

}  // namespace game
