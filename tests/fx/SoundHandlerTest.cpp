// The sound facade: the 0.1 s repeat guard, the source pool, the switches
// and the music volume.
#include <set>
#include <string>
#include <vector>

#include "FxFixture.h"
#include "fx/SoundHandler.h"
#include "platform/core/BuildScope.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/SoundOutput.h"
#include "platform/sound/SoundSource.h"

namespace game {
namespace {

using platform::SoundOutput;
using platform::SoundSource;

// Gives a test one live facade with its music source. The facade's pool, guard records and
// instance are static, so tests read them through the class and not through the object.
class Sound : public testing::FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    facade = &MakeFacade("SoundHandler");
  }
  static SoundHandler& MakeFacade(const char* name) {
    platform::BuildScope scope;  // the music source is set before the facade is created
    auto& o = platform::SceneObject::Create(name);
    auto& music = o.Add<SoundSource>();
    // The music source must stay quiet by itself, or it would disturb the checks on what has been
    // played.
    music.playOnCreate = false;
    music.volume = 0.8f;
    auto& h = o.Add<SoundHandler>();
    h.audioBgm = music;
    return h;
  }
  static size_t LiveSources() {
    size_t n = 0;
    for (auto& s : SoundHandler::audioSource) n += s.get() != nullptr;
    return n;
  }
  SoundHandler* facade = nullptr;
};

TEST_F(Sound, SameClipPlaysOncePerTenthOfASecond) {
  SoundHandler::Play("GetCoin", 0.3f);
  // Same name in the same frame, so the guard refuses it.
  SoundHandler::Play("GetCoin", 0.3f);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 1);
  Frames(1, 0.05f);  // too soon
  SoundHandler::Play("GetCoin", 0.3f);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 1);
  // The refused play at 0.05 s does not renew the guard. If it did, just 0.05 s would have passed
  // here and this play would be refused too.
  Frames(1, 0.05f);  // 0.1 s after the accepted play: at least 0.1 is enough
  SoundHandler::Play("GetCoin", 0.3f);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 2);
  // Other names are not held up.
  SoundHandler::Play("DropCoin", 0.1f);
  EXPECT_EQ(SoundOutput::PlayedCount("DropCoin"), 1);
}

TEST_F(Sound, MissingClipIsSilentAndLeavesNoGuardRecord) {
  SoundHandler::Play("NoSuchClip");
  // The name is recorded when a clip is really found, so a missing one cannot hold up a later
  // play.
  EXPECT_TRUE(SoundHandler::soundDatas.empty());
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  EXPECT_FALSE(LoggedError());
}

TEST_F(Sound, GuardDropsStaleEntriesWhileTesting) {
  SoundHandler::Play("GetCoin", 1.0f);
  // 0.2 s is longer than the guard's 0.1 s, so the GetCoin record is stale when the next play
  // looks through the list and is removed there.
  Frames(1, 0.2f);
  SoundHandler::Play("DropCoin", 1.0f);
  ASSERT_EQ(SoundHandler::soundDatas.size(), 1u);
  EXPECT_EQ(SoundHandler::soundDatas[0].soundName, "DropCoin");
}

TEST_F(Sound, ScaledPlaysReuseIdleSourcesInPoolOrderAndPlainPlaysTrim) {
  SoundHandler::Play("GunFire_0", 0.5f);
  SoundHandler::Play("GunFire_1", 0.5f);
  SoundHandler::Play("GunFire_2", 0.5f);
  // The clips overlap, so no source is idle and three are needed.
  ASSERT_EQ(SoundHandler::audioSource.size(), 3u);
  SoundSource* first = SoundHandler::audioSource[0].get();
  EXPECT_FLOAT_EQ(first->volume, 0.5f);  // sound volume 1 x scale
  Frames(30);  // the 0.25 s clips have ended
  EXPECT_FALSE(first->isPlaying());
  // A scaled play takes the first idle source in the pool and adds none, so the size stays 3 and
  // the clip of the first source changes.
  SoundHandler::Play("Equip", 0.6f);
  EXPECT_EQ(SoundHandler::audioSource.size(), 3u);
  EXPECT_EQ(first->clip()->name, "Equip");
  EXPECT_TRUE(first->isPlaying());

  SoundHandler::Play("Victory");  // plain: afterwards only playing sources remain
  // Of the earlier three sources just the one with Equip still plays; together with Victory that
  // makes two.
  EXPECT_EQ(SoundHandler::audioSource.size(), 2u);
  for (auto& s : SoundHandler::audioSource) EXPECT_TRUE(s->isPlaying());
}

