#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace wubi::desktop {

namespace {
// Window systems keep coordinates in 16 bits; stay well inside.
constexpr double kFarthestPixel = 30000.0;
}  // namespace

int PixelsFromTwips(float twips) {
  if (std::isnan(twips)) return 0;
  const double pixels =
      std::clamp(static_cast<double>(twips) / kTwipsPerPixel, -kFarthestPixel, kFarthestPixel);
  return static_cast<int>(std::lround(pixels));
}

int SizeFromTwips(float twips) { return std::max(0, PixelsFromTwips(twips)); }

float TwipsFromPixels(double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

}  // namespace wubi::desktop
