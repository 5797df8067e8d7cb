#pragma once
// The ally's reward popup: the ally comes on screen and hands over one random
// reward (medicines, bombs, coins, gems or a timed boost). Also the reward
// look, the icon-and-text pair the login bonus shows its rewards with.
#include <cstdint>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class TobrinSupportScript : public platform::Component {
 public:
  static constexpr int32_t kCodes = 85;

  inline static platform::Ref<TobrinSupportScript> instance;
  static platform::Ref<TobrinSupportScript> GetInstance() { return instance; }
  void OnCreate() override;

  platform::Ref<platform::Image> Black;
  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<platform::UiRect> Speech;
  platform::Ref<SpriteChooser> Reward_icon;
  platform::Ref<platform::Label> Reward_item;

  int32_t openCount = 0;
  bool isOpen = false;
  // The code of the last reward paid, 0 before the first.
  int32_t lastCode = 0;

  void OpenInstant();
  void GiveRandomReward();
  // Pays the reward of one code of the table and shows its look.
  void PayCode(int32_t code);
  void SetLook(int32_t look, int32_t n) { ShowLook(Reward_icon, Reward_item, look, n); }
  void PressExit() { Closing(); }
  void Closing();
  void Opening() {}
  void dataInput() {}

  // The reward's icon frame and text, "<Num>" replaced by n; looks 0 to 12.
  static void ShowLook(const platform::Ref<SpriteChooser>& icon, const platform::Ref<platform::Label>& text,
                       int32_t look, int32_t n);
  // The code at position i (0 to 84) of the drawn sequence.
  static int32_t CodeAt(int32_t i);
  // Extends a boost from the later of now and its end.
  static void ExtendBoost(int32_t settingId, double hours);
};

}  // namespace game
