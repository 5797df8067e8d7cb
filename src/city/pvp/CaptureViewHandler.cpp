/*
 * Runs the capture map, from stopping the city battle to starting it again. OpenButton starts
 * ConnectDatabaseToLoadEnemyData, which fetches opponents and pairs them by index with the four
 * locations in GameData::localCaptureLocation. On opening, AlignAndSimulate also plays out attacks
 * on locations the player holds; after a video, RefillAfterVideo replaces just the others. Refresh
 * then binds the locations to the boxes. Callbacks for popups, ads and the clock hold a reference
 * to the view and test it, because the view may be gone when they run.
 */
#include "city/pvp/CaptureViewHandler.h"

#include "app/CombineAdsManager.h"
#include "city/screens/TutorialManager.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/PvpSprites.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/SmoothCamera.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"
#include "rules/TimeManager.h"
#include "rules/UnitValue.h"

namespace game {
namespace {

void Toast(int32_t text) {
  if (auto* popup = PopupMessageHandler::instance.get()) popup->PopupMiniMessage(GameText::LangMap(text));
}
void Connecting(bool on) {
  if (auto* loading = LoadingViewHandler::instance.get()) on ? loading->EnableConnectingLoading() : loading->DisableConnectingLoading();
}
void FullLoading(bool on) {
  if (auto* loading = LoadingViewHandler::instance.get()) on ? loading->EnableLoading() : loading->DisableLoading();
}
// Gives null for a missing key, which the callers check.
std::shared_ptr<UserCaptureLocation> Location(int32_t i) {
  auto it = GameData::localCaptureLocation->find(i);
  return it == GameData::localCaptureLocation->end() ? nullptr : it->second;
}

}  // namespace

void CaptureViewHandler::OnCreate() {
  instance = platform::Ref<CaptureViewHandler>(this);
  // The HUD tick lowers the countdowns; the open map redraws them each second.
  const platform::Ref<CaptureViewHandler> self(this);
  // The id is kept so that OnDestroyed can take the callback off the clock. The callback also
  // compares itself with instance, so a view that has been replaced no longer redraws.
  if (TimeManager* clock = TimeManager::GetInstance())
    _tickId = clock->OnRefreshSec.Add([self] {
      if (self && instance.get() == self.get() && self->group && self->group->activeSelf()) self->RefreshTime();
    });
}

void CaptureViewHandler::OnDestroyed() {
  if (TimeManager* clock = TimeManager::_instance.get(); clock && _tickId) clock->OnRefreshSec.Remove(_tickId);
}

// A location belongs to the player when it carries the player's own id, which
// CopyPlayerDataToUserCaptureLocation writes into it.
bool CaptureViewHandler::IsOwn(const UserCaptureLocation& location) {
  return location.getPlayerId() == ScoreServerProtocol::PlayerId();
}

// Asked before an opponent is placed, to keep the same player from holding two locations.
bool CaptureViewHandler::HasUserGameId(int64_t gameId) {
  for (const auto& [key, loc] : *GameData::localCaptureLocation)
    if (loc && loc->getPlayerId() == gameId) return true;
  return false;
}

void CaptureViewHandler::OpenButton() {
  // The map opens from city level 36, the same limit as the "> 35" in RefreshPvpButton.
  if (GameData::getCountingData(CountingDataType::HighestCityLevel) < 36) {
    Toast(5038);
    return;
  }
  BattleManager* battle = BattleManager::instance.get();
  if (!battle) return;
  // The battle may refuse to stop. This is tested before music, HUD and battle are touched, so a
  // refusal leaves the city as it was.
  if (!battle->StopBattleButton()) {
    Toast(5040);
    return;
  }
  SoundHandler::TowerBackgroundMusic();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->CloseTopUIInterface();
  battle->StopAllRoutines();
  battle->DisableBattle();
  battle->status = BattleManager::Status::StopBattle;
  if (battle->car) battle->car->StopGame();
  SoundHandler::SelectButtonSound();
  object().SetActive(true);
  // The object is active while the request runs, but the content stays hidden until OpenView, so
  // the player does not see the locations before they are updated.
  if (group) group->SetActive(false);
  StartRoutine(ConnectDatabaseToLoadEnemyData(true));
  if (rankHandler) rankHandler->InitCaptureRank();
  if (pvpWorldButton) pvpWorldButton->SetActive(false);
}

// Fetches opponents for both uses: with openView set it simulates and opens the map, without it
// the open map gets new opponents. The connecting sign stays up from the first line to the last,
// on success and on failure.
platform::Routine CaptureViewHandler::ConnectDatabaseToLoadEnemyData(bool openView) {
  Connecting(true);
  co_await platform::FrameEnd();
  auto request = ScoreServerProtocol::SendFindEnemy();
  co_await request;
  // A failed exchange is never read as rows; own and repeated rows are
  // dropped before pairing.
  const std::string text = ScoreServerProtocol::ReplyText(*request).value_or(std::string());
  _enemyData = ScoreServerProtocol::Opponents(ScoreServerProtocol::InitRankData(text), ScoreServerProtocol::PlayerId());
  co_await platform::FrameEnd();
  // One row is needed for each of the four locations. With fewer, no location is given a new
  // holder; an opening map is closed again, which resumes the battle, while a map already open
  // stays.
  if (_enemyData.size() < 4) {
    co_await platform::Wait(1.0);
    FullLoading(false);
    Toast(5028);
    if (openView) CloseButton();
  } else if (openView) {
    AlignAndSimulate(_enemyData);
    OpenView();
  } else {
    RefillAfterVideo(_enemyData);
    Refresh();
  }
  Connecting(false);
}

// Row i meets location i. An opponent's location whose timer has run out goes to the new opponent,
// and one held by the player is attacked by that opponent.
void CaptureViewHandler::AlignAndSimulate(const std::vector<CaptureRankData>& rows) {
  for (int32_t i = 0; i < 4 && size_t(i) < rows.size(); ++i) {
    const CaptureRankData& row = rows[size_t(i)];
    auto loc = Location(i);
    // The id check sees the copies made in earlier passes too. A location with time left on its
    // timer keeps its holder.
    if (!loc || HasUserGameId(row.id) || loc->getNextResetTime() > 0) continue;
    if (!IsOwn(*loc)) {
      CopyCaptureRankDataToUserCaptureLocation(row, *loc);
      continue;
    }
    const int32_t own = GameData::level();
    bool lost;
    // With the player at level 50, an attacker of 61 or more wins, one of 34 or less is beaten,
    // and from 35 to 60 the draw decides, at about 94% for the attacker.
    if (row.level > own + 10) lost = true;
    else if (own > row.level + 15) lost = false;
    else lost = platform::Random::IntRange(0, 100) > 5;
    // The log takes the result from the player's side, hence !lost, and a time inside the player's
    // absence.
    if (battleLogHandler)
      battleLogHandler->AddBattleLog(row, false, !lost, 0, CaptureViewBattleLogHandler::getFakeDateTime());
    else
      platform::Log::Error("CaptureViewHandler: no battle log; a defence goes unlogged");
    // On a loss the attacker becomes the holder. A successful defence sets the timer to 1200, and
    // the location is not attacked again until that has run down.
    if (lost) CopyCaptureRankDataToUserCaptureLocation(row, *loc);
    else loc->setNextResetTime(1200);
  }
}

void CaptureViewHandler::RefillAfterVideo(const std::vector<CaptureRankData>& rows) {
  for (int32_t i = 0; i < 4 && size_t(i) < rows.size(); ++i) {
    auto loc = Location(i);
    // Timers are not checked, because RefreshPvpPlayers has just set them to 0 for these
    // locations. A row whose player is already on the map is skipped, and its location keeps the
    // present holder.
    if (!loc || IsOwn(*loc) || HasUserGameId(rows[size_t(i)].id)) continue;
    CopyCaptureRankDataToUserCaptureLocation(rows[size_t(i)], *loc);
  }
}

void CaptureViewHandler::OpenView() {
  FullLoading(false);
  if (group) group->SetActive(true);
  RefreshCoinAndDiamond();
  Refresh();
  for (auto& box : boxes) {
    if (!box || !box->dialogGroup) continue;
    platform::SceneObject& dialog = *box->dialogGroup;
    // The bobbing has no end, so a loop left from before is stopped and the dialog put back to 0
    // before a new one starts. The random delay of up to a second keeps the dialogs out of step.
    platform::Tweens::KillTarget(dialog);
    dialog.transform().SetLocalPosition({0, 0, 0});
    platform::Tweens::MoveLocalY(dialog.transform(), 8.0f, 2.0f)
        .SetDelay(platform::Random::FloatRange(0.0f, 1.0f))
        .SetLoops(-1, platform::LoopType::PingPong)
        .BindTo(dialog);
  }
  // Comes after AlignAndSimulate, which may just have logged defences.
  if (battleLogHandler) battleLogHandler->RefreshLogTips();
  auto info = GameData::localPlayerInfoMap->find(0);
  // The tutorial is started on opening for as long as the player's record does not mark it as
  // done.
  if (info != GameData::localPlayerInfoMap->end() && info->second && !info->second->getUserPvpTutorial())
    if (TutorialManager* tutorial = TutorialManager::Required()) tutorial->InitCapturePvpTutorial();
}

void CaptureViewHandler::Refresh(bool in_bool) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    CaptureViewMapDataBox* box = boxes[i].get();
    if (!box) continue;
    // The box index is the location key. A box without a location gets null data and is not
    // redrawn.
    box->data = Location(int32_t(i));
    if (box->data) box->Draw(in_bool);
  }
}

