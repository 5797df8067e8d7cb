/*
 * Runs the fights of the city: it fills the enemy and police rosters, places both sides, and
 * follows a fight until one side is down. The shared `status` steers everything. A preparing step
 * sets a Non... status, StartBattle turns it into the matching Start... status and polls Running,
 * and the outcome leaves an End... or Stop... status. Target choice reads the same status. Steps
 * that break off a fight stop the routines and call DisableBattle before they set up the next
 * stage.
 */
#include "city/world/BattleManager.h"

#include "app/AnalyticsManager.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/screens/BossStageAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanHpBar.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/SmoothCamera.h"
#include "city/world/TransportHandler.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "tables/ConsumeItemType.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

using Roster = std::vector<platform::Ref<HumanController>>;

// Active means present in the scene, fallen or not; Standing also needs the Idle status. The sums
// and defeat checks below differ in which of the two they use.
bool Active(const platform::Ref<HumanController>& f) { return f && f->object().activeInHierarchy(); }
bool Standing(const platform::Ref<HumanController>& f) {
  return Active(f) && f->status == HumanController::Status::Idle;
}

}  // namespace

// Looks the first player up on each call instead of storing it, so a changed roster or a missing
// manager gives the current answer or null.
HumanController* BattleManager::FirstPlayer::get() const {
  const BattleManager* battle = instance.get();
  if (!battle || battle->players.empty()) return nullptr;
  return battle->players[0].get();
}

double BattleManager::playerMaxHp() const { return player() ? player()->maxHp() : 0; }
double BattleManager::playerHp() const { return player() ? player()->currentHp() : 0; }

// Counts fallen fighters that are still shown, so the full value does not shrink during a fight.
// With two enemies of 100, one of them fallen and the other at 50, this gives 200 and enemyHp
// gives 50.
double BattleManager::enemyMaxHp() const {
  double sum = 0;
  for (const auto& e : enemys)
    if (Active(e)) sum += e->maxHp();
  return sum;
}

double BattleManager::enemyHp() const {
  double sum = 0;
  for (const auto& e : enemys)
    if (Standing(e)) sum += e->currentHp();
  return sum;
}

int32_t BattleManager::countEnemy() const {
  int32_t n = 0;
  for (const auto& e : enemys)
    if (Active(e)) ++n;
  return n;
}

double BattleManager::policeMaxHp() const {
  double sum = 0;
  for (const auto& p : polices)
    if (Active(p)) sum += p->maxHp();
  return sum;
}

// Uses the same Active test as policeMaxHp, so both sums cover the same officers.
double BattleManager::policeHp() const {
  double sum = 0;
  for (const auto& p : polices)
    if (Active(p)) sum += p->currentHp();
  return sum;
}

// Buddies do not count: the fight is lost when the first player falls, even with teammates
// standing. An empty roster is lost too.
bool BattleManager::playerAllDead() const {
  if (players.empty()) return true;
  return !Standing(players[0]);
}

// An empty list counts as dead, so a fight without opponents is won at the first poll if the
// player stands.
bool BattleManager::AllDead(const Roster& list) {
  for (const auto& f : list)
    if (Standing(f)) return false;
  return true;
}

int32_t BattleManager::getRespwaningDiamondCost() const { return Formula::getRespawningDiamondCount(_deadCount); }

// The player side gets targets only while a fight is running; under Waiting, as in a tutorial
// hold, the list is empty. The other side aims at the players whatever the status is. A fighter at
// 0 hp is left out even if its status has not changed yet.
std::vector<HumanController*> BattleManager::getTargets(RoleType role) const {
  std::vector<HumanController*> out;
  const Roster* from = nullptr;
  if (role == RoleType::Player || role == RoleType::Buddy) {
    if (status == Status::StartBattle || status == Status::StartBossBattle) from = &enemys;
    else if (status == Status::StartPoliceBattle) from = &polices;
  } else {
    from = &players;
  }
  if (!from) return out;
  for (const auto& f : *from)
    if (Standing(f) && f->currentHp() > 0) out.push_back(f.get());
  return out;
}

HumanController* BattleManager::getTarget(RoleType role) const {
  auto list = getTargets(role);
  if (list.empty()) return nullptr;
  // The upper bound is exclusive: three targets give an index from 0 to 2. The empty list has to
  // be ruled out first.
  return list[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(list.size())))];
}

