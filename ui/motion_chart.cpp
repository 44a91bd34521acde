#include "ui/motion_chart.h"

#include <QBrush>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace fourbar {

QString MotionText(const char* text) { return QCoreApplication::translate("MotionWindow", text); }

namespace {

const QColor ValueColour(0x1F, 0x4E, 0x9A);
const QColor SetAngleColour(0xC0, 0x10, 0x10);
const QColor LimitColour(0x60, 0x60, 0x60);
const QColor ThresholdColour(0xE0, 0x80, 0x00);

bool IsAngle(PlotQuantity quantity) { return quantity == PlotQuantity::Beta || quantity == PlotQuantity::Transmission; }

bool IsMagnitude(PlotQuantity quantity) {
  return quantity == PlotQuantity::SpeedP3 || quantity == PlotQuantity::AccelerationP3;
}

// Four significant digits in fixed notation, at least two decimals for
// angles: the read-out under the pointer.
QString NumberText(double value, int leastDecimals) {
  const double magnitude = std::fabs(value);
  const int digitsBefore = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
  const int decimals = std::clamp(4 - digitsBefore, leastDecimals, 6);
  return QString::number(value, 'f', decimals);
}

}  // namespace

QString PlotTitle(PlotQuantity quantity) {
  const PlotDescription& plot = PlotOf(quantity);
  return MotionText(plot.Title) + QStringLiteral(" (") + MotionText(plot.Unit) + QLatin1Char(')');
}

QString PlotValueText(PlotQuantity quantity, double value) {
  const PlotDescription& plot = PlotOf(quantity);
  const QString number = NumberText(value, IsAngle(quantity) ? 2 : 0);
  return IsAngle(quantity) ? number + QStringLiteral("°") : number + QLatin1Char(' ') + MotionText(plot.Unit);
}

MotionChart::MotionChart(PlotQuantity quantity, const QFont& font)
    : quantity_(quantity),
      axisX_(new QValueAxis(this)),
      axisY_(new QValueAxis(this)),
      pointer_(new QGraphicsEllipseItem(-4, -4, 8, 8, this)) {
  setFont(font);
  QFont titleFont = font;
  titleFont.setPointSizeF(font.pointSizeF() + 1);
  titleFont.setBold(true);
  setTitleFont(titleFont);
  setTitle(PlotTitle(quantity));
  setBackgroundRoundness(0);
  setDropShadowEnabled(false);
  setAnimationOptions(QChart::NoAnimation);
  setMargins(QMargins(4, 4, 4, 4));
  layout()->setContentsMargins(0, 0, 0, 0);
  legend()->setAlignment(Qt::AlignBottom);
  legend()->setFont(font);

  for (QValueAxis* axis : {axisX_, axisY_}) {
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
  }
  axisX_->setRange(0, 360);
  axisX_->setTickCount(7);
  axisX_->setMinorTickCount(1);
  axisX_->setLabelFormat(QStringLiteral("%.0f"));
  axisX_->setTitleText(MotionText(QT_TRANSLATE_NOOP("MotionWindow", "曲柄角度 θ (度)")));
  axisY_->setLabelFormat(QStringLiteral("%.6g"));  // 20000, not 2e+04
  addAxis(axisX_, Qt::AlignBottom);
  addAxis(axisY_, Qt::AlignLeft);

  pointer_->setBrush(ValueColour);
  pointer_->setPen(QPen(Qt::white, 1.5));
  pointer_->setZValue(1000);
  pointer_->hide();
  // A new size moves the plot under the dot: the pointer sets it again.
  connect(this, &QChart::plotAreaChanged, this, [this] { MarkPointer(std::nullopt); });
  Clear();
}

QLineSeries* MotionChart::AddLine(const QList<QPointF>& points, const QPen& pen, const QString& name) {
  auto* series = new QLineSeries(this);
  series->setName(name);
  series->setPen(pen);
  series->replace(points);
  addSeries(series);
  series->attachAxis(axisX_);
  series->attachAxis(axisY_);
  const QList<QLegendMarker*> markers = legend()->markers(series);
  for (QLegendMarker* marker : markers) marker->setVisible(!name.isEmpty());
  return series;
}

