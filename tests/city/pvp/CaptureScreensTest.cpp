// The capture screens: the battle log's keys, age texts and expiry, the
// defence simulation table, the scoring and timers of a won and a lost
// attack, and the capture map's opponent load against the embedded score
// server and against failing and slow replies.
#include <gtest/gtest.h>

#include "ScoreServer.h"
#include "city/pvp/CaptureMapPvpData.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/CaptureViewBattleLogHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "city/world/GameController.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "platform/testing/HttpTestServer.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserBattleLog.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

using P = ScoreServerProtocol;

// Each test gets a reset engine, a new profile saved under its own temporary folder, and a small
// scene: the map object, the battle log as its child, and one log row under the log. Tests drive
// the handlers directly and advance frames with Run, so nothing moves between two checks unless a
// test asks for it.
class CaptureScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine and settings are reset before anything is created, and the data path is set
    // before the profile is created and loaded. Moving the path below CreateNewProfile would start
    // the profile under whatever path was set before.
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    // Entries are stamped relative to Now and their texts compared to the second, so the time must
    // stand still between adding an entry and reading its label. The fixed random seed on the next
    // line keeps drawn values the same from run to run.
    clock = platform::Clock::UseManual();
    platform::Random::Seed(77);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    StaticHelper::GetUserProfile()->setUserDisplayName("Ann");
    // Each text id used here is given a text that names it, such as "t1087" for 1087. A label
    // check therefore tells which id the code looked up, whatever the real wording is.
    for (int32_t id : {1084, 1085, 1086, 1087, 1088, 1089, 1014, 1015, 1043, 1044, 5003, 5026, 5028, 5032, 5038, 5040})
      GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    auto& mapObject = platform::SceneObject::Create("capture map");
    map = &mapObject.Add<CaptureViewHandler>();
    auto& logObject = platform::SceneObject::Create("battle log", &mapObject);
    log = &logObject.Add<CaptureViewBattleLogHandler>();
    map->battleLogHandler = platform::Ref<CaptureViewBattleLogHandler>(log);
    // This row is both the first one shown and the pattern from which the log copies further rows
    // when it has more entries than rows. Here only its time label is wired; a test that reads
    // more must attach the parts before a second row is copied.
    auto& row = platform::SceneObject::Create("log row", &logObject);
    auto& box = row.Add<CaptureViewBattleLogBoxData>();
    box.timeText = platform::Ref<platform::Label>(&platform::SceneObject::Create("time", &row).Add<platform::Label>());
    log->boxes.emplace_back(&box);
    log->scrollRectOption = platform::Ref<platform::SceneObject>(&logObject);
  }
  // Replies and save writers may still be running when a test ends. Both are waited for here
  // because the temporary folder is a member and is destroyed after TearDown, so a later write
  // would find its folder gone.
  void TearDown() override {
    platform::Http::WaitAll();
    SaveDataManager::WaitForWriters();
  }
  static UserCaptureLocation& Loc(int32_t i) { return *GameData::localCaptureLocation->at(i); }
  // A server row with defenders 3 and 5 in the first two slots; -1 marks an empty slot. Callers
  // vary the id and the level, which is what the simulation cases turn on.
  static CaptureRankData Row(int64_t id, int32_t level, int32_t dp = 50) {
    CaptureRankData r;
    r.id = id;
    r.name = "P" + std::to_string(id);
    r.level = level;
    r.defensepower = dp;
    r.icon = 2;
    r.teamIds = {3, 5, -1, -1};
    r.teamLevels = {2, 1, 1, 1};
    r.equipmentIds = {0, 0, 0, 0};
    return r;
  }
  // Frames until the exchanges are answered and the routines have moved on.
  static void Run(double seconds) {
    // Run(0.5) makes 30 steps of 1/60 s. Waiting before each step means that a request started in
    // one frame has its reply, or its failure, before the next frame. A delayed reply thus costs
    // real time but hardly any frames, and cannot arrive in the middle of later game frames.
    for (int i = 0; i < int(seconds * 60); ++i) {
      platform::Http::WaitAll();
      platform::Engine::Step(1.0f / 60);
    }
  }
  platform::TempFolder folder{"capture-screens"};
  std::shared_ptr<platform::ManualClock> clock;
  CaptureViewHandler* map = nullptr;
  CaptureViewBattleLogHandler* log = nullptr;
};

