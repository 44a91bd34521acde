// The sample tables: one slot per whole degree of crank angle, 0..420.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "kinematics/window_text.h"

namespace fourbar {

inline constexpr int TableSlots = 421;

// The slot of a crank angle in degrees: the nearest whole degree, a half going
// to the even neighbour, whatever the floating-point rounding mode. Nothing
// when the angle has no slot (below -0.5, above 420.5, or not a number).
std::optional<int> SlotOf(double thetaDegrees);

// The set angle that a field's text names: the whole degree at or below the
// number it reads as.
double SetAngleOf(std::string_view setAngleText);

// Whether a sweep of crank angles goes on at theta: up to 360 for a step of
// zero or more, and down to 360 for a negative step (so it never starts).
inline bool SweepGoesOn(double thetaDegrees, double stepDegrees) {
  return stepDegrees >= 0 ? thetaDegrees <= 360 : thetaDegrees >= 360;
}

// Told when a set angle has no slot.
inline constexpr const char* SetAngleRangeMessage = WINDOW_TEXT("core", "設定A桿角度θ必須在0到420度之間!!");

// One table: each slot is empty until a run writes it.
class SlotTable {
 public:
  const std::optional<double>& operator[](int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  std::optional<double>& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }
  // The value of a slot where a number is needed: an empty slot reads as 0.
  double ValueAt(int slot) const { return (*this)[slot].value_or(0.0); }

 private:
  std::array<std::optional<double>, TableSlots> slots_{};
};

// A point of the tables at one slot; either coordinate may be empty.
struct SlotPoint {
  std::optional<double> X, Y;

  // Where a number is needed, an empty coordinate reads as 0.
  double XValue() const { return X.value_or(0.0); }
  double YValue() const { return Y.value_or(0.0); }
};

struct SampleTables {
  SlotTable CrankX, CrankY;  // P1, the crank pin
  SlotTable JointX, JointY;  // P2, the coupler-rocker joint
  SlotTable TraceX, TraceY;  // P3, the end of E: the coupler curve
  SlotTable RockerAngle;     // direction of O4->P2, radians
  SlotTable CouplerAngle;    // direction of P1->P2, radians, in (-pi/2, 3pi/2]

  SlotPoint CrankPin(int slot) const { return {CrankX[slot], CrankY[slot]}; }    // P1
  SlotPoint Joint(int slot) const { return {JointX[slot], JointY[slot]}; }       // P2
  SlotPoint TracePoint(int slot) const { return {TraceX[slot], TraceY[slot]}; }  // P3
};

}  // namespace fourbar
