#pragma once
// The bullet factory of a play scene: copies its five templates and keeps a
// register of the live bullets and tracers. Nothing walks the lists.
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

  platform::Ref<platform::SceneObject> bullet_fake_pf;
  platform::Ref<platform::SceneObject> bullet_pf;
  platform::Ref<platform::SceneObject> bullet_enemy_pf;
  platform::Ref<platform::SceneObject> bullet_CannonBall_pf;
  platform::Ref<platform::SceneObject> bullet_Rocket_pf;
  std::vector<platform::Ref<Bullet_Fake>> BulletList_Fake;
  std::vector<platform::Ref<Bullet_Self>> BulletList;
  std::vector<platform::Ref<Bullet_Self>> BulletList_Enemy;
  std::vector<platform::Ref<Bullet_Self>> BulletList_Friend;

  Bullet_Self& MakeABullet() { return Make(bullet_pf, "Bullet", BulletList); }
  Bullet_Self& MakeEnemyBullet() { return Make(bullet_enemy_pf, "EnemyBullet", BulletList_Enemy); }
  Bullet_Self& MakeCannonBallBullet() { return Make(bullet_CannonBall_pf, "CannonBall", BulletList); }
  Bullet_Self& MakeRocketBullet() { return Make(bullet_Rocket_pf, "Rocket", BulletList); }
  Bullet_Fake& MakeFakeBullet();

  void RemoveABullet(const Bullet_Self& b) { Remove(BulletList, b); }
  void RemoveEnemyBullet(const Bullet_Self& b) { Remove(BulletList_Enemy, b); }
  void RemoveCannonBallBullet(const Bullet_Self& b) { Remove(BulletList, b); }
  void RemoveRocketBullet(const Bullet_Self& b) { Remove(BulletList, b); }
  void RemoveFakeBullet(const Bullet_Fake& f) { Remove(BulletList_Fake, f); }

 private:
  // A copy of the template under this object; a scene without the template
  // gets a bare bullet of that name (no model, no hit box).
  platform::SceneObject& Copy(const platform::Ref<platform::SceneObject>& tpl, const char* name);
  Bullet_Self& Make(const platform::Ref<platform::SceneObject>& tpl, const char* name,
                    std::vector<platform::Ref<Bullet_Self>>& list);
  template <typename T>
  static void Remove(std::vector<platform::Ref<T>>& list, const T& item) {
    std::erase_if(list, [&item](const platform::Ref<T>& r) { return r.get() == &item || !r.get(); });
  }
};

}  // namespace game
