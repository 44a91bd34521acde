// The drawing as an SVG 1.1 picture: black like the canvas, y up.
#pragma once

#include <iosfwd>
#include <string>

#include "export/drawing.h"

namespace fourbar {

// The canvas extent is the picture's size in pixels; one transform of the
// whole drawing turns the canvas's y-up units into SVG's y-down ones.
void WriteSvg(std::ostream& out, const Drawing& drawing);

// The same bytes as one string.
std::string SvgText(const Drawing& drawing);

}  // namespace fourbar
