// The linkage inputs, the program's value of pi and the design check.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kinematics/design_fields.h"
#include "kinematics/refusal.h"

namespace fourbar {

// The program's pi: seven decimals, used in every angle computation.
inline constexpr double Pi = 3.1415926;
// Degrees per radian with that pi (57.295780490442965).
inline constexpr double DegPerRad = 180.0 / Pi;
// Radians to degrees and back, with that pi.
inline constexpr double Degrees(double radians) { return radians * DegPerRad; }
inline constexpr double Radians(double degrees) { return degrees / DegPerRad; }

// Lengths are canvas units (pixels); Delta and Alpha are radians, StepT degrees.
struct LinkageParams {
  double LinkD = 0;  // fixed link D, O2 to O4
  double LinkA = 0;  // crank A, O2 to P1
  double LinkB = 0;  // coupler B, P1 to P2
  double LinkC = 0;  // rocker C, O4 to P2
  double LinkE = 0;  // link E, P1 to P3, rigid with the coupler
  double Delta = 0;  // inclination of D above the horizontal
  float Alpha = 0;   // angle of E from the coupler direction P1->P2; single precision
  double StepT = 0;  // sweep step in degrees
};

// Gives the text of the window's field TextN for N = 1..8.
using FieldTextSource = std::function<std::string(int textNumber)>;

// Reads Text1..Text8 by ReadNumber. The fields are asked in the order D, A,
// B, C, E, T (Text8), delta (Text6), alpha (Text7). Angles are converted to
// radians (beyond a million degrees, after taking them modulo 360); alpha is
// then rounded to a float.
LinkageParams ReadParams(const FieldTextSource& fieldText);

// The longest text a field holds, in characters (code points).
inline constexpr int FieldMaxLength = 65535;
// The speed bar's range.
inline constexpr int SpeedBarMin = 10;
inline constexpr int SpeedBarMax = 210;

// The texts of the input fields Text1..Text8, in the fields' order; each
// holds the window's default text until set.
struct InputTexts {
  std::string D = Field("D").Default;          // Text1
  std::string A = Field("A").Default;          // Text2
  std::string B = Field("B").Default;          // Text3
  std::string C = Field("C").Default;          // Text4
  std::string E = Field("E").Default;          // Text5
  std::string Delta = Field("delta").Default;  // Text6, degrees
  std::string Alpha = Field("alpha").Default;  // Text7, degrees
  std::string StepT = Field("step").Default;   // Text8, degrees

  // The text of field TextN, N = 1..8 (any other N names Text8).
  const std::string& TextNumbered(int textNumber) const;
  std::string& TextNumbered(int textNumber);

  bool operator==(const InputTexts&) const = default;
};

// ReadParams over a set of texts.
LinkageParams ReadParams(const InputTexts& texts);

// The five length inequalities of a crank that turns fully, in order, then
// D and A longer than zero (which, with the five, makes B and C so too). Returns the first that fails, or nothing
// when the design passes. Equality passes the inequalities.
std::optional<Refusal> CheckDesign(double linkA, double linkB, double linkC, double linkD);

}  // namespace fourbar
