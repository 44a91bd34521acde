// Rounding doubles to the 32-bit floats that some values are held in.
#pragma once

#include <cmath>
#include <limits>

namespace fourbar {

// The nearest 32-bit float, saturating at the largest finite float instead of
// overflowing (a conversion out of float's range is undefined behaviour).
inline float ToSingle(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value > largest) return std::numeric_limits<float>::max();
  if (value < -largest) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

}  // namespace fourbar
