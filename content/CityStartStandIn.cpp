#include "CityStartStandIn.h"

#include "fx/SoundHandler.h"

namespace content {

void CityStartStandIn::OnStart() { game::SoundHandler::CityBackgroundMusic(); }

}  // namespace content
