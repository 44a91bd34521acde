// A field whose text is not a number says so: a red frame and a tool tip,
// while the value read stays what the reading rule gives.
#pragma once

#include <QtGlobal>

class QLineEdit;

namespace fourbar {

// Shown on a field that holds no number at all: it reads as 0. The field
// shows it in the window's language.
inline constexpr char NotANumberToolTip[] = QT_TRANSLATE_NOOP("NumberMarks", "不是數字，視為 0");

// Marks `field` when its text is not wholly a number (no number at all, or
// characters after one), and clears the mark when it is, or is empty.
void MarkNumberField(QLineEdit& field);

}  // namespace fourbar
