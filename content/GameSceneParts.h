#pragma once
// The run's services: objects every scene needs, made once before the first
// scene in this order and kept across scenes (platform::Services):
//   1. the save writer (SaveDataManager): the start-up's first save needs it;
//   2. the clock (TimeManager): the HUD and the stock screen subscribe to its
//      tick when they are shown, from the first frame of "Game" on;
//   3. the sound facade (SoundHandler) with its music source and the listener;
//   4. the text manager (GameLanguageManager);
//   5. the video ads (AdsManager) and the city's front over them
//      (CombineAdsManager).
// Reading a service that is missing is a wiring error its accessor logs.
namespace content {

inline constexpr const char* kSaveObject = "SaveDataManager";
inline constexpr const char* kSoundHandlerObject = "SoundHandler";
inline constexpr const char* kTextManagerObject = "GameLanguageManager";
inline constexpr const char* kAdsObject = "AdsManager";

void RegisterServices();

}  // namespace content
