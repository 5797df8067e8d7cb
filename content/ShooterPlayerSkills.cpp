// The stage player's skill tree: between stages, while its levels have left
// points to spend, it opens the tree by the room's skill button and raises
// the skills that carry a stage wall, one tap at a time: the wanted skill's
// page button, its ball, then the upgrade, each looked at before the next.
#include "ShooterPlayer.h"

#include <memory>

#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/SkillIconInfo.h"
#include "shooter/base/SkillPageScript.h"

namespace content {

namespace {

using Skill = game::UserKey::Skill;

constexpr int32_t kGeneralGroup = 12;
// A weapon group's skills by their place in it (base + k).
constexpr int32_t kAmmo = 1, kDamage = 2, kCriticalRate = 3, kCriticalDamage = 4;
constexpr int32_t kGunClasses = 4;  // handguns to shotguns: the classes with a skill group

// The skill groups of the worn guns' classes (8 handguns to 11 shotguns).
bool WornGroup(int32_t group) {
  auto profile = game::StaticHelper::GetUserProfile();
  if (!profile) return false;
  const auto& slots = *profile->getUserEquiped();
  for (int32_t slot : {1, 2}) {
    auto it = slots.find(slot);
    if (it == slots.end() || !it->second) continue;
    const int32_t type = it->second->getGunType();
    if (type >= 0 && type < kGunClasses && group == 8 + type) return true;
  }
  return false;
}

// The page that shows a skill: 0 the general one, 1 to 4 the gun classes.
int32_t PageOf(int32_t id) {
  const int32_t group = id / 100;
  return group == kGeneralGroup ? 0 : group - 7;
}

bool Live(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

int32_t ShooterPlayer::SkillRank(int32_t id) {
  const int32_t group = id / 100, skill = id % 100;
  if (skill == 0) return -1;  // a group's own row, never on the tree
  if (group == kGeneralGroup) {
    if (id == static_cast<int32_t>(Skill::Skill_ETC_AMMO_SAVE)) return 1;
    if (id == static_cast<int32_t>(Skill::Skill_ETC_HEALTH)) return 4;
    // The close-combat weapon is never the player's choice.
    if (id >= static_cast<int32_t>(Skill::Skill_ETC_CQB_DMG)) return -1;
    return 6;
  }
  if (!WornGroup(group)) return -1;
  switch (skill) {
    case kDamage: return 0;
    case kAmmo: return 2;
    case kCriticalRate: return 3;
    case kCriticalDamage: return 5;
    default: return 6;
  }
}

std::shared_ptr<game::UserSetting> ShooterPlayer::WantedSkill() {
  auto profile = game::StaticHelper::GetUserProfile();
  if (!profile) return nullptr;
  // The profile's own rows (the page holds the same ones once it is open).
  std::shared_ptr<game::UserSetting> want;
  int32_t wantRank = 0;
  for (const auto& [id, row] : *profile->getUserSettingMap()) {
    if (!row || id < game::UserKey::Skill_HG_ID || id > game::UserKey::Skill::Skill_ETC_ID + 98) continue;
    if (row->getDoubleValue() >= game::SkillPageScript::kMaxSkillLv) continue;
    const int32_t rank = SkillRank(id);
    if (rank < 0) continue;
    // The best rank; within it the lowest level, so two worn classes rise together.
    if (!want || rank < wantRank || (rank == wantRank && row->getDoubleValue() < want->getDoubleValue())) {
      want = row;
      wantRank = rank;
    }
  }
  return want;
}

bool ShooterPlayer::RespecWanted() {
  auto profile = game::StaticHelper::GetUserProfile();
  if (!profile || SpareGems() < game::SkillPageScript::kResetGems) return false;
  double unwanted = 0;
  for (const auto& [id, row] : *profile->getUserSettingMap())
    if (row && id >= game::UserKey::Skill_HG_ID && id <= game::UserKey::Skill::Skill_ETC_ID + 98 && id % 100 != 0 &&
        SkillRank(id) < 0)
      unwanted += row->getDoubleValue();
  return unwanted >= kRespecLevels;
}

bool ShooterPlayer::SkillsDue() const {
  if (skillsGivenUp_ || !TutorGunsDone()) return false;
  return RespecWanted() || (game::VelkFormula::GetSKilPointLeft() >= 1 && WantedSkill() != nullptr);
}

bool ShooterPlayer::InSkills() {
  auto* room = game::RealRoomScript::GetInstance().get();
  auto* page = room ? room->skillPageScript.get() : nullptr;
  const bool open = page && Live(&page->object());
  const double waitedFor = Now() - skillTapAt_;
  auto giveUp = [this](const std::string& why) {
    platform::Log::Warning("ShooterPlayer: " + why + "; the skill points are left for this run");
    skillsGivenUp_ = true;
  };
  auto tapped = [this](SkillTap tap) {
    skillTap_ = tap;
    skillTapAt_ = Now();
  };
  if (!room) return true;
  if (!open) {
    if (skillTap_ == SkillTap::Close) return true;
    if (skillTap_ == SkillTap::Open && hands_.Tap(Child(room->OverLookUI.get(), "SkillBtn"))) {
      ++skillPageVisits_;
      tapped(SkillTap::Page);
    } else if (waitedFor > kPageWait) {
      giveUp("the skill tree does not open (" + Over(Child(room->OverLookUI.get(), "SkillBtn")) + ")");
      return true;
    }
    return false;
  }
  platform::SceneObject* pageObject = &page->object();
  auto close = [&] {
    if (hands_.Tap(Child(pageObject, "SkillClose"))) tapped(SkillTap::Close);
    else if (waitedFor > kPageWait) {
      giveUp("the skill tree's close cannot be tapped (" + Over(Child(pageObject, "SkillClose")) + ")");
      return true;
    }
    return false;
  };
  if (skillTap_ == SkillTap::Close) return close();
  // The last upgrade is looked at: the level rose, or the tree took no more.
  if (skillTap_ == SkillTap::Upgrade) {
    if (page->casheSkill && page->casheSkill->getDoubleValue() > skillLevelBefore_) {
      ++skillLevelsBought_;
      skillTap_ = SkillTap::Page;
    } else if (waitedFor > kPageWait) {
      giveUp("the skill tree's upgrade raised nothing");
      return close();
    } else {
      return false;
    }
  }
  // Points in a class no longer worn are taken back first.
  if (skillTap_ == SkillTap::Reset) {
    if (game::VelkFormula::GetSKilPointLeft() > pointsBeforeReset_) {
      ++skillResets_;
      skillTap_ = SkillTap::Page;
    } else if (waitedFor > kPageWait) {
      giveUp("the skill tree's reset gave nothing back");
      return close();
    } else {
      return false;
    }
  }
  if (RespecWanted()) {
    if (hands_.Tap(Child(pageObject, "Panel/ResetBtn"))) {
      pointsBeforeReset_ = game::VelkFormula::GetSKilPointLeft();
      tapped(SkillTap::Reset);
    } else if (waitedFor > kPageWait) {
      giveUp("the skill tree's reset cannot be tapped");
      return close();
    }
    return false;
  }
  auto want = game::VelkFormula::GetSKilPointLeft() >= 1 ? WantedSkill() : nullptr;
  if (!want) return close();
  const int32_t onPage = PageOf(want->getIntValue());
  if (page->page_id != onPage) {
    if (hands_.Tap(Child(pageObject, "Panel/PageBtn_" + std::to_string(onPage)))) {
      tapped(SkillTap::Page);
    } else if (waitedFor > kPageWait) {
      giveUp("the skill tree's page button " + std::to_string(onPage) + " cannot be tapped");
      return close();
    }
    return false;
  }
  if (page->casheSkill == nullptr || page->casheSkill->getIntValue() != want->getIntValue()) {
    game::SkillIconInfo* pick = nullptr;
    for (auto& ref : page->ball_List) {
      game::SkillIconInfo* ball = ref.get();
      if (ball && Live(&ball->object()) && Live(ball->Scaler.get()) && ball->casheSetting &&
          ball->casheSetting->getIntValue() == want->getIntValue())
        pick = ball;
    }
    if (pick && hands_.Tap(&pick->object())) {
      tapped(SkillTap::Ball);
    } else if (waitedFor > kPageWait) {
      giveUp("the skill " + std::to_string(want->getIntValue()) + " shows no ball to tap");
      return close();
    }
    return false;
  }
  if (hands_.Tap(Child(pageObject, "Panel/UpgradeBtn"))) {
    skillLevelBefore_ = page->casheSkill->getDoubleValue();
    tapped(SkillTap::Upgrade);
  } else if (waitedFor > kPageWait) {
    giveUp("the skill tree's upgrade cannot be tapped");
    return close();
  }
  return false;
}

}  // namespace content
