/*
 * Checks renderer components, materials and the static sky and light-map settings by reading their
 * state back, not by comparing images. Scene objects get components through Add, which are then
 * changed, cloned or measured. Where time matters, Engine::Step runs the frames in which a trail
 * takes its points. Objects and static settings are shared engine state, so the tests that use
 * them begin with Engine::Reset.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightMaps.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostEffects.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SkySettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

namespace {
// One frame at 60 per second, so 15 steps make up the quarter second that the trail test counts
// with.
constexpr float kStep = 1.0f / 60;
}

TEST(Renderer, TintThroughOneInstanceLeavesTheSharedMaterialAlone) {
  Engine::Reset();
  auto shared = std::make_shared<Material>("Custom/Fighter", "FighterSkin");
  shared->SetColor("_MainColor", Color::white());
  auto& a = SceneObject::Create("fighterA").Add<SkinnedMeshRenderer>();
  auto& b = SceneObject::Create("fighterB").Add<SkinnedMeshRenderer>();
  // Both renderers start from the same pointer. The first material() call splits a renderer off
  // with its own copy, while sharedMaterial() returns what is held without copying.
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  a.material()->SetColor("_MainColor", Color::red());  // the red hit flash
  EXPECT_EQ(a.material()->GetColor("_MainColor"), Color::red());
  EXPECT_EQ(b.sharedMaterial()->GetColor("_MainColor"), Color::white());
  EXPECT_EQ(shared->GetColor("_MainColor"), Color::white());
  EXPECT_NE(a.sharedMaterial(), shared);  // a now holds its own copy
  EXPECT_EQ(a.material(), a.material());  // made once
  EXPECT_EQ(a.material()->shaderName(), "Custom/Fighter");
  EXPECT_TRUE(a.hasOwnMaterial());
  EXPECT_FALSE(b.hasOwnMaterial());

  // A copy of a tinted fighter shares nothing it could tint back.
  auto& c = Clone(a);
  c.material()->SetColor("_MainColor", Color::green());
  EXPECT_EQ(a.material()->GetColor("_MainColor"), Color::red());

  // Changing the shared material reaches every renderer still sharing it.
  shared->SetColor("_MainColor", Color::blue());
  EXPECT_EQ(b.sharedMaterial()->GetColor("_MainColor"), Color::blue());
  EXPECT_EQ(a.material()->GetColor("_MainColor"), Color::red());
}

TEST(Material, PropertiesDefaultsAndCopies) {
  Material m("Unlit/Texture");
  EXPECT_FALSE(m.HasProperty("_TopLight"));
  // Unset properties read as fallbacks: transparent black, 0 or null. HasProperty tells an unset
  // value from a stored zero.
  EXPECT_EQ(m.GetColor("_TopLight"), Color(0, 0, 0, 0));
  EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.0f);
  EXPECT_EQ(m.mainTexture(), nullptr);
  EXPECT_EQ(m.mainTextureScale(), (Vec2{1, 1}));
  // displayColor has its own fallback, white, and setting "_TopLight" below does not change it.
  EXPECT_EQ(m.displayColor(), Color::white());
  m.SetColor("_TopLight", Color::yellow());
  m.SetFloat("_Glossiness", 0.5f);
  auto skin = std::make_shared<Texture>(Texture{"Skin_3", 256, 256});
  m.SetMainTexture(skin);
  m.SetMainTextureOffset({0.75f, 0.5f});
  EXPECT_EQ(m.displayColor(), Color::white());
  m.SetColor("_MainColor", Color::green());
  EXPECT_EQ(m.displayColor(), Color::green());
  m.SetColor(Color::red());
  EXPECT_EQ(m.displayColor(), Color::red());

  auto copy = Material::Copy(m);
  // Changed after copying, so yellow in m shows that the two have separate values. The texture is
  // copied as a pointer, hence the same skin object.
  copy->SetColor("_TopLight", Color::black());
  EXPECT_EQ(m.GetColor("_TopLight"), Color::yellow());
  EXPECT_EQ(copy->mainTexture(), skin);
  EXPECT_EQ(copy->mainTextureOffset(), (Vec2{0.75f, 0.5f}));
  Material other;
  other.CopyPropertiesFrom(m);
  EXPECT_EQ(other.shaderName(), "Unlit/Texture");
  EXPECT_FLOAT_EQ(other.GetFloat("_Glossiness"), 0.5f);
}

TEST(Renderer, WorldBoundsFollowTheTransformAndLightMapsAreKept) {
  Engine::Reset();
  auto& o = SceneObject::Create("crate");
  o.transform().SetPosition({10, 0, 0});
  o.transform().SetLocalScale({2, 4, 2});
  o.transform().SetEulerAngles({0, 90, 0});
  auto& r = o.Add<MeshRenderer>();
  auto mesh = std::make_shared<Mesh>();
  // The second argument is the full size, not half of it: depth 3 times scale 2 gives the 6
  // expected below. The centre's y of 0.5 times scale 4 gives 2.
  mesh->bounds = Bounds({0, 0.5f, 0}, {1, 1, 3});
  r.SetSharedMesh(mesh);
  Bounds b = r.bounds();
  EXPECT_NEAR(b.center.x, 10, 1e-4f);
  EXPECT_NEAR(b.center.y, 2, 1e-4f);
  // Turned a quarter about y: the mesh's 3-deep z becomes 6 across x.
  EXPECT_NEAR(b.size().x, 6, 1e-4f);
  EXPECT_NEAR(b.size().z, 2, 1e-4f);
  EXPECT_NEAR(b.size().y, 4, 1e-4f);

  EXPECT_EQ(r.lightmapIndex(), -1);
  r.SetLightmapIndex(2);
  r.SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0});
  auto& copy = Clone(r);
  EXPECT_EQ(copy.lightmapIndex(), 2);
  EXPECT_EQ(copy.lightmapScaleOffset(), (Vec4{0.5f, 0.5f, 0.25f, 0}));

  auto tex = [](const char* n) { return std::make_shared<Texture>(Texture{n, 64, 64}); };
  LightMaps::Set({{tex("c0"), tex("d0")}, {tex("c1"), tex("d1")}});
  EXPECT_EQ(LightMaps::count(), 2);
  EXPECT_EQ(LightMaps::At(1).direction->name, "d1");
  EXPECT_EQ(LightMaps::At(5).color, nullptr);
  // Light maps are static, so the reset has to drop them or they would leak into the next test.
  Engine::Reset();
  EXPECT_EQ(LightMaps::count(), 0);
}

TEST(Renderer, SpriteLineAndTrail) {
  Engine::Reset();
  auto& so = SceneObject::Create("icon");
  auto& sprite = so.Add<SpriteRenderer>();
  EXPECT_FALSE(sprite.drawable());
  sprite.SetSprite(std::make_shared<Sprite>(Sprite{"dot", {200, 100}, nullptr}));
  sprite.SetColor(Color(1, 0, 0, 0.5f));
  // 200 by 100 becomes 2 by 1 world units, so 100 sprite pixels count as one unit.
  EXPECT_NEAR(sprite.bounds().size().x, 2.0f, 1e-5f);
  EXPECT_NEAR(sprite.bounds().size().y, 1.0f, 1e-5f);
  EXPECT_EQ(sprite.drawColor(), Color(1, 0, 0, 0.5f));

  auto& lo = SceneObject::Create("laser");
  auto& line = lo.Add<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(0, {0, 0, 0});
  line.SetPosition(1, {10, 0, 0});
  line.startWidth = 0.2f;
  line.endWidth = 0.0f;
  // Cleared so that the count covers just the next call. With two points, index 2 is out of range:
  // it is logged and changes no point.
  Log::Clear();
  line.SetPosition(2, {1, 1, 1});
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_EQ(line.GetPosition(1), (Vec3{10, 0, 0}));
  EXPECT_NEAR(line.WidthAt(0.5f), 0.1f, 1e-6f);
  // The bounds include the width: 10 along x plus half of the widest 0.2 at both ends.
  EXPECT_NEAR(line.bounds().size().x, 10.2f, 1e-4f);

  auto& bullet = SceneObject::Create("bullet");
  auto& trail = bullet.Add<TrailRenderer>();
  trail.time = 0.25f;
  for (int i = 0; i < 10; ++i) {
    bullet.transform().Translate({1, 0, 0}, Space::World);
    Engine::Step(kStep);
  }
  // Points of the last quarter second only.
  EXPECT_EQ(trail.positionCount(), 10);
  // Standing still adds nothing; a quarter second after the last move it is gone.
  for (int i = 0; i < 5; ++i) Engine::Step(kStep);
  // 15 steps have run, but the oldest point, laid in the first one, is 14 steps or 0.233 s old,
  // still under the 0.25 s limit.
  EXPECT_EQ(trail.positionCount(), 10);
  for (int i = 0; i < 10; ++i) Engine::Step(kStep);
  // Shrunk to the one point where the bullet stands.
  ASSERT_EQ(trail.positionCount(), 1);
  EXPECT_EQ(trail.GetPosition(0), (Vec3{10, 0, 0}));
  trail.emitting = false;
  // Emitting is off during the jump and the old point is cleared after it, so the trail starts
  // afresh at x = 50 instead of stretching from 10.
  bullet.transform().SetPosition({50, 0, 0});
  Engine::Step(kStep);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
  trail.emitting = true;
  Engine::Step(kStep);
  ASSERT_EQ(trail.positionCount(), 1);
  EXPECT_EQ(trail.GetPosition(0), (Vec3{50, 0, 0}));
}

TEST(Renderer, LightsSkyAndPostEffectsHoldTheirState) {
  Engine::Reset();
  auto& lo = SceneObject::Create("sun");
  auto& light = lo.Add<Light>();
  light.intensity = 0.7f;
  light.color = Color::yellow();
  light.SetEnabled(false);
  EXPECT_FALSE(light.isActiveAndEnabled());

  auto night = std::make_shared<Material>("Skybox/6 Sided", "Night");
  night->SetColor("_Tint", Color::black());
  SkySettings::skybox = night;
  SkySettings::fog = true;
  EXPECT_EQ(SkySettings::skyColor(), Color::white());  // "_Tint" is no display colour
  // The one-argument SetColor writes the display colour, and skyColor reads it from the material
  // at the time of the call, so skybox need not be assigned again.
  night->SetColor(Color::black());
  EXPECT_EQ(SkySettings::skyColor(), Color::black());

  auto& camObj = SceneObject::Create("cam");
  auto& cam = camObj.Add<Camera>();
  // Of gives null until the camera's object has the component, and then that very instance, as the
  // address comparison shows.
  EXPECT_EQ(PostEffects::Of(cam), nullptr);
  auto& post = camObj.Add<PostEffects>();
  post.profile = "City";
  EXPECT_EQ(PostEffects::Of(cam), &post);
  EXPECT_TRUE(post.isOn());
  post.SetEnabled(false);
  EXPECT_FALSE(post.isOn());

  // skybox and fog do not belong to a scene object, so the reset must clear them separately.
  Engine::Reset();
  EXPECT_EQ(SkySettings::skybox, nullptr);
  EXPECT_FALSE(SkySettings::fog);
}
