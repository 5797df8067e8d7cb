#pragma once
// One ball of the skill tree: the skill's icon, level and lock cover, its
// selection ring (turning while shown) and the link line drawn with it.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class UserSetting;

class SkillIconInfo : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Scaler;
  platform::Ref<platform::Image> Icon;
  platform::Ref<platform::SceneObject> UnlockMask;
  platform::Ref<platform::Label> des;
  platform::Ref<platform::SceneObject> LinkLine;
  platform::Ref<platform::SceneObject> Ring;
  std::shared_ptr<UserSetting> casheSetting;
  int32_t Id = 0;

  void Setup(int32_t id, std::shared_ptr<UserSetting> us);
  void dataInput(const UserSetting& us);
  void PressThis();
  void SwitchRing(bool b) { Show(Ring, b); }
  void SwitchLinkLine(bool b) { Show(LinkLine, b); }
  void Off() { Show(Scaler, false); }
  void Select() { SwitchRing(true); }
  void DeSelect() { SwitchRing(false); }
  const std::shared_ptr<UserSetting>& GetSkill() const { return casheSetting; }
  bool RingShown() const { return Ring && Ring->activeSelf(); }
  void OnUpdate() override;
  void Opening() {}
  void Closing() {}
  void Exit() {}

 private:
  static void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (auto* p = o.get()) p->SetActive(on);
  }
};

}  // namespace game