void CaptureViewHandler::RefreshPvpButton() {
  if (!pvpWorldButton) return;
  // Up to tutorial step 13 the button is hidden; from 14 on it shows, with the locked picture
  // until the city level is reached.
  if (GameData::localTutorialIndex() <= 13) {
    pvpWorldButton->SetActive(false);
    return;
  }
  pvpWorldButton->SetActive(true);
  pvpWorldButtonSprite =
      GameData::getCountingData(CountingDataType::HighestCityLevel) > 35 ? "Pvp_button" : "Pvp_button_locked";
  if (auto* image = pvpWorldButton->Get<platform::Image>())
    image->SetSprite(InterfaceManager::getMainMenuSprite(pvpWorldButtonSprite));
}

void CaptureViewHandler::RefreshCoinAndDiamond() {
  // Draws the displayed amounts, which purchases lower along with the balance itself.
  if (coinText) coinText->SetText(UnitValue(GameData::displayCoin).value());
  if (diamondText) diamondText->SetText(UnitValue(GameData::displayDiamond).value());
}

// First step of a chain: the popup's confirmation leads to CheckAds, then the network check, the
// ad, and with its reward RefreshPvpPlayers.
void CaptureViewHandler::VideoToRefreshPvpButton() {
  const platform::Ref<CaptureViewHandler> self(this);
  if (auto* popup = PopupMessageHandler::instance.get())
    popup->ActionMessage(GameText::LangMap(5032), GameText::LangMap(1043), GameText::LangMap(1044), [self] {
      if (self) self->CheckAds();
    });
}

