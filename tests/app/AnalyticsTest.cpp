// Analytics events of the shooter world, the city world's silent hooks, and
// the achievement flags.
#include <memory>
#include <string>

#include "AppFixture.h"
#include "app/AchievementManager.h"
#include "app/AnalyticsManager.h"
#include "profile/StageAnalyticsManager.h"
#include "platform/core/SceneObject.h"
#include "profile/FPSData.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

// Calls the static event senders with hand-made profiles and weapons and reads back what reached
// the recording service, which the fixture replaces with an empty one before each test. Events
// pile up in analytics->events as a name plus an ordered list of key and value pairs, so a test
// that counts events clears the list between sends. The last test leaves the events aside and
// works on the achievement component and its settings directly.
class Analytics : public testing::AppTest {
 protected:
  // Sets the three fields the weapon events are checked on: the type picks the event and the key's
  // prefix, the id ends the key, and the level is sent as a value.
  static std::shared_ptr<UserWeapon> Weapon(int32_t id, int32_t type, int32_t level) {
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    w->setType(type);
    w->setLevel(level);
    return w;
  }
  // Folds an event into one comparable text, such as "Car_4002=2". An event that was not sent and
  // one that carries two pairs both give "", so either fails the comparison; events of other names
  // are passed over.
  std::string Only(const char* event) const {
    for (auto& [name, data] : analytics->events)
      if (name == event && data.size() == 1) return data[0].first + "=" + std::to_string(data[0].second.integer);
    return "";
  }
};

TEST_F(Analytics, BasicDataCarriesTheProfilesNumbersInOrder) {
  // The fixture starts with no static data, so the tables and a profile are set up here before the
  // profile is fetched.
  GameDatabase::Init();
  VelkDatabase::Init();
  StaticHelper::CreateNewProfile();
  FPSData::OpenNewProfile();
  auto profile = StaticHelper::GetUserProfile();
  profile->setUserLevel(7);
  profile->setUserCoins(5000000000LL);  // past 32 bits
  profile->setUserDiamond(42);
  profile->setUserCurrentFloor(9);
  // The two kill counts are entries of the setting map, not plain profile fields like the four
  // values above; they come out as the last two pairs.
  At(profile->getUserSettingMap(), UserKey::Profile_Killed, "settings")->setIntValue(311);
  At(profile->getUserSettingMap(), UserKey::Profile_BossKilled, "settings")->setIntValue(4);
  StageAnalyticsManager::UserBasicDataEvent();
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].first, "BasicDataEvent");
  std::string sent;
  for (auto& [key, value] : analytics->events[0].second) sent += key + "=" + std::to_string(value.integer) + ";";
  // One joined text checks spelling, order and values together. The key "EmenyKilled" is expected
  // in just this spelling, and a coin count cut to 32 bits would show up as 705032704.
  EXPECT_EQ(sent, "Level=7;Coin=5000000000;Gems=42;Floor=9;EmenyKilled=311;BossKilled=4;");
}

TEST_F(Analytics, BuildingBoughtSendsItsOneKey) {
  StageAnalyticsManager::BuyBuildingEvent(3, 12);
  // Both arguments become part of the key, 3 and 12 giving "CityB:3 - 12", while the value is a
  // plain 1.
  EXPECT_EQ(Only("CityBuildingDataEvent"), "CityB:3 - 12=1");
}

TEST_F(Analytics, LevelRisesAndAmountsRouteByType) {
  // One row per weapon type. UpgradeWeaponEvent reports under levelEvent, whose names contain
  // "Buy", and BuyWeaponEvent reports under amountEvent, whose names contain "Upgrade"; types 0
  // and 5 have just the first, types 3 and 4 neither.
  struct Case {
    int32_t type;
    const char* levelEvent;  // null: nothing sent
    const char* amountEvent;
  } cases[] = {
      {0, "GunBuy_DataEvent", nullptr},      {1, "MedicBuy_DataEvent", "MedicUpgrade_DataEvent"},
      {2, "BombBuy_DataEvent", "BombUpgrade_DataEvent"}, {3, nullptr, nullptr},
      {4, nullptr, nullptr},                 {5, "CarBuy_DataEvent", nullptr},
  };
  for (const Case& c : cases) {
    analytics->events.clear();
    auto w = Weapon(4001, c.type, 3);
    StageAnalyticsManager::UpgradeWeaponEvent(*w);
    // This has to be an ASSERT: the checks below index events[0], which does not exist if nothing
    // was sent.
    ASSERT_EQ(analytics->events.size(), c.levelEvent ? 1u : 0u) << c.type;
    if (c.levelEvent) {
      EXPECT_EQ(analytics->events[0].first, c.levelEvent);
      EXPECT_EQ(analytics->events[0].second[0].second.integer, 3);  // the level
    }
    // Without this second clear the level event would still be in the list and the count below
    // would be one too high.
    analytics->events.clear();
    StageAnalyticsManager::BuyWeaponEvent(*w);
    ASSERT_EQ(analytics->events.size(), c.amountEvent ? 1u : 0u) << c.type;
    if (c.amountEvent) {
      EXPECT_EQ(analytics->events[0].first, c.amountEvent);
      EXPECT_EQ(analytics->events[0].second[0].second.integer, 1);
    }
  }
  analytics->events.clear();
  StageAnalyticsManager::UpgradeWeaponEvent(*Weapon(4002, 5, 2));
  EXPECT_EQ(Only("CarBuy_DataEvent"), "Car_4002=2");
  analytics->events.clear();
  // The weapon has level 4 but the value stays 1, so the amount event does not depend on the
  // level.
  StageAnalyticsManager::BuyWeaponEvent(*Weapon(1005, 1, 4));
  EXPECT_EQ(Only("MedicUpgrade_DataEvent"), "Med_1005=1");
}

