/*
 * Each F7 press hands the next simulated device to the safe area on the same object.
 */
#include "app/AlwaysTesting.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Input.h"

namespace game {

void AlwaysTesting::OnUpdate() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::F7) || Sims.empty()) return;
  // With three devices the index runs 0, 1, 2, 0, so the first press picks entry 1; the empty
  // check above keeps the divisor from being zero.
  SimIdx = (SimIdx + 1) % static_cast<int32_t>(Sims.size());
  if (auto* area = object().Get<platform::SafeArea>())
    area->Sim = Sims[static_cast<size_t>(SimIdx)];
  else
    platform::Log::Warning("AlwaysTesting: no safe area on its object");
}

}  // namespace game
