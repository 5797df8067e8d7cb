/*
 * Exercises the Preferences store against a real file in a temporary folder, from typed set and
 * get calls down to the bytes on disk. Changes stay in memory until Save or the quit frame writes
 * them. Reload and Engine::Reset drop the memory copy, so later reads come from the file. The
 * fixture gives each test its own folder, and its file helpers plant or inspect raw bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Preferences.h"

namespace fs = std::filesystem;
using platform::Log;
using platform::LogLevel;
using platform::Preferences;

namespace {

class PreferencesTest : public testing::Test {
 protected:
  // The order matters: the old folder goes first and the path is set before Reload reads from it,
  // so the store starts empty. Clearing the log last keeps setup messages out of a test's counts.
  void SetUp() override {
    platform::Engine::Reset();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("prefs_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    platform::App::SetPersistentDataPath(dir_.string());
    Preferences::Reload();
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path File() const { return dir_ / Preferences::kFileName; }
  void WriteFile(const std::string& bytes) {
    fs::create_directories(dir_);
    // Binary mode keeps line feeds as given. The temporary stream closes at the end of the
    // statement, so the bytes are written before a Reload follows.
    std::ofstream(File(), std::ios::binary) << bytes;
  }
  std::string ReadFile() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  const std::string oddKey = "line\nbreak=key\\ \xC5\xBC\xC3\xB3\xC5\x82w";
  // The explicit length keeps the embedded zero byte, where a plain C string would end. The bytes
  // up to the closing quote come to 15, so 16 takes in the literal's closing zero too.
  const std::string oddValue = std::string("a=b\r\n\\n\0end \xE6\x97\xA5", 16);
  Preferences::SetInt("Level", 12);
  Preferences::SetInt("Lowest", std::numeric_limits<int32_t>::min());
  Preferences::SetFloat("Volume", 0.1f);
  // The smallest normal float magnitude, negated. Like 0.1f it is compared exactly later, so its
  // text must read back to the same value.
  Preferences::SetFloat("Tiny", -1.17549435e-38f);
  Preferences::SetString("Name", "Player One");
  Preferences::SetString(oddKey, oddValue);
  Preferences::SetString("Empty", "");
  ASSERT_TRUE(Preferences::Save());
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));

  // A restart: the engine resets and the store reads the file again.
  platform::Engine::Reset();
  EXPECT_EQ(Preferences::GetInt("Level"), 12);
  EXPECT_EQ(Preferences::GetInt("Lowest"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("Tiny"), -1.17549435e-38f);
  EXPECT_EQ(Preferences::GetString("Name"), "Player One");
  EXPECT_EQ(Preferences::GetString(oddKey), oddValue);
  EXPECT_TRUE(Preferences::HasKey("Empty"));
  EXPECT_EQ(Preferences::GetString("Empty", "default"), "");
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(PreferencesTest, FileFollowsTheDocumentedLineFormat) {
  Preferences::SetInt("b", -3);
  Preferences::SetString("a=1", "x\ny");
  Preferences::SetFloat("c", 2.5f);
  ASSERT_TRUE(Preferences::Save());
  // A header, then type letter, space, key, '=' and value on a line. Entries come out in key
  // order: b was set first, yet a=1 leads. The '=' in the key and the line feed in the value are
  // escaped, which leaves the raw '=' as the separator.
  EXPECT_EQ(ReadFile(), "preferences 1\ns a\\=1=x\\ny\ni b=-3\nf c=2.5\n");
}

TEST_F(PreferencesTest, DefaultsForMissingKeysAndOtherTypes) {
  EXPECT_EQ(Preferences::GetInt("none", 7), 7);
  EXPECT_EQ(Preferences::GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetString("none", "dflt"), "dflt");
  Preferences::SetInt("n", 5);
  // A getter of another type returns its default. Nothing is converted, so the stored 5 does not
  // come back as "5" or 5.0.
  EXPECT_EQ(Preferences::GetString("n", "s"), "s");
  EXPECT_EQ(Preferences::GetFloat("n", -1.0f), -1.0f);
  Preferences::SetString("n", "now a text");  // a new type replaces the old value
  EXPECT_EQ(Preferences::GetInt("n", 0), 0);
  EXPECT_EQ(Preferences::GetString("n"), "now a text");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllAreSaved) {
  Preferences::SetInt("keep", 1);
  Preferences::SetInt("drop", 2);
  ASSERT_TRUE(Preferences::Save());
  Preferences::DeleteKey("drop");
  Preferences::DeleteKey("never there");
  EXPECT_FALSE(Preferences::HasKey("drop"));
  ASSERT_TRUE(Preferences::Save());
  // Drops the memory copy, so the checks below see what was really written.
  Preferences::Reload();
  EXPECT_TRUE(Preferences::HasKey("keep"));
  EXPECT_FALSE(Preferences::HasKey("drop"));

  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("keep"));
  // An emptied store is still saved as a file, holding just the header.
  EXPECT_EQ(ReadFile(), "preferences 1\n");
}

TEST_F(PreferencesTest, UnsavedChangesAreLostOnRestart) {
  Preferences::SetInt("saved", 1);
  ASSERT_TRUE(Preferences::Save());
  Preferences::SetInt("saved", 2);
  Preferences::SetInt("unsaved", 3);
  platform::Engine::Reset();
  EXPECT_EQ(Preferences::GetInt("saved"), 1);
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, QuitFrameSavesPendingChanges) {
  Preferences::SetInt("score", 99);
  platform::Engine::Step(1.0f / 60);
  EXPECT_FALSE(fs::exists(File()));  // no quit yet: nothing written
  platform::Engine::RequestQuit();
  // The request is carried out by the next step, and by its end the engine is finished and the
  // score is in the file.
  platform::Engine::Step(1.0f / 60);
  ASSERT_TRUE(platform::Engine::finished());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("score"), 99);
}

TEST_F(PreferencesTest, CorruptFileIsLoggedReadAsEmptyAndKeptAside) {
  // The int 99999999999 is past the 32-bit range, and 1.5x has trailing text. The last entry has a
  // valid ok=1 before its unfinished escape: one bad line discards the whole file, good values
  // included.
  const std::string bad[] = {
      "",                                 // empty
      "garbage\x01\x02\xFF",              // no header
      "preferences 1\ni a=notanumber\n",  // bad int
      "preferences 1\ni big=99999999999\n",
      "preferences 1\nf a=1.5x\n",
      "preferences 1\ns a=bad\\qescape\n",
      "preferences 1\ns noequals\n",
      "preferences 1\nz a=1\n",           // unknown type
      "preferences 1\ns a=b=c\n",         // '=' is always escaped
      "preferences 1\ni ok=1\ns trailing\\",
  };
  for (const std::string& content : bad) {
    SCOPED_TRACE(content);
    WriteFile(content);
    Log::Clear();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("ok"));
    EXPECT_EQ(Preferences::GetInt("a", -1), -1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains("malformed"));
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_TRUE(fs::exists(File().string() + ".corrupt"));
  }
  // The store works on: a save writes a good file again.
  Preferences::SetInt("after", 5);
  ASSERT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("after"), 5);
}

TEST_F(PreferencesTest, UnreadableFileIsLoggedAndSaveFailureReported) {
  // A folder where the file should be: it cannot be read or replaced.
  fs::create_directories(File());
  Preferences::Reload();
  EXPECT_GE(Log::Count(LogLevel::Error), 1);
  EXPECT_FALSE(Preferences::HasKey("x"));
  Log::Clear();
  Preferences::SetInt("x", 1);
  // A failed save returns false, logs one error and leaves no .tmp file behind.
  EXPECT_FALSE(Preferences::Save());
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
  EXPECT_EQ(Preferences::GetInt("x"), 1);  // the change stays pending in memory
}

TEST_F(PreferencesTest, ToleratesMissingFinalLineFeedAndBlankLines) {
  // In the file, b's value is x, two backslashes and y, which unescapes to a single backslash.
  WriteFile("preferences 1\n\ni a=4\ns b=x\\\\y");
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("a"), 4);
  EXPECT_EQ(Preferences::GetString("b"), "x\\y");
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

}  // namespace
