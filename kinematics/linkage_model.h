// The linkage model: inputs, pivots, sample tables, and the position solver.
#pragma once

#include <optional>
#include <string>

#include "kinematics/window_text.h"
#include "linkage_params.h"
#include "sample_tables.h"
#include "swept_poses.h"

namespace fourbar {

// A base-pivot coordinate remembers how it was set: a whole number at
// start-up, a 32-bit float after a click. The script writes the two kinds
// differently.
class BaseCoordinate {
 public:
  static BaseCoordinate Whole(long value) { return BaseCoordinate(static_cast<double>(value), false); }
  static BaseCoordinate Single(float value) { return BaseCoordinate(static_cast<double>(value), true); }

  double Value() const { return value_; }
  bool IsSingle() const { return single_; }

 private:
  BaseCoordinate(double value, bool single) : value_(value), single_(single) {}
  double value_;
  bool single_;
};

// Shown in a read-out whose value is too large to compute (a huge E, say).
inline constexpr const char* ReadoutTooLargeText = WINDOW_TEXT("core", "數值過大");

// The texts of the three read-outs: X and Y of P3 relative to O2, and the
// rocker angle beta in degrees, from 0 up to 180. A value that is not finite
// gives ReadoutTooLargeText.
struct ReadoutTexts {
  std::string X;
  std::string Y;
  std::string Beta;
};

struct LinkageModel {
  LinkageParams Params;
  BaseCoordinate BaseX = BaseCoordinate::Whole(BaseXDefault);  // O2
  BaseCoordinate BaseY = BaseCoordinate::Whole(BaseYDefault);
  std::optional<double> PivotX;  // O4, empty until the first run places it
  std::optional<double> PivotY;
  SampleTables Tables;
  // What the tables were computed from: the inputs and the base pivot of the
  // Start that last filled them. Params and the base may have changed since
  // (a Start stopped at the design check, a click on the canvas); exports
  // describe the tables with these, so that a file never mixes two.
  struct SweepRecord {
    LinkageParams Params;
    BaseCoordinate BaseX = BaseCoordinate::Whole(BaseXDefault);
    BaseCoordinate BaseY = BaseCoordinate::Whole(BaseYDefault);
  } Sweep;
  // The rows of the poses that the sweep solved with SolveSweepPose, in its
  // order, all from the inputs and pivots that the sweep began with.
  SweptPoses Swept;

  // Begins the sweep of a Start: empties the tables and the kept rows, so
  // that only what this sweep computes is there, places O4 and records what
  // the sweep is computed from. A sweep whose rows are kept elsewhere
  // (SweepRows::Dropped) leaves the store empty and solves with SolvePose.
  void BeginSweep(SweepRows rows = SweepRows::Kept);

  // O4 as a point; empty until the first run places it.
  SlotPoint RockerPivot() const { return {PivotX, PivotY}; }

  // O4 = O2 + D at the angle delta. Once per run, before the sweep.
  void PlaceRockerPivot();

  // Solves the pose at crank angle theta (degrees) into its slot of all eight
  // tables. Does nothing when theta has no slot.
  void SolvePose(double thetaDegrees);
  // SolvePose for an angle of the sweep, keeping its row in Swept while it
  // is solved from what the sweep began with (a nested Start that failed
  // its check changes Params) and fewer than MostSweptRows are kept.
  void SolveSweepPose(double thetaDegrees);

  // What SolvePose solves from now.
  PoseInputs SolvingInputs() const;
  // The row of the pose that a slot holds, solved at theta.
  SweepRow RowAt(double thetaDegrees, int slot) const;

  // Whether every point of the pose at a slot is there and finite, so that
  // it can be drawn.
  bool PoseIsFinite(int slot) const;

  // The read-outs from the slot of theta; empty texts when theta has no slot.
  ReadoutTexts ComputeReadouts(double thetaDegrees) const;

  // The rocker's angle to D at a slot, in degrees from 0 up to 180: the
  // read-out beta before it is cut to hundredths.
  double RockerAngleToD(int slot) const;
  // The transmission angle at a slot: the acute angle between the coupler
  // P1-P2 and the rocker O4-P2, in degrees from 0 to 90.
  double TransmissionAngle(int slot) const;
};

}  // namespace fourbar