TEST_F(CaptureScreens, BattleLogKeysAgesAndExpiry) {
  // The key is the low 32 bits of the ticks read as a signed number: 0x87654321 is 2271560481, and
  // less 4294967296 that gives -2023406815.
  EXPECT_EQ(CaptureViewBattleLogHandler::LogKey(0x08DC123487654321), -2023406815);
  // Two times 2^32 ticks apart share their low bits: the second probes on.
  const int64_t now = platform::Clock::NowTicks();
  UserCaptureLocation where;
  where.setPlayerName("Bob");
  // Both times differ from now by whole multiples of 2^32, so they yield the same first key. If
  // the second entry were stored there without looking for a free key, it would replace the first
  // and the size below would be 1.
  log->AddBattleLog(where, true, true, 3, platform::DateTime(now - (int64_t(1) << 32)));
  log->AddBattleLog(where, true, false, -2, platform::DateTime(now - 2 * (int64_t(1) << 32)));
  ASSERT_EQ(GameData::localUserBattleLogMap->size(), 2u);
  EXPECT_TRUE(CaptureViewBattleLogHandler::HasNewLog());

  const std::string ago = GameText::LangMap(1084);
  struct Case {
    double age;
    std::string text;
  };
  // The cases sit on both sides of each unit change, and whole units are rounded down: 3599 s is
  // 59 minutes, not 60, and 86399 s is 23 hours, not 24. At the limit passed as the last argument,
  // 86400, the text changes from an age to the date itself.
  for (const auto& c : std::vector<Case>{{59, "59 " + GameText::LangMap(1087) + " " + ago},
                                         {60, "1 " + GameText::LangMap(1086) + " " + ago},
                                         {3599, "59 " + GameText::LangMap(1086) + " " + ago},
                                         {3600, "1 " + GameText::LangMap(1085) + " " + ago},
                                         {86399, "23 " + GameText::LangMap(1085) + " " + ago}})
    EXPECT_EQ(CaptureViewBattleLogHandler::AgeText(c.age, now, 86400), c.text) << c.age;
  EXPECT_EQ(CaptureViewBattleLogHandler::AgeText(86400, now, 86400), platform::DateTime(now).ToString());

  // 259200 s old stays, a moment older goes; listing clears the new marks.
  GameData::localUserBattleLogMap->clear();
  // The entries are added with the oldest ones first and the youngest last, so the order checked
  // below has to come from sorting and not from the order of adding. 259200 s is exactly three
  // days, and that bound is inclusive.
  log->AddBattleLog(where, false, true, 0, platform::Clock::Now().AddSeconds(-259200));
  log->AddBattleLog(where, false, true, 0, platform::Clock::Now().AddSeconds(-259200.5));
  log->AddBattleLog(where, true, true, 4, platform::Clock::Now().AddSeconds(-59));
  // Refresh does more than paint: it removes expired entries from the stored map, which is why the
  // map's size is checked as well as the rows.
  log->Refresh();
  ASSERT_EQ(GameData::localUserBattleLogMap->size(), 2u);
  // Youngest first, one row each (the second row copied from the first).
  ASSERT_EQ(log->boxes.size(), 2u);
  // The 59 s entry gets an age text, while the three-day-old one is past the one-day limit and
  // shows its date.
  EXPECT_EQ(log->boxes[0]->timeText->text(), "59 t1087 t1084");
  EXPECT_EQ(log->boxes[1]->timeText->text(), platform::Clock::Now().AddSeconds(-259200).ToString());
  // A defence entry from a server row stores no score.
  CaptureRankData attacker;
  attacker.name = "Cy";
  log->AddBattleLog(attacker, false, true, 9, platform::Clock::Now());
  // The map is keyed by time, so the entry is picked out by its name. It was added with a score of
  // 9, and the 0 shows that the score is dropped on storing, not merely hidden in the row.
  for (const auto& [key, entry] : *GameData::localUserBattleLogMap)
    if (entry->getName() == "Cy") {
      EXPECT_EQ(entry->getScore(), 0);
    }
  log->Refresh();
  EXPECT_FALSE(CaptureViewBattleLogHandler::HasNewLog());
  log->ClearBattleLogButton();
  EXPECT_TRUE(GameData::localUserBattleLogMap->empty());

  // No last quit and no entries: 300 to 1799 s before now.
  const platform::DateTime fake = CaptureViewBattleLogHandler::getFakeDateTime();
  // The log was just emptied and the new profile has no last quit, so neither bounds the invented
  // time. It then falls back to a range of 5 minutes to just under 30 minutes.
  const double back = (platform::Clock::Now() - fake).TotalSeconds();
  EXPECT_GE(back, 300);
  EXPECT_LE(back, 1799);
}

