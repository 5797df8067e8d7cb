#include "world/StageGrounds.h"

#include <memory>
#include <string>

#include "city/CityMapParts.h"
#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/MapGeometry.h"
#include "shooter/actors/PoliceContent.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/town/TownMapsContent.h"
#include "shooter/town/TownStandsContent.h"
#include "shooter/town/TownTutorContent.h"

namespace content {
namespace {

using platform::MapGeometry;
using platform::MapPiece;
using platform::MapRole;
using platform::SceneObject;
using platform::Vec3;

constexpr float kGroundSize = 140;  // the city parts' shop ring (radius 60) stands on it
constexpr int32_t kRoadArea = 3;

// Each id has its own ground tint and its houses in other places, so two
// stages are told apart in a snapshot; the layout is fixed per id.
void BuildCityGround(SceneObject& root, int id) {
  root.SetName("City_" + std::to_string(id));
  auto* t = &root.transform();
  const float tint = 0.25f + 0.04f * static_cast<float>(id);
  // A shell that explodes goes off on touching what is named "Ground".
  MapGeometry::Ground(t, {.name = "Ground", .size = {kGroundSize, 1, kGroundSize}, .color = {tint, 0.55f, tint * 0.8f, 1}});
  const platform::Color asphalt{0.2f, 0.2f, 0.22f, 1};
  MapGeometry::Road(t, {-65, 0.02f, 0}, {65, 0.02f, 0}, 8,
                    {.name = "road_x", .size = {1, 0.2f, 1}, .area = kRoadArea, .color = asphalt});
  MapGeometry::Road(t, {0, 0.02f, -65}, {0, 0.02f, 65}, 8,
                    {.name = "road_z", .size = {1, 0.2f, 1}, .area = kRoadArea, .color = asphalt});
  // Four houses, one per quarter between the roads, and a low wall to take
  // cover behind; "_block" stops the player's sight.
  for (int q = 0; q < 4; ++q) {
    const float sx = (q & 1) ? 1.0f : -1.0f, sz = (q & 2) ? 1.0f : -1.0f;
    const float d = 18.0f + static_cast<float>((id * 7 + q * 3) % 12);
    MapGeometry::Obstacle(t, {.name = "house_" + std::to_string(q + 1) + "_block",
                              .position = {sx * d, 0, sz * (d + 4)},
                              .size = {10, 6.0f + static_cast<float>((id + q) % 4) * 2, 10},
                              .color = {0.7f, 0.6f, 0.5f, 1}});
  }
  MapGeometry::Obstacle(t, {.name = "cover_wall_block", .position = {8, 0, 12.0f + static_cast<float>(id % 3) * 4}, .size = {6, 1.2f, 1},
                            .color = {0.5f, 0.5f, 0.55f, 1}});
  if (id == 1) AddFirstTownTour(root);  // the town tutorials' spots
  AddCityMapParts(root);
  AddStageMapPoints(root, id);
  AddTownMapParts(root, id);
  AddTownStandPlaces(root, id);
}

void BuildHighway(SceneObject& root) {
  root.SetName("TheHighway");
  auto* t = &root.transform();
  MapGeometry::Ground(t, {.name = "Ground_verge", .size = {60, 1, 420}, .color = {0.35f, 0.5f, 0.3f, 1}});
  MapGeometry::Road(t, {0, 0.02f, -200}, {0, 0.02f, 200}, 16,
                    {.name = "highway", .size = {1, 0.2f, 1}, .area = kRoadArea, .color = {0.2f, 0.2f, 0.22f, 1}});
  for (int i = 0; i < 2; ++i)
    MapGeometry::Obstacle(t, {.name = "rail_" + std::to_string(i + 1), .position = {i == 0 ? -9.0f : 9.0f, 0, 0},
                              .size = {0.5f, 1, 400}, .color = {0.8f, 0.8f, 0.8f, 1}});
  BuildHighwayParts(root);
}

}  // namespace

void RegisterStageGrounds() {
  for (int id = 1; id <= game::ResourcePaths::kCityGroundCount; ++id)
    platform::Assets::RegisterTemplate(std::string(game::ResourcePaths::kCityGroundPrefix) + std::to_string(id),
                                       [id](SceneObject& root) { BuildCityGround(root, id); });
  platform::Assets::RegisterTemplate(std::string(game::ResourcePaths::kHighwayGround), BuildHighway);
}

}  // namespace content
