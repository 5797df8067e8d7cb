// The score-server protocol of the game: the two row parsers over a table of
// rows (malformed ones included), the own rank, the submits' fields in order
// with their signature, caps and wrapped scores, the submits of a login, and
// failed replies that never reach a parser.
#include <gtest/gtest.h>

#include "city/pvp/Md5Functions.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/Md5Hex.h"
#include "platform/device/Settings.h"
#include "platform/testing/HttpTestServer.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "profile/UserUnlockItem.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

using P = ScoreServerProtocol;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Keeps the form's own order and any repeated name, so comparing the result with a list checks the
// sending order as well as the names.
std::vector<std::string> Names(const platform::HttpForm& form) {
  std::vector<std::string> names;
  for (const auto& f : form.fields()) names.push_back(f.first);
  return names;
}
// The first field of that name wins. A name that is not in the form gives "?", which keeps a field
// sent empty apart from one not sent.
std::string FieldOf(const platform::HttpForm& form, const std::string& name) {
  for (const auto& f : form.fields())
    if (f.first == name) return f.second;
  return "?";
}

// A row has 20 columns: id, name, defence, attack, icon, country, level, four team ids, four team
// levels, the boss level and four equipment ids. A bad id, defence or attack, or a wrong column
// count, drops the whole row; the odd team, level, boss and equipment values listed here are
// replaced and the row stays.
TEST(ScoreRowParsers, CaptureRowsAreCheckedWhenCopied) {
  struct Case {
    const char* what;
    std::string row;
    bool kept;
    int64_t id = 0;
    std::vector<int32_t> teamIds = {};
    std::vector<int32_t> teamLevels = {};
    int32_t boss = 0;
    std::vector<int32_t> equipment = {};
    int32_t level = 0;
  };
  // In the first row the team ids 2,-4,x,5 become 2,-1,-1,5, the team levels 0,25,3,x become
  // 1,20,3,1 and the equipment -1,x,4,7 becomes 0,1,4,7, so a negative equipment id gives 0 but
  // text gives 1. The first team slot has a rule of its own: an empty or too large id there
  // becomes 0, not -1, as in 12,11,0,3, which is read as 0,11,0,3.
  const std::vector<Case> cases = {
      {"odd values", "7,Ann,120,35,3,12,40,2,-4,x,5,0,25,3,x,0,-1,x,4,7", true, 7, {2, -1, -1, 5}, {1, 20, 3, 1}, 1,
       {0, 1, 4, 7}, 40},
      {"clamped", "8,Bo,1,2,3,4,130,12,11,0,3,25,1,20,0,1200,0,0,0,0", true, 8, {0, 11, 0, 3}, {20, 1, 20, 1}, 999,
       {0, 0, 0, 0}, 120},
      {"level below 1", "9,Cy,1,2,3,4,0,1,-1,-1,-1,2,1,1,1,5,1,2,3,4", true, 9, {1, -1, -1, -1}, {2, 1, 1, 1}, 5,
       {1, 2, 3, 4}, 1},
      {"no defenders", "10,Di,1,2,3,4,5,-1,-1,-1,99,1,1,1,1,1,0,0,0,0", true, 10, {0, -1, -1, -1}, {1, 1, 1, 1}, 1,
       {0, 0, 0, 0}, 5},
      {"empty name kept in place", "11,,1,2,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0", true, 11, {0, -1, -1, -1},
       {1, 1, 1, 1}, 1, {0, 0, 0, 0}, 5},
      {"spaces around numbers", " 12 ,E, 1,2 ,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0", true, 12, {0, -1, -1, -1},
       {1, 1, 1, 1}, 1, {0, 0, 0, 0}, 5},
      {"slots keep their places", "18,K,1,2,3,4,5,3,-1,7,-1,2,1,4,1,1,0,0,0,0", true, 18, {3, -1, 7, -1},
       {2, 1, 4, 1}, 1, {0, 0, 0, 0}, 5},
      {"empty first slot", "19,L,1,2,3,4,5,-1,4,-1,2,1,3,1,6,1,0,0,0,0", true, 19, {0, 4, -1, 2}, {1, 3, 1, 6}, 1,
       {0, 0, 0, 0}, 5},
      {"seven columns", "13,F,1,2,3,4,5", false},
      {"twenty-five columns", "14,G,1,2,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0,1,2,3,4,5", false},
      {"name with a comma", "15,G,H,1,2,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0", false},
      {"id not a number", "x,H,1,2,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0", false},
      {"defence not a number", "16,I,1.5,2,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0", false},
      {"attack past 32 bits", "17,J,1,3000000000,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0", false},
  };
  for (const auto& c : cases) {
    // The last piece of a reply is thrown away, so the row needs something after it. Without
    // ";end" the kept rows would vanish and the dropped ones would pass for the wrong reason.
    auto rows = P::InitRankData(c.row + ";end");
    ASSERT_EQ(rows.size(), c.kept ? 1u : 0u) << c.what;
    if (!c.kept) continue;
    const auto& r = rows[0];
    EXPECT_EQ(r.rank, 1) << c.what;
    EXPECT_EQ(r.id, c.id) << c.what;
    EXPECT_EQ(r.teamIds, c.teamIds) << c.what;
    EXPECT_EQ(r.teamLevels, c.teamLevels) << c.what;
    EXPECT_EQ(r.bosslevel, c.boss) << c.what;
    EXPECT_EQ(r.equipmentIds, c.equipment) << c.what;
    EXPECT_EQ(r.level, c.level) << c.what;
  }
  auto first = P::InitRankData("7,Ann,120,35,3,12,40,2,-4,x,5,0,25,3,x,0,-1,x,4,7;end");
  EXPECT_EQ(first[0].name, "Ann");
  EXPECT_EQ(first[0].defensepower, 120);
  EXPECT_EQ(first[0].attackpoint, 35);
  EXPECT_EQ(first[0].icon, 3);
  EXPECT_EQ(first[0].countryId, 12);
}

