#pragma once
// Base of the renderers: enabled flag, materials (shared or the renderer's
// own copy), local and world bounds, light-map index and scale/offset.
// Headless nothing is drawn except by Camera::Snapshot, which paints each
// renderer's world bounds in drawColor().
#include <memory>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Vec4.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares the original's materials; its first material() read makes
  // its own copy, so a copy never tints the object it was copied from.
  Renderer(const Renderer& o);

  // The material as shared with other renderers; never copied.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);

  // This renderer's own material: the first read replaces the shared one by a
  // copy that only this renderer uses (null when there is no material).
  std::shared_ptr<Material> material();
  std::vector<std::shared_ptr<Material>> materials();
  // Installs m as this renderer's own material (as material() would give).
  void SetMaterial(std::shared_ptr<Material> m);
  bool hasOwnMaterial() const { return !owned_.empty() && owned_[0]; }

  // Bounds in the object's own space; the default is a unit cube.
  virtual Bounds localBounds() const { return localBounds_; }
  void SetLocalBounds(Bounds b) { localBounds_ = b; }
  // Axis-aligned world bounds of the local bounds under the transform.
  Bounds bounds() const;

  // -1: no light map.
  int lightmapIndex() const { return lightmapIndex_; }
  void SetLightmapIndex(int i) { lightmapIndex_ = i; }
  // (scale x, scale y, offset x, offset y).
  Vec4 lightmapScaleOffset() const { return lightmapScaleOffset_; }
  void SetLightmapScaleOffset(Vec4 v) { lightmapScaleOffset_ = v; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }

  // What a snapshot paints, and whether it paints this renderer at all.
  virtual Color drawColor() const;
  virtual bool drawable() const { return true; }

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per slot: materials_[i] is this renderer's copy
  Bounds localBounds_{Vec3{0, 0, 0}, Vec3{1, 1, 1}};
  int lightmapIndex_ = -1;
  Vec4 lightmapScaleOffset_{1, 1, 0, 0};
  int sortingOrder_ = 0;
};

}  // namespace platform
