#pragma once
// The city scene's controller: on the first run it sends a new player to the
// account set-up, loads the city map of the current floor behind the loading
// overlay, and starts the self-driving game on it. It owns no fight logic.
#include <cstdint>
#include <functional>
#include <string>

#include "data/SceneWiring.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/base/Vec3.h"

namespace game {

class GameController : public platform::Component {
 public:
  static constexpr std::string_view kCityFolder = "Prefabs/City/";
  static constexpr std::string_view kCityName = "City_";
  static constexpr std::string_view kCaptureMap = "City_CaptureMap";

  inline static platform::Ref<GameController> instance;
  // The scene's one GameController; null, with the wiring error logged, when it has none.
  static GameController* Required() { return SceneWiring::Need(instance, "GameController"); }

  void OnCreate() override;
  // The first run: the new-account screen for a new player, else the city.
  void OnStart() override;

  void InitGame();
  // The map name of the current floor ("City_3").
  static std::string CurrentCityName();
  // Starts the self-driving game on the loaded map.
  void GameStart();
  // Replaces the map with the current floor's and starts the game again.
  void SwitchCity();
  // An attack on a capture location: the capture map, the car driving on it.
  void SwitchCaptureMap();
  // The capture result's close: the city map again, stopped behind the
  // capture screen until that screen closes.
  void SwitchBackToNormalMap();
  // Runs the action only when the score server answers with its identity;
  // otherwise the toast 5028. The connecting spinner covers the exchange.
  void NetworkCheck(std::function<void()> action);
  // Whether a network check's reply names the expected server: a decimal
  // 32-bit number, white space around it allowed.
  static bool IsServerIdentity(const std::string& reply, const std::string& identity);

  // The developer test panel's handlers: each flips its switch and labels it
  // "Enable" in green or "Disable" in red.
  void TestingPerformanceButton();  // the camera's post effects and the weather light
  void TestingUIButton();           // the HUD
  void TestingMapButton();          // the city map
  void TestingFpsButton();          // labelled "30" / "60"; off asks for 60 frames
  void TestingEnemyButton();        // the police and enemy groups
  void SetOnVideoAds();
  void SetOnHeyzapyAds();
  void SetOnAnColonyAds();
  void HeyzapTesting();
  void AdsButton();
  void AdsReward();

  // Seconds away, waiting to be paid at the city start; 0 when made.
  int32_t offlineTime = 0;
  bool _boolPerformance = true;
  platform::Ref<platform::Label> testingPerformance;
  bool _boolUI = true;
  platform::Ref<platform::Label> mainUIText;
  bool _boolMap = true;
  platform::Ref<platform::Label> mapText;
  bool _boolFps = true;
  platform::Ref<platform::Label> fpsText;
  bool _boolEnemy = true;
  platform::Ref<platform::Label> enemyText;
  platform::Ref<platform::SceneObject> enemyGroup;
  platform::Ref<platform::SceneObject> policeGroup;
  platform::Vec3 centerPosition{};
  platform::Ref<platform::Label> onVideoText;
  platform::Ref<platform::Label> onHeyzapText;
  platform::Ref<platform::Label> onAdColonyText;
  // How many maps were loaded in this run (a login and every switch).
  int32_t loadedMaps = 0;

 private:
  platform::Routine InitCity(std::string name);
  platform::Routine SwitchCityRoutine(std::string name);
  platform::Routine SwitchToCaptureMap();
  platform::Routine BackToNormalMap(std::string name);
  platform::Routine ConnectCheckUserNetwork(std::function<void()> action);
  // The player fighter refreshed and healed, on the spawn point, the floor
  // panel redrawn: the common tail of the start and the map switches.
  static void ReadyPlayer();
  // Steps 2 (common half) and 3 of the load routines: the old map out, the new in.
  platform::Routine ReplaceMap(std::string name);
  static void RefreshBonuses();
  // "Enable" in green or "Disable" in red.
  static void LabelSwitch(platform::Label* label, bool on);
};

}  // namespace game
