// Reading the linkage inputs and the design check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kinematics/linkage_params.h"

namespace fourbar {
namespace {

const std::string FailsSum = "連桿長度設計錯誤(A +B+ C) < D ";
const std::string FailsCoupler = "連桿長度設計錯誤(A +D+ C) < B ";
const std::string FailsCrankCoupler = "連桿長度設計錯誤(A + B) > (C + D)";
const std::string FailsCrankFixed = "連桿長度設計錯誤(A + D) > (B + C)";
const std::string FailsCrankRocker = "連桿長度設計錯誤(A + C) > (B + D)";
const std::string FailsD = "固定桿D的長度必須大於0,請重新輸入!!";
const std::string FailsA = "連桿A的長度必須大於0,請重新輸入!!";

TEST(CheckDesignTest, FirstFailingTestNamesTheMessage) {
  struct Case {
    double a, b, c, d;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {105, 225, 195, 150, std::nullopt},
      {105, 225, 195, 525, FailsCrankFixed},  // 630 > 420
      {105, 225, 195, 526, FailsSum},         // test 4 would fail too
      {105, 225, 195, 315, std::nullopt},     // A + D == B + C passes
      {105, 225, 195, 316, FailsCrankFixed},
      {10, 600, 20, 30, FailsCoupler},
      {10, 60, 20, 30, FailsCrankCoupler},
      {300, 225, 195, 150, FailsCrankCoupler},  // test 4 would fail too
      // After the inequalities, each of D, A, B, C must be longer than zero.
      {0, 0, 0, 0, FailsD},
      {-10, 225, 195, 150, FailsA},
      {0, 5, 5, 5, FailsA},
      {105, 0, 195, 150, FailsCrankFixed},  // an inequality comes first
      {10, 20, 10, 0, FailsCrankCoupler},
      {10, 20, 30, 60, FailsCrankFixed},   // (A + B) + C == D passes test 1
      {10, 20, 30, 61, FailsSum},
      {10, 20, 30, 40, std::nullopt},
      // (A + B) + C is 0.6000000000000001 here, A + (B + C) would be 0.6 and fail test 1.
      {0.1, 0.2, 0.3, 0.6000000000000001, FailsCrankFixed},
      // Passes the four above, yet at theta = 0 no coupler of length B closes it.
      {50, 100, 200, 100, FailsCrankRocker},
      {50, 100, 150, 100, std::nullopt},  // A + C == B + D passes
      {105, 225, 270.000001, 150, FailsCrankRocker},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "A " << c.a << " B " << c.b << " C " << c.c << " D " << c.d);
    const std::optional<Refusal> failure = CheckDesign(c.a, c.b, c.c, c.d);
    EXPECT_EQ(failure ? std::optional<std::string>(RefusalText(*failure)) : std::nullopt, c.expected);
  }
}

TEST(CheckDesignTest, MessagesEndAsWritten) {
  const std::optional<Refusal> sum = CheckDesign(1, 1, 1, 10);
  ASSERT_TRUE(sum.has_value());
  EXPECT_EQ(std::string(RefusalText(*sum)).back(), ' ');
  const std::optional<Refusal> crankFixed = CheckDesign(105, 225, 195, 525);
  ASSERT_TRUE(crankFixed.has_value());
  EXPECT_EQ(std::string(RefusalText(*crankFixed)).back(), ')');
}

// Scripts read the codes of a refusal: each is fixed, and names its
// inequality as it is written in the design notes.
TEST(CheckDesignTest, EveryRefusalHasItsCodeAndText) {
  struct Case {
    Refusal refusal;
    const char* code;
    std::string text;
  };
  const std::string tooLarge = "連桿長度過大,無法計算,請重新輸入!!";
  const std::string angle = "設定A桿角度θ必須在0到420度之間!!";
  const Case cases[] = {
      {Refusal::SumABCBelowD, "A+B+C<D", FailsSum},         {Refusal::SumADCBelowB, "A+D+C<B", FailsCoupler},
      {Refusal::SumABAboveCD, "A+B>C+D", FailsCrankCoupler}, {Refusal::SumADAboveBC, "A+D>B+C", FailsCrankFixed},
      {Refusal::SumACAboveBD, "A+C>B+D", FailsCrankRocker},  {Refusal::LinkageTooLarge, "too-large", tooLarge},
      {Refusal::DNotPositive, "D<=0", FailsD},
      {Refusal::ANotPositive, "A<=0", FailsA},
      {Refusal::SetAngleOutOfRange, "theta-range", angle},
      {Refusal::StepZero, "step-zero", "計算間隔角度T不可為0,請重新輸入!!"},
      {Refusal::StepTooSmall, "step-too-small", "計算間隔角度T太小,最小為0.01度,請重新輸入!!"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(RefusalCode(c.refusal), c.code);
    EXPECT_EQ(RefusalText(c.refusal), c.text);
    EXPECT_EQ(IsLengthCheck(c.refusal), c.refusal <= Refusal::ANotPositive);
  }
}

TEST(ReadParamsTest, ReadsTheFieldsInOrder) {
  std::vector<int> asked;
  const FieldTextSource source = [&asked](int textNumber) {
    asked.push_back(textNumber);
    return std::to_string(textNumber * 10);
  };
  const LinkageParams params = ReadParams(source);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 8, 6, 7}));
  EXPECT_EQ(params.LinkD, 10);
  EXPECT_EQ(params.LinkA, 20);
  EXPECT_EQ(params.LinkB, 30);
  EXPECT_EQ(params.LinkC, 40);
  EXPECT_EQ(params.LinkE, 50);
  EXPECT_EQ(params.StepT, 80);
  EXPECT_EQ(params.Delta, 60 / DegPerRad);
  EXPECT_EQ(params.Alpha, static_cast<float>(70 / DegPerRad));
}

