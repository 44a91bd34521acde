#include "ui/picture_files.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPolygonF>
#include <QTextDocument>
#include <vector>

#include "display/analysis_caption.h"
#include "kinematics/analysis.h"
#include "ui/form1.h"

namespace fourbar {
namespace {

// Dark variants of the canvas colours, readable on white paper.
QColor PrintColour(DrawingColour colour) {
  switch (colour) {
    case DrawingColour::Red:
      return QColor(0xA0, 0x00, 0x00);
    case DrawingColour::Yellow:
      return QColor(0xB0, 0x70, 0x00);
    case DrawingColour::Green:
      return QColor(0x00, 0x80, 0x00);
    case DrawingColour::Cyan:
      return QColor(0x00, 0x70, 0x90);
    case DrawingColour::Magenta:
      return QColor(0x90, 0x00, 0x90);
    case DrawingColour::White:
      break;
  }
  return Qt::black;
}

double ValueOf(const DrawingNumber& n) { return n.Value.value_or(0.0); }

// Maps canvas units (y up) into a box of the page (y down).
class PageMapping {
 public:
  PageMapping(const Drawing& drawing, const QRectF& box) {
    const double width = ValueOf(drawing.Extent.X);
    const double height = ValueOf(drawing.Extent.Y);
    scale_ = std::min(box.width() / width, box.height() / height);
    left_ = box.left() + (box.width() - scale_ * width) / 2;
    bottom_ = box.top() + (box.height() + scale_ * height) / 2;
    extent_ = QRectF(left_, bottom_ - scale_ * height, scale_ * width, scale_ * height);
  }
  QPointF operator()(const DrawingPoint& p) const {
    return {left_ + scale_ * ValueOf(p.X), bottom_ - scale_ * ValueOf(p.Y)};
  }
  double Scale() const { return scale_; }
  QRectF Extent() const { return extent_; }

 private:
  double scale_ = 1, left_ = 0, bottom_ = 0;
  QRectF extent_;
};

void DrawDrawing(QPainter& painter, const Drawing& drawing, const QRectF& box, double penWidth) {
  const PageMapping map(drawing, box);
  painter.setPen(QPen(QColor(0x90, 0x90, 0x90), penWidth));
  painter.drawRect(map.Extent());
  painter.save();
  painter.setClipRect(map.Extent());
  for (const DrawingPath& path : drawing.Paths) {
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(path.Points.size()));
    for (const DrawingPoint& p : path.Points) points << map(p);
    painter.setPen(QPen(PrintColour(path.Colour), penWidth));
    painter.drawPolyline(points);
  }
  for (const DrawingLine& line : drawing.Lines) {
    painter.setPen(QPen(PrintColour(line.Colour), 2 * penWidth));
    painter.drawLine(map(line.From), map(line.To));
  }
  for (const DrawingCircle& circle : drawing.Circles) {
    painter.setPen(QPen(PrintColour(circle.Colour), penWidth));
    const double r = circle.Radius * map.Scale();
    painter.drawEllipse(map(circle.Centre), r, r);
  }
  painter.restore();
}

// The caption and the text of a field, as the window shows them.
struct FieldRow {
  const char* label;
  const char* field;
};

constexpr FieldRow InputRows[] = {{"Label1", "Text1"}, {"Label2", "Text2"}, {"Label3", "Text3"},
                                  {"Label4", "Text4"}, {"Label5", "Text5"}, {"Label6", "Text6"},
                                  {"Label7", "Text7"}, {"Label9", "Text8"}, {"Label14", "Text11"}};
constexpr FieldRow ReadoutRows[] = {{"Label15", "Text12"}, {"Label17", "Text13"}, {"Label16", "Text14"}};

}  // namespace

QImage ShownCanvas(Form1& window) {
  Canvas& canvas = *window.Picture1;
  return canvas.grab(canvas.contentsRect()).toImage();
}

std::string WindowPictures::Png() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ShownCanvas(window_).save(&buffer, "PNG");
  return bytes.toStdString();
}

std::string WindowPictures::Pdf(const Drawing& drawing) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(window_.windowTitle());
  writer.setCreator(QStringLiteral("fourbar"));

  QPainter painter(&writer);
  painter.setRenderHint(QPainter::Antialiasing);
  const double dot = writer.resolution() / 72.0;  // device pixels per point
  const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));

  QFont title(QStringLiteral("標楷體"));
  title.setPointSizeF(18);
  painter.setFont(title);
  const QRectF titleBox(page.left(), page.top(), page.width(), 30 * dot);
  painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, window_.windowTitle());

  const QRectF drawingBox(page.left(), titleBox.bottom() + 8 * dot, page.width(), page.width() * 640.0 / 729.0);
  DrawDrawing(painter, drawing, drawingBox, 1.0 * dot);

  // A TrueType Ming face: the PDF embeds it whole, so that the report's text
  // can be searched and copied (the window's Ming stand-in, Noto Serif CJK
  // TC, is kept as outlines for Latin text).
  QFont text(QStringLiteral("AR PL UMing TW"));
  text.setPointSizeF(11);
  painter.setFont(text);
  painter.setPen(Qt::black);
  const double line = 18 * dot;
  const auto rows = [&](const auto& list, double left, double top) {
    double y = top;
    for (const FieldRow& row : list) {
      const QString caption = window_.Control<QLabel>(row.label)->text();
      const QString value = window_.Control<QLineEdit>(row.field)->text();
      painter.drawText(QRectF(left, y, page.width() / 2, line), Qt::AlignLeft | Qt::AlignVCenter,
                       caption + QLatin1Char(' ') + value);
      y += line;
    }
  };
  const double top = drawingBox.bottom() + 12 * dot;
  rows(InputRows, page.left(), top);
  rows(ReadoutRows, page.left() + page.width() / 2, top);

  // The analysis of the linkage drawn, below the inputs, as the canvas's
  // caption gives it.
  QTextDocument analysis;
  analysis.documentLayout()->setPaintDevice(&writer);  // its points, not the screen's
  analysis.setDefaultFont(text);
  analysis.setDocumentMargin(0);
  analysis.setHtml(AnalysisCaptionText(AnalyseLinkage(window_.State().Model.Sweep.Params)));
  analysis.setTextWidth(page.width());
  painter.save();
  painter.translate(page.left(), top + (std::size(InputRows) + 1) * line);
  analysis.drawContents(&painter);
  painter.restore();
  painter.end();
  return bytes.toStdString();
}

}  // namespace fourbar
