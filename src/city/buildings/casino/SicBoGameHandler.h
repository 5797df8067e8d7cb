#pragma once
// Sic bo, the dice game of tower room 13: chips of 100, 500 or 1000 on three
// boxes (small, big, any triple), a roll of three dice, and the end of the
// game that shows the result and clears the table. Bets only have to be
// covered by the coins; each roll's net result (the winning box's bet times
// its rate, less every other box's bet) is booked at its evaluation.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "city/buildings/casino/DiceResult.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class SicBoGameHandler : public platform::Component {
 public:
  void OpenButton();
  void CloseButton();
  void CleanButton();
  void SwitchSelectedCoinButton(int32_t index);
  void SelectInvestBox(int32_t box);
  void StartButton();
  void EndGameButton();
  // Evaluates diceValues against the bets and books the result.
  void Evaluation();
  int64_t totalInvest() const;
  static int32_t getSelectCoinValue(int32_t index);
  platform::SceneObject* getChip(int32_t value);

  // The winner of three faces: any triple first, else big from a sum of 10.
  static DiceResult Result(const std::array<int32_t, 3>& dice);
  // The net result of the bets for that winner.
  static int64_t NetResult(DiceResult winner, const std::vector<int64_t>& bets, const std::array<int32_t, 3>& rates);

  platform::Ref<platform::SceneObject> group;
  std::vector<platform::Ref<platform::Image>> selectCoinButtons;
  int32_t _selectedCoinIndex = 0;
  std::vector<platform::Ref<platform::SceneObject>> investButtons;
  std::vector<platform::Ref<platform::Label>> investmentTexts;
  std::vector<int64_t> _tempInvestments;
  std::vector<int64_t> investments;
  platform::Ref<platform::SceneObject> chipStartPoint;
  platform::Ref<platform::SceneObject> chipGroup;
  // The chip template: an object with an Image.
  platform::Ref<platform::SceneObject> chip;
  std::vector<platform::Ref<platform::SceneObject>> chips;
  platform::Ref<platform::Label> coinText;
  platform::Ref<platform::Label> revenueText;
  int64_t _coin = 0;
  int64_t _revenue = 0;
  bool _isDone = true;
  platform::Ref<platform::SceneObject> animationGroup;
  platform::Ref<platform::UiRect> animationFrame;
  std::vector<platform::Ref<platform::Image>> diceImages;
  platform::Ref<platform::Label> diceResult;
  std::vector<std::shared_ptr<platform::Sprite>> diceSprites;
  std::array<int32_t, 3> diceValues{0, 0, 0};
  DiceResult _diceResult = DiceResult::Small;
  int64_t _tempRevenue = 0;
  // Results booked since the table was last cleared, not yet shown.
  int64_t _unshownRevenue = 0;
  int64_t _maxBetAmount = 10000;
  platform::Ref<platform::Label> maxBetAmountText;
  std::array<int32_t, 3> bonusRates{1, 1, 3};
  std::vector<platform::Ref<platform::Label>> bonusValueText;

 private:
  void ClearTable();
  void RollDie(size_t i);
};

}  // namespace game
