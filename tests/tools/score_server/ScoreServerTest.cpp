// The score server: the protocol's scripts, fields and reply forms, the
// signature check, refused forms and injection attempts in every field, the
// seed file, the version it serves, and its store's schema version.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "OpponentSeed.h"
#include "ScoreServer.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "platform/base/Log.h"
#include "platform/device/HttpForm.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::ScoreServerProtocol;
using scoreserver::Board;
using scoreserver::ScoreServer;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Signs the forms, configures the fixture's server, and is the text the signature test searches
// the log for.
constexpr const char* kSalt = "Ab3dE5g";

// Encodes the fields in the order given and drops nothing, so a test can send repeated, unknown or
// missing fields on purpose.
std::string Body(const Fields& fields) {
  platform::HttpForm form;
  for (const auto& [k, v] : fields) form.AddField(k, v);
  return form.Encode();
}

// Field order matters to callers: tests overwrite entries by index, with 0 the id, 1 the score, 2
// the name and 5 the signature. The signature is made from the arguments, so changing the id or
// score afterwards leaves it stale.
Fields BoardSubmit(int64_t id, int32_t score, const std::string& name = "Ann", int32_t icon = 2, int32_t country = 5) {
  return {{"id", std::to_string(id)},      {"score", std::to_string(score)},
          {"name", name},                  {"ceoid", std::to_string(icon)},
          {"countryid", std::to_string(country)}, {"value", ScoreServerProtocol::SignatureOf(score, kSalt, id)}};
}

// The signed number is the sum of both powers: defence 120 and attack 35 sign 155. Tests also
// address these fields by index, such as 1 for the name, 6 for the level and 7 for the team ids,
// so a new field in the middle would shift them.
Fields CaptureSubmit(int64_t id, int32_t defence, int32_t attack, int32_t level = 40) {
  return {{"id", std::to_string(id)},
          {"name", "Cap"},
          {"defensepower", std::to_string(defence)},
          {"attackscore", std::to_string(attack)},
          {"ceoid", "3"},
          {"countryid", "12"},
          {"level", std::to_string(level)},
          {"teamids", "2,5,-1,-1"},
          {"teamlevels", "4,20,1,1"},
          {"bosslevel", "7"},
          {"equipmentids", "1,0,4,7"},
          {"value", ScoreServerProtocol::SignatureOf(defence + attack, kSalt, id)}};
}

// Gives each test its own server over a new store. The server is never started: Post calls Handle
// directly, so replies are checked without a socket or a port.
class ScoreServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before the server is created, so the log scan for the salt covers creation too and
    // sees no entries of earlier tests.
    platform::Log::Clear();
    scoreserver::ScoreServerConfig config{kSalt, "735201", "1.0.0"};
    std::string error;
    server = ScoreServer::Create(folder.File("scores.db"), config, error);
    ASSERT_TRUE(server) << error;
  }
  ScoreServer::Reply Post(const std::string& script, const Fields& fields) {
    return server->Handle("POST", std::string(ScoreServer::kPrefix) + script, Body(fields));
  }

  // Declared before the server because members are destroyed in reverse order: the server goes
  // first, while its database folder still exists.
  platform::TempFolder folder{"score-server"};
  std::unique_ptr<ScoreServer> server;
};

