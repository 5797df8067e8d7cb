#include "GameSceneParts.h"

#include "fx/SoundHandler.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/SoundListener.h"
#include "platform/sound/SoundSource.h"
#include "fx/texts/GameLanguageManager.h"

namespace content {

void AddSceneServices() {
  platform::SceneObject& sound = platform::SceneObject::Create(kSoundHandlerObject);
  auto& music = sound.Add<platform::SoundSource>();
  music.playOnCreate = false;
  music.loop = true;
  music.volume = 0.5f;
  auto& facade = sound.Add<game::SoundHandler>();
  facade.audioBgm = music;
  sound.Add<platform::SoundListener>();

  platform::SceneObject::Create(kTextManagerObject).Add<game::GameLanguageManager>();
}

}  // namespace content
