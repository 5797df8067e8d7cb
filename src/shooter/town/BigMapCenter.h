#pragma once
// The town map's scene singleton. For now only what the text lookups read:
// the current town id; the town map itself joins later.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace game {

class BigMapCenter : public platform::Component {
 public:
  inline static platform::Ref<BigMapCenter> instance;
  // Null while no town map exists.
  static platform::Ref<BigMapCenter> GetInstance() { return instance; }

  void OnCreate() override { instance = *this; }

  // The town shown, 1 to 10.
  int32_t CurrentCityId = 1;
  int32_t GetCurrentCityId() const { return CurrentCityId; }
};

}  // namespace game
