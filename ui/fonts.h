// Maps the faces that the window names to the Debian faces standing in for them.
#pragma once

namespace fourbar {

// Installs the substitutions; safe to call more than once.
void InstallFontSubstitutes();

}  // namespace fourbar
