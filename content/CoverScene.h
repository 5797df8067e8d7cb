#pragma once
// The cover scene, where the application starts: the start-up object (kept
// across scenes, with the save manager), the sound facade, the text manager
// and the cover screen with its start button, language choice, progress bar
// and update popup.
#include <string>

namespace content {

// The title pictures per language (0 English, 1 traditional, 2 simplified Chinese).
inline constexpr const char* kCoverTitleSprites[] = {"Sprites/Cover/Title_EN", "Sprites/Cover/Title_HK",
                                                      "Sprites/Cover/Title_CN"};
// Object names the runner and tests look for.
inline constexpr const char* kStartUpObject = "GameStartUp";
inline constexpr const char* kStartButtonObject = "StartButton";

void RegisterCoverResources();
void BuildCoverScene();

}  // namespace content
