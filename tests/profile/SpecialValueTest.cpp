// The scrambler of stored city numbers.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>

#include "platform/base/Log.h"
#include "profile/SpecialValue.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"

namespace game {
namespace {

// Checks how SpecialValue turns non-negative integers into scrambled text and back. Each digit is
// written as a character from an alphabet that depends on its position and on the current
// profile's key, so before each test the fixture drops old static data, makes a profile with a
// fixed 30-digit key current and only then clears the log. The error counts in the tests therefore
// start at zero and add up within a test. Tests that need no profile, or need it to be absent,
// stand outside the fixture.
class Scrambler : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticHelper::staticDataDictionary.clear();
    profile = std::make_shared<UserProfile>();
    profile->setUserValueKey("830517264801726354018273645012");
    StaticHelper::UpdateUserProfile(profile);
    platform::Log::Clear();
  }
  std::shared_ptr<UserProfile> profile;
};

TEST(SpecialValueTable, EntriesAreTenDistinctPrintableCharacters) {
  for (std::string_view entry : SpecialValue::kSubstitutionTable) {
    ASSERT_EQ(entry.size(), 10u);
    std::set<char> seen(entry.begin(), entry.end());
    // Decoding turns a character back into its index in the alphabet, so a character standing
    // twice would make two digits read alike.
    EXPECT_EQ(seen.size(), 10u) << entry;
    for (char c : entry) EXPECT_TRUE(c > ' ' && c < 127) << entry;
  }
  std::string key = SpecialValue::CreateKey();
  ASSERT_EQ(key.size(), 30u);
  for (char c : key) EXPECT_TRUE(c >= '0' && c <= '8');
}

TEST_F(Scrambler, AlphabetListFollowsTheKey) {
  auto list = SpecialValue::getSpecialKey();
  ASSERT_EQ(list.size(), 30u);
  // The key starts with 83, so the first two alphabets are table entries 8 and 3.
  EXPECT_EQ(list[0], SpecialValue::kSubstitutionTable[8]);
  EXPECT_EQ(list[1], SpecialValue::kSubstitutionTable[3]);
  // Digit i is written with list[key digit i]: position 0 uses list[8], the
  // table entry of key digit 8, which is 4.
  EXPECT_EQ(SpecialValue::IntValueToString(0), std::string(1, SpecialValue::kSubstitutionTable[4][0]));
  EXPECT_EQ(SpecialValue::getSpecialValue("abc", 'c'), 2);
  // A missing character gives 0, the same result as the alphabet's first character, so the return
  // value alone does not tell the two apart.
  EXPECT_EQ(SpecialValue::getSpecialValue("abc", 'z'), 0);
}

