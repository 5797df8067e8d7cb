/*
 * Runs a battle from set-up to the return to the base, for stages, challenges, the arena and the
 * town. A Setup call has the scenario builder prepare the run and opens the stage cover, StartGame
 * or StartGameII sets the actors going, and reports from actors or the clock raise progress until
 * AddProgress meets the target. Winning and losing both pass through EndGame, which halts the run;
 * ExitGame later clears the actors and the ground and shows the base. The flags gameStarted and
 * isStageRun decide whether a report counts towards a stage. Characters, vehicles and trigger
 * points made for a run are addressed by their index in three lists, which are emptied together.
 */
#include "shooter/run/FPSGameCanter.h"

#include <cmath>
#include <stdexcept>

#include "app/AdsManager.h"
#include "data/Debug.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/MapGuideLine.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {
namespace {

constexpr int32_t kStageLabelText = 10000022;
constexpr int32_t kGeneratedStageTitle = 11210000;
constexpr int32_t kChallengeTitle = 10000052;
constexpr int32_t kArenaTitle = 10000063;
constexpr int32_t kArenaGoal = 10000064;

// Null when no HUD exists, so each use checks it. Delayed callbacks call this again instead of
// keeping a pointer.
BattleUIManager* Hud() { return BattleUIManager::GetInstance().get(); }
bool ActiveObject(platform::SceneObject* o) { return o && o->activeInHierarchy(); }

template <class T>
bool Active(const platform::Ref<T>& c) {
  T* p = c.get();
  return p && p->object().activeInHierarchy();
}

void ResetLocal(platform::SceneObject& o) {
  o.transform().SetLocalPosition({0, 0, 0});
  o.transform().SetLocalEulerAngles({0, 0, 0});
  o.transform().SetLocalScale({1, 1, 1});
}

// A death locks the player's controls and only the town's flows free them
// again; each stage, challenge and arena starts with them free, or the first
// death of a session would leave the player unable to fire in every later run.
void FreePlayerControls() {
  if (auto* p = PlayerController::GetInstance().get()) p->SetLockScreen(false);
}

// A fall after the last run was left (a shot still on its way as the run
// closed) opens the death cover over the base, and nothing else closes it:
// every set-up takes it down, or its button lies over the new stage's start.
void CloseLeftDeathCover() {
  if (auto* hud = Hud()) hud->CloseDyingCover();
}

}  // namespace

void FPSGameCanter::OnCreate() {
  if (auto* pf = NPC_pf.get()) pf->SetActive(false);
  instance = *this;
}

void FPSGameCanter::OnStart() {
  SoundHandler::PlayBackgroundMusic(30000);
  if (auto* police = PoliceCarController::GetInstance().get()) police->object().SetActive(false);
}

void FPSGameCanter::OnUpdate() {
  if (!gameStarted) return;
  // The limit is drawn on the boss health bar as a share: 45 seconds left of 90 give 0.5. Running
  // out leaves the method here, so a lost run gains no more timer progress.
  if (isTimeLimit && TimeLeft > 0) {
    TimeLeft -= platform::Time::delta;
    if (auto* hud = Hud()) hud->SetBossHp(TimeLeft / TimeMax);
    if (TimeLeft < 0) {
      StageLose();
      return;
    }
  }
  // Timer stages gain 1 progress per second of started run.
  if (isStageRun && scenario_ && scenario_->GetProgressType() == UserKey::StageProgressType::Timer) {
    timerProgress_ += platform::Time::delta;
    // One long frame can hold several seconds: 2.4 gives two steps and keeps 0.4 for later. A step
    // may complete the stage, and since EndGame clears gameStarted, the loop then stops instead of
    // completing it twice.
    while (gameStarted && timerProgress_ >= 1.0f) {
      timerProgress_ -= 1.0f;
      AddProgress(1.0f);
    }
  }
}

// ---- set-up ----------------------------------------------------------------------

void FPSGameCanter::Setup(int32_t _stage, int32_t /*difficulty*/, bool _isChallenge) {
  FreePlayerControls();
  CloseLeftDeathCover();
  isArena = false;
  isTutorStage = _stage == kTutorStage;
  isChallenge = _isChallenge;
  stage = _stage;
  found_score = 0;
  // Cleared before the builder runs, so that a limit set through SetTimeLimit while the stage is
  // built survives the set-up.
  ClearTimeLimit();
  isStageRun = true;
  timerProgress_ = 0;
  if (isChallenge)
    SetupChallenge();
  else
    SetupStage();
}

