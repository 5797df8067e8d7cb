#pragma once
// A renderer of a static mesh; its local bounds are the mesh's when it has one.
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  Bounds localBounds() const override { return mesh_ ? mesh_->bounds : Renderer::localBounds(); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace platform
