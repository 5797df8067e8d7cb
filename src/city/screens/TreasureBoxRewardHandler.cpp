/*
 * Shows one popup for both the randomly drawn treasure box and the game's notices, then pays out.
 * Each way in runs Open to reset the popup, sets the texts, rewardType and rewardValue, and ends
 * in Reveal, a chain of fade, punch and count-up whose end sets _isDone. GetReward refuses until
 * then, closes the popup and sends the reward flying. The offline reward differs: CloseButton
 * itself pays it, from _offlineCoins and the notice, and then continues the login.
 */
#include "city/screens/TreasureBoxRewardHandler.h"

#include <cmath>
#include <string>

#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/GameController.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

template <typename Map>
std::string NameText(const Map& table, int32_t id) {
  // An id missing from the table gives an empty name, which blanks the label.
  auto it = table.find(id);
  return it == table.end() ? std::string() : GameText::LangMap(it->second->getName());
}

void SetText(const platform::Ref<platform::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Rounds up, so a count passing 12.3 is formatted as 13.
std::string Money(float v) { return UnitValue(static_cast<double>(std::ceil(v))).value(); }

}  // namespace

int32_t TreasureBoxRewardHandler::getRewardValue() const {
  switch (rewardType) {
    case RewardType::Coin: return static_cast<int32_t>(Formula::getFinishedShopTargetCoin()) * 3;
    case RewardType::SpecialPoint:
      // One point per ten floors, rounded up: floor 25 gives 3, floor 30 also gives 3 and floor 31
      // gives 4.
      return static_cast<int32_t>(std::ceil(static_cast<float>(GameData::currentFloor()) / 10.0f));
    default: return 1;
  }
}

platform::Vec3 TreasureBoxRewardHandler::RewardFrom() const {
  // Without a reward point the flights start from the zero position.
  return rewardPoint ? rewardPoint->transform().position() : platform::Vec3{};
}

// Brings the popup back to a blank start whatever it last showed. It hides the pictures that
// FillNotice may turn on, so it has to run before the filling.
void TreasureBoxRewardHandler::Open(const std::optional<NoticeData>& notice) {
  SoundHandler::SmallSuccessSound();
  // Empty for a treasure box; Reveal and CloseButton tell the two uses apart by it.
  _currentNotice = notice;
  if (animatorHandler) animatorHandler->Play("Notice_Open");
  if (unlockImage) unlockImage->SetActive(false);
  if (levelUpImage) levelUpImage->SetActive(false);
  if (notice && titleImage) titleImage->object().SetActive(false);
  _isDone = false;
  // Steps left from an earlier popup would write into this one, and a finished count would set
  // _isDone too early.
  if (canvasGroup) platform::Tweens::KillTarget(*canvasGroup);
  if (itemIcon) platform::Tweens::KillTarget(itemIcon->object());
  if (offlineGroup) platform::Tweens::KillTarget(*offlineGroup);
  if (itemValueText) platform::Tweens::KillTarget(*itemValueText);
  if (effectImage) platform::Tweens::KillTarget(*effectImage);
  if (group) group->SetActive(true);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (itemIcon) itemIcon->object().SetActive(false);
  if (offlineGroup) offlineGroup->SetActive(false);
  SetText(itemValueText, "");
  for (auto& t : offlineValueTexts) SetText(t, "");
}

