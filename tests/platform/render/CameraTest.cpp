/*
 * Checks how a camera maps between world, screen and viewport points and how it paints snapshots
 * in software-readable pixels. The parameterised fixture runs the same geometry checks on a tilted
 * camera once per projection kind, while the plain tests use hand-computed positions and pixel
 * values. Scene, screen size and sky are global state, so each test resets the engine before it
 * builds its own objects.
 */
#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkySettings.h"

using namespace platform;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct Projection {
  const char* name;
  bool orthographic;
  // The test framework finds this overload by argument lookup and prints the name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const Projection& p, std::ostream* os) { *os << p.name; }
};

class CameraProjection : public ::testing::TestWithParam<Projection> {
 protected:
  void SetUp() override {
    Engine::Reset();
    App::screenWidth = 1334;
    App::screenHeight = 750;
    auto& o = SceneObject::Create("cam");
    o.transform().SetPosition({3, 4, -10});
    o.transform().SetEulerAngles({15, 30, 0});
    cam = &o.Add<Camera>();
    cam->orthographic = GetParam().orthographic;
    cam->orthographicSize = 6;
    // The rectangle is off-centre on purpose: on a 1334 by 750 screen it starts at (133.4, 150)
    // and measures 1067.2 by 525, so a conversion that forgets the offset or the scale gives wrong
    // numbers.
    cam->SetRect({0.1f, 0.2f, 0.8f, 0.7f});
  }
  // Non-owning; SetUp points it at a new camera before each test body runs.
  Camera* cam = nullptr;
};

}  // namespace

TEST_P(CameraProjection, WorldScreenWorldRoundTrip) {
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{5, -2, 8}, Vec3{-7, 3, 20}}) {
    Vec3 s = cam->WorldToScreenPoint(p);
    ExpectNear(cam->ScreenToWorldPoint(s), p);
    Vec3 v = cam->WorldToViewportPoint(p);
    ExpectNear(cam->ViewportToWorldPoint(v), p);
    // Screen values run to hundreds of pixels, where float rounding is coarser, hence the wider
    // tolerance.
    ExpectNear(cam->ViewportToScreenPoint(v), s, 1e-2f);
  }
}

TEST_P(CameraProjection, RayThroughScreenPointPassesThroughTheWorldPoint) {
  Vec3 p{2, 1, 12};
  Vec3 s = cam->WorldToScreenPoint(p);
  // Only x and y go in, so the depth of p is lost and must be found again along the ray.
  Ray ray = cam->ScreenPointToRay(Vec2{s.x, s.y});
  EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
  // The ray starts on the near plane and reaches p.
  Vec3 toP = p - ray.origin;
  // With a unit direction the dot product is the distance to the point of the ray closest to p.
  // GetPoint(t) therefore equals p only when p lies on the ray.
  float t = Vec3::Dot(toP, ray.direction);
  EXPECT_GT(t, 0);
  ExpectNear(ray.GetPoint(t), p, 2e-3f);
  EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
}

TEST_P(CameraProjection, ViewportCentreLiesOnTheForwardAxisAndYGrowsUp) {
  Vec3 ahead = cam->transform().position() + cam->transform().forward() * 10;
  ExpectNear(cam->WorldToViewportPoint(ahead), {0.5f, 0.5f, 10});
  Rect pr = cam->pixelRect();
  Vec3 s = cam->WorldToScreenPoint(ahead);
  // The centre is that of the camera's rectangle, not the screen: y is 150 + 262.5 = 412.5,
  // whereas mid-screen would be 375.
  EXPECT_NEAR(s.x, pr.x + pr.width / 2, 1e-2f);
  EXPECT_NEAR(s.y, pr.y + pr.height / 2, 1e-2f);
  Vec3 above = cam->WorldToScreenPoint(ahead + cam->transform().up());
  EXPECT_GT(above.y, s.y);
  Vec3 right = cam->WorldToScreenPoint(ahead + cam->transform().right());
  EXPECT_GT(right.x, s.x);
}

