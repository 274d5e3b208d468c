#pragma once

namespace wubi::desktop {

// The model keeps places and sizes in twips; the screen works in logical
// pixels, 15 twips to a pixel (1440 twips an inch at 96 dots per inch).
inline constexpr float kTwipsPerPixel = 15.0f;

// A place in twips as whole pixels, rounded to the nearest. Values that are
// not finite or lie far outside any screen are clamped first, so a runaway
// place can never overflow the window system's coordinates.
int PixelsFromTwips(float twips);
// A width or height: as above, and never negative.
int SizeFromTwips(float twips);

float TwipsFromPixels(double pixels);

}  // namespace wubi::desktop