TEST_F(ScoreServerTest, SpeaksTheProtocolsScriptsAndReplyForms) {
  // Board 0 in both scopes, ranked by score then id; the last piece is the row count.
  ASSERT_EQ(Post("citylevel_submit.php", BoardSubmit(7, 30, "Ann", 2, 5)).text, "ok");
  ASSERT_EQ(Post("citylevel_submit.php", BoardSubmit(8, 50, "Bob", 1, 9)).text, "ok");
  ASSERT_EQ(Post("citylevel_submit.php", BoardSubmit(9, 30, "Cy", 0, 5)).text, "ok");
  // Each piece is id, name, score, ceoid, countryid. Ann and Cy tie at 30, so the lower id 7 comes
  // before 9.
  EXPECT_EQ(Post("citylevel_get.php", {{"countryid", "-1"}}).text, "8,Bob,50,1,9;7,Ann,30,2,5;9,Cy,30,0,5;3");
  EXPECT_EQ(Post("citylevel_get.php", {{"countryid", "5"}}).text, "7,Ann,30,2,5;9,Cy,30,0,5;2");
  // With no rows the reply is the bare count, without a leading semicolon.
  EXPECT_EQ(Post("citylevel_get.php", {{"countryid", "77"}}).text, "0");
  // A rank is one more than the number of higher scores. Only Bob's 50 beats 30, giving 2; the
  // next check has two scores of 30 above 10 in country 5, giving 3.
  EXPECT_EQ(Post("citylevelmyrank_get.php", {{"countryid", "-1"}, {"myscore", "30"}}).text, "2");
  EXPECT_EQ(Post("citylevelmyrank_get.php", {{"countryid", "5"}, {"myscore", "10"}}).text, "3");
  // A new submit replaces the player's score; the boards are apart.
  ASSERT_EQ(Post("citylevel_submit.php", BoardSubmit(7, 60)).text, "ok");
  // The nine characters compared are exactly "7,Ann,60,"; 60 now beats Bob's 50, so Ann leads.
  EXPECT_EQ(Post("citylevel_get.php", {{"countryid", "-1"}}).text.substr(0, 9), "7,Ann,60,");
  // Scores are signed: a negative one is accepted and comes back with its minus sign.
  ASSERT_EQ(Post("gambler_submit.php", BoardSubmit(7, -5)).text, "ok");
  EXPECT_EQ(Post("gambler_get.php", {{"countryid", "-1"}}).text, "7,Ann,-5,2,5;1");
  for (const char* board : {"playerlevel", "maxdamage"})
    EXPECT_EQ(Post(std::string(board) + "_get.php", {{"countryid", "-1"}}).text, "0") << board;

  // Capture rows carry the whole team; attackers and defenders sort apart.
  ASSERT_EQ(Post("capturemaprank_submit.php", CaptureSubmit(7, 120, 35)).text, "ok");
  ASSERT_EQ(Post("capturemaprank_submit.php", CaptureSubmit(8, 300, 10, 42)).text, "ok");
  // The order is id, name, defence, attack, ceoid, countryid, level, four team ids, four team
  // levels, boss level and four equipment ids.
  const std::string row7 = "7,Cap,120,35,3,12,40,2,5,-1,-1,4,20,1,1,7,1,0,4,7";
  const std::string row8 = "8,Cap,300,10,3,12,42,2,5,-1,-1,4,20,1,1,7,1,0,4,7";
  // Attack 35 beats 10, so player 7 leads here; defence 300 beats 120, so player 8 leads the
  // defender list below.
  EXPECT_EQ(Post("capturemapattacker_get.php", {{"countryid", "-1"}}).text, row7 + ";" + row8 + ";2");
  EXPECT_EQ(Post("capturemapdefender_get.php", {{"countryid", "12"}}).text, row8 + ";" + row7 + ";2");
  // Only attack 35 is above 20, so the rank is 2; no defence is above 500, so the next one is 1.
  EXPECT_EQ(Post("capturemapattackermyrank_get.php", {{"countryid", "-1"}, {"myscore", "20"}}).text, "2");
  EXPECT_EQ(Post("capturemapdefendermyrank_get.php", {{"countryid", "-1"}, {"myscore", "500"}}).text, "1");
  // Opponents: never the asking player, the closest level first.
  EXPECT_EQ(Post("capturemapfindenemy_get.php", {{"playerid", "7"}, {"level", "1"}}).text, row8 + ";1");

  // The game parses what the server sends.
  auto rows = ScoreServerProtocol::InitRankData(Post("capturemapattacker_get.php", {{"countryid", "-1"}}).text);
  // The reply has three pieces, but the last is the row count and must not become a row.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].id, 8);
  EXPECT_EQ(rows[1].teamLevels, (std::vector<int32_t>{4, 20, 1, 1}));

  EXPECT_EQ(server->Handle("GET", "/pelmo/android/version.txt", "").text, "1.0.0");
  EXPECT_EQ(server->Handle("GET", "/pelmo/ios/version.txt", "").text, "1.0.0");
  EXPECT_EQ(server->Handle("GET", "/pelmo/networkcheck_get.php", "").text, "735201");
  // A known script asked with the wrong method gives 405, while an unknown script or a path
  // outside the prefix gives 404.
  EXPECT_EQ(server->Handle("GET", "/pelmo/citylevel_get.php", "").status, 405);
  EXPECT_EQ(Post("nosuch_get.php", {}).status, 404);
  EXPECT_EQ(server->Handle("POST", "/other/citylevel_get.php", "countryid=-1").status, 404);
}

