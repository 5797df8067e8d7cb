#pragma once
// The runner's town scene with the scripted town player driven frame by
// frame: the town run's settings before the cover loads, a manual clock, and
// the player's summary read back by key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "GameSceneFixture.h"
#include "TownPlayer.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "data/UserSetting.h"
#include "platform/core/Scenes.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/town/CityMissionScript.h"

namespace testrun {

class TownSceneFixture : public GameSceneFixture {
 protected:
  void Configure() override {
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set("town", "true");
    platform::Clock::UseManual();
  }
  // What a test looks at after each frame the player played.
  virtual void Watch() {}
  void Played(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      town.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      town.AfterFrame();
      Watch();
    }
  }
  int64_t Line(const std::string& key) const {
    for (const auto& l : town.SummaryLines())
      if (l.key == key) return std::get<int64_t>(l.value);
    ADD_FAILURE() << "no summary line " << key;
    return -1;
  }
  // Past the story at `level`, no mission waiting in a town the level
  // opens: one waits in the last town, or the director would issue the
  // first two again. The profile, for the rest of a test's set-up before
  // the scene is loaded again.
  static std::shared_ptr<game::UserProfile> PastTheStory(int32_t level) {
    auto profile = game::StaticHelper::GetUserProfile();
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
    profile->setUserLevel(level);
    for (auto& [key, city] : *profile->getUserCityMap())
      if (city)
        for (auto& [slot, row] : *city->getMissionMap())
          if (row) row->setIntValue(-1);
    profile->getUserCityMap()->at(10)->getMissionMap()->at(0)->setIntValue(1);
    return profile;
  }
  // The town scene loaded again on the profile as it now stands.
  void Reload() {
    platform::Scenes::LoadNow(content::kGameScene);
    Frames(60);
  }
  // The first town's third boss waits at the first giver; the scene is
  // loaded again on the profile as it now stands, the log cleared, and the
  // player walks to the boss until the fight is on.
  void StartBossFight(game::CityMissionScript*& missions) {
    game::StaticHelper::GetUserProfile()->getUserCityMap()->at(1)->getMissionMap()->at(0)->setIntValue(10013);
    Reload();
    platform::Log::Clear();
    missions = game::CityMissionScript::GetInstance().get();
    ASSERT_NE(missions, nullptr);
    for (int i = 0; i < 60 && !missions->IsPlayingMission(); ++i) Played(1);
    ASSERT_TRUE(missions->IsPlayingMission());
    ASSERT_GT(missions->PlayingType(), 9999);
  }
  // The item worn in an equipment slot, or null.
  static std::shared_ptr<game::UserWeapon> Worn(int32_t slot) {
    const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
    auto it = worn.find(slot);
    return it == worn.end() ? nullptr : it->second;
  }
  // The town shop page when it is open, or null.
  static game::OneShopScript* OpenShop() {
    auto* hub = game::NewShopUIScript::GetInstance().get();
    auto* shop = hub ? hub->oneShop.get() : nullptr;
    return shop && shop->object().activeInHierarchy() ? shop : nullptr;
  }
  // Past the story, with the gun the weapon shop's tutorial hands over, and
  // one mission of this type waiting at the first town's giver (slot 0), the
  // only one anywhere; the town scene loaded again on it. The mission's id
  // (the first of that type below `to`), or -1 when the tables hold none of
  // that type there.
  int32_t MissionAtFirstGiver(int32_t type, int32_t level = 3, int32_t to = 60) {
    auto profile = game::StaticHelper::GetUserProfile();
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
    profile->setUserLevel(level);
    (*profile->getUserEquiped())[1] = profile->getUserWeaponMap()->at(1);
    int32_t id = -1;
    for (int32_t i = 6; i < to && id < 0; ++i)
      if (game::CityMissionScript::GetMissionTypeById(i) == type && game::CityMissionScript::GetMissionCityPosById(i) == 1)
        id = i;
    if (id < 0) return -1;
    for (auto& [key, city] : *profile->getUserCityMap())
      if (city)
        for (auto& [slot, row] : *city->getMissionMap())
          if (row) row->setIntValue(-1);
    profile->getUserCityMap()->at(1)->getMissionMap()->at(0)->setIntValue(id);
    platform::Scenes::LoadNow(content::kGameScene);
    Frames(60);
    return id;
  }
  // After MissionAtFirstGiver: the first town's second giver (slot 1) gets
  // the next normal mission there after `first`; the scene loaded again on
  // both, the log cleared. That mission's id, or -1 when none.
  int32_t MissionAtSecondGiver(int32_t first) {
    int32_t second = -1;
    for (int32_t i = first + 1; i < 80 && second < 0; ++i)
      if (game::CityMissionScript::GetMissionCityPosById(i) == 1 && game::CityMissionScript::GetMissionTypeById(i) < 10000)
        second = i;
    if (second < 0) return -1;
    game::StaticHelper::GetUserProfile()->getUserCityMap()->at(1)->getMissionMap()->at(1)->setIntValue(second);
    platform::Scenes::LoadNow(content::kGameScene);
    Frames(60);
    platform::Log::Clear();
    return second;
  }
  content::TownPlayer town;
};

}  // namespace testrun
