/*
 * Flies a tracer straight along its own forward axis and removes it once its seconds or its metres
 * run out. A set-up call places it and chooses which of the two budgets counts. OnUpdate spends
 * both, and KillSelf takes the tracer off the manager's register before destroying the object.
 */
#include "shooter/actors/Bullet_Fake.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "shooter/actors/Bullet_Manager.h"

namespace game {

namespace {
constexpr float kUnlimited = 100000000.0f;
}

void Bullet_Fake::Setup_time(platform::Vec3 pos, platform::Vec3 euler, float speed, float life, float _damage,
                             float type) {
  transform().SetPosition(pos);
  transform().SetEulerAngles(euler);
  speedPerSecond = speed;
  lifeTime = life;
  meter = kUnlimited;
  isTime = true;
  isMeter = false;
  damage = _damage;
  bulletType = type;
  isFirstFrame = true;
}

void Bullet_Fake::Setup_Meter(platform::Vec3 pos, platform::Vec3 euler, float speed, float meters, float _damage,
                              float type) {
  transform().SetPosition(pos);
  transform().SetEulerAngles(euler);
  speedPerSecond = speed;
  meter = meters;
  lifeTime = kUnlimited;
  isTime = false;
  isMeter = true;
  damage = _damage;
  bulletType = type;
  isFirstFrame = true;
}

void Bullet_Fake::OnStart() {
  if (auto* tail = TheTail.get()) tail->Clear();
}

void Bullet_Fake::OnUpdate() {
  // Seen at its start point for one frame.
  if (isFirstFrame) {
    isFirstFrame = false;
    return;
  }
  const float step = speedPerSecond * platform::Time::delta;
  transform().SetPosition(transform().position() + transform().forward() * step);
  // At speed 60 and a 0.05 s frame the step is 3, so a meter of 5 goes to 2 and then to -1, and
  // the tracer ends on its second moving frame.
  meter -= step;
  lifeTime -= platform::Time::delta;
  if ((isTime && lifeTime < 0) || (isMeter && meter < 0)) KillSelf();
}

void Bullet_Fake::KillSelf() {
  if (isEnding) return;
  isEnding = true;
  if (auto* manager = Bullet_Manager::GetInstance().get()) manager->RemoveFakeBullet(*this);
  platform::Destroy(object());
}

void Bullet_Fake::OnDestroyed() {
  // Covers a destruction that did not come through KillSelf; after KillSelf the entry is already
  // gone.
  if (auto* manager = Bullet_Manager::GetInstance().get()) manager->RemoveFakeBullet(*this);
}

}  // namespace game
