#include "shooter/scenarios/StoryMissionPointsLate.h"

#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/scenarios/StoryMissionPoints.h"
#include "shooter/scenarios/StoryStageBuilder.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Points on the two crossing roads of every stage ground.
Vec3 East(float d) { return {d, 0, 0}; }
Vec3 West(float d) { return {-d, 0, 0}; }
Vec3 North(float d) { return {0, 0, d}; }
Vec3 South(float d) { return {0, 0, -d}; }

// A walking pick-up mission: its point builder spreads copies of one point
// over the map's generation boxes and holds them as the mission's points.
void BuildPickUp(SceneObject& root, int number) {
  BuildStoryMissionPoint(root, number, {.points = {East(30)}, .dummies = 0});
  auto* mp = root.Get<game::MissionPointScript>();
  auto& builder = root.Add<game::RandomMissionScript>();
  builder.mission = *mp;
  builder.BoxPoint_Walk = mp->triggerPoint[0];
  mp->triggerPoint.clear();
  mp->ArrowTarget.clear();
}

}  // namespace

void RegisterStoryMissionPointsLate() {
  // Stands, one of which counts (drama 25).
  RegisterStoryMissionPoint(35, {.points = {East(25), North(30), West(35), South(25), East(45)}});
  // A checkpoint chain by car (drama 29).
  RegisterStoryMissionPoint(39, {.points = {East(22), North(36), West(42)}, .checkpoints = true});
  // The escort's point 0 and the player's start 1 (dramas 30, 43, 52).
  RegisterStoryMissionPoint(40, {.points = {North(42), South(42)}});
  RegisterStoryMissionPoint(53, {.points = {East(40), West(40)}});
  RegisterStoryMissionPoint(62, {.points = {West(44), East(40)}});
  // Drama 31's pick-up points.
  platform::Assets::RegisterTemplate(game::StoryStageBuilder::MissionPointPath(41),
                                     [](SceneObject& root) { BuildPickUp(root, 41); });
  // A checkpoint chain by car from dummy 0 of the first point (drama 37).
  RegisterStoryMissionPoint(47, {.points = {West(24), South(38), East(44), North(30)}, .checkpoints = true});
  // The first boss fight (drama 39): the allies' spawns 0 and 8 and the
  // player's place 3 in the south, the enemies' spawns 1 and 2 and their
  // squads 4 and 5 in the north and east, the boss at 6, the enemies' goal 7.
  RegisterStoryMissionPoint(49, {.points = {South(50), North(52), East(50), South(32), North(26), East(24), North(40),
                                            South(14), {-6, 0, -50}}});
  // The escort on point 0 and stands, one of which counts (drama 44).
  RegisterStoryMissionPoint(54, {.points = {North(38), East(34), West(30), South(44)}});
  // Way points (drama 45); the fortress's yard on point 0, the player on its
  // dummy 0 (drama 48).
  RegisterStoryMissionPoint(55, {.points = {North(34), West(38), East(40)}});
  // The helicopter over point 0, six squads on points 1 to 6 (drama 50).
  RegisterStoryMissionPoint(60, {.points = {{0, 0, 0}, East(20), East(45), North(22), North(48), West(30), South(36)}});
  // The side-gun helicopter over point 0, spawners on 1 to 3 and the
  // crowd's field on 4, inside its spawn box (drama 51).
  RegisterStoryMissionPoint(61, {.points = {{0, 0, 0}, East(50), West(50), North(50), South(30)}});
  // The last fight (drama 54): the allies' squads and spawns 0 to 2 in the
  // west and south, the enemies' 3 to 5 in the north, west and east, the
  // boss at 8 facing 7, the allies' chasers' spawns 9 and 10; 6 is spare.
  RegisterStoryMissionPoint(64, {.points = {West(20), South(30), East(20), North(20), West(40), East(40), South(55),
                                            North(30), North(50), South(45), West(50)}});
}

}  // namespace content
