#pragma once
// The stand-in sound clips: every name the sound facade and the effect
// objects play, registered as "Sound/<name>" with a length in seconds.
namespace content {

void RegisterSounds();

}  // namespace content
