#include "city/CityWorldScene.h"

#include <cmath>

#include "UiBuild.h"
#include "city/CityHudParts.h"
#include "city/CharacterContent.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/AimHandler.h"
#include "city/world/AimSenderHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/CameraTPS.h"
#include "city/world/SmoothCamera.h"
#include "city/world/WeatherManager.h"
#include "city/world/GameController.h"
#include "city/world/HumanController.h"
#include "data/ResourcePaths.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Assets.h"
#include "platform/device/Md5Hex.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCanvas.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "shooter/run/CarController.h"

namespace content {
namespace {

using platform::SceneObject;

SceneObject& Node(SceneObject& parent, const std::string& name, platform::Vec3 local) {
  auto& node = SceneObject::Create(name, &parent.transform());
  node.transform().SetLocalPosition(local);
  return node;
}

game::HumanController& Fighter(SceneObject& parent, const std::string& name, const std::string& model,
                               game::RoleType role) {
  auto& obj = Node(parent, name, {0, 0, 0});
  auto& f = obj.Add<game::HumanController>();
  f.roleType = role;
  if (role == game::RoleType::Emeny) AddEnemyRig(obj, f, model);
  else AddCharacterRig(obj, std::string(kCharacterModelPrefix) + model);
  obj.SetActive(role == game::RoleType::Player);
  return f;
}

void BuildHud(SceneObject& root) {
  auto& hud = root.Add<game::InterfaceManager>();
  hud.levelText = UiLabel("levelText", root, {-300, 300}, {80, 40}, "1");
  hud.coinText = UiLabel("coinText", root, {-100, 300}, {160, 40}, "0");
  hud.diamondText = UiLabel("diamondText", root, {100, 300}, {160, 40}, "0");
  hud.specialPointText = UiLabel("specialPointText", root, {300, 300}, {160, 40}, "0");
  hud.expText = UiLabel("expText", root, {-300, 260}, {80, 30}, "0 %");
  hud.floorCountryName = UiLabel("floorCountryName", root, {0, 250}, {300, 40}, "");
  hud.autoCallBossGroup = UiObject("autoCallBossGroup", root, {300, -250}, {120, 60});
  hud.weaponTypeIcon = UiObject("weaponTypeIcon", root, {-300, -250}, {80, 80}).Add<platform::Image>();
  AddTalentButtons(root, hud);
  AddPoliceWarning(root);
  auto& marker = UiObject("aimGroup", root, {0, 0}, {80, 80});
  auto& aim = root.Add<game::AimHandler>();
  aim.aimCanvasGroup = marker.Add<platform::UiGroup>();
  aim.aimCanvasGroup->SetAlpha(0);
  aim.aimImage = UiObject("aimImage", marker, {0, 0}, {80, 80}).Add<platform::Image>();
  aim.aimImage->object().SetActive(false);
}

// The stand-in for the next-day screen: the floor is done, the next begins;
// a new city model reloads the map.
void NextDay(bool afterBoss) {
  const int32_t before = game::Formula::getCityModelIndex();
  if (afterBoss) {
    if (game::InterfaceManager* hud = game::InterfaceManager::instance.get()) hud->FinishedBoss(true);
  } else {
    game::GameData::setTargetShopCount(game::Formula::getNextFloorTargetCount());
    game::GameData::AddCurrentFloor(1);
    if (game::InterfaceManager* hud = game::InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
  }
  if (auto* camera = game::SmoothCamera::instance.get()) camera->isFollow = true;
  game::CarController* car = game::CarController::instance.get();
  if (car) {
    if (auto* m = car->model.get()) m->SetActive(true);
  }
  game::GameController* city = game::GameController::instance.get();
  if (city && game::Formula::getCityModelIndex() != before) {
    city->SwitchCity();
    return;
  }
  if (game::BattleManager* battle = game::BattleManager::instance.get())
    battle->status = game::BattleManager::Status::NonBattle;
  if (car) car->status = game::AIStatus::Idle;
}

}  // namespace

void RegisterCityWorldTemplates() {
  RegisterCharacterTemplates();
  platform::Assets::RegisterTemplate(kCityHudTemplate, BuildHud);
}

void PlaceCityWorld(SceneObject& root) {
  auto& controller = root.Add<game::GameController>();

  // The screens of the main road.
  auto& canvas = platform::UiCanvas::Create("CityCanvas");
  SceneObject& canvasObject = canvas.object();
  if (auto hud = platform::Assets::LoadTemplate(kCityHudTemplate)) platform::Clone(*hud, &canvasObject.transform());
  Node(canvasObject, "LoadingView", {0, 0, 0}).Add<game::LoadingViewHandler>();
  Node(canvasObject, "OfflineReward", {0, 0, 0}).Add<game::OfflineRewardHandler>();
  Node(canvasObject, "NoticeManager", {0, 0, 0}).Add<game::NoticeManager>();
  auto& setupObject = Node(canvasObject, "SetupNewAccount", {0, 0, 0});
  auto& setup = setupObject.Add<game::SetupNewAccountHandler>();
  setup.group = UiObject("group", setupObject, {0, 0}, {600, 400});
  setup.group->SetActive(false);
  setup.nameInputField = UiObject("nameInput", *setup.group, {0, 100}, {300, 50}).Add<platform::TextInput>();
  setup.onConfirmed = [] {
    if (auto* c = game::GameController::instance.get()) c->InitGame();
  };
  auto& dailyObject = Node(canvasObject, "DailyReward", {0, 0, 0});
  auto& daily = dailyObject.Add<game::DailyRewardViewHandler>();
  daily.group = UiObject("group", dailyObject, {0, 0}, {600, 400});
  daily.group->SetActive(false);
  daily.onClosed = [] {
    if (auto* c = game::GameController::instance.get()) c->GameStart();
  };
  controller.onCityLoaded = [] {
    game::DailyRewardViewHandler* d = game::DailyRewardViewHandler::instance.get();
    if (d) d->OpenButton();  // closes itself (and starts) when nothing is left to claim
    else if (auto* c = game::GameController::instance.get()) c->GameStart();
  };

  auto& weather = Node(root, "WeatherManager", {0, 0, 0}).Add<game::WeatherManager>();
  weather.psRaining = Node(weather.object(), "psRaining", {0, 20, 0});
  weather.psLighting = Node(weather.object(), "psLighting", {0, 20, 0});
  weather.psFog = Node(weather.object(), "psFog", {0, 0, 0});
  for (auto* fx : {weather.psRaining.get(), weather.psLighting.get(), weather.psFog.get()}) fx->SetActive(false);

  // The director with its rosters.
  auto& battleObject = SceneObject::Create("BattleManager");
  auto& battle = battleObject.Add<game::BattleManager>();
  auto& fighters = Node(battleObject, "Fighters", {0, 0, 0});
  battle.players.emplace_back(Fighter(fighters, "Player", "Character_0", game::RoleType::Player));
  for (int i = 1; i <= 3; ++i)
    battle.players.emplace_back(
        Fighter(fighters, "Buddy_" + std::to_string(i), "Character_" + std::to_string(i), game::RoleType::Buddy));
  for (int i = 0; i < 5; ++i)
    battle.enemys.emplace_back(
        Fighter(fighters, "Enemy_" + std::to_string(i), "Staff_" + std::to_string(i + 1), game::RoleType::Emeny));
  for (int i = 0; i < 5; ++i)
    battle.polices.emplace_back(
        Fighter(fighters, "Police_" + std::to_string(i), "Police_" + std::to_string(i + 1), game::RoleType::Emeny));

  // The player's car: a nav agent, the standing points on both sides.
  auto& carObject = SceneObject::Create("CityCar");
  auto& agent = carObject.Add<platform::NavAgent>();
  platform::NavAgent::Def def;
  def.speed = 12;
  def.acceleration = 30;
  def.angularSpeed = 360;
  agent.Set(def);
  auto& car = carObject.Add<game::CarController>();
  car._navMeshAgent = agent;
  car.model = Node(carObject, "model", {0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    car.leftPoints.emplace_back(Node(carObject, "left_" + std::to_string(i), {-2.5f, 0, 1.5f - 1.0f * i}));
    car.rightPoints.emplace_back(Node(carObject, "right_" + std::to_string(i), {2.5f, 0, 1.5f - 1.0f * i}));
  }
  // The camera anchors on the car, and the main camera that uses them.
  auto& anchors = carObject.Add<game::CameraTPS>();
  anchors.Car_player = Node(carObject, "Car_player", {0, 0, 0});
  anchors.Cam_pos_car = Node(*anchors.Car_player, "Cam_pos_car", {0, 14, -14});
  anchors.Cam_pos_car->transform().SetLocalEulerAngles({45, 0, 0});
  anchors.Camera_3DCar = Node(carObject, "Camera_3DCar", {0, 0, 0});
  anchors.Cam_pos = Node(*anchors.Camera_3DCar, "Cam_pos", {0, 6, -8});
  anchors.playerCon = battle.players[0];
  auto& cameraObject = SceneObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.Add<platform::Camera>();
  auto& camera = cameraObject.Add<game::SmoothCamera>();
  camera.cTPS = anchors;
  camera.rotatePoint = Node(carObject, "rotatePoint", {0, 0, 0});
  car.onNextDay = [] { NextDay(false); };
  car.onBossReward = [] { NextDay(true); };
  battle.car = platform::Ref<game::CityCarLink>(car);

  // The effect manager (texts, fly-ins, bullets, talent effects) and the
  // battle road's screens (defeat, boss reward, next day, city name); the
  // screens bind the director's hooks, so they come after it.
  for (const char* path : {game::ResourcePaths::kVisualEffectManager, game::ResourcePaths::kCityBattleScreens})
    if (auto pf = platform::Assets::LoadTemplate(path)) platform::Clone(*pf, &canvasObject.transform());
}

std::string CityStateHash() {
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return {};
  std::string s = platform::TextFormat::Format(
      "floor {0} shops {1} coin {2} diamond {3} level {4} exp {5} battle {6}",
      {game::GameData::currentFloor(), game::GameData::targetShopCount(), game::GameData::coin(),
       game::GameData::diamond(), game::GameData::level(), game::GameData::exp(), static_cast<int32_t>(battle->status)});
  if (game::CarController* car = game::CarController::instance.get()) {
    const platform::Vec3 p = car->object().transform().position();
    s += platform::TextFormat::Format(" car {0} {1} {2} {3}",
                                      {static_cast<int32_t>(car->status), static_cast<int64_t>(std::lround(p.x * 100)),
                                       static_cast<int64_t>(std::lround(p.y * 100)), static_cast<int64_t>(std::lround(p.z * 100))});
  }
  for (const auto* list : {&battle->players, &battle->enemys, &battle->polices})
    for (const auto& f : *list)
      if (f) s += platform::TextFormat::Format(" {0}", {static_cast<int64_t>(std::llround(f->currentHp() * 100))});
  return platform::Md5Hex(s);
}

}  // namespace content