// Pieces two to four fail through a shifted name, extra columns and an id that is no number. Eve,
// in fifth place, therefore has rank 5 although she is second in the result.
TEST(ScoreRowParsers, LeaderboardRowsAndRowPieces) {
  // The last piece is never a row, empty pieces are dropped, and a dropped
  // row keeps the ranks of the others as the server sent them.
  auto rows = P::InitTopRankData("1,Ann,9,2,3;1,,Bob,9,2,3;2,Cy,8,1,0,extra,x;x,D,1,1,1; 5 ,Eve, -7 ,0,4;;6,F,1,1,1");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].rank, 1);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[0].name, "Ann");
  EXPECT_EQ(rows[0].score, 9);
  EXPECT_EQ(rows[0].icon, 2);
  EXPECT_EQ(rows[0].flag, 3);
  EXPECT_EQ(rows[1].rank, 5);
  EXPECT_EQ(rows[1].id, 5);
  EXPECT_EQ(rows[1].score, -7);
  EXPECT_EQ(rows[1].flag, 4);
  struct Case {
    const char* text;
    size_t rows;
  };
  // Empty pieces go first and the last remaining piece after them, so a closing semicolon does not
  // save the final row: "1,A,1,1,1;2,B,1,1,1;" yields one row. Plain error text is a single piece
  // and gives none.
  for (const auto& c : std::vector<Case>{{"1,A,1,1,1;2,B,1,1,1;3,C,1,1,1", 2},
                                         {"1,A,1,1,1;2,B,1,1,1;", 1},
                                         {"1,A,1,1,1", 0},
                                         {"", 0},
                                         {";;;", 0},
                                         {"error bad field", 0}})
    EXPECT_EQ(P::InitTopRankData(c.text).size(), c.rows) << c.text;
}

