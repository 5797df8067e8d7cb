#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/device/Achievements.h"
#include "platform/device/Ads.h"
#include "platform/device/Analytics.h"
#include "platform/device/Clock.h"
#include "platform/device/DataFiles.h"
#include "platform/device/FileAnalytics.h"
#include "platform/device/Md5Hex.h"
#include "platform/device/Png.h"
#include "platform/device/Settings.h"
#include "platform/device/StandInAds.h"
#include "platform/device/StorePage.h"
#include "platform/testing/TempFolder.h"

using namespace platform;

TEST(Md5Hex, KnownDigests) {
  // The text is hashed as raw bytes and the digest is written as 32 lowercase hex digits. The
  // empty text has a digest too.
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"-2147483648Tq7xV3m638400000000000000", "59779bccd877c4ff09cbda20e85c79b6"},
      {"\xE5\xBC\x80\xE5\xA7\x8B", "a3e3b88377c8a2f34e0f9ef6e67dbe62"},  // UTF-8 bytes
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

TEST(DataFiles, ExistsReadAndAtomicWriteInTheDataFolder) {
  TempFolder dir;
  App::SetPersistentDataPath(dir.path());
  EXPECT_FALSE(DataFiles::Exists("VarurAdar_ZoRira_1_0"));
  EXPECT_FALSE(DataFiles::ReadAllBytes("VarurAdar_ZoRira_1_0"));
  // Holds 0 and 255, so a read or write that treats the data as text would show.
  Bytes bytes = {0, 1, 2, 255};
  ASSERT_TRUE(DataFiles::WriteAllBytes("VarurAdar_ZoRira_1_0", bytes));
  EXPECT_TRUE(DataFiles::Exists("VarurAdar_ZoRira_1_0"));
  EXPECT_TRUE(DataFiles::Exists(dir.File("VarurAdar_ZoRira_1_0")));  // absolute paths work too
  EXPECT_EQ(DataFiles::ReadAllBytes("VarurAdar_ZoRira_1_0").bytes, bytes);
  // The shorter text must replace all four bytes; three remain, with no old tail.
  ASSERT_TRUE(DataFiles::WriteAllText("VarurAdar_ZoRira_1_0", "new"));
  EXPECT_EQ(DataFiles::ReadAllBytes("VarurAdar_ZoRira_1_0").bytes, (Bytes{'n', 'e', 'w'}));
  EXPECT_TRUE(DataFiles::Delete("VarurAdar_ZoRira_1_0"));
  EXPECT_FALSE(DataFiles::Exists("VarurAdar_ZoRira_1_0"));
  ASSERT_TRUE(DataFiles::WriteAllText("blocker", "x"));
  Log::Clear();
  // "blocker" is a file, so nothing can be created beneath it. The failure comes back as false and
  // logs one error.
  EXPECT_FALSE(DataFiles::WriteAllText("blocker/inside", "y"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST(Png, EncodesAndDecodesRgba) {
  // Width and height differ, so swapping them would not go unnoticed.
  const int w = 5, h = 3;
  std::vector<Rgba8> pixels;
  // Red follows x, green follows y and alpha falls with x, so a mixed-up channel, row or column
  // shows: pixel (2, 1) is 100, 100, 7, 253.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(Rgba8(uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(255 - x)));
  BytesResult png = Png::Encode(w, h, pixels);
  ASSERT_TRUE(png) << png.error;
  ASSERT_GE(png.bytes.size(), 8u);
  // These eight bytes open every PNG file.
  EXPECT_EQ(Bytes(png.bytes.begin(), png.bytes.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  PngImage back = Png::Decode(png.bytes);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.width, w);
  EXPECT_EQ(back.height, h);
  ASSERT_EQ(back.rgba.size(), pixels.size() * 4);
  // Comparing raw memory needs Rgba8 to be four packed bytes in the decoder's channel order: 15
  // pixels make 60 bytes.
  EXPECT_EQ(0, std::memcmp(back.rgba.data(), pixels.data(), back.rgba.size()));

  TempFolder dir;
  ASSERT_TRUE(Png::Write(dir.File("snap.png"), w, h, pixels));
  EXPECT_TRUE(Png::Decode(DataFiles::ReadAllBytes(dir.File("snap.png")).bytes).ok);
}

TEST(Png, BadInputFailsCleanly) {
  EXPECT_FALSE(Png::Encode(0, 3, std::vector<Rgba8>{}));
  // A 2 by 2 image needs four pixels, and three are refused.
  EXPECT_FALSE(Png::Encode(2, 2, std::vector<Rgba8>(3)));
  EXPECT_FALSE(Png::Decode(Bytes{1, 2, 3}).ok);
  BytesResult png = Png::Encode(4, 4, std::vector<Rgba8>(16, Rgba8(1, 2, 3)));
  ASSERT_TRUE(png);
  Bytes cut(png.bytes.begin(), png.bytes.begin() + long(png.bytes.size() / 2));
  PngImage bad = Png::Decode(cut);
  EXPECT_FALSE(bad.ok);
  // A failed decode hands out no partly filled pixels.
  EXPECT_TRUE(bad.rgba.empty());
}

namespace {
// Starts each test from a reset engine and default settings with a fresh StandInAds. The service
// is installed after the resets, and the fixture keeps its own pointer to look at what the service
// was given.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Settings::Reset();
    ads = std::make_shared<StandInAds>();
    Ads::Use(ads);
  }
  std::shared_ptr<StandInAds> ads;
};
}  // namespace

TEST_F(AdsTest, ShowDeliversTheChosenResultOnALaterFrame) {
  EXPECT_FALSE(Ads::IsReady("rewardedVideo"));  // not initialised yet
  Ads::Initialize(Settings::Get(Settings::kAdsGameId), Settings::GetBool(Settings::kAdsTestMode));
  EXPECT_EQ(ads->gameId(), "1418022");
  EXPECT_TRUE(ads->testMode());
  // The setting is changed between shows without initialising again, so the result is looked up
  // anew for each show.
  for (auto [setting, expected] : {std::pair{"finished", AdShowResult::Finished},
                                   std::pair{"skipped", AdShowResult::Skipped},
                                   std::pair{"failed", AdShowResult::Failed}}) {
    Settings::Set(Settings::kAdsResult, setting);
    ASSERT_TRUE(Ads::IsReady("rewardedVideo"));
    // A list rather than a single value, so that a second delivery can be seen.
    std::vector<AdShowResult> got;
    Ads::Show("rewardedVideo", [&](AdShowResult r) { got.push_back(r); });
    // The callback must not run inside Show; callers can finish their own work first.
    EXPECT_TRUE(got.empty()) << "delivered in the same frame";
    EXPECT_TRUE(Ads::isShowing());
    Engine::Step(1.0f / 60);
    ASSERT_EQ(got.size(), 1u) << setting;
    EXPECT_EQ(got[0], expected) << setting;
    EXPECT_FALSE(Ads::isShowing());
    Engine::Step(1.0f / 60);
    EXPECT_EQ(got.size(), 1u) << "delivered twice";
  }
  EXPECT_EQ(ads->shown().size(), 3u);
}

TEST_F(AdsTest, ReadinessPerPlacementAndFailuresFromSettings) {
  Ads::Initialize("1418022", true);
  Settings::Set(Settings::kAdsVideoReady, "false");
  // A key with the placement's name after the dot wins over the general one, so one placement can
  // be ready while the rest are not.
  Settings::Set("adsVideoReady.rewardedVideo", "true");
  EXPECT_TRUE(Ads::IsReady("rewardedVideo"));
  EXPECT_FALSE(Ads::IsReady("mapVideo"));
  // Starts as Finished, so the Failed expected below can only come from the callback.
  AdShowResult got = AdShowResult::Finished;
  // Showing a placement that isn't ready still gets an answer, on the next frame like any other.
  Ads::Show("mapVideo", [&](AdShowResult r) { got = r; });
  Time::scale = 0;  // a frozen game still gets its result
  Engine::Step(1.0f / 60);
  EXPECT_EQ(got, AdShowResult::Failed);
  // An unknown result text is delivered as Failed and logs one warning.
  Settings::Set(Settings::kAdsResult, "maybe");
  Log::Clear();
  Ads::Show("rewardedVideo", [&](AdShowResult r) { got = r; });
  Engine::Step(1.0f / 60);
  EXPECT_EQ(got, AdShowResult::Failed);
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
  // A reset drops a pending result; the service is not left showing.
  bool called = false;
  Ads::Show("rewardedVideo", [&](AdShowResult) { called = true; });
  EXPECT_TRUE(Ads::isShowing());
  Engine::Reset();
  EXPECT_FALSE(Ads::isShowing());
  Engine::Step(1.0f / 60);
  EXPECT_FALSE(called);
}

TEST(Analytics, EventsAppendAsJsonLinesInTheDataFolder) {
  TempFolder dir;
  App::SetPersistentDataPath(dir.path());
  // Fixes the time, so whole lines can be compared as text.
  Clock::UseManual(DateTime(2026, 1, 2, 3, 4, 5));
  auto analytics = std::make_shared<FileAnalytics>();
  Analytics::Use(analytics);
  // The coin value is 2^53 + 1, which a double cannot hold; passing through one would print a
  // final 2 instead of 3.
  Analytics::CustomEvent("BasicDataEvent", {{"Level", int32_t(3)},
                                            {"Coin", int64_t(9007199254740993)},
                                            {"Gems", int32_t(-2)},
                                            {"Ratio", 0.25}});
  Analytics::CustomEvent("CityBuildingDataEvent", {{"CityB:3 - 12", int32_t(1)}});
  // Quotes, newline and backslash must be escaped, or the event would break its line apart. JSON
  // has no NaN, so null is written.
  Analytics::CustomEvent("Odd \"name\"\n", {{"k\\", std::nan("")}});
  // The service is still alive here, so each event must have reached the file by the time
  // CustomEvent returns.
  std::ifstream in(dir.File("analytics.jsonl"));
  std::string l1, l2, l3, extra;
  ASSERT_TRUE(std::getline(in, l1) && std::getline(in, l2) && std::getline(in, l3));
  EXPECT_FALSE(std::getline(in, extra));
  EXPECT_EQ(l1,
            R"({"time":"2026-01-02T03:04:05","event":"BasicDataEvent","data":{"Level":3,"Coin":9007199254740993,"Gems":-2,"Ratio":0.25}})");
  EXPECT_EQ(l2, R"({"time":"2026-01-02T03:04:05","event":"CityBuildingDataEvent","data":{"CityB:3 - 12":1}})");
  EXPECT_EQ(l3, R"({"time":"2026-01-02T03:04:05","event":"Odd \"name\"\n","data":{"k\\":null}})");
  // The events are also kept in memory, in the order sent.
  auto events = analytics->events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].name, "CityBuildingDataEvent");
  EXPECT_EQ(events[1].data[0].first, "CityB:3 - 12");
}