TEST_F(Sound, SourceLostWithItsSceneIsSkipped) {
  SoundHandler::Play("GunFire_0", 0.5f);
  // The source sits on the facade's object and goes with it, but the static pool outlives both and
  // keeps an empty reference in its place.
  platform::DestroyNow(facade->object());
  SoundHandler& next = MakeFacade("NextSceneSound");
  EXPECT_EQ(SoundHandler::instance.get(), &next);
  SoundHandler::Play("GunFire_1", 0.5f);
  // The play steps over the empty slot and puts a new source on the new facade's object, so the
  // pool holds one lost and one live entry.
  ASSERT_EQ(SoundHandler::audioSource.size(), 2u);
  EXPECT_EQ(SoundHandler::audioSource[0].get(), nullptr);
  EXPECT_EQ(&SoundHandler::audioSource[1]->object(), &next.object());
  // Removes entries that are lost or no longer playing; the source with GunFire_1 is still playing
  // and stays.
  SoundHandler::DeleteAudioSource();
  EXPECT_EQ(SoundHandler::audioSource.size(), 1u);
}

TEST_F(Sound, SwitchesOffPlayNothing) {
  // The integer value of a setting is its switch, and the double value used in other tests is its
  // volume.
  Setting(UserKey::SoundOption_Id).setIntValue(0);
  Setting(UserKey::MusicOption_Id).setIntValue(0);
  SoundHandler::Play("Victory");
  SoundHandler::Play("Victory", 1.0f);
  SoundHandler::CityBackgroundMusic();
  SoundHandler::TowerBackgroundMusic();
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  EXPECT_TRUE(SoundHandler::audioSource.empty());
  // With music off the starters do not even set the clip, so no track is left waiting on the
  // source.
  EXPECT_EQ(SoundHandler::backgourdMusic->clip(), nullptr);
}

TEST_F(Sound, SoundVolumeScalesOneShots) {
  Setting(UserKey::SoundOption_Id).setDoubleValue(0.5);
  SoundHandler::SelectButtonSound();
  ASSERT_EQ(SoundHandler::audioSource.size(), 1u);
  // Sound volume 0.5 times the button's scale 1.5 is 0.75.
  EXPECT_FLOAT_EQ(SoundHandler::audioSource[0]->volume, 0.75f);
}

TEST_F(Sound, MusicVolumeFollowsTheStartScale) {
  Setting(UserKey::MusicOption_Id).setDoubleValue(0.8);
  SoundHandler::CityBackgroundMusic();  // 10000 at 0.3
  SoundSource& music = *SoundHandler::backgourdMusic;
  EXPECT_EQ(music.clip()->name, "10000");
  EXPECT_TRUE(music.loop);
  EXPECT_TRUE(music.isPlaying());
  // Music volume 0.8 times the start scale 0.3.
  EXPECT_NEAR(music.volume, 0.24f, 1e-6f);
  // The scale of the last start is remembered, so the new volume gives 0.5 x 0.3 = 0.15 and not a
  // plain 0.5.
  SoundHandler::SetMusicVolume(0.5f);
  EXPECT_NEAR(music.volume, 0.15f, 1e-6f);
  SoundHandler::TowerBackgroundMusic();  // unscaled form
  // The unscaled start has put the remembered scale back to 1, so the same call now gives 0.5.
  SoundHandler::SetMusicVolume(0.5f);
  EXPECT_NEAR(music.volume, 0.5f, 1e-6f);
  SoundHandler::StopBackgroundMusic();
  EXPECT_FALSE(music.isPlaying());
  // Stopping leaves the clip on the source, so isPlaying and not the clip tells whether music
  // runs.
  EXPECT_EQ(music.clip()->name, "30000");
}

