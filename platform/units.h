#pragma once

namespace wubi::desktop {

// The model keeps places and sizes in twips; the screen works in logical
// pixels, 15 twips to a pixel (1440 twips an inch at 96 dots per inch).
inline constexpr float kTwipsPerPixel = 15.0f;

// A place in twips as whole pixels: the pixel the place falls in, so that a
// code box put at a pointer between two pixels still lies under the pointer.
// Values that are not finite or lie far outside any screen are clamped
// first, so a runaway place can never overflow the window system's
// coordinates.
int PixelsFromTwips(float twips);
// A width or height, rounded to the nearest pixel, clamped as above and
// never negative.
int SizeFromTwips(float twips);

float TwipsFromPixels(double pixels);

}  // namespace wubi::desktop