// A listed row of each kind, the new marks and the map's marker, and a
// defence time after an event under two seconds old.
TEST_F(CaptureScreens, BattleLogRowsAndTheNewEntryMarker) {
  CaptureViewBattleLogBoxData& row = *log->boxes[0];
  // Parts are made as children of the pattern row, so that a copy of the row brings along its own
  // set.
  auto part = [&](const char* name) {
    return platform::Ref<platform::SceneObject>(&platform::SceneObject::Create(name, &row.object()));
  };
  auto label = [&](const char* name) {
    return platform::Ref<platform::Label>(&platform::SceneObject::Create(name, &row.object()).Add<platform::Label>());
  };
  // Everything is attached before the second entry is listed. The copied row must refer to its own
  // labels and groups: if it shared those of the first, both rows would end up with the same name
  // and the table below would fail.
  row.winGroup = part("win");
  row.loseGroup = part("lose");
  row.newGroup = part("new");
  row.attackScoreGroup = part("score group");
  row.scoreText = label("score");
  row.titleText = label("title");
  row.nameText = label("name");
  row.levelText = label("level");
  log->tips = platform::Ref<platform::SceneObject>(&platform::SceneObject::Create("tips"));
  log->tips->SetActive(false);
  // Clearing an empty log: nothing listed, the marker hidden.
  log->ClearBattleLogButton();
  // The pattern row is hidden, not removed, when the log is empty, since later rows are still
  // copied from it.
  EXPECT_FALSE(row.object().activeSelf());
  EXPECT_FALSE(log->tips->activeSelf());

  UserCaptureLocation where;
  where.setPlayerName("Bob");
  where.setLevel(12);
  // Adding an entry alone must raise the marker, without the log being opened or refreshed. It
  // starts hidden and was checked hidden just above, so this add is what shows it.
  log->AddBattleLog(where, true, false, -3, platform::Clock::Now().AddSeconds(-10));
  EXPECT_TRUE(log->tips->activeSelf());
  CaptureRankData attacker;
  attacker.name = "Cy";
  attacker.level = 7;
  log->AddBattleLog(attacker, false, true, 9, platform::Clock::Now().AddSeconds(-5));
  log->OpenButton();
  EXPECT_FALSE(log->tips->activeSelf());  // everything listed is seen
  ASSERT_EQ(log->boxes.size(), 2u);
  struct Case {
    std::string name, level, title;
    bool win, score;
    float y;
  };
  // Cy's defence is 5 s old and Bob's attack 10 s, so Cy comes first although he was added second.
  // Cy's held defence hides the score group and puts the result badge at -75; Bob's lost attack
  // shows its score and puts the badge at -92.
  const Case cases[] = {{"Cy", "Lv. 7", "t1089", true, false, -75}, {"Bob", "Lv. 12", "t1088", false, true, -92}};
  for (size_t n = 0; n < 2; ++n) {
    const CaptureViewBattleLogBoxData& box = *log->boxes[n];
    const Case& c = cases[n];
    EXPECT_EQ(box.nameText->text(), c.name) << n;
    EXPECT_EQ(box.levelText->text(), c.level) << n;
    EXPECT_EQ(box.titleText->text(), c.title) << n;
    EXPECT_EQ(box.winGroup->activeSelf(), c.win) << n;
    EXPECT_EQ(box.loseGroup->activeSelf(), !c.win) << n;
    EXPECT_EQ(box.attackScoreGroup->activeSelf(), c.score) << n;
    EXPECT_EQ((c.win ? box.winGroup : box.loseGroup)->transform().localPosition().y, c.y) << n;
    // Opening the log has already hidden the marker, yet the rows still carry their new marks. The
    // listing therefore has to paint a row's mark before it clears the entry's flag; the other way
    // round, no one would see which entries were new.
    EXPECT_TRUE(box.newGroup->activeSelf()) << n;
  }
  // A negative score is written with a space after the sign, so -3 reads "- 3".
  EXPECT_EQ(log->boxes[1]->scoreText->text(), "- 3");
  // Listed once, the rows are no longer new.
  log->Refresh();
  // The flags were cleared by the first listing, so the second one paints the same entries without
  // their marks.
  for (size_t n = 0; n < 2; ++n) EXPECT_FALSE(log->boxes[n]->newGroup->activeSelf()) << n;

  // The newest event under two seconds old: the invented time is 1 s before now.
  GameData::localUserBattleLogMap->clear();
  // With the newest event 1.5 s ago there is no room for a time that is both later than it and a
  // full second back. The result is then fixed at 1 s before now, so it can be checked almost
  // exactly.
  log->AddBattleLog(where, true, true, 1, platform::Clock::Now().AddSeconds(-1.5));
  const double back = (platform::Clock::Now() - CaptureViewBattleLogHandler::getFakeDateTime()).TotalSeconds();
  EXPECT_NEAR(back, 1.0, 1e-6);
  // A log without its first row to copy lists nothing and says so.
  CaptureViewBattleLogHandler& bare = platform::SceneObject::Create("bare log").Add<CaptureViewBattleLogHandler>();
  // Errors are counted as a difference, so that any logged earlier in the test do not matter.
  const size_t errors = platform::Log::Count(platform::LogLevel::Error);
  bare.Refresh();
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors + 1);
  EXPECT_TRUE(bare.boxes.empty());
  // A last quit 10 s ago: strictly after it and at least 1 s before now.
  GameData::localUserBattleLogMap->clear();
  // The last quit now bounds the invented time from below. Ten seconds back, with a full second
  // kept clear at the near end, leaves gaps of 1 to 9 s; twenty draws test the bounds more than
  // once.
  GameData::localPlayerInfoMap->at(0)->setUserLastLoginTick(platform::Clock::Now().AddSeconds(-10).Ticks());
  for (int i = 0; i < 20; ++i) {
    const double gap = (platform::Clock::Now() - CaptureViewBattleLogHandler::getFakeDateTime()).TotalSeconds();
    EXPECT_GE(gap, 1.0);
    EXPECT_LE(gap, 9.0);
  }
}