TEST_F(Scrambler, EdgesEncodeAndDecode) {
  EXPECT_EQ(SpecialValue::IntValueToString(0).size(), 1u);
  // Negative input is written as 0, so it does not round-trip.
  EXPECT_EQ(SpecialValue::IntValueToString(-5), SpecialValue::IntValueToString(0));
  EXPECT_EQ(SpecialValue::LongValueToString(std::numeric_limits<int64_t>::min()), SpecialValue::IntValueToString(0));
  std::string max = SpecialValue::LongValueToString(std::numeric_limits<int64_t>::max());
  // Each digit takes one character: 9223372036854775807 has 19 digits.
  EXPECT_EQ(max.size(), 19u);
  EXPECT_EQ(SpecialValue::getLongValue(max), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SpecialValue::StringToIntValue(SpecialValue::IntValueToString(std::numeric_limits<int32_t>::max())),
            std::numeric_limits<int32_t>::max());
  // The same digit at two positions is written differently.
  std::string sevens = SpecialValue::IntValueToString(77);
  // Position 0 uses table entry 4; position 1 has key digit 3, and list[3] is entry 5. The two
  // sevens are thus character 7 of two different alphabets.
  EXPECT_NE(sevens[0], sevens[1]);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(Scrambler, UnknownCharactersReadAsZeroAndNonNumbersAsZero) {
  std::string text = SpecialValue::IntValueToString(98765);
  text[2] = ' ';  // no alphabet holds a blank
  // Only the 7 at index 2 is lost; the digits around it keep their places.
  EXPECT_EQ(SpecialValue::getIntValue(text), 98065);
  EXPECT_EQ(SpecialValue::getIntValue(""), 0);
  EXPECT_EQ(SpecialValue::getIntValue(SpecialValue::LongValueToString(99999999999)), 0);
  // Three bad inputs were read but two errors logged, so not every bad input leaves a trace in the
  // log.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 2);
  // One past each width's limit reads as 0; leading zeros are no widening.
  EXPECT_EQ(SpecialValue::getIntValue(SpecialValue::getStringValue("2147483648")), 0);
  // getStringValue takes digits as text, so it can scramble a number that no int64_t holds.
  EXPECT_EQ(SpecialValue::getLongValue(SpecialValue::getStringValue("9223372036854775808")), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 4);
  EXPECT_EQ(SpecialValue::getIntValue(SpecialValue::getStringValue("0000000000002147483647")), 2147483647);
  EXPECT_EQ(SpecialValue::getLongValue(SpecialValue::getStringValue("00009223372036854775807")),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 4);
}

TEST_F(Scrambler, AShortOrDamagedKeyStillRoundTrips) {
  profile->setUserValueKey("x1");
  // This number has 13 digits and the key two characters, one of them not a digit. Writing and
  // reading must make up for that in the same way, or the value would not come back.
  EXPECT_EQ(SpecialValue::getLongValue(SpecialValue::LongValueToString(1234567890123)), 1234567890123);
  profile->setUserValueKey("");
  EXPECT_EQ(SpecialValue::getIntValue(SpecialValue::IntValueToString(4096)), 4096);
}

TEST(ScramblerNoProfile, OperationsNeedACurrentProfile) {
  StaticHelper::staticDataDictionary.clear();
  EXPECT_THROW(SpecialValue::IntValueToString(1), std::runtime_error);
  EXPECT_THROW(SpecialValue::getSpecialKey(), std::runtime_error);
  // CreateKey reads no profile, so a key can be made before any profile is current.
  EXPECT_NO_THROW(SpecialValue::CreateKey());
}

// Every non-negative int and long round-trips under one key. Exhausting 2^31
// values is too slow for a unit test, so this takes every value with up to
// four digits, every power of ten and its neighbours, the width limits, and a
// dense seeded random sample over all digit counts.
TEST_F(Scrambler, NonNegativeValuesRoundTrip) {
  for (int32_t v = 0; v < 10000; ++v) ASSERT_EQ(SpecialValue::getIntValue(SpecialValue::IntValueToString(v)), v);
  std::vector<int64_t> longs = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max() - 1,
                                std::numeric_limits<int32_t>::max(), int64_t{std::numeric_limits<int32_t>::max()} + 1};
  for (int64_t p = 10;; p *= 10) {
    longs.insert(longs.end(), {p - 1, p, p + 1});
    // Leaving at 10^18 keeps the next multiplication from overflowing int64_t.
    if (p == 1000000000000000000) break;
  }
  std::mt19937_64 rng(20261226);
  for (int i = 0; i < 10000; ++i) {
    int digits = 1 + i % 19;
    int64_t limit = 1;
    for (int d = 1; d < digits; ++d) limit *= 10;
    // For three digits the limit is 100 and the draw lies below 1000. For 19 digits the limit is
    // already 10^18 and ten times that would overflow, so the factor is 1.
    longs.push_back(static_cast<int64_t>(rng() % static_cast<uint64_t>(limit * (digits == 19 ? 1 : 10))));
  }
  for (int64_t v : longs) {
    ASSERT_EQ(SpecialValue::getLongValue(SpecialValue::LongValueToString(v)), v);
    if (v <= std::numeric_limits<int32_t>::max()) {
      auto i = static_cast<int32_t>(v);
      ASSERT_EQ(SpecialValue::getIntValue(SpecialValue::IntValueToString(i)), i);
    }
  }
  for (int i = 0; i < 10000; ++i) {
    // The mask clears the sign bit, which leaves 0 to 2147483647.
    auto v = static_cast<int32_t>(rng() & 0x7FFFFFFF);
    ASSERT_EQ(SpecialValue::getIntValue(SpecialValue::IntValueToString(v)), v);
  }
}

}  // namespace
}  // namespace game