// Holds a street fight for a tutorial step when floor and progress match. The hold is the Waiting
// status, which Running accepts, so the battle loop keeps polling instead of ending.
void BattleManager::RunTutorialHook() {
  if (GameData::localTutorialIndex() > 18) return;
  const int32_t floor = GameData::currentFloor();
  const int32_t index = GameData::localTutorialIndex();
  const int32_t targets = GameData::targetShopCount();
  int32_t type = -1;
  // The first match wins, and the number doubles as the tutorial type. Floor 2 with index 4 gives
  // 4; floor 2 with index 5 gives -1 and the fight goes on.
  if (floor == 1 && index <= 3 && targets <= 1) type = 3;        // OpenUICityLevel
  else if (floor == 2 && index <= 4) type = 4;                   // OpenTalent_1
  else if (floor == 9 && index <= 9 && targets <= 1) type = 9;   // OpenTalent_2
  else if (floor == 12 && index <= 11 && targets <= 1) type = 11;  // OpenTalent_3
  if (type < 0) return;
  // Set before the tutorial starts, so a status it sets itself is not overwritten here.
  status = Status::Waiting;
  // A declined step must not hold the fight for ever.
  TutorialManager* tutorial = TutorialManager::Required();
  if (!tutorial || !tutorial->StartTutorial(static_cast<TutorialType>(type))) status = Status::StartBattle;
}

void BattleManager::StopPlayerInfoAnimation() {
  if (InterfaceManager* hud = InterfaceManager::instance.get(); hud && hud->playerInfo) hud->playerInfo->StopAnimation();
}

// One poll of a fight; false ends the loop and `_isWin` tells how. A status changed from outside
// also ends it but leaves `_isWin` as it was, so code that breaks off a fight stops the routines
// too.
bool BattleManager::Running(Status fighting, bool police) {
  if (status != fighting && status != Status::Waiting) return false;
  // Checked before the enemies, so if both sides fall between two polls the fight counts as lost.
  if (playerAllDead()) {
    _isWin = false;
    return false;
  }
  if (police ? policeAllDead() : enemyAllDead()) {
    _isWin = true;
    return false;
  }
  return true;
}

// The status on entry picks the stage: street, boss or police. With `in_bool` true this is a fresh
// fight and the players are placed again; RespwaningAction passes false, so a retry keeps the
// death count and the positions.
platform::Routine BattleManager::StartBattle(bool in_bool) {
  if (status == Status::NonBattle) {
    if (in_bool && gameMode == GameModeStatus::Normal_SinglePlayer) _deadCount = 0;
    if (in_bool) SetPlayersPosition();
    // Has to come before ActivePlayers, which turns the players towards a target that getTarget
    // finds only under a fighting status.
    status = Status::StartBattle;
    SetCarStatus(AIStatus::Attack);
    ActivePlayers();
    FoundedPlayerEffect();
    // Runs after the setup because it may switch the status to Waiting; an earlier call would have
    // that overwritten.
    RunTutorialHook();
    while (Running(Status::StartBattle, false)) co_await platform::Wait(0.05);
    if (_isWin) {
      status = Status::EndBattle;
    } else {
      SetCarStatus(AIStatus::Waiting);
      status = Status::StopBattle;
      if (gameMode == GameModeStatus::Normal_SinglePlayer) {
        if (onDefeat) onDefeat();
      } else if (gameMode == GameModeStatus::CaptureMap_PvpEmemy) {
        // The count feeds the diamond price of a retry. A street defeat in single player does not
        // raise it, while a capture defeat does.
        ++_deadCount;
        if (onCaptureDefeat) onCaptureDefeat();
      }
    }
    StopPlayerInfoAnimation();
  }
  if (status == Status::NonBossBattle) {
    if (in_bool && gameMode == GameModeStatus::Normal_SinglePlayer) _deadCount = 0;
    if (in_bool) SetPlayersPosition();
    status = Status::StartBossBattle;
    SetCarStatus(AIStatus::AttackBoss);
    ActivePlayers();
    FoundedPlayerEffect();
    while (Running(Status::StartBossBattle, false)) co_await platform::Wait(0.05);
    if (_isWin) {
      status = Status::EndBossBattle;
    } else {
      // Here both modes count the death, since a lost boss fight can be retried in both.
      ++_deadCount;
      SetCarStatus(AIStatus::Waiting);
      status = Status::StopBossBattle;
      if (gameMode == GameModeStatus::Normal_SinglePlayer) {
        if (onBossDefeat) onBossDefeat();
      } else if (gameMode == GameModeStatus::CaptureMap_PvpEmemy) {
        if (onCaptureDefeat) onCaptureDefeat();
      }
    }
    StopPlayerInfoAnimation();
  }
  if (status == Status::NonPoliceBattle) {
    // Reset in whatever mode, unlike the two stages above.
    if (in_bool) _deadCount = 0;
    if (in_bool) SetPlayersPosition();
    status = Status::StartPoliceBattle;
    // The police have arrived: the stars may move again.
    if (policeCar) policeCar->hasPolice = false;
    SetCarStatus(AIStatus::AttackPolice);
    ActivePlayers();
    FoundedPlayerEffect();
    SoundHandler::PoliceVoiceSound();
    while (Running(Status::StartPoliceBattle, true)) co_await platform::Wait(0.05);
    if (policeCar) policeCar->hasPolice = false;
    if (_isWin) {
      status = Status::EndPoliceBattle;
    } else {
      ++_deadCount;
      SetCarStatus(AIStatus::Waiting);
      // Shares the stop status of a street fight; there is no separate one for the police.
      status = Status::StopBattle;
      if (onDefeat) onDefeat();
    }
    StopPlayerInfoAnimation();
  }
}

