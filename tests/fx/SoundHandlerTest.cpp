// The sound facade: the 0.1 s repeat guard, the source pool, the switches
// and the music volume.
#include "FxFixture.h"
#include "fx/SoundHandler.h"
#include "platform/SceneObject.h"
#include "platform/SoundOutput.h"
#include "platform/SoundSource.h"
#include "platform/World.h"

namespace game {
namespace {

using platform::SoundOutput;
using platform::SoundSource;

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
  SoundHandler::Play("GetCoin", 0.3f);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 1);
  Frames(1, 0.05f);  // too soon
  SoundHandler::Play("GetCoin", 0.3f);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 1);
  Frames(1, 0.05f);  // 0.1 s after the accepted play: at least 0.1 is enough
  SoundHandler::Play("GetCoin", 0.3f);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 2);
  // Other names are not held up.
  SoundHandler::Play("DropCoin", 0.1f);
  EXPECT_EQ(SoundOutput::PlayedCount("DropCoin"), 1);
}

TEST_F(Sound, MissingClipIsSilentAndLeavesNoGuardRecord) {
  SoundHandler::Play("NoSuchClip");
  EXPECT_TRUE(SoundHandler::soundDatas.empty());
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  EXPECT_FALSE(LoggedError());
}

TEST_F(Sound, GuardDropsStaleEntriesWhileTesting) {
  SoundHandler::Play("GetCoin", 1.0f);
  Frames(1, 0.2f);
  SoundHandler::Play("DropCoin", 1.0f);
  ASSERT_EQ(SoundHandler::soundDatas.size(), 1u);
  EXPECT_EQ(SoundHandler::soundDatas[0].soundName, "DropCoin");
}

TEST_F(Sound, ScaledPlaysReuseIdleSourcesInPoolOrderAndPlainPlaysTrim) {
  SoundHandler::Play("GunFire_0", 0.5f);
  SoundHandler::Play("GunFire_1", 0.5f);
  SoundHandler::Play("GunFire_2", 0.5f);
  ASSERT_EQ(SoundHandler::audioSource.size(), 3u);
  SoundSource* first = SoundHandler::audioSource[0].get();
  EXPECT_FLOAT_EQ(first->volume, 0.5f);  // sound volume 1 x scale
  Frames(30);  // the 0.25 s clips have ended
  EXPECT_FALSE(first->isPlaying());
  SoundHandler::Play("Equip", 0.6f);
  EXPECT_EQ(SoundHandler::audioSource.size(), 3u);
  EXPECT_EQ(first->clip()->name, "Equip");
  EXPECT_TRUE(first->isPlaying());

  SoundHandler::Play("Victory");  // plain: afterwards only playing sources remain
  EXPECT_EQ(SoundHandler::audioSource.size(), 2u);
  for (auto& s : SoundHandler::audioSource) EXPECT_TRUE(s->isPlaying());
}

TEST_F(Sound, SourceLostWithItsSceneIsSkipped) {
  SoundHandler::Play("GunFire_0", 0.5f);
  platform::DestroyNow(facade->object());
  SoundHandler& next = MakeFacade("NextSceneSound");
  EXPECT_EQ(SoundHandler::instance.get(), &next);
  SoundHandler::Play("GunFire_1", 0.5f);
  ASSERT_EQ(SoundHandler::audioSource.size(), 2u);
  EXPECT_EQ(SoundHandler::audioSource[0].get(), nullptr);
  EXPECT_EQ(&SoundHandler::audioSource[1]->object(), &next.object());
  SoundHandler::DeleteAudioSource();
  EXPECT_EQ(SoundHandler::audioSource.size(), 1u);
}

TEST_F(Sound, SwitchesOffPlayNothing) {
  Setting(UserKey::SoundOption_Id).setIntValue(0);
  Setting(UserKey::MusicOption_Id).setIntValue(0);
  SoundHandler::Play("Victory");
  SoundHandler::Play("Victory", 1.0f);
  SoundHandler::CityBackgroundMusic();
  SoundHandler::TowerBackgroundMusic();
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  EXPECT_TRUE(SoundHandler::audioSource.empty());
  EXPECT_EQ(SoundHandler::backgourdMusic->clip(), nullptr);
}