TEST_F(ScoreServerTest, RefusesABadSignature) {
  struct Case {
    const char* what;
    Fields fields;
  };
  // Each case starts from a valid form and spoils one thing. Here the signature made for 30
  // arrives with score 31.
  Fields otherScore = BoardSubmit(7, 30);
  otherScore[1].second = "31";
  Fields otherId = BoardSubmit(7, 30);
  otherId[0].second = "8";
  Fields upper = BoardSubmit(7, 30);
  // The signature comparison is case sensitive, so the right signature in upper case must fail.
  for (char& c : upper[5].second) c = char(std::toupper(c));
  Fields otherSalt = BoardSubmit(7, 30);
  otherSalt[5].second = ScoreServerProtocol::SignatureOf(30, "Tq7xV3m", 7);
  Fields captureUncapped = CaptureSubmit(7, 120, 35);
  // The server checks the sum 155, so a signature over the defence of 120 alone does not match,
  // and the attack score cannot be changed unsigned.
  captureUncapped.back().second = ScoreServerProtocol::SignatureOf(120, kSalt, 7);  // defence only
  for (const auto& c : std::vector<Case>{{"score changed", otherScore}, {"id changed", otherId},
                                         {"upper case", upper}, {"other salt", otherSalt}}) {
    auto reply = Post("maxdamage_submit.php", c.fields);
    EXPECT_EQ(reply.status, 403) << c.what;
    EXPECT_EQ(reply.text, "error bad signature") << c.what;
  }
  EXPECT_EQ(Post("capturemaprank_submit.php", captureUncapped).status, 403);
  // Refused submits must leave no row behind, whatever the reply said.
  EXPECT_EQ(server->database().BoardRowCount(Board::MaxDamage), 0);
  EXPECT_EQ(server->database().CaptureRowCount(), 0);
  // The salt is never in the log.
  for (const auto& e : platform::Log::Entries()) EXPECT_EQ(e.text.find(kSalt), std::string::npos) << e.text;
}