void TreasureBoxRewardHandler::StartButton() {
  Open(std::nullopt);
  if (titleImage) {
    titleImage->object().SetActive(true);
    titleImage->SetSprite(InterfaceManager::getTreasureBoxSprite());
  }
  SetText(titleText, GameText::LangMap(1099));
  // Random.IntRange excludes its top, so 0..4 is IntRange(0, 5).
  if (platform::Random::IntRange(0, 5) >= 1) {
    // Rolls 1 to 4 come here and 0 takes the other branch, so four of the five values give coins.
    SetText(discriptionText, GameText::LangMap(1001));
    if (itemValueText) itemValueText->SetColor(coinRewardColor);
    rewardType = RewardType::Coin;
  } else {
    SetText(discriptionText, GameText::LangMap(1003));
    if (itemValueText) itemValueText->SetColor(chipRewardColor);
    rewardType = RewardType::SpecialPoint;
  }
  rewardValue = getRewardValue();
  // The enum's number picks the picture; past the end of rewardImages the icon keeps its sprite.
  auto image = static_cast<size_t>(rewardType);
  if (itemIcon && image < rewardImages.size()) itemIcon->SetSprite(rewardImages[image]);
  Reveal();
}

void TreasureBoxRewardHandler::FillNotice(const NoticeData& n) {
  auto icon = [this](const std::shared_ptr<platform::Sprite>& s) {
    if (itemIcon) itemIcon->SetSprite(s);
  };
  auto unlock = [this] {
    if (unlockImage) unlockImage->SetActive(true);
    if (unlockImageAnimatorHandler) unlockImageAnimatorHandler->Play("Notice_UnlockImage");
  };
  switch (n.type) {
    case NoticeType::Levelup:
      SetText(titleText, "");
      SetText(discriptionText, "Lv. " + platform::TextFormat::ToText(n.value));
      icon(InterfaceManager::getDiamondSprite());
      rewardType = RewardType::Diamond;
      // A level-up notice gives two diamonds whatever the level; n.value is just the level shown.
      rewardValue = 2;
      if (itemValueText) itemValueText->SetColor(diamondRewardColor);
      if (levelUpImage) levelUpImage->SetActive(true);
      if (levelUpAnimatorHandler) levelUpAnimatorHandler->Play("Notice_UnlockImage");
      break;
    case NoticeType::NewTalent:
    case NoticeType::NewBuddy:
    case NoticeType::NewCar:
      if (n.type == NoticeType::NewTalent) {
        SetText(titleText, GameText::LangMap(2057));
        SetText(discriptionText, NameText(GameDatabase::talentMap, n.value));
        icon(InterfaceManager::getTalentIcon(n.value));
      } else if (n.type == NoticeType::NewBuddy) {
        SetText(titleText, GameText::LangMap(2058));
        SetText(discriptionText, NameText(GameDatabase::buddyMap, n.value));
        icon(InterfaceManager::getBuddyIconSprite(n.value));
      } else {
        SetText(titleText, GameText::LangMap(2059));
        SetText(discriptionText, NameText(GameDatabase::carMap, n.value));
        icon(InterfaceManager::getCarIconSprite(n.value));
      }
      // Unlock notices only announce: a value of 0 makes the count-up end at once, and None pays
      // nothing.
      rewardType = RewardType::None;
      rewardValue = 0;
      unlock();
      break;
    case NoticeType::TravelChip:
      SetText(titleText, GameText::LangMap(2051));
      if (titleImage) {
        titleImage->object().SetActive(true);
        titleImage->SetSprite(InterfaceManager::getMainMenuSprite("Map"));
      }
      SetText(discriptionText, "");
      icon(InterfaceManager::getSpecialPointSprite());
      // Kept apart from SpecialPoint so that GetReward passes false, not true, to the flight.
      rewardType = RewardType::DisplaySpecialPoint;
      rewardValue = n.value;
      if (itemValueText) itemValueText->SetColor(chipRewardColor);
      break;
    case NoticeType::OfflineReward:
      SetText(titleText, GameText::LangMap(2061));
      if (titleImage) {
        titleImage->object().SetActive(true);
        titleImage->SetSprite(InterfaceManager::getMainMenu2Sprite("Notice_OfflineReward"));
      }
      SetText(discriptionText, GameText::LangMap(2062) + " x " + platform::TextFormat::ToText(n.count));
      icon(InterfaceManager::getCoinSprite());
      // None keeps GetReward from paying, since CloseButton hands out the offline coins and
      // experience.
      rewardType = RewardType::None;
      rewardValue = n.value;
      break;
    default:
      // Types without a case open the popup with nothing to collect.
      rewardType = RewardType::None;
      rewardValue = 0;
      break;
  }
}