// The own rank is that of the first row with the id: 6 stands in places 3 and 4 and gives "3". An
// id that is not listed, or an empty list, gives "_".
TEST(ScoreRowParsers, OwnRankAndOpponents) {
  auto rows = P::InitTopRankData("4,A,9,0,0;5,B,8,0,0;6,C,7,0,0;6,C,7,0,0;0");
  EXPECT_EQ(P::getPlayerRank(rows, 6), "3");
  EXPECT_EQ(P::getPlayerRank(rows, 99), "_");
  EXPECT_EQ(P::getPlayerRank(std::vector<CaptureRankData>{}, 6), "_");
  EXPECT_EQ(P::MyRankText("17\n"), "17");
  // Line feeds go wherever they stand, but the carriage return stays in the text.
  EXPECT_EQ(P::MyRankText("1\r\n7\n"), "1\r7");
  // Starts with the comma after the id, so a number put in front makes a full 20-column row.
  const std::string row = ",N,1,2,3,4,5,0,-1,-1,-1,1,1,1,1,1,0,0,0,0;";
  // Of the ids 3, 9, 3, 4 the player's own 9 and the second 3 are left out. The rows are not
  // numbered anew: id 4 still has rank 4 from its place in the reply.
  auto opponents = P::Opponents(P::InitRankData("3" + row + "9" + row + "3" + row + "4" + row + "end"), 9);
  ASSERT_EQ(opponents.size(), 2u);
  EXPECT_EQ(opponents[0].id, 3);
  EXPECT_EQ(opponents[1].id, 4);
  EXPECT_EQ(opponents[1].rank, 4);
}

// A name of 16 letters passes and one of 17 fails. Commas and semicolons would split a row;
// control characters, among them U+0085 written as two bytes, and a byte that is not valid UTF-8
// are refused as well.
TEST(ScoreRowParsers, NamesThatWouldBreakARowAreRefused) {
  for (std::string_view ok : {"Ann", "O'Neil", "Zo\xc3\xab", "abcdefghijklmnop"}) EXPECT_TRUE(P::IsValidName(ok)) << ok;
  for (std::string_view bad : {"", "A,B", "A;B", "A\tB", "A\nB", "\x7f", "\xc2\x85", "\xff", "abcdefghijklmnopq"})
    EXPECT_FALSE(P::IsValidName(bad)) << bad;
  EXPECT_EQ(Md5Functions::ComputeHash("5Tq7xV3m7"), platform::Md5Hex("5Tq7xV3m7"));
  EXPECT_EQ(Md5Functions::ComputeHash("").size(), 32u);
}

// A new city player (its tables and live state) on a save folder of its own.
class ScoreSubmits : public ::testing::Test {
 protected:
  // The tables are filled before the profile is created and loaded. The icon 4 and the country 12
  // set at the end are the values the tests expect as "ceoid" and "countryid".
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(1234);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    Profile().setUserDisplayName("Ann");
    auto& info = *GameData::localPlayerInfoMap->at(0);
    info.setUserIcon(4);
    info.setUserCountryIndex(12);
  }
  // gtest runs this before the fixture's members are destroyed, so the save writers are waited for
  // while the folder still exists.
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  static UserProfile& Profile() { return *StaticHelper::GetUserProfile(); }
  // Rebuilds the expected signature: the hash of the score in decimal, the signing key and the
  // player's id, joined in that order without separators.
  static std::string Sig(int64_t score) {
    return Md5Functions::ComputeHash(std::to_string(score) + platform::Settings::scoreSigningKey() +
                                     std::to_string(Profile().getUserGameID()));
  }
  platform::TempFolder folder{"score-submits"};
};

