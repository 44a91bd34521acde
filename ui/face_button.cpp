#include "ui/face_button.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace fourbar {

FaceButton::FaceButton(const QString& text, const QColor& face, QWidget* parent)
    : QPushButton(text, parent), face_(face.isValid() ? face : palette().color(QPalette::Button)) {}

void FaceButton::DrawFocusMark(QPainter& painter, const QRect& outline, const QColor& colour) {
  if (outline.width() < 1 || outline.height() < 1) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::NoBrush);
  const auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0) painter.fillRect(x, y, 1, 1, colour);
  };
  for (int x = outline.left(); x <= outline.right(); ++x) {
    dot(x, outline.top());
    dot(x, outline.bottom());
  }
  for (int y = outline.top() + 1; y < outline.bottom(); ++y) {
    dot(outline.left(), y);
    dot(outline.right(), y);
  }
  painter.restore();
}

void FaceButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);

  // The face and its two-pixel edge, whatever the style would draw for
  // hover, focus or a default button.
  QPalette edges = palette();
  edges.setColor(QPalette::Button, face_);
  edges.setColor(QPalette::Light, QColor::fromRgb(LightEdge));
  edges.setColor(QPalette::Dark, QColor::fromRgb(DarkEdge));
  edges.setColor(QPalette::Shadow, QColor::fromRgb(ShadowEdge));
  const QBrush faceBrush(face_);
  qDrawWinButton(&painter, rect(), edges, isDown(), &faceBrush);

  // The caption where the style places it on a plain button.
  option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);

  if (hasFocus()) {
    const QRect outline = rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
    DrawFocusMark(painter, outline, option.palette.color(QPalette::ButtonText));
  }
}

}  // namespace fourbar

#include "moc_face_button.cpp"