void TreasureBoxRewardHandler::NoticeButton(const NoticeData& notice) {
  Open(notice);
  // OfflineReward has filled these two just before the call, so they are cleared for the other
  // types only.
  if (notice.type != NoticeType::OfflineReward) {
    _offlineCoins = 0;
    _offlineExp = 0;
  }
  FillNotice(notice);
  Reveal();
}

void TreasureBoxRewardHandler::OfflineReward(int64_t coins, int32_t exp, int32_t killed) {
  NoticeData n;
  n.type = NoticeType::OfflineReward;
  // The notice holds 32 bits; the grant keeps the full amount.
  n.value = coins > INT32_MAX ? INT32_MAX : static_cast<int32_t>(coins);
  n.otherValue = exp;
  n.count = killed;
  _offlineCoins = coins;
  _offlineExp = exp;
  NoticeButton(n);
}

void TreasureBoxRewardHandler::TravelReward(int32_t value) {
  NoticeData n;
  n.type = NoticeType::TravelChip;
  n.value = value;
  NoticeButton(n);
}

// Runs 0.3 s of fade, 0.3 s of punch and 0.2 s of counting, so the reward can be collected after
// about 0.8 s. The lambdas copy their locals because they run after this method has returned.
void TreasureBoxRewardHandler::Reveal() {
  if (effectImage) {
    // The light turns without end, until CloseButton or the next Open stops it.
    platform::SceneObject* light = effectImage.get();
    light->transform().SetLocalEulerAngles({0, 0, 0});
    platform::Tweens::Value(0.0f, 360.0f, 10.0f, [light](float v) { light->transform().SetLocalEulerAngles({0, 0, v}); })
        .SetEase(platform::Ease::Linear)
        .SetLoops(platform::Tween::kEndless)
        .BindTo(*light);
  }
  const bool offline = _currentNotice && _currentNotice->type == NoticeType::OfflineReward;
  // Box coins get the dollar sign; special points, diamonds and travel chips get the x.
  const std::string prefix = !_currentNotice && rewardType == RewardType::Coin ? "$ " : "x ";
  auto countUp = [this, offline, prefix] {
    // Offline coins and experience count side by side in their own labels; both take 0.2 s, and
    // either end marks the popup done.
    if (offline) {
      platform::SceneObject* host = offlineGroup ? offlineGroup.get() : &object();
      const auto coins = static_cast<float>(_currentNotice->value);
      const auto exp = static_cast<float>(_currentNotice->otherValue);
      platform::Tweens::Value(0.0f, coins, 0.2f, [this](float v) { SetText(offlineValueTexts[0], "$ " + Money(v)); })
          .SetEase(platform::Ease::Linear)
          .OnComplete([this] { _isDone = true; })
          .BindTo(*host);
      platform::Tweens::Value(0.0f, exp, 0.2f, [this](float v) { SetText(offlineValueTexts[1], "Exp: " + Money(v)); })
          .SetEase(platform::Ease::Linear)
          .OnComplete([this] { _isDone = true; })
          .BindTo(*host);
      return;
    }
    // With nothing to count no tween would finish, so the popup is marked done right here.
    if (rewardValue <= 0) {
      SetText(itemValueText, "");
      _isDone = true;
      return;
    }
    platform::Component* host = itemValueText ? static_cast<platform::Component*>(itemValueText.get()) : this;
    platform::Tweens::Value(0.0f, static_cast<float>(rewardValue), 0.2f,
                            [this, prefix](float v) { SetText(itemValueText, prefix + Money(v)); })
        .SetEase(platform::Ease::Linear)
        .OnComplete([this] { _isDone = true; })
        .BindTo(*host);
  };
  auto punch = [this, offline, countUp] {
    platform::SceneObject* shown = offline ? offlineGroup.get() : (itemIcon ? &itemIcon->object() : nullptr);
    // With nothing to punch the count starts directly; stopping here would leave _isDone false and
    // the reward locked.
    if (!shown) {
      countUp();
      return;
    }
    shown->SetActive(true);
    // A punch cut short earlier may have left another scale.
    shown->transform().SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(shown->transform(), 1.0f, 0.3f).SetEase(platform::Ease::Punch).OnComplete(countUp).BindTo(*shown);
  };
  if (canvasGroup) {
    platform::Tweens::Fade(*canvasGroup, 1.0f, 0.3f).SetEase(platform::Ease::Linear).OnComplete(punch).BindTo(*canvasGroup);
  } else {
    // Keeps the fade's 0.3 s wait when there is no canvas group to fade.
    platform::Tweens::DelayedCall(0.3f, punch).BindTo(*this);
  }
}

