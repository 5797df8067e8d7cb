/*
 * Drives sound sources through simulated frames and checks what was started, stopped and heard.
 * Each test resets the engine, makes sources on scene objects, and moves time on with fixed steps,
 * so clips end without real audio or waiting. Results are read from the source itself and from the
 * event list and play counts in SoundOutput, which all sources share and the engine reset empties.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/sound/SoundListener.h"
#include "platform/sound/SoundOutput.h"
#include "platform/sound/SoundSource.h"

using namespace platform;

namespace {

constexpr float kStep = 1.0f / 60;

void StepSeconds(float seconds) {
  // Adding a half rounds to the nearest frame. Without it, a quotient that float division leaves
  // just under 15 for 0.25 s would be cut to 14 frames, and later times would drift.
  int frames = int(seconds / kStep + 0.5f);
  for (int i = 0; i < frames; ++i) Engine::Step(kStep);
}

std::shared_ptr<SoundClip> Clip(const char* name, float length) {
  return std::make_shared<SoundClip>(SoundClip{name, length});
}

SoundSource& MakeSource(const char* name) {
  auto& s = SceneObject::Create(name).Add<SoundSource>();
  return s;
}

}  // namespace

TEST(Sound, OneShotsOverlapAndEachEndsAfterItsLength) {
  Engine::Reset();
  auto& src = MakeSource("SoundHandler");
  src.volume = 0.8f;
  auto coin = Clip("GetCoin", 0.5f);
  src.PlayOneShot(coin, 0.3f);
  StepSeconds(0.25f);
  src.PlayOneShot(coin, 0.3f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(src.oneShotCount(), 2);
  EXPECT_EQ(SoundOutput::Playing().size(), 2u);

  StepSeconds(0.3f);  // t = 0.55: the first has ended
  EXPECT_EQ(src.oneShotCount(), 1);
  StepSeconds(0.25f);  // t = 0.8: both have
  EXPECT_FALSE(src.isPlaying());

  EXPECT_EQ(SoundOutput::PlayedCount(), 2);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 2);
  EXPECT_EQ(SoundOutput::PlayedCount("Other"), 0);
  const auto& ev = SoundOutput::Events();
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[0].kind, SoundEvent::Kind::Start);
  EXPECT_EQ(ev[0].source, "SoundHandler");
  EXPECT_TRUE(ev[0].oneShot);
  // The source's volume times the one-shot's own scale: 0.8 * 0.3 = 0.24.
  EXPECT_NEAR(ev[0].volume, 0.24f, 1e-6f);
  EXPECT_NEAR(ev[1].time, 0.25, 1e-4);
  EXPECT_EQ(ev[2].kind, SoundEvent::Kind::Stop);
  EXPECT_EQ(ev[2].reason, "ended");
  // An end may be noticed up to one frame late, hence the wider tolerance. The second shot began
  // at 0.25 and lasts 0.5, so it ends near 0.75.
  EXPECT_NEAR(ev[2].time, 0.5, kStep + 1e-4);
  EXPECT_NEAR(ev[3].time, 0.75, kStep + 1e-4);
}

TEST(Sound, LoopPlaysOnUntilStoppedAndAPlainClipEnds) {
  Engine::Reset();
  auto& music = MakeSource("Music");
  music.loop = true;
  music.SetClip(Clip("5000", 1.0f));
  music.Play();
  StepSeconds(3.5f);
  EXPECT_TRUE(music.isPlaying());
  // The position wraps at the clip's length: 3.5 s into a 1 s loop is 0.5. The repeats count as
  // one play, because only Play adds a start.
  EXPECT_NEAR(music.time(), 0.5f, 1e-3f);
  EXPECT_EQ(SoundOutput::PlayedCount("5000"), 1);
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  ASSERT_EQ(SoundOutput::Events().back().kind, SoundEvent::Kind::Stop);
  EXPECT_EQ(SoundOutput::Events().back().reason, "stopped");
  EXPECT_NEAR(SoundOutput::Events().back().time, 3.5, 1e-3);

  auto& sfx = MakeSource("Door");
  sfx.SetClip(Clip("CarEnd", 0.4f));
  sfx.Play();
  StepSeconds(0.35f);
  EXPECT_TRUE(sfx.isPlaying());
  StepSeconds(0.1f);
  EXPECT_FALSE(sfx.isPlaying());
  EXPECT_EQ(SoundOutput::Events().back().reason, "ended");

  // Play restarts a clip that is playing.
  sfx.Play();
  StepSeconds(0.2f);
  sfx.Play();
  EXPECT_FLOAT_EQ(sfx.time(), 0.0f);
  // Three starts: the first play, the one after it ended, and the restart while it was still
  // playing.
  EXPECT_EQ(SoundOutput::PlayedCount("CarEnd"), 3);
  using Count = std::pair<std::string, int64_t>;
  EXPECT_EQ(SoundOutput::PlayedCounts(), (std::vector<Count>{{"5000", 1}, {"CarEnd", 3}}));
  Engine::Reset();
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  EXPECT_TRUE(SoundOutput::Events().empty());
}

TEST(Sound, MissingClipIsLoggedOnceAndPlaysNothing) {
  Engine::Reset();
  Log::Clear();
  auto& src = MakeSource("src");
  src.Play();
  src.Play();
  src.PlayOneShot(nullptr);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(SoundOutput::PlayedCount(), 0);
  // Two plays without a clip and a null one-shot share a single warning.
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1);

  EXPECT_EQ(Assets::TryLoad<SoundClip>("Sound/Nope"), nullptr);
  Assets::Register<SoundClip>("Sound/GetCoin", Clip("GetCoin", 0.3f));
  src.SetClip(Assets::Load<SoundClip>("Sound/GetCoin"));
  src.Play();
  EXPECT_TRUE(src.isPlaying());
}

TEST(Sound, ListenerVolumePauseAndMute) {
  Engine::Reset();
  auto& src = MakeSource("src");
  src.volume = 0.5f;
  src.SetClip(Clip("Victory", 2.0f));
  SoundListener::volume = 0.5f;
  src.Play();
  // The heard volume includes the listener's, 0.5 * 0.5 = 0.25, while the event's plain volume
  // stays the source's own 0.5.
  EXPECT_FLOAT_EQ(SoundOutput::Events().back().heardVolume, 0.25f);
  EXPECT_FLOAT_EQ(SoundOutput::Events().back().volume, 0.5f);
  src.mute = true;
  EXPECT_FLOAT_EQ(src.heardVolume(), 0.0f);

  StepSeconds(0.5f);
  SoundListener::paused = true;
  StepSeconds(1.0f);
  // The position stands still for the whole second in which the listener is paused.
  EXPECT_NEAR(src.time(), 0.5f, 1e-3f);
  SoundListener::paused = false;
  // Sound runs on while game time is stopped.
  Time::scale = 0.0f;
  StepSeconds(0.5f);
  EXPECT_NEAR(src.time(), 1.0f, 1e-3f);

  src.Pause();
  EXPECT_FALSE(src.isPlaying());
  StepSeconds(0.5f);
  src.UnPause();
  // Pausing the source keeps its place, so the half second stepped meanwhile adds nothing.
  EXPECT_NEAR(src.time(), 1.0f, 1e-3f);
  EXPECT_TRUE(src.isPlaying());
}

TEST(Sound, PositionalVolumeFallsWithDistance) {
  Engine::Reset();
  SceneObject::Create("ears").Add<SoundListener>();
  auto& src = MakeSource("boom");
  src.spatialBlend = 1.0f;
  src.rolloff = SoundRolloff::Linear;
  src.minDistance = 0.0f;
  src.maxDistance = 200.0f;
  src.transform().SetPosition({100, 0, 0});
  // Linear rolloff between 0 and 200 gives (200 - 100) / 200 = 0.5 at distance 100. At 300, past
  // the maximum, it stays at 0 and does not go negative.
  EXPECT_NEAR(src.heardVolume(), 0.5f, 1e-5f);
  src.transform().SetPosition({300, 0, 0});
  EXPECT_NEAR(src.heardVolume(), 0.0f, 1e-5f);
}

TEST(Sound, PlaysWhenCreatedAndStopsWhenSwitchedOff) {
  Engine::Reset();
  auto& o = SceneObject::Create("engine");
  // Switched off before the source is added, so that setting the clip starts nothing; switching
  // the object on then starts the loop without a call to Play.
  o.SetActive(false);
  auto& src = o.Add<SoundSource>();
  src.loop = true;
  src.SetClip(Clip("CarIng", 1.0f));
  EXPECT_FALSE(src.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(src.isPlaying());
  src.PlayOneShot(Clip("CarStart", 1.0f));
  o.SetActive(false);
  EXPECT_FALSE(src.isPlaying());
  int stops = 0;
  for (auto& e : SoundOutput::Events())
    if (e.kind == SoundEvent::Kind::Stop && e.reason == "switched off") ++stops;
  // The loop and the one-shot are stopped separately, each with its own event.
  EXPECT_EQ(stops, 2);
  // Destroying a playing source stops it too.
  o.SetActive(true);
  // Switching on has started the loop again. After this call src is gone with its object, so the
  // checks below read only SoundOutput.
  DestroyNow(o);
  EXPECT_EQ(SoundOutput::Events().back().kind, SoundEvent::Kind::Stop);
  StepSeconds(0.1f);
  EXPECT_TRUE(SoundOutput::Playing().empty());
}
