#pragma once
// One stage or challenge point of the world map: finished (tick), next (star)
// or locked, by the player's current floor.
#include <cstdint>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

class MapPointScript : public platform::Component {
 public:
  enum class State { Finished, Next, Locked };

  platform::Ref<platform::SceneObject> Tick, Star, Lock, Boss, Ring;
  platform::Ref<SpriteChooser> bg;
  platform::Ref<platform::Button> theButton;
  int32_t id = 0;
  State state = State::Locked;

  void OnCreate() override { Show(Ring, false); }
  void Setup(int32_t _id);
  void SetupChallenge(int32_t _id);
  void Refresh();
  void Refresh_C();
  void Selected() { Show(Ring, true); }
  void UnSelected() { Show(Ring, false); }
  void Shine();
  void UnShine();
  void SetupII();
  // The floor from which challenge n is open (0 for other numbers).
  static int32_t ChallengeFloor(int32_t n);

 private:
  void Apply(State s);
  static void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (auto* p = o.get()) p->SetActive(on);
  }
};

}  // namespace game
