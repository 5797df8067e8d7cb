/*
 * Chooses how play begins and switches the shooter's parts on. OnStart subscribes to the chooser
 * and schedules CheckStartGame, which readies the player and HUD, then enters the town, opens the
 * chooser or, if there is none, calls GoToTutor directly. The town and the town tutorials call
 * startGame at once; the ship yard leaves it to YardToTutor.
 */
#include "shooter/run/KavoCenter.h"

#include "data/UserSetting.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/worldmap/CameraPPBDetector.h"

namespace game {
namespace {

int32_t Setting(int32_t id) { return StaticHelper::GetUserSetting(id)->getIntValue(); }
void SetSetting(int32_t id, int32_t v) { StaticHelper::GetUserSetting(id)->setIntValue(v); }
BigMapCenter* Town() { return BigMapCenter::GetInstance().get(); }

}  // namespace

int32_t KavoCenter::Status() { return Setting(UserKey::TutorStatus); }

void KavoCenter::OnStart() {
  // The chooser calls for the tutorials once the player has chosen.
  if (auto* chooser = CameraPPBDetector::instance.get())
    chooser->onGoToTutor.Subscribe(*this, [this] {
      // An instance that has since been replaced ignores the event.
      if (instance.get() == this) GoToTutor();
    });
  // In the next frame, once every object has started.
  Schedule("CheckStartGame", 0, [this] { CheckStartGame(); });
}

void KavoCenter::CheckStartGame() {
  mustRun();
  // isForceGoTown wins over isForceGoTutor. Without either, status 30 enters the town and 20 still
  // leads to the tutorials.
  if (isForceGoTown || (Status() > 29 && !isForceGoTutor)) {
    GoInTown();
    return;
  }
  if (auto* chooser = CameraPPBDetector::instance.get())
    chooser->OpenChooser();
  else
    GoToTutor();
}

void KavoCenter::mustRun() {
  if (auto* town = Town()) town->InitPlayer();
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchOn();
  if (auto* player = PlayerController::GetInstance().get()) player->SwitchCamera(true);
}

void KavoCenter::GoInTown() {
  Setup();
  ShowTutor(false);
  // Comes after the hiding, since this call may destroy the tutorial.
  CheckDestroyTutor();
  if (auto* cut = CutSceneScript::GetInstance().get()) cut->DoCityOpening();
}

void KavoCenter::Setup() {
  if (auto* town = Town()) town->BornInTown();
  startGame();
}

void KavoCenter::startGame() {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->CloseStageCover();
  if (auto* enemies = EnemyCenter::GetInstance().get()) enemies->StartGame();
  if (auto* car = CarController::GetInstance().get()) car->GameStart();
  if (auto* police = PoliceCarController::GetInstance().get()) police->GameStart();
}

void KavoCenter::CheckDestroyTutor() {
  // The settings are written first, so the test below already finds them done: three values of 1
  // and a status of 100, which is above 29.
  if (isClearAllTutor) {
    for (int32_t id : {UserKey::Tutor_Business, UserKey::Tutor_CarLincese, UserKey::Tutor_City}) SetSetting(id, 1);
    SetSetting(UserKey::TutorStatus, 100);
  }
  const bool allDone = Setting(UserKey::Tutor_Business) > 0 && Setting(UserKey::Tutor_CarLincese) > 0 &&
                       Setting(UserKey::Tutor_City) > 0;
  if (allDone && Status() > 29)
    if (auto* tutor = NewTutor.get()) platform::Destroy(*tutor);
}

void KavoCenter::ShowTutor(bool on) {
  if (auto* tutor = NewTutor.get()) tutor->object().SetActive(on);
}

void KavoCenter::GoToTutor() {
  // A forced start uses TutorId in place of the saved status. Its default of -1 matches no case,
  // so nothing is started then.
  const int32_t id = isForceGoTutor ? TutorId : Status();
  auto* tutor = NewTutor.get();
  switch (id) {
    case 20:
    case 10:
      if (auto* town = Town()) town->TutorTown();
      startGame();
      ShowTutor(true);
      if (tutor) id == 20 ? tutor->PlayTownMissionTutor() : tutor->PlayTownWeaponTutor();
      break;
    case 0:
    case 100:
      if (auto* town = Town()) town->BuildShipYard();
      ShowTutor(true);
      if (tutor) tutor->PlayDemoShipYard();
      break;
    default:
      break;
  }
}

// Follows the ship yard story: the yard is removed before the town is set up, then the tutorial of
// status 10 plays.
void KavoCenter::YardToTutor() {
  if (auto* town = Town()) {
    town->DestroyShipYard();
    town->TutorTown();
  }
  ShowTutor(true);
  if (auto* tutor = NewTutor.get()) tutor->PlayTownWeaponTutor();
  startGame();
}

void KavoCenter::MakeLaterTutor(int32_t which) {
  ShowTutor(true);
  auto* tutor = NewTutor.get();
  if (!tutor) return;
  switch (which) {
    case 0: tutor->PlayTownBusinessTutor(); break;
    case 1: tutor->PlayTownCarTutor(); break;
    case 2: tutor->PlayTownCityTutor(); break;
    default: break;
  }
}

// Destroys the tutorial's whole object and clears the reference, so later calls such as
// MakeLaterTutor find nothing to play.
void KavoCenter::NoNeedTutor() {
  if (auto* tutor = NewTutor.get()) platform::Destroy(tutor->object());
  NewTutor = nullptr;
}

}  // namespace game
