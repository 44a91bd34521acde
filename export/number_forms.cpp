#include "export/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "kinematics/number_text.h"

namespace fourbar {

void AppendScriptNumber(std::string& out, const DrawingNumber& n) {
  if (!n.Value) return;
  switch (n.Kind) {
    case NumberKind::Whole: {
      char buffer[24];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(*n.Value));
      out.append(buffer, result.ptr);
      return;
    }
    case NumberKind::Single:
      AppendDecimalText(out, static_cast<double>(static_cast<float>(*n.Value)), 7);
      return;
    case NumberKind::Double:
      break;
  }
  AppendDecimalText(out, *n.Value, 15);
}

std::string ScriptNumberText(const DrawingNumber& n) {
  std::string text;
  AppendScriptNumber(text, n);
  return text;
}

void AppendPlainNumber(std::string& out, const DrawingNumber& n) {
  const std::size_t start = out.size();
  AppendScriptNumber(out, n);
  if (out.size() == start) {
    out += '0';
    return;
  }
  if (out.find('E', start) == std::string::npos) return;
  // Exponent form is used below 1E-15 and from 1E15 up: a value that small
  // is 0 at any scale the canvas has, and one that large has no fraction.
  out.resize(start);
  const double value = *n.Value;
  if (std::fabs(value) < 1) {
    out += '0';
    return;
  }
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  out.append(buffer, result.ptr);
}

std::string PlainNumberText(const DrawingNumber& n) {
  std::string text;
  AppendPlainNumber(text, n);
  return text;
}

void AppendShortest(std::string& out, double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

int AutoCadColour(DrawingColour colour) {
  switch (colour) {
    case DrawingColour::Red:
      return 1;
    case DrawingColour::Yellow:
      return 2;
    case DrawingColour::Green:
      return 3;
    case DrawingColour::Cyan:
      return 4;
    case DrawingColour::Magenta:
      return 6;
    case DrawingColour::White:
      break;
  }
  return 7;
}

const char* ScreenColour(DrawingColour colour) {
  switch (colour) {
    case DrawingColour::Red:
      return "#FF0000";
    case DrawingColour::Yellow:
      return "#FFFF00";
    case DrawingColour::Green:
      return "#00FF00";
    case DrawingColour::Cyan:
      return "#00FFFF";
    case DrawingColour::Magenta:
      return "#FF00FF";
    case DrawingColour::White:
      break;
  }
  return "#FFFFFF";
}

}  // namespace fourbar
