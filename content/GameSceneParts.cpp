/*
 * Lists the run's services, each as an object name and a function that adds its components. The
 * order of the calls is the order in which they are made, so a service must stand below those it
 * needs.
 */
#include "GameSceneParts.h"

#include <string>

#include "app/AdsManager.h"
#include "app/CombineAdsManager.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/sound/SoundListener.h"
#include "platform/sound/SoundSource.h"
#include "profile/SaveDataManager.h"
#include "rules/TimeManager.h"

namespace content {

void RegisterServices() {
  platform::Services::Add(kSaveObject, [](platform::SceneObject& o) { o.Add<game::SaveDataManager>(); });
  platform::Services::Add(std::string(game::TimeManager::kObjectName),
                          [](platform::SceneObject& o) { o.Add<game::TimeManager>(); });
  platform::Services::Add(kSoundHandlerObject, [](platform::SceneObject& o) {
    auto& music = o.Add<platform::SoundSource>();
    // Creating the source must stay silent; the music starts on request through the facade, then
    // loops at half volume.
    music.playOnCreate = false;
    music.loop = true;
    music.volume = 0.5f;
    auto& facade = o.Add<game::SoundHandler>();
    // The facade plays music through this source, so the source is added first.
    facade.audioBgm = music;
    o.Add<platform::SoundListener>();
  });
  platform::Services::Add(kTextManagerObject, [](platform::SceneObject& o) { o.Add<game::GameLanguageManager>(); });
  platform::Services::Add(kAdsObject, [](platform::SceneObject& o) {
    o.Add<game::AdsManager>();
    o.Add<game::CombineAdsManager>();
  });
}

}  // namespace content