TEST_F(ScoreServerTest, RefusesMalformedFormsAndInjectionInEveryField) {
  // Used against each field except names. They cover SQL text, hex, stray blanks, a plus sign, an
  // empty value, separators, and a 20-digit number beyond the 64-bit range. The explicit length in
  // the zero-byte entry keeps that byte, which a plain literal would lose.
  const std::vector<std::string> attacks = {"1; DROP TABLE players",
                                            "1' OR '1'='1",
                                            "0x10",
                                            " 5",
                                            "5 ",
                                            "+5",
                                            "",
                                            "99999999999999999999",
                                            std::string(80, '7'),
                                            "1,2",
                                            "1;2",
                                            std::string("5\0", 2),
                                            "5\n"};
  // A comma separates fields and a semicolon separates rows in replies, so either in a name would
  // break parsing. The rest are control characters, bytes that are not UTF-8, an empty name and
  // one of 17 characters.
  const std::vector<std::string> badNames = {"A,B", "A;B", "A\nB", std::string("A\0B", 3), "A\x7f", "\xff\xfe",
                                             "", std::string(17, 'x')};
  int32_t refused = 0;
  // Takes the form by value, so each call spoils one field of an intact copy. Any 4xx status
  // passes, because a changed value may be refused for its form or for the signature it no longer
  // matches.
  auto expectRefused = [&](const std::string& script, Fields fields, size_t field, const std::string& value) {
    fields[field].second = value;
    auto reply = Post(script, fields);
    EXPECT_EQ(reply.status / 100, 4) << script << " " << fields[field].first << " '" << value << "'";
    EXPECT_EQ(reply.text.rfind("error ", 0), 0u) << reply.text;
    ++refused;
  };
  const Fields board = BoardSubmit(7, 30);
  const Fields capture = CaptureSubmit(7, 120, 35);
  // Index 2 is the name in a board form; in the capture form below it is index 1.
  for (size_t f = 0; f < board.size(); ++f)
    for (const auto& a : f == 2 ? badNames : attacks) expectRefused("citylevel_submit.php", board, f, a);
  for (size_t f = 0; f < capture.size(); ++f) {
    for (const auto& a : f == 1 ? badNames : attacks) expectRefused("capturemaprank_submit.php", capture, f, a);
  }
  // Ranges the game never sends.
  for (auto [field, value] : std::vector<std::pair<size_t, std::string>>{
           {2, "100001"}, {3, "-1"}, {6, "121"}, {6, "0"}, {7, "2,5,12,-1"}, {7, "-2,-1,-1,-1"},
           {7, "1,2,3"}, {7, "1,2,3,4,5"}, {8, "0,1,1,1"}, {8, "21,1,1,1"}, {9, "1000"}, {9, "0"}, {10, "-1,0,0,0"}})
    expectRefused("capturemaprank_submit.php", capture, field, value);
  for (const auto& a : attacks) {
    expectRefused("citylevel_get.php", {{"countryid", "-1"}}, 0, a);
    expectRefused("capturemapfindenemy_get.php", {{"playerid", "7"}, {"level", "3"}}, 0, a);
    expectRefused("capturemapfindenemy_get.php", {{"playerid", "7"}, {"level", "3"}}, 1, a);
    expectRefused("gamblermyrank_get.php", {{"countryid", "-1"}, {"myscore", "3"}}, 1, a);
  }
  // Missing, repeated and unknown fields; a body past the cap.
  Fields missing = board;
  // Drops the last field, which is the signature.
  missing.pop_back();
  Fields twice = board;
  // Repeats the score with the same value: a repeated field is refused even when the copies agree.
  twice.push_back(board[1]);
  Fields unknown = board;
  unknown.emplace_back("admin", "1");
  for (const Fields& f : {missing, twice, unknown}) EXPECT_EQ(Post("citylevel_submit.php", f).status, 400);
  // The expected status is 413, not the 400 of an unknown field, so the size is judged before the
  // fields.
  EXPECT_EQ(server->Handle("POST", "/pelmo/citylevel_get.php", "countryid=-1&" + std::string(5000, 'a')).status, 413);
  // Guards against loops that quietly stop running. The board form gives 73 cases, the capture
  // form 151, the ranges 13 and the queries 52, 289 in all.
  EXPECT_GT(refused, 200);
  EXPECT_EQ(server->database().BoardRowCount(Board::CityLevel), 0);
  EXPECT_EQ(server->database().CaptureRowCount(), 0);

  // Quotes and SQL words are just a name; the store is unharmed.
  ASSERT_EQ(Post("citylevel_submit.php", BoardSubmit(7, 30, "O'Neil\"--")).text, "ok");
  ASSERT_EQ(Post("citylevel_submit.php", BoardSubmit(8, 20, "DROP TABLE")).text, "ok");
  // Names come back character for character, with no escaping or stripping.
  EXPECT_EQ(Post("citylevel_get.php", {{"countryid", "-1"}}).text, "7,O'Neil\"--,30,2,5;8,DROP TABLE,20,2,5;2");
  // Sixteen characters (not bytes) are the longest name.
  EXPECT_EQ(Post("citylevel_submit.php", BoardSubmit(9, 1, "\xc3\xa9" + std::string(15, 'e'))).text, "ok");
}