TEST_F(Sound, ScaledMusicStartSharesTheGuard) {
  SoundHandler::PlayBackgroundMusic(5000, 0.5f);
  SoundHandler::Play(10000, 1.0f);  // a one-shot of id 10000 takes the key "10000"
  // No frame has passed since the one-shot, so its record blocks this start and the earlier track
  // stays on the source.
  SoundHandler::PlayBackgroundMusic(10000, 0.5f);
  EXPECT_EQ(SoundHandler::backgourdMusic->clip()->name, "5000");
  // Refused in the same way, by the record that its own first start left.
  SoundHandler::PlayBackgroundMusic(5000, 0.5f);
  EXPECT_EQ(SoundOutput::PlayedCount("5000"), 1);
}

TEST_F(Sound, SecondFacadeRemovesItself) {
  SoundHandler& second = MakeFacade("Second");
  // The second facade is about to be destroyed, so the test watches it through a reference that
  // turns empty instead of touching it again.
  platform::Ref<platform::SceneObject> secondObject(second.object());
  Frames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(SoundHandler::instance.get(), facade);
  // The static music source must still be the first facade's; if the second had replaced it, its
  // removal would leave the music without a source.
  EXPECT_EQ(SoundHandler::backgourdMusic.get(), facade->audioBgm.get());
}

TEST_F(Sound, GunFireOnlyForTheFourGunTypes) {
  // Types 0 to 3 have a clip; one above and one below that range are ignored and play nothing.
  SoundHandler::GunFireSound(4);
  SoundHandler::GunFireSound(-1);
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  SoundHandler::GunFireSound(3);
  EXPECT_EQ(SoundOutput::PlayedCount("GunFire_3"), 1);
}

TEST_F(Sound, ButtonAndPopupShareOneClip) {
  SoundHandler::BtnSound();
  // Both requests name PopupMessage2 and come in the same frame, so the guard lets just the first
  // through.
  SoundHandler::PopupMessageSound();
  EXPECT_EQ(SoundOutput::PlayedCount("PopupMessage2"), 1);
}

TEST_F(Sound, SpeechBabblesAtZeroPointThirteenAndPointTwentySix) {
  SoundHandler::PlaySpeech();
  // Half a second, well past the last start, so that a fourth one would be counted. The gaps of
  // 0.13 s are longer than the guard's 0.1 s, so none of the three is refused.
  Frames(30);
  auto starts = SoundOutput::StartsOf("MsgDialog");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0].time, 0.0, 1e-6);
  // A start falls on a frame, so it may be up to one frame off: 0.13 s lies between frame 7 at
  // 0.117 s and frame 8 at 0.133 s.
  EXPECT_NEAR(starts[1].time, 0.13, 1.0 / 60);
  EXPECT_NEAR(starts[2].time, 0.26, 1.0 / 60);
}

TEST_F(Sound, PositionalSoundIsRemovedAfterItsClip) {
  auto& car = platform::SceneObject::Create("Car");
  SoundHandler::Play3D(5000, car);  // 90 s of music as a positional clip
  ASSERT_EQ(SoundHandler::audioSource.size(), 1u);
  SoundSource& s = *SoundHandler::audioSource[0];
  // The source is added to the car itself, not to the facade's object, so that the sound comes
  // from there.
  EXPECT_EQ(&s.object(), &car);
  EXPECT_EQ(s.rolloff, platform::SoundRolloff::Linear);
  EXPECT_FLOAT_EQ(s.maxDistance, 200.0f);
  // One second more than the clip lasts, after which the source must be gone from both the pool
  // and the car.
  Frames(91, 1.0f);
  EXPECT_TRUE(SoundHandler::audioSource.empty());
  EXPECT_EQ(car.Get<SoundSource>(), nullptr);
}

