#pragma once
// Where the shooter world starts in the game scene: sets up the player and
// the HUD, then sends the player into the town or into the tutorials (the
// ship-yard story, the weapon-shop or the town-mission tutorial) by the
// profile's town tutorial status; later town tutorials start from here too.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace game {

class KavoCenter : public platform::Component {
 public:
  inline static platform::Ref<KavoCenter> instance;
  static platform::Ref<KavoCenter> GetInstance() { return instance; }

  bool isForceGoTutor = false;
  int32_t TutorId = -1;
  bool isForceGoTown = false;
  bool isClearAllTutor = false;
  platform::Ref<NewTutorScript> NewTutor;

  void OnCreate() override { instance = *this; }
  void OnStart() override;

  void CheckStartGame();
  void mustRun();
  void GoInTown();
  void Setup();
  void startGame();
  void CheckDestroyTutor();
  void GoToTutor();
  void YardToTutor();
  void MakeLaterTutor(int32_t which);
  void NoNeedTutor();

  // The whole-number town tutorial status (10 after the ship yard, 20 after
  // the weapon shop, 30 after the first town mission).
  static int32_t Status();

 private:
  void ShowTutor(bool on);
};

}  // namespace game
