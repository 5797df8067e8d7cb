#pragma once
// The bullet factory. For now the two kinds the player fires: a real bullet
// and its tracer, each a new active object under the manager, listed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/Bullet_Fake.h"
#include "shooter/actors/Bullet_Self.h"

namespace game {

class Bullet_Manager : public platform::Component {
 public:
  inline static platform::Ref<Bullet_Manager> instance;
  static platform::Ref<Bullet_Manager> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  std::vector<platform::Ref<Bullet_Self>> bulletList;
  std::vector<platform::Ref<Bullet_Fake>> fakeList;

  Bullet_Self& MakeABullet() {
    auto& b = platform::SceneObject::Create("Bullet", &object()).Add<Bullet_Self>();
    bulletList.emplace_back(b);
    return b;
  }
  std::vector<platform::Ref<Bullet_Self>> BulletList_Enemy;
  Bullet_Self& MakeEnemyBullet() {
    auto& b = platform::SceneObject::Create("EnemyBullet", &object()).Add<Bullet_Self>();
    BulletList_Enemy.emplace_back(b);
    return b;
  }
  Bullet_Self& MakeCannonBallBullet() {
    Bullet_Self& b = MakeABullet();
    b.object().SetName("CannonBall");
    return b;
  }
  Bullet_Self& MakeRocketBullet() {
    Bullet_Self& b = MakeABullet();
    b.object().SetName("Rocket");
    return b;
  }
  Bullet_Fake& MakeFakeBullet() {
    auto& f = platform::SceneObject::Create("FakeBullet", &object()).Add<Bullet_Fake>();
    fakeList.emplace_back(f);
    return f;
  }
};

}  // namespace game