TEST_F(Sound, EveryNamedClipHasAResource) {
  for (const std::string& name : SoundHandler::AllClipNames())
    EXPECT_NE(SoundHandler::GetAudioClip(name), nullptr) << name;
  // The count is fixed on purpose: adding or removing a clip name means changing it here as well.
  EXPECT_EQ(SoundHandler::AllClipNames().size(), 87u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A facade under volumes other than 1, sound 0.8 and music 0.5, so that a play which ignores its
// setting or takes the other one gives a wrong figure.
class Catalogue : public testing::FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    platform::BuildScope scope;
    auto& o = platform::SceneObject::Create("SoundHandler");
    auto& music = o.Add<platform::SoundSource>();
    music.playOnCreate = false;
    o.Add<SoundHandler>().audioBgm = music;
    Setting(UserKey::SoundOption_Id).setDoubleValue(0.8);
    Setting(UserKey::MusicOption_Id).setDoubleValue(0.5);
  }
};

TEST_F(Catalogue, EveryNamedSoundPlaysItsClipAtItsScale) {
  // Negative, so it cannot be mistaken for a real scale; it counts as 1 when the volume is worked
  // out.
  constexpr float kPlain = -1.0f;  // the unscaled play, which trims the pool
  struct Case {
    const char* op;
    void (*play)();
    // Usually one clip, but a single request may start several, as BossChange does with two.
    std::vector<const char*> clips;
    float scale;
  } cases[] = {
      {"BuildTower", SoundHandler::BuildTowerSound, {"BuildTower"}, kPlain},
      {"Firework", SoundHandler::FireworkSound, {"Firework"}, kPlain},
      {"Victory", SoundHandler::VictorySound, {"Victory"}, kPlain},
      {"Lose", SoundHandler::LoseSound, {"Lose"}, kPlain},
      {"Dying", SoundHandler::DyingSound, {"Dying"}, kPlain},
      {"GunFire0", [] { SoundHandler::GunFireSound(0); }, {"GunFire_0"}, 0.3f},
      {"GunFire1", [] { SoundHandler::GunFireSound(1); }, {"GunFire_1"}, 0.3f},
      {"GunFire2", [] { SoundHandler::GunFireSound(2); }, {"GunFire_2"}, 0.3f},
      {"GunFire3", [] { SoundHandler::GunFireSound(3); }, {"GunFire_3"}, 0.3f},
      {"PopupMessage", SoundHandler::PopupMessageSound, {"PopupMessage2"}, 0.2f},
      {"PunchMessage", SoundHandler::PunchMessageSound, {"PopupMessage"}, kPlain},
      {"DropCoin", SoundHandler::DropCoinSound, {"DropCoin"}, 0.1f},
      {"GetCoin", SoundHandler::GetCoinSound, {"GetCoin"}, 0.3f},
      {"DropDiamond", SoundHandler::DropDiamondSound, {"DropDiamond"}, kPlain},
      {"GetDiamond", SoundHandler::GetDiamondSound, {"GetDiamond"}, 0.3f},
      {"LevelUp", SoundHandler::LevelUpSound, {"LevelUp"}, kPlain},
      {"NoticeMessage", SoundHandler::NoticeMessageSound, {"NoticeMessage"}, kPlain},
      {"CarStart", SoundHandler::CarStartSound, {"CarStart"}, 0.2f},
      {"CarIng", SoundHandler::CarIngSound, {"CarIng"}, kPlain},
      {"CarEnd", SoundHandler::CarEndSound, {"CarEnd"}, 0.5f},
      {"PoliceComing", SoundHandler::PoliceComingSound, {"PoliceComing"}, 0.4f},
      {"BossChange", SoundHandler::BossChangeToSecondStageSound,
       {"BossChangeToSecondStage", "BossChangeToSecondStage_Lighting"}, kPlain},
      {"Reloading", SoundHandler::ReloadingSound, {"Reloading"}, 0.6f},
      {"CollectItem", SoundHandler::CollectItemSound, {"CollectItem"}, kPlain},
      {"SelectButton", SoundHandler::SelectButtonSound, {"SelectButton"}, 1.5f},
      {"CloseButton", SoundHandler::CloseButtonSound, {"CloseButton"}, 1.5f},
      {"SmallSuccess", SoundHandler::SmallSuccessSound, {"SmallSuccess"}, 0.5f},
      {"BigSuccess", SoundHandler::BigSuccessSound, {"BigSuccess"}, 0.2f},
      {"SpinWheeling", SoundHandler::SpinWheelingSound, {"SpinWheeling"}, kPlain},
      {"Equip", SoundHandler::EquipSound, {"Equip"}, 0.6f},
      {"PvpLose", SoundHandler::PvpLoseSound, {"PvpLose"}, kPlain},
      {"PvpWin", SoundHandler::PvpWinSound, {"PvpWin"}, 0.6f},
      {"OpenTreasureBox", SoundHandler::OpenTreasureBoxSound, {"OpenTreasureBox"}, kPlain},
      {"SelectTreasureBox", SoundHandler::SelectTreasureBoxSound, {"SelectTreasureBox"}, kPlain},
      {"DrinkPotion", SoundHandler::DrinkPotionSound, {"DrinkPotion"}, 2.0f},
      {"PlayerVoiceSoEasy", SoundHandler::PlayerVoiceSoEasySound, {"PlayerVoice_18"}, 1.0f},
      {"BrokenGlass", SoundHandler::BrokenGlassSound, {"BrokenGlass"}, 1.5f},
      {"Btn", SoundHandler::BtnSound, {"PopupMessage2"}, 0.2f},
      {"MsgDialog", SoundHandler::MsgDialogSound, {"MsgDialog"}, 1.2f},
      {"UIBigLevelUp", SoundHandler::UIBigLevelUpButton, {"UI_bigLevelUpButton"}, kPlain},
      {"UISmallLevelUp", SoundHandler::UISmallLevelUpButton, {"UI_smallLevelUpButton"}, kPlain},
      {"Explosive", SoundHandler::Explosive, {"TalentExplosion"}, kPlain},
  };
  for (const Case& c : cases) {
    // Two idle pool sources before each request: a scaled play leaves one of
    // them idle, a plain play trims it.
    Frames(60, 0.05f);
    SoundHandler::DeleteAudioSource();
    SoundHandler::Play("GunFire_0", 1.0f);
    SoundHandler::Play("GunFire_1", 1.0f);
    // 0.5 s is longer than the two gun clips, so both sources are idle when the request comes.
    Frames(10, 0.05f);
    ASSERT_EQ(SoundHandler::audioSource.size(), 2u);

    std::vector<size_t> before;
    // Plays of earlier cases stay in the record, and PopupMessage and Btn share a clip, so the
    // growth is checked and not the total.
    for (const char* clip : c.clips) before.push_back(SoundOutput::StartsOf(clip).size());
    const int64_t all = SoundOutput::PlayedCount();
    c.play();
    // The overall count shows that the request started nothing beyond its listed clips.
    EXPECT_EQ(SoundOutput::PlayedCount(), all + static_cast<int64_t>(c.clips.size())) << c.op;
    for (size_t i = 0; i < c.clips.size(); ++i) {
      auto starts = SoundOutput::StartsOf(c.clips[i]);
      ASSERT_EQ(starts.size(), before[i] + 1) << c.op << " " << c.clips[i];
      // Sound volume times scale, with no cap at 1: SelectButton gives 0.8 x 1.5 = 1.2 and
      // DrinkPotion 0.8 x 2 = 1.6.
      EXPECT_NEAR(starts.back().volume, 0.8f * (c.scale == kPlain ? 1.0f : c.scale), 1e-5f) << c.op;
    }
    bool idleLeft = false;
    for (auto& s : SoundHandler::audioSource) idleLeft |= !s->isPlaying();
    EXPECT_EQ(idleLeft, c.scale != kPlain) << c.op;
  }
}

