// The AutoCAD script of a drawing: the three paths and the pose at the set
// angle, as lines of command-line input ending in CR LF.
#pragma once

#include <iosfwd>
#include <string>

#include "export/drawing.h"

namespace fourbar {

// Writes the whole script to `out`, which should be a binary stream so that
// the CR LF bytes stand as written. An empty or non-finite number is written
// as nothing.
void WriteScript(std::ostream& out, const Drawing& drawing);

// The same bytes as one string.
std::string ScriptText(const Drawing& drawing);

}  // namespace fourbar
