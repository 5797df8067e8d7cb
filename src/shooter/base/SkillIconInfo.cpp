/*
 * Draws one skill on its ball and reports presses to the skill page. Setup resets the ring and
 * link line before filling in the skill, so a caller that wants either must switch it on
 * afterwards.
 */
#include "shooter/base/SkillIconInfo.h"

#include "data/UserSetting.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Time.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/SkillPageScript.h"

namespace game {

void SkillIconInfo::Setup(int32_t id, std::shared_ptr<UserSetting> us) {
  SwitchRing(false);
  Show(Scaler, true);
  SwitchLinkLine(false);
  casheSetting = std::move(us);
  Id = id;
  if (casheSetting) dataInput(*casheSetting);
}

void SkillIconInfo::dataInput(const UserSetting& us) {
  if (auto* icon = Icon.get()) {
    if (auto* db = SpriteDataBase::GetInstance().get()) icon->SetSprite(db->GetSkillIcon(us));
  }
  if (auto* t = des.get()) t->SetText(platform::TextFormat::Format("{0}", {static_cast<int32_t>(us.getDoubleValue())}));
  // The cover stays on while the two levels are equal: with an unlock level of 5, a level 5 player
  // still sees it and a level 6 player does not.
  Show(UnlockMask, StaticHelper::GetUserProfile()->getUserLevel() <= VelkFormula::GetSKillUnlockLv(us));
}

void SkillIconInfo::PressThis() {
  if (auto* page = SkillPageScript::GetInstance().get()) page->Select(Id, casheSetting);
  // Select first turns off the ring of the last picked ball, which may be this one, so the ring is
  // lit after that call.
  SwitchRing(true);
}

void SkillIconInfo::OnUpdate() {
  platform::SceneObject* ring = Ring.get();
  if (!ring || !ring->activeInHierarchy()) return;
  platform::Vec3 e = ring->transform().localEulerAngles();
  // The ring turns by 10 degrees per second, so a frame of 0.1 seconds adds 1 degree.
  ring->transform().SetLocalEulerAngles({0, 0, e.z + 10.0f * platform::Time::delta});
}

}  // namespace game
