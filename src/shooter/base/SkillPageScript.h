#pragma once
// The skill tree: five pages (general and one per weapon class) of skills
// raised with the points of the player's levels, one level per point up to 10,
// and a reset that gives every point back for 5 gems.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "shooter/base/SkillIconInfo.h"

namespace game {

class UserSetting;

class SkillPageScript : public platform::Component {
 public:
  static constexpr int32_t kBalls = 15;
  static constexpr int32_t kMaxSkillLv = 10;
  static constexpr int32_t kResetGems = 5;
  static constexpr int32_t kNoPointText = 15000046;
  static constexpr int32_t kMaxLvText = 15000045;
  static constexpr int32_t kNothingSpentText = 15000048;
  static constexpr int32_t kFewGemsText = 15000047;

  inline static platform::Ref<SkillPageScript> instance;
  static platform::Ref<SkillPageScript> GetInstance() { return instance; }
  void OnCreate() override {
    instance = *this;
    init();
  }

  platform::Ref<platform::SceneObject> SkillBall_pf;
  platform::Ref<platform::SceneObject> SkillBall_parent;
  platform::Ref<platform::UiRect> Ring;
  std::vector<platform::Ref<SpriteChooser>> PageBtn;
  platform::Ref<platform::GridLayout> SkillTreeLayout;
  platform::Ref<platform::Label> SkillInfo_Name;
  platform::Ref<platform::Image> SkillInfo_Icon;
  platform::Ref<platform::Label> SkillInfo_Lv, SkillInfo_Des, SkillInfo_Cost, SkillInfo_SkillPoint;
  std::vector<std::shared_ptr<UserSetting>> skill_HG_list, skill_SMG_list, skill_SNI_list, skill_SG_list,
      skill_ETC_list;
  std::vector<platform::Ref<SkillIconInfo>> ball_List;
  std::shared_ptr<UserSetting> casheSkill;
  bool isInited = false;
  int32_t selectedId = -1;
  int32_t page_id = 0;
  platform::Ref<SkillIconInfo> lastPicked;
  // The refusal text last flown (0 for none), for the screens' own checks.
  int32_t lastFlyText = 0;

  void init();
  void Setup(int32_t page);
  void PressPage(int32_t id);
  void dataInput();
  void lightPageBtn(int32_t id);
  void Select(int32_t id);
  void Select(int32_t id, std::shared_ptr<UserSetting> us);
  void deSelect();
  void dataInput_Info(const std::shared_ptr<UserSetting>& us);
  void setSkillPoint();
  // The page ring stands on the selected ball.
  void moveRingToSelect();
  void PressUpgrade();
  void PressReset();
  void SwitchRing(bool b) {
    if (auto* r = Ring.get()) r->object().SetActive(b);
  }
  void Opening() {}
  void Closing() {}
  void Exit() {}

  void getSkillData();
  void makeSkillBall();
  void setSkillTree();
  void setAllSkillBall();
  const std::vector<std::shared_ptr<UserSetting>>& PageList() const;

 private:
  void FlyText(int32_t id);
  void Rebuild();
};

}  // namespace game