void FPSGameCanter::Setup(int32_t maxHp, int32_t _stage, int32_t /*weapon1*/, int32_t /*weapon2*/) {
  FreePlayerControls();
  CloseLeftDeathCover();
  if (auto* player = PlayerController::GetInstance().get()) player->SetHP(maxHp);
  stage = _stage;
  ClearTimeLimit();
  isStageRun = true;
  timerProgress_ = 0;
  SetupStage();
  // The stage's own set-up stands the player up with the profile's health;
  // the test entry's health has to hold over it.
  if (auto* player = PlayerController::GetInstance().get()) player->SetHP(maxHp);
}

void FPSGameCanter::SetupStage() {
  if (!scenario_) Debug::LogError("FPSGameCanter: no stage scenario builder; the stage has target 0");
  CurrentTarget = scenario_ ? scenario_->StageIdentifier(stage) : 0.0f;
  if (!isTutorStage) {
    int32_t n = scenario_ ? scenario_->GetStage() : 0;
    int32_t t = scenario_ ? scenario_->GetRepeatType() : -1;
    int32_t s = scenario_ ? scenario_->GetInputStage() : stage;
    std::string title;
    std::string goal;
    try {
      // With n below 1 the cover shows the general title without a number. Otherwise the number
      // leads, followed by the stage's own name when t is -1, or by the general title and the goal
      // for repeat type t.
      if (n < 1) {
        title = GameText::LangMap(kGeneratedStageTitle);
        goal = GameText::GetWinCondition_Repeat(t);
      } else if (t == -1) {
        title = GameText::LangMap(kStageLabelText) + platform::TextFormat::Format("{0}", {s}) + "\n" +
                GameText::GetStageName(n);
        goal = GameText::GetWinCondition(n);
      } else {
        title = GameText::LangMap(kStageLabelText) + platform::TextFormat::Format("{0}", {s}) + "\n" +
                GameText::LangMap(kGeneratedStageTitle);
        goal = GameText::GetWinCondition_Repeat(t);
      }
    } catch (const std::out_of_range& e) {
      // A stage past the story's last has no name or goal text: the run goes
      // on under its bare number.
      Debug::LogError(platform::TextFormat::Format("FPSGameCanter: stage {0} has no cover texts ({1})", {s, std::string(e.what())}));
      title = platform::TextFormat::Format("{0}", {s});
      goal.clear();
    }
    if (auto* hud = Hud()) hud->OpenStageCover(title, goal, 0, 0, 0);
  }
  // AddProgress(0) hands the scenario the full remaining target. It also runs the completion test,
  // so the builder has to return a target above 0, because 0 is already met without any progress.
  CurrentProgress = 0;
  AddProgress(0);
}

void FPSGameCanter::SetupChallenge() {
  if (!scenario_) Debug::LogError("FPSGameCanter: no stage scenario builder; the challenge has target 0");
  CurrentTarget = scenario_ ? scenario_->SetUpChallenge(stage) : 0.0f;
  int32_t id = scenario_ ? scenario_->GetChallengeId() : 0;
  if (auto* hud = Hud()) hud->OpenStageCover(GameText::LangMap(kChallengeTitle), GameText::GetChallengeTarget(id));
  CurrentProgress = 0;
  AddProgress(0);
}

void FPSGameCanter::Setup_Arena(int32_t /*difficulty*/) {
  FreePlayerControls();
  CloseLeftDeathCover();
  isChallenge = false;
  isArena = true;
  isTutorStage = false;
  stage = 1;
  found_score = 0;
  ClearTimeLimit();
  isStageRun = true;
  timerProgress_ = 0;
  if (!scenario_) Debug::LogError("FPSGameCanter: no stage scenario builder; the arena has target 0");
  CurrentTarget = scenario_ ? scenario_->SetUpUnlimited() : 0.0f;
  if (auto* hud = Hud()) hud->OpenStageCover(GameText::LangMap(kArenaTitle), GameText::LangMap(kArenaGoal));
  CurrentProgress = 0;
  AddProgress(0);
  // AddProgress reports no remaining target in the arena, so the progress text is blanked here.
  if (auto* hud = Hud()) hud->SetProgress("");
}

// ---- start ---------------------------------------------------------------------------

