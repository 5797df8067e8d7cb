/*
 * Registers one clip object per name the sound handler lists, under the handler's folder plus that
 * name. Only a name and a length are set here, the length chosen from the name alone.
 */
#include "SoundContent.h"

#include <memory>
#include <string>

#include "fx/SoundHandler.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"

namespace content {

namespace {

// Music loops are long, voices and jingles short, everything else a blip.
float LengthOf(const std::string& name) {
  if (name == "5000" || name == "10000" || name == "20000" || name == "30000") return 90.0f;
  // Finding the prefix at position 0 makes this a starts-with test, so any "PlayerVoice_" name
  // gets 1.2 s.
  if (name.rfind("PlayerVoice_", 0) == 0 || name.rfind("PoliceVoice_", 0) == 0) return 1.2f;
  if (name == "Victory" || name == "Lose" || name == "BigSuccess" || name == "PvpWin" || name == "PvpLose")
    return 2.5f;
  if (name == "SpinWheeling" || name == "Firework" || name == "BossChangeToSecondStage") return 1.8f;
  if (name.rfind("GunFire_", 0) == 0 || name == "MsgDialog" || name == "SelectButton" || name == "CloseButton" ||
      name == "PopupMessage2")
    return 0.25f;
  // Names that match no rule above get this length.
  return 0.6f;
}

}  // namespace

void RegisterSounds() {
  for (const std::string& name : game::SoundHandler::AllClipNames()) {
    auto clip = std::make_shared<platform::SoundClip>();
    clip->name = name;
    clip->length = LengthOf(name);
    platform::Assets::Register<platform::SoundClip>(std::string(game::SoundHandler::kSoundFolder) + name, clip);
  }
}

}  // namespace content
