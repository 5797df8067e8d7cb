#pragma once
// The base-room tutorial. For now the phase the base room started: the
// phases' own steps come with the tutorial.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

class TutorScript : public platform::Component {
 public:
  enum class Phase { None, Start, Middle, AfterMP5, MacPack, BombPack, CarPack, CoffeePack };
  Phase phase = Phase::None;

  void Setup() { phase = Phase::Start; }
  void Setup_Middle() { phase = Phase::Middle; }
  void Setup_AfterMP5() { phase = Phase::AfterMP5; }
  void Setup_MacPack() { phase = Phase::MacPack; }
  void Setup_BombPack() { phase = Phase::BombPack; }
  void Setup_CarPack() { phase = Phase::CarPack; }
  void Setup_CoffeePack() { phase = Phase::CoffeePack; }
};

}  // namespace game
