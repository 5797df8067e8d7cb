#pragma once
// Stand-ins of the player's aircraft: the helicopter with its tilting part,
// seats, landing point and probe agent; its two models with named rotors;
// and the side gunner's mini gun.
#include "platform/core/SceneObject.h"

namespace content {

inline constexpr const char* kMiniGunTemplate = "Prefabs/Velk/Prefab/MiniGun";
// The map whose helicopter stages fly the gunship (model 1); the others fly
// the transport.
inline constexpr int kGunshipMap = 5;

void RegisterHeliTemplates();
// The player helicopter under `root`, parked and hidden.
void PlacePlayerHeli(platform::SceneObject& root);

}  // namespace content