void FPSGameCanter::StartActors() {
  // Both callers set gameStarted before this, so a report raised by an actor while it starts is
  // not dropped on a stage.
  if (auto* spawner = EnemyCenter::GetInstance().get()) spawner->StartGame();
  if (auto* car = CarController::GetInstance().get()) car->GameStart();
  if (auto* police = PoliceCarController::GetInstance().get()) police->GameStart();
  if (scenario_) scenario_->StartGame();
}

void FPSGameCanter::StartGame() {
  gameStarted = true;
  if (auto* hud = Hud()) hud->CloseStageCover();
  StartActors();
  if (auto* road = TheHighwayScript::GetInstance().get()) road->StartGame();
  for (auto& n : NPC)
    if (auto* p = n.get()) p->StartGame();
  for (auto& t : trigger)
    if (auto* p = t.get()) p->StartGame();
}

void FPSGameCanter::StartGameII() {
  gameStarted = true;
  // The town counts its progress through CityMissionScript. With isStageRun false, neither the
  // timer nor ReportActorProgress can raise or complete a stage meanwhile.
  isStageRun = false;
  StartActors();
  for (auto& n : NPC)
    if (auto* p = n.get()) p->StartGame();
  for (auto& t : trigger)
    if (auto* p = t.get()) p->StartGame();
  if (auto* director = CityMissionScript::GetInstance().get()) director->StartGame();
}

void FPSGameCanter::SetTimeLimit(float seconds, const std::string& caption) {
  TimeMax = TimeLeft = seconds;
  isTimeLimit = true;
  if (auto* hud = Hud()) hud->OpenBossHp(caption);
}

// ---- map ground ------------------------------------------------------------------------

platform::SceneObject* FPSGameCanter::CopyGround(const std::string& path) {
  platform::Ref<platform::SceneObject> pf = platform::Assets::LoadTemplate(path);
  platform::SceneObject* t = pf.get();
  if (!t) return nullptr;  // the missing template is logged by Assets
  platform::SceneObject& copy = platform::Clone(*t);
  copy.SetActive(true);
  // Agents walk the new ground: the mesh follows it.
  if (!platform::NavMesh::Build({}, path)) platform::Log::Warningf("run: the ground '{}' gives no navigation mesh", path);
  return &copy;
}

void FPSGameCanter::CreateCity(int32_t cityId) {
  CurrentCity = CopyGround(std::string(kCityPrefix) + platform::TextFormat::Format("{0}", {cityId}));
}

void FPSGameCanter::CreateHighWay() {
  platform::SceneObject* ground = CopyGround(std::string(kHighwayPath));
  CurrentCity = ground;
  if (!ground) return;
  TheHighwayScript* road = ground->GetInChildren<TheHighwayScript>(true);
  highway = road;
  if (road) road->Init();
}

void FPSGameCanter::KillGround() {
  platform::Destroy(CurrentCity);
  CurrentCity = nullptr;
  platform::NavMesh::Clear();
}

// The name is taken by value so that the coroutine owns it however late its body runs. The wait
// comes after the copy, so whoever awaits this goes on with the new ground already made.
platform::Routine FPSGameCanter::InitCity(std::string name) {
  CurrentCity = CopyGround(std::string(kCityFolder) + name);
  co_await platform::Wait(0.1);
}

// ---- progress and score ------------------------------------------------------------------

void FPSGameCanter::AddProgress(float amount) {
  CurrentProgress += amount;
  // The remainder is cut to whole units: a target of 10 with 2.5 done reports 7.
  if (!isArena && scenario_) scenario_->SetUpTargetSpeech(static_cast<int32_t>(std::trunc(CurrentTarget - CurrentProgress)));
  if (CurrentProgress >= CurrentTarget) StageComplete();
}

void FPSGameCanter::AddScore(float amount) {
  found_score += amount;
  if (auto* hud = Hud()) hud->SetCoin_Count(static_cast<int32_t>(found_score));
}

void FPSGameCanter::ReportActorProgress(UserKey::StageProgressType::Value kind, float value) {
  // The town gets first claim on a report; what it accepts counts for neither score nor stage.
  if (CityMissionScript::ReportTownProgress(kind, value)) return;
  if (!isStageRun || !gameStarted) return;
  using K = UserKey::StageProgressType;
  // Score has to come before progress: if this boss is the last one needed, AddProgress pays the
  // reward at once, and its 100 points must already be in found_score. These kinds score even when
  // the stage's goal is another one.
  if (kind == K::Enemy) AddScore(1);
  if (kind == K::Car) AddScore(10);
  if (kind == K::Boss) AddScore(100);
  if (scenario_ && kind == scenario_->GetProgressType()) AddProgress(value);
}

