/*
 * Checks the shared random generator against a second xorshift128 written here, against fixed
 * draws, and against the ranges and averages of its helpers. Random holds one global state, so the
 * tests seed it or set its state before they draw, and an extra draw shifts what follows. Fixed
 * seeds also make the statistical checks repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"

using platform::Random;

namespace {

// Marsaglia's xorshift128 written out independently of the engine's code.
struct Reference {
  uint32_t x, y, z, w;
  explicit Reference(int32_t seed) {
    // A negative seed wraps: -1 becomes 0xFFFFFFFF. The other words follow by multiply and add
    // modulo 2^32, so seed 42 gives y = 76122196627 - 17 * 2^32 = 0xB93C8A93.
    x = static_cast<uint32_t>(seed);
    y = x * 1812433253u + 1u;
    z = y * 1812433253u + 1u;
    w = z * 1812433253u + 1u;
  }
  uint32_t Next() {
    // t is taken from x before the shift down overwrites it, and w changes last because z needs
    // its old value.
    uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w ^= (w >> 19) ^ t ^ (t >> 8);
    return w;
  }
};

TEST(Random, SeedGivesTheKnownStream) {
  platform::Engine::Reset();
  Random::Seed(42);
  EXPECT_EQ(Random::GetState(), (Random::State{0x2Au, 0xB93C8A93u, 0x49105700u, 0xF3015301u}));
  // First draws of xorshift128 for seed 42, worked out with a separate script.
  EXPECT_EQ(Random::NextUInt(), 4076870683u);
  EXPECT_EQ(Random::NextUInt(), 2922739962u);
  EXPECT_EQ(Random::NextUInt(), 1700172395u);
  EXPECT_EQ(Random::NextUInt(), 2620808347u);

  Random::Seed(-1);
  EXPECT_EQ(Random::NextUInt(), 110471304u);

  for (int32_t seed : {0, 1, 5489, -123456, std::numeric_limits<int32_t>::max()}) {
    Random::Seed(seed);
    Reference ref(seed);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::NextUInt(), ref.Next()) << "seed " << seed << " draw " << i;
  }
}

TEST(Random, DerivedDrawsFollowTheRawStream) {
  Random::Seed(7);
  Reference ref(7);
  for (int i = 0; i < 200; ++i) {
    // IntRange takes the raw number modulo the width, here 20, and Unit takes its low 23 bits over
    // 2^23 - 1. Both use up one raw number, so the two generators stay in step.
    ASSERT_EQ(Random::IntRange(-10, 10), -10 + int32_t(ref.Next() % 20u));
    ASSERT_EQ(Random::Unit(), float(ref.Next() & 0x7FFFFFu) / 8388607.0f);
  }
  // Seed 42 through IntRange(-10, 10): worked out with the same script.
  Random::Seed(42);
  std::vector<int32_t> got;
  for (int i = 0; i < 5; ++i) got.push_back(Random::IntRange(-10, 10));
  // The first raw draw for seed 42 is 4076870683. Modulo 20 that is 3, and -10 + 3 gives -7.
  EXPECT_EQ(got, (std::vector<int32_t>{-7, -8, 5, -3, 4}));
}

TEST(Random, SameSeedSameDrawsOfEveryKind) {
  auto run = [] {
    Random::Seed(2024);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(float(Random::IntRange(0, 1000)));
      out.push_back(Random::FloatRange(-5, 5));
      auto c = Random::InsideUnitCircle();
      auto s = Random::OnUnitSphere();
      auto q = Random::Rotation();
      out.insert(out.end(), {c.x, c.y, s.x, s.y, s.z, q.x, q.y, q.z, q.w});
    }
    return out;
  };
  auto a = run();
  auto b = run();
  EXPECT_EQ(a, b);
  Random::Seed(2025);
  EXPECT_NE(Random::FloatRange(-5, 5), a[1]);
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
  Random::Seed(1);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    int32_t v = Random::IntRange(3, 8);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 8);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5, 6, 7}));
  // When max is equal to or below min, min comes back. A remainder by a width of zero would be
  // undefined.
  EXPECT_EQ(Random::IntRange(5, 5), 5);
  EXPECT_EQ(Random::IntRange(5, -3), 5);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::IntRange(-4, -3), -4);
  // The full span must not overflow.
  constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    int32_t v = Random::IntRange(lo, hi);
    ASSERT_LT(v, hi);
    (v < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  // A state whose next draw has all 23 low bits set gives exactly 1; one
  // whose next draw is 0 gives exactly 0.
  Random::SetState({0, 1, 1, 0x7FFFF0u});
  EXPECT_EQ(Random::FloatRange(2.5f, 3.75f), 3.75f);
  Random::SetState({0, 1, 1, 0});
  EXPECT_EQ(Random::FloatRange(2.5f, 3.75f), 2.5f);

  Random::Seed(9);
  double sum = 0;
  for (int i = 0; i < 5000; ++i) {
    float u = Random::Unit();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    float v = Random::FloatRange(-2, 6);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 6.0f);
    sum += u;
  }
  EXPECT_NEAR(sum / 5000, 0.5, 0.02);
}

TEST(Random, StateCanBeSavedAndRestored) {
  Random::Seed(31337);
  Random::IntRange(0, 10);
  Random::State saved = Random::GetState();
  std::vector<uint32_t> first;
  for (int i = 0; i < 10; ++i) first.push_back(Random::NextUInt());
  Random::Seed(1);  // someone else re-seeds in between
  Random::NextUInt();
  Random::SetState(saved);
  std::vector<uint32_t> again;
  for (int i = 0; i < 10; ++i) again.push_back(Random::NextUInt());
  EXPECT_EQ(first, again);
}

TEST(Random, AllZeroStateIsRefused) {
  platform::Log::Clear();
  // Xorshift turns all zeros into all zeros and would yield 0 for ever, so the default seed's
  // state is used instead and one error is logged.
  Random::SetState({});
  EXPECT_EQ(Random::GetState(), Random::StateForSeed(Random::kDefaultSeed));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_NE(Random::NextUInt(), 0u);
}

TEST(Random, EngineResetReturnsToTheDefaultSeed) {
  Random::Seed(99);
  Random::NextUInt();
  platform::Engine::Reset();
  EXPECT_EQ(Random::GetState(), Random::StateForSeed(Random::kDefaultSeed));
  Reference ref(Random::kDefaultSeed);
  EXPECT_EQ(Random::NextUInt(), ref.Next());
}

TEST(Random, GeometricDrawsStayInTheirShapes) {
  Random::Seed(5);
  const int n = 4000;
  double cx = 0, cy = 0, sx = 0, sy = 0, sz = 0, qx = 0, qw = 0;
  int outerHalf = 0;
  for (int i = 0; i < n; ++i) {
    auto c = Random::InsideUnitCircle();
    ASSERT_LE(c.sqrMagnitude(), 1.0f);
    cx += c.x, cy += c.y;
    // A radius drawn evenly from 0 to 1, without a square root, would put about 29 percent of the
    // points here and fail the check below.
    if (c.sqrMagnitude() > 0.5f) ++outerHalf;  // half the disc's area lies outside radius sqrt(0.5)
    auto b = Random::InsideUnitSphere();
    ASSERT_LE(b.sqrMagnitude(), 1.0f);
    auto s = Random::OnUnitSphere();
    ASSERT_NEAR(s.magnitude(), 1.0f, 1e-5f);
    sx += s.x, sy += s.y, sz += s.z;
    auto q = Random::Rotation();
    ASSERT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1.0f, 1e-5f);
    qx += q.x, qw += q.w;
  }
  // A coordinate spreads by at most about 0.58, so its mean over 4000 draws strays by about 0.009,
  // well inside 0.05.
  EXPECT_NEAR(cx / n, 0, 0.05);
  EXPECT_NEAR(cy / n, 0, 0.05);
  EXPECT_NEAR(double(outerHalf) / n, 0.5, 0.05);
  EXPECT_NEAR(sx / n, 0, 0.05);
  EXPECT_NEAR(sy / n, 0, 0.05);
  EXPECT_NEAR(sz / n, 0, 0.05);
  EXPECT_NEAR(qx / n, 0, 0.05);
  // A mean near 0 needs w of both signs. Rotations kept to w >= 0 would average about 0.42.
  EXPECT_NEAR(qw / n, 0, 0.05);
}

}  // namespace
