#pragma once
// What the city's battle code needs of the police car. The police car itself
// (PoliceCarController) lives with the shooter world's police; it derives
// from this.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class PoliceCarLink : public platform::Component {
 public:
  enum class PoliceCarStatus : int32_t { None = 0, FindPlayer = 1, StartBattle = 2 };

  PoliceCarStatus status = PoliceCarStatus::None;
  // True while police are on the way; the police stars hold still meanwhile.
  bool hasPolice = false;
  // Police slot i stands at right point i.
  std::vector<platform::Ref<platform::SceneObject>> rightPoints;

  // Places the police car at a traffic spawn point and sends it to the city car.
  virtual void StartCar() = 0;
};

}  // namespace game
