/*
 * Passes stage events and switches on to the trigger points, addressed either by index or all
 * together, and keeps the count of finished ones for the goal display. Calls by index go through
 * Point, so an id outside the list or an empty reference is quietly ignored. StartGame has to run
 * before progress is added, since it resets the count.
 */
#include "shooter/actors/MissionPointScript.h"

#include "shooter/actors/MoiveScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace game {

TriggerPointScript* MissionPointScript::Point(int32_t id) const {
  if (id < 0 || id >= GetPointLength()) return nullptr;
  return triggerPoint[static_cast<size_t>(id)].get();
}

void MissionPointScript::StartGame() {
  subTarget = 0;
  // Adding 0 changes no count but makes the stage frame show the full number of points.
  addSubProgress(0);
  if (auto* first = Point(0)) first->SpwanReadyNPC();
  for (auto& t : triggerPoint)
    if (auto* p = t.get()) p->StartGame();
  if (auto* m = moive.get()) m->stage = 0;
}

void MissionPointScript::EndGame() {
  for (auto& t : triggerPoint)
    if (auto* p = t.get()) p->EndGame();
}

void MissionPointScript::addSubProgress(int32_t i) {
  subTarget += i;
  // The frame is given what is left: with 5 points and subTarget at 2 it gets 3.
  if (auto* frame = StageDramaScript::GetInstance().get()) frame->SetUpSubTarget(GetPointLength() - subTarget);
}

void MissionPointScript::InputNpc(int32_t id, const std::vector<platform::Ref<NPCScript>>& npc, bool active) {
  if (auto* p = Point(id)) p->InputNPC(npc, active);
}

void MissionPointScript::SetLastPoint_Shop(int32_t id) {
  if (auto* p = Point(id)) p->isLastPoint = true;
}

void MissionPointScript::SetLastPoint_Car(int32_t id) {
  if (auto* p = Point(id)) p->isLastPoint = true;
}

void MissionPointScript::SetAllSquareWall(bool b) {
  for (auto& t : triggerPoint)
    if (auto* p = t.get()) p->SwitchWallSquare(b);
}

void MissionPointScript::SetSquareWall(int32_t id, bool b) {
  if (auto* p = Point(id)) p->SwitchWallSquare(b);
}

void MissionPointScript::SwitcheAllNpc(bool b) {
  for (auto& t : triggerPoint)
    if (auto* p = t.get()) p->SwitchAllNpc(b);
}

platform::SceneObject* MissionPointScript::GetClosestPoint(platform::Vec3 position) const {
  if (ArrowTarget.empty()) return nullptr;
  auto* first = ArrowTarget[0].get();
  // The fallback is taken whether or not the first target is alive, so the arrow still has
  // something to point at when no target is live or within 9999 units.
  platform::SceneObject* best = first ? &first->object() : nullptr;
  float bestDist = 9999.0f;
  for (auto& t : ArrowTarget) {
    auto* p = t.get();
    if (!p || !p->isAlive) continue;
    float d = platform::Vec3::Distance(p->transform().position(), position);
    if (d < bestDist) {
      bestDist = d;
      best = &p->object();
    }
  }
  return best;
}

}  // namespace game