// ---- win, loss and stop ---------------------------------------------------------------------

void FPSGameCanter::StageComplete() {
  // The order matters: the run halts first, GetReward pays and may raise the floor, and only then
  // are the cover, the map and the header brought up, so they can show the new values. isWin lasts
  // until ExitGame, which uses it to offer the next tutorial.
  EndGame();
  SoundHandler::Play("Victory");
  std::array<float, 5> r = GetReward();
  if (auto* hud = Hud()) hud->OpenCompleteCover(r);
  isWin = true;
  if (!isTutorStage) {
    auto* map = WorldMapScript::GetInstance().get();
    if (map) map->RefreshMap();
    if (auto* room = RealRoomScript::GetInstance().get()) room->SetupHeader();
    if (map) map->AutoNextStage();
  }
}

std::array<float, 5> FPSGameCanter::GetReward() {
  // This works out the reward and also pays it, so a win may ask for it only once: a second call
  // would add coins and experience again and could scale found_score twice.
  float c;
  if (isTutorStage) {
    c = static_cast<float>(StaticHelper::GetStageBaseCoin_T(stage));
  } else if (isArena) {
    c = 10.0f;
  } else {
    auto* map = WorldMapScript::GetInstance().get();
    int32_t d = map ? map->GetDiff() : StageDramaScript::GetDiff();
    c = StaticHelper::GetStageCoin(stage, d);
  }
  // The current car's gun type gives a tenth more of one thing: type 1 experience, type 2 score,
  // type 4 stage coins. The starting -1 matches none of them.
  int32_t g = -1;
  try {
    g = StaticHelper::GetUserCurentCar()->getGunType();
  } catch (const std::out_of_range&) {
    Debug::LogError("FPSGameCanter: no current car; the reward takes no car skill");
  }
  if (g == 2) found_score = found_score * 1.1f;
  std::array<float, 5> r{};
  // The first two entries stay 0, then come score, stage coins and the total. With a score of 50,
  // stage coins of 200 and car type 4, r[3] is 220 and r[4] is 270. The money bonus multiplies the
  // total alone, which can then differ from the sum of the other entries.
  r[0] = 0;
  r[1] = 0;
  r[2] = found_score;
  r[3] = g == 4 ? c * 1.1f : c;
  r[4] = r[0] + r[1] + r[2] + r[3];
  if (StaticHelper::CheckMoneyBonus()) r[4] = r[4] * UserKey::MoneyBoost_Factor;
  StaticHelper::AddCoinValue(static_cast<double>(r[4]));
  // The arena pays coins only; floor and experience stay untouched.
  if (isArena) return r;
  auto profile = StaticHelper::GetUserProfile();
  // Only the stage equal to the profile's current floor raises it, so replaying an earlier one
  // pays without unlocking more. Challenges do not raise it, and kLastFloorRaiseStage caps the
  // climb.
  if (stage == profile->getUserCurrentFloor() && !isChallenge && stage <= kLastFloorRaiseStage)
    profile->setUserCurrentFloor(stage + 1);
  float e = static_cast<float>(isTutorStage ? StaticHelper::GetStageExp_T(stage) : StaticHelper::GetStageExp(stage));
  if (g == 1) e = e * 1.1f;
  StaticHelper::AddExpValue(static_cast<double>(e));
  return r;
}

void FPSGameCanter::StageLose() {
  // isWin is not set on this path, so a later ExitGame skips the tutorial step. The ground stays
  // behind the cover until then.
  EndGame();
  SoundHandler::Play("PvpLose");
  if (auto* hud = Hud()) hud->OpenDyingCover();
}

void FPSGameCanter::EndGame() {
  if (auto* spawner = EnemyCenter::GetInstance().get()) spawner->StopGame();
  if (auto* road = highway.get()) road->EndGame();
  // From here OnUpdate does nothing and ReportActorProgress turns stage reports away, so a kill by
  // a late shot neither scores nor completes the stage again.
  gameStarted = false;
  ClearTimeLimit();
  for (auto& t : trigger)
    if (auto* p = t.get()) p->EndGame();
  for (auto& n : NPC)
    if (auto* p = n.get()) p->Stop();
  if (scenario_) scenario_->EndGame();
  if (Active(HeliController::GetInstance())) HeliController::GetInstance()->FinishGame();
  StaticHelper::SaveUserProfile_Locally();
}

