/*
 * Converts points between world, viewport and screen space, casts rays through viewport points,
 * paints a picture of renderer bounds and looks up the scene's cameras. Conversions between screen
 * and world go through viewport space: pixelRect() links it to pixels, and the private helpers
 * link it to the world. Those helpers take the aspect as an argument, so Snapshot() can use its
 * picture's proportions while the public conversions use aspect().
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"
#include "platform/core/ActiveFlags.h"
#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkySettings.h"

namespace platform {

namespace {
float SafeDivisor(float v) {
  // Values closer to zero than 1e-12 are pushed out to that size with their sign kept; zero
  // becomes positive. Callers can then divide for a point in the camera's plane or a viewport with
  // no area.
  if (std::fabs(v) >= 1e-12f) return v;
  return v < 0 ? -1e-12f : 1e-12f;
}
}  // namespace

Rect Camera::pixelRect() const {
  float x0 = Math::Clamp01(rect_.x), y0 = Math::Clamp01(rect_.y);
  // The far edges are clamped, not the size: y 0.3 with height 1 ends at 1.3, is cut to 1 and
  // leaves 0.7 of the screen.
  float x1 = Math::Clamp01(rect_.x + rect_.width), y1 = Math::Clamp01(rect_.y + rect_.height);
  float w = float(App::screenWidth), h = float(App::screenHeight);
  return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.width > 0 && p.height > 0 ? p.width / p.height : 1.0f;
}

Vec3 Camera::WorldToViewport(Vec3 w, float a) const {
  const Transform& t = transform();
  Vec3 local = Quat::Inverse(t.rotation()) * (w - t.position());
  // Half the view height at the point's depth: 60 degrees at z 10 gives about 5.77. Behind the
  // camera it is negative in perspective, so x and y come out mirrored.
  float halfH = orthographic ? orthographicSize : local.z * std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
  halfH = SafeDivisor(halfH);
  return {0.5f + local.x / (2.0f * halfH * a), 0.5f + local.y / (2.0f * halfH), local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 v, float a) const {
  const Transform& t = transform();
  // Exact depth matters here: in perspective, z 0 makes the whole viewport collapse onto the
  // camera's position.
  float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
  Vec3 local{(v.x - 0.5f) * 2.0f * halfH * a, (v.y - 0.5f) * 2.0f * halfH, v.z};
  return t.position() + t.rotation() * local;
}

Ray Camera::ViewportRay(float vx, float vy, float a) const {
  Vec3 onNear = ViewportToWorld({vx, vy, nearClipPlane}, a);
  if (orthographic) return Ray(onNear, transform().forward());
  return Ray(onNear, onNear - transform().position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return WorldToViewport(world, aspect()); }
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return ViewportToWorld(viewport, aspect()); }

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Rect p = pixelRect();
  return {(s.x - p.x) / SafeDivisor(p.width), (s.y - p.y) / SafeDivisor(p.height), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  // The z of the screen point has no effect on the ray.
  Vec3 v = ScreenToViewportPoint(screen);
  return ViewportRay(v.x, v.y, aspect());
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const { return ViewportRay(viewport.x, viewport.y, aspect()); }

PixelImage Camera::Snapshot(int width, int height) const {
  width = std::max(0, width);
  height = std::max(0, height);
  // Depth and Nothing also paint backgroundColor.
  Color bg = clearFlags == CameraClear::Skybox ? SkySettings::skyColor() : backgroundColor;
  bg.a = 1.0f;
  PixelImage image(width, height, Rgba8::FromColor(bg));
  if (image.empty()) return image;

  struct Box {
    Bounds bounds;
    Color color;
  };
  std::vector<Box> boxes;
  for (Renderer* r : FindAll<Renderer>()) {
    if (!r->enabled() || !r->drawable()) continue;
    int layer = r->object().layer();
    // The range test must come first, since shifting a 32-bit value by a negative count or by 32
    // or more is undefined.
    if (layer < 0 || layer > 31 || ((uint32_t(cullingMask) >> layer) & 1u) == 0) continue;
    boxes.push_back({r->bounds(), r->drawColor()});
  }
  if (boxes.empty()) return image;

  const float a = float(width) / float(height);
  const Vec3 fwd = transform().forward();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The half steps aim at pixel centres: in a picture 4 wide, x 0 samples 0.125. Row 0 is the
      // bottom of the view.
      Ray ray = ViewportRay((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height), a);
      // Depth of the ray's points along the view axis; the far plane cuts it.
      float along = Vec3::Dot(ray.direction, fwd);
      // Rays start on the near plane, so only far minus near remains; with 0.3, 1000 and along
      // 0.5, maxT is 1999.4.
      float maxT = along > 1e-6f ? (farClipPlane - nearClipPlane) / along : Math::Infinity;
      const Box* nearest = nullptr;
      float best = maxT;
      for (const Box& b : boxes) {
        float t;
        // On equal distances the later box wins.
        if (b.bounds.IntersectRay(ray.origin, ray.direction, t) && t <= best) {
          best = t;
          nearest = &b;
        }
      }
      if (!nearest) continue;
      Color c = nearest->color;
      float alpha = Math::Clamp01(c.a);
      // Only the nearest box is blended, so boxes behind a translucent one do not show through it.
      Color out = Color(c.r, c.g, c.b, 1.0f) * alpha + bg * (1.0f - alpha);
      out.a = 1.0f;
      image.SetPixel(x, y, Rgba8::FromColor(out));
    }
  }
  return image;
}

Camera* Camera::main() {
  // Asked many times a frame: the cameras a scene walk finds change only with
  // the scene's shape and the active flags, so the walk is kept until either
  // count moves; enabled flags and tags are read at each call.
  static std::vector<Camera*> found;
  static uint64_t shape = ~0ull, flags = ~0ull;
  if (SceneChanges() != shape || ActiveFlags::changes() != flags) {
    found = FindAll<Camera>();
    shape = SceneChanges();
    flags = ActiveFlags::changes();
  }
  for (Camera* c : found)
    if (c->enabled() && c->object().CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindAll<Camera>())
    if (c->enabled()) out.push_back(c);
  // Cameras of equal depth keep the order FindAll gave them.
  std::stable_sort(out.begin(), out.end(), [](Camera* x, Camera* y) { return x->depth < y->depth; });
  return out;
}

}  // namespace platform
