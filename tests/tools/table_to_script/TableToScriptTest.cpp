// The sheet-to-builder generator: statement text, the round trip from the
// built tables through sheets and statements back to equal rows, and the
// faults it reports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SheetError.h"
#include "ShooterSheets.h"
#include "TableToScript.h"
#include "profile/ByteWriter.h"
#include "tables/shooter/VelkDatabase.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using game::IntMap;

// Gives an empty string when the file can't be opened, so a missing file shows up as a failed
// comparison in the caller. Binary mode keeps carriage returns and line feeds exactly as stored.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the parent folders first, since opening a stream does not. The temporary stream closes at
// the end of its statement, so the text has been handed to the system before a child process reads
// it.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Turns a record into its serialized form, so that rows of any type with serialize can be compared
// without an equality operator. A field that serialize leaves out is not compared.
template <class R>
std::vector<uint8_t> Bytes(const R& record) {
  game::ByteWriter w;
  record.serialize(w);
  return w.Take();
}

// Runs generated statements the way the builder would: each line makes a row,
// calls its setters and adds it under the given key.
template <class R>
IntMap<R> RunStatements(const SheetBinding<R>& b, const std::string& script) {
  IntMap<R> map;
  // EXPECT is used here rather than ASSERT because gtest's fatal checks need a function returning
  // void. rfind with position 0 is a prefix test.
  EXPECT_EQ(script.rfind(b.layout.rowType, 0), 0u);
  // The row type stands only at the very front of the script. With it cut off, the first line has
  // the same shape as the later ones and one declaration check fits them all.
  std::string body = script.substr(b.layout.rowType.size());
  const std::string declaration = " temp = new " + b.layout.rowType + "();";
  // Captures the setter's name and its argument text up to the first closing parenthesis, so
  // "temp.setBaseHp(1.050);" yields "setBaseHp" and "1.050".
  const std::regex setter(R"(temp\.(set\w+)\(([^)]*)\);)");
  // Anchored at the line's end, so the Add call must come last. The map name is used as pattern
  // text and must therefore hold no regex metacharacters.
  const std::regex add(b.layout.mapName + R"(\.Add\(([^,]*), temp \);$)");
  std::istringstream lines(body);
  std::string line;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line.rfind(declaration, 0), 0u) << line;
    auto row = std::make_shared<R>();
    for (std::sregex_iterator it(line.begin(), line.end(), setter), end; it != end; ++it) {
      // Finds the column by setter name; its index then picks the accessor, so layout.columns and
      // access must run in the same order. An unknown name leaves c at the column count, which is
      // reported, and the bounds test below keeps it from indexing past access.
      size_t c = 0;
      while (c < b.layout.columns.size() && b.layout.columns[c].setter != (*it)[1].str()) ++c;
      EXPECT_LT(c, b.layout.columns.size()) << (*it)[1];
      if (c < b.access.size()) b.access[c].set(*row, (*it)[2].str());
    }
    std::smatch key;
    EXPECT_TRUE(std::regex_search(line, key, add)) << line;
    // If the Add pattern did not match, key[1] is empty and stoi throws, which ends the test after
    // the failure has been recorded.
    game::AddNew(map, std::stoi(key[1].str()), row, b.layout.mapName);
  }
  EXPECT_EQ(script.back(), '\n');
  return map;
}

template <class R>
void ExpectSameRows(const IntMap<R>& got, const IntMap<R>& want) {
  // Fatal on purpose: the loop steps g once for each wanted row, and a shorter result would carry
  // it past the end.
  ASSERT_EQ(got.size(), want.size());
  auto g = got.begin();
  for (const auto& [key, row] : want) {
    // Both maps are walked in step, so a difference in iteration order fails here as well as a
    // wrong key.
    EXPECT_EQ(g->first, key);
    EXPECT_EQ(Bytes(*g->second), Bytes(*row)) << key;
    ++g;
  }
}

class TableToScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::VelkDatabase::Init();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run at the same time in separate processes out
    // of each other's folders.
    dir_ = fs::temp_directory_path() / ("table_to_script_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left if it ended before TearDown.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Sheet(const SheetLayout& layout) const { return dir_ / "sheets" / (layout.sheetPath + ".txt"); }
  std::string Out(const SheetLayout& layout) const { return ReadFile(dir_ / "out" / layout.outputFile); }
  TableToScript Tool() const { return TableToScript((dir_ / "sheets").string(), (dir_ / "out").string()); }

  fs::path dir_;
};