// ---- next, exit and tear-down ------------------------------------------------------------------

void FPSGameCanter::NextStage() {
  SoundHandler::Play("CarStart");
  // The work may run later, under the black screen, when this object could be gone, so the Ref is
  // checked before use. Without a HUD it runs immediately.
  platform::Ref<FPSGameCanter> self(*this);
  auto underBlack = [self] {
    if (auto* hud = Hud()) hud->CloseCompleteCover();
    if (auto* run = self.get()) run->ExitGame();
  };
  if (auto* hud = Hud())
    hud->OpenBlack(underBlack, 1.0f);
  else
    underBlack();
}

void FPSGameCanter::ExitGame() {
  gameStarted = false;
  SoundHandler::Play("PopupMessage2");
  if (auto* hud = Hud()) {
    hud->CloseExitUI();
    // A fall after the stage was won (a late shot while the next stage's
    // black came in) left its death cover over the next stage's cover,
    // whose start then took no tap.
    hud->CloseDyingCover();
    hud->CloseGame();
  }
  if (auto* coins = CoinCenter::GetInstance().get()) coins->ClearCoin();
  // The flag is used up here, so leaving a run that was not won brings neither a tutorial nor a
  // video.
  if (isWin) {
    OpenNewTutor();
    isWin = false;
  }
  isStageRun = false;
  // The player has to leave the car before the run is cleared and the ground destroyed. The base
  // is shown last, once the old run is gone.
  ReturnSeatedPlayer();
  ClearGame();
  KillGround();
  BackTower();
}

void FPSGameCanter::ReturnSeatedPlayer() {
  // Else the next stage finds the body under the seat. Not in ClearGame: a
  // town map change clears its run too, and the car crosses with its driver.
  CarController* car = CarController::GetInstance().get();
  PlayerController* player = PlayerController::GetInstance().get();
  if (!car || !player || !player->IsCarSeated()) return;
  // The driver gets down as from the HUD's button (engine sound off,
  // steering released); a gunner stands beside the car.
  if (player->GetIsDrivingCar())
    car->GetDownCar();
  else
    car->RetunrEverthing();
  // The car stays behind with the stage, not offered for boarding.
  if (auto* hud = Hud()) hud->SwitchEnterCarUI(false);
}

void FPSGameCanter::OpenNewTutor() {
  struct Gate {
    int32_t stageAtLeast;
    double above, below, status;
  };
  // Both bounds are exclusive and at most one gate opens per win. At stage 8 with status 190 the
  // first gate fails, since 190 is not below 159, and the second sets 200 and calls PressBase. As
  // 200 lies outside that gate's range, it does not open again.
  static constexpr Gate gates[] = {{4, 139, 159, 160}, {7, 179, 199, 200}, {16, 219, 239, 240}, {25, 259, 279, 280}};
  UserSetting& tutor = *StaticHelper::GetUserSetting(UserKey::TutorStatus);
  double status = tutor.getDoubleValue();
  for (const Gate& g : gates) {
    if (stage >= g.stageAtLeast && status > g.above && status < g.below) {
      tutor.setDoubleValue(g.status);
      if (auto* map = WorldMapScript::GetInstance().get()) map->PressBase();
      return;
    }
  }
  OpenAdv();
}

void FPSGameCanter::OpenAdv() {
  advCounter += 1;
  if (advCounter < kAdvEvery) return;
  // Reset before the ads front is looked up, so a missing one costs a full round of kAdvEvery
  // calls instead of being tried again at the next.
  advCounter = 0;
  AdsManager* ads = AdsManager::GetInstance().get();
  if (!ads) {
    Debug::LogError("FPSGameCanter: no ads front for the rewarded video");
    return;
  }
  ads->ShowAds_Reward_Video([] {
    if (auto* room = RealRoomScript::GetInstance().get())
      if (auto* ally = room->TobrinSS.get()) ally->OpenInstant();
  });
}

void FPSGameCanter::ClearGame() {
  if (auto* spawner = EnemyCenter::GetInstance().get()) {
    // The spawner is told to stop before it clears, which also covers exits that did not go
    // through EndGame.
    spawner->StopGame();
    spawner->ClearGame();
  }
  if (Active(PoliceCarController::GetInstance())) PoliceCarController::GetInstance()->Closing();
  if (auto* road = TheHighwayScript::GetInstance().get()) road->Exit();
  if (Active(HeliController::GetInstance())) HeliController::GetInstance()->RetunrEverthing();
  ClearNPC();
  ClearVehicle();
  ClearTrigger();
  if (scenario_) scenario_->Clear();
  ClearTimeLimit();
}

