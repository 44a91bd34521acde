// Reading a field's text as a number: decimal with an optional E/D exponent,
// or "&H" / "&O" integers.
#include "kinematics/number_reading.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace fourbar {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to eight hexadecimal digits; four or fewer wrap as a 16-bit signed
// value, more as a 32-bit one.
double ReadHex(std::string_view digits, std::size_t& used) {
  std::uint32_t value = 0;
  int count = 0;
  for (char c : digits) {
    const int d = HexDigitValue(c);
    if (d < 0 || count == 8) break;
    value = value * 16 + static_cast<std::uint32_t>(d);
    ++count;
  }
  used = static_cast<std::size_t>(count);
  if (count <= 4) return static_cast<std::int16_t>(value);
  return static_cast<std::int32_t>(value);
}

// Octal digits while the value fits 32 bits; up to 0xFFFF wraps as a 16-bit
// signed value, above as a 32-bit one.
double ReadOctal(std::string_view digits, std::size_t& used) {
  std::uint64_t value = 0;
  used = 0;
  for (char c : digits) {
    if (c < '0' || c > '7') break;
    const std::uint64_t next = value * 8 + static_cast<std::uint64_t>(c - '0');
    if (next > 0xFFFFFFFFu) break;
    value = next;
    ++used;
  }
  if (value <= 0xFFFF) return static_cast<std::int16_t>(value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The exponent is kept below this bound so that it fits an int. The bound is
// far beyond any field's length, so it never changes a result.
constexpr long long ExponentCap = 1'000'000'000;

double ReadDecimal(std::string_view text, std::size_t& used) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  std::string mantissa;  // digits and at most one period, for from_chars
  bool anyDigit = false;
  bool seenPoint = false;
  // Decimal position of the leading nonzero digit, to tell overflow from
  // underflow when the value is out of range.
  long long leadPosition = 0;
  bool seenNonzero = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      anyDigit = true;
      if (!seenNonzero && c != '0') seenNonzero = true;
      if (!seenPoint && seenNonzero) ++leadPosition;
      if (seenPoint && !seenNonzero) --leadPosition;
      mantissa += c;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      mantissa += c;
    } else {
      break;
    }
  }
  if (!anyDigit) {
    used = 0;
    return 0.0;
  }

  long long exponent = 0;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    ++pos;
    bool exponentNegative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      exponentNegative = text[pos] == '-';
      ++pos;
    }
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
      exponent = std::min(exponent * 10 + (text[pos] - '0'), ExponentCap);
    }
    if (exponentNegative) exponent = -exponent;
  }
  used = pos;

  const std::string number = '0' + mantissa + 'e' + std::to_string(exponent);
  double value = 0.0;
  const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    value = leadPosition + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  return negative ? -value : value;
}

// An input method in full-width mode types digits, period, plus, minus and
// E as characters of the Halfwidth and Fullwidth Forms block (U+FF0B to
// U+FF45, three bytes in UTF-8). The ASCII character each stands for, or 0
// when the three bytes at `at` are none of them.
char AsciiOfFullWidth(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size() || static_cast<unsigned char>(text[at]) != 0xEF) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto third = static_cast<unsigned char>(text[at + 2]);
  if (second != 0xBC && second != 0xBD) return 0;
  const int codePoint = 0xFF00 + ((second - 0xBC) << 6) + (third - 0x80);
  const char ascii = static_cast<char>(codePoint - 0xFEE0);  // U+FF01..U+FF5E mirror ASCII 0x21..0x7E
  const bool listed = IsDigit(ascii) || ascii == '.' || ascii == '+' || ascii == '-' || ascii == 'E' || ascii == 'e';
  return third >= 0x80 && third <= 0xBF && listed ? ascii : 0;
}

// The field's text with blanks left out and full-width characters read as
// ASCII.
std::string Compact(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const char ascii = AsciiOfFullWidth(text, i)) {
      compact += ascii;
      i += 2;
    } else if (!IsBlank(text[i])) {
      compact += text[i];
    }
  }
  return compact;
}

// Reads the compact text; `used` is how many of its characters the number
// took, 0 when it found no digit.
double ReadCompact(std::string_view rest, std::size_t& used) {
  if (!rest.empty() && rest[0] == '&') {
    used = 0;
    double value = 0.0;
    if (rest.size() >= 2 && (rest[1] == 'H' || rest[1] == 'h')) value = ReadHex(rest.substr(2), used);
    if (rest.size() >= 2 && (rest[1] == 'O' || rest[1] == 'o')) value = ReadOctal(rest.substr(2), used);
    if (used > 0) used += 2;
    return value;
  }
  return ReadDecimal(rest, used);
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::size_t used = 0;
  return ReadCompact(Compact(text), used);
}

NumberTextKind ClassifyNumberText(std::string_view text) {
  const std::string compact = Compact(text);
  if (compact.empty()) return NumberTextKind::Empty;
  std::size_t used = 0;
  ReadCompact(compact, used);
  if (used == 0) return NumberTextKind::NotANumber;
  return used == compact.size() ? NumberTextKind::Number : NumberTextKind::Partial;
}

}  // namespace fourbar
