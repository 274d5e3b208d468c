/*
 * Converts between the model's twips and screen pixels; both twips-to-pixel conversions share one
 * clamp, which turns NaN into 0.
 */
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace wubi::desktop {

namespace {
// Window systems keep coordinates in 16 bits; stay well inside.
constexpr double kFarthestPixel = 30000.0;
}  // namespace

namespace {
double ClampedPixels(float twips) {
  if (std::isnan(twips)) return 0.0;
  return std::clamp(static_cast<double>(twips) / kTwipsPerPixel, -kFarthestPixel, kFarthestPixel);
}
}  // namespace

// This floors rather than truncates: -7 twips is -0.47 pixels and gives -1, while 22 twips gives
// 1.
int PixelsFromTwips(float twips) { return static_cast<int>(std::floor(ClampedPixels(twips))); }

int SizeFromTwips(float twips) { return std::max(0, static_cast<int>(std::lround(ClampedPixels(twips)))); }

float TwipsFromPixels(double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

}  // namespace wubi::desktop
