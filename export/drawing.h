// The drawing that every export renders: the three paths of the last run and
// the linkage at the set angle, described once, format-neutrally, from the
// model. Coordinates are canvas units (y up), as the canvas holds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kinematics/linkage_model.h"

namespace fourbar {

// The most loop angles a path may have. A step of 0.01 degree, far finer than
// the whole-degree slots can show, gives 36000; a script then has
// 3 * 36000 + 77 lines, about 3.5 MB. A smaller step (or one too small to
// move the angle at all) is refused rather than written.
inline constexpr int MaxLoopAngles = 36000;

// How a number was held, which decides how many digits it is written with:
// doubles 15 significant digits, 32-bit floats 7, whole numbers as digits.
enum class NumberKind { Double, Single, Whole };

// A number of the drawing; empty for a slot that no run computed.
struct DrawingNumber {
  std::optional<double> Value;
  NumberKind Kind = NumberKind::Double;
};

struct DrawingPoint {
  DrawingNumber X, Y;
};

// The colours by name; each format has its own numbers for them.
enum class DrawingColour { Red, Yellow, Green, Cyan, Magenta, White };

struct DrawingPath {
  const char* Name;  // "P1", "P2", "P3"
  DrawingColour Colour;
  std::vector<DrawingPoint> Points;  // slot 0, then the slot of each loop angle
};

struct DrawingLine {
  const char* Name;  // the link: "E", "A", "D", "C", "B"
  DrawingColour Colour;
  DrawingPoint From, To;
};

struct DrawingCircle {
  const char* Name;  // the point: "P1", "P2", "P3", "O2", "O4"
  DrawingColour Colour;
  DrawingPoint Centre;
  int Radius;
};

struct Drawing {
  DrawingPoint Extent;                 // the upper-right corner of the canvas; the lower-left is (0, 0)
  std::vector<DrawingPath> Paths;      // P1 green, P2 cyan, P3 yellow
  std::vector<DrawingLine> Lines;      // the pose: E, A, D, C, B
  std::vector<DrawingCircle> Circles;  // the pose: P1, P2, P3, O2, O4
};

// What a drawing is made from. Only the tables and both pivots of the model
// are read, not its inputs.
struct DrawingSource {
  const LinkageModel& Model;
  double Step = 0;      // the step of the path loops, degrees
  double SetAngle = 0;  // the angle of the pose, whole degrees (SetAngleOf)
  float CanvasWidth = 0;
  float CanvasHeight = 0;
};

// Whether the drawing can be exported: nothing when it can, else the message
// that tells the user why not. In this order: a step of zero, a step too
// small, a set angle without a slot, a point that is not finite (the lengths
// are too large), and a point that is empty (not computed by the last run).
std::optional<std::string> CheckDrawing(const DrawingSource& source);

// The loop angles of the paths: the step, twice the step, ..., by repeated
// addition, up to 360 by the rule of the Start run's sweep.
template <class Visit>
void ForEachLoopAngle(double step, Visit visit) {
  for (double theta = step; SweepGoesOn(theta, step); theta += step) visit(theta);
}

// How many loop angles a step gives, counted by the writers' own
// accumulation, which is what decides the length of a file (and whether the
// loop ends at all); counting stops past MaxLoopAngles.
int LoopAngleCount(double step);

// The drawing as it stands; requires CheckDrawing to have passed for the
// numbers to be present and finite.
Drawing BuildDrawing(const DrawingSource& source);

}  // namespace fourbar