TEST_F(Catalogue, VoicesDrawEveryClipOfTheirRange) {
  struct Case {
    void (*play)();
    std::string prefix;
    int clips;
    float scale;
  } cases[] = {{SoundHandler::PoliceVoiceSound, "PoliceVoice_", 7, 1.5f},
               {SoundHandler::PlayerVoiceSound, "PlayerVoice_", 23, 1.0f}};
  for (const Case& c : cases) {
    std::set<int> drawn;
    // With 23 clips drawn evenly, the chance that 400 draws miss one is below one in a million,
    // and the fixture's fixed seed makes the draws repeatable.
    for (int i = 0; i < 400; ++i) {
      // The 1.5 s also clear the repeat guard, so drawing the same clip twice running is not
      // refused.
      Frames(1, 1.5f);  // the last voice has ended
      const int64_t all = SoundOutput::PlayedCount();
      c.play();
      ASSERT_EQ(SoundOutput::PlayedCount(), all + 1) << c.prefix;
      const platform::SoundEvent& e = SoundOutput::Events().back();
      // Finding the prefix at position 0 means that the name starts with it, so the rest can be
      // read as the clip's number.
      ASSERT_EQ(e.clip.rfind(c.prefix, 0), 0u) << e.clip;
      EXPECT_NEAR(e.volume, 0.8f * c.scale, 1e-5f) << e.clip;
      drawn.insert(std::stoi(e.clip.substr(c.prefix.size())));
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), c.clips) << c.prefix;
    EXPECT_EQ(*drawn.begin(), 0);
    // The right count together with the ends 0 and clips - 1 proves that no number in the range is
    // missing.
    EXPECT_EQ(*drawn.rbegin(), c.clips - 1);
  }
}

