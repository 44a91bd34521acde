// One run of a design without a window: what a completed Start computes,
// with no drawing and no waiting. The window's Start, the command line,
// every saved file and the tests use it.
#pragma once

#include <array>
#include <optional>

#include "kinematics/analysis.h"
#include "kinematics/design.h"
#include "kinematics/linkage_model.h"
#include "kinematics/motion.h"
#include "kinematics/refusal.h"

namespace fourbar {

struct RunResult {
  Design Inputs;          // the texts as given, the speed and the base
  LinkageParams Params;   // what the texts read as
  // The number each input text (D .. theta, in the order of DesignFields)
  // was read as, in degrees for the angles.
  std::array<double, InputFieldCount> Values{};
  // How the crank is driven for the motion: its two texts as numbers.
  CrankDrive Crank;
  // Why nothing, or nothing at the set angle, was computed; nothing when
  // the run completed.
  std::optional<Refusal> Refused;
  // Whether the sweep ran: the design passed its check and its step ends
  // the sweep (a step of 0, or one too small to move the angle, would never
  // end it: refused as StepZero or StepTooSmall here, while the window
  // repeats its first frame until an edit).
  bool Swept = false;
  // The pivots and the sample tables after the sweep and the pose at the
  // set angle, as the window leaves them after a completed Start.
  LinkageModel Model;
  double SetAngle = 0;     // whole degrees, as the set angle's text names it
  ReadoutTexts Readouts;   // empty unless the pose at the set angle was computed
  LinkageAnalysis Analysis;

  // Whether the run computed the pose at the set angle and its read-outs.
  bool Completed() const { return Swept && !Refused; }
};

// The base pivot as the window holds it for a design: whole numbers at the
// start-up position, 32-bit floats elsewhere (where a click or an opened
// design file has moved it).
std::pair<BaseCoordinate, BaseCoordinate> BasePivotOf(const Design& design);

// The crank drive that the texts of a design read as, as fields read them.
CrankDrive CrankDriveOf(const Design& design);

// The run of `design` with its base pivot (BasePivotOf).
RunResult RunDesign(const Design& design);
// The same with the base pivot given as the window holds it. The window's
// Start keeps the rows of the sweep in its own model, which solves them
// again frame by frame: its run drops them (SweepRows::Dropped), leaving
// Model.Swept empty.
RunResult RunDesign(const Design& design, BaseCoordinate baseX, BaseCoordinate baseY, SweepRows rows = SweepRows::Kept);

}  // namespace fourbar
