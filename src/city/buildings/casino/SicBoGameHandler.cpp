/*
 * Runs a dice table: chips are placed on boxes, three dice are rolled, and the net result is
 * booked and then shown. Bets take no coins when placed; Evaluation alone moves the balance, by
 * one net amount. `_isDone` is false from the start of a roll until shortly after its evaluation,
 * and gates both rolling and ending the game. Tweens drive the timing, and their callbacks hold
 * references that they test before use, since the handler or a label may be gone by then.
 */
#include "city/buildings/casino/SicBoGameHandler.h"

#include <cmath>
#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/core/Transform.h"
#include "platform/device/Clock.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

namespace {

using platform::Ref;
using platform::Tweens;

void SetLabel(const Ref<platform::Label>& l, const std::string& text, platform::Color colour) {
  if (!l) return;
  l->SetText(text);
  l->SetColor(colour);
}

}  // namespace

// An index outside 0 to 2 is worth 0 and so adds nothing to a bet.
int32_t SicBoGameHandler::getSelectCoinValue(int32_t index) {
  switch (index) {
    case 0: return 100;
    case 1: return 500;
    case 2: return 1000;
    default: return 0;
  }
}

int64_t SicBoGameHandler::totalInvest() const {
  int64_t t = 0;
  for (int64_t v : investments) t += v;
  return t;
}

// The triple test comes first, so 6, 6, 6 is AnyTriple although its sum of 18 would make it Big. A
// mixed 4, 4, 2 sums to 10 and is Big; 4, 3, 2 sums to 9 and is Small.
DiceResult SicBoGameHandler::Result(const std::array<int32_t, 3>& dice) {
  if (dice[0] == dice[1] && dice[1] == dice[2]) return DiceResult::AnyTriple;
  return dice[0] + dice[1] + dice[2] >= 10 ? DiceResult::Big : DiceResult::Small;
}

// The winning box adds its bet times its rate, and every other box loses its bet. With bets of
// 100, 500 and 0, a Big result at rate 2 gives -100 + 1000 - 0 = 900. The winning stake is not
// added back, because it was never taken. A box without a rate wins 0.
int64_t SicBoGameHandler::NetResult(DiceResult winner, const std::vector<int64_t>& bets,
                                    const std::array<int32_t, 3>& rates) {
  int64_t net = 0;
  for (size_t i = 0; i < bets.size(); ++i) {
    if (static_cast<int32_t>(i) == static_cast<int32_t>(winner))
      net += bets[i] * (i < rates.size() ? rates[i] : 0);
    else
      net -= bets[i];
  }
  return net;
}

// Returns when already open, so a second press does not wipe the bets on the table.
void SicBoGameHandler::OpenButton() {
  if (object().activeSelf()) return;
  CleanButton();
  SetLabel(revenueText, "0", BuildingUi::NumberColor(_revenue));
  object().SetActive(true);
  BuildingUi::Punch(group.get(), 0.2f, 0.5f);
}

void SicBoGameHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  object().SetActive(false);
  _revenue = 0;
  SetLabel(revenueText, "0", platform::Color::white());
  CleanButton();
}

// Rebuilds both bet vectors with one zero per entry of investmentTexts, null entries included, so
// that an index stays the box number. Chips are hidden rather than destroyed, which lets getChip
// use them again.
void SicBoGameHandler::ClearTable() {
  investments.clear();
  _tempInvestments.clear();
  for (auto& t : investmentTexts) {
    investments.push_back(0);
    _tempInvestments.push_back(0);
    if (t) {
      Tweens::KillTarget(t->object());
      t->SetText("0");
    }
  }
  for (auto& c : chips)
    if (c) {
      Tweens::KillTarget(*c);
      c->SetActive(false);
    }
  BuildingUi::Show(animationGroup, false);
  for (auto& d : diceImages)
    if (d) d->object().SetActive(false);
  BuildingUi::SetText(diceResult, "");
  _tempRevenue = 0;
  _unshownRevenue = 0;
}

// Also the set-up step of OpenButton and CloseButton. It takes the shown balance as the new start
// for the next count-up.
void SicBoGameHandler::CleanButton() {
  SoundHandler::SelectButtonSound();
  _coin = GameData::displayCoin;
  // A count-up still running would overwrite the text set below on its next step.
  if (coinText) Tweens::KillTarget(coinText->object());
  BuildingUi::SetText(coinText, BuildingUi::Money(_coin));
  ClearTable();
  BuildingUi::SetText(maxBetAmountText, BuildingUi::Text(5011) + ": " + std::to_string(_maxBetAmount));
  for (size_t i = 0; i < bonusValueText.size() && i < bonusRates.size(); ++i)
    BuildingUi::SetText(bonusValueText[i], "X " + std::to_string(bonusRates[i]));
}

void SicBoGameHandler::SwitchSelectedCoinButton(int32_t index) {
  SoundHandler::SelectButtonSound();
  _selectedCoinIndex = index;
  for (size_t i = 0; i < selectCoinButtons.size(); ++i)
    if (selectCoinButtons[i])
      selectCoinButtons[i]->SetSprite(InterfaceManager::getEnoughButtonSprite(static_cast<int32_t>(i) == index));
}