TEST_F(ScoreSubmits, LeaderboardSubmitsSendTheirFieldsInOrderWithTheSignature) {
  // TestAddLevel takes a step, not a target, so the difference lands on level 130 whatever level a
  // new profile has.
  GameData::TestAddLevel(130 - GameData::level());
  // The counters hold 64 bits but a score goes out as 32. 2^32 + 40 keeps its low 32 bits and is
  // sent as 40, and a revenue of 2^31 turns into INT32_MIN.
  GameData::SetCountingData(CountingDataType::HighestCityLevel, (int64_t(1) << 32) + 40);
  GameData::AddCountingData(CountingDataType::StockRevenue, int64_t(1) << 31);
  GameData::SetCountingData(CountingDataType::MaximunDamage, 123456);
  const std::string id = std::to_string(Profile().getUserGameID());
  ASSERT_NE(id, "0");
  const std::vector<std::string> order = {"id", "score", "name", "ceoid", "countryid", "value"};
  // Indexed by board number: city level, player level, stock revenue, highest damage. The player
  // level goes out as 130 here, while the capture submit caps it at 120.
  const int64_t scores[] = {40, 130, INT32_MIN, 123456};
  for (int32_t board = 0; board < P::kBoardCount; ++board) {
    auto form = P::LeaderboardSubmitForm(board);
    EXPECT_EQ(Names(form), order);
    EXPECT_EQ(FieldOf(form, "id"), id);
    EXPECT_EQ(FieldOf(form, "score"), std::to_string(scores[board])) << board;
    EXPECT_EQ(FieldOf(form, "name"), "Ann");
    EXPECT_EQ(FieldOf(form, "ceoid"), "4");
    EXPECT_EQ(FieldOf(form, "countryid"), "12");
    // The signature covers the wrapped score, so it matches the "score" field beside it and not
    // the 64-bit counter.
    EXPECT_EQ(FieldOf(form, "value"), Sig(scores[board])) << board;
  }
  // A stock revenue of 2^32 + 5 wraps to 5.
  GameData::AddCountingData(CountingDataType::StockRevenue, (int64_t(1) << 31) + 5);
  EXPECT_EQ(P::BoardScore(P::kGamblerBoard), 5);
  EXPECT_EQ(FieldOf(P::LeaderboardMyRankForm(P::kPlayerLevelBoard, 0), "myscore"), "130");
  EXPECT_EQ(Names(P::LeaderboardMyRankForm(0, 1)), (std::vector<std::string>{"countryid", "myscore"}));
  EXPECT_EQ(FieldOf(P::ListForm(0), "countryid"), "-1");
  EXPECT_EQ(FieldOf(P::ListForm(1), "countryid"), "12");
  // Empty or row-breaking names go as "Player".
  for (const char* name : {"", "A,B", "A;B"}) {
    Profile().setUserDisplayName(name);
    EXPECT_EQ(FieldOf(P::LeaderboardSubmitForm(0), "name"), "Player") << name;
  }
}

TEST_F(ScoreSubmits, CaptureSubmitCapsItsValuesAndSignsTheirSum) {
  GameData::TestAddLevel(130 - GameData::level());
  GameData::AddCaptureBossLevel(3000 - GameData::captureBossLevel());
  GameData::AddCaptureAttackPoint(77 - GameData::captureAttackPoint());
  auto& team = *GameData::localCaptureDefenderTeamMap;
  ASSERT_EQ(team.size(), 4u);
  // One entry per team slot in the map's order, -1 for an empty one. Defender 2 gets level 25 to
  // meet the cap of 20 and empty slots send level 1, which gives "20,1,3,1".
  const int32_t assigned[] = {2, -1, 5, -1};
  int32_t slot = 0;
  for (auto& [key, item] : team) item->setAssignId(assigned[slot++]);
  GameData::localCaptureDefenderMap->at(2)->setLevel(25);
  GameData::localCaptureDefenderMap->at(5)->setLevel(3);
  // The cap on defence shows only when the true total is larger, so the test stops here if the
  // tables give less.
  ASSERT_GT(GameData::TotalCaptureTeamDp(), 100000);

  auto form = P::CaptureSubmitForm();
  EXPECT_EQ(Names(form), (std::vector<std::string>{"id", "name", "defensepower", "attackscore", "ceoid", "countryid",
                                                   "level", "teamids", "teamlevels", "bosslevel", "equipmentids",
                                                   "value"}));
  EXPECT_EQ(FieldOf(form, "defensepower"), "100000");
  EXPECT_EQ(FieldOf(form, "attackscore"), "77");
  EXPECT_EQ(FieldOf(form, "level"), "120");
  EXPECT_EQ(FieldOf(form, "teamids"), "2,-1,5,-1");
  EXPECT_EQ(FieldOf(form, "teamlevels"), "20,1,3,1");
  EXPECT_EQ(FieldOf(form, "bosslevel"), "999");
  EXPECT_EQ(FieldOf(form, "equipmentids"),
            std::to_string(GameData::localCurrentGun()->getIndex()) + "," +
                std::to_string(GameData::localCurrentMask()->getIndex()) + "," +
                std::to_string(GameData::localCurrentBag()->getIndex()) + "," +
                std::to_string(Profile().getUserSkinIndex()));
  // What is signed is the capped defence plus the attack points: 100000 + 77.
  EXPECT_EQ(FieldOf(form, "value"), Sig(100077));
  // The defenders' own rank asks with the uncapped defence.
  EXPECT_EQ(FieldOf(P::CaptureMyRankForm(P::kDefenderBoard, 0), "myscore"),
            std::to_string(GameData::TotalCaptureTeamDp()));
  EXPECT_EQ(FieldOf(P::CaptureMyRankForm(P::kAttackerBoard, 0), "myscore"), "77");
  EXPECT_EQ(Names(P::FindEnemyForm()), (std::vector<std::string>{"playerid", "level"}));
  EXPECT_EQ(FieldOf(P::FindEnemyForm(), "level"), "130");

  GameData::AddCaptureBossLevel(-GameData::captureBossLevel());
  EXPECT_EQ(FieldOf(P::CaptureSubmitForm(), "bosslevel"), "1");
  // team refers to the live map, so erasing a slot changes what the next form reads. With three
  // slots left the form sends a fixed team: defender 0 alone, at level 1.
  team.erase(team.begin());  // not four slots
  EXPECT_EQ(FieldOf(P::CaptureSubmitForm(), "teamids"), "0,-1,-1,-1");
  EXPECT_EQ(FieldOf(P::CaptureSubmitForm(), "teamlevels"), "1,1,1,1");
}

