/*
 * Checks how game numbers and records are turned into catalogue ids, and what happens when an id
 * or its text is unusable. The fixture loads the real catalogue and overwrites each text with its
 * own id, so a lookup's result shows directly which id was computed. A large table runs the
 * lookups against expected ids, and a second one pins the prefixes they add. The remaining tests
 * cover missing ids, the splitting of story texts into speaker and speech, and the current town's
 * name, which depends on a town map object being present.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TextTestSupport.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "shooter/town/BigMapCenter.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"

using game::GameLanguageManager;
using game::GameText;
using platform::Log;

namespace {

// Every id reads as its own decimal text, so a result names the id looked up.
class ShooterTexts : public texts_test::TextTest {
 protected:
  // A failed load stops here, and GoogleTest then skips the test body. The loop binds by reference
  // because it writes the new text into the shared map itself.
  void SetUp() override {
    TextTest::SetUp();
    ASSERT_TRUE(GameLanguageManager::InitText());
    for (auto& [id, text] : GameLanguageManager::languageMap) text = std::to_string(id);
  }
  static std::string Id(int32_t id) { return std::to_string(id); }
};

// Records are shared, never copied: the helpers keep each one alive for the call.
const game::UserWeapon& Item(int32_t type, int32_t gunType, int32_t index) {
  // The list lives until the program ends. When it grows, the pointers move but the records do
  // not, so references returned earlier stay valid.
  static std::vector<std::shared_ptr<game::UserWeapon>> kept;
  auto w = kept.emplace_back(std::make_shared<game::UserWeapon>());
  // Type chooses the kind: 0 is a gun, 1 medicine, 2 a bomb, 3 coffee, 5 a car. Gun type matters
  // for names only with type 0, where 0 to 3 mean handgun, SMG, sniper and shotgun. Type 4 and
  // unlisted gun types give an empty text.
  w->setType(type);
  w->setGunType(gunType);
  w->setIndex(index);
  return *w;
}
// The town goes into the purchased field and the kind into the build status. A building's name
// adds town * 100 + kind, so town 3, kind 2 adds 302. For the owner, kinds 0, 2 and 4 stand for
// the town's first, second and third boss, and another kind makes the purchased value itself the
// boss number.
const game::UserShop& Building(int32_t town, int32_t kind) {
  static std::vector<std::shared_ptr<game::UserShop>> kept;
  auto s = kept.emplace_back(std::make_shared<game::UserShop>());
  s->setPurchased(town);
  s->setBuildStatus(kind);
  return *s;
}
// The hundreds of the skill id choose the group and the rest is the number in it: 805 and 905 both
// name entry 5. The 1200 group is offset by 1000, so 1203 gives 1003, while an id outside the
// groups, such as 700, falls back to entry 0.
const game::UserSetting& Skill(int32_t id) {
  static std::vector<std::shared_ptr<game::UserSetting>> kept;
  auto s = kept.emplace_back(std::make_shared<game::UserSetting>());
  s->setIntValue(id);
  return *s;
}

// Most ids are prefix plus number, but some are derived. Boss numbers hold the town in front and
// the boss, 1 to 3, in the last digit, giving (town - 1) * 3 + boss - 1: 13 gives 2, 21 gives 3,
// 103 gives 29. City missions from 10000 on share entry 20, while 9999 is still added as it is;
// the lower-case getCityMissionName adds its argument without that rule.
TEST_F(ShooterTexts, LookupsAddTheirPrefix) {
  // The lookup is stored as a function, so it runs inside the loop, after its text has been put in
  // the map, and a throw is reported under the case's name.
  struct Case {
    const char* name;
    std::function<std::string()> lookup;
    std::string expected;
  };
  // Similar rows differ on purpose. Guns and cars have no description of their own and return the
  // name, while bombs, medicine and coffee use a separate prefix. For the car with gun type 2 and
  // index 11, the name follows the index and the skill the gun type. Gun type names come from the
  // skill's group, and 1207 gives the same 100001 as 805.
  const std::vector<Case> cases = {
      {"LangMap", [] { return GameText::LangMap(12000010); }, Id(12000010)},
      {"shop", [] { return GameText::GetShopName(6); }, Id(11100006)},
      {"stage", [] { return GameText::GetStageName(54); }, Id(11200054)},
      {"sniper name", [] { return GameText::GetEquipName(0, 2, 3); }, Id(10300003)},
      {"handgun name", [] { return GameText::GetEquipName(Item(0, 0, 1)); }, Id(10100001)},
      {"smg name", [] { return GameText::GetEquipName(0, 1, 2); }, Id(10200002)},
      {"unknown gun type", [] { return GameText::GetEquipName(0, 7, 1); }, ""},
      {"type 4", [] { return GameText::GetEquipName(4, 0, 1); }, ""},
      {"medicine name", [] { return GameText::GetEquipName(1, 0, 2); }, Id(10600002)},
      {"coffee name", [] { return GameText::GetEquipName(3, 0, 5); }, Id(10700005)},
      {"car name", [] { return GameText::GetEquipName(5, 2, 4); }, Id(10800004)},
      {"shotgun description is its name", [] { return GameText::GetEquipDes(0, 3, 2); }, Id(10400002)},
      {"car description is its name", [] { return GameText::GetEquipDes(Item(5, 1, 3)); }, Id(10800003)},
      {"bomb description", [] { return GameText::GetEquipDes(2, 0, 2); }, Id(10590002)},
      {"medicine description", [] { return GameText::GetEquipDes(1, 0, 0); }, Id(10690000)},
      {"coffee description", [] { return GameText::GetEquipDes(3, 0, 7); }, Id(10790007)},
      {"type 4 description", [] { return GameText::GetEquipDes(4, 0, 0); }, ""},
      {"car by index", [] { return GameText::GetCarName(Item(5, 2, 11)); }, Id(10800011)},
      {"car skill by gun type", [] { return GameText::GetCarSkillDes(Item(5, 2, 11)); }, Id(11300002)},
      {"boss 11", [] { return GameText::GetBossName(11); }, Id(17000000)},
      {"boss 13", [] { return GameText::GetBossName(13); }, Id(17000002)},
      {"boss 21", [] { return GameText::GetBossName(21); }, Id(17000003)},
      {"boss job 103", [] { return GameText::GetBossJob(103); }, Id(17100029)},
      {"boss description 52", [] { return GameText::GetBossDes(52); }, Id(17200013)},
      {"building town 3 kind 2", [] { return GameText::GetBuildingName(Building(3, 2)); }, Id(16100302)},
      {"owner town 3 kind 4", [] { return GameText::GetCityOwnerName(Building(3, 4)); }, Id(17000008)},
      {"owner town 1 kind 0", [] { return GameText::GetCityOwnerName(Building(1, 0)); }, Id(17000000)},
      {"owner town 10 kind 2", [] { return GameText::GetCityOwnerName(Building(10, 2)); }, Id(17000028)},
      {"owner of another kind is boss 'purchased'", [] { return GameText::GetCityOwnerName(Building(21, 7)); },
       Id(17000003)},
      {"win", [] { return GameText::GetWinCondition(5); }, Id(11500005)},
      {"win repeat", [] { return GameText::GetWinCondition_Repeat(13); }, Id(11510013)},
      {"building kind", [] { return GameText::GetCityBuildTypeName(4); }, Id(16000004)},
      {"challenge", [] { return GameText::GetChallengeName(3); }, Id(11600003)},
      {"challenge target", [] { return GameText::GetChallengeTarget(13); }, Id(11900013)},
      {"tutor", [] { return GameText::GetTutorSpeech(46); }, Id(11800046)},
      {"new tutor", [] { return GameText::GetNewTutorSpeech(920); }, Id(18000920)},
      {"town", [] { return GameText::GetCityName(10); }, Id(50010)},
      {"mission 9999", [] { return GameText::GetCityMissionName(9999); }, Id(16409999)},
      {"mission 13", [] { return GameText::GetCityMissionName(13); }, Id(16400013)},
      {"boss mission 10000", [] { return GameText::GetCityMissionName(10000); }, Id(16400020)},
      {"boss mission 10031", [] { return GameText::GetCityMissionName(10031); }, Id(16400020)},
      {"skill 805", [] { return GameText::GetSkillName(Skill(805)); }, Id(17500005)},
      {"skill 905", [] { return GameText::GetSkillName(Skill(905)); }, Id(17500005)},
      {"skill 1203", [] { return GameText::GetSkillName(Skill(1203)); }, Id(17501003)},
      {"skill 700", [] { return GameText::GetSkillName(Skill(700)); }, Id(17500000)},
      {"skill description 1107", [] { return GameText::GetSkillDes(Skill(1107)); }, Id(17600007)},
      {"skill description 1212", [] { return GameText::GetSkillDes(Skill(1212)); }, Id(17601012)},
      {"gun type of 905", [] { return GameText::GetGunTypeNameBySkillId(Skill(905)); }, Id(100002)},
      {"gun type of 1001", [] { return GameText::GetGunTypeNameBySkillId(Skill(1001)); }, Id(100003)},
      {"gun type of 1107", [] { return GameText::GetGunTypeNameBySkillId(Skill(1107)); }, Id(100004)},
      {"gun type of 1207", [] { return GameText::GetGunTypeNameBySkillId(Skill(1207)); }, Id(100001)},
      {"building twin", [] { return GameText::getCityOwnerName(2, 3); }, Id(16300203)},
      {"bomb name", [] { return GameText::GetEquipName(2, 0, 4); }, Id(10500004)},
      {"gun type of 805", [] { return GameText::GetGunTypeNameBySkillId(Skill(805)); }, Id(100001)},
      {"skill description 1203", [] { return GameText::GetSkillDes(Skill(1203)); }, Id(17601003)},
      {"getHGName", [] { return GameText::getHGName(2); }, Id(10100002)},
      {"getSMGGName", [] { return GameText::getSMGGName(2); }, Id(10200002)},
      {"getSNIName", [] { return GameText::getSNIName(2); }, Id(10300002)},
      {"getSGName", [] { return GameText::getSGName(2); }, Id(10400002)},
      {"getBombName", [] { return GameText::getBombName(2); }, Id(10500002)},
      {"getBombDesName", [] { return GameText::getBombDesName(2); }, Id(10590002)},
      {"getMedName", [] { return GameText::getMedName(2); }, Id(10600002)},
      {"getMedDesName", [] { return GameText::getMedDesName(2); }, Id(10690002)},
      {"getCoffeeName", [] { return GameText::getCoffeeName(2); }, Id(10700002)},
      {"getCoffeeDesName", [] { return GameText::getCoffeeDesName(2); }, Id(10790002)},
      {"getCarName", [] { return GameText::getCarName(2); }, Id(10800002)},
      {"getCarSkillDes", [] { return GameText::getCarSkillDes(2); }, Id(11300002)},
      {"getCityBuildingName", [] { return GameText::getCityBuildingName(10, 4); }, Id(16101004)},
      {"getCityMissionName has no boss rule", [] { return GameText::getCityMissionName(20); }, Id(16400020)},
  };
  for (const auto& c : cases) {
    // Cases off the tables' own numbers get their text; a wrong id still reads as another number.
    if (!c.expected.empty()) GameLanguageManager::languageMap[std::stoi(c.expected)] = c.expected;
    // Stays empty if the lookup throws. For rows that expect an empty text only the no-throw check
    // can then fail, so both checks are needed.
    std::string got;
    EXPECT_NO_THROW(got = c.lookup()) << c.name;
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// Uses no fixture because the prefixes are constants and need no catalogue. Some blocks lie inside
// others: bomb descriptions start at 10590000, so bomb numbers must stay below 90000 to keep clear
// of them, and repeat win texts start 10000 above the win texts.
TEST(ShooterTextPrefixes, Values) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {GameText::handGun_prefix, 10100000},         {GameText::SMG_prefix, 10200000},
      {GameText::sniper_prefix, 10300000},          {GameText::shotgun_prefix, 10400000},
      {GameText::bomb_prefix, 10500000},            {GameText::bombDes_prefix, 10590000},
      {GameText::med_prefix, 10600000},             {GameText::medDes_prefix, 10690000},
      {GameText::coffee_prefix, 10700000},          {GameText::coffeeDes_prefix, 10790000},
      {GameText::car_prefix, 10800000},             {GameText::shopName_prefix, 11100000},
      {GameText::stageName_prefix, 11200000},       {GameText::carSkill_prefix, 11300000},
      {GameText::story_prefix, 11400000},           {GameText::win_prefix, 11500000},
      {GameText::win_repeat_prefix, 11510000},      {GameText::challengeName_prefix, 11600000},
      {GameText::tutor_prefix, 11800000},           {GameText::new_tutor_prefix, 18000000},
      {GameText::challengeTarget_prefix, 11900000}, {GameText::cityBuildingType_prefix, 16000000},
      {GameText::cityBuildingName_prefix, 16100000}, {GameText::cityOwnerName_prefix, 16300000},
      {GameText::cityName_prefix, 50000},           {GameText::cityMissionName_prefix, 16400000},
      {GameText::bossName_prefix, 17000000},        {GameText::bossJob_prefix, 17100000},
      {GameText::bossDes_prefix, 17200000},         {GameText::skillName_prefix, 17500000},
      {GameText::skillDes_prefix, 17600000},
  };
  // Guards the table itself: a row dropped by mistake would otherwise go unnoticed.
  ASSERT_EQ(cases.size(), 31u);
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "prefix " << i;
}

// Stage 54 is id 11200054, erased here to show that a missing text throws instead of reading as
// empty.
TEST_F(ShooterTexts, MissingIdIsAnError) {
  GameLanguageManager::languageMap.erase(11200054);
  EXPECT_THROW(GameText::GetStageName(54), std::out_of_range);
  EXPECT_THROW(GameText::LangMap(42), std::out_of_range);
  // Kinds a rule does not list look nothing up.
  GameLanguageManager::languageMap.clear();
  // With the map empty a lookup would throw, so an empty result proves that none was tried.
  EXPECT_EQ(GameText::GetEquipName(4, 0, 0), "");
  EXPECT_EQ(GameText::GetEquipDes(0, 9, 0), "");
}

// The first piece is the speaker's number, read with blanks around it and a minus sign allowed,
// and the second is the speech. Further pieces are dropped, so "Now" is not part of the speech.
TEST_F(ShooterTexts, StoryTextsSplitAtColons) {
  auto& map = GameLanguageManager::languageMap;
  map[11400004] = "4:Go";
  map[11400005] = " -2 :Go:Now";
  map[11400006] = "3::late";
  EXPECT_EQ(GameText::GetStoryCharId(4), 4);
  EXPECT_EQ(GameText::GetStorySpeech(4), "Go");
  EXPECT_EQ(GameText::GetStoryCharId(5), -2);
  EXPECT_EQ(GameText::GetStorySpeech(5), "Go");
  EXPECT_EQ(GameText::GetStorySpeech(6), "");  // empty pieces are kept
  // An empty speech between two colons is valid and must not be logged.
  EXPECT_EQ(Log::Count(platform::LogLevel::Error), 0);

  // Texts not of the speaker-and-speech form are faults of the file: logged, the game goes on.
  map[11400007] = "no colon";
  // One piece only, so there is no speech to return: the result is empty and one error is logged.
  map[11400008] = "x:Hi";
  // The speaker is not a number and reads as 0, with one error. The speech is taken without
  // reading the speaker, so asking for it adds none and the total stays at two.
  EXPECT_EQ(GameText::GetStorySpeech(7), "");
  EXPECT_EQ(GameText::GetStoryCharId(8), 0);
  EXPECT_EQ(GameText::GetStorySpeech(8), "Hi");
  EXPECT_EQ(Log::Count(platform::LogLevel::Error), 2);
}

TEST_F(ShooterTexts, CurrentTownNameFollowsTheTownMap) {
  // Before any town map: town 1's name, logged, no throw.
  EXPECT_EQ(GameText::GetCurrentCityName(), Id(50001));
  EXPECT_EQ(Log::Count(platform::LogLevel::Error), 1);
  // The map is found as soon as the component is added, with no engine step in between. Town 7
  // then gives 50000 + 7, and the error count must not rise.
  auto& map = platform::SceneObject::Create("BigMap").Add<game::BigMapCenter>();
  map.CurrentCityId = 7;
  EXPECT_EQ(GameText::GetCurrentCityName(), Id(50007));
  EXPECT_EQ(Log::Count(platform::LogLevel::Error), 1);
}

}  // namespace