TEST_F(CaptureScreens, DefenceSimulationTable) {
  const int64_t me = P::PlayerId();
  // The level is changed by a difference, so the player ends at 30 whatever a new profile starts
  // with. The cases below then pit attackers of level 41 and level 14 against 30.
  GameData::TestAddLevel(30 - GameData::level());
  const int32_t own = GameData::level();
  struct Case {
    const char* what;
    int32_t attackerLevel;
    bool lost;
  };
  for (const auto& c : std::vector<Case>{{"11 above loses", own + 11, true}, {"16 below holds", own - 16, false}}) {
    for (int32_t i = 0; i < 4; ++i) {
      // The player is made holder of all four locations before each case, because the lost case
      // leaves them in the hands of 101 to 104 and a location held by someone else is replaced
      // without a fight.
      CaptureViewHandler::CopyPlayerDataToUserCaptureLocation(Loc(i));
      ASSERT_EQ(Loc(i).getPlayerId(), me);
    }
    GameData::localUserBattleLogMap->clear();
    map->AlignAndSimulate({Row(101, c.attackerLevel), Row(102, c.attackerLevel), Row(103, c.attackerLevel),
                           Row(104, c.attackerLevel)});
    for (int32_t i = 0; i < 4; ++i) {
      // Rows are matched to locations by index: when the defence fails, location 2 goes to the
      // third row, id 103. When it holds, the player stays and the location gets a reset time of
      // 1200, during which it is not attacked again.
      EXPECT_EQ(Loc(i).getPlayerId(), c.lost ? 101 + i : me) << c.what;
      if (!c.lost) {
        EXPECT_EQ(Loc(i).getNextResetTime(), 1200) << c.what;
      }
    }
    ASSERT_EQ(GameData::localUserBattleLogMap->size(), 4u) << c.what;
    for (const auto& [id, entry] : *GameData::localUserBattleLogMap) {
      // These entries are seen from the defender's side, so a win means that the location was
      // held.
      EXPECT_FALSE(entry->getIsAttacker());
      EXPECT_EQ(entry->getIsWin(), !c.lost) << c.what;
      EXPECT_EQ(entry->getScore(), 0);
    }
  }
  // A holder already on the map and a running reset time leave a location untouched.
  CaptureViewHandler::CopyPlayerDataToUserCaptureLocation(Loc(0));
  CaptureViewHandler::CopyPlayerDataToUserCaptureLocation(Loc(1));
  // Each location has its own reason to be tested: row 0 is player 500, who already holds location
  // 2; location 1 has 5 left on its reset time; location 3 still has the 1200 from the held case.
  Loc(1).setNextResetTime(5);
  Loc(2).setPlayerId(500);
  Loc(2).setNextResetTime(0);
  GameData::localUserBattleLogMap->clear();
  // Rows 500 and 201 are 20 levels above the player, further than the 11 that took the locations
  // before. Locations 0 and 1 staying put is thus no lucky defence, and a defence that had been
  // fought would also have left an entry in the log.
  map->AlignAndSimulate({Row(500, own + 20), Row(201, own + 20), Row(202, own), Row(203, own)});
  EXPECT_EQ(Loc(0).getPlayerId(), me);
  EXPECT_EQ(Loc(1).getPlayerId(), me);
  EXPECT_EQ(Loc(2).getPlayerId(), 202);  // another player's: replaced, not simulated
  EXPECT_TRUE(GameData::localUserBattleLogMap->empty());
}

