/*
 * Swaps the building model at a spot by destroying the old copy and cloning a randomly chosen
 * template under the spot's own transform.
 */
#include "city/world/BaseBuildingInfo.h"

#include <string>

#include "data/ResourcePaths.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"

namespace game {

void BaseBuildingInfo::ChangeModel() {
  if (auto* old = shopModel.get()) platform::Destroy(*old);
  shopModel = nullptr;
  const int32_t n = platform::Random::IntRange(0, 2);
  const platform::Ref<platform::SceneObject> tmpl =
      platform::Assets::LoadTemplate(std::string(ResourcePaths::kCityBuildingPrefix) + std::to_string(n));
  if (!tmpl) return;
  platform::SceneObject& copy = platform::Clone(*tmpl, &object().transform());
  // Set after parenting, so the values are relative to the spot and override the template's own
  // placement.
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.transform().SetLocalScale({1, 1, 1});
  copy.transform().SetLocalEulerAngles({0, 0, 0});
  shopModel = copy;
}

}  // namespace game
