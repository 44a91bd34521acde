// The default inputs with other lengths, for tests of the analysis.
#pragma once

#include "kinematics/linkage_params.h"

namespace fourbar::testing {

// The window's default inputs with the crank A, coupler B, rocker C and
// fixed link D given.
inline LinkageParams WithLengths(double a, double b, double c, double d) {
  LinkageParams p = ReadParams(InputTexts{});
  p.LinkA = a;
  p.LinkB = b;
  p.LinkC = c;
  p.LinkD = d;
  return p;
}

}  // namespace fourbar::testing