void FPSGameCanter::ClearGameII() {
  // Unlike ClearGame, this also drops the guide line, calls ClearGameII on the spawner and leaves
  // scenario_ uncleared. The car hands its player back only while it is active and
  // CheckIsCarFighter holds.
  if (auto* line = MapGuideLine::GetInstance().get()) line->ClearPath();
  if (auto* spawner = EnemyCenter::GetInstance().get()) {
    spawner->StopGame();
    spawner->ClearGameII();
  }
  auto* player = PlayerController::GetInstance().get();
  if (Active(CarController::GetInstance()) && player && player->CheckIsCarFighter())
    CarController::GetInstance()->RetunrEverthing();
  if (Active(PoliceCarController::GetInstance())) PoliceCarController::GetInstance()->Closing();
  if (auto* road = TheHighwayScript::GetInstance().get()) road->Exit();
  if (Active(HeliController::GetInstance())) HeliController::GetInstance()->RetunrEverthing();
  ClearNPC();
  ClearVehicle();
  ClearTrigger();
  ClearTimeLimit();
}

void FPSGameCanter::BackTower() {
  SoundHandler::PlayBackgroundMusic(30000);
  // The HUD goes off and the camera is set before the base comes on. TutorCheck and CheckCar
  // follow Switch, so they run on a room that has already been switched on.
  if (auto* hud = Hud()) hud->SwitchOff();
  if (auto* player = PlayerController::GetInstance().get()) player->SwitchCamera(0);
  if (auto* base = TheBaseScript::GetInstance().get()) base->Switch(true);
  if (auto* room = RealRoomScript::GetInstance().get()) {
    room->Switch(true);
    room->TutorCheck();
    room->CheckCar();
  }
}

void FPSGameCanter::OutGameII() {
  if (auto* director = CityMissionScript::GetInstance().get()) director->DieInMission();
}

void FPSGameCanter::SetCanReveieNow(bool allowed) {
  // A refusal is temporary: passing false starts a delay after which reviving is allowed again.
  // The delayed call is bound to this object and checks the Ref as well, so it changes nothing
  // once the object is gone.
  canReviveNow = allowed;
  if (allowed) return;
  platform::Ref<FPSGameCanter> self(*this);
  platform::Tweens::DelayedCall(static_cast<float>(UserKey::MoiveReviveInter), [self] {
    if (auto* run = self.get()) run->canReviveNow = true;
  }).BindTo(*this);
}

// ---- registries ------------------------------------------------------------------------------

platform::SceneObject* FPSGameCanter::CopyTemplate(const platform::Ref<platform::SceneObject>& pf) {
  platform::SceneObject& t = *pf;  // a missing template is a scene fault: throws
  // A copy takes over the template's active state, so the template is switched on just for the
  // copying and off again afterwards; otherwise the copies would start hidden.
  t.SetActive(true);
  platform::SceneObject* parent = NPC_parent.get();
  platform::SceneObject& copy = platform::Clone(t, parent ? &parent->transform() : nullptr);
  // Copies start at the parent's origin whatever pose the template had; the Local, Look and Rotate
  // calls then place them.
  ResetLocal(copy);
  t.SetActive(false);
  return &copy;
}

int32_t FPSGameCanter::CreateNPC() {
  platform::SceneObject* copy = CopyTemplate(NPC_pf);
  // The id is the list's size before adding, so the first one is 0. It stays valid while the run
  // lasts, since entries are not removed singly, and means nothing after ClearNPC.
  int32_t id = static_cast<int32_t>(NPC.size());
  NPC.emplace_back(copy->Get<NPCScript>());
  return id;
}

int32_t FPSGameCanter::CreateVehicle() {
  platform::SceneObject* copy = CopyTemplate(Vehicle_pf);
  int32_t id = static_cast<int32_t>(vehicle.size());
  VehicleScript* v = copy->Get<VehicleScript>();
  vehicle.emplace_back(v);
  if (v) v->Setup();
  return id;
}

int32_t FPSGameCanter::CreateTriggerPoint() {
  platform::SceneObject* copy = CopyTemplate(TriggerPoint_pf);
  int32_t id = static_cast<int32_t>(trigger.size());
  trigger.emplace_back(copy->Get<TriggerPointScript>());
  return id;
}

