// Fuzzes the reading of field texts and the number-to-text rules: every text
// reads as a finite number, and the texts written for a number read back as
// that number to the digits they keep.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kinematics/number_reading.h"
#include "kinematics/number_text.h"
#include "kinematics/single_precision.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool Plain(const std::string& text) {
  return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// The text of `value` with `digits` significant digits reads back within half
// a unit of its last digit.
void RequireRoundTrip(double value, int digits) {
  const std::optional<std::string> text = fourbar::DecimalText(value, digits);
  Require(text.has_value() && Plain(*text));
  const double back = fourbar::ReadNumber(*text);
  Require(std::isfinite(back));
  // Half a unit of the last digit kept, plus the rounding of the text read
  // back to a double.
  const double magnitude = std::fabs(value);
  const double ulp = std::nextafter(magnitude, HUGE_VAL) - magnitude;
  const double tolerance = magnitude * 0.5 * std::pow(10.0, 1 - digits) + 2 * ulp;
  // Values near the largest double may round up past it and saturate.
  if (std::fabs(value) < 1e307) Require(std::fabs(back - value) <= tolerance);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = fourbar::ReadNumber(text);
  Require(std::isfinite(value));
  Require(Plain(fourbar::FieldText(value)));
  Require(Plain(fourbar::CaptionText(value)));
  Require(!fourbar::FieldText(value).empty());
  RequireRoundTrip(value, 15);
  RequireRoundTrip(static_cast<double>(fourbar::ToSingle(value)), 7);
  return 0;
}