// Clears the field: fighters of the three rosters are hidden, their targets and attacks dropped
// and their bars switched off. The roster entries stay, so the same objects serve the next fight.
// It leaves `status` alone; the caller sets that.
void BattleManager::DisableBattle() {
  for (const Roster* list : {&players, &enemys, &polices}) {
    for (const auto& f : *list) {
      if (!f) continue;
      // Tweens go first, so that a running turn or move does not keep changing a hidden fighter.
      platform::Tweens::KillTarget(f->object());
      f->object().SetActive(false);
      f->ResetPreTarget();
      f->StopBattle();
      if (HumanHpBar* bar = f->hpBar()) bar->DisableHpBar();
    }
  }
  if (policeCar) policeCar->status = PoliceCarLink::PoliceCarStatus::None;
  // Talent casts in flight end with the fight; a coin talent still pays.
  if (VisualEffectManager* fx = VisualEffectManager::instance.get()) {
    for (const auto& e : fx->talentEffectDatabase) {
      if (!e || e->name() == "Talent_Coin") continue;
      // Comes before the activity check, so hidden effects lose their tweens as well.
      platform::Tweens::KillTarget(*e);
      if (!e->activeSelf()) continue;
      // The call fires a second later, so it keeps a Ref and tests it again in case the effect is
      // gone by then.
      const platform::Ref<platform::SceneObject> ref = e;
      platform::Tweens::DelayedCall(1.0f, [ref] {
        if (ref) ref->SetActive(false);
      }).BindTo(*e);
    }
  }
}

void BattleManager::ResetTalentCdTime(bool hasEffect) {
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->ResetTalentCdTime(hasEffect);
}

// Works only between fights, with the car idle or driving. Both statuses are saved before they
// become Waiting, since ResumeButton restores them from there. The result tells whether the pause
// took hold.
bool BattleManager::PauseButton() {
  if (_isPause || status != Status::NonBattle) return false;
  if (!car || (car->status != AIStatus::Idle && car->status != AIStatus::Move)) return false;
  _isPause = true;
  _tempBattleStatus = status;
  _tempCarStatus = car->status;
  status = Status::Waiting;
  car->status = AIStatus::Waiting;
  car->SetAgentStopped(true);
  if (TransportHandler* traffic = TransportHandler::instance.get()) traffic->PauseButton();
  return true;
}

// Does nothing without a pause, so stale saved statuses cannot overwrite a live fight.
void BattleManager::ResumeButton() {
  if (!_isPause) return;
  status = _tempBattleStatus;
  if (car) {
    car->status = _tempCarStatus;
    car->SetAgentStopped(false);
  }
  if (TransportHandler* traffic = TransportHandler::instance.get()) traffic->ResumeButton();
  _isPause = false;
}

// Refused during boss and police stages, whose car statuses are not in the list. It only opens the
// loading view; the fight itself is not stopped here.
bool BattleManager::StopBattleButton() {
  if (!car) return false;
  const AIStatus s = car->status;
  if (s != AIStatus::Idle && s != AIStatus::Move && s != AIStatus::Attack) return false;
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
  return true;
}

// The status is set first, so the car continues in a state from which a new street fight can
// start.
void BattleManager::ContinueBattleButton() {
  status = Status::NonBattle;
  if (car) car->ContinueGame();
}

// The routines stop first: otherwise a waiting StartBattle would wake, see the changed status and
// report a defeat through its callback.
void BattleManager::StopCity() {
  StopAllRoutines();
  DisableBattle();
  status = Status::StopBattle;
  if (car) car->StopGame();
}

// The link between the banner and the fight: NonBossBattle is the status StartBattle needs for its
// boss stage. The fight is not started here.
void BattleManager::EndBossBattleAnimation() {
  SetCarStatus(AIStatus::IdleBoss);
  status = Status::NonBossBattle;
}

void BattleManager::PoliceBattleButton() {
  status = Status::WaitForPolice;
  if (InterfaceManager* hud = InterfaceManager::instance.get(); hud && hud->challengeButton)
    hud->challengeButton->SetActive(false);
  // DisableBattle sets the police car's status to None, so it has to run before StartCar below.
  StopAllRoutines();
  DisableBattle();
  if (car) car->InitPoliceStage();
  if (policeCar) policeCar->StartCar();
  if (player()) player()->RefreshWeapon();
  ResetTalentCdTime(true);
}

void BattleManager::PlayerReloadingButton() {
  if (player()) player()->ReloadingButton();
}

void BattleManager::MirrorPayouts() {
  if (player()) player()->MirrorPayouts();
}

// Refreshes the buddies as well, then mirrors the first player's payouts; done the other way
// round, the mirror would hold the old bonuses.
void BattleManager::RefreshCarBonus() {
  for (const auto& f : players)
    if (f) f->RefreshCarBonus();
  MirrorPayouts();
}

