// Number-to-text rules shared by the canvas captions, the fields and the
// script file. All of them write a period as the decimal sign, whatever the
// locale, and never write "nan" or "inf".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fourbar {

// `value` rounded to `significantDigits` significant digits, in plain decimal
// notation with trailing zeros (and a bare period) dropped, a zero before the
// period below 1 and a minus sign for negatives: 52.7, -2.74, 0.5, 100.
// Magnitudes from 1E15 up, or below 1E-15, are written in exponent form
// (1.5E+20, 2E-16) so that the text stays short. Empty for a value that is
// not finite.
std::optional<std::string> DecimalText(double value, int significantDigits);
// The same text appended to `out` (nothing for a value that is not finite),
// for writers that build a whole file in one buffer.
void AppendDecimalText(std::string& out, double value, int significantDigits);

// Field texts (read-outs, speed display): the shortest decimal text with at
// most 15 significant digits, no leading blank. A value that is not finite
// gives the empty text, so a field never shows "nan" or "inf".
std::string FieldText(double value);

// Captions on the canvas (the angle caption, the countdown): like FieldText,
// with one leading blank before a non-negative number (" 60", "-5").
std::string CaptionText(double value);

// Script values: doubles with 15 significant digits, 32-bit floats with 7,
// whole numbers as digits. Empty for a value that is not finite.
std::optional<std::string> ScriptDoubleText(double value);
std::optional<std::string> ScriptSingleText(float value);
std::string ScriptWholeText(std::int64_t value);

}  // namespace fourbar