TEST_F(Analytics, VideoAndTutorialEventsUseTheMemberNames) {
  StageAnalyticsManager::AdvertisementEvent(AdsAnDataType::MissionAds);
  StageAnalyticsManager::TutorEvent(TutorStageAnDataType::BussinessTutor);
  // Both events are in the list by now; Only finds each by its event name, so no clearing is
  // needed in between.
  EXPECT_EQ(Only("Adv_DataEvent"), "MissionAds=1");
  EXPECT_EQ(Only("Tutor_DataEvent"), "BussinessTutor=1");
}

TEST_F(Analytics, CityHooksSendNothing) {
  // StageAnalyticsManager has a method of the same name that does send. This one is called without
  // any profile having been created and must leave the list empty.
  AnalyticsManager::UserBasicDataEvent();
  AnalyticsManager::UserBoughtBuddyDataEvent(3);
  AnalyticsManager::UserBoughtCarDataEvent(2);
  AnalyticsManager::UserVideoOfferDataEvent(UserVideoOfferDataEventType::Chip);
  AnalyticsManager::UserUseDiamondDataEvent(UserUseDiamondDataEventType::SpinWheel);
  AnalyticsManager::UserSpinWheelDataEvent(UserSpinWheelDataEventType::SundayJackpot);
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(Analytics, AchievementFlagsAreClearedAtLogin) {
  auto& a = platform::SceneObject::Create("AchievementManager").Add<AchievementManager>();
  EXPECT_EQ(AchievementManager::instance.get(), &a);
  EXPECT_EQ(a._superKillerAchievementID.size(), 18u);
  // Pointers let one list be read, set and read again. A flag added to the component is covered
  // only once it is listed here too.
  bool* flags[] = {&a._hasUnlockJuniorLooter,  &a._hasUnlockJuniorLooter2,  &a._hasUnlockSeniorLooter,
                   &a._hasUnlockSeniorLooter2, &a._hasUnlockMasterLooter,   &a._hasUnlockMasterLooter2,
                   &a._hasUnlockMasterLooter3, &a._hasUnlockILoveBuddy,     &a._hasUnlockCarCollector,
                   &a._hasUnlockRichMan,       &a._hasUnlockTowerBuilder,   &a._hasUnlockSuperGambler,
                   &a._hasUnlockStockMaster,   &a._hasUnlockSicBoMaster,    &a._hasUnlockTraveler,
                   &a._hasUnlockSlotMachineMaster, &a._hasUnlockSuperKiller};
  for (bool* f : flags) EXPECT_FALSE(*f);
  // All flags are raised first, so that finding them false afterwards proves LoginCheckAchievement
  // lowered them and not merely that they started that way.
  for (bool* f : flags) *f = true;
  a.LoginCheckAchievement();
  for (bool* f : flags) EXPECT_FALSE(*f);
  for (const std::string* id :
       {&a._juniorLooterAchievementID, &a._juniorLooter2AchievementID, &a._seniorLooterAchievementID,
        &a._seniorLooter2AchievementID, &a._masterLooterAchievementID, &a._masterLooter2AchievementID,
        &a._masterLooter3AchievementID, &a._iLoveBuddiesAchievementID, &a._carCollectorAchievementID,
        &a._richManAchievementID, &a._towerBuilderAchievementID, &a._superGamblerAchievementID,
        &a._stockMasterAchievementID, &a._sicBoMasterAchievementID, &a._travelerAchievementID,
        &a._slotMachineMasterAchievementID, &a._superKillerAchievementID})
    EXPECT_EQ(id->size(), 18u) << *id;
  // The setting is written before a second manager is constructed, because the id is picked up
  // from the settings during construction. The text has 18 characters, like the ids checked above.
  platform::Settings::Set(AchievementManager::IdSetting("richMan"), "CgkIabcdefghijklmn");
  EXPECT_EQ(AchievementManager()._richManAchievementID, "CgkIabcdefghijklmn");
}

}  // namespace
}  // namespace game
