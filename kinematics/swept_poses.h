// The poses that a sweep solved, kept as rows in the order it solved them
// with what they were solved from, so that a table of the sweep's own angles
// reads them instead of solving every angle again.
#pragma once

#include <vector>

namespace fourbar {

// One pose at a crank angle, as the sample table gives it.
struct SweepRow {
  double Theta;     // crank angle, degrees
  double P1X, P1Y;  // crank pin
  double P2X, P2Y;  // coupler-rocker joint
  double P3X, P3Y;  // end of E
  double Beta;      // the rocker's angle to D, degrees (the read-out, uncut)
  double Mu;        // the transmission angle, degrees
};

// Everything a pose is solved from besides its angle: the lengths, delta
// and alpha, the base pivot O2 and the rocker pivot O4 (0 where unplaced).
// Equal only when every value has the same bits, so that equal inputs
// always give the same pose to the last bit.
struct PoseInputs {
  double LinkD = 0, LinkA = 0, LinkB = 0, LinkC = 0, LinkE = 0, Delta = 0;
  float Alpha = 0;
  double BaseX = 0, BaseY = 0, PivotX = 0, PivotY = 0;

  bool operator==(const PoseInputs& other) const;
};

// The most rows kept: the finest table an export takes (36000 loop angles at
// 0.01 degree) and its angle 0. A sweep of a finer step keeps its first rows.
inline constexpr int MostSweptRows = 36001;

// Whether a sweep keeps the rows of its poses.
enum class SweepRows { Kept, Dropped };

struct SweptPoses {
  PoseInputs Inputs;
  std::vector<SweepRow> Rows;
};

}  // namespace fourbar
