// The forms in which the exports write numbers and colours. The Append forms
// add the text to a buffer, so that a writer builds its whole file in one.
#pragma once

#include <string>

#include "export/drawing.h"

namespace fourbar {

// A number as the script writes it, by its kind: 15 significant digits for a
// double, 7 for a 32-bit float, digits for a whole number; nothing for an
// empty or non-finite value.
void AppendScriptNumber(std::string& out, const DrawingNumber& n);
std::string ScriptNumberText(const DrawingNumber& n);

// The same value in plain decimal notation, never in exponent form (DXF and
// SVG readers differ on exponents): the script's digits where they are plain,
// else the value written out in full; 0 for an empty value.
void AppendPlainNumber(std::string& out, const DrawingNumber& n);
std::string PlainNumberText(const DrawingNumber& n);

// The shortest text that reads back as the same double (CSV).
void AppendShortest(std::string& out, double value);

// AutoCAD colour numbers: red 1, yellow 2, green 3, cyan 4, magenta 6, white 7.
int AutoCadColour(DrawingColour colour);

// The colour on the black canvas, "#RRGGBB".
const char* ScreenColour(DrawingColour colour);

}  // namespace fourbar
