#pragma once
// A renderer of a skinned (animated) mesh. Its local bounds are set with the
// model (SetLocalBounds), as a skinned mesh's bounds follow its pose rather
// than its mesh; the world bounds follow the transform.
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  // Keeps animating while off screen (kept for content; headless it changes nothing).
  bool updateWhenOffscreen = false;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace platform