// Both limits are tested against the whole table including the new chip, since earlier bets have
// not been deducted. With 4500 placed and 1000 selected, 5500 is what must be affordable and
// within the maximum. A refusal changes no bet.
void SicBoGameHandler::SelectInvestBox(int32_t box) {
  if (box < 0 || static_cast<size_t>(box) >= investments.size()) return;
  int32_t value = getSelectCoinValue(_selectedCoinIndex);
  int64_t total = totalInvest() + value;
  if (!GameData::HasEnoughCoin(total)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughCoin();
    return;
  }
  if (total > _maxBetAmount) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupMiniMessage(BuildingUi::Text(5011) + ": " + std::to_string(_maxBetAmount));
    return;
  }
  SoundHandler::DropCoinSound();
  size_t b = static_cast<size_t>(box);
  investments[b] += value;
  if (b < investmentTexts.size() && investmentTexts[b]) {
    platform::Label& text = *investmentTexts[b];
    Tweens::KillTarget(text.object());
    Ref<SicBoGameHandler> self(this);
    Ref<platform::Label> textRef(text);
    // Counts from the number now on screen, not from the old bet. If a second 500 chip lands while
    // the label reads 250, it runs on from 250 to 1000 without jumping. investments already holds
    // the full bet, so a roll does not wait for the text.
    Tweens::Value(static_cast<float>(_tempInvestments[b]), static_cast<float>(investments[b]), 0.5f,
                  [self, textRef, b](float v) {
                    if (!self || b >= self->_tempInvestments.size()) return;
                    self->_tempInvestments[b] = static_cast<int64_t>(std::ceil(v));
                    if (textRef) textRef->SetText("$" + std::to_string(self->_tempInvestments[b]));
                  })
        .SetEase(platform::Ease::Linear)
        .BindTo(text.object());
  }
  if (platform::SceneObject* c = getChip(value)) {
    if (chipStartPoint) c->transform().SetPosition(chipStartPoint->transform().position());
    platform::Vec3 target = b < investButtons.size() && investButtons[b] ? investButtons[b]->transform().position()
                                                                         : c->transform().position();
    // The random offset keeps chips on one box from covering each other exactly.
    target = target + platform::Vec3::up() * platform::Random::FloatRange(-0.2f, 0.3f) +
             platform::Vec3::left() * platform::Random::FloatRange(-0.2f, 0.3f);
    Tweens::Move(c->transform(), target, 0.5f).SetEase(platform::Ease::OutExpo);
  }
}

// Takes the first hidden chip and clones the template only when all are in use, so the pool grows
// to the largest number shown at once. Returns null only when a clone is needed and there is no
// template.
platform::SceneObject* SicBoGameHandler::getChip(int32_t value) {
  platform::SceneObject* found = nullptr;
  for (auto& c : chips)
    if (c && !c->activeSelf()) {
      found = c.get();
      break;
    }
  if (!found) {
    if (!chip) return nullptr;
    platform::Transform* parent = chipGroup ? &chipGroup->transform() : &transform();
    found = &platform::Clone(*chip, parent);
    found->transform().SetLocalScale({1, 1, 1});
    chips.emplace_back(*found);
  }
  const std::string name = "chip_" + std::to_string(value);
  found->SetName(name);
  if (auto* image = found->Get<platform::Image>()) image->SetSprite(InterfaceManager::getOtherIconSprite(name));
  found->SetActive(true);
  return found;
}

// The dice start once the band has opened, after 0.5 s, and the evaluation follows 3 s later.
void SicBoGameHandler::StartButton() {
  if (!_isDone) return;
  if (totalInvest() < 1) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupMiniMessage(BuildingUi::Text(5010));
    return;
  }
  // A roll again from the result state repeats the bets: they must still be
  // covered, since the last evaluation moved the coins.
  if (!GameData::HasEnoughCoin(totalInvest())) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughCoin();
    return;
  }
  SoundHandler::SelectButtonSound();
  diceValues = {0, 0, 0};
  _isDone = false;
  BuildingUi::Show(animationGroup, true);
  Ref<SicBoGameHandler> self(this);
  auto opened = [self] {
    if (!self) return;
    for (size_t i = 0; i < 3; ++i) self->RollDie(i);
    // This timer must outlast the slowest die, which stops after 2.8 s; otherwise Evaluation would
    // read a face that is still changing.
    platform::Tween timer = Tweens::Value(0.0f, 1.0f, 3.0f, [](float) {}).OnComplete([self] {
      if (self) self->Evaluation();
    });
    if (self->diceResult) timer.BindTo(self->diceResult->object());
    else timer.BindTo(*self);
  };
  if (platform::UiRect* band = animationFrame.get()) {
    Tweens::KillTarget(band->object());
    Ref<platform::UiRect> bandRef(*band);
    Tweens::Value(0.0f, 400.0f, 0.5f, [bandRef](float v) {
      if (bandRef) bandRef->SetSize({2000, v});
    }).BindTo(band->object()).OnComplete(opened);
  } else {
    // Without a band the same half second passes, so the timing does not depend on the artwork.
    Tweens::DelayedCall(0.5f, opened).BindTo(*this);
  }
}