void CaptureViewHandler::CheckAds() {
  CombineAdsManager* ads = CombineAdsManager::instance.get();
  // A missing ads manager counts as no ad available.
  const bool ready = ads && ads->IsAdsAvailable();
  if (!ready) {
    Toast(5003);
    return;
  }
  const platform::Ref<CaptureViewHandler> self(this);
  // The connection is tested before the ad, as the reward itself needs the score server.
  NetworkCheck([self] {
    if (self) self->RefreshPvpVideo();
  });
}

void CaptureViewHandler::RefreshPvpVideo() {
  const platform::Ref<CaptureViewHandler> self(this);
  if (CombineAdsManager* ads = CombineAdsManager::instance.get())
    ads->ShowAdsAndGetReward([self] {
      if (self) self->RefreshPvpPlayers();
    });
}

void CaptureViewHandler::RefreshPvpPlayers() {
  for (const auto& [key, loc] : *GameData::localCaptureLocation) {
    if (!loc || IsOwn(*loc)) continue;
    // Clearing both timers makes the opponents' locations free for new holders and for attack at
    // once. The player's own locations keep theirs.
    loc->setNextAttackTime(0);
    loc->setNextResetTime(0);
  }
  StartRoutine(ConnectDatabaseToLoadEnemyData(false));
}

void CaptureViewHandler::NetworkCheck(std::function<void()> action) {
  if (GameController* city = GameController::instance.get()) {
    // The action has been moved away here, so the return is needed before the fallback below could
    // use it.
    city->NetworkCheck(std::move(action));
    return;
  }
  StartRoutine(NetworkCheckRoutine(std::move(action)));
}

platform::Routine CaptureViewHandler::NetworkCheckRoutine(std::function<void()> action) {
  Connecting(true);
  auto request = platform::Http::Get(ScoreServerProtocol::Url(ScoreServerProtocol::kNetworkCheck));
  co_await request;
  auto text = ScoreServerProtocol::ReplyText(*request);
  // The sign is taken down before the action runs, so the action can put up its own.
  Connecting(false);
  // A reply alone is not enough; its text must also pass the identity check against the stored
  // setting, otherwise the player gets the message and the action is dropped.
  if (text && GameController::IsServerIdentity(*text, platform::Settings::Get(platform::Settings::kServerIdentity))) {
    if (action) action();
  } else {
    Toast(5028);
  }
}

