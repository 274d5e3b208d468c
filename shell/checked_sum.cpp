#include "shell/checked_sum.h"

#include <cfenv>

#include "shell/errors.h"

namespace wubi {

float CheckedSingleSum(float a, float b) {
  constexpr int kTested = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  std::feclearexcept(kTested);
  // volatile keeps both the widening (which is where a signalling NaN
  // raises) and the addition at run time, in this order, before the test.
  volatile float left = a;
  volatile float right = b;
  volatile double sum = static_cast<double>(left) + static_cast<double>(right);
  const int raised = std::fetestexcept(kTested);
  if (raised & FE_INVALID) throw FloatingPointError("Invalid floating-point operation");
  if (raised & FE_DIVBYZERO) throw FloatingPointError("Division by zero");
  if (raised & FE_OVERFLOW) throw FloatingPointError("Overflow");
  return static_cast<float>(sum);
}

}  // namespace wubi
