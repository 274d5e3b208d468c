#pragma once

namespace wubi {

// Adds two single-precision values the way the positions and widths of the
// code box are computed: widened to double, added, the floating-point status
// of that addition alone tested for invalid operation, division by zero and
// overflow (throwing FloatingPointError), then rounded to the nearest single.
// Underflow, inexact results and the final rounding are deliberately not
// tested. A signalling NaN operand or two opposite infinities raise; a quiet
// NaN passes through.
float CheckedSingleSum(float a, float b);

}  // namespace wubi
