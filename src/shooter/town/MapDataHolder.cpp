#include "shooter/town/MapDataHolder.h"

#include "platform/base/Random.h"

namespace game {

platform::Vec3 MapDataHolder::Pick(const std::vector<platform::Vec3>& from) {
  if (from.empty()) return {};
  return from[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(from.size())))];
}

platform::Vec3 MapDataHolder::PickNode(const std::vector<platform::Ref<platform::SceneObject>>& from) {
  auto* o = from[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(from.size())))].get();
  return o ? o->transform().position() : platform::Vec3{};
}

platform::Vec3 MapDataHolder::GetRandomEdgeStartPoint() const {
  if (!RandomStartPoint_Edge.empty()) return PickNode(RandomStartPoint_Edge);
  return Pick(edgeStartPoints);
}

platform::Vec3 MapDataHolder::GetRandomMiddleStartPoint() const {
  if (RandomStartPoint_Middle.empty()) return {};
  return PickNode(RandomStartPoint_Middle);
}

platform::Vec3 MapDataHolder::GetRandomGenPoint() const {
  if (GenPoint.empty()) return Pick(genPoints);
  auto* box = GenPoint[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(GenPoint.size())))].get();
  if (!box) return {};
  platform::Bounds b = box->bounds();
  float x = platform::Random::FloatRange(b.min().x, b.max().x);
  float z = platform::Random::FloatRange(b.min().z, b.max().z);
  return {x, 0, z};
}

}  // namespace game