void FPSGameCanter::LocalNPC(int32_t id, float x, float y, float z) {
  NPCScript& n = *GetNPC(id);
  // Despite the name, this sets the world position. The agent is warped to the same point so that
  // it and the object agree on where the character stands.
  n.object().transform().SetPosition({x, y, z});
  if (auto* a = n.agent.get()) a->Warp({x, y, z});
}

void FPSGameCanter::LocalVehicle(int32_t id, float x, float y, float z) {
  VehicleScript& v = *GetVehicle(id);
  v.object().transform().SetPosition({x, y, z});
  if (auto* a = v.agent.get()) a->Warp({x, y, z});
}

void FPSGameCanter::LocalTrigger(int32_t id, float x, float y, float z) {
  GetTrigger(id)->object().transform().SetPosition({x, y, z});
}

void FPSGameCanter::LookNPC(int32_t id, float x, float y, float z) {
  // The Look calls take angles in degrees relative to the parent, while the Rotate calls below
  // take a point to face.
  GetNPC(id)->object().transform().SetLocalEulerAngles({x, y, z});
}
void FPSGameCanter::LookVehicle(int32_t id, float x, float y, float z) {
  GetVehicle(id)->object().transform().SetLocalEulerAngles({x, y, z});
}
void FPSGameCanter::LookTrigger(int32_t id, float x, float y, float z) {
  GetTrigger(id)->object().transform().SetLocalEulerAngles({x, y, z});
}
void FPSGameCanter::RotateNPC(int32_t id, float x, float y, float z) { GetNPC(id)->object().transform().LookAt({x, y, z}); }
void FPSGameCanter::RotateVehicle(int32_t id, float x, float y, float z) {
  GetVehicle(id)->object().transform().LookAt({x, y, z});
}
void FPSGameCanter::RotateTrigger(int32_t id, float x, float y, float z) {
  GetTrigger(id)->object().transform().LookAt({x, y, z});
}

void FPSGameCanter::OrderNPC(int32_t id, const NPCorder& card) {
  // The character runs a fresh card filled from the given one, so the caller's own card is not
  // handed over.
  platform::SceneObject& copy = platform::Clone(OrderPaper->object());
  NPCorder* fresh = copy.Get<NPCorder>();
  fresh->Copy(card);
  GetNPC(id)->RunOrder(*fresh);
}

NPCorder* FPSGameCanter::MakeOrderCard() {
  platform::SceneObject& copy = platform::Clone(OrderPaper->object());
  return copy.Get<NPCorder>();
}

std::vector<platform::Ref<platform::SceneObject>> FPSGameCanter::GetNPCList() const {
  // Destroyed characters are left out, so a position in this list need not match the id from
  // CreateNPC.
  std::vector<platform::Ref<platform::SceneObject>> out;
  for (auto& n : NPC)
    if (auto* p = n.get()) out.emplace_back(p->object());
  return out;
}

std::vector<platform::Ref<platform::SceneObject>> FPSGameCanter::GetVehicleList() const {
  std::vector<platform::Ref<platform::SceneObject>> out;
  for (auto& v : vehicle)
    if (auto* p = v.get()) out.emplace_back(p->object());
  return out;
}

std::vector<platform::Ref<platform::SceneObject>> FPSGameCanter::GetTriggerList() const {
  std::vector<platform::Ref<platform::SceneObject>> out;
  for (auto& t : trigger)
    if (auto* p = t.get()) out.emplace_back(p->object());
  return out;
}

std::vector<platform::Ref<platform::SceneObject>> FPSGameCanter::GetAliveNPCList() const {
  // Friendly characters are gathered from five places: the run's own list, trigger points,
  // drivers, passengers and the scenario's mission points. Nothing filters repeats, so one found
  // in two places is listed twice.
  std::vector<platform::Ref<platform::SceneObject>> out;
  auto add = [&out](NPCScript* n) { out.emplace_back(n->object()); };
  for (auto& r : NPC)
    if (auto* n = r.get(); n && n->GetIsAlive() && !n->cannotBeTargeted && !n->GetIsEnemy()) add(n);
  for (auto& t : trigger)
    if (auto* tp = t.get())
      for (auto& r : tp->GetNpc())
        if (auto* n = r.get(); n && !n->GetIsEnemy() && ActiveObject(&n->object()) && !n->cannotBeTargeted) add(n);
  // Drivers and passengers count only while their vehicle is alive.
  for (auto& v : vehicle)
    if (auto* vs = v.get(); vs && vs->GetIsAlive())
      if (auto* d = vs->Driver.get(); d && d->GetIsAlive() && !d->GetIsEnemy()) add(d);
  for (auto& v : vehicle)
    if (auto* vs = v.get(); vs && vs->GetIsAlive())
      for (auto& g : vs->Guest)
        if (auto* n = g.get(); n && n->GetIsAlive() && !n->GetIsEnemy() && !n->cannotBeTargeted) add(n);
  if (scenario_)
    for (auto& t : scenario_->GetMissionPointTriggers())
      if (auto* tp = t.get())
        for (auto& r : tp->GetNpc())
          if (auto* n = r.get(); n && n->GetIsAlive() && ActiveObject(&n->object()) && !n->GetIsEnemy()) add(n);
  return out;
}