TEST_F(Sound, SoundVolumeScalesOneShots) {
  Setting(UserKey::SoundOption_Id).setDoubleValue(0.5);
  SoundHandler::SelectButtonSound();
  ASSERT_EQ(SoundHandler::audioSource.size(), 1u);
  EXPECT_FLOAT_EQ(SoundHandler::audioSource[0]->volume, 0.75f);
}

TEST_F(Sound, MusicVolumeFollowsTheStartScale) {
  Setting(UserKey::MusicOption_Id).setDoubleValue(0.8);
  SoundHandler::CityBackgroundMusic();  // 10000 at 0.3
  SoundSource& music = *SoundHandler::backgourdMusic;
  EXPECT_EQ(music.clip()->name, "10000");
  EXPECT_TRUE(music.loop);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.volume, 0.24f, 1e-6f);
  SoundHandler::SetMusicVolume(0.5f);
  EXPECT_NEAR(music.volume, 0.15f, 1e-6f);
  SoundHandler::TowerBackgroundMusic();  // unscaled form
  SoundHandler::SetMusicVolume(0.5f);
  EXPECT_NEAR(music.volume, 0.5f, 1e-6f);
  SoundHandler::StopBackgroundMusic();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(music.clip()->name, "30000");
}

TEST_F(Sound, ScaledMusicStartSharesTheGuard) {
  SoundHandler::PlayBackgroundMusic(5000, 0.5f);
  SoundHandler::Play(10000, 1.0f);  // a one-shot of id 10000 takes the key "10000"
  SoundHandler::PlayBackgroundMusic(10000, 0.5f);
  EXPECT_EQ(SoundHandler::backgourdMusic->clip()->name, "5000");
  SoundHandler::PlayBackgroundMusic(5000, 0.5f);
  EXPECT_EQ(SoundOutput::PlayedCount("5000"), 1);
}

TEST_F(Sound, SecondFacadeRemovesItself) {
  SoundHandler& second = MakeFacade("Second");
  platform::Ref<platform::SceneObject> secondObject(second.object());
  Frames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(SoundHandler::instance.get(), facade);
  EXPECT_EQ(SoundHandler::backgourdMusic.get(), facade->audioBgm.get());
}

TEST_F(Sound, GunFireOnlyForTheFourGunTypes) {
  SoundHandler::GunFireSound(4);
  SoundHandler::GunFireSound(-1);
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  SoundHandler::GunFireSound(3);
  EXPECT_EQ(SoundOutput::PlayedCount("GunFire_3"), 1);
}

TEST_F(Sound, ButtonAndPopupShareOneClip) {
  SoundHandler::BtnSound();
  SoundHandler::PopupMessageSound();
  EXPECT_EQ(SoundOutput::PlayedCount("PopupMessage2"), 1);
}

TEST_F(Sound, SpeechBabblesAtZeroPointThirteenAndPointTwentySix) {
  SoundHandler::PlaySpeech();
  Frames(30);
  auto starts = SoundOutput::StartsOf("MsgDialog");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0].time, 0.0, 1e-6);
  EXPECT_NEAR(starts[1].time, 0.13, 1.0 / 60);
  EXPECT_NEAR(starts[2].time, 0.26, 1.0 / 60);
}

TEST_F(Sound, PositionalSoundIsRemovedAfterItsClip) {
  auto& car = platform::SceneObject::Create("Car");
  SoundHandler::Play3D(5000, car);  // 90 s of music as a positional clip
  ASSERT_EQ(SoundHandler::audioSource.size(), 1u);
  SoundSource& s = *SoundHandler::audioSource[0];
  EXPECT_EQ(&s.object(), &car);
  EXPECT_EQ(s.rolloff, platform::SoundRolloff::Linear);
  EXPECT_FLOAT_EQ(s.maxDistance, 200.0f);
  Frames(91, 1.0f);
  EXPECT_TRUE(SoundHandler::audioSource.empty());
  EXPECT_EQ(car.Get<SoundSource>(), nullptr);
}

TEST_F(Sound, EveryNamedClipHasAResource) {
  for (const std::string& name : SoundHandler::AllClipNames())
    EXPECT_NE(SoundHandler::GetAudioClip(name), nullptr) << name;
  EXPECT_EQ(SoundHandler::AllClipNames().size(), 87u);
}

}  // namespace
}  // namespace game
