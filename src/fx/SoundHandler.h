#pragma once
// The one sound facade of both worlds: one-shot clips by name or id, one
// looping music clip by id, pooled one-shot sources, and a guard that lets
// each clip key through at most once per 0.1 s of frame time. Clips are the
// resources "Sound/<name>" and "Sound/<id>". The state is process-wide; one
// facade object stands in every scene that plays sounds and receives the
// pool's new sources. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/SoundSource.h"
#include "data/ResourcePaths.h"

namespace game {

// One record of the repeat guard.
struct SoundData {
  int32_t soundId = 0;  // never set or read
  std::string soundName;
  float time = 0.0f;
};

class SoundHandler : public platform::Component {
 public:
  static constexpr std::string_view kSoundFolder = ResourcePaths::kSoundFolder;
  static constexpr float kRepeatGap = 0.1f;

  inline static platform::Ref<SoundHandler> instance;
  inline static std::vector<platform::Ref<platform::SoundSource>> audioSource;
  inline static std::vector<SoundData> soundDatas;
  inline static platform::Ref<platform::SoundSource> sound;
  inline static platform::Ref<platform::SoundSource> backgourdMusic;
  inline static platform::Ref<platform::SceneObject> soundGameObject;
  inline static float tempMaxMusic = 1.0f;

  // The music source, set in the scene on the facade's object.
  platform::Ref<platform::SoundSource> audioBgm;

  void OnCreate() override;

  static void ReleaseStaticVariable();

  static std::shared_ptr<platform::SoundClip> GetAudioClip(int32_t id);
  static std::shared_ptr<platform::SoundClip> GetAudioClip(std::string_view name);
  static bool CheckSoundData(std::string_view name);
  static bool CheckSoundData(int32_t id);

  static void Play(std::string_view name);
  static void Play(std::string_view name, float scale);
  static void Play(int32_t id);
  static void Play(int32_t id, float scale);
  static void DeleteAudioSource();

  static void PlayBackgroundMusic(int32_t id);
  static void PlayBackgroundMusic(int32_t id, float scale);
  static void SetMusicVolume(float f);
  static void StopBackgroundMusic();

  static void Play3D(int32_t id, platform::SceneObject& target);
  static void RemoveSound(std::shared_ptr<platform::SoundClip> clip, platform::Ref<platform::SoundSource> source);
  static platform::Routine RemoveSoundIE(std::shared_ptr<platform::SoundClip> clip,
                                         platform::Ref<platform::SoundSource> source);

  // Named sounds, one per game event.
  static void BuildTowerSound();
  static void FireworkSound();
  static void VictorySound();
  static void LoseSound();
  static void DyingSound();
  static void GunFireSound(int32_t gunType);
  static void PopupMessageSound();
  static void PunchMessageSound();
  static void DropCoinSound();
  static void GetCoinSound();
  static void DropDiamondSound();
  static void GetDiamondSound();
  static void LevelUpSound();
  static void NoticeMessageSound();
  static void CarStartSound();
  static void CarIngSound();
  static void CarEndSound();
  static void PoliceComingSound();
  static void BossChangeToSecondStageSound();
  static void ReloadingSound();
  static void CollectItemSound();
  static void SelectButtonSound();
  static void CloseButtonSound();
  static void SmallSuccessSound();
  static void BigSuccessSound();
  static void SpinWheelingSound();
  static void EquipSound();
  static void PvpLoseSound();
  static void PvpWinSound();
  static void OpenTreasureBoxSound();
  static void SelectTreasureBoxSound();
  static void DrinkPotionSound();
  static void PoliceVoiceSound();
  static void PlayerVoiceSound();
  static void PlayerVoiceSoEasySound();
  static void BrokenGlassSound();
  static void BtnSound();
  static void MsgDialogSound();
  static void PlaySpeech();
  static void UIBigLevelUpButton();
  static void UISmallLevelUpButton();
  static void Explosive();

  // Music starters.
  static void CoverBackgroundMusic();
  static void CityBackgroundMusic();
  static void BossStageBackgroundMusic();
  static void TowerBackgroundMusic();

  // Every clip name the resources under "Sound/" must hold, music ids included.
  static const std::vector<std::string>& AllClipNames();

 private:
  static void PlayClip(const std::shared_ptr<platform::SoundClip>& clip, std::string_view key, float scale);
  static platform::SoundSource* NewPoolSource(platform::SceneObject& on);
};

}  // namespace game
