// Numbers as text for captions, fields and the script file.
#include "kinematics/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fourbar {
namespace {

// Plain notation is used for decimal exponents in [-15, 15).
constexpr int PlainExponentLimit = 15;

}  // namespace

std::optional<std::string> DecimalText(double value, int significantDigits) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return "0";  // also -0
  significantDigits = std::clamp(significantDigits, 1, 17);

  // to_chars rounds the exact binary value correctly: "d.ddde+XX".
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                    significantDigits - 1);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t ePos = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, ePos)) {
    if (c != '.') digits += c;
  }
  const int exponent = std::atoi(std::string(scientific.substr(ePos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  if (exponent >= PlainExponentLimit || exponent < -PlainExponentLimit) {
    text += digits[0];
    if (digits.size() > 1) text += '.' + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2) text += '0';
    text += exponentDigits;
  } else if (exponent >= 0) {
    const auto intCount = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intCount) {
      text += digits + std::string(intCount - digits.size(), '0');
    } else {
      text += digits.substr(0, intCount) + '.' + digits.substr(intCount);
    }
  } else {
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return text;
}

std::string FieldText(double value) { return DecimalText(value, 15).value_or(""); }

std::string CaptionText(double value) {
  if (!std::isfinite(value)) return "";
  // -0 counts as non-negative and gets the blank too.
  return value >= 0 ? ' ' + FieldText(value) : FieldText(value);
}

std::optional<std::string> ScriptDoubleText(double value) { return DecimalText(value, 15); }

std::optional<std::string> ScriptSingleText(float value) { return DecimalText(static_cast<double>(value), 7); }

std::string ScriptWholeText(std::int64_t value) { return std::to_string(value); }

}  // namespace fourbar
