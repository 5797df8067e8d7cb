#include "shooter/scenarios/StoryMissionPointsLate.h"

#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/scenarios/RandomMissionScript.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr int kDummies = 2;

std::string PathOf(int n) {
  std::string digits = std::to_string(n);
  return "Prefabs/Mission/MissionPoint_" + std::string(4 - digits.size(), '0') + digits;
}

// A trigger point: a 6 m box that notices the player, a 16 m spawn box for
// its soldiers, a marker, walls, two pick-up models, two dummies beside it
// and a car stop point 8 m nearer the map's centre, so a car on a road arm
// stops on the road.
game::TriggerPointScript& MakePoint(SceneObject& parent, int index, Vec3 at) {
  auto& o = SceneObject::Create("TriggerPoint_" + std::to_string(index), &parent);
  o.transform().SetLocalPosition(at);
  auto& tp = o.Add<game::TriggerPointScript>();
  platform::Physics::AddBox(o, {.size = {6, 4, 6}, .isTrigger = true});
  auto& spawn = SceneObject::Create("SpwanBox", &o);
  tp.spwanBox = platform::Physics::AddBox(spawn, {.size = {16, 1, 16}, .isTrigger = true});
  tp.spwanBox.get()->SetEnabled(false);
  tp.MissionTips = SceneObject::Create("MissionTips", &o);
  auto& wall = SceneObject::Create("WallSquare", &o);
  wall.SetActive(false);
  tp.WallSquare = wall;
  Vec3 inward = at.magnitude() > 1e-3f ? at * (-8.0f / at.magnitude()) : Vec3{0, 0, -8};
  auto& stop = SceneObject::Create("CarStopPoint", &o);
  stop.transform().SetLocalPosition(inward);
  tp.CarStopPoint = stop;
  for (int i = 0; i < 2; ++i) tp.TheBox.emplace_back(SceneObject::Create("Box_" + std::to_string(i), &o));
  for (int i = 0; i < kDummies; ++i) {
    auto& d = SceneObject::Create("DummyItem_" + std::to_string(i), &o);
    d.transform().SetLocalPosition(inward * (0.5f + 0.25f * static_cast<float>(i)));
    tp.DummyItem.emplace_back(d);
  }
  return tp;
}

enum class Kind { Stands, Checkpoints };

// A mission point with its points in order, each an arrow target. A
// checkpoint chain opens its points one after another; the last one's
// cleared squad wins.
void BuildPoints(SceneObject& root, int n, const std::vector<Vec3>& at, Kind kind) {
  std::string digits = std::to_string(n);
  root.SetName("MissionPoint_" + std::string(4 - digits.size(), '0') + digits);
  auto& mp = root.Add<game::MissionPointScript>();
  for (size_t i = 0; i < at.size(); ++i) {
    auto& tp = MakePoint(root, static_cast<int>(i), at[i]);
    mp.triggerPoint.emplace_back(tp);
    mp.ArrowTarget.emplace_back(tp);
  }
  if (kind != Kind::Checkpoints) return;
  for (size_t i = 0; i < mp.triggerPoint.size(); ++i) {
    auto* tp = mp.triggerPoint[i].get();
    tp->poinType = game::PointType::checkPoint_ClearMan;
    if (i + 1 < mp.triggerPoint.size())
      tp->NextPoint = *mp.triggerPoint[i + 1].get();
    else
      tp->isLastPoint = true;
  }
}

// A walking pick-up mission: its builder spreads copies of one point over
// the map's generation boxes.
void BuildPickUp(SceneObject& root, int n) {
  BuildPoints(root, n, {}, Kind::Stands);
  auto& builder = root.Add<game::RandomMissionScript>();
  builder.mission = *root.Get<game::MissionPointScript>();
  builder.BoxPoint_Walk = MakePoint(root, 0, {30, 0, 0});
}

struct Layout {
  int n;
  Kind kind;
  std::vector<Vec3> at;
};

// Points lie on the two crossing roads (x and z arms, up to 60 from the
// centre) of every city ground.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      // Stands, one of which counts (drama 25).
      {35, Kind::Stands, {{25, 0, 0}, {0, 0, 30}, {-35, 0, 0}, {0, 0, -25}, {45, 0, 0}}},
      // A checkpoint chain by car (drama 29).
      {39, Kind::Checkpoints, {{22, 0, 0}, {0, 0, 36}, {-42, 0, 0}}},
      // The escort's point and the player's start (drama 30).
      {40, Kind::Stands, {{0, 0, 42}, {0, 0, -42}}},
      // A checkpoint chain by car from dummy 0 of the first point (drama 37).
      {47, Kind::Checkpoints, {{-24, 0, 0}, {0, 0, -38}, {44, 0, 0}, {0, 0, 30}}},
      // The boss fight of drama 39: allies' spawns 0 and 8 and the player's
      // place 3 in the south, the enemies' spawns 1 and 2 and their squads 4
      // and 5 in the north and east, the boss at 6 and the enemies' goal 7.
      {49,
       Kind::Stands,
       {{0, 0, -50}, {0, 0, 52}, {50, 0, 0}, {0, 0, -32}, {0, 0, 26}, {24, 0, 0}, {0, 0, 40}, {0, 0, -14}, {-6, 0, -50}}},
      // The escort's point and the player's start (drama 43).
      {53, Kind::Stands, {{40, 0, 0}, {-40, 0, 0}}},
      // The escort on point 0 and stands, one of which counts (drama 44).
      {54, Kind::Stands, {{0, 0, 38}, {34, 0, 0}, {-30, 0, 0}, {0, 0, -44}}},
      // Way points (drama 45); the road boss's yard at point 0 (drama 48).
      {55, Kind::Stands, {{0, 0, 34}, {-38, 0, 0}, {40, 0, 0}}},
      // The helicopter over point 0, six squads on points 1 to 6 (drama 50).
      {60,
       Kind::Stands,
       {{0, 0, 0}, {20, 0, 0}, {45, 0, 0}, {0, 0, 22}, {0, 0, 48}, {-30, 0, 0}, {0, 0, -36}}},
      // The side-gun helicopter over point 0, spawners on 1 to 3 and the
      // crowd's field on 4 (drama 51).
      {61, Kind::Stands, {{0, 0, 0}, {50, 0, 0}, {-50, 0, 0}, {0, 0, 50}, {0, 0, -30}}},
      // The escort's point and the player's start (drama 52).
      {62, Kind::Stands, {{-44, 0, 0}, {40, 0, 0}}},
      // The last fight (drama 54): the allies' squads and spawns 0 to 2 in
      // the south, the enemies' 3 to 5 in the north, the boss at 8 facing 7,
      // the allies' chasers' spawns 9 and 10; 6 is spare.
      {64,
       Kind::Stands,
       {{-20, 0, 0}, {0, 0, -30}, {20, 0, 0}, {0, 0, 20}, {-40, 0, 0}, {40, 0, 0}, {0, 0, -55}, {0, 0, 30},
        {0, 0, 50}, {0, 0, -45}, {-50, 0, 0}}},
  };
  return layouts;
}

}  // namespace

void RegisterStoryMissionPointsLate() {
  for (const Layout& l : Layouts())
    platform::Assets::RegisterTemplate(PathOf(l.n), [l](SceneObject& r) { BuildPoints(r, l.n, l.at, l.kind); });
  // Drama 31's pick-up mission.
  platform::Assets::RegisterTemplate(PathOf(41), [](SceneObject& r) { BuildPickUp(r, 41); });
}

}  // namespace content
