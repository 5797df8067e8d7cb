// The game's logger writes errors only.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/Debug.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

// Sends a message through every kind of logging call and reads the platform's log to see which
// ones arrive. The log is shared, so each test clears it first, and the quiet calls are checked
// before the first LogError adds an entry.
TEST(Debug, OnlyLogErrorWrites) {
  platform::Engine::Reset();
  platform::Log::Clear();
  auto& obj = platform::SceneObject::Create("Vehicle");
  Debug::Log("a");
  Debug::Log(3, &obj);
  Debug::LogFormat("{0}", 1);
  Debug::LogFormat(&obj, "{0}", 1);
  Debug::LogWarning("w");
  Debug::LogWarningFormat("{0}", 2);
  // Despite their names, the two LogErrorFormat forms and LogException belong to the quiet calls;
  // only LogError leaves an entry.
  Debug::LogErrorFormat("{0}", 3);
  Debug::LogErrorFormat(&obj, "{0}", 3);
  Debug::LogException(std::runtime_error("boom"));
  Debug::DrawLine({0, 0, 0}, {1, 1, 1});
  Debug::DrawRay({0, 0, 0}, {1, 0, 0}, platform::Color{1, 0, 0, 1}, 2.0f, false);
  EXPECT_TRUE(platform::Log::Entries().empty());

  Debug::LogError("The Car is Full");
  // TextOf writes a bool with a capital letter, "False", and the leading blank of the message is
  // kept.
  Debug::LogError(std::string(" Ad isReady : ") + Debug::TextOf(false));
  Debug::LogError(std::runtime_error("disk full"));
  Debug::LogError("missing image", &obj);
  auto entries = platform::Log::Entries();
  ASSERT_EQ(entries.size(), 4u);
  for (const auto& e : entries) EXPECT_EQ(e.level, platform::LogLevel::Error);
  EXPECT_EQ(entries[0].text, "The Car is Full");
  EXPECT_EQ(entries[1].text, " Ad isReady : False");
  EXPECT_EQ(entries[2].text, "disk full");
  // With an object passed, the entry also carries the object's name, so the parts are searched for
  // and the whole text is not compared.
  EXPECT_NE(entries[3].text.find("missing image"), std::string::npos);
  EXPECT_NE(entries[3].text.find("Vehicle"), std::string::npos);
  EXPECT_EQ(Debug::TextOf(42), "42");
}

// Bad data is logged and the caller gets its safe value; a broken promise of
// the code stops the test build.
TEST(Debug, BadDataLogsAndGivesTheSafeValueWhileAFailedAssertionIsFatal) {
  platform::Log::Clear();
  // The second argument comes straight back as the result, so a caller can log and return in one
  // expression.
  EXPECT_EQ(Debug::BadData<int32_t>("a stored value is not a number; read as 0", 0), 0);
  auto entries = platform::Log::Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, platform::LogLevel::Error);
  EXPECT_EQ(entries[0].text, "a stored value is not a number; read as 0");

  Debug::Assert(true, "never logged");
  EXPECT_EQ(platform::Log::Entries().size(), 1u);
  // The failing assertion runs in a child process, so the test program itself survives it.
  EXPECT_DEATH(Debug::Assert(false, "the table is sorted"), "");
}

}  // namespace
}  // namespace game
