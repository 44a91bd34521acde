// The 16-colour palette in which everything on the canvas is drawn.
#pragma once

#include <QRgb>

namespace fourbar {

// The colour of palette number 0..15; numbers outside that range give black.
QRgb PaletteColor(int number);

}  // namespace fourbar