std::vector<platform::Ref<NPCScript>> FPSGameCanter::GetAliveNPCList(float cx, float cy, float cz, float radius) const {
  // The sources are those of the other overload, but cannotBeTargeted is not asked, so characters
  // left out there can appear here.
  std::vector<platform::Ref<NPCScript>> out;
  platform::Vec3 c{cx, cy, cz};
  auto add = [&](NPCScript* n) {
    // The distance includes height, and the edge counts: with radius 5, a character offset by (3,
    // 0, 4) from the centre is exactly 5 away and is taken.
    if (platform::Vec3::Distance(n->object().transform().position(), c) <= radius) out.emplace_back(*n);
  };
  for (auto& r : NPC)
    if (auto* n = r.get(); n && n->GetIsAlive() && !n->GetIsEnemy()) add(n);
  for (auto& t : trigger)
    if (auto* tp = t.get())
      for (auto& r : tp->GetNpc())
        if (auto* n = r.get(); n && n->GetIsAlive() && ActiveObject(&n->object()) && !n->GetIsEnemy()) add(n);
  for (auto& v : vehicle)
    if (auto* vs = v.get(); vs && vs->GetIsAlive())
      if (auto* d = vs->Driver.get(); d && d->GetIsAlive() && !d->GetIsEnemy()) add(d);
  for (auto& v : vehicle)
    if (auto* vs = v.get(); vs && vs->GetIsAlive())
      for (auto& g : vs->Guest)
        if (auto* n = g.get(); n && n->GetIsAlive() && !n->GetIsEnemy()) add(n);
  if (scenario_)
    for (auto& t : scenario_->GetMissionPointTriggers())
      if (auto* tp = t.get())
        for (auto& r : tp->GetNpc())
          if (auto* n = r.get(); n && n->GetIsAlive() && ActiveObject(&n->object()) && !n->GetIsEnemy()) add(n);
  return out;
}

std::vector<platform::Ref<platform::SceneObject>> FPSGameCanter::GetAliveVehicleList() const {
  std::vector<platform::Ref<platform::SceneObject>> out;
  // Only the run's own vehicles and those held by its trigger points are searched, not the
  // scenario's mission points.
  for (auto& v : vehicle)
    if (auto* p = v.get(); p && p->GetIsAlive() && !p->isEnemy) out.emplace_back(p->object());
  for (auto& t : trigger)
    if (auto* tp = t.get())
      for (auto& v : tp->GetVehicle())
        if (auto* p = v.get(); p && p->GetIsAlive() && !p->isEnemy) out.emplace_back(p->object());
  return out;
}

std::vector<platform::Ref<platform::SceneObject>> FPSGameCanter::GetAliveTriggerList() const {
  std::vector<platform::Ref<platform::SceneObject>> out;
  for (auto& t : trigger)
    if (auto* p = t.get(); p && p->GetIsAlive()) out.emplace_back(p->object());
  return out;
}

void FPSGameCanter::ClearNPC() {
  for (auto& n : NPC)
    if (auto* p = n.get()) platform::Destroy(p->object());
  // Emptying the list makes the next CreateNPC start again at id 0, so ids kept from before would
  // point at other characters.
  NPC.clear();
}

void FPSGameCanter::ClearVehicle() {
  for (auto& v : vehicle)
    if (auto* p = v.get()) platform::Destroy(p->object());
  vehicle.clear();
}

void FPSGameCanter::ClearTrigger() {
  // This loop destroys the trigger objects alone; it does not go through the characters and
  // vehicles that GetNpc and GetVehicle return.
  for (auto& t : trigger)
    if (auto* p = t.get()) platform::Destroy(p->object());
  trigger.clear();
}

}  // namespace game