TEST_F(CaptureScreens, ScoringAndTimersAfterAWinAndALoss) {
  auto& resultObject = platform::SceneObject::Create("result");
  auto& result = resultObject.Add<CapturePvpResultHandler>();
  const int64_t me = P::PlayerId();
  // Plays one whole attack and returns the change in the attack points. The defender is written
  // both to the location and to the shared attack data, because StartAnimation takes only the
  // outcome and has no argument for which location was attacked.
  auto attack = [&](int32_t location, int32_t dp, bool win) {
    Loc(location).setPlayerId(900 + location);
    Loc(location).setPlayerName("Def");
    Loc(location).setLevel(44);
    Loc(location).setDefensePower(dp);
    auto pvp = std::make_shared<CaptureMapPvpData>();
    pvp->id = location;
    pvp->playerName = "Def";
    pvp->defensePower = dp;
    pvp->level = 44;
    GameData::capturePvpLocationData = pvp;
    const int32_t before = GameData::captureAttackPoint();
    result.StartAnimation(win);
    // The points are read before any frame runs, so they must be booked when the animation starts
    // and not when it ends. The frames that follow let the animation finish, as the next attack's
    // result would otherwise be ignored.
    const int32_t score = GameData::captureAttackPoint() - before;
    Run(1.5);
    EXPECT_TRUE(result._isDone);
    return score;
  };
  // The win score steps up between a defence power of 40 and one of 41.
  EXPECT_EQ(attack(0, 40, true), 1);
  EXPECT_EQ(attack(1, 41, true), 2);
  // Read after the wins and before the loss: both the reset time of a won location and the cost of
  // a loss depend on the player's own team, not on the defender's.
  const int32_t dp = GameData::TotalCaptureTeamDp();
  EXPECT_EQ(Loc(0).getPlayerId(), me);
  EXPECT_EQ(Loc(0).getRewardTime(), 21600);
  EXPECT_EQ(Loc(0).getNextAttackTime(), 0);
  // The reset time is drawn from a range that grows with the team's power. At a power of 100 it is
  // at least 2100 and below 2400. The two ends have separate caps, 86400 and 172800, so a very
  // strong team still gets a range and not one fixed value.
  EXPECT_GE(Loc(0).getNextResetTime(), std::min(1800 + 3 * dp, 86400));
  EXPECT_LT(Loc(0).getNextResetTime(), std::min(1800 + 6 * dp, 172800));
  const int32_t lossScore = attack(2, 500, false);
  // A loss costs one hundredth of the player's team power, rounded up: 250 would cost 3 points.
  // The defender's 500 plays no part. The sum is done in float here because rounding up turns the
  // slightest difference in precision into a whole point.
  EXPECT_EQ(lossScore, -static_cast<int32_t>(std::ceil(float(dp) * 0.01f)));
  EXPECT_EQ(Loc(2).getPlayerId(), 902);
  EXPECT_EQ(Loc(2).getNextAttackTime(), 3600);
  // Every attack is logged, naming the defender even when won.
  ASSERT_EQ(GameData::localUserBattleLogMap->size(), 3u);
  // A won location already belongs to the player by now, so the entry's name has to come from the
  // defender's data and not from the location as it stands after the win.
  for (const auto& [id, entry] : *GameData::localUserBattleLogMap) {
    EXPECT_TRUE(entry->getIsAttacker());
    EXPECT_EQ(entry->getName(), "Def");
  }
  // A second result while one is showing is ignored.
  result.StartAnimation(true);
  // The points are read after the first of the two calls, which is accepted and scores. The second
  // call comes with no frame in between, so any change from here on would be a result counted
  // twice.
  const int32_t points = GameData::captureAttackPoint();
  result.StartAnimation(true);
  EXPECT_EQ(GameData::captureAttackPoint(), points);
}

