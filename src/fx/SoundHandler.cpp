/*
 * Turns a clip name or id into a resource, passes it through the sound switch and the repeat
 * guard, and plays it on an idle pooled source or on a new one added to the facade's object. Music
 * bypasses the pool and uses the single source that the facade registers in OnCreate, so a facade
 * must exist before music can start. The pool, guard records and music scale are static and shared
 * by all callers. Positional sounds get their own source on the target and a timed routine that
 * removes it. The named sounds at the end only choose a clip and a scale.
 */
#include "fx/SoundHandler.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "rules/StaticHelper.h"

namespace game {

using platform::Ref;
using platform::SoundClip;
using platform::SoundSource;

namespace {

// Engine::Reset restarts time at 0: guard times from before would block
// every clip, and the pool would point into the old world.
void InstallResetHook() {
  // Each facade's OnCreate comes through here, so the flag keeps the hook from being added once
  // per scene.
  static bool installed = false;
  if (installed) return;
  installed = true;
  platform::Engine::AddResetHook([] {
    SoundHandler::instance = nullptr;
    SoundHandler::audioSource.clear();
    SoundHandler::soundDatas.clear();
    SoundHandler::sound = nullptr;
    SoundHandler::backgourdMusic = nullptr;
    SoundHandler::soundGameObject = nullptr;
    SoundHandler::tempMaxMusic = 1.0f;
  });
}

// The reset hook leaves this alone, so the warning is logged once per process and not once per
// world.
bool warnedNoFacade = false;

std::string IdKey(int32_t id) { return std::to_string(id); }

}  // namespace

// The first live facade wins. A second one destroys its own object and returns before touching the
// shared refs, so the music source and the pool's holder stay those of the first. Once that one is
// gone, the next facade created takes over all three refs.
void SoundHandler::OnCreate() {
  InstallResetHook();
  if (instance && instance.get() != this) {
    platform::Destroy(object());
    return;
  }
  instance = this;
  backgourdMusic = audioBgm;
  soundGameObject = &object();
  platform::App::targetFrameRate = 60;
}

// Forgets the pooled sources without destroying them; guard records and the music source are kept.
void SoundHandler::ReleaseStaticVariable() { audioSource = {}; }

std::shared_ptr<SoundClip> SoundHandler::GetAudioClip(int32_t id) {
  return platform::Assets::TryLoad<SoundClip>(std::string(kSoundFolder) + IdKey(id));
}

std::shared_ptr<SoundClip> SoundHandler::GetAudioClip(std::string_view name) {
  return platform::Assets::TryLoad<SoundClip>(std::string(kSoundFolder) + std::string(name));
}

// Answers whether the key may sound now and, if so, records the time. A refusal leaves the old
// time in place, so a key requested every frame still gets through about once per gap: played at
// 1.00, refused at 1.05, let through at 1.15 because it is measured from 1.00.
bool SoundHandler::CheckSoundData(std::string_view name) {
  const float now = platform::Time::now;
  SoundData* match = nullptr;
  size_t matchIndex = 0;
  bool found = false;
  for (size_t i = 0; i < soundDatas.size();) {
    if (soundDatas[i].soundName == name) {
      found = true;
      matchIndex = i;
      ++i;
      continue;
    }
    // Records of other keys that are past the gap can no longer block anything, so each check
    // drops them and the list stays as short as the recent sounds.
    if (now - soundDatas[i].time > kRepeatGap) {
      soundDatas.erase(soundDatas.begin() + static_cast<std::ptrdiff_t>(i));
      if (found && matchIndex > i) --matchIndex;
      continue;
    }
    ++i;
  }
  // The record is fetched by index only after the sweep, because erasing moves the elements and
  // would leave an earlier pointer on the wrong one.
  if (found) {
    match = &soundDatas[matchIndex];
    if (now - match->time >= kRepeatGap) {
      match->time = now;
      return true;
    }
    return false;
  }
  soundDatas.push_back(SoundData{.soundName = std::string(name), .time = now});
  return true;
}

bool SoundHandler::CheckSoundData(int32_t id) { return CheckSoundData(IdKey(id)); }

SoundSource* SoundHandler::NewPoolSource(platform::SceneObject& on) {
  SoundSource& s = on.Add<SoundSource>();
  s.playOnCreate = false;
  audioSource.push_back(Ref<SoundSource>(s));
  return &s;
}

// The common path of all one-shot sounds. The guard comes after the switch and clip checks because
// passing it writes a record: a muted sound must not block its key for the next 0.1 s.
void SoundHandler::PlayClip(const std::shared_ptr<SoundClip>& clip, std::string_view key, float scale) {
  if (!StaticHelper::haveSound()) return;
  if (!clip) return;  // a missing clip is silent and leaves no guard record
  if (!CheckSoundData(key)) return;
  // The volume is fixed when the sound starts; a later change of the setting does not reach sounds
  // already playing. Scale may exceed 1 and is not clamped here: setting 0.5 with scale 2.0 gives
  // 1.0.
  const float volume = StaticHelper::SoundVolume() * scale;
  for (auto& ref : audioSource) {
    SoundSource* s = ref.get();
    // The first idle source is reused; refs whose source is gone are passed over here and removed
    // by DeleteAudioSource.
    if (!s || s->isPlaying()) continue;
    s->SetClip(clip);
    s->volume = volume;
    s->Play();
    return;
  }
  platform::SceneObject* holder = soundGameObject.get();
  if (!holder) {
    if (!warnedNoFacade) {
      warnedNoFacade = true;
      platform::Log::Warning("SoundHandler: no sound facade in this scene; sounds are not played");
    }
    return;
  }
  SoundSource* s = NewPoolSource(*holder);
  sound = s;
  s->SetClip(clip);
  s->volume = volume;
  s->Play();
}

// Trims the pool to the sources still playing: idle ones are destroyed, and refs to vanished ones
// are just dropped.
void SoundHandler::DeleteAudioSource() {
  // Runs from the back so that an erase shifts only entries already visited. The decrement sits in
  // the test because size_t cannot go below 0.
  for (size_t i = audioSource.size(); i-- > 0;) {
    SoundSource* s = audioSource[i].get();
    if (s && s->isPlaying()) continue;
    if (s) platform::Destroy(*s);
    audioSource.erase(audioSource.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// The overloads without a scale also trim the pool, after playing, so the new sound can first
// reuse an idle source. The scaled overloads skip the trim and leave idle sources for later
// sounds.
void SoundHandler::Play(std::string_view name) {
  PlayClip(GetAudioClip(name), name, 1.0f);
  DeleteAudioSource();
}

void SoundHandler::Play(std::string_view name, float scale) { PlayClip(GetAudioClip(name), name, scale); }

void SoundHandler::Play(int32_t id) {
  PlayClip(GetAudioClip(id), IdKey(id), 1.0f);
  DeleteAudioSource();
}

void SoundHandler::Play(int32_t id, float scale) { PlayClip(GetAudioClip(id), IdKey(id), scale); }

// Unlike the overload without a scale, this one passes the repeat guard, so the same id asked for
// again within 0.1 s does not restart the track.
void SoundHandler::PlayBackgroundMusic(int32_t id, float scale) {
  if (!StaticHelper::haveMusic()) return;
  auto clip = GetAudioClip(id);
  if (!clip) return;
  if (!CheckSoundData(id)) return;
  SoundSource* music = backgourdMusic.get();
  if (!music) return;
  music->SetClip(clip);
  // Remembered so that SetMusicVolume keeps the track's own level: scale 0.3 and a new setting of
  // 0.5 give 0.15.
  tempMaxMusic = scale;
  music->volume = StaticHelper::MusicVolume() * scale;
  music->loop = true;
  music->Play();
}

void SoundHandler::PlayBackgroundMusic(int32_t id) {
  if (!StaticHelper::haveMusic()) return;
  auto clip = GetAudioClip(id);
  if (!clip) return;
  SoundSource* music = backgourdMusic.get();
  if (!music) return;
  tempMaxMusic = 1.0f;
  music->SetClip(clip);
  music->volume = StaticHelper::MusicVolume();
  music->loop = true;
  music->Play();
}

void SoundHandler::SetMusicVolume(float f) {
  if (SoundSource* music = backgourdMusic.get()) music->volume = tempMaxMusic * f;
}

void SoundHandler::StopBackgroundMusic() {
  if (SoundSource* music = backgourdMusic.get()) music->Stop();
}

// Always adds a fresh source, on the target itself, so the sound comes from that object. The
// source also joins the shared list, which is why RemoveSoundIE has to take it out again.
void SoundHandler::Play3D(int32_t id, platform::SceneObject& target) {
  if (!StaticHelper::haveSound()) return;
  auto clip = GetAudioClip(id);
  if (!clip || !CheckSoundData(id)) return;
  SoundSource* s = NewPoolSource(target);
  s->SetClip(clip);
  s->volume = StaticHelper::SoundVolume();
  s->spatialBlend = 1.0f;
  s->rolloff = platform::SoundRolloff::Linear;
  s->maxDistance = 200.0f;
  s->Play();
  RemoveSound(clip, Ref<SoundSource>(s));
}

void SoundHandler::RemoveSound(std::shared_ptr<SoundClip> clip, Ref<SoundSource> source) {
  // The facade runs the routine; without one no timed removal is started.
  if (SoundHandler* facade = instance.get()) facade->StartRoutine(RemoveSoundIE(std::move(clip), source));
}

// Both parameters are taken by value because the routine outlives its caller: references would
// dangle after the wait.
platform::Routine SoundHandler::RemoveSoundIE(std::shared_ptr<SoundClip> clip, Ref<SoundSource> source) {
  co_await platform::Wait(clip ? clip->length : 0.0f);
  std::erase_if(audioSource, [&](const Ref<SoundSource>& r) { return r == source; });
  // A pool trim may have destroyed the source during the wait, so the ref is checked first.
  if (SoundSource* s = source.get()) platform::Destroy(*s);
}

// ---- Named sounds ----------------------------------------------------------

void SoundHandler::BuildTowerSound() { Play("BuildTower"); }
void SoundHandler::FireworkSound() { Play("Firework"); }
void SoundHandler::VictorySound() { Play("Victory"); }
void SoundHandler::LoseSound() { Play("Lose"); }
void SoundHandler::DyingSound() { Play("Dying"); }

// Types outside 0 to 3 are silent; AllClipNames lists exactly these four clips.
void SoundHandler::GunFireSound(int32_t gunType) {
  if (gunType < 0 || gunType > 3) return;
  Play("GunFire_" + std::to_string(gunType), 0.3f);
}

void SoundHandler::PopupMessageSound() { Play("PopupMessage2", 0.2f); }
void SoundHandler::PunchMessageSound() { Play("PopupMessage"); }
void SoundHandler::DropCoinSound() { Play("DropCoin", 0.1f); }
void SoundHandler::GetCoinSound() { Play("GetCoin", 0.3f); }
void SoundHandler::DropDiamondSound() { Play("DropDiamond"); }
void SoundHandler::GetDiamondSound() { Play("GetDiamond", 0.3f); }
void SoundHandler::LevelUpSound() { Play("LevelUp"); }
void SoundHandler::NoticeMessageSound() { Play("NoticeMessage"); }
void SoundHandler::CarStartSound() { Play("CarStart", 0.2f); }
void SoundHandler::CarIngSound() { Play("CarIng"); }
void SoundHandler::CarEndSound() { Play("CarEnd", 0.5f); }
void SoundHandler::PoliceComingSound() { Play("PoliceComing", 0.4f); }

// Two different names mean two guard keys, so both clips sound together.
void SoundHandler::BossChangeToSecondStageSound() {
  Play("BossChangeToSecondStage");
  Play("BossChangeToSecondStage_Lighting");
}

void SoundHandler::ReloadingSound() { Play("Reloading", 0.6f); }
void SoundHandler::CollectItemSound() { Play("CollectItem"); }
void SoundHandler::SelectButtonSound() { Play("SelectButton", 1.5f); }
void SoundHandler::CloseButtonSound() { Play("CloseButton", 1.5f); }
void SoundHandler::SmallSuccessSound() { Play("SmallSuccess", 0.5f); }
void SoundHandler::BigSuccessSound() { Play("BigSuccess", 0.2f); }
void SoundHandler::SpinWheelingSound() { Play("SpinWheeling"); }
void SoundHandler::EquipSound() { Play("Equip", 0.6f); }
void SoundHandler::PvpLoseSound() { Play("PvpLose"); }
void SoundHandler::PvpWinSound() { Play("PvpWin", 0.6f); }
void SoundHandler::OpenTreasureBoxSound() { Play("OpenTreasureBox"); }
void SoundHandler::SelectTreasureBoxSound() { Play("SelectTreasureBox"); }
void SoundHandler::DrinkPotionSound() { Play("DrinkPotion", 2.0f); }

// AllClipNames lists PoliceVoice_0 to PoliceVoice_6, so a change of range here must be made there
// too.
void SoundHandler::PoliceVoiceSound() {
  Play("PoliceVoice_" + std::to_string(platform::Random::IntRange(0, 7)), 1.5f);
}

void SoundHandler::PlayerVoiceSound() {
  Play("PlayerVoice_" + std::to_string(platform::Random::IntRange(0, 23)), 1.0f);
}

void SoundHandler::PlayerVoiceSoEasySound() { Play("PlayerVoice_18", 1.0f); }
void SoundHandler::BrokenGlassSound() { Play("BrokenGlass", 1.5f); }
// Shares its clip, and so its guard key, with PopupMessageSound: within 0.1 s only the first of
// the two is heard.
void SoundHandler::BtnSound() { Play("PopupMessage2", 0.2f); }
void SoundHandler::MsgDialogSound() { Play("MsgDialog", 1.2f); }

// Repeats one clip as a short burst. The scheduled calls lie 0.13 s apart, more than kRepeatGap; a
// spacing below 0.1 s would let the guard swallow repeats. Each call has its own name.
void SoundHandler::PlaySpeech() {
  Play("MsgDialog", 1.2f);
  SoundHandler* facade = instance.get();
  if (!facade) return;
  for (int i = 0; i < 3; ++i)
    facade->Schedule("PlaySpeech_" + std::to_string(i), 0.13f * static_cast<float>(i),
                     [] { Play("MsgDialog", 1.2f); });
}

void SoundHandler::UIBigLevelUpButton() { Play("UI_bigLevelUpButton"); }
void SoundHandler::UISmallLevelUpButton() { Play("UI_smallLevelUpButton"); }
void SoundHandler::Explosive() { Play("TalentExplosion"); }

void SoundHandler::CoverBackgroundMusic() { PlayBackgroundMusic(5000, 0.6f); }
void SoundHandler::CityBackgroundMusic() { PlayBackgroundMusic(10000, 0.3f); }
void SoundHandler::BossStageBackgroundMusic() { PlayBackgroundMusic(20000, 0.3f); }
// Uses the overload without a scale: full music volume and no repeat guard.
void SoundHandler::TowerBackgroundMusic() { PlayBackgroundMusic(30000); }

// Built on the first call and kept for the life of the process, so the reference stays valid. The
// list is kept by hand: a new clip name played above has to be added here as well.
const std::vector<std::string>& SoundHandler::AllClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {
        "BuildTower", "Firework", "Victory", "Lose", "Dying", "GunFire_0", "GunFire_1", "GunFire_2",
        "GunFire_3", "PopupMessage", "PopupMessage2", "DropCoin", "GetCoin", "DropDiamond", "GetDiamond",
        "LevelUp", "NoticeMessage", "CarStart", "CarIng", "CarEnd", "PoliceComing", "BossChangeToSecondStage",
        "BossChangeToSecondStage_Lighting", "Reloading", "CollectItem", "SelectButton", "CloseButton",
        "SmallSuccess", "BigSuccess", "SpinWheeling", "Equip", "PvpLose", "PvpWin", "OpenTreasureBox",
        "SelectTreasureBox", "DrinkPotion"};
    for (int i = 0; i <= 6; ++i) n.push_back("PoliceVoice_" + std::to_string(i));
    for (int i = 0; i <= 22; ++i) n.push_back("PlayerVoice_" + std::to_string(i));
    for (const char* s : {"BrokenGlass", "MsgDialog", "UI_bigLevelUpButton", "UI_smallLevelUpButton",
                          "TalentExplosion", "TalentCoin", "TalentSmoke", "TalentPoison", "TalentFire",
                          "TalentThander", "TalentSword", "TalentPunch", "TalentHealing1", "TalentHealing2",
                          "TalentHealing3", "TalentPreThunder", "TalentLaunch", "5000", "10000", "20000",
                          "30000"})
      n.emplace_back(s);
    return n;
  }();
  return names;
}

}  // namespace game
