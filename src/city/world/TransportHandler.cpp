/*
 * Passes one switch, pause or resume on to the agents in `cars`, skipping empty entries, and
 * applies the saved traffic option once at start.
 */
#include "city/world/TransportHandler.h"

#include "platform/core/SceneObject.h"
#include "profile/GameData.h"

namespace game {

void TransportHandler::OnStart() { SetOnOff(GameData::localOnCityTraffic()); }

void TransportHandler::SetOnOff(bool on) {
  for (const auto& car : cars)
    if (car) car->object().SetActive(on);
}

void TransportHandler::PauseButton() {
  for (const auto& car : cars)
    if (car) car->Stop();
}

void TransportHandler::ResumeButton() {
  for (const auto& car : cars)
    if (car) car->Resume();
}

}  // namespace game