// The result panel: both sides and the banner of a loss, the frame grown
// to 400 and faded in, and the close button ignored until then.
TEST_F(CaptureScreens, TheResultPanelShowsBothSidesAndClosesOnlyWhenDone) {
  auto& resultObject = platform::SceneObject::Create("result");
  auto& result = resultObject.Add<CapturePvpResultHandler>();
  auto label = [&](const char* name) {
    return platform::Ref<platform::Label>(&platform::SceneObject::Create(name, &resultObject).Add<platform::Label>());
  };
  auto part = [&](const char* name) {
    return platform::Ref<platform::SceneObject>(&platform::SceneObject::Create(name, &resultObject));
  };
  // The scoring test leaves all of these parts unset and the handler copes. Here each is attached
  // so that its text or state can be read, and the group starts hidden so that its opening is
  // seen.
  result.group = part("group");
  result.group->SetActive(false);
  result.winGroup = part("win");
  result.loseGroup = part("lose");
  result.canvasGroup = platform::Ref<platform::UiGroup>(&platform::SceneObject::Create("contents", &resultObject).Add<platform::UiGroup>());
  result.frame = platform::Ref<platform::UiRect>(&platform::SceneObject::Create("frame", &resultObject).Add<platform::UiRect>());
  // Width and height start at different values so that the growth can be told apart: the height
  // goes from 50 to 400 while the width must stay at 300.
  result.frame->SetSizeDelta({300, 50});
  result.playerName = label("me");
  result.playerLevel = label("my level");
  result.enemyName = label("them");
  result.enemyLevel = label("their level");
  result.rewardText = label("reward");
  auto pvp = std::make_shared<CaptureMapPvpData>();
  pvp->id = 1;
  pvp->playerName = "Def";
  pvp->level = 44;
  GameData::capturePvpLocationData = pvp;
  const int32_t score = Formula::getCaptureAttackScoreByDP(false, 0);
  result.StartAnimation(false);
  EXPECT_TRUE(result.group->activeSelf());
  EXPECT_FALSE(result.winGroup->activeSelf());
  EXPECT_TRUE(result.loseGroup->activeSelf());
  EXPECT_EQ(result.canvasGroup->alpha(), 0.0f);
  EXPECT_EQ(result.playerName->text(), "Ann");
  EXPECT_EQ(result.playerLevel->text(), "Lv. " + std::to_string(GameData::level()));
  EXPECT_EQ(result.enemyName->text(), "Def");
  EXPECT_EQ(result.enemyLevel->text(), "Lv. 44");
  EXPECT_EQ(result.rewardText->text(), Formula::IntToScoreFormatString(score));
  EXPECT_EQ(result.rewardText->text().substr(0, 2), "- ");
  // After 30 frames the animation is still under way, so this press must do nothing. The next 60
  // frames bring the total to 1.5 s, by which time it has ended and the same button works.
  Run(0.5);
  result.CloseButton();  // still animating
  EXPECT_TRUE(result.group->activeSelf());
  Run(1.0);
  EXPECT_TRUE(result._isDone);
  // The animated height is allowed a small rounding error; the width is compared exactly since the
  // animation does not touch it.
  EXPECT_NEAR(result.frame->sizeDelta().y, 400.0f, 0.01f);
  EXPECT_EQ(result.frame->sizeDelta().x, 300.0f);
  EXPECT_EQ(result.canvasGroup->alpha(), 1.0f);
  result.CloseButton();
  EXPECT_FALSE(result.group->activeSelf());
}

