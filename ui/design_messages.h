// The window's texts about design files: why one is not opened or not saved.
#pragma once

#include <QString>

#include "export/design_file.h"

namespace fourbar {

// The title of the message box that shows them.
QString DesignErrorTitle();

// The error in the window's language, with the file's name as given.
QString DesignErrorText(const DesignError& error, const QString& fileName);

}  // namespace fourbar
