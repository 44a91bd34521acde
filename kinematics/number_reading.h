// The one rule by which the text of a numeric field becomes a number.
#pragma once

#include <string_view>

namespace fourbar {

// Reads a field's text as a number. Never fails: blanks (space, tab, line
// feed) are ignored wherever they stand; an optional sign, digits with at most
// one period, and an optional E/D exponent are read up to the first character
// that cannot continue the number; no digit reads as 0. "&H…" and "&O…" are
// hexadecimal and octal integers with 16- or 32-bit signed wrap. Full-width
// digits, period, plus, minus and E (as an input method types them, "１５０")
// read as their ASCII forms.
//
// Values beyond the range of a double saturate to the largest finite double
// of that sign, and values too small for it read as 0, so the result is
// always finite. A hexadecimal text stops after its eighth digit and an octal
// text before a digit that would exceed 32 bits.
double ReadNumber(std::string_view text);

// How much of a field's text is a number by that rule (blanks aside): all
// of it, a leading part ("12abc", "1,5"), none ("abc", a lone "-"), or the
// text is empty (or blanks only).
enum class NumberTextKind { Number, Partial, NotANumber, Empty };
NumberTextKind ClassifyNumberText(std::string_view text);

}  // namespace fourbar
