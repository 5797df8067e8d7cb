// Effect object scripts: sound sequences, lights, texture flip-books,
// tornado swing and particle speed sync.
#include <memory>

#include "FxFixture.h"
#include "fx/AudioCon.h"
#include "fx/Lighting.h"
#include "fx/MeshAnime.h"
#include "fx/RotateTornado.h"
#include "fx/ShotSpeedSync.h"
#include "platform/core/BuildScope.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/sound/SoundOutput.h"
#include "platform/sound/SoundSource.h"

namespace game {
namespace {

using platform::SceneObject;

// The 0.2 s length is shorter than the gaps used below, so one sound ends before the next begins.
// The name is what StartsOf searches for.
std::shared_ptr<platform::SoundClip> Clip(const char* name) {
  auto c = std::make_shared<platform::SoundClip>();
  c->name = name;
  c->length = 0.2f;
  return c;
}

class Effects : public testing::FxTest {
 protected:
  // Builds an object with one component under test. setUp runs while the build scope is still
  // open, so the fields it fills in and the components it adds are in place before the first run,
  // which comes with the next Frames call.
  template <typename T>
  T& Make(const char* name, const std::function<void(SceneObject&, T&)>& setUp) {
    platform::BuildScope scope;
    SceneObject& o = SceneObject::Create(name);
    T& c = o.Add<T>();
    setUp(o, c);
    return c;
  }
};

TEST_F(Effects, SequencePlaysEachClipAfterItsGap) {
  Make<AudioCon>("Blast", [](SceneObject& o, AudioCon& a) {
    o.Add<platform::SoundSource>().playOnCreate = false;
    a.seGroup = {Clip("Boom"), Clip("Debris")};
    // Each entry is the wait before the clip at the same index: Boom starts at once and Debris
    // half a second after it.
    a.timeing = {0.0f, 0.5f};
  });
  Frames(1);  // first run: the sequence begins
  Frames(1);
  ASSERT_EQ(platform::SoundOutput::StartsOf("Boom").size(), 1u);
  const double boom = platform::SoundOutput::StartsOf("Boom")[0].time;
  // Forty frames are about 0.67 s, enough to pass the 0.5 s gap.
  Frames(40);
  auto debris = platform::SoundOutput::StartsOf("Debris");
  ASSERT_EQ(debris.size(), 1u);
  // A clip can start only on a frame, so the gap may be off by up to one frame.
  EXPECT_NEAR(debris[0].time - boom, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(Effects, LoopRepeatsTheFirstClipUntilItsEnd) {
  auto& siren = Make<AudioCon>("Siren", [](SceneObject& o, AudioCon& a) {
    o.Add<platform::SoundSource>().playOnCreate = false;
    a.seGroup = {Clip("Wail")};
    a.timeing = {1.0f};
    a.loopFlg = true;
    // Repeats come one second apart, so starts fall at 0, 1 and 2 s. The next would be at 3 s,
    // past this end.
    a.loopEndTime = 2.5f;
  });
  Frames(1);  // first run: the first sound at once
  const double start = platform::Time::now;
  // Runs well past the end time, so a loop that failed to stop would show up as a fourth start.
  Frames(60 * 4);
  auto wails = platform::SoundOutput::StartsOf("Wail");
  ASSERT_EQ(wails.size(), 3u);
  EXPECT_NEAR(wails[0].time, start, 1e-6);
  // The component clears its own flag when the loop ends.
  EXPECT_FALSE(siren.loopFlg);
  EXPECT_NEAR(wails[1].time - wails[0].time, 1.0, 1e-3);
  EXPECT_NEAR(wails[2].time - wails[0].time, 2.0, 1e-3);
}

TEST_F(Effects, BlinkThenFadeToDark) {
  auto& l = Make<Lighting>("Flash", [](SceneObject& o, Lighting& c) {
    o.Add<platform::Light>().intensity = 1.0f;
    c.flashFlg = true;
  });
  platform::Light& light = *l.object().Get<platform::Light>();
  Frames(1);
  EXPECT_FALSE(light.enabled());
  Frames(17);  // 0.3 s
  EXPECT_FALSE(light.enabled());
  // The blink switches the light off but leaves its intensity alone, so the fade that follows
  // starts from the full 1.0.
  EXPECT_FLOAT_EQ(light.intensity, 1.0f);
  Frames(2);
  EXPECT_TRUE(light.enabled());
  Frames(30);
  // The fade takes about 1.0 per second, so half a second leaves about 0.5. The margin covers the
  // few frames around the switch back on.
  EXPECT_NEAR(light.intensity, 0.5f, 0.05f);
  Frames(60);
  // Ninety frames of fading would take off 1.5, so an exact zero shows that the intensity stops
  // there and does not go negative.
  EXPECT_FLOAT_EQ(light.intensity, 0.0f);
}

TEST_F(Effects, HoldWithNoTimeLeftHoldsForGood) {
  auto& l = Make<Lighting>("Glow", [](SceneObject& o, Lighting& c) {
    o.Add<platform::Light>().intensity = 3.0f;
    // The light fades for this one second, from 3.0 to about 2.0, and then holds. No hold time is
    // set, so the hold has no end.
    c.keepOnTime = 1.0f;
  });
  platform::Light& light = *l.object().Get<platform::Light>();
  Frames(61);
  const float held = light.intensity;
  EXPECT_NEAR(held, 2.0f, 0.05f);
  Frames(120);
  EXPECT_FLOAT_EQ(light.intensity, held);
}

TEST_F(Effects, FlickerStaysBetweenItsBounds) {
  auto& l = Make<Lighting>("Fire", [](SceneObject& o, Lighting& c) {
    o.Add<platform::Light>().intensity = 0.5f;
    c.flashingFlg = true;
    c.lighting = 3.0f;
    c.minLight = 0.2f;
    c.maxLight = 0.8f;
  });
  platform::Light& light = *l.object().Get<platform::Light>();
  // Both start far outside the flicker range, so the first sample replaces them.
  float lo = 10, hi = -10;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    lo = std::min(lo, light.intensity);
    hi = std::max(hi, light.intensity);
  }
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
  // The light may overshoot its bounds a little before it turns back, so the limits here allow 0.1
  // beyond 0.2 and 0.8.
  EXPECT_GT(lo, 0.1f);
  EXPECT_LT(hi, 0.9f);
}

TEST_F(Effects, FlipBookFramesRunAlongTheTopRowFirst) {
  auto& anime = Make<MeshAnime>("Smoke", [](SceneObject& o, MeshAnime& m) {
    o.Add<platform::MeshRenderer>().SetSharedMaterial(std::make_shared<platform::Material>());
    o.Add<platform::ParticleEmitter>();
    m.uvX = 4;
    m.uvY = 2;
  });
  Frames(1);
  anime.object().Get<platform::ParticleEmitter>()->Play();
  // The update adds a frame's time before it picks the tile, so one frame is taken off here. At
  // 0.1 s and 30 tiles a second the tile is 3, the last of the four in its row: x is 3 * 0.25.
  anime.timer = 0.1f - 1.0f / 60.0f;
  Frames(1);
  platform::Material& m = *anime.thisMaterial;
  EXPECT_FLOAT_EQ(m.GetTextureOffset(platform::Material::kMainTex).x, 0.75f);
  // Texture offsets count from the bottom, so with two rows the top one sits at 0.5.
  EXPECT_FLOAT_EQ(m.GetTextureOffset(platform::Material::kMainTex).y, 0.5f);
  EXPECT_FLOAT_EQ(m.GetTextureScale(platform::Material::kMainTex).x, 0.25f);
  // At 0.15 s the tile is 4.5 cut down to 4, which is the first column of the second row, offset
  // 0, 0.
  anime.timer = 0.15f - 1.0f / 60.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(m.GetTextureOffset(platform::Material::kMainTex).x, 0.0f);
  EXPECT_FLOAT_EQ(m.GetTextureOffset(platform::Material::kMainTex).y, 0.0f);
  anime.object().Get<platform::ParticleEmitter>()->Stop();
  Frames(1);
  EXPECT_FLOAT_EQ(anime.timer, 0.0f);
  // While the particles are stopped the texture scale is zero and the timer goes back to 0, so the
  // next play starts at the first tile.
  EXPECT_FLOAT_EQ(m.GetTextureScale(platform::Material::kMainTex).x, 0.0f);
}

TEST_F(Effects, FlipBookTilesLeftUnsetCountAsOne) {
  auto& anime = Make<MeshAnime>("Spark", [](SceneObject& o, MeshAnime&) {
    o.Add<platform::MeshRenderer>().SetSharedMaterial(std::make_shared<platform::Material>());
    o.Add<platform::ParticleEmitter>();
  });
  // The fields keep their raw 0. The count of one is applied only when the tile size is worked
  // out, which also avoids dividing by zero.
  EXPECT_EQ(anime.uvX, 0);
  EXPECT_EQ(anime.uvY, 0);
  EXPECT_FLOAT_EQ(anime.offsetSpd, 1.0f);
  EXPECT_FLOAT_EQ(anime.animeSpeed, 30.0f);
  Frames(1);
  anime.object().Get<platform::ParticleEmitter>()->Play();
  Frames(5);
  platform::Material& m = *anime.thisMaterial;
  // With a single tile every step shows the whole texture, so the offset never moves.
  EXPECT_FLOAT_EQ(m.GetTextureOffset(platform::Material::kMainTex).x, 0.0f);
  EXPECT_FLOAT_EQ(m.GetTextureOffset(platform::Material::kMainTex).y, 0.0f);
  EXPECT_FLOAT_EQ(m.GetTextureScale(platform::Material::kMainTex).x, 1.0f);
  EXPECT_FLOAT_EQ(m.GetTextureScale(platform::Material::kMainTex).y, 1.0f);
}

TEST_F(Effects, ChildParticlesStartAtLeastTheOffsetSlower) {
  struct Case {
    float parent, own, expected;
  } cases[] = {{30, 5, 20}, {30.5f, 5, 21}, {30, 40, 40}};
  // A child gets its parent's speed less 10, brought to a whole number, unless its own is higher:
  // 30 gives 20, 30.5 gives 21 rather than 20.5, and a child already at 40 keeps 40.
  for (const Case& c : cases) {
    SceneObject* childObject = nullptr;
    {
      // The scope closes before the frame runs, so both emitters have their speeds by the time the
      // sync reads them.
      platform::BuildScope scope;
      SceneObject& parent = SceneObject::Create("Shot");
      parent.Add<platform::ParticleEmitter>().startSpeed = c.parent;
      childObject = &SceneObject::Create("Trail", &parent);
      childObject->Add<platform::ParticleEmitter>().startSpeed = c.own;
      childObject->Add<ShotSpeedSync>();
    }
    Frames(1);
    EXPECT_FLOAT_EQ(childObject->Get<platform::ParticleEmitter>()->startSpeed.constant(), c.expected) << c.parent;
  }
}

TEST_F(Effects, TornadoSwingsAroundItsPivot) {
  auto& t = Make<RotateTornado>("Tornado", [](SceneObject& o, RotateTornado& r) {
    o.transform().SetPosition({10, 0, 0});
    r.speed = 90.0f;
    r.pivot = {0, 50, 0};
  });
  // Sixty frames at 90 degrees a second make a quarter turn, which carries the point from the x
  // axis to the z axis at the same distance of 10.
  Frames(60);
  platform::Vec3 p = t.transform().position();
  EXPECT_NEAR(p.x, 0.0f, 0.01f);
  // The sign depends on the direction of the turn, which this test leaves open.
  EXPECT_NEAR(std::abs(p.z), 10.0f, 0.01f);
  // The turn is about the vertical axis, so the pivot's height of 50 has no effect on the object's
  // own.
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game