TEST_F(TableToScriptTest, WritesTheStatementPiecesOfEachLine) {
  auto layout = ShooterSheets::PlayerInfo().layout;
  EXPECT_EQ(TableToScript::Generate(layout, "1\t30\t10", "s"),
            "StageEnemyFactor temp = new StageEnemyFactor();temp.setId(1);temp.setBaseHp(30);temp.setBaseAtk(10);"
            "PlayerInformationMap.Add(1, temp );\n");
  // The type name stands once; later lines start with the declaration's blank.
  std::string two = TableToScript::Generate(layout, "1\t30\t10\n2\t1.050\t11", "s");
  // The cell 1.050 keeps its last zero, which shows that cells are copied as text and not parsed
  // and printed again.
  EXPECT_EQ(two.substr(two.find('\n') + 1),
            " temp = new StageEnemyFactor();temp.setId(2);temp.setBaseHp(1.050);temp.setBaseAtk(11);"
            "PlayerInformationMap.Add(2, temp );\n");

  // A career line feeds setCareer first and keys by it; extra cells are ignored.
  EXPECT_EQ(TableToScript::Generate(ShooterSheets::EnemyCareer().layout, "5\t1.5\t1.2\t0\t0.8\t99", "s"),
            "StageEnemyFactor temp = new StageEnemyFactor();temp.setCareer(5);temp.setBaseHp(1.5);"
            "temp.setBaseAtk(1.2);temp.setBaseDef(0);temp.setBaseAspd(0.8);CareerFactorInformationMap.Add(5, temp );\n");
}

TEST_F(TableToScriptTest, FinalLineFeedsAreIgnoredAndCarriageReturnsStayInTheLastCell) {
  auto layout = ShooterSheets::PlayerInfo().layout;
  const std::string plain = TableToScript::Generate(layout, "1\t30\t10\n2\t50\t11", "s");
  EXPECT_EQ(TableToScript::Generate(layout, "1\t30\t10\n2\t50\t11\n", "s"), plain);
  EXPECT_EQ(TableToScript::Generate(layout, "1\t30\t10\n2\t50\t11\n\n\n", "s"), plain);

  // Only line feeds end lines: the carriage return of a CR LF sheet is copied
  // with the last cell, though the number check reads that cell without it.
  EXPECT_EQ(TableToScript::Generate(layout, "1\t30\t10\r\n2\t50\t11\r\n\r\n", "s"),
            "StageEnemyFactor temp = new StageEnemyFactor();temp.setId(1);temp.setBaseHp(30);temp.setBaseAtk(10\r);"
            "PlayerInformationMap.Add(1, temp );\n"
            " temp = new StageEnemyFactor();temp.setId(2);temp.setBaseHp(50);temp.setBaseAtk(11\r);"
            "PlayerInformationMap.Add(2, temp );\n");
  // A cell read before the last one keeps no such allowance, and an unused
  // last cell takes its carriage return with it.
  try {
    TableToScript::Generate(layout, "1\r\t30\t10\n", "s");
    ADD_FAILURE() << "no error for a carriage return inside a line";
  } catch (const SheetError& e) {
    EXPECT_EQ(e.column(), 1);
  }
  // The sheet has three used columns, so the fourth cell "7\r" is dropped whole. The result must
  // equal the first statement line of plain, including its line feed.
  EXPECT_EQ(TableToScript::Generate(layout, "1\t30\t10\t7\r\n", "s"), plain.substr(0, plain.find('\n') + 1));
}

