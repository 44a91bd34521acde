// Reading target points from CSV text.
#include "synthesis/target_points.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace fourbar {
namespace {

// Whether the bytes are UTF-8 without NUL: a file of another kind (a picture,
// a spreadsheet's binary format) fails here on its first line that is not.
// Returns the 1-based line of the first offending byte, or 0.
int FirstLineThatIsNotText(std::string_view text) {
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') ++line;
    if (byte == 0) return line;
    if (byte < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the length; overlong forms, surrogates and values
    // past U+10FFFF are not UTF-8.
    int length = 0;
    unsigned lowest = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
      lowest = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      lowest = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      lowest = 0x10000;
    } else {
      return line;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return line;
    unsigned value = byte & (0xFFu >> (length + 1));
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return line;
      value = (value << 6) | (next & 0x3Fu);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return line;
    i += static_cast<std::size_t>(length);
  }
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

enum class CellKind { Number, NotANumber, NotFinite };

struct Cell {
  CellKind Kind = CellKind::NotANumber;
  double Value = 0;
};

// Whether a number in C's form that is out of a double's range is so for
// being large rather than small: its first significant digit stands at a
// power of ten of 0 or more.
bool BeyondOne(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
    if (negative) exponent = -exponent;
  }
  // The power of ten of the first significant digit of the mantissa.
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  const long long place = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  return place + exponent >= 0;
}

// A field as a number: all of it must be a number in C's form. from_chars
// does not look at the locale, so a German or French system reads the same.
Cell ReadField(std::string_view text) {
  // from_chars takes a '-' but no '+'.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) return {};
  }
  if (text.empty()) return {};
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (ptr != end) return {};
  if (ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0; too large is no finite number.
    return BeyondOne(text) ? Cell{CellKind::NotFinite, 0.0} : Cell{CellKind::Number, 0.0};
  }
  if (ec != std::errc{}) return {};
  if (!std::isfinite(value)) return {CellKind::NotFinite, 0.0};
  return {CellKind::Number, value};
}

}  // namespace

TargetReading ReadTargetText(std::string_view text) {
  if (const int line = FirstLineThatIsNotText(text); line != 0) {
    return {{}, TargetError{.Failure = TargetFailure::NotText, .Line = line}};
  }
  // A UTF-8 byte order mark, as some editors write it, is not content.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<TargetPoint> points;
  bool seenContent = false;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trimmed(line);
    if (line.empty()) continue;
    const bool first = !seenContent;
    seenContent = true;

    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
      const std::size_t comma = line.find(',', start);
      fields.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                   : comma - start)));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    std::vector<Cell> values;
    values.reserve(fields.size());
    for (std::string_view f : fields) values.push_back(ReadField(f));
    const bool anyNumber = std::any_of(values.begin(), values.end(),
                                       [](const Cell& f) { return f.Kind != CellKind::NotANumber; });
    if (first && fields.size() >= 2 && !anyNumber) continue;  // the header
    if (fields.size() != 2) {
      return {{}, TargetError{.Failure = TargetFailure::WrongFieldCount, .Line = lineNumber}};
    }
    for (int k = 0; k < 2; ++k) {
      const CellKind kind = values[static_cast<std::size_t>(k)].Kind;
      if (kind == CellKind::Number) continue;
      const TargetFailure failure = kind == CellKind::NotFinite ? TargetFailure::NotFinite : TargetFailure::NotANumber;
      return {{}, TargetError{.Failure = failure, .Line = lineNumber, .Field = k + 1}};
    }
    const TargetPoint point{values[0].Value, values[1].Value};
    if (std::fabs(point.X) > MaxTargetCoordinate || std::fabs(point.Y) > MaxTargetCoordinate) {
      const int field = std::fabs(point.X) > MaxTargetCoordinate ? 1 : 2;
      return {{}, TargetError{.Failure = TargetFailure::CoordinateTooLarge, .Line = lineNumber, .Field = field}};
    }
    points.push_back(point);
    if (points.size() > static_cast<std::size_t>(MaxTargetPoints)) {
      return {{}, TargetError{.Failure = TargetFailure::TooManyPoints, .Line = lineNumber,
                              .Count = static_cast<int>(points.size())}};
    }
  }
  if (const std::optional<TargetError> error = CheckTargets(points)) return {{}, error};
  return {std::move(points), std::nullopt};
}

TargetReading ReadTargetFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {{}, TargetError{.Failure = TargetFailure::CannotOpen}};
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {{}, TargetError{.Failure = TargetFailure::CannotOpen}};
  if (size > MaxTargetFileBytes) return {{}, TargetError{.Failure = TargetFailure::TooLarge}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, TargetError{.Failure = TargetFailure::CannotOpen}};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {{}, TargetError{.Failure = TargetFailure::CannotOpen}};
  // The file may have grown since its size was read.
  if (bytes.size() > MaxTargetFileBytes) return {{}, TargetError{.Failure = TargetFailure::TooLarge}};
  return ReadTargetText(bytes);
}

std::optional<TargetError> CheckTargets(std::span<const TargetPoint> points) {
  const int count = static_cast<int>(std::min<std::size_t>(points.size(), 1u << 30));
  for (const TargetPoint& p : points) {
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return TargetError{.Failure = TargetFailure::NotFinite};
    if (std::fabs(p.X) > MaxTargetCoordinate || std::fabs(p.Y) > MaxTargetCoordinate) {
      return TargetError{.Failure = TargetFailure::CoordinateTooLarge};
    }
  }
  if (count < MinTargetPoints) return TargetError{.Failure = TargetFailure::TooFewPoints, .Count = count};
  if (count > MaxTargetPoints) return TargetError{.Failure = TargetFailure::TooManyPoints, .Count = count};
  if (TargetsDiagonal(points) == 0) return TargetError{.Failure = TargetFailure::AllPointsCoincide};
  return std::nullopt;
}

double TargetsDiagonal(std::span<const TargetPoint> points) {
  if (points.empty()) return 0;
  double minX = points[0].X, maxX = points[0].X, minY = points[0].Y, maxY = points[0].Y;
  for (const TargetPoint& p : points) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  // By sqrt, exactly rounded everywhere, rather than hypot: the search scales
  // the targets by this and must start from the same numbers on any machine.
  const double width = maxX - minX, height = maxY - minY;
  return std::sqrt(width * width + height * height);
}

}  // namespace fourbar