// Each tween step draws a new face and stores it in diceValues, so the last one drawn is the
// result. The value is kept even when the die has no image or sprite.
void SicBoGameHandler::RollDie(size_t i) {
  Ref<SicBoGameHandler> self(this);
  platform::Image* die = i < diceImages.size() ? diceImages[i].get() : nullptr;
  if (die) {
    Tweens::KillTarget(die->object());
    die->object().SetActive(true);
  }
  Ref<platform::Image> dieRef(die);
  auto step = [self, dieRef, i](float) {
    if (!self) return;
    platform::Random::Seed(platform::Clock::LocalNow().Millisecond());
    int32_t face = platform::Random::IntRange(1, 7);
    self->diceValues[i] = face;
    size_t s = static_cast<size_t>(face - 1);
    if (dieRef && s < self->diceSprites.size()) dieRef->SetSprite(self->diceSprites[s]);
  };
  // The tween's value is ignored; it only supplies the steps. The dice stop one after another, at
  // 2.4, 2.6 and 2.8 s.
  platform::Tween t = Tweens::Value(0.0f, 12.0f, 2.4f + 0.2f * static_cast<float>(i), step)
                          .SetEase(platform::Ease::InExpo)
                          .OnComplete([dieRef] {
                            SoundHandler::SpinWheelingSound();
                            if (dieRef) BuildingUi::Punch(&dieRef->object(), 0.5f, 0.4f);
                          });
  if (die) t.BindTo(die->object());
  else t.BindTo(*this);
}

void SicBoGameHandler::Evaluation() {
  int32_t sum = diceValues[0] + diceValues[1] + diceValues[2];
  _diceResult = Result(diceValues);
  if (_diceResult == DiceResult::AnyTriple)
    BuildingUi::SetText(diceResult, std::to_string(diceValues[0]) + "  x3 - " + BuildingUi::Text(2022));
  else
    BuildingUi::SetText(diceResult, std::to_string(sum) + " - " +
                                        BuildingUi::Text(_diceResult == DiceResult::Big ? 2021 : 2020));
  _tempRevenue = NetResult(_diceResult, investments, bonusRates);
  // Booked now, in the stored and the shown balance and in the statistic,
  // so that closing the panel or rolling again loses no result.
  GameData::AddCoin(_tempRevenue);
  GameData::displayCoin += _tempRevenue;
  GameData::AddCountingData(CountingDataType::SicBoGameRevenue, _tempRevenue);
  // `_revenue` runs until the panel is closed, `_unshownRevenue` until the table is cleared. After
  // rolls of +900 and -600 without ending the game between them, the latter holds 300, which
  // EndGameButton shows as one amount.
  _revenue += _tempRevenue;
  _unshownRevenue += _tempRevenue;
  Ref<SicBoGameHandler> self(this);
  // The result text stays up for half a second before another roll or the end of the game is
  // accepted.
  platform::Tween t = Tweens::Value(0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([self] {
    if (self) self->_isDone = true;
  });
  if (diceResult) t.BindTo(diceResult->object());
  else t.BindTo(*this);
}

// Only presents what Evaluation has booked; it must not add the result to GameData again.
void SicBoGameHandler::EndGameButton() {
  if (!_isDone) return;
  // Copied first, because ClearTable below sets the field to 0.
  int64_t result = _unshownRevenue;
  if (platform::Label* text = coinText.get()) {
    Tweens::KillTarget(text->object());
    Ref<platform::Label> textRef(*text);
    int64_t old = _coin;
    // `_coin` still holds the balance from before the rolls, while displayCoin has already moved.
    // From 5000 with a result of 300, the text counts from 5000 to 5300.
    _coin += result;
    Tweens::Value(static_cast<float>(old), static_cast<float>(_coin), 0.5f, [textRef](float v) {
      if (textRef) textRef->SetText(BuildingUi::Money(static_cast<int64_t>(std::llround(v))));
    }).BindTo(text->object());
  } else {
    _coin += result;
  }
  SetLabel(revenueText, std::to_string(_revenue), BuildingUi::NumberColor(_revenue));
  if (VisualEffectManager* fx = VisualEffectManager::Required())
    fx->TextEffect(coinText ? coinText->transform().position() : transform().position(), std::to_string(result),
                   BuildingUi::NumberColor(result), object(), 30);
  // A result of exactly 0 plays neither sound.
  if (result >= 1)
    SoundHandler::Play("TalentCoin");
  else if (result < 0)
    SoundHandler::Play("Dying");
  ClearTable();
  // The shown balance at once; the running count-up takes over on its next step.
  BuildingUi::SetText(coinText, BuildingUi::Money(GameData::displayCoin));
}

}  // namespace game
