// Numbers as text: fields, captions and script values.
#include "kinematics/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace fourbar {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

TEST(NumberTextTest, FieldTextTable) {
  struct Case {
    double value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {52.7, "52.7"},
      {-2.74, "-2.74"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {100, "100"},
      {300, "300"},
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.000123, "0.000123"},
      {123456.5, "123456.5"},
      {999999999999999.0, "999999999999999"},
      {9999999999999999.0, "1E+16"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {1.5e20, "1.5E+20"},
      {-1.5e20, "-1.5E+20"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e-15, "0.000000000000001"},
      {1.5e-15, "0.0000000000000015"},
      {9.999999999999999e-16, "0.000000000000001"},
      {9.99999999999999e-16, "9.99999999999999E-16"},
      {2e-16, "2E-16"},
      {1.5e-20, "1.5E-20"},
      {1e-100, "1E-100"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {-std::numeric_limits<double>::max(), "-1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {Infinity, ""},
      {-Infinity, ""},
      {NotANumber, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("expected \"" + c.expected + "\"");
    EXPECT_EQ(FieldText(c.value), c.expected);
  }
}

TEST(NumberTextTest, DecimalTextRoundsToItsDigits) {
  struct Case {
    double value;
    int digits;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {2.675, 3, "2.67"},  // 2.675 is stored just below the half
      {0.125, 2, "0.12"},  // an exact half goes to the even neighbour
      {0.375, 2, "0.38"}, {99.96, 3, "100"},   {-99.96, 3, "-100"},
      {0.99999, 2, "1"},  {123.456, 1, "100"}, {1.0 / 3, 7, "0.3333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("expected \"" + c.expected + "\"");
    EXPECT_EQ(DecimalText(c.value, c.digits), c.expected);
  }
}

TEST(NumberTextTest, NonFiniteHasNoText) {
  for (double value : {Infinity, -Infinity, NotANumber}) {
    EXPECT_EQ(DecimalText(value, 15), std::nullopt);
    EXPECT_EQ(ScriptDoubleText(value), std::nullopt);
    EXPECT_EQ(ScriptSingleText(static_cast<float>(value)), std::nullopt);
  }
}

TEST(NumberTextTest, CaptionTextTable) {
  struct Case {
    double value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {60, " 60"},      {-5, "-5"},       {0, " 0"},        {-0.0, " 0"},   {2.5, " 2.5"},
      {-0.25, "-0.25"}, {1e20, " 1E+20"}, {NotANumber, ""}, {Infinity, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("expected \"" + c.expected + "\"");
    EXPECT_EQ(CaptionText(c.value), c.expected);
  }
}

TEST(NumberTextTest, ScriptTexts) {
  EXPECT_EQ(ScriptDoubleText(401.422211881715), "401.422211881715");
  EXPECT_EQ(ScriptDoubleText(0.1 + 0.2), "0.3");

  struct SingleCase {
    float value;
    std::string expected;
  };
  const std::vector<SingleCase> singles = {
      {412.0f, "412"},  {305.3f, "305.3"},         {0.1f, "0.1"}, {-17.25f, "-17.25"}, {16777217.0f, "16777220"},
      {1e20f, "1E+20"}, {0.5235988f, "0.5235988"},
  };
  for (const SingleCase& c : singles) {
    SCOPED_TRACE("expected \"" + c.expected + "\"");
    EXPECT_EQ(ScriptSingleText(c.value), c.expected);
  }

  struct WholeCase {
    std::int64_t value;
    std::string expected;
  };
  const std::vector<WholeCase> wholes = {
      {0, "0"},
      {300, "300"},
      {-42, "-42"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const WholeCase& c : wholes) {
    SCOPED_TRACE("expected \"" + c.expected + "\"");
    EXPECT_EQ(ScriptWholeText(c.value), c.expected);
  }
}

}  // namespace
}  // namespace fourbar
