/*
 * Builds bullets and tracers by cloning a template under the manager's own object, or from a bare
 * object when the template is absent. Each new one is put in its list before it is switched on.
 */
#include "shooter/actors/Bullet_Manager.h"

namespace game {

platform::SceneObject& Bullet_Manager::Copy(const platform::Ref<platform::SceneObject>& tpl, const char* name) {
  platform::SceneObject& copy =
      tpl.get() ? platform::Clone(*tpl, &transform()) : platform::SceneObject::Create(name, &transform());
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalScale({1, 1, 1});
  return copy;
}

Bullet_Self& Bullet_Manager::Make(const platform::Ref<platform::SceneObject>& tpl, const char* name,
                                  std::vector<platform::Ref<Bullet_Self>>& list) {
  platform::SceneObject& copy = Copy(tpl, name);
  Bullet_Self* b = copy.Get<Bullet_Self>();
  // A bare object, or a template without the component, gets one here, so the returned reference
  // has a real target.
  if (!b) b = &copy.Add<Bullet_Self>();
  list.emplace_back(b);
  copy.SetActive(true);
  return *b;
}

Bullet_Fake& Bullet_Manager::MakeFakeBullet() {
  platform::SceneObject& copy = Copy(bullet_fake_pf, "FakeBullet");
  Bullet_Fake* f = copy.Get<Bullet_Fake>();
  if (!f) f = &copy.Add<Bullet_Fake>();
  BulletList_Fake.emplace_back(f);
  copy.SetActive(true);
  return *f;
}

}  // namespace game
