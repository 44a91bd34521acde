// One plot of the motion over a turn of the crank as a Qt chart: the value
// in unbroken pieces between the gaps where the linkage cannot be
// assembled, the set angle and the rocker's limit positions marked, and on
// the plot of mu the line of the smallest transmission angle a course
// accepts. The motion window shows these charts and the report prints them.
#pragma once

#include <QChart>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QLineSeries>
#include <QString>
#include <QValueAxis>
#include <optional>
#include <string>
#include <vector>

#include "kinematics/motion_plot.h"

class QPainter;

namespace fourbar {

// A text of the motion window (and its charts) in the window's language.
QString MotionText(const char* text);

class MotionChart final : public QChart {
  Q_OBJECT

 public:
  // An empty chart of a quantity with its title and axes, in `font` (its
  // title one size larger), in the window's language.
  MotionChart(PlotQuantity quantity, const QFont& font);

  PlotQuantity Quantity() const { return quantity_; }

  // Shows the samples and the marks in place of what was shown; the axis of
  // the value fits them. Series of the same make are given their new points
  // rather than made anew.
  void Show(const std::vector<PlotSample>& samples, const PlotMarks& marks);
  // Shows nothing but the title and the axes.
  void Clear();

  // The value's pieces as shown, in the order of the crank angle.
  const std::vector<QLineSeries*>& Pieces() const { return pieces_; }
  // The set angle's mark and the limit positions' marks; empty when cleared.
  QLineSeries* SetAngleMark() const { return setAngleMark_; }
  const std::vector<QLineSeries*>& LimitMarks() const { return limitMarks_; }
  QValueAxis* AxisX() const { return axisX_; }
  QValueAxis* AxisY() const { return axisY_; }

  // The crank angle under a point of the chart's own coordinates, where it
  // lies over the plot area; nothing elsewhere.
  std::optional<double> ThetaAt(QPointF point) const;
  // A dot on the plot at the pointer's crank angle and value, or none. The
  // dot is an item of its own over the plot, so that moving it repaints
  // the few pixels it leaves and covers, not the plot.
  void MarkPointer(std::optional<QPointF> value);
  std::optional<QPointF> PointerMark() const { return pointerAt_; }

 private:
  QLineSeries* AddLine(const QList<QPointF>& points, const QPen& pen, const QString& name);
  void FitAxis(const std::optional<PlotRange>& range);

  PlotQuantity quantity_;
  QValueAxis* axisX_;
  QValueAxis* axisY_;
  QGraphicsEllipseItem* pointer_;
  std::optional<QPointF> pointerAt_;
  std::vector<QLineSeries*> pieces_;
  QLineSeries* setAngleMark_ = nullptr;
  std::vector<QLineSeries*> limitMarks_;
};

// The title of a quantity with its unit, as the chart shows it.
QString PlotTitle(PlotQuantity quantity);
// A value of a quantity as its read-out shows it, with its unit.
QString PlotValueText(PlotQuantity quantity, double value);

// Draws a chart into a box of a painter's device (an SVG generator, a PDF
// page): as vectors, the chart laid out at `size` and scaled to the box.
void PaintChart(MotionChart& chart, QPainter& painter, const QRectF& box, QSizeF size);

}  // namespace fourbar
