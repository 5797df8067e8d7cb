/*
 * Manages the material slots and turns local bounds into world bounds. materials_ and owned_ run
 * in parallel, so a change to the number of slots must update both; the flag decides whether
 * material() copies a slot before handing it out.
 */
#include "platform/render/Renderer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

Renderer::Renderer(const Renderer& o)
    : Component(o),
      materials_(o.materials_),
      owned_(o.materials_.size(), false),
      localBounds_(o.localBounds_),
      lightmapIndex_(o.lightmapIndex_),
      lightmapScaleOffset_(o.lightmapScaleOffset_),
      sortingOrder_(o.sortingOrder_) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) {
    materials_.push_back(std::move(m));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(m);
    // Clearing the flag makes the next material() copy m instead of handing out the one others may
    // use.
    owned_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
  materials_ = std::move(ms);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  // The flag makes the copy happen once: later calls return the same pointer, so changes gather on
  // one instance.
  if (!owned_[0]) {
    materials_[0] = Material::Copy(*materials_[0]);
    materials_[0]->SetName(materials_[0]->name() + " (Instance)");
    owned_[0] = true;
  }
  return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (materials_[i] && !owned_[i]) {
      materials_[i] = Material::Copy(*materials_[i]);
      materials_[i]->SetName(materials_[i]->name() + " (Instance)");
      owned_[i] = true;
    }
  }
  return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  // This goes first because it creates slot 0 when there is none; the flag is then set unless m
  // was null.
  SetSharedMaterial(std::move(m));
  owned_[0] = materials_[0] != nullptr;
}

Bounds Renderer::bounds() const {
  return transform().TransformBounds(localBounds());
}

Color Renderer::drawColor() const {
  // Read through sharedMaterial(), as material() would make a copy just to look at the colour.
  auto m = sharedMaterial();
  return m ? m->displayColor() : Color::white();
}

}  // namespace platform
