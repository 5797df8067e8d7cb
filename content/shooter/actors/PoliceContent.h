#pragma once
// The police car with its crew (the scene's police car of both worlds), and
// the highway's parts: road segment and railing, traffic, the detectors on
// the player's car, the six police slots and the road boss.
#include <string_view>

namespace platform {
class SceneObject;
}

namespace game {
class PoliceCarController;
}

namespace content {

inline constexpr std::string_view kPoliceCarTemplate = "Prefabs/Velk/Prefab/PoliceCar";

void RegisterPoliceTemplates();
// A hidden copy of the police car under `parent` (or at the top); the first
// one made is the scene's police car.
game::PoliceCarController& PlacePoliceCar(platform::SceneObject* parent);
// The highway's controller and everything it reads, on the highway ground.
void BuildHighwayParts(platform::SceneObject& root);

}  // namespace content