TEST_F(TableToScriptTest, BadSheetsNameFileLineAndColumn) {
  auto stage = ShooterSheets::EnemyStage().layout;
  // A valid row of twelve cells. Put in front of a bad row, it makes the expected line number 2
  // and shows that counting starts at 1.
  const std::string good = "1\t1\t2\t0\t1.25\t1\t0\t1000\t1\t1\t3\t1\n";
  struct Case {
    std::string text;
    int line, column;
    std::string says;
  };
  // Columns count from 1 too. A short row reports the first missing cell, so 11 cells of 12 give
  // column 12. A blank line between rows counts as a row with one empty cell, unlike blank lines
  // at the end. A sheet without rows has no position and reports 0, 0.
  const Case cases[] = {
      {good + "2\t1.05\t2\t0\t1.25\t1.05\t0\t1000\t1\t1\t3\n", 2, 12, "has 11 cells but 12 are needed (setCoinValue)"},
      {good + "3\t1.1\tx\t0\t1.25\t1.1\t0\t1000\t1\t1\t3\t1\n", 2, 3, "\"x\" is not a number (setBaseAtk)"},
      {good + "4\t1\t2\t0\t1.25\t1\t0\t1000\t1\t1\t3.5\t1\n", 2, 11, "\"3.5\" is not an integer (setCoinDrop)"},
      {good + "\n" + good, 2, 1, "\"\" is not an integer (setId)"},
      {good + "5\t1\t2\t0\t1.25\tnan\t0\t1000\t1\t1\t3\t1\n", 2, 6, "\"nan\" is not a number (setVehHP)"},
      {"\n\n", 0, 0, "the sheet has no rows"},
  };
  for (const auto& c : cases) {
    try {
      TableToScript::Generate(stage, c.text, "EnemyStageRaw.txt");
      // Reached only when Generate returns without throwing. An exception of another type is not
      // caught here and fails the test by itself.
      ADD_FAILURE() << "no error for: " << c.says;
    } catch (const SheetError& e) {
      EXPECT_EQ(e.file(), "EnemyStageRaw.txt");
      EXPECT_EQ(e.line(), c.line) << c.says;
      EXPECT_EQ(e.column(), c.column) << c.says;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST_F(TableToScriptTest, RunAllStopsAtAMissingSheetAfterWritingEarlierFiles) {
  ShooterSheets::ExportAll((dir_ / "sheets").string());
  // Removes a sheet from the middle of the run, so that there are outputs both before and after
  // the stop to look at.
  fs::remove(Sheet(ShooterSheets::EnemyCareer().layout));
  try {
    Tool().RunAll();
    ADD_FAILURE() << "no error";
  } catch (const SheetError& e) {
    EXPECT_NE(std::string(e.what()).find("TextAsset/Table/EnemyCareerRaw"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("sheet not found"), std::string::npos) << e.what();
  }
  // Files finished before the error stay in place; nothing is rolled back. The sheet that failed
  // and the one after it must leave no output at all.
  EXPECT_TRUE(fs::exists(dir_ / "out" / "WeaponInformation.txt"));
  EXPECT_TRUE(fs::exists(dir_ / "out" / "StageFactorInformation.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "out" / "CareerFactorInformation.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "out" / "PlayerInformation.txt"));
}

// Sheets written from the built tables, and the sheets kept with the content,
// turn into statements that rebuild every table row for row.
TEST_F(TableToScriptTest, SheetsFromTheTablesRoundTripToTheSameRows) {
  ShooterSheets::ExportAll((dir_ / "sheets").string());
  // Both passes write to the same out folder, so RunAll has to replace the first pass's files for
  // the second pass to check its own output.
  for (const fs::path& sheets : {dir_ / "sheets", fs::path(GAME_CONTENT_DIR)}) {
    SCOPED_TRACE(sheets.string());
    TableToScript(sheets.string(), (dir_ / "out").string()).RunAll();
    // A generic lambda, because each binding has its own row type. The trace adds the generator to
    // a failure message, which otherwise would not tell which table differed.
    auto check = [&](const auto& binding) {
      SCOPED_TRACE(binding.layout.generator);
      ExpectSameRows(RunStatements(binding, Out(binding.layout)), *binding.table);
    };
    check(ShooterSheets::Weapon());
    check(ShooterSheets::EnemyStage());
    check(ShooterSheets::EnemyCareer());
    check(ShooterSheets::StageInfo());
    check(ShooterSheets::PlayerInfo());
  }
  // Stricter than the row check: the exported weapon sheet must match the kept one byte for byte,
  // so a change in number formatting fails here even if the rows stay equal.
  EXPECT_EQ(ReadFile(Sheet(ShooterSheets::Weapon().layout)),
            ReadFile(fs::path(GAME_CONTENT_DIR) / "TextAsset/Table/UserWeaponRaw.txt"));
}

TEST_F(TableToScriptTest, CommandLineExitsNonZeroOnBadInput) {
  const std::string exe = TABLE_TO_SCRIPT_EXE;
  auto run = [&](const std::string& args) {
    // Runs through the shell, whose redirection starts err.txt afresh each time; it holds only the
    // latest run's messages. The value returned is a wait status and must be decoded before it is
    // compared.
    int status = std::system((exe + " " + args + " 2>" + (dir_ / "err.txt").string()).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("--sheets " + (dir_ / "nowhere").string() + " --out " + (dir_ / "out").string()), 1);
  EXPECT_NE(ReadFile(dir_ / "err.txt").find("UserWeaponRaw"), std::string::npos);

  ShooterSheets::ExportAll((dir_ / "sheets").string());
  WriteFile(Sheet(ShooterSheets::PlayerInfo().layout), "1\t30\t10\n2\t50\n");
  EXPECT_EQ(run("--sheets " + (dir_ / "sheets").string() + " --out " + (dir_ / "out").string()), 1);
  EXPECT_NE(ReadFile(dir_ / "err.txt").find("line 2, column 3"), std::string::npos) << ReadFile(dir_ / "err.txt");
  // Wrong usage exits with 2, apart from the 1 given for bad sheets.
  EXPECT_EQ(run(""), 2);
}

}  // namespace
}  // namespace tools
