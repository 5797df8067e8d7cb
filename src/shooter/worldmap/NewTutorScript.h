#pragma once
// The opening tutorial. For now what its gangsters tell it: each death.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class NewTutorScript : public platform::Component {
 public:
  inline static platform::Ref<NewTutorScript> instance;
  static platform::Ref<NewTutorScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  int32_t guyDied = 0;
  // A tutorial gangster died.
  void SomeGuyDie() { ++guyDied; }
};

}  // namespace game