// The file stays open between events; a data folder set to another path
// gets the next events in a file of its own.
TEST(Analytics, EventsFollowTheDataFolderToANewPath) {
  TempFolder first, second;
  App::SetPersistentDataPath(first.path());
  Clock::UseManual(DateTime(2026, 1, 2, 3, 4, 5));
  auto analytics = std::make_shared<FileAnalytics>();
  Analytics::Use(analytics);
  // Opens the file anew on each call, so it sees what has been written up to then.
  auto lines = [](const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  };
  Analytics::CustomEvent("One", {{"n", int32_t(1)}});
  Analytics::CustomEvent("Two", {{"n", int32_t(2)}});
  // No new service is installed: the running one has to notice the changed folder at its next
  // event.
  App::SetPersistentDataPath(second.path());
  Analytics::CustomEvent("Three", {{"n", int32_t(3)}});
  EXPECT_EQ(lines(first.File("analytics.jsonl")).size(), 2u);
  auto moved = lines(second.File("analytics.jsonl"));
  // Only the third event belongs here; the first two stay in the old folder.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], R"({"time":"2026-01-02T03:04:05","event":"Three","data":{"n":3}})");
  // Going back to the first folder must work as well; only the last line there is compared.
  App::SetPersistentDataPath(first.path());
  Analytics::CustomEvent("Four", {{"n", int32_t(4)}});
  EXPECT_EQ(lines(first.File("analytics.jsonl")).back(),
            R"({"time":"2026-01-02T03:04:05","event":"Four","data":{"n":4}})");
}

