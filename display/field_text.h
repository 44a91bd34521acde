// Reading the window's text fields.
#pragma once

#include <QLineEdit>
#include <string>

#include "kinematics/number_reading.h"

namespace fourbar {

// The text a field holds, as UTF-8.
inline std::string TextIn(const QLineEdit& field) { return field.text().toStdString(); }

// The number a field's text reads as.
inline double NumberIn(const QLineEdit& field) { return ReadNumber(TextIn(field)); }

}  // namespace fourbar
