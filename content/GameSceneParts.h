#pragma once
// Objects every scene of the game holds: the sound facade with its music
// source, the listener, and the text manager.
namespace content {

inline constexpr const char* kSoundHandlerObject = "SoundHandler";
inline constexpr const char* kTextManagerObject = "GameLanguageManager";

void AddSceneServices();

}  // namespace content