TEST(Achievements, KeepsFlags) {
  EXPECT_FALSE(Achievements::IsUnlocked("juniorLooter"));
  Achievements::Unlock("juniorLooter");
  // Unlock and SetUnlocked with true set the same kind of flag, and both show up in the list.
  Achievements::SetUnlocked("richMan", true);
  EXPECT_TRUE(Achievements::IsUnlocked("juniorLooter"));
  EXPECT_EQ(Achievements::Unlocked(), (std::vector<std::string>{"juniorLooter", "richMan"}));
  // Also leaves no flags behind for other tests in the process.
  Achievements::ClearAll();
  EXPECT_FALSE(Achievements::IsUnlocked("richMan"));
  EXPECT_TRUE(Achievements::Unlocked().empty());
}

TEST(StorePage, LogsTheAddressFromSettings) {
  Settings::Reset();
  Settings::Set(Settings::kStorePageUrl, "market://details?id=test.game");
  Log::Clear();
  StorePage::Open();
  EXPECT_EQ(StorePage::opened(), 1);
  // The address is recorded as well as logged, so the request can be checked without a browser.
  EXPECT_EQ(App::lastOpenedUrl, "market://details?id=test.game");
  EXPECT_TRUE(Log::Contains("StorePage: would open market://details?id=test.game"));
}