// Step 17 sends nothing, step 18 sends the four leaderboards, and a highest city level of 36 adds
// the capture submit as the fifth. The 9 requests at the end are 0 + 4 + 5.
TEST_F(ScoreSubmits, LoginRefreshSendsFromTutorialStep18AndCaptureFromCityLevel36) {
  platform::HttpTestServer server;
  platform::Settings::Set(platform::Settings::kScoreServerUrl, server.Url("pelmo/"));
  GameData::setLocalTutorialIndex(17);
  EXPECT_TRUE(P::LoginRefreshRanking().empty());
  GameData::setLocalTutorialIndex(18);
  auto sent = P::LoginRefreshRanking();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0]->ScriptName(), "citylevel_submit.php");
  EXPECT_EQ(sent[3]->ScriptName(), "maxdamage_submit.php");
  GameData::SetCountingData(CountingDataType::HighestCityLevel, 36);
  sent = P::LoginRefreshRanking();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[4]->ScriptName(), "capturemaprank_submit.php");
  platform::Http::WaitAll();
  EXPECT_EQ(server.RequestCount(), 9u);
}

TEST_F(ScoreSubmits, AFailedReplyIsNeverReadAsRows) {
  platform::HttpTestServer server;
  platform::Settings::Set(platform::Settings::kScoreServerUrl, server.Url("pelmo/"));
  // The good reply comes late enough to be seen running, the slow one later
  // than the read time-out; both margins hold on a loaded machine.
  platform::Settings::Set(platform::Settings::kHttpReadTimeout, "2");
  // The three routes share these well-formed rows, so a reply is refused for its status or its
  // time-out and not for its text.
  const std::string rows = "1,A,9,0,0;2,B,8,0,0;end";
  server.On("/pelmo/citylevel_get.php", {.body = rows, .delaySeconds = 0.5});
  server.On("/pelmo/gambler_get.php", {.status = 500, .body = rows});
  server.On("/pelmo/maxdamage_get.php", {.body = rows, .delaySeconds = 5.0});
  auto good = P::SendLeaderboardList(0, 0);
  auto failed = P::SendLeaderboardList(2, 0);
  auto slow = P::SendLeaderboardList(3, 0);
  EXPECT_FALSE(P::ReplyText(*good).has_value());  // still running
  platform::Http::WaitAll();
  ASSERT_TRUE(P::ReplyText(*good).has_value());
  EXPECT_EQ(P::InitTopRankData(*P::ReplyText(*good)).size(), 2u);
  EXPECT_FALSE(P::ReplyText(*failed).has_value());
  EXPECT_FALSE(P::ReplyText(*slow).has_value());
  // The three requests may arrive in any order. They all ask with country -1, so the first one has
  // these fields whichever it is.
  EXPECT_EQ(server.Requests().front().fields, Fields({{"countryid", "-1"}}));
  // The failures are logged by script, never with the server's address.
  bool warned = false;
  // SetUp cleared the log, so an entry naming gambler_get.php comes from this test's request with
  // status 500.
  for (const auto& e : platform::Log::Entries()) {
    EXPECT_EQ(e.text.find("127.0.0.1"), std::string::npos) << e.text;
    warned = warned || e.text.find("gambler_get.php") != std::string::npos;
  }
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace game