TEST(ReadParamsTest, DefaultTexts) {
  const LinkageParams params = ReadParams(InputTexts{});
  EXPECT_EQ(DegPerRad, 57.295780490442965);
  EXPECT_EQ(params.Delta, 15 / 57.295780490442965);
  EXPECT_EQ(static_cast<double>(params.Alpha), 0.5235987901687622);
  EXPECT_EQ(params.StepT, 5);
  EXPECT_FALSE(CheckDesign(params.LinkA, params.LinkB, params.LinkC, params.LinkD).has_value());
}

TEST(ReadParamsTest, FieldsThatAreNotNumbersReadAsZero) {
  const LinkageParams params = ReadParams([](int) { return std::string("x"); });
  EXPECT_EQ(params.LinkD, 0);
  EXPECT_EQ(params.LinkE, 0);
  EXPECT_EQ(params.Delta, 0);
  EXPECT_EQ(params.Alpha, 0);
  EXPECT_EQ(params.StepT, 0);
}

// Beyond a million degrees an angle is taken modulo 360, so that its sum
// with a direction keeps the direction's turning (and alpha stays far inside
// the range of a float); up to there it is read as it stands.
TEST(ReadParamsTest, AnglesOfManyTurnsAreTakenModulo360) {
  const struct {
    const char* text;
    double degrees;
  } cases[] = {{"1E300", std::fmod(1e300, 360.0)},
               {"-1E300", std::fmod(-1e300, 360.0)},
               {"1000030", 1000030 - 2777 * 360},
               {"-1000030", -(1000030 - 2777 * 360)},
               {"1000000", 1000000},
               {"720", 720}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const LinkageParams p = ReadParams([&c](int n) { return n == 6 || n == 7 ? std::string(c.text) : std::string(); });
    EXPECT_EQ(p.Delta, c.degrees / DegPerRad);
    EXPECT_EQ(p.Alpha, static_cast<float>(c.degrees / DegPerRad));
  }
}

}  // namespace
}  // namespace fourbar
