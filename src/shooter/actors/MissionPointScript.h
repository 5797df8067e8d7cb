#pragma once
// The layout of one stage's or town mission's goals: its trigger points in
// order, the ones the guide arrow may point at, and an optional scripted
// sequence. The stage frame (or the town director) holds, starts and ends it.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TriggerPointScript;
class NPCScript;
class MoiveScript;

class MissionPointScript : public platform::Component {
 public:
  std::vector<platform::Ref<TriggerPointScript>> triggerPoint;
  std::vector<platform::Ref<TriggerPointScript>> ArrowTarget;
  platform::Ref<MoiveScript> moive;
  int32_t subTarget = 0;

  void StartGame();
  void EndGame();
  void addSubProgress(int32_t i);
  int32_t GetPointLength() const { return static_cast<int32_t>(triggerPoint.size()); }
  void InputNpc(int32_t id, const std::vector<platform::Ref<NPCScript>>& npc, bool active);
  void SetLastPoint_Shop(int32_t id);
  void SetLastPoint_Car(int32_t id);
  void SetAllSquareWall(bool b);
  void SetSquareWall(int32_t id, bool b);
  void SwitcheAllNpc(bool b);
  // The nearest live arrow target, else the first; null without targets.
  platform::SceneObject* GetClosestPoint(platform::Vec3 position) const;

 private:
  TriggerPointScript* Point(int32_t id) const;
};

}  // namespace game
