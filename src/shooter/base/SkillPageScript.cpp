/*
 * Shows the player's skills as a tree of reusable balls and spends or refunds points on them. The
 * balls are made once; a page change only lays them out again from the list that page_id picks.
 * Rebuild redraws grid, balls and points from the profile, and the Select overloads keep the
 * chosen skill in casheSkill, which the info panel and PressUpgrade work on. A press on a ball
 * comes back here through the static instance, so the page opened last receives it.
 */
#include "shooter/base/SkillPageScript.h"

#include <cmath>
#include <string>

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/run/BattleUIManager.h"

namespace game {
namespace {

// First id of each group, in the same order as the lists in getSkillData. A group reads at most
// 100 ids from its base, so the first covers 800 to 899.
constexpr int32_t kGroupBase[5] = {800, 900, 1000, 1100, 1200};  // HG, SMG, SNI, SG, ETC
constexpr int32_t kLastSkillId = 1298;

// Searching resumes behind the inserted text, so a replacement that itself contains the searched
// text is not expanded again and the loop ends.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Puts entry index of the page's skill list on ball number ball, with its link line shown or not.
// Both numbers count from 0.
struct Place {
  int32_t ball;
  int32_t index;
  bool link;
};
// Ball 4 is absent and therefore stays off. List entry 0 has no place here or in the general
// table.
constexpr Place kWeaponPage[] = {{0, 1, false}, {1, 2, true}, {2, 3, true}, {3, 4, false},
                                 {5, 5, true},  {6, 6, true}, {7, 7, false}};
// Balls 3, 4 and 14 are absent and stay off, while list entries 1 to 12 each appear once.
constexpr Place kGeneralPage[] = {{0, 3, true},   {1, 4, false},  {2, 9, false}, {5, 7, true},
                                  {6, 8, false},  {7, 10, true},  {8, 11, true}, {9, 12, false},
                                  {10, 5, true},  {11, 6, false}, {12, 1, false}, {13, 2, false}};

}  // namespace

// The guard keeps a second call from adding another set of balls to ball_List.
void SkillPageScript::init() {
  if (isInited) return;
  isInited = true;
  getSkillData();
  makeSkillBall();
  SwitchRing(false);
}

// The lists share the profile's own setting records instead of copying them, so levels cleared by
// PressReset show at the next Rebuild.
void SkillPageScript::getSkillData() {
  std::vector<std::shared_ptr<UserSetting>>* lists[5] = {&skill_HG_list, &skill_SMG_list, &skill_SNI_list,
                                                          &skill_SG_list, &skill_ETC_list};
  auto held = StaticHelper::GetUserProfile();
  if (!held) return;
  const auto& settings = *held->getUserSettingMap();
  for (int32_t g = 0; g < 5; ++g) {
    lists[g]->clear();
    for (int32_t id = kGroupBase[g]; id < kGroupBase[g] + 100; ++id) {
      auto it = settings.find(id);
      // The first missing id ends the group: without 803, a record 804 would not be read. The
      // place tables rely on list positions matching the offset from the group's base.
      if (it == settings.end()) break;
      lists[g]->push_back(it->second);
    }
  }
}

void SkillPageScript::makeSkillBall() {
  platform::SceneObject* tpl = SkillBall_pf.get();
  if (!tpl) {
    platform::Log::Error("SkillPageScript: no skill ball template");
    return;
  }
  tpl->SetActive(true);
  platform::Transform* parent = SkillBall_parent ? &SkillBall_parent->transform() : nullptr;
  for (int32_t i = 0; i < kBalls; ++i) {
    platform::SceneObject& ball = platform::Clone(*tpl, parent);
    ball.transform().SetLocalScale({1, 1, 1});
    ball_List.push_back(platform::Ref<SkillIconInfo>(ball.Get<SkillIconInfo>()));
  }
  tpl->SetActive(false);
}

// Pages 1 to 4 are the weapon lists; 0 and every other number fall back to the general list.
const std::vector<std::shared_ptr<UserSetting>>& SkillPageScript::PageList() const {
  switch (page_id) {
    case 1: return skill_HG_list;
    case 2: return skill_SMG_list;
    case 3: return skill_SNI_list;
    case 4: return skill_SG_list;
    default: return skill_ETC_list;
  }
}

// Weapon pages use four columns and the first eight balls; the general page uses five columns and
// all of them.
void SkillPageScript::setSkillTree() {
  bool weapons = page_id >= 1 && page_id <= 4;
  if (auto* grid = SkillTreeLayout.get()) {
    grid->SetColumnCount(weapons ? 4 : 5);
    grid->SetCellSize(weapons ? platform::Vec2{175, 140} : platform::Vec2{140, 140});
  }
  for (size_t i = 0; i < ball_List.size(); ++i) {
    if (auto* b = ball_List[i].get()) b->object().SetActive(!weapons || i < 8);
  }
}

// Everything is switched off first, so a ball that the current page's table leaves out shows
// nothing from the page before.
void SkillPageScript::setAllSkillBall() {
  for (auto& ref : ball_List) {
    if (auto* b = ref.get()) {
      b->Off();
      b->SwitchLinkLine(false);
    }
  }
  const auto& list = PageList();
  bool weapons = page_id >= 1 && page_id <= 4;
  auto place = [&](const Place& p) {
    // Entries past the end of a short list are skipped: with five skills, a weapon page fills only
    // balls 0 to 3.
    if (p.ball >= static_cast<int32_t>(ball_List.size()) || p.index >= static_cast<int32_t>(list.size())) return;
    if (auto* b = ball_List[p.ball].get()) {
      b->Setup(p.ball, list[p.index]);
      // This must follow Setup, which switches the link line off.
      b->SwitchLinkLine(p.link);
    }
  };
  if (weapons) {
    for (const Place& p : kWeaponPage) place(p);
  } else {
    for (const Place& p : kGeneralPage) place(p);
  }
}

// Setting up the balls also turns their rings off, which is why Setup and PressPage select a ball
// after this. page_id must already be set, since the grid and the list both depend on it.
void SkillPageScript::Rebuild() {
  setSkillTree();
  setAllSkillBall();
  setSkillPoint();
}

void SkillPageScript::Setup(int32_t page) {
  // The town's map screen and the base room may each hold a tree: the one
  // opened last is the one its balls select on.
  instance = *this;
  page_id = page;
  Rebuild();
  lightPageBtn(page);
  Select(0);
}

void SkillPageScript::PressPage(int32_t id) {
  page_id = id;
  lightPageBtn(id);
  Rebuild();
  Select(0);
}

void SkillPageScript::dataInput() { Rebuild(); }

void SkillPageScript::lightPageBtn(int32_t id) {
  for (size_t i = 0; i < PageBtn.size(); ++i) {
    if (auto* b = PageBtn[i].get()) b->ChangeSprite(static_cast<int32_t>(i) == id ? 1 : 0);
  }
}

void SkillPageScript::deSelect() {
  if (auto* b = lastPicked.get()) b->SwitchRing(false);
}

// Selects by ball number and takes the skill from the ball. With a number outside the balls the
// old ring goes off and selectedId changes, but the info panel keeps the previous skill.
void SkillPageScript::Select(int32_t id) {
  deSelect();
  selectedId = id;
  if (id < 0 || id >= static_cast<int32_t>(ball_List.size()) || !ball_List[id]) return;
  SkillIconInfo& ball = *ball_List[id];
  casheSkill = ball.casheSetting;
  ball.SwitchRing(true);
  lastPicked = ball_List[id];
  dataInput_Info(casheSkill);
}

// Used by a pressed ball, which hands over its own skill and lights its own ring once this
// returns.
void SkillPageScript::Select(int32_t id, std::shared_ptr<UserSetting> us) {
  deSelect();
  casheSkill = std::move(us);
  selectedId = id;
  if (id >= 0 && id < static_cast<int32_t>(ball_List.size())) lastPicked = ball_List[id];
  dataInput_Info(casheSkill);
}

void SkillPageScript::dataInput_Info(const std::shared_ptr<UserSetting>& us) {
  if (!us) return;
  if (auto* t = SkillInfo_Name.get()) t->SetText(GameText::GetSkillName(*us));
  float v = VelkFormula::GetSKillFactor(*us);
  // Factors below 1 are shown as percentages and larger ones as they are, both cut to whole
  // numbers: 0.25 becomes 25 and 3.7 becomes 3.
  auto shown = static_cast<int32_t>(std::trunc(v < 1.0f ? v * 100.0f : v));
  if (auto* t = SkillInfo_Des.get()) {
    std::string des = ReplaceAll(GameText::GetSkillDes(*us), "<value>", std::to_string(shown));
    t->SetText(ReplaceAll(std::move(des), "<weapon>", GameText::GetGunTypeNameBySkillId(*us)));
  }
  if (auto* icon = SkillInfo_Icon.get()) {
    if (auto* db = SpriteDataBase::GetInstance().get()) icon->SetSprite(db->GetSkillIcon(*us));
  }
  if (auto* t = SkillInfo_Lv.get()) t->SetText("LV " + std::to_string(static_cast<int32_t>(us->getDoubleValue())));
  if (auto* t = SkillInfo_Cost.get()) t->SetText("1 " + GameText::LangMap(15000035));
  moveRingToSelect();
}

void SkillPageScript::moveRingToSelect() {
  if (auto* ring = Ring.get()) {
    if (auto* ball = lastPicked.get()) ring->transform().SetPosition(ball->transform().position());
  }
}

void SkillPageScript::setSkillPoint() {
  if (auto* t = SkillInfo_SkillPoint.get()) {
    t->SetText(platform::TextFormat::Format("{0}", {VelkFormula::GetSKilPointLeft()}));
  }
}

void SkillPageScript::FlyText(int32_t id) {
  lastFlyText = id;
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->ShowFlyText(id, 1.5f);
}

// Raises the selected skill by one level. No point is subtracted here; Rebuild asks the rules
// again how many are left. The redraw at the end also runs after a refusal.
void SkillPageScript::PressUpgrade() {
  if (VelkFormula::GetSKilPointLeft() < 1) {
    FlyText(kNoPointText);
  } else if (casheSkill) {
    const auto& settings = *StaticHelper::GetUserProfile()->getUserSettingMap();
    auto it = settings.find(casheSkill->getIntValue());
    if (it != settings.end()) {
      // A skill at level 9 can still rise to 10, and at 10 only the refusal text is shown.
      if (it->second->getDoubleValue() < kMaxSkillLv) {
        StaticHelper::AddUserSettingDouble(it->first, 1.0);
      } else {
        FlyText(kMaxLvText);
      }
    }
  }
  Rebuild();
  dataInput_Info(casheSkill);
}

void SkillPageScript::PressReset() {
  UserProfile& up = *StaticHelper::GetUserProfile();
  // A player has level minus 1 points in total. At level 8, 7 points left means nothing was spent
  // and the reset is refused, while 6 left lets it go on.
  if (VelkFormula::GetSKilPointLeft() >= up.getUserLevel() - 1) {
    FlyText(kNothingSpentText);
    return;
  }
  if (up.getUserDiamond() <= kResetGems - 1) {
    FlyText(kFewGemsText);
    return;
  }
  // Clears every group, not just the page on show; ids without a record are passed over. The gems
  // are taken only after both refusals above have been ruled out.
  for (int32_t id = kGroupBase[0]; id <= kLastSkillId; ++id) {
    auto it = up.getUserSettingMap()->find(id);
    if (it != up.getUserSettingMap()->end()) it->second->setDoubleValue(0);
  }
  StaticHelper::AddDiamondValue(-kResetGems);
  Rebuild();
  dataInput_Info(casheSkill);
}

}  // namespace game
