#pragma once
// What the tower, the underground and the casino ask of the city HUD, its
// popups, its effects and the city battle, which are built elsewhere. Each
// hook is set by the screen that owns the service when it is created; an
// unset hook falls back to the least the game needs: the state change a
// reward makes (coins, diamonds, special points) without its fly-in, and no
// message. Tests set hooks to record what a player would see.
//
// The other way round, the HUD's once-per-second tick calls into these
// screens: TowerViewHandler::RefreshShopTime every tick,
// StockViewHandler::HudTick every tick (it keeps the two-tick counter and
// does nothing while the stock screen is shown), and, after lowering the
// free-spin countdown, SpinDrawHandler::RefreshFreeTime while the wheel is
// shown.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"

namespace platform {
class SceneObject;
class Transform;
}

namespace game {

// A price row of the confirm box: Coin 0, Diamond 1, SpecialPoint 2.
struct ActionPrice {
  int32_t type = 0;
  std::string value;
};

// The confirm box, the toasts and the not-enough popups.
struct PopupCalls {
  inline static std::function<void(const std::string&)> miniMessage;
  // 5001 coin, 5002 diamond, 5004 special point, 5007 floor limit.
  inline static std::function<void(int32_t)> notEnough;
  inline static std::function<void(const std::string& content, int32_t yes, int32_t no, std::function<void()> action,
                                   std::vector<ActionPrice> prices)>
      actionMessage;
  // Whether the confirm box is shown (it blocks the tower's drag).
  inline static std::function<bool()> actionMessageShown;

  static void PopupMiniMessage(const std::string& text) {
    if (miniMessage) miniMessage(text);
  }
  static void PopupNotEnoughCoin() { NotEnough(5001); }
  static void PopupNotEnoughDiamond() { NotEnough(5002); }
  static void PopupNotEnoughSpecialPoint() { NotEnough(5004); }
  static void PopupFloorLimited() { NotEnough(5007); }
  static void ActionMessage(const std::string& content, int32_t yes, int32_t no, std::function<void()> action,
                            std::vector<ActionPrice> prices) {
    if (actionMessage) actionMessage(content, yes, no, std::move(action), std::move(prices));
  }
  static bool ActionMessageShown() { return actionMessageShown ? actionMessageShown() : false; }

 private:
  static void NotEnough(int32_t text) {
    if (notEnough) notEnough(text);
  }
};

// The HUD, the camera, the loading screen and the next-day sequence.
struct HudCalls {
  // true: the tower HUD; false: the battle HUD.
  inline static std::function<void(bool tower)> switchInterface;
  inline static std::function<void()> closeTopUIInterface;
  // Closes every other top screen for the given TopUIViewType.
  inline static std::function<void(int32_t type)> closeTopUIInterfaceExcept;
  inline static std::function<bool()> isOpenedTopUI;
  inline static std::function<void(bool on)> loading;
  inline static std::function<void(bool on)> cityCamera;
  // Moves the city view up (open) or back (close) by the value.
  inline static std::function<void(bool open, float value)> cameraMenu;
  inline static std::function<void()> backToFirstCity;
  // A point seen by the tower camera, on the HUD canvas.
  inline static std::function<platform::Vec3(platform::Vec3)> towerWorldToUI;

  static void SwitchInterface(bool tower) { if (switchInterface) switchInterface(tower); }
  static void CloseTopUIInterface() { if (closeTopUIInterface) closeTopUIInterface(); }
  static void CloseTopUIInterface(int32_t type) { if (closeTopUIInterfaceExcept) closeTopUIInterfaceExcept(type); }
  static bool IsOpenedTopUI() { return isOpenedTopUI ? isOpenedTopUI() : false; }
  static void Loading(bool on) { if (loading) loading(on); }
  static void CityCamera(bool on) { if (cityCamera) cityCamera(on); }
  static void CameraMenu(bool open, float value) { if (cameraMenu) cameraMenu(open, value); }
  static void BackToFirstCityButton() { if (backToFirstCity) backToFirstCity(); }
  static platform::Vec3 TowerWorldPositionToUIPosition(platform::Vec3 p) {
    return towerWorldToUI ? towerWorldToUI(p) : platform::Vec3{p.x, p.y, 0};
  }
};

// The city battle around the tower.
struct BattleCalls {
  // True, with the loading screen shown, only while the car is idle,
  // moving or attacking; the tower opens only then.
  inline static std::function<bool()> stopBattleButton;
  // Stops the battle's routines, hides the fighters, status StopBattle, car stopped and Waiting.
  inline static std::function<void()> stopForTower;
  inline static std::function<void()> continueBattle;
  inline static std::function<void()> regenPlayer;
  inline static std::function<void()> reloadPlayer;
  inline static std::function<void()> refreshTowerBonus;

  static bool StopBattleButton() { return stopBattleButton ? stopBattleButton() : false; }
  static void StopForTower() { if (stopForTower) stopForTower(); }
  static void ContinueBattleButton() { if (continueBattle) continueBattle(); }
  static void RegenAllHp() { if (regenPlayer) regenPlayer(); }
  static void PlayerReloadingButton() { if (reloadPlayer) reloadPlayer(); }
  static void RefreshTowerBonus();
};

// The effect manager's fly-ins, floating texts and bursts.
struct EffectCalls {
  inline static std::function<void(int64_t amount, platform::Vec3 position)> coinFlyIn;
  inline static std::function<void(int32_t amount, platform::Vec3 position)> specialPointFlyIn;
  inline static std::function<void(platform::Vec3 position, const std::string& text, platform::Color colour,
                                   platform::Transform* layer, float moveY)>
      textEffect;
  // 0 SmallSuccess, 1 BigSuccess.
  inline static std::function<void(int32_t type, platform::Vec3 position)> particle;

  // With isUpdate the coins are added at once; the shown amount rises when
  // the fly-in lands, or at once without one.
  static void BigCoinReward(bool isUpdate, platform::Vec3 position, int64_t amount);
  static void BigSpecialPointReward(bool isUpdate, platform::Vec3 position, int32_t amount);
  static void TextEffect(platform::Vec3 position, const std::string& text, platform::Color colour,
                         platform::Transform* layer, float moveY) {
    if (textEffect) textEffect(position, text, colour, layer, moveY);
  }
  static void PSVisualEffect(int32_t type, platform::Vec3 position) { if (particle) particle(type, position); }
};

// Resets every hook (tests).
void ResetCityScreenCalls();

}  // namespace game
