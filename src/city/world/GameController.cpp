/*
 * Brings the city up at login, swaps its map for another city or the capture map, and carries the
 * test panel's switches. Each map change is a routine that raises the loading screen, awaits
 * ReplaceMap, recomputes the bonuses and then takes its own ending: a tutorial or reward screen, a
 * started car, or a city held still behind the capture screen. Singletons are fetched again after
 * waits because scene objects can go away while a routine is suspended. BattleManager holds the
 * state these paths share: the loaded map, the fight status and the car.
 */
#include "city/world/GameController.h"

#include "app/AchievementManager.h"
#include "app/CombineAdsManager.h"
#include "app/GameStartUpManager.h"
#include <charconv>

#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/SmoothCamera.h"
#include "city/world/WeatherManager.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/PostEffects.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"
#include "rules/Formula.h"
#include "rules/RulesNotices.h"
#include "rules/StaticHelper.h"
#include "rules/TimeManager.h"
#include "shooter/run/CarController.h"

namespace game {

void GameController::OnCreate() {
  instance = platform::Ref<GameController>(this);
  // The seconds are only stored here; InitCity hands them to the offline reward later. The
  // instance test keeps a controller that has been replaced from taking the notice.
  RulesNotices::firstTimeAway.Subscribe(*this, [this](int32_t s) {
    if (instance.get() == this) offlineTime = s;
  });
}

void GameController::OnStart() {
  const auto profile = StaticHelper::GetUserProfile();
  // A new player has no time away to be rewarded for, so it is zeroed before the set-up screen
  // takes over. The return leaves the music and InitGame unstarted on that path; without the
  // screen, control falls through to the ordinary start.
  if (profile && profile->getUserNewPlayer()) {
    offlineTime = 0;
    if (SetupNewAccountHandler* setup = SetupNewAccountHandler::instance.get()) {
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

// Takes the name by value, since the routine outlives the caller's string once it suspends. The
// old map is destroyed before the new one is loaded, so two maps never stand together under the
// director.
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
  // Looked up again because the pointer taken before the wait may no longer be valid.
  battle = BattleManager::instance.get();
  if (platform::SceneObject* t = pf.get()) {
    platform::SceneObject& map = platform::Clone(*t, battle ? &battle->object().transform() : nullptr);
    map.SetActive(true);
    // The next ReplaceMap finds the map to destroy through this reference, and the test panel's
    // map switch acts on it too.
    if (battle) battle->cityGroup = map;
    ++loadedMaps;
    // Built after the clone is in place and active. A failed build is only logged, and the map
    // stays loaded.
    if (!platform::NavMesh::Build({}, path)) platform::Log::Warningf("city: the map '{}' gives no navigation mesh", path);
  }
  co_await platform::Wait(0.1);
}

// The login path. Its order matters: map first, then bonuses and the player's gear, then the
// tutorial test, which can end the routine before the clock, the notices and the rewards are
// reached.
platform::Routine GameController::InitCity(std::string name) {
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
  // Lets a frame pass so that the loading screen can show before the map work begins.
  co_await platform::FrameEnd();
  // Caps a saved count at what the floor asks for: 12 saved against a need of 10 becomes 10, while
  // 7 stays 7.
  if (GameData::targetShopCount() > Formula::getNextFloorTargetCount())
    GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
  co_await ReplaceMap(name);
  co_await platform::Wait(0.5);
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableLoading();
  RefreshBonuses();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
  if (BattleManager* battle = BattleManager::instance.get())
    if (HumanController* p = battle->player.get()) {
      if (HumanBodyNode* body = p->bodyNode()) body->RefreshEquipmentAllModel();
      p->RefreshWeapon();
    }
  // A first login goes to the tutorial's opening, which starts the car
  // itself; a later one restores the tutorial's masks.
  if (TutorialManager* tutorial = TutorialManager::instance.get()) {
    // Index 0 opens the introduction unless the start-up manager says to skip the tutorial. With
    // the skip set, index 0 goes on to the rewards and no masks are restored.
    GameStartUpManager* startUp = GameStartUpManager::instance.get();
    const int32_t index = GameData::localTutorialIndex();
    if (index == 0 && !(startUp && startUp->isSkipTutor)) {
      tutorial->InitTutorial(TutorialType::Introduction);
      co_return;
    }
    if (index != 0) tutorial->LoginInitTutorialUI();
  }
  if (TimeManager* clock = TimeManager::GetInstance()) clock->Init();
  // The wheel notice needs a tutorial index of 19 or more and a free-spin time that has run down
  // to zero or below.
  if (GameData::localTutorialIndex() > 18 && GameData::localFreeSpinWheelTime() <= 0)
    if (NoticeManager* notices = NoticeManager::instance.get()) notices->AddNoticeList(NoticeType::SpinWheel);
  // Copied and cleared before use, so one absence is handed over once; running InitCity again
  // would pass 0 unless a new notice had arrived.
  const int32_t away = offlineTime;
  offlineTime = 0;
  if (AchievementManager* achievements = AchievementManager::instance.get()) achievements->LoginCheckAchievement();
  // The offline reward leads on to the daily reward screen, whose close
  // starts the game.
  if (OfflineRewardHandler* offline = OfflineRewardHandler::instance.get())
    offline->StartButton(away);
  else if (DailyRewardViewHandler* daily = DailyRewardViewHandler::Required())
    daily->OpenButton();  // closes itself (and starts) when nothing is left to claim
  else
    GameStart();
}

// The shorter sibling of InitCity for a change of city during play: no tutorial, clock or reward
// steps, so it ends directly in GameStart.
platform::Routine GameController::SwitchCityRoutine(std::string name) {
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
  co_await platform::FrameEnd();
  // Cleared before the stars are refreshed, so the new city does not open with the old city's
  // police attention.
  GameData::policeAttentionValue = 0;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshPoliceStars();
  co_await ReplaceMap(name);
  co_await platform::Wait(0.5);
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableLoading();
  RefreshBonuses();
  GameStart();
}

// Shared by GameStart and both capture routines. The potion bonus is recomputed before the
// abilities, and health is refilled last, once abilities and gear are current. The teleport and
// HUD steps run even when the roster is empty; only a missing director stops everything.
void GameController::ReadyPlayer() {
  BattleManager* battle = BattleManager::instance.get();
  if (!battle) return;
  battle->RefreshPotionBonus();
  if (HumanController* p = battle->player.get()) {
    p->RefreshPlayerAbility();
    if (HumanBodyNode* body = p->bodyNode()) body->RefreshEquipmentAllModel();
    p->RefreshWeapon();
    p->RegenAllHp();
  }
  battle->TeleportToSpawningPosition();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) {
    hud->RefreshTargetShopInterface();
    hud->ResetTalentCdTime(false);
  }
}

void GameController::GameStart() {
  BattleManager* battle = BattleManager::instance.get();
  if (!battle) return;
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->isFollow = true;
  // Drops any fight status left from the previous map before the car moves again.
  battle->status = BattleManager::Status::NonBattle;
  if (CityCarLink* car = battle->car.get()) {
    // StartAI takes up the route from the status, so Idle has to be set first; otherwise the car
    // could resume a state that belonged to the old map.
    car->status = AIStatus::Idle;
    car->StartAI();
  }
  // The banner also starts the floor's tutorial.
  if (CityNameAnimationHandler* banner = CityNameAnimationHandler::instance.get()) banner->DisplayCityName();
  ReadyPlayer();
}

void GameController::SwitchCaptureMap() { StartRoutine(SwitchToCaptureMap()); }

void GameController::SwitchBackToNormalMap() { StartRoutine(BackToNormalMap(CurrentCityName())); }

// Repeats the steps of SwitchCityRoutine and GameStart with capture extras: the banner carries the
// defender's name, the name labels go up, and the dead count starts at 0.
platform::Routine GameController::SwitchToCaptureMap() {
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
  SoundHandler::StopBackgroundMusic();
  co_await platform::FrameEnd();
  GameData::policeAttentionValue = 0;
  co_await ReplaceMap(std::string(kCaptureMap));
  co_await platform::Wait(0.5);
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableLoading();
  RefreshBonuses();
  BattleManager* battle = BattleManager::instance.get();
  if (!battle) co_return;
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->isFollow = true;
  battle->status = BattleManager::Status::NonBattle;
  if (CityCarLink* car = battle->car.get()) {
    car->status = AIStatus::Idle;
    car->StartAI();
  }
  if (CityNameAnimationHandler* banner = CityNameAnimationHandler::instance.get()) {
    const auto& data = GameData::capturePvpLocationData;
    // Without location data the name is empty, and the banner shows just the space and the
    // translated text.
    banner->DisplayCityName((data ? data->playerName : std::string()) + " " + GameText::LangMap(1090));
  }
  ReadyPlayer();
  // Comes after ReadyPlayer, when the player side has already been moved to its spawning position.
  battle->EnablePvpName();
  battle->ResetDeadCount();
  SoundHandler::CityBackgroundMusic();
}

// Unlike the other map changes, this one ends with the city stopped and never starts the car. The
// loading screen stays up until the last step, covering the teleport and the stop.
platform::Routine GameController::BackToNormalMap(std::string name) {
  // Set before the first wait, so code running while the map is being swapped already sees the
  // single-player mode.
  if (BattleManager* battle = BattleManager::instance.get()) battle->gameMode = GameModeStatus::Normal_SinglePlayer;
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
  co_await platform::FrameEnd();
  // Sets the count to the floor's full need outright, where InitCity only caps it.
  GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
  if (InterfaceManager* hud = InterfaceManager::instance.get()) {
    hud->CloseTopUIInterface();
    GameData::policeAttentionValue = 0;
    hud->RefreshPoliceStars();
  } else {
    GameData::policeAttentionValue = 0;
  }
  co_await ReplaceMap(name);
  co_await platform::Wait(0.5);
  RefreshBonuses();
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->isFollow = true;
  ReadyPlayer();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->ShowCityExtras(true);
  if (CaptureViewHandler* map = CaptureViewHandler::instance.get())
    if (map->group) map->group->SetActive(true);
  // Stopped behind the capture screen until it closes.
  if (BattleManager* battle = BattleManager::instance.get()) {
    // Has to follow ReadyPlayer, so that the player is healed and placed before the city freezes.
    battle->StopCity();
    battle->DisablePvpName();
  }
  SoundHandler::TowerBackgroundMusic();
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableLoading();
}

// Compares the two texts as 32-bit integers, not as strings: " 42\r\n" matches "+42" and "042".
// Empty text, trailing letters or a number out of range on either side gives false, so two equal
// but non-numeric texts do not match.
bool GameController::IsServerIdentity(const std::string& reply, const std::string& identity) {
  auto number = [](const std::string& text, int32_t& out) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    size_t e = text.find_last_not_of(" \t\r\n");
    const std::string_view body(text.data() + b, e - b + 1);
    const char* first = body.data();
    // from_chars accepts a minus but not a plus, so a leading plus is stepped over by hand.
    if (body.front() == '+') ++first;
    // Refuses a second sign. Without this, "+-5" would lose its plus and then parse as -5.
    if (first != body.data() + body.size() && (*first == '+' || (*first == '-' && first != body.data()))) return false;
    auto [end, ec] = std::from_chars(first, body.data() + body.size(), out);
    // The number must use up the whole trimmed text: "12ab" parses as 12 but stops at the "a" and
    // fails.
    return ec == std::errc() && end == body.data() + body.size() && first != body.data() + body.size();
  };
  int32_t got = 0, want = 0;
  return number(reply, got) && number(identity, want) && got == want;
}

// The action is moved into the routine, which keeps it alive until the reply arrives.
void GameController::NetworkCheck(std::function<void()> action) { StartRoutine(ConnectCheckUserNetwork(std::move(action))); }

// Runs the action only when the reply matches the identity in the settings, so a page answered by
// some other host does not count as a connection. The action runs while the connecting screen is
// still up, and an empty one is allowed.
platform::Routine GameController::ConnectCheckUserNetwork(std::function<void()> action) {
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableConnectingLoading();
  co_await platform::FrameEnd();
  auto request = platform::Http::Get(ScoreServerProtocol::Url(ScoreServerProtocol::kNetworkCheck));
  co_await request;
  const auto text = ScoreServerProtocol::ReplyText(*request);
  // The text is tested first because it may hold no value, and reading it then would be undefined.
  const bool ok = text && IsServerIdentity(*text, platform::Settings::Get(platform::Settings::kServerIdentity));
  if (ok) {
    if (action) action();
  } else if (PopupMessageHandler* popup = PopupMessageHandler::instance.get()) {
    popup->PopupMiniMessage(GameText::LangMap(5028));
  }
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableConnectingLoading();
}

}  // namespace game

