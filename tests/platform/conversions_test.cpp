// Twips to pixels and back, and the mouse state as the model counts it.
#include <gtest/gtest.h>

#include <limits>

#include "platform/units.h"
#include "platform/user_actions.h"

namespace wubi::desktop {
namespace {

struct PlaceCase {
  float twips;
  int pixels;
};

// A place falls in the pixel it lies in, so a code box put at a pointer
// between two pixels still covers the pointer.
TEST(Units, PlacesFallInTheirPixelAndRunawayValuesAreClamped) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const PlaceCase cases[] = {{480, 32},      {1800, 120},        {7.4f, 0},
                             {14.9f, 0},     {15, 1},            {-15, -1},          {-22.6f, -2},
                             {kNaN, 0},      {kInfinity, 30000}, {-kInfinity, -30000},
                             {3e38f, 30000}, {-3e38f, -30000}};
  for (const PlaceCase& c : cases) {
    EXPECT_EQ(PixelsFromTwips(c.twips), c.pixels) << c.twips << " twips";
  }
}

TEST(Units, SizesRoundToTheNearestPixelAndAreNeverNegative) {
  EXPECT_EQ(SizeFromTwips(660), 44);
  EXPECT_EQ(SizeFromTwips(7.6f), 1);
  EXPECT_EQ(SizeFromTwips(7.4f), 0);
  EXPECT_EQ(SizeFromTwips(-300), 0);
  EXPECT_EQ(SizeFromTwips(-std::numeric_limits<float>::infinity()), 0);
}

TEST(Units, PointerPositionsBecomeTwipsWithoutRounding) {
  EXPECT_EQ(TwipsFromPixels(10), 150.0f);
  EXPECT_EQ(TwipsFromPixels(2.5), 37.5f);
}

TEST(MouseState, ButtonsAndShiftKeysAreCountedAsTheModelDoes) {
  struct Case {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers keys;
    std::int16_t button, shift;
  };
  const Case cases[] = {
      {Qt::NoButton, Qt::NoModifier, 0, 0},
      {Qt::LeftButton, Qt::ShiftModifier, 1, 1},
      {Qt::RightButton, Qt::ControlModifier, 2, 2},
      {Qt::MiddleButton, Qt::AltModifier, 4, 4},
      {Qt::LeftButton | Qt::RightButton | Qt::MiddleButton,
       Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7, 7},
      {Qt::BackButton, Qt::MetaModifier | Qt::KeypadModifier, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeldButtons(c.buttons), c.button) << c.buttons.toInt();
    EXPECT_EQ(HeldShiftKeys(c.keys), c.shift) << c.keys.toInt();
  }
}

}  // namespace
}  // namespace wubi::desktop
