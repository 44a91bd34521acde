// The AutoCAD script of the last run: the three paths and the pose at the set
// angle, as lines of command-line input ending in CR LF.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "kinematics/linkage_model.h"

namespace fourbar {

// The most loop angles a path may have. A step of 0.01 degree, far finer than
// the whole-degree slots can show, gives 36000; the file then has
// 3 * 36000 + 77 lines, about 3.5 MB. A smaller step (or one too small to
// move the angle at all) is refused rather than written.
inline constexpr int MaxLoopAngles = 36000;

// What a script is written from. The writer reads the tables and both
// pivots of the model, not its inputs.
struct ScriptSource {
  const LinkageModel& Model;
  double Step = 0;      // the step of the path loops, degrees
  double SetAngle = 0;  // the angle of the pose, whole degrees (SetAngleOf)
  float CanvasWidth = 0;
  float CanvasHeight = 0;
};

// Whether the script can be written: nothing when it can, else the message
// that tells the user why not. In this order: a step of zero, a step too
// small, a set angle without a slot, and a point that is empty or not finite.
std::optional<std::string> CheckScript(const ScriptSource& source);

// Writes the whole script to `out`, which should be a binary stream so that
// the CR LF bytes stand as written. Requires CheckScript to have passed; an
// empty or non-finite value would be written as nothing.
void WriteScript(std::ostream& out, const ScriptSource& source);

}  // namespace fourbar
