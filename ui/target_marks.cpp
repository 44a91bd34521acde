#include "ui/target_marks.h"

#include <QPainter>
#include <QPen>

#include "display/canvas.h"

namespace fourbar {
namespace {

constexpr int MarkRadius = 4;  // pixels

}  // namespace

TargetMarks::TargetMarks(Canvas& canvas) : QWidget(&canvas), canvas_(canvas) {
  setObjectName(QStringLiteral("TargetMarks"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(canvas.contentsRect());
  hide();
}

void TargetMarks::SetPoints(std::vector<TargetPoint> points) {
  points_ = std::move(points);
  setGeometry(canvas_.contentsRect());
  setVisible(!points_.empty());
  raise();
  update();
}

void TargetMarks::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen{QColor::fromRgb(Colour)};
  pen.setWidthF(1.5);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const TargetPoint& point : points_) {
    // The centre of the drawing's pixel that holds the point.
    const QPointF at = QPointF(canvas_.PixelOf(point.X, point.Y)) + QPointF(0.5, 0.5);
    painter.drawEllipse(at, MarkRadius, MarkRadius);
    painter.drawLine(at - QPointF(MarkRadius + 2, 0), at - QPointF(MarkRadius - 2, 0));
    painter.drawLine(at + QPointF(MarkRadius - 2, 0), at + QPointF(MarkRadius + 2, 0));
  }
}

}  // namespace fourbar

#include "moc_target_marks.cpp"