void BattleManager::RefreshTowerBonus() {
  for (const auto& f : players)
    if (f) f->RefreshTowerBonus();
  MirrorPayouts();
}

void BattleManager::RefreshPotionBonus() {
  for (const auto& f : players)
    if (f) f->RefreshPotionBonus();
  MirrorPayouts();
}

}  // namespace game

namespace game {

// Puts the player back on the street after a given-up fight, healed and at a random point. Idle
// and NonBattle come last, once the old fight is cleared and the car has moved.
void BattleManager::RandomAutoRespwaning() {
  DisableBattle();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
  if (car) car->WarpToRandomRespawnPoint();
  ResetTalentCdTime(true);
  if (player()) player()->RegenAllHp();
  SetCarStatus(AIStatus::Idle);
  status = Status::NonBattle;
}

// The status set here decides which stage StartBattle resumes, so it must be in place before the
// routine starts. A capture attack goes back to the stage it lost, street or boss; single player
// goes back to the boss stage.
void BattleManager::RespwaningAction() {
  if (onCloseDefeat) onCloseDefeat();
  ResetTalentCdTime(true);
  if (gameMode == GameModeStatus::CaptureMap_PvpEmemy) {
    if (status == Status::StopBattle) {
      status = Status::NonBattle;
      SoundHandler::CityBackgroundMusic();
    } else if (status == Status::StopBossBattle) {
      status = Status::NonBossBattle;
      SoundHandler::BossStageBackgroundMusic();
    }
  } else {
    status = Status::NonBossBattle;
    SoundHandler::BossStageBackgroundMusic();
  }
  StartRoutine(StartBattle(false));
}

void BattleManager::RespwaningButtonByDiamond() {
  // Read once and used for the check and both deductions, so the price cannot differ between them.
  const int32_t cost = getRespwaningDiamondCost();
  if (!GameData::HasEnoughDiamond(cost)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::instance.get()) popup->PopupNotEnoughDiamond();
    return;
  }
  // The displayed amount and the balance are separate values, so both are lowered.
  GameData::displayDiamond -= cost;
  GameData::AddDiamond(-cost);
  RespwaningAction();
  AnalyticsManager::UserUseDiamondDataEvent(UserUseDiamondDataEventType::BossStageRespawning);
}

// The potion is taken before the retry begins, so the count is already right when the open menu is
// redrawn.
void BattleManager::RespwaningButtonByPotion() {
  if (GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion) < 1) {
    if (PopupMessageHandler* popup = PopupMessageHandler::instance.get()) popup->PopupNotEnoughItem();
    return;
  }
  GameData::AddConsumeItemValue(ConsumeItemType::RespawningPotion, -1);
  RespwaningAction();
  // The equipment menu's potion view shows the count.
  if (MenuManager* menu = MenuManager::instance.get(); menu && menu->isOpen() && menu->currentView == 3)
    menu->RefreshScrollRect();
}

// The player declines a retry. A capture attack ends with its result screen, while single player
// returns to the street; the cleanup after that is shared.
void BattleManager::RespwaningCloseButton() {
  if (gameMode == GameModeStatus::CaptureMap_PvpEmemy) {
    if (onCloseDefeat) onCloseDefeat();
    // Giving up on a capture defeat shows the lost result.
    if (CapturePvpResultHandler* result = CapturePvpResultHandler::Required()) result->StartAnimation(false);
  } else {
    SoundHandler::CityBackgroundMusic();
    if (onCloseDefeat) onCloseDefeat();
    RandomAutoRespwaning();
    if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
  }
  HideBossInfo();
  if (player()) {
    player()->RefreshWeapon();
    player()->RegenAllHp();
  }
  ResetTalentCdTime(true);
  // Cleared before the stars are redrawn, so that they show the zero.
  GameData::policeAttentionValue = 0;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) {
    hud->RefreshPoliceStars();
    hud->SetAutoCallBoss(false);
  } else {
    // Without a HUD the flag is cleared directly, so automatic boss calls stop in that case too.
    GameData::isAutoCallBoss = false;
  }
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->offset = {0, 0, 0};
}

}  // namespace game