void TreasureBoxRewardHandler::CloseButton() {
  if (animatorHandler) {
    animatorHandler->Play("Notice_Idle");
    animatorHandler->Stop();
  }
  for (const auto& pictures : {unlockImageAnimatorHandler, levelUpAnimatorHandler})
    if (pictures) pictures->Stop();
  if (effectImage) platform::Tweens::KillTarget(*effectImage);
  _isDone = true;
  if (group) group->SetActive(false);
  if (_currentNotice && _currentNotice->type == NoticeType::OfflineReward) {
    // The full amount wins over the notice's 32-bit copy: 3,000,000,000 coins are held there as
    // 2,147,483,647 but paid in full. The copy serves an offline notice that came straight through
    // NoticeButton.
    const int64_t coins = _offlineCoins > 0 ? _offlineCoins : _currentNotice->value;
    const int32_t exp = _currentNotice->otherValue;
    // Both amounts are copied and the state cleared before the flights and the next screen, so a
    // repeated close finds no offline notice and pays nothing.
    _offlineCoins = 0;
    _offlineExp = 0;
    _currentNotice.reset();
    // Under the HUD's floating layer, above the screens.
    InterfaceManager* hud = InterfaceManager::instance.get();
    platform::SceneObject* layer = hud ? hud->uiLayer6.get() : nullptr;
    ScreenFlyIns::Exp(RewardFrom(), exp, 8, layer);
    ScreenFlyIns::ShopCoin(true, RewardFrom(), coins, layer);
    // The login goes on to the daily reward screen, whose close starts the
    // game; a scene without one (logged) starts the game here.
    if (DailyRewardViewHandler* daily = DailyRewardViewHandler::Required())
      daily->OpenButton();
    else if (GameController* city = GameController::Required())
      city->GameStart();
    return;
  }
  // Other rewards are not paid by closing; GetReward does that after this returns.
  _currentNotice.reset();
}

void TreasureBoxRewardHandler::GetButton() {
  SoundHandler::CollectItemSound();
  GetReward();
}

void TreasureBoxRewardHandler::GetReward() {
  if (!_isDone) return;
  // Closing first pays an offline reward and leaves rewardType and rewardValue untouched, so the
  // switch below can still read them.
  CloseButton();
  const platform::Vec3 from = RewardFrom();
  switch (rewardType) {
    case RewardType::Coin: ScreenFlyIns::Coin(true, from, rewardValue); break;
    case RewardType::SpecialPoint: ScreenFlyIns::SpecialPoint(true, from, rewardValue); break;
    case RewardType::Diamond: ScreenFlyIns::Diamond(true, from, rewardValue); break;
    case RewardType::DisplaySpecialPoint: ScreenFlyIns::SpecialPoint(false, from, rewardValue); break;
    default: break;
  }
  // A second Get on the closed popup grants nothing.
  rewardType = RewardType::None;
  rewardValue = 0;
}

}  // namespace game