TEST_F(CaptureScreens, EnteringABattleSnapshotsTheDefender) {
  const CaptureMapPvpData fresh;
  EXPECT_EQ(fresh.bossLevel, 1);
  EXPECT_EQ(fresh.defenderCount, 0);
  auto& boxObject = platform::SceneObject::Create("box");
  auto& box = boxObject.Add<CaptureViewMapDataBox>();
  // The box refers to the same location object that Loc(2) edits. What is set below therefore
  // reaches the box, and the attack time set by the box can be read back through Loc(2).
  box.data = GameData::localCaptureLocation->at(2);
  Loc(2).setPlayerId(77);
  Loc(2).setPlayerName("Def");
  Loc(2).setTeamIds("3,5,-1,-1");
  Loc(2).setTeamLevels("4,2,1,1");
  Loc(2).setBossLevel(9);
  box.StartToBattle();
  auto pvp = GameData::capturePvpLocationData;
  ASSERT_TRUE(pvp);
  EXPECT_EQ(pvp->id, 2);
  EXPECT_EQ(pvp->playerName, "Def");
  // The location stores its team as comma-separated text, and the snapshot holds it as numbers,
  // empty slots included. Only the slots that are not -1 count as defenders, hence two.
  EXPECT_EQ(pvp->teamIds, (std::vector<int32_t>{3, 5, -1, -1}));
  EXPECT_EQ(pvp->defenderCount, 2);
  EXPECT_EQ(pvp->bossLevel, 9);
  EXPECT_EQ(GameData::targetShopCount(), 2);
  // The wait for the next attack starts on entering the battle, before there is any result.
  EXPECT_EQ(Loc(2).getNextAttackTime(), 3600);
  // A stored team without a defender refuses the attack and changes nothing.
  GameData::capturePvpLocationData = nullptr;
  // The snapshot was cleared just before, so finding one afterwards would mean that this refused
  // attack had made it. The attack time must stay 0 too, or a refusal would still cost the player
  // the wait.
  Loc(3).setTeamIds("-1,-1,-1,-1");
  box.data = GameData::localCaptureLocation->at(3);
  box.StartToBattle();
  EXPECT_FALSE(GameData::capturePvpLocationData);
  EXPECT_EQ(Loc(3).getNextAttackTime(), 0);
  // Defenders in slots 0 and 2 count as two, with the team kept as stored.
  Loc(1).setTeamIds("3,-1,7,-1");
  Loc(1).setTeamLevels("2,1,4,1");
  box.data = GameData::localCaptureLocation->at(1);
  box.StartToBattle();
  ASSERT_TRUE(GameData::capturePvpLocationData);
  // The gap must survive: a count that stopped at the first -1 would give one defender, and a team
  // closed up to 3,7 would move the second out of its slot.
  EXPECT_EQ(GameData::capturePvpLocationData->teamIds, (std::vector<int32_t>{3, -1, 7, -1}));
  EXPECT_EQ(GameData::capturePvpLocationData->defenderCount, 2);
  EXPECT_EQ(GameData::targetShopCount(), 2);
}

TEST_F(CaptureScreens, OpponentsLoadFromTheEmbeddedServer) {
  std::string why;
  auto server = scoreserver::ScoreServer::StartEmbedded(folder.path(), why);
  ASSERT_TRUE(server) << why;
  // The address has to be set before the routine starts, because its requests go to the server
  // named in the settings.
  platform::Settings::Set(platform::Settings::kScoreServerUrl, server->BaseUrl());
  GameData::TestAddLevel(20 - GameData::level());
  map->StartRoutine(map->ConnectDatabaseToLoadEnemyData(true));
  Run(0.5);
  // The four placeholders of a new profile are all replaced.
  for (int32_t i = 0; i < 4; ++i) {
    // Id 0 marks a placeholder. The player's own id is ruled out as well, so that nobody is
    // offered their own team as an opponent.
    EXPECT_NE(Loc(i).getPlayerId(), 0) << i;
    EXPECT_NE(Loc(i).getPlayerId(), P::PlayerId()) << i;
    EXPECT_GE(Loc(i).getNextResetTime(), 3600) << i;
  }
  EXPECT_EQ(map->_enemyData.size() >= 4, true);
  server->Stop();
}