namespace game {

// Readies a fighter at a point. With a null point it stays where it is, and its start point is
// unchanged, but it is still shown and armed.
void BattleManager::Place(HumanController& f, const platform::SceneObject* point) {
  f.canMessageBox = true;
  f.object().transform().SetLocalScale({1, 1, 1});
  if (point) {
    const platform::Vec3 p = point->transform().position();
    // The height is flattened to 0 before the search, which reaches 100 units. If no walkable
    // ground is found, the position stays as it was.
    const platform::NavPoint ground = platform::NavMesh::NearestPoint(Formula::FixVector3YPosition(p, 0), 100.0f);
    if (ground.found) f.object().transform().SetPosition(ground.point);
    // Keeps the original point, not the ground point, so the two can differ.
    f.startSpwaningPoint = p;
  }
  // Shown after the move, so that the fighter does not appear at its last position first.
  f.object().SetActive(true);
  f.RefreshWeapon();
  if (HumanBodyNode* body = f.bodyNode()) body->DisablePS();
}

void BattleManager::PlaceBossInfoFrame(int32_t strength) {
  InterfaceManager* hud = InterfaceManager::instance.get();
  InterfaceInfoData* info = hud ? hud->bossInfo.get() : nullptr;
  platform::Image* frame = info ? info->frame.get() : nullptr;
  platform::UiRect* rect = frame ? frame->object().Get<platform::UiRect>() : nullptr;
  if (!rect) return;
  // A strength line needs the taller frame.
  rect->SetAnchoredPosition3D(strength != 0 ? platform::Vec3{-55, -30, 0} : platform::Vec3{-55, -20, 0});
  rect->SetSizeDelta(strength != 0 ? platform::Vec2{246, 90} : platform::Vec2{246, 70});
}

// Fills the boss bar and starts the pulsing strength text. A missing bar is logged and skipped, so
// the fight can go on without it.
void BattleManager::ShowBossInfo(int32_t bossName, int32_t strength) {
  InterfaceManager* hud = InterfaceManager::instance.get();
  InterfaceInfoData* info = hud ? hud->bossInfo.get() : nullptr;
  if (!info) {
    platform::Log::Error("city: the HUD has no boss info bar");
    return;
  }
  info->object().SetActive(true);
  info->RefreshBar(1);
  if (info->nameText) info->nameText->SetText(GameText::LangMap(bossName));
  if (platform::Label* text = info->strengthTypeText.get()) {
    text->SetText(InterfaceManager::getBossStrengthText(strength));
    // With three colours, strengths 0 to 2 pick one; a value outside that range keeps the current
    // colour.
    if (strength >= 0 && static_cast<size_t>(strength) < hud->strengthTypeColors.size())
      text->SetColor(hud->strengthTypeColors[static_cast<size_t>(strength)]);
    // The old pulse is stopped and the scale reset first, since a new punch started mid-swing
    // would take the swollen size as its base. It loops until HideBossInfo stops it.
    platform::Tweens::KillTarget(text->object());
    platform::Transform& t = text->object().transform();
    t.SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(t, platform::Vec3{0.2f, 0.2f, 0.2f}, 1.5f)
        .SetEase(platform::Ease::Punch)
        .SetLoops(platform::Tween::kEndless);
  }
  PlaceBossInfoFrame(strength);
}

// The endless pulse is stopped before the scale is reset, so it cannot change the size again.
void BattleManager::HideBossInfo() {
  InterfaceManager* hud = InterfaceManager::instance.get();
  InterfaceInfoData* info = hud ? hud->bossInfo.get() : nullptr;
  if (!info) return;
  info->object().SetActive(false);
  if (platform::Label* text = info->strengthTypeText.get()) {
    platform::Tweens::KillTarget(text->object());
    text->object().transform().SetLocalScale({1, 1, 1});
  }
}

// Rewrites the texts in the current language without touching the bar's fill, its visibility or
// the pulse. Floors whose boss type lacks the word "Boss" are skipped.
void BattleManager::RefreshBossInfoLanguage() {
  auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor());
  if (row == GameDatabase::cityMap.end() || row->second->getBossType().find("Boss") == std::string::npos) return;
  InterfaceManager* hud = InterfaceManager::instance.get();
  InterfaceInfoData* info = hud ? hud->bossInfo.get() : nullptr;
  if (!info) return;
  const int32_t strength = row->second->getStrengthType();
  if (info->nameText) info->nameText->SetText(GameText::LangMap(row->second->getBossName()));
  if (info->strengthTypeText) info->strengthTypeText->SetText(InterfaceManager::getBossStrengthText(strength));
  PlaceBossInfoFrame(strength);
}

void BattleManager::FoundedPlayerEffect() {
  HumanController* p = player();
  VisualEffectManager* fx = VisualEffectManager::instance.get();
  for (const Roster* list : {&enemys, &polices}) {
    for (const auto& f : *list) {
      if (!Active(f)) continue;
      if (fx) fx->MsgDialog(VisualEffectManager::Dialog::Founded, f->object());
      // The agent must stop steering the rotation, or it would work against the turn started
      // below.
      if (auto* nav = f->object().Get<platform::NavAgent>()) nav->SetUpdateRotation(false);
      platform::Tweens::KillTarget(f->object());
      // The random value differs per fighter, so a group does not turn in step.
      if (p) f->TurnToFace(p->object().transform().position(), platform::Random::FloatRange(0.05f, 0.15f));
    }
  }
}

