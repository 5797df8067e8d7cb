#include "shooter/BaseRoomOpening.h"

#include "platform/base/Log.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/KavoCenter.h"

namespace content {

void BaseRoomOpening::OnStart() {
  // After the root's own start, which runs in the next frame.
  Schedule("OpenBaseRoom", 0.05f, [this] { Open(); });
}

void BaseRoomOpening::Open() {
  // The town's start takes the scene elsewhere.
  if (auto* start = object().Get<game::KavoCenter>(); start && !start->isForceGoTutor) return;
  auto* room = game::RealRoomScript::GetInstance().get();
  if (!room) {
    platform::Log::Error("BaseRoomOpening: the scene holds no base room screen");
    return;
  }
  room->Setup();
  room->Switch(true);
  // In the base the stage HUD is off, as after every stage: it would lie
  // over the room's buttons. The world map's play switches it on.
  if (auto* hud = game::BattleUIManager::GetInstance().get()) hud->SwitchOff();
}

}  // namespace content
