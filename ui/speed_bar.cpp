#include "ui/speed_bar.h"

#include <QPainter>

#include "ui/face_button.h"

namespace fourbar {

SpeedBar::SpeedBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

void SpeedBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  const QRect outline = rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
  FaceButton::DrawFocusMark(painter, outline, palette().color(QPalette::WindowText));
}

}  // namespace fourbar

#include "moc_speed_bar.cpp"
