/*
 * Checks scalar maths, colour, rectangle, box and quaternion helpers against values worked out by
 * hand. One-line cases sit in a table: each row carries a label, a callable and the expected
 * number, and a single parameterised test runs the callable and compares. Behaviour that needs
 * several calls or carried state has its own test. The quaternion test is stricter than the rest:
 * it compares raw bytes with a long-hand calculation, so even a changed rounding or a lost minus
 * sign on zero fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "platform/base/Bounds.h"
#include "platform/base/Math.h"
#include "platform/base/Quat.h"
#include "platform/base/Vec3.h"
#include "platform/base/Rect.h"
#include "platform/base/Rgba8.h"

using namespace platform;

namespace {

struct MathCase {
  // Serves as failure text and as the source of the test name, so labels must still differ once
  // punctuation is replaced.
  const char* what;
  std::function<double()> fn;
  double expected;
};

// GoogleTest finds this by argument lookup and prints the label instead of the struct's raw bytes.
void PrintTo(const MathCase& c, std::ostream* os) { *os << c.what; }

class MathTable : public ::testing::TestWithParam<MathCase> {};

TEST_P(MathTable, GivesExpectedValue) { EXPECT_NEAR(GetParam().fn(), GetParam().expected, 1e-5) << GetParam().what; }

// Angle results are not wrapped: halfway from 350 to 10 is 350 + 20 / 2 = 360, and 350 moved by 15
// towards 20 is 365. The colour case rounds 0.5 * 255 = 127.5 up to 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathTable,
    ::testing::Values(
        MathCase{"RoundHalfEven 2.5", [] { return Math::RoundHalfEven(2.5); }, 2},
        MathCase{"RoundHalfEven 3.5", [] { return Math::RoundHalfEven(3.5); }, 4},
        MathCase{"RoundHalfEven -2.5", [] { return Math::RoundHalfEven(-2.5); }, -2},
        MathCase{"RoundToInt 0.5", [] { return Math::RoundToInt(0.5f); }, 0},
        MathCase{"FloorToInt -0.5", [] { return Math::FloorToInt(-0.5f); }, -1},
        MathCase{"CeilToInt -0.5", [] { return Math::CeilToInt(-0.5f); }, 0},
        MathCase{"CeilToInt 1.0001", [] { return Math::CeilToInt(1.0001f); }, 2},
        MathCase{"Clamp above", [] { return Math::Clamp(5.0f, 0.0f, 3.0f); }, 3},
        MathCase{"Lerp clamps t", [] { return Math::Lerp(2, 4, 1.5f); }, 4},
        MathCase{"LerpUnclamped", [] { return Math::LerpUnclamped(2, 4, 1.5f); }, 5},
        MathCase{"InverseLerp", [] { return Math::InverseLerp(10, 20, 12.5f); }, 0.25},
        MathCase{"InverseLerp equal ends", [] { return Math::InverseLerp(3, 3, 3); }, 0},
        MathCase{"Repeat negative", [] { return Math::Repeat(-1, 3); }, 2},
        MathCase{"PingPong", [] { return Math::PingPong(3.5f, 2); }, 0.5},
        MathCase{"DeltaAngle across zero", [] { return Math::DeltaAngle(350, 10); }, 20},
        MathCase{"DeltaAngle backwards", [] { return Math::DeltaAngle(10, 350); }, -20},
        MathCase{"LerpAngle short way", [] { return Math::LerpAngle(350, 10, 0.5f); }, 360},
        MathCase{"MoveTowards", [] { return Math::MoveTowards(1, 5, 1.5f); }, 2.5},
        MathCase{"MoveTowards arrives", [] { return Math::MoveTowards(1, 2, 5); }, 2},
        MathCase{"MoveTowardsAngle", [] { return Math::MoveTowardsAngle(350, 20, 15); }, 365},
        MathCase{"Sign of zero", [] { return Math::Sign(0.0f); }, 1},
        MathCase{"SmoothStep mid", [] { return Math::SmoothStep(0, 10, 0.5f); }, 5},
        MathCase{"Approximately", [] { return Math::Approximately(1.0f, 1.0f + 1e-7f) ? 1 : 0; }, 1},
        MathCase{"Not approximately", [] { return Math::Approximately(1.0f, 1.001f) ? 1 : 0; }, 0},
        MathCase{"Rgba8 rounds", [] { return Rgba8::FromColor({0.5f, 0, 0}).r; }, 128},
        MathCase{"Rect excludes max edge", [] { return Rect(0, 0, 2, 2).Contains({2, 1}) ? 1 : 0; }, 0}),
    [](const auto& info) {
      std::string n = info.param.what;
      // GoogleTest accepts only letters, digits and underscores here: "RoundHalfEven -2.5" becomes
      // "RoundHalfEven__2_5". The cast matters because isalnum is undefined for negative char
      // values.
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(Math, SmoothDampSettlesWithoutOvershoot) {
  float x = 0, v = 0;
  float maxSeen = 0;
  for (int i = 0; i < 600; ++i) {
    // The velocity v is carried from call to call; 600 steps of 1/60 give the curve ten seconds to
    // settle.
    x = Math::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    maxSeen = std::max(maxSeen, x);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  EXPECT_LE(maxSeen, 10.0f);
}

TEST(Math, BoundsRayAndEncapsulate) {
  // Centre and full size, so the box runs from -1 to 1 on each axis. A ray from x = -5 meets it at
  // x = -1, a distance of 4.
  Bounds b({0, 0, 0}, {2, 2, 2});
  float d = -1;
  EXPECT_TRUE(b.IntersectRay({-5, 0, 0}, {1, 0, 0}, d));
  EXPECT_FLOAT_EQ(d, 4.0f);
  EXPECT_FALSE(b.IntersectRay({-5, 3, 0}, {1, 0, 0}, d));
  EXPECT_FALSE(b.IntersectRay({5, 0, 0}, {1, 0, 0}, d));  // box behind the ray
  // The point lies outside on x alone, so only the maximum x moves, from 1 to 3.
  b.Encapsulate(Vec3(3, 0, 0));
  EXPECT_EQ(b.min(), Vec3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vec3(3, 1, 1));
}

}  // namespace

// Euler angles give the product of the three turns about the frame's axes,
// bit for bit, signed zeros and whole and odd angles alike.
TEST(Math, EulerIsTheProductOfItsThreeAxisTurnsBitForBit) {
  const float angles[] = {0.0f, -0.0f, 90.0f, -90.0f, 180.0f, 360.0f, 720.0f, 33.3f, -271.25f, 1e-30f, -1e-30f, 1e-44f};
  // Comparing bytes tells 0.0 from -0.0, which == would treat as equal.
  auto same = [](Quat a, Quat b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  // A turn worked out long hand: half the angle's sine along the axis, its cosine.
  auto turn = [](float degrees, Vec3 axis) {
    const float h = degrees * Math::Deg2Rad * 0.5f;
    // For 90 degrees h is about 0.785, and sine and cosine are both about 0.7071.
    const float s = std::sin(h);
    return Quat(axis.x * s, axis.y * s, axis.z * s, std::cos(h));
  };
  for (float x : angles) {
    // The axis has length 5, so this passes only if AngleAxis normalises it first.
    EXPECT_TRUE(same(Quat::AngleAxis(x, {0, 5, 0}), turn(x, {0, 1, 0}))) << x;
    EXPECT_TRUE(same(Quat::AngleAxis(x, {1, 2, 2}), turn(x, Vec3{1, 2, 2}.normalized()))) << x;
  }
  for (float x : angles)
    for (float y : angles)
      for (float z : angles) {
        // Quaternion products do not commute: y, then x, then z is the order Euler must reproduce.
        const Quat product = turn(y, Vec3::up()) * turn(x, Vec3::right()) * turn(z, Vec3::forward());
        EXPECT_TRUE(same(Quat::Euler(x, y, z), product)) << x << " " << y << " " << z;
      }
  // A zero turn about any axis is the identity with the zero's sign on the axis.
  const Quat minusZero = Quat::AngleAxis(-0.0f, {0, 2, 0});
  EXPECT_TRUE(std::signbit(minusZero.y));
  EXPECT_EQ(minusZero.w, 1.0f);
  EXPECT_TRUE(same(Quat::AngleAxis(0.0f, {3, 4, 0}), Quat(0.0f, 0.0f, 0.0f, 1.0f)));
}
