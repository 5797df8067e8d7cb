#pragma once
// The first game code that runs: when its object in the cover scene is
// created it sets the frame rate, builds both worlds' tables, sizes the tween
// pool, keeps phones awake and loads (or creates) the player profile. It
// survives the load of "Game" and saves the profile once when the
// application quits.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class GameStartUpManager : public platform::Component {
 public:
  inline static platform::Ref<GameStartUpManager> instance;

  // Developer switches set in the scene; only isSkipTutor is read (by the
  // city world's start and its tutorial).
  bool isTesting = false;
  bool isSkipTutor = false;
  bool isSecondIntro = false;
  bool isHasUpgrade = false;
  bool isMuchMoney = false;
  bool isTrendReady = false;
  bool isOpenAllShop = false;

  // How the profile came up at start-up (for the runner and tests).
  enum class ProfileSource { None, Loaded, Created };
  ProfileSource profileSource = ProfileSource::None;

  void OnCreate() override;
  void OnAppQuit() override;

 private:
  bool quitSaved_ = false;
};

}  // namespace game
