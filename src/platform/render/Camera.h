#pragma once
// A camera: perspective (vertical field of view) or orthographic (half
// height), near and far planes, a viewport rectangle in fractions of the
// screen, depth, culling mask and clear colour.
//
// Coordinates: screen points are pixels of App::screenWidth x
// App::screenHeight with (0, 0) at the bottom-left and y growing upwards;
// viewport points are fractions of the camera's rectangle, (0, 0) bottom-left
// and (1, 1) top-right. The z of a screen or viewport point is the distance
// in front of the camera along its forward axis (negative behind it). The
// camera looks along its transform's forward (+z) with its up (+y).
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/PixelImage.h"
#include "platform/base/Ray.h"
#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace platform {

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;       // vertical, degrees
  float orthographicSize = 5.0f;   // half the view height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;              // cameras draw in increasing depth
  int32_t cullingMask = -1;        // bit n set: layer n is drawn
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};

  // The viewport as set. It is kept as given (a menu may raise y to 0.3
  // with the height left at 1 and lower it again), and only the part inside
  // the unit square is used: see pixelRect().
  Rect rect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }
  // The used viewport in screen pixels: rect() clipped to the screen.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  // Width over height of the viewport (1 when it has no area).
  float aspect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // From the near plane through the point; an orthographic ray runs along
  // the camera's forward.
  Ray ScreenPointToRay(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(Vec3{screen.x, screen.y, 0}); }
  Ray ViewportPointToRay(Vec3 viewport) const;

  // What the camera sees as a width x height picture: a ray per pixel
  // against the world bounds of every drawable, enabled renderer on a layer
  // of the culling mask, between the near and far planes; the nearest box is
  // painted flat in its renderer's drawColor() (blended by its alpha) over
  // the sky colour (SkySettings::skyColor()) or the background colour. The
  // picture fills width x height whatever the viewport rectangle.
  PixelImage Snapshot(int width, int height) const;

  // The first enabled camera tagged "MainCamera" in an active object, or null.
  static Camera* main();
  // Enabled cameras on active objects, in increasing depth.
  static std::vector<Camera*> allCameras();

 private:
  // Viewport point to world, for a given aspect (the snapshot's own).
  Vec3 ViewportToWorld(Vec3 v, float aspectRatio) const;
  Vec3 WorldToViewport(Vec3 w, float aspectRatio) const;
  Ray ViewportRay(float vx, float vy, float aspectRatio) const;

  Rect rect_{0, 0, 1, 1};
};

}  // namespace platform
