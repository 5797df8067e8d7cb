#pragma once
// The current map's points. For now what the car asks for: a random edge
// start point and a random ground point of the generation areas.
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MapDataHolder : public platform::Component {
 public:
  inline static platform::Ref<MapDataHolder> instance;
  static platform::Ref<MapDataHolder> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  std::vector<platform::Vec3> edgeStartPoints;
  std::vector<platform::Vec3> genPoints;

  // The origin while the map has no such points.
  platform::Vec3 GetRandomEdgeStartPoint() const { return Pick(edgeStartPoints); }
  platform::Vec3 GetRandomGenPoint() const { return Pick(genPoints); }

 private:
  static platform::Vec3 Pick(const std::vector<platform::Vec3>& from) {
    if (from.empty()) return {};
    return from[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(from.size())))];
  }
};

}  // namespace game
