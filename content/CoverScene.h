#pragma once
// The cover scene, where the application starts: the start-up object (kept
// across scenes, with the save manager), the sound facade, the text manager
// and the cover screen with its start button, language choice, progress bar
// and update popup.
#include <string>

#include "data/ResourcePaths.h"

namespace content {

// The title pictures per language (0 English, 1 traditional, 2 simplified Chinese).
inline constexpr const char* kCoverTitleSprites[] = {game::ResourcePaths::kCoverTitleEN, game::ResourcePaths::kCoverTitleHK,
                                                      game::ResourcePaths::kCoverTitleCN};
// Object names the runner and tests look for.
inline constexpr const char* kStartUpObject = "GameStartUp";
inline constexpr const char* kStartButtonObject = "StartButton";

void RegisterCoverResources();
void BuildCoverScene();

}  // namespace content