// A missing profile or location gives an empty name, which also wipes a name left from an earlier
// fight.
void BattleManager::EnablePvpName() {
  const auto profile = StaticHelper::GetUserProfile();
  const std::string self = profile ? profile->getUserDisplayName() : std::string();
  const auto& data = GameData::capturePvpLocationData;
  const std::string defended = data ? data->playerName : std::string();
  for (const auto& f : players)
    if (HumanHpBar* bar = f ? f->hpBar() : nullptr; bar && bar->nameText) bar->nameText->SetText(self);
  for (const auto& f : enemys)
    if (HumanHpBar* bar = f ? f->hpBar() : nullptr; bar && bar->nameText) bar->nameText->SetText(defended);
}

void BattleManager::DisablePvpName() {
  for (const Roster* list : {&players, &enemys})
    for (const auto& f : *list)
      if (HumanHpBar* bar = f ? f->hpBar() : nullptr; bar && bar->nameText) bar->nameText->SetText("");
}

// Cleans the team in place and says whether anyone is left. Ids {3, -1, 12, 5} with levels {0, 4,
// 2, 7} become ids {3, 5} with levels {1, 7} and a count of 2. Lists of unequal length are refused
// before anything changes.
bool BattleManager::ValidateCaptureTeam(CaptureMapPvpData& data) {
  if (data.teamIds.size() != data.teamLevels.size()) return false;
  std::vector<int32_t> ids, levels;
  for (size_t i = 0; i < data.teamIds.size(); ++i) {
    if (data.teamIds[i] < 0 || data.teamIds[i] > 11) continue;  // empty or unknown entries drop out
    ids.push_back(data.teamIds[i]);
    levels.push_back(data.teamLevels[i] < 1 ? 1 : data.teamLevels[i]);
  }
  data.teamIds = std::move(ids);
  data.teamLevels = std::move(levels);
  data.defenderCount = static_cast<int32_t>(data.teamIds.size());
  return data.defenderCount > 0;
}

// Fills the enemy roster for the next fight but does not start it. The car's status decides
// between boss and street, and false means the data cannot supply a fight. Modes other than
// capture and single player return true with the roster unchanged.
bool BattleManager::InitBattle() {
  _isWin = false;
  const bool toBoss = car && car->status == AIStatus::MoveToBoss;
  const MapShopInfo* shop = car ? car->currentShop.get() : nullptr;
  // Gives null without a shop or a matching point, which Place accepts.
  auto pointOf = [&](size_t i) -> const platform::SceneObject* {
    if (!shop || i >= shop->enemyPoints.size()) return nullptr;
    return shop->enemyPoints[i].get();
  };
  if (gameMode == GameModeStatus::CaptureMap_PvpEmemy) {
    auto data = GameData::capturePvpLocationData;
    if (!data || !ValidateCaptureTeam(*data)) {
      platform::Log::Error("capture team list is unusable; the attack is refused");
      return false;
    }
    const size_t count = toBoss ? 1 : 5;
    int32_t k = 0;
    if (!toBoss) {
      // Counts the defenders already beaten: 5 in the team with 3 targets left gives entry 2. The
      // cleaned list may be shorter than the target count, as with 2 left in the team and 3
      // targets, and the resulting -1 is refused below.
      k = data->defenderCount - GameData::targetShopCount();
      if (k < 0 || k >= static_cast<int32_t>(data->teamIds.size()) ||
          data->teamIds.size() != data->teamLevels.size()) {
        platform::Log::Error("capture team list does not fit the defender count; the attack is refused");
        return false;
      }
    }
    for (size_t i = 0; i < count && i < enemys.size(); ++i) {
      if (!enemys[i]) continue;
      auto& f = *enemys[i];
      if (toBoss) {
        f.roleType = RoleType::Boss;
        if (HumanBodyNode* body = f.bodyNode()) body->SetupEnemy(&f, "superDefender");
        f.TestingInitCustomSetting(EnemyType::Boss, 0, StrengthType::None,
                                   Formula::getCaptureSuperDefenderHp(data->bossLevel),
                                   Formula::getCaptureSuperDefenderAttack(data->bossLevel), 0, 5, 10);
      } else {
        // The index does not change within the loop, so the whole group has the same defender's id
        // and level.
        const int32_t id = data->teamIds[static_cast<size_t>(k)];
        const int32_t level = data->teamLevels[static_cast<size_t>(k)];
        f.roleType = RoleType::Emeny;
        if (HumanBodyNode* body = f.bodyNode()) body->SetupEnemy(&f, "defender_" + std::to_string(id));
        f.TestingInitCustomSetting(EnemyType::Staff, 0, StrengthType::None, Formula::getCaptureDefenderHp(id, level),
                                   Formula::getCaptureDefenderAttack(id, level), 0, 1, 1);
      }
      Place(f, pointOf(i));
      if (HumanHpBar* bar = f.hpBar()) bar->RefreshHpBar(1);
    }
    return true;
  }
  if (gameMode != GameModeStatus::Normal_SinglePlayer) return true;
  size_t count = static_cast<size_t>(Formula::getRandomNumberOfEnemy());
  // Rolled once outside the loop, so the staff of one shop look alike. The upper bound is
  // exclusive, which gives Staff_1 to Staff_8.
  const std::string staffModel = "Staff_" + std::to_string(platform::Random::IntRange(1, 9));
  if (toBoss) {
    auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor());
    if (row == GameDatabase::cityMap.end()) return false;
    const auto& city = *row->second;
    // One more for the boss, who takes slot 0: a police count of 3 fills four slots, or fewer if
    // the roster is shorter.
    count = static_cast<size_t>(city.getPoliceCount() + 1);
    for (size_t i = 0; i < count && i < enemys.size(); ++i) {
      if (!enemys[i]) continue;
      auto& f = *enemys[i];
      if (i == 0) {
        f.roleType = RoleType::Boss;
        if (HumanBodyNode* body = f.bodyNode()) body->SetupEnemy(&f, city.getBossType());
        ShowBossInfo(city.getBossName(), city.getStrengthType());
        const auto strength = static_cast<StrengthType>(city.getStrengthType());
        // The boss slot may hold an ordinary soldier: without "Boss" in the type, no second stage
        // is passed on.
        if (city.getBossType().find("Boss") != std::string::npos)
          f.TestingInitBoss(city.getWeaponType(), strength, city.getHasSecondStage(), city.getStageChange());
        else
          f.TestingInitSoldier(city.getWeaponType(), strength);
      } else {
        f.roleType = RoleType::Emeny;
        const int32_t model = platform::Random::IntRange(1, 5);
        if (HumanBodyNode* body = f.bodyNode()) body->SetupEnemy(&f, "Police_" + std::to_string(model));
        f.TestingInitPolice(0, StrengthType::None);
      }
      Place(f, pointOf(i));
    }
    return true;
  }
  for (size_t i = 0; i < count && i < enemys.size(); ++i) {
    if (!enemys[i]) continue;
    auto& f = *enemys[i];
    f.roleType = RoleType::Emeny;
    if (HumanBodyNode* body = f.bodyNode()) body->SetupEnemy(&f, staffModel);
    f.TestingInitEmeny(0, StrengthType::None);
    Place(f, pointOf(i));
  }
  return true;
}