TEST_F(ScoreServerTest, SeedFileIsTheToolsOwnOutputAndSeedingKeepsRealTeams) {
  std::ifstream in(SCORE_SERVER_SEED_FILE, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The generator must give the same text each time for the same arguments. A change to its output
  // needs the seed file written anew, or this comparison fails.
  EXPECT_EQ(text.str(), scoreserver::OpponentSeed::Generate(48, 7));
  int32_t skipped = -1;
  // skipped starts at -1, so the 0 expected next proves that Parse set it.
  auto rows = scoreserver::OpponentSeed::Parse(text.str(), skipped);
  EXPECT_EQ(skipped, 0);
  ASSERT_EQ(rows.size(), 48u);
  // Every seeded row passes the game's own row check unchanged.
  auto parsed = ScoreServerProtocol::InitRankData(scoreserver::ReplyOf(rows));
  ASSERT_EQ(parsed.size(), 48u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(parsed[i].teamIds, std::vector<int32_t>(rows[i].teamIds.begin(), rows[i].teamIds.end()));
    EXPECT_EQ(parsed[i].level, rows[i].level);
  }

  // A real player with a seeded id keeps his team when seeding again.
  ASSERT_EQ(Post("capturemaprank_submit.php", CaptureSubmit(3, 999, 1)).text, "ok");
  std::string error;
  // One of the 48 seeded ids is already taken by the submit for player 3, so 47 rows are added.
  // The second run finds all ids present and adds none.
  EXPECT_EQ(server->SeedFromFile(SCORE_SERVER_SEED_FILE, error), 47);
  EXPECT_EQ(server->SeedFromFile(SCORE_SERVER_SEED_FILE, error), 0);
  EXPECT_EQ(server->database().CaptureRowCount(), 48);
  auto enemies = ScoreServerProtocol::InitRankData(
      Post("capturemapfindenemy_get.php", {{"playerid", "0"}, {"level", "40"}}).text);
  // Far more than eight teams are stored, so this is the limit on one reply.
  ASSERT_EQ(enemies.size(), 8u);
  bool saw3 = false;
  for (const auto& e : enemies) {
    EXPECT_LE(std::abs(e.level - 40), 15);
    // A defence of 999 shows that the row is the submitted team and not the seeded one with the
    // same id.
    if (e.id == 3) saw3 = e.defensepower == 999;
  }
  EXPECT_TRUE(saw3);
  // Lines that are no rows are skipped and counted.
  rows = scoreserver::OpponentSeed::Parse("# note\n1,A,1,1,1,1,1,0,-1,-1,-1,1,1,1,1,1,0,0,0,0\nnot a row\n"
                                          "2,B;x,1,1,1,1,1,0,-1,-1,-1,1,1,1,1,1,0,0,0,0\r\n",
                                          skipped);
  // Four lines go in, one becomes a row and two count as skipped, so the "#" note is not counted.
  // The semicolon in the second player's name is what spoils that row.
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(skipped, 2);
  // -1 reports a file that cannot be read, apart from 0, which means nothing new was added.
  EXPECT_EQ(server->SeedFromFile(folder.File("missing.txt"), error), -1);
}

TEST(ScoreServerVersion, NeverNewerThanTheGame) {
  // The first argument is the version asked for, the second the game's own. The lower is served,
  // so 1.0.1 falls back to 1.0.0, and text that is no version gives the game's own.
  EXPECT_EQ(ScoreServer::ServedVersion("1.0.0", "1.0.0"), "1.0.0");
  EXPECT_EQ(ScoreServer::ServedVersion("0.9.12", "1.0.0"), "0.9.12");
  EXPECT_EQ(ScoreServer::ServedVersion("1.0.1", "1.0.0"), "1.0.0");
  EXPECT_EQ(ScoreServer::ServedVersion("banana", "1.2.3"), "1.2.3");
  platform::Settings::Reset();
  // After a reset the settings give their defaults, so this pins the identity served when nothing
  // is configured.
  EXPECT_EQ(ScoreServer::ConfigFromSettings().identity, "735201");
  EXPECT_EQ(ScoreServer::ConfigFromSettings().salt, platform::Settings::scoreSigningKey());
}

TEST(ScoreServerStore, RefusesAStoreOfANewerSchemaAndKeepsItsRows) {
  platform::TempFolder folder("score-schema");
  const std::string path = folder.File("s.db");
  std::string error;
  {
    // Each block closes its database at the brace, so the next open reads what reached the file.
    auto db = scoreserver::ScoreDatabase::Open(path, error);
    ASSERT_TRUE(db) << error;
    ASSERT_TRUE(db->SubmitBoard(Board::PlayerLevel, {5, "Eve", 12, 1, 2}));
  }
  {
    auto db = scoreserver::ScoreDatabase::Open(path, error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(db->TopBoard(Board::PlayerLevel, -1, 10).at(0).ReplyText(), "5,Eve,12,1,2");
  }
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // Marks the store as written by a later schema. This works only while the program's own schema
    // version is below 2; raising it means raising this number as well.
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE schema_version SET version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the next Open, so that the refusal comes from the version and not from a
    // second connection.
    sqlite3_close(raw);
  }
  EXPECT_FALSE(scoreserver::ScoreDatabase::Open(path, error));
  EXPECT_NE(error.find("newer"), std::string::npos) << error;
  {
    // The block ends the stream's life, which flushes and closes the file before Open reads it.
    std::ofstream garbage(folder.File("bad.db"));
    garbage << "this is not a database, but it is long enough to have a header of some kind......";
  }
  EXPECT_FALSE(scoreserver::ScoreDatabase::Open(folder.File("bad.db"), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