TEST_F(Catalogue, MusicStartersPlayTheirIdAtTheirScale) {
  constexpr float kUnscaled = -1.0f;
  struct Case {
    void (*start)();
    const char* clip;
    float scale;
  } cases[] = {
      {SoundHandler::CoverBackgroundMusic, "5000", 0.6f},
      {SoundHandler::CityBackgroundMusic, "10000", 0.3f},
      {SoundHandler::BossStageBackgroundMusic, "20000", 0.3f},
      {SoundHandler::TowerBackgroundMusic, "30000", kUnscaled},
  };
  platform::SoundSource& music = *SoundHandler::backgourdMusic;
  for (const Case& c : cases) {
    // Half a second lets the guard records of the previous case run out.
    Frames(10, 0.05f);
    SoundHandler::StopBackgroundMusic();
    // The same id started scaled just before: only the unscaled form skips the guard.
    SoundHandler::PlayBackgroundMusic(std::stoi(c.clip), 0.9f);
    // Stopped again so that isPlaying below can come from c.start alone; the record made by the
    // start above remains.
    SoundHandler::StopBackgroundMusic();
    c.start();
    EXPECT_EQ(music.isPlaying(), c.scale == kUnscaled) << c.clip;
    // 0.15 s is past the guard, so now the scaled starters get through as well.
    Frames(3, 0.05f);
    c.start();
    ASSERT_TRUE(music.isPlaying()) << c.clip;
    EXPECT_EQ(music.clip()->name, c.clip);
    EXPECT_TRUE(music.loop);
    const float scale = c.scale == kUnscaled ? 1.0f : c.scale;
    // The remembered scale must be the starter's own and not the 0.9 from before; for the cover
    // music the volume is then 0.5 x 0.6 = 0.3.
    EXPECT_FLOAT_EQ(SoundHandler::tempMaxMusic, scale) << c.clip;
    EXPECT_NEAR(music.volume, 0.5f * scale, 1e-6f) << c.clip;
  }
}

}  // namespace
}  // namespace game
