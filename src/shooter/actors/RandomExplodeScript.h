#pragma once
// Sets off explosions at random points of a box for a while: a number of
// them, or for a duration, one every `Interval` seconds.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class BoxCollider;
class ParticleEmitter;
}  // namespace platform

namespace game {

class RandomExplodeScript : public platform::Component {
 public:
  platform::Ref<platform::ParticleEmitter> Explode_pf;
  std::vector<platform::Ref<platform::ParticleEmitter>> ExplodeList;
  platform::Ref<platform::BoxCollider> RandomArea;
  float Duration = -1;
  int32_t NumberOfTime = -1;
  float Interval = 0.5f;
  bool isLooping = false;
  platform::Vec3 Scale{0.6f, 0.6f, 0.6f};
  bool isStart = false;
  float timerWhole = 0;
  int32_t happenTimes = 0;
  float timerPer = 0;

  void OnUpdate() override {
    if (isStart) Timer();
  }
  void Play();
  void Setup_Time(float duration, float interval, bool looping);
  void Setup_Number(int32_t count, float interval, bool looping);
  void Resume() { isStart = true; }
  void Stop() { isStart = false; }
  void Timer();
  void MakeAExplode();
  platform::Vec3 GetRanDomPoint() const;
};

}  // namespace game
