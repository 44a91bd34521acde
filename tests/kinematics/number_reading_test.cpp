// Reading field texts as numbers.
#include "kinematics/number_reading.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace fourbar {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();

TEST(ReadNumberTest, ReadsTable) {
  struct Case {
    std::string text;
    double expected;
  };
  const std::vector<Case> cases = {
      // Blanks are ignored wherever they stand; only space, tab and line feed.
      {" 1 0 5 ", 105},
      {"\t1\n0 5\n", 105},
      {"-\t1 05", -105},
      {"1\r05", 1},
      {"105,5", 105},
      {"1.05e2", 105},
      {"1.05E2", 105},
      {"1.05D2", 105},
      {"1.05d2", 105},
      {"-105", -105},
      {"+105", 105},
      {"2.5E1", 25},
      {"2.5E+1", 25},
      {"2.5E-1", 0.25},
      {"12abc", 12},
      {"12.5.7", 12.5},
      {"12E", 12},
      {"12E+", 12},
      {"12Ex5", 12},
      // Full-width digits, period, signs and E, as an input method types them.
      {"１５０", 150},
      {"－１．５Ｅ２", -150},
      {"＋３ｅ１", 30},
      {"1０5", 105},
      {"１，５", 1},         // a full-width comma ends the number, as a comma does
      {"１５\xEF\xBC", 15},  // a cut-off character ends it too
      {"\xEF\xBC\x10", 0},
      {"5.", 5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"0.1", 0.1},
      {"", 0},
      {"   ", 0},
      {"-", 0},
      {".", 0},
      {"abc", 0},
      {"E5", 0},
      {".E5", 0},
      {"--5", 0},
      // Correctly rounded, not digit by digit.
      {"0.30000000000000004", 0.30000000000000004},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"1.7976931348623157E308", Largest},
      {"4.9E-324", std::numeric_limits<double>::denorm_min()},
      // Out of range saturates, or reads as 0.
      {"1E400", Largest},
      {"-1E400", -Largest},
      {"1E-400", 0},
      {"-1E-400", 0},
      {"0.0000000001E-320", 0},
      {"1000000000000E300", Largest},
      {"0E999999", 0},
      // A long mantissa and a large exponent can balance out.
      {"0." + std::string(400, '0') + "1E400", 0.1},
      {"1" + std::string(400, '0') + "E-400", 1},
      {"1E000000000000000000000000000002", 100},
      {"1E123456789012345678901234567890", Largest},
      {"1E-123456789012345678901234567890", 0},
      {"-1D123456789012345678901234567890", -Largest},
      // Hexadecimal and octal.
      {"&H69", 105},
      {"&h69", 105},
      {" & H 6 9 ", 105},
      {"&H1F", 31},
      {"&H1f", 31},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&H0FFFF", 65535},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H80000000", -2147483648.0},
      {"&H7FFFFFFF", 2147483647},
      {"&H7FFFFFFFF", 2147483647},
      {"&H123456789ABC", 305419896},
      {"&H1FZ2", 31},
      {"&O17", 15},
      {"&o17", 15},
      {"&O177777", -1},
      {"&O200000", 65536},
      {"&O37777777777", -1},
      {"&O377777777777", -1},
      {"&O40000000000", 536870912},
      {"&O178", 15},
      {"&H", 0},
      {"&O", 0},
      {"&HG", 0},
      {"&", 0},
      {"&X12", 0},
      {"-&H1", 0},
      {"1&H1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(ReadNumber(c.text), c.expected);
  }
}

TEST(ClassifyNumberTextTest, HowMuchOfATextIsANumber) {
  using K = NumberTextKind;
  const struct {
    const char* text;
    K kind;
  } cases[] = {
      {"150", K::Number},   {" 1 5 0 ", K::Number}, {"-1.05E2", K::Number},      {"&H1F", K::Number},
      {"&O17", K::Number},  {"１５０", K::Number},  {".5", K::Number},           {"12abc", K::Partial},
      {"1,5", K::Partial},  {"12.5.7", K::Partial}, {"&H123456789", K::Partial}, {"abc", K::NotANumber},
      {"-", K::NotANumber}, {"&H", K::NotANumber},  {"&X1", K::NotANumber},      {".", K::NotANumber},
      {"", K::Empty},       {" \t ", K::Empty},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyNumberText(c.text), c.kind) << '"' << c.text << '"';
}

}  // namespace
}  // namespace fourbar
