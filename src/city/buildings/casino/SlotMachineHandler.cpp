/*
 * Takes the bet, starts the three reels and pays out when they have stopped. StartButton books the
 * stake at once and sets _isDone to false; the reels then run by themselves, and the last one
 * calls EndGameButton, which reads their symbols and books the payout. In between, _tempRevenue
 * carries the stake from one method to the other. The profile's coins change directly, while _coin
 * and _revenue are this panel's own figures for its labels, reset by Refresh at each opening.
 */
#include "city/buildings/casino/SlotMachineHandler.h"

#include <cmath>
#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

int64_t SlotMachineHandler::getSelectCoinValue(int32_t index) {
  switch (index) {
    case 0: return 100;
    case 1: return 200;
    case 2: return 500;
    default: return 0;
  }
}

// Triples are tested first, so three 0 symbols pay 4 times the bet and not the 3 times of a
// leading pair. Apart from triples only symbol 0 counts, and only from the first reel on: for a
// bet of 200, symbols 0, 0, 5 pay 600, symbols 0, 3, 0 pay 400 and symbols 3, 0, 0 pay nothing.
// The factors include the stake.
int64_t SlotMachineHandler::Payout(int32_t a, int32_t b, int32_t c, int64_t bet) {
  static constexpr int32_t kTriple[7] = {4, 8, 10, 12, 14, 16, 100};
  if (a == b && b == c && a >= 0 && a < 7) return bet * kTriple[a];
  if (a == 0 && b == 0) return bet * 3;
  if (a == 0) return bet * 2;
  return 0;
}

// An unset box is not counted, so the count reaches 3 only with all three reels present and
// stopped.
int32_t SlotMachineHandler::getIsDoneCount() const {
  int32_t n = 0;
  for (auto& box : machineBoxes)
    if (box && box->IsDone()) ++n;
  return n;
}

void SlotMachineHandler::OpenButton() {
  if (object().activeSelf()) return;
  SoundHandler::SelectButtonSound();
  Refresh();
  object().SetActive(true);
  BuildingUi::Punch(group.get(), 0.2f, 0.5f);
}

void SlotMachineHandler::CloseButton() {
  if (!_isDone) return;
  SoundHandler::CloseButtonSound();
  object().SetActive(false);
}

void SlotMachineHandler::Refresh() {
  _revenue = 0;
  _tempRevenue = 0;
  BuildingUi::SetText(revenueText, std::to_string(_revenue));
  _coin = GameData::displayCoin;
  BuildingUi::SetText(coinText, BuildingUi::Money(_coin));
  for (auto& box : machineBoxes)
    if (box) box->Init();
}

void SlotMachineHandler::SwitchSelectedCoinButton(int32_t index) {
  if (!_isDone) return;
  SoundHandler::SelectButtonSound();
  _selectedCoinIndex = index;
  for (size_t i = 0; i < selectCoinButtons.size(); ++i)
    if (selectCoinButtons[i])
      selectCoinButtons[i]->SetSprite(InterfaceManager::getEnoughButtonSprite(static_cast<int32_t>(i) == index));
}

void SlotMachineHandler::StartButton() {
  if (!_isDone) return;
  SoundHandler::SelectButtonSound();
  int64_t bet = getSelectCoinValue(_selectedCoinIndex);
  // Checked before anything is booked, so a refused bet leaves coins, labels and reels as they
  // were.
  if (!GameData::HasEnoughCoin(bet)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughCoin();
    return;
  }
  GameData::displayCoin -= bet;
  GameData::AddCoin(-bet);
  // The count-up of an earlier payout may still be running on this label and would overwrite the
  // new amount.
  if (coinText) platform::Tweens::KillTarget(coinText->object());
  _coin -= bet;
  BuildingUi::SetText(coinText, BuildingUi::Money(_coin));
  _tempRevenue = bet;
  _revenue -= bet;
  if (revenueText) {
    revenueText->SetText(std::to_string(_revenue));
    revenueText->SetColor(BuildingUi::NumberColor(_revenue));
  }
  if (VisualEffectManager* fx = VisualEffectManager::Required())
    fx->TextEffect(coinText ? coinText->transform().position() : transform().position(), std::to_string(bet),
                   BuildingUi::NumberColor(-bet), object(), 20);
  // Until EndGameButton sets this back, no new bet, change of stake or closing of the panel is
  // accepted.
  _isDone = false;
  for (auto& box : machineBoxes)
    if (box) box->StartAnimation();
}

void SlotMachineHandler::EndGameButton() {
  // Drops a call without a running spin, so one stake is paid out at most once.
  if (_isDone) return;
  int32_t a = machineBoxes[0] ? machineBoxes[0]->currentItemId() : -1;
  int32_t b = machineBoxes[1] ? machineBoxes[1]->currentItemId() : -1;
  int32_t c = machineBoxes[2] ? machineBoxes[2]->currentItemId() : -1;
  int64_t payout = Payout(a, b, c, _tempRevenue);
  // A loss enters the statistic as the negative stake; from the next line on _tempRevenue holds
  // the payout instead of the stake.
  if (payout == 0) GameData::AddCountingData(CountingDataType::SlotMachineRevenue, -_tempRevenue);
  _tempRevenue = payout;
  if (_tempRevenue >= 1) {
    SoundHandler::Play("TalentCoin");
    // The statistic takes the whole payout, as the game always counted it.
    GameData::AddCountingData(CountingDataType::SlotMachineRevenue, _tempRevenue);
    GameData::displayCoin += _tempRevenue;
    GameData::AddCoin(_tempRevenue);
    // The stake was already taken off at the start, so this leaves the net result: a bet of 100
    // that pays 300 moves _revenue from -100 to 200.
    _revenue += _tempRevenue;
    if (revenueText) {
      revenueText->SetText(std::to_string(_revenue));
      revenueText->SetColor(BuildingUi::NumberColor(_revenue));
    }
    int64_t old = _coin;
    _coin += _tempRevenue;
    if (platform::Label* text = coinText.get()) {
      platform::Ref<platform::Label> ref(*text);
      // Bound to the label's object, which is what lets StartButton stop it with KillTarget.
      platform::Tweens::Value(static_cast<float>(old), static_cast<float>(_coin), 0.5f, [ref](float v) {
        if (ref) ref->SetText(BuildingUi::Money(static_cast<int64_t>(std::llround(v))));
      }).BindTo(text->object());
    }
    if (VisualEffectManager* fx = VisualEffectManager::Required())
      fx->TextEffect(coinText ? coinText->transform().position() : transform().position(), std::to_string(_tempRevenue),
                     BuildingUi::NumberColor(_tempRevenue), object(), 20);
  }
  _tempRevenue = 0;
  _isDone = true;
}

}  // namespace game
