// Moving the base pivot O2 with the mouse.
#pragma once

#include "display/window_state.h"

namespace fourbar {

class Canvas;

// A mouse button went down on the canvas at (x, y): a left press between
// runs moves O2 there (as 32-bit floats) and marks the place. Any press
// means that the drawing no longer shows the base, so Save waits for a Start.
void BasePivotPress(WindowState& state, Canvas& canvas, int button, float x, float y);

// What a left press between runs does: O2 moves to (x, y) and is marked
// there, and Save waits for a Start.
void MoveBasePivot(WindowState& state, Canvas& canvas, float x, float y);

}  // namespace fourbar
