#pragma once
// The city map's traffic: switched on or off by the player's traffic option
// when the map first runs, and paused and resumed with the battle director.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavAgent.h"

namespace game {

class TransportHandler : public platform::Component {
 public:
  inline static platform::Ref<TransportHandler> instance;
  void OnCreate() override { instance = platform::Ref<TransportHandler>(this); }
  void OnStart() override;

  // Shows or hides every traffic car's object.
  void SetOnOff(bool on);
  // Halts every car where it is; resuming lets each go on.
  void PauseButton();
  void ResumeButton();

  std::vector<platform::Ref<platform::NavAgent>> cars;
};

}  // namespace game