namespace game {

// Shows a switch's state after the flip; a missing label is skipped, so the switches work without
// one.
void GameController::LabelSwitch(platform::Label* label, bool on) {
  if (!label) return;
  label->SetText(on ? "Enable" : "Disable");
  label->SetColor(on ? platform::Color::green() : platform::Color::red());
}

void GameController::TestingPerformanceButton() {
  _boolPerformance = !_boolPerformance;
  LabelSwitch(testingPerformance.get(), _boolPerformance);
  // The effects belong to the main camera and may be absent; the flag and label change all the
  // same.
  if (platform::Camera* camera = SmoothCamera::mainCamera.get())
    if (platform::PostEffects* effects = platform::PostEffects::Of(*camera)) effects->SetEnabled(_boolPerformance);
  if (WeatherManager* weather = WeatherManager::instance.get())
    if (weather->lighting) weather->lighting->SetActive(_boolPerformance);
}

void GameController::TestingUIButton() {
  _boolUI = !_boolUI;
  LabelSwitch(mainUIText.get(), _boolUI);
  // Hides the HUD's whole object, while its instance can still be used by other code.
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->object().SetActive(_boolUI);
}

void GameController::TestingMapButton() {
  _boolMap = !_boolMap;
  LabelSwitch(mapText.get(), _boolMap);
  if (BattleManager* battle = BattleManager::instance.get())
    if (battle->cityGroup) battle->cityGroup->SetActive(_boolMap);
}

void GameController::TestingFpsButton() {
  _boolFps = !_boolFps;
  if (platform::Label* label = fpsText.get()) {
    label->SetText(_boolFps ? "30" : "60");
    label->SetColor(_boolFps ? platform::Color::green() : platform::Color::red());
  }
  if (!_boolFps) platform::App::targetFrameRate = 60;
}

void GameController::TestingEnemyButton() {
  _boolEnemy = !_boolEnemy;
  LabelSwitch(enemyText.get(), _boolEnemy);
  if (policeGroup) policeGroup->SetActive(_boolEnemy);
  // Each group is tested on its own, so a scene with only one of them still switches that one.
  if (enemyGroup) enemyGroup->SetActive(_boolEnemy);
}

// The flag lives in the ad manager, not here, so the label is set from the manager's value after
// the flip. Without a manager neither changes. The next two switches follow the same pattern.
void GameController::SetOnVideoAds() {
  CombineAdsManager* ads = CombineAdsManager::instance.get();
  if (!ads) return;
  ads->onVideoAds = !ads->onVideoAds;
  LabelSwitch(onVideoText.get(), ads->onVideoAds);
}

void GameController::SetOnHeyzapyAds() {
  CombineAdsManager* ads = CombineAdsManager::instance.get();
  if (!ads) return;
  ads->onHeyzapAds = !ads->onHeyzapAds;
  LabelSwitch(onHeyzapText.get(), ads->onHeyzapAds);
}

void GameController::SetOnAnColonyAds() {
  CombineAdsManager* ads = CombineAdsManager::instance.get();
  if (!ads) return;
  ads->onAdColonyAds = !ads->onAdColonyAds;
  LabelSwitch(onAdColonyText.get(), ads->onAdColonyAds);
}

void GameController::HeyzapTesting() {
  if (CombineAdsManager* ads = CombineAdsManager::instance.get()) ads->HeyzapTestingButton();
}

void GameController::AdsButton() {
  CombineAdsManager* ads = CombineAdsManager::instance.get();
  if (!ads) {
    platform::Log::Error("city: no ad front for the test panel's video");
    return;
  }
  // The callback can arrive after this controller is gone, so it holds a Ref and tests it instead
  // of capturing a raw pointer.
  const platform::Ref<GameController> self(this);
  ads->ShowAdsAndGetReward([self] {
    if (self) self->AdsReward();
  });
}

// Only shows a text effect on the HUD and grants nothing; it needs both the effect manager and the
// HUD.
void GameController::AdsReward() {
  VisualEffectManager* fx = VisualEffectManager::instance.get();
  InterfaceManager* hud = InterfaceManager::instance.get();
  if (!fx || !hud) return;
  fx->TextEffect(centerPosition, "VideoAds", platform::Color::red(), hud->object(), 20);
}

}  // namespace game
