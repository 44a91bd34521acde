// The 16-colour palette in which everything on the canvas is drawn.
#pragma once

#include <QRgb>

namespace fourbar {

// The palette numbers the program draws with: palette::Green and so on.
namespace palette {
enum Number : int {
  Black = 0,     // the background; drawing in it erases
  Green = 10,    // P1's trail, link A
  Cyan = 11,     // P2's trail, link C
  Red = 12,      // link D, the mark of a moved base pivot
  Magenta = 13,  // link B
  Yellow = 14,   // P3's trail, link E
  White = 15,    // the pivot rings, the reference line through O2
};
}  // namespace palette

// The colour of palette number 0..15; numbers outside that range give black.
QRgb PaletteColor(int number);

}  // namespace fourbar
