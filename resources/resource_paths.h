// Qt resource paths of the pictures built into fourbar_resources.
#pragma once

namespace fourbar {

// The legend picture shown beside the canvas (857 x 773 JPEG).
extern const char LegendResource[];
// The window icon (32 x 32 opaque PNG).
extern const char IconResource[];

}  // namespace fourbar
