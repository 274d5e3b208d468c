// The single-precision sums behind the code box's place and width.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "shell/checked_sum.h"
#include "shell/errors.h"

namespace wubi {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

TEST(CheckedSingleSum, AddsAndRoundsToTheNearestSingle) {
  struct Case { float a, b, sum; };
  // Each expected sum is exact in float, so EXPECT_EQ's == holds even for the infinities; -kTiny *
  // 0.0f is -0.0, so the denormal row adds a signed zero.
  const Case cases[] = {
      {4440.0f, 30.0f, 4470.0f},
      {120.0f, 45.0f, 165.0f},
      {1080.0f, 200.0f, 1280.0f},
      {0.1f, 0.2f, 0.3f},
      {16777216.0f, 1.0f, 16777216.0f},  // inexact: not an error
      {kTiny, -kTiny * 0.0f, kTiny},      // denormal operand: not an error
      {kMax, kMax, kInf},                 // finite in double; only the rounding overflows
      {kInf, 5.0f, kInf},
      {-kInf, -kInf, -kInf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckedSingleSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
  }
}

// A NaN never compares equal, so isnan checks that the quiet NaN comes out instead of an
// exception.
TEST(CheckedSingleSum, AQuietNaNPassesThrough) {
  EXPECT_TRUE(std::isnan(CheckedSingleSum(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
}

TEST(CheckedSingleSum, InvalidOperationsRaise) {
  const float sNaN = std::numeric_limits<float>::signaling_NaN();
  EXPECT_THROW(CheckedSingleSum(sNaN, 1.0f), FloatingPointError);
  EXPECT_THROW(CheckedSingleSum(1.0f, sNaN), FloatingPointError);
  // Infinity minus infinity is an invalid operation, just as a signaling NaN operand is.
  EXPECT_THROW(CheckedSingleSum(kInf, -kInf), FloatingPointError);
}

TEST(CheckedSingleSum, FlagsRaisedEarlierDoNotCount) {
  // Flags left set by earlier code must not turn an exact sum into an error, so the function is
  // judged only by what its own addition raises.
  std::feraiseexcept(FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO);
  EXPECT_EQ(CheckedSingleSum(1.0f, 2.0f), 3.0f);
}

}  // namespace
}  // namespace wubi
