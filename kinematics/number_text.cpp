// Numbers as text for captions, fields and the script file.
#include "kinematics/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fourbar {
namespace {

// Plain notation is used for decimal exponents in [-15, 15).
constexpr int PlainExponentLimit = 15;

}  // namespace

void AppendDecimalText(std::string& out, double value, int significantDigits) {
  if (!std::isfinite(value)) return;
  if (value == 0) {  // also -0
    out += '0';
    return;
  }
  significantDigits = std::clamp(significantDigits, 1, 17);

  // to_chars rounds the exact binary value correctly: "d.ddde+XX".
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                    significantDigits - 1);
  const char* const e = std::find(buffer, result.ptr, 'e');
  char digits[20];
  std::size_t count = 0;
  for (const char* c = buffer; c != e; ++c) {
    if (*c != '.') digits[count++] = *c;
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  const bool negativeExponent = e[1] == '-';
  int exponent = 0;
  std::from_chars(e + 2, result.ptr, exponent);
  if (negativeExponent) exponent = -exponent;

  if (value < 0) out += '-';
  if (exponent >= PlainExponentLimit || exponent < -PlainExponentLimit) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits + 1, count - 1);
    }
    out += negativeExponent ? "E-" : "E+";
    if (std::abs(exponent) < 10) out += '0';
    out += std::to_string(std::abs(exponent));
  } else if (exponent >= 0) {
    const auto intCount = static_cast<std::size_t>(exponent) + 1;
    if (count <= intCount) {
      out.append(digits, count);
      out.append(intCount - count, '0');
    } else {
      out.append(digits, intCount);
      out += '.';
      out.append(digits + intCount, count - intCount);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, count);
  }
}

std::optional<std::string> DecimalText(double value, int significantDigits) {
  if (!std::isfinite(value)) return std::nullopt;
  std::string text;
  AppendDecimalText(text, value, significantDigits);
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
