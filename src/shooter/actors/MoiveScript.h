#pragma once
// The scripted sequence of a mission point. Only sequence 28 acts: enough
// civilian kills, then an enemy kill, slow motion and the stage's win.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "profile/UserKey.h"

namespace game {

class MissionPointScript;

class MoiveScript : public platform::Component {
 public:
  static constexpr int32_t kSequenceWithSteps = 28;

  int32_t MissionId = 0;
  std::vector<int32_t> the_integer;
  platform::Ref<MissionPointScript> mission;
  int32_t stage = 0;
  std::vector<int32_t> progress;

  void AddProgress(UserKey::StageProgressType::Value type, float value);
  void FunctionCall();
  void StartGame() { stage = 0; }
};

}  // namespace game
