#pragma once
// What the capture screens ask of the city's controller, HUD and tutorial
// that those do not offer yet; content (or a test) sets them. Unset hooks
// are skipped, except the network check: without one the capture map asks
// the score server itself.
#include <functional>

namespace game {

struct CapturePvpHooks {
  // GameController.NetworkCheck: runs the action on a valid answer, else the
  // toast 5028; with the connecting spinner around it.
  inline static std::function<void(std::function<void()> action)> networkCheck;
  inline static std::function<void()> switchCaptureMap;       // GameController.SwitchCaptureMap
  inline static std::function<void()> switchBackToNormalMap;  // GameController.SwitchBackToNormalMap
  inline static std::function<void()> closeTopUIInterface;    // InterfaceManager.CloseTopUIInterface(Map)
  // Hides (false) the HUD's tower button, boss call and police stars for a capture battle.
  inline static std::function<void(bool shown)> showCityHudExtras;
  inline static std::function<void()> initCapturePvpTutorial;  // TutorialManager.InitCapturePvpTutorial
  inline static std::function<void()> enableCamera;            // SmoothCamera.EnableCamera
  inline static std::function<void()> hideTowerScreen;         // the tower screen's group
  inline static std::function<void(bool shown)> showTraffic;   // TransportHandler
  // The rewarded video: ready, and play with the reward run once watched.
  inline static std::function<bool()> isAdsAvailable;
  inline static std::function<void(std::function<void()> reward)> showAdsAndGetReward;
};

}  // namespace game
