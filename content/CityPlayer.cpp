#include "CityPlayer.h"

#include <charconv>

#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/BattleManager.h"
#include "platform/ui/TextInput.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"
#include "shooter/run/CarController.h"

namespace content {

using Status = game::BattleManager::Status;

void CityPlayer::BeforeFrame() {
  if (!accountDone_) {
    game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
    if (setup && setup->group && setup->group->activeSelf()) {
      // Let the opening transition play, then type, choose and confirm.
      if (++setupFrames_ < 60) return;
      if (setup->nameInputField) setup->nameInputField->SetText(kPlayerName);
      setup->skinIndex = kSkin;
      setup->maskIndex = kMask;
      setup->ConfirmButton();
      accountDone_ = true;
    } else if (auto profile = game::StaticHelper::GetUserProfile(); profile && !profile->getUserNewPlayer()) {
      accountDone_ = true;
    }
  }
  if (!dailyDone_)
    if (game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get())
      if (daily->group && daily->group->activeSelf()) {
        daily->GetReward();
        daily->CloseButton();
        dailyDone_ = true;
      }
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return;
  // A defeat: the free respawn from a random point.
  if ((battle->status == Status::StopBattle || battle->status == Status::StopBossBattle) && battle->car &&
      battle->car->status == game::AIStatus::Waiting && !battle->IsBattle()) {
    ++respawns_;
    battle->RandomAutoRespwaning();
  }
  // A boss floor with its shops done: call the boss.
  game::CarController* car = game::CarController::instance.get();
  if (car && car->status == game::AIStatus::Idle && battle->status == Status::NonBattle &&
      game::GameData::targetShopCount() < 1 && game::Formula::getIsBossStage(game::GameData::currentFloor()) &&
      battle->gameMode == game::GameModeStatus::Normal_SinglePlayer)
    battle->BossBattleButton();
}

void CityPlayer::AfterFrame() {
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return;
  const auto now = static_cast<int32_t>(battle->status);
  if (now != lastStatus_) {
    const auto s = static_cast<Status>(now);
    if (s == Status::EndBattle || s == Status::EndBossBattle || s == Status::EndPoliceBattle) ++battlesWon_;
    if (s == Status::StopBattle || s == Status::StopBossBattle) {
      const auto was = static_cast<Status>(lastStatus_);
      if (game::BattleManager::IsFighting(was)) {
        ++battlesLost_;
        ++deaths_;
      }
    }
    lastStatus_ = now;
  }
  if (accountDone_) {
    highestFloor_ = std::max(highestFloor_, game::GameData::currentFloor());
    highestCity_ = std::max(highestCity_, game::Formula::getCityModelIndex());
  }
}

bool CityPlayer::done() const { return goalFloor_ > 0 && accountDone_ && game::GameData::currentFloor() >= goalFloor_; }

bool CityPlayer::SetGoal(std::string_view goal, std::string& why) {
  constexpr std::string_view kFloor = "floor=";
  if (goal.substr(0, kFloor.size()) == kFloor) {
    const std::string_view n = goal.substr(kFloor.size());
    int32_t v = 0;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec == std::errc() && end == n.data() + n.size() && v >= 1) {
      goalFloor_ = v;
      return true;
    }
    why = "floor=N needs a whole number N of at least 1";
    return false;
  }
  return WorldPlayer::SetGoal(goal, why);
}

std::vector<WorldPlayer::SummaryLine> CityPlayer::SummaryLines() const {
  return {{"floorsReached", int64_t{highestFloor_}},
          {"citiesReached", int64_t{highestCity_}},
          {"battlesWon", battlesWon_},
          {"battlesLost", battlesLost_},
          {"deaths", deaths_},
          {"respawns", respawns_},
          {"coins", game::GameData::coin()},
          {"diamonds", int64_t{game::GameData::diamond()}},
          {"level", int64_t{game::GameData::level()}}};
}

}  // namespace content
