#pragma once
// The seat layout of one vehicle model: seat points (0 is the driver's), who
// sits on each, and the anchor the HP bar is drawn over. It lives on the
// model, so swapping the model swaps the seats.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class VehiclePosScript : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> HpPos;
  std::vector<platform::Ref<platform::SceneObject>> PassagnerPos;
  // Made on the first seating, one slot per seat point.
  std::vector<platform::Ref<platform::SceneObject>> passagner;

  // Parents the object to the seat point at local zero. A seat number
  // outside the layout seats nobody.
  void PutPassagner(int32_t seat, platform::SceneObject& who);
  void ResetPassagner(int32_t seat);
  int32_t GetSeatNumber() const { return static_cast<int32_t>(PassagnerPos.size()); }
  void DestroyPassagner(int32_t seat);

 private:
  bool HasSeat(int32_t seat) const { return seat >= 0 && seat < GetSeatNumber(); }
};

}  // namespace game
