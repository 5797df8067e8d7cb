#include "shooter/TestRoomOpening.h"

#include "platform/base/Log.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/run/RoomTestUI.h"

namespace content {

void TestRoomOpening::OnStart() {
  // After the root's own start, which runs in the next frame.
  Schedule("OpenTestRoom", 0.05f, [this] { Open(); });
}

void TestRoomOpening::Open() {
  auto* room = game::RoomTestUI::instance.get();
  if (!room) {
    platform::Log::Error("TestRoomOpening: the scene holds no test room");
    return;
  }
  // The HUD would lie over the room's buttons; the stage's start turns it on again.
  if (auto* hud = game::BattleUIManager::GetInstance().get()) hud->SwitchOff();
  if (auto* player = game::PlayerController::GetInstance().get()) player->SwitchCamera(false);
  // Nor do the base and its room page: the test room takes their place.
  if (auto* base = game::TheBaseScript::GetInstance().get()) base->Switch(false);
  if (auto* page = game::RealRoomScript::GetInstance().get()) page->Switch(false);
  room->SwitchOn();
}

}  // namespace content