TEST_F(CaptureScreens, AFailingOrLateFindEnemyChangesNoLocation) {
  platform::HttpTestServer server;
  platform::Settings::Set(platform::Settings::kScoreServerUrl, server.Url("pelmo/"));
  // The time-out is kept short so that a reply delayed by 1 s is certain to miss it, without
  // making the test wait long.
  platform::Settings::Set(platform::Settings::kHttpReadTimeout, "0.3");
  std::string rows;
  // Four complete rows, ids 101 to 104, each closed by a semicolon and the list by "end". They are
  // well formed on purpose: the last part of the test loads them, so the earlier refusals cannot
  // be put down to bad rows.
  for (int i = 1; i <= 4; ++i) rows += std::to_string(100 + i) + ",N,5,0,0,0,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0;";
  rows += "end";
  // A failure status, with rows in its text, is never read as rows.
  server.On("/pelmo/capturemapfindenemy_get.php", {.status = 500, .body = rows});
  map->StartRoutine(map->ConnectDatabaseToLoadEnemyData(true));
  Run(2.0);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Loc(i).getPlayerId(), 0) << i;
  EXPECT_FALSE(map->object().activeSelf());  // closed: it was being opened
  // Slower than the read time-out: the failure path again.
  map->object().SetActive(true);
  // The failure above closed the map, so it was reactivated by hand first. The status is now good
  // and just the delay of 1 s against 0.3 s makes the exchange fail.
  server.On("/pelmo/capturemapfindenemy_get.php", {.body = rows, .delaySeconds = 1.0});
  map->StartRoutine(map->ConnectDatabaseToLoadEnemyData(true));
  Run(2.0);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Loc(i).getPlayerId(), 0) << i;
  // A good reply that arrives after the map closed is ignored.
  platform::Settings::Set(platform::Settings::kHttpReadTimeout, "5");
  map->object().SetActive(true);
  server.On("/pelmo/capturemapfindenemy_get.php", {.body = rows, .delaySeconds = 0.3});
  map->StartRoutine(map->ConnectDatabaseToLoadEnemyData(true));
  // The map closes before a single frame has run, so the reply is bound to arrive afterwards. It
  // is in time for the raised limit of 5 s, which leaves the closed map as the reason for dropping
  // it.
  map->CloseButton();
  Run(1.0);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Loc(i).getPlayerId(), 0) << i;
  // And the same reply on an open map is used.
  map->object().SetActive(true);
  map->StartRoutine(map->ConnectDatabaseToLoadEnemyData(true));
  Run(1.0);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Loc(i).getPlayerId(), 101 + i) << i;
}

// The attack's network check goes through the city controller: the
// embedded server's answer runs the action; another number or a failure
// shows the toast and runs nothing.
TEST_F(CaptureScreens, TheAttacksNetworkCheckAsksTheServerThroughTheCity) {
  auto& city = platform::SceneObject::Create("GameController").Add<GameController>();
  city.object().SetActive(true);
  std::string why;
  auto embedded = scoreserver::ScoreServer::StartEmbedded(folder.path(), why);
  ASSERT_TRUE(embedded) << why;
  platform::Settings::Set(platform::Settings::kScoreServerUrl, embedded->BaseUrl());
  int ran = 0;
  // The action adds to a local counter through a reference, so each check must be run to its end
  // before the test returns.
  map->NetworkCheck([&ran] { ++ran; });
  Run(0.5);
  EXPECT_EQ(ran, 1);
  platform::HttpTestServer other;
  platform::Settings::Set(platform::Settings::kScoreServerUrl, other.Url("pelmo/"));
  // A good status with the right digits after an extra 1. The whole number has to match; a test
  // for the ending or for the presence of the right digits would let this one through.
  other.On("/pelmo/networkcheck_get.php", {.body = "1" + platform::Settings::Get(platform::Settings::kServerIdentity)});
  map->NetworkCheck([&ran] { ++ran; });
  Run(0.5);
  // The opposite case: the right number under a failure status. The status must be judged too,
  // since the text alone would pass.
  other.On("/pelmo/networkcheck_get.php", {.status = 500, .body = platform::Settings::Get(platform::Settings::kServerIdentity)});
  map->NetworkCheck([&ran] { ++ran; });
  Run(0.5);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace game