void MotionChart::FitAxis(const std::optional<PlotRange>& range) {
  if (IsAngle(quantity_)) {
    // Angles on their whole scale: beta 0 to 180, mu 0 to 90.
    axisY_->setRange(0, quantity_ == PlotQuantity::Beta ? 180 : 90);
    axisY_->setTickCount(quantity_ == PlotQuantity::Beta ? 7 : 4);
    return;
  }
  double low = range ? range->Low : 0, high = range ? range->High : 1;
  if (IsMagnitude(quantity_)) low = std::min(low, 0.0);
  if (!(high > low)) {
    const double half = std::max(1.0, std::fabs(high)) / 2;
    low -= half;
    high += half;
  }
  axisY_->setRange(low, high);
  axisY_->setTickCount(5);
  axisY_->applyNiceNumbers();
}

void MotionChart::Clear() {
  MarkPointer(std::nullopt);
  removeAllSeries();
  pieces_.clear();
  limitMarks_.clear();
  setAngleMark_ = nullptr;
  FitAxis(std::nullopt);
}

void MotionChart::Show(const std::vector<PlotSample>& samples, const PlotMarks& marks) {
  MarkPointer(std::nullopt);
  const std::vector<std::vector<PlotPoint>> pieces = PlotPieces(samples);
  // A new crank speed changes the values, not the make of the plot: the
  // series are given their new points.
  if (setAngleMark_ == nullptr || pieces.size() != pieces_.size() || marks.Limits.size() != limitMarks_.size()) {
    Clear();
    if (quantity_ == PlotQuantity::Transmission) {
      AddLine({{0, TransmissionAngleLimit}, {360, TransmissionAngleLimit}}, QPen(ThresholdColour, 1.5, Qt::DotLine),
              QStringLiteral("μ = %1°").arg(TransmissionAngleLimit));
    }
    const QPen limitPen(LimitColour, 1.5, Qt::DashDotLine);
    for (std::size_t i = 0; i < marks.Limits.size(); ++i) {
      limitMarks_.push_back(
          AddLine({}, limitPen, i == 0 ? MotionText(QT_TRANSLATE_NOOP("MotionWindow", "搖桿極限位置")) : QString()));
    }
    setAngleMark_ = AddLine({}, QPen(SetAngleColour, 1.5, Qt::DashLine), QStringLiteral("θ"));
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces_.push_back(AddLine({}, QPen(ValueColour, 2), QString()));
  }

  FitAxis(RangeOf(samples));
  const double low = axisY_->min(), high = axisY_->max();
  for (std::size_t i = 0; i < marks.Limits.size(); ++i) {
    limitMarks_[i]->replace({{marks.Limits[i], low}, {marks.Limits[i], high}});
  }
  // A new name lays the legend out again, and with it the whole chart.
  const QString setAngleName = QStringLiteral("θ = %1°").arg(marks.SetAngle);
  if (setAngleMark_->name() != setAngleName) setAngleMark_->setName(setAngleName);
  setAngleMark_->replace({{marks.SetAngle, low}, {marks.SetAngle, high}});
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(pieces[i].size()));
    for (const PlotPoint& p : pieces[i]) points.append({p.Theta, p.Value});
    pieces_[i]->replace(points);
  }
}

std::optional<double> MotionChart::ThetaAt(QPointF point) const {
  const QRectF area = plotArea();
  if (area.width() <= 0 || point.x() < area.left() || point.x() > area.right() || point.y() < area.top() ||
      point.y() > area.bottom()) {
    return std::nullopt;
  }
  return axisX_->min() + (point.x() - area.left()) / area.width() * (axisX_->max() - axisX_->min());
}

void MotionChart::MarkPointer(std::optional<QPointF> value) {
  pointerAt_ = value;
  if (!value || pieces_.empty()) {
    pointerAt_.reset();
    pointer_->hide();
    return;
  }
  pointer_->setPos(mapToPosition(*value, pieces_.front()));
  pointer_->show();
}

void PaintChart(MotionChart& chart, QPainter& painter, const QRectF& box, QSizeF size) {
  // A chart of no view is laid out in a scene of its own for as long as it
  // is drawn; the scene would delete it, so it is taken out again.
  QGraphicsScene* scene = chart.scene();
  std::optional<QGraphicsScene> own;
  if (scene == nullptr) {
    scene = &own.emplace();
    scene->addItem(&chart);
  }
  const QSizeF shown = chart.size();
  chart.resize(size);
  chart.layout()->activate();
  scene->render(&painter, box, QRectF(chart.pos(), size), Qt::IgnoreAspectRatio);
  if (own) {
    own->removeItem(&chart);
  } else {
    chart.resize(shown);
  }
}

}  // namespace fourbar

#include "moc_motion_chart.cpp"