// Overwrites the whole record, timers and reward time included, so nothing of the former holder
// carries over. The new reset time follows from the opponent's defence power.
void CaptureViewHandler::CopyCaptureRankDataToUserCaptureLocation(const CaptureRankData& in_data,
                                                                 UserCaptureLocation& in_location) {
  in_location.setPlayerId(in_data.id);
  in_location.setPlayerName(in_data.name);
  in_location.setDefensePower(in_data.defensepower);
  in_location.setAttackScore(in_data.attackpoint);
  in_location.setPlayerIcon(in_data.icon);
  in_location.setCountryId(in_data.countryId);
  in_location.setLevel(in_data.level);
  in_location.setBossLevel(in_data.bosslevel);
  // The lists are stored as text, with ids and levels in the same slot order.
  in_location.setTeamIds(Formula::IntListToString(in_data.teamIds));
  in_location.setTeamLevels(Formula::IntListToString(in_data.teamLevels));
  in_location.setEquipmentIds(Formula::IntListToString(in_data.equipmentIds));
  in_location.setNextResetTime(Formula::getCaptureLocationResetTime(in_data.defensepower));
  in_location.setNextAttackTime(0);
  in_location.setRewardTime(0);
}

void CaptureViewHandler::CopyPlayerDataToUserCaptureLocation(UserCaptureLocation& in_location) {
  auto profile = StaticHelper::GetUserProfile();
  in_location.setPlayerId(ScoreServerProtocol::PlayerId());
  in_location.setPlayerName(profile ? profile->getUserDisplayName() : std::string());
  in_location.setDefensePower(GameData::TotalCaptureTeamDp());
  in_location.setAttackScore(GameData::captureAttackPoint());
  auto info = GameData::localPlayerInfoMap->find(0);
  if (info != GameData::localPlayerInfoMap->end() && info->second) {
    in_location.setPlayerIcon(info->second->getUserIcon());
    in_location.setCountryId(info->second->getUserCountryIndex());
  }
  in_location.setLevel(GameData::level());
  // Both lists grow by one per slot and so stay aligned. An empty slot has a negative id and gets
  // level 1: ids 0, 3, -1 with levels 7 and 2 give levels 7, 2, 1.
  std::vector<int32_t> ids, levels;
  for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) {
    const int32_t id = item->getAssignId();
    ids.push_back(id);
    auto d = GameData::localCaptureDefenderMap->find(id);
    levels.push_back(id < 0 || d == GameData::localCaptureDefenderMap->end() ? 1 : d->second->getLevel());
  }
  in_location.setTeamIds(Formula::IntListToString(ids));
  in_location.setTeamLevels(Formula::IntListToString(levels));
  in_location.setBossLevel(GameData::captureBossLevel());
  // The order is gun, mask, bag, skin, as in CaptureRankData::equipmentIds; without a profile the
  // skin is 0.
  in_location.setEquipmentIds(Formula::IntListToString(
      {GameData::localCurrentGun()->getIndex(), GameData::localCurrentMask()->getIndex(),
       GameData::localCurrentBag()->getIndex(), profile ? profile->getUserSkinIndex() : 0}));
  // With the reset timer at 0, the next opening of the map can already simulate an attack on this
  // location.
  in_location.setNextResetTime(0);
  in_location.setNextAttackTime(0);
  in_location.setRewardTime(0);
}

// Undoes OpenButton and is also called by the loading routine when too few opponents arrive, so it
// has to work on a map whose content was not shown.
void CaptureViewHandler::CloseButton() {
  if (pvpWorldButton) pvpWorldButton->SetActive(true);
  object().SetActive(false);
  if (group) group->SetActive(false);
  // The panels are closed through their own buttons, which stops the tweens of the log and roster
  // panels.
  if (battleLogHandler) battleLogHandler->CloseButton();
  if (defenderHandler) defenderHandler->CloseButton();
  if (teamHandler) teamHandler->CloseButton();
  if (rankHandler) rankHandler->CloseButton();
  // These loops run without end and would go on behind the closed map.
  for (auto& box : boxes)
    if (box && box->dialogGroup) platform::Tweens::KillTarget(*box->dialogGroup);
  if (rankHandler) rankHandler->InitCaptureRank();
  else ScoreServerProtocol::InitCaptureRank();
  SoundHandler::CityBackgroundMusic();
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->EnableCamera();
  if (BattleManager* battle = BattleManager::instance.get()) {
    // Answers the StopBattleButton call made on opening; the player's health is then restored and
    // the reload started.
    battle->ContinueBattleButton();
    if (HumanController* p = battle->player.get()) p->RegenAllHp();
    battle->PlayerReloadingButton();
  }
}

}  // namespace game