// Unlike InitBattle, this also starts the fight. NonPoliceBattle must be set before the routine
// runs, because StartBattle picks its police stage by it.
void BattleManager::InitPoliceBattle() {
  _isWin = false;
  const auto count = static_cast<size_t>(Formula::getRandomNumberOfEnemy());
  for (size_t i = 0; i < count && i < polices.size(); ++i) {
    if (!polices[i]) continue;
    auto& f = *polices[i];
    if (HumanBodyNode* body = f.bodyNode()) body->DisablePS();
    f.roleType = RoleType::Emeny;
    const int32_t model = platform::Random::IntRange(1, 5);
    if (HumanBodyNode* body = f.bodyNode()) body->SetupEnemy(&f, "Police_" + std::to_string(model));
    f.TestingInitPolice(0, StrengthType::None);
    // Officers stand at the right-hand points of their car; without a car or point, Place leaves
    // them where they are.
    const platform::SceneObject* point =
        policeCar && i < policeCar->rightPoints.size() ? policeCar->rightPoints[i].get() : nullptr;
    Place(f, point);
  }
  status = Status::NonPoliceBattle;
  SetCarStatus(AIStatus::AttackPolice);
  StartRoutine(StartBattle(true));
}

// Splits four fighters over both sides of the car. With `isLeft` true, 0 and 1 get left points 0
// and 3, and 2 and 3 get right points 0 and 3; false swaps the sides. Another index reads the
// right side directly, with negatives taken as 0. A missing car or point gives the zero vector.
platform::Vec3 BattleManager::getPlayerIndexPosition(int32_t index, bool isLeft) const {
  if (!car) return {};
  const auto& left = car->leftPoints;
  const auto& right = car->rightPoints;
  const std::vector<platform::Ref<platform::SceneObject>>* side = &right;
  size_t at = static_cast<size_t>(index < 0 ? 0 : index);
  switch (index) {
    case 0: side = isLeft ? &left : &right; at = 0; break;
    case 1: side = isLeft ? &left : &right; at = 3; break;
    case 2: side = isLeft ? &right : &left; at = 0; break;
    case 3: side = isLeft ? &right : &left; at = 3; break;
    default: break;
  }
  if (at >= side->size() || !(*side)[at]) return {};
  return Formula::FixVector3YPosition((*side)[at]->transform().position(), 0);
}

void BattleManager::SetPlayersPosition() {
  if (!car) return;
  bool isLeft = true;
  const MapShopInfo* shop = car->currentShop.get();
  if (shop && !car->leftPoints.empty() && !car->rightPoints.empty() && car->leftPoints[0] && car->rightPoints[0]) {
    const platform::Vec3 s = shop->object().transform().position();
    const float l = (car->leftPoints[0]->transform().position() - s).magnitude();
    const float r = (car->rightPoints[0]->transform().position() - s).magnitude();
    // Picks the side farther from the shop for the first two players, so the car stands between
    // them and the enemy. Distances of 6 on the left and 4 on the right give left; so does a tie
    // or a missing shop.
    isLeft = l >= r;
  }
  for (size_t i = 0; i < players.size(); ++i) {
    if (!players[i]) continue;
    const platform::Vec3 p = getPlayerIndexPosition(static_cast<int32_t>(i), isLeft);
    players[i]->startSpwaningPoint = p;
    players[i]->object().transform().SetPosition(p);
  }
}

