/*
 * Runs two countdowns while isStart is set, one spacing the explosions and one limiting the whole
 * run. Play copies Duration into its timer, so a setup call has to come before it.
 */
#include "shooter/actors/RandomExplodeScript.h"

#include "platform/base/Bounds.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

void RandomExplodeScript::Play() {
  happenTimes = 0;
  // With the timer at zero the first explosion comes on the next update, not one interval later.
  timerPer = 0;
  isStart = true;
  timerWhole = Duration;
}

void RandomExplodeScript::Setup_Time(float duration, float interval, bool looping) {
  Duration = duration;
  Interval = interval;
  NumberOfTime = -1;
  isLooping = looping;
}

void RandomExplodeScript::Setup_Number(int32_t count, float interval, bool looping) {
  Duration = -1;
  NumberOfTime = count;
  Interval = interval;
  isLooping = looping;
}

void RandomExplodeScript::Timer() {
  const float dt = platform::Time::delta;
  timerPer -= dt;
  if (timerPer <= 0) {
    MakeAExplode();
    ++happenTimes;
    // Time overrun is dropped, and a frame makes one explosion at most. With an interval of 0.5
    // and frames of 0.3 seconds, they come 0.6 seconds apart.
    timerPer = Interval;
    if (NumberOfTime != -1 && happenTimes >= NumberOfTime) isStart = false;
  }
  timerWhole -= dt;
  if (timerWhole <= 0) {
    if (isLooping) timerWhole = 999;
    else isStart = false;
  }
}

void RandomExplodeScript::MakeAExplode() {
  platform::ParticleEmitter* tpl = Explode_pf.get();
  if (!tpl) return;
  platform::SceneObject& copy = platform::Clone(tpl->object(), &transform());
  copy.transform().SetLocalScale(Scale);
  copy.transform().SetPosition(GetRanDomPoint());
  copy.SetActive(true);
  if (auto* p = copy.Get<platform::ParticleEmitter>()) p->Play();
}

platform::Vec3 RandomExplodeScript::GetRanDomPoint() const {
  const platform::BoxCollider* area = RandomArea.get();
  // Without a box, explosions happen at the object's own position.
  if (!area) return transform().position();
  const platform::Bounds b = area->bounds();
  const platform::Vec3 lo = b.min(), hi = b.max();
  const float x = platform::Random::FloatRange(lo.x, hi.x);
  const float y = platform::Random::FloatRange(lo.y, hi.y);
  const float z = platform::Random::FloatRange(lo.z, hi.z);
  return {x, y, z};
}

}  // namespace game