// The generated names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothProjections, CameraProjection,
                         ::testing::Values(Projection{"perspective", false}, Projection{"orthographic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, PerspectiveEdgesFollowTheFieldOfView) {
  Engine::Reset();
  App::screenWidth = 1334;
  App::screenHeight = 750;
  auto& cam = SceneObject::Create("cam").Add<Camera>();
  cam.fieldOfView = 90;
  // At depth 10 a 90 degree view is 20 high: y = 10 is the top edge.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 10, 10}).y, 750, 1e-2f);
  // Half the width is half the height times the aspect: 10 * 1334 / 750 is about 17.79, which
  // lands on the right edge.
  EXPECT_NEAR(cam.WorldToScreenPoint({10 * 1334.0f / 750, 0, 10}).x, 1334, 0.05f);
  cam.orthographic = true;
  cam.orthographicSize = 5;
  // orthographicSize is half the view height, so y = -5 is the bottom edge at any depth, here 50.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, -5, 50}).y, 0, 1e-2f);
}

TEST(Camera, ViewportRaisedAndLoweredKeepsItsHeight) {
  Engine::Reset();
  App::screenWidth = 1334;
  App::screenHeight = 750;
  auto& cam = SceneObject::Create("cam").Add<Camera>();
  Rect r = cam.rect();
  r.y = 0.3f;  // a menu covers the bottom of the screen
  // The rectangle now spans 0.3 to 1.3. The stored height stays 1, but pixelRect is cut at the
  // screen top: 0.3 * 750 = 225, leaving 525. Storing the cut height would leave the view too
  // short once it is lowered again.
  cam.SetRect(r);
  EXPECT_FLOAT_EQ(cam.rect().height, 1.0f);
  EXPECT_FLOAT_EQ(cam.pixelRect().y, 225.0f);
  EXPECT_FLOAT_EQ(cam.pixelRect().height, 525.0f);
  EXPECT_FLOAT_EQ(cam.aspect(), 1334.0f / 525.0f);
  // The centre of the view is now in the middle of the uncovered part.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 10}).y, 225.0f + 262.5f, 1e-2f);
  r = cam.rect();
  r.y = 0.0f;
  cam.SetRect(r);
  EXPECT_EQ(cam.pixelRect(), Rect(0, 0, 1334, 750));
}

TEST(Camera, MainIsTheEnabledCameraTaggedMain) {
  Engine::Reset();
  auto& a = SceneObject::Create("a").Add<Camera>();
  auto& b = SceneObject::Create("b").Add<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  b.object().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &b);
  // The tag alone is not enough: a disabled camera drops out of both main and allCameras, which
  // leaves only the untagged one in the list.
  b.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  a.depth = 2;
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST(CameraSnapshot, PaintsABoxInItsColourWhereTheBoxIs) {
  Engine::Reset();
  auto& camObj = SceneObject::Create("cam");
  auto& cam = camObj.Add<Camera>();
  cam.clearFlags = CameraClear::SolidColor;
  cam.backgroundColor = Color::blue();
  cam.fieldOfView = 90;

  // A red box up and to the right at depth 10: x and y span 2..6 and z
  // 8..12. In a 90 degree view its near face covers 0.625..0.875 of the
  // picture and its inner sides reach in to 0.583.
  auto& box = SceneObject::Create("box");
  box.transform().SetPosition({4, 4, 10});
  box.transform().SetLocalScale({4, 4, 4});
  auto& r = box.Add<MeshRenderer>();
  auto red = std::make_shared<Material>();
  red->SetColor(Color::red());
  r.SetSharedMaterial(red);

  // The expected pixels rely on the aspect of the square picture, which makes the horizontal view
  // 90 degrees as well.
  PixelImage img = cam.Snapshot(100, 100);
  ASSERT_EQ(img.width(), 100);
  const Rgba8 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);
  // Exact equality requires the material colour to arrive unshaded.
  EXPECT_EQ(img.GetPixel(70, 70), kRed);
  EXPECT_EQ(img.GetPixel(86, 86), kRed);
  EXPECT_EQ(img.GetPixel(50, 50), kBlue);
  EXPECT_EQ(img.GetPixel(70, 30), kBlue);  // below: y grows upwards
  EXPECT_EQ(img.GetPixel(30, 70), kBlue);
  EXPECT_EQ(img.GetPixel(90, 70), kBlue);
  int64_t reds = img.Count(kRed);
  // The near face alone is 25 pixels wide, and the visible inner sides stretch the outline to
  // about 29, so the count must fall between the two squares.
  EXPECT_GT(reds, 25 * 25);
  EXPECT_LT(reds, 30 * 30);

  // The file order puts the top row first.
  auto rows = img.rowsTopDown();
  ASSERT_EQ(rows.size(), 100u * 100u * 4u);
  // Pixel y = 70 counts from the bottom, so its row from the top is 99 - 70 = 29. Each pixel takes
  // four bytes, with red at offset 0 and blue at offset 2.
  EXPECT_EQ(rows[(size_t(99 - 70) * 100 + 70) * 4 + 0], 255);
  EXPECT_EQ(rows[(size_t(99 - 70) * 100 + 70) * 4 + 2], 0);
  // Row 70 from the top is y = 29, below the box, so a flipped image would fail here.
  EXPECT_EQ(rows[(size_t(70) * 100 + 70) * 4 + 2], 255);

  // Culled by layer, disabled or behind the far plane: not drawn.
  box.SetLayer(5);
  cam.cullingMask = ~(1 << 5);
  EXPECT_EQ(cam.Snapshot(100, 100).Count(kRed), 0);
  // All bits set shows every layer again. Each setting is restored before the next is tried, so
  // one cause at a time hides the box.
  cam.cullingMask = -1;
  // The nearest face of the box is at depth 8, just past this plane.
  cam.farClipPlane = 7;
  EXPECT_EQ(cam.Snapshot(100, 100).Count(kRed), 0);
  cam.farClipPlane = 1000;
  r.SetEnabled(false);
  EXPECT_EQ(cam.Snapshot(100, 100).Count(kRed), 0);
}

TEST(CameraSnapshot, NearerBoxHidesFartherAndSkyFillsTheRest) {
  Engine::Reset();
  auto sky = std::make_shared<Material>("Skybox/Procedural");
  sky->SetColor("_MainColor", Color(0, 1, 0, 1));
  SkySettings::skybox = sky;
  auto& cam = SceneObject::Create("cam").Add<Camera>();
  cam.orthographic = true;
  // The view is 10 units across 50 pixels, so each 2-unit box covers 10 pixels around the centre.
  // Without perspective both boxes cover the same square, and not one red pixel may remain.
  cam.orthographicSize = 5;
  auto make = [](const char* name, float z, Color c) {
    auto& o = SceneObject::Create(name);
    o.transform().SetPosition({0, 0, z});
    o.transform().SetLocalScale({2, 2, 2});
    auto& r = o.Add<MeshRenderer>();
    auto m = std::make_shared<Material>();
    m->SetColor(c);
    r.SetSharedMaterial(m);
  };
  make("far", 20, Color::red());
  make("near", 10, Color::white());
  PixelImage img = cam.Snapshot(50, 50);
  EXPECT_EQ(img.GetPixel(25, 25), Rgba8(255, 255, 255, 255));
  EXPECT_EQ(img.GetPixel(2, 2), Rgba8(0, 255, 0, 255));
  EXPECT_EQ(img.Count(Rgba8(255, 0, 0, 255)), 0);
}