void BattleManager::TeleportToSpawningPosition() {
  if (!car || !RespawningPointManager::instance) return;
  // The car moves first, because the players' places are read from points on it. The camera pivot
  // follows last.
  car->WarpToRandomRespawnPoint();
  SetPlayersPosition();
  SmoothCamera* camera = SmoothCamera::instance.get();
  if (platform::SceneObject* pivot = camera ? camera->rotatePoint.get() : nullptr)
    pivot->transform().SetPosition(car->object().transform().position());
}

// Brings in the first player and up to three buddies. A buddy needs a seat and a filled team slot;
// one that fails either test is skipped and stays as it was, which is hidden after DisableBattle.
void BattleManager::ActivePlayers() {
  int32_t seats = 0;
  if (auto row = GameDatabase::carMap.find(GameData::localCurrentCar()); row != GameDatabase::carMap.end())
    seats = row->second->getSeatSize();
  for (size_t i = 0; i < players.size() && i <= 3; ++i) {
    if (!players[i]) continue;
    int32_t buddyId = -1;
    if (i > 0) {
      // Seats are compared with the roster index: 2 seats admit buddies 1 and 2 but not 3. Team
      // slots count from 0, so buddy 1 reads slot 0, and -1 marks an empty slot.
      if (seats < static_cast<int32_t>(i)) continue;
      auto slot = GameData::localCurrentTeammateMap->find(static_cast<int32_t>(i) - 1);
      if (slot == GameData::localCurrentTeammateMap->end() || !slot->second || slot->second->getIntValue() == -1)
        continue;
      buddyId = slot->second->getIntValue();
    }
    auto& f = *players[i];
    f.canMessageBox = true;
    f.RegenAllHp();
    f.RefreshWeapon();
    f.object().transform().SetLocalScale({1, 1, 1});
    if (HumanBodyNode* body = f.bodyNode()) body->DisablePS();
    // The first player keeps -1 here and so skips the buddy setup.
    if (buddyId >= 0) {
      f.TestingInitBuddy(buddyId);
      if (HumanBodyNode* body = f.bodyNode()) body->SetupBuddy("buddy_" + std::to_string(buddyId));
    }
    f.object().SetActive(true);
    if (HumanController* target = getTarget(RoleType::Player)) {
      f.object().transform().LookAt(target->object().transform().position());
      // Keeps just the turn around the vertical axis; a target standing higher or lower would
      // otherwise tilt the whole fighter.
      f.object().transform().SetEulerAngles({0, f.object().transform().eulerAngles().y, 0});
    }
    if (gameMode == GameModeStatus::CaptureMap_PvpEmemy)
      if (HumanHpBar* bar = f.hpBar()) bar->RefreshHpBar(1);
  }
}

}  // namespace game

namespace game {

// Moves from the street to the boss stage; refused while the player is down. The old fight is
// stopped and hidden before the car gets its boss route, so its loop cannot report a result into
// the new stage.
void BattleManager::BossBattleButton() {
  HumanController* p = player();
  if (!p || p->status == HumanController::Status::Dead || p->currentHp() <= 0) return;
  SoundHandler::SelectButtonSound();
  if (InterfaceManager* hud = InterfaceManager::instance.get(); hud && hud->challengeButton)
    hud->challengeButton->SetActive(false);
  StopAllRoutines();
  DisableBattle();
  status = Status::InitBossBattle;
  if (car) car->InitBossStage();
  std::string name;
  if (auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor()); row != GameDatabase::cityMap.end())
    name = GameText::LangMap(row->second->getBossName());
  // The banner stands between InitBossBattle and NonBossBattle; the latter is set by
  // EndBossBattleAnimation.
  if (BossStageAnimationHandler* banner = BossStageAnimationHandler::instance.get()) banner->StartAnimation(name);
  else EndBossBattleAnimation();  // no banner in this scene: go on at once
  p->RefreshWeapon();
  p->RegenAllHp();
  ResetTalentCdTime(true);
}

// Breaks off the current fight and sends the car back to the start of the floor. The fighters stay
// hidden until ActivePlayers shows them again, and neither hp nor talent cooldowns are reset here.
void BattleManager::ResetTheFloor() {
  if (InterfaceManager* hud = InterfaceManager::instance.get(); hud && hud->challengeButton)
    hud->challengeButton->SetActive(false);
  StopAllRoutines();
  DisableBattle();
  status = Status::NonBattle;
  if (car) car->InitResetFloor();
  if (player()) player()->RefreshWeapon();
}

}  // namespace game
