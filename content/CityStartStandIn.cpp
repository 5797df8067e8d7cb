#include "CityStartStandIn.h"

#include "fx/SoundHandler.h"
#include "rules/TimeManager.h"

namespace content {

void CityStartStandIn::OnStart() {
  // The city world's start: its clock takes the time away, then its music.
  if (game::TimeManager* clock = game::TimeManager::GetInstance()) clock->Init();
  game::SoundHandler::CityBackgroundMusic();
}

}  // namespace content
