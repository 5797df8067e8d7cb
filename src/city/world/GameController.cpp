#include "city/world/GameController.h"

#include "app/AchievementManager.h"
#include "app/GameStartUpManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/world/BattleManager.h"
#include "city/world/SmoothCamera.h"
#include "city/world/WeatherManager.h"
#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavMesh.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "rules/RulesNotices.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/TimeManager.h"

namespace game {

void GameController::OnCreate() {
  instance = platform::Ref<GameController>(this);
  RulesNotices::firstTimeAway.Subscribe(*this, [this](int32_t s) {
    if (instance.get() == this) offlineTime = s;
  });
}

void GameController::OnStart() {
  const auto profile = StaticHelper::GetUserProfile();
  if (profile && profile->getUserNewPlayer()) {
    offlineTime = 0;
    if (SetupNewAccountHandler* setup = SetupNewAccountHandler::instance.get()) {
      if (!setup->onConfirmed) setup->onConfirmed = [this] { InitGame(); };
      setup->StartButton();
      return;
    }
    platform::Log::Warning("city: no new-account screen; the city starts with the default player");
  }
  SoundHandler::CityBackgroundMusic();
  InitGame();
}

std::string GameController::CurrentCityName() {
  return std::string(kCityName) + std::to_string(Formula::getCityModelIndex());
}

void GameController::InitGame() { StartRoutine(InitCity(CurrentCityName())); }

void GameController::SwitchCity() { StartRoutine(SwitchCityRoutine(CurrentCityName())); }

void GameController::RefreshBonuses() {
  if (BattleManager* battle = BattleManager::instance.get()) {
    battle->RefreshCarBonus();
    battle->RefreshPotionBonus();
    battle->RefreshTowerBonus();
  }
}

platform::Routine GameController::ReplaceMap(std::string name) {
  if (WeatherManager* weather = WeatherManager::instance.get()) weather->RandomWeather();
  BattleManager* battle = BattleManager::instance.get();
  if (battle)
    if (platform::SceneObject* old = battle->cityGroup.get()) platform::DestroyNow(*old);
  co_await platform::Wait(0.1);
  std::string path = std::string(kCityFolder) + name;
  if (!platform::Assets::HasTemplate(path)) {
    // A floor beyond the built maps: the first city stands in.
    platform::Log::Errorf("city: no map '{}'; the first city is loaded", path);
    path = std::string(kCityFolder) + std::string(kCityName) + "1";
  }
  platform::Ref<platform::SceneObject> pf = platform::Assets::LoadTemplate(path);
  battle = BattleManager::instance.get();
  if (platform::SceneObject* t = pf.get()) {
    platform::SceneObject& map = platform::Clone(*t, battle ? &battle->object().transform() : nullptr);
    map.SetActive(true);
    if (battle) battle->cityGroup = map;
    ++loadedMaps;
    if (!platform::NavMesh::Build()) platform::Log::Warningf("city: the map '{}' gives no navigation mesh", path);
  }
  co_await platform::Wait(0.1);
}

platform::Routine GameController::InitCity(std::string name) {
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
  co_await platform::FrameEnd();
  if (GameData::targetShopCount() > Formula::getNextFloorTargetCount())
    GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
  co_await ReplaceMap(name);
  co_await platform::Wait(0.5);
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableLoading();
  RefreshBonuses();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
  if (BattleManager* battle = BattleManager::instance.get())
    if (HumanController* p = battle->player.get()) p->RefreshWeapon();
  // A first login goes to the tutorial's opening, which starts the car
  // itself; a later one restores the tutorial's masks.
  if (TutorialManager* tutorial = TutorialManager::instance.get()) {
    GameStartUpManager* startUp = GameStartUpManager::instance.get();
    const int32_t index = GameData::localTutorialIndex();
    if (index == 0 && !(startUp && startUp->isSkipTutor)) {
      tutorial->InitTutorial(TutorialType::Introduction);
      co_return;
    }
    if (index != 0) tutorial->LoginInitTutorialUI();
  }
  if (TimeManager* clock = TimeManager::GetInstance()) clock->Init();
  if (GameData::localTutorialIndex() > 18 && GameData::localFreeSpinWheelTime() <= 0)
    if (NoticeManager* notices = NoticeManager::instance.get()) notices->AddNoticeList(NoticeType::SpinWheel);
  // Paid directly until the offline reward panel lands.
  if (OfflineRewardHandler* offline = OfflineRewardHandler::instance.get()) offline->GetRewardDirectly(offlineTime);
  offlineTime = 0;
  if (AchievementManager* achievements = AchievementManager::instance.get()) achievements->LoginCheckAchievement();
  if (onCityLoaded)
    onCityLoaded();
  else
    GameStart();
}

platform::Routine GameController::SwitchCityRoutine(std::string name) {
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
  co_await platform::FrameEnd();
  GameData::policeAttentionValue = 0;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshPoliceStars();
  co_await ReplaceMap(name);
  co_await platform::Wait(0.5);
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableLoading();
  RefreshBonuses();
  GameStart();
}

void GameController::GameStart() {
  BattleManager* battle = BattleManager::instance.get();
  if (!battle) return;
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->isFollow = true;
  battle->status = BattleManager::Status::NonBattle;
  if (CityCarLink* car = battle->car.get()) {
    car->status = AIStatus::Idle;
    car->StartAI();
  }
  battle->RefreshPotionBonus();
  if (HumanController* p = battle->player.get()) {
    p->RefreshPlayerAbility();
    p->RefreshWeapon();
    p->RegenAllHp();
  }
  battle->TeleportToSpawningPosition();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
}

}  // namespace game
