// The drawing canvas: a black surface in canvas units (pixels, origin at the
// bottom-left of the inner area, y up) that keeps what was drawn on it. While
// it has the focus, the inner line of its border takes the highlight colour.
#pragma once

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <algorithm>
#include <vector>

class QPainter;

namespace fourbar {

class Canvas : public QFrame {
  Q_OBJECT

 public:
  // Width of the sunken border on each side, in pixels.
  static constexpr int BorderWidth = 2;

  explicit Canvas(QWidget* parent = nullptr);

  // Measures the inner area and clears the drawing; the first step of start-up.
  void SetUp();

  float CanvasWidth() const { return canvasWidth_; }
  float CanvasHeight() const { return canvasHeight_; }

  // The drawing operations. Coordinates are canvas units, rounded to 32-bit
  // floats as the canvas holds them; colours are palette numbers. What
  // reaches beyond the inner area is clipped.
  void ClearCanvas();
  void DrawLine(double x1, double y1, double x2, double y2, int colour);
  void DrawLineTo(double x2, double y2, int colour);
  void DrawCircle(double x, double y, double radius, int colour);
  QPointF CurrentPosition() const { return current_; }

  // The kept drawing, one image pixel per canvas pixel.
  const QImage& Drawing() const { return drawing_; }

  // The pixel of the drawing that holds a point: the nearest one by the
  // mapping below.
  QPoint PixelOf(double x, double y) const;
  // The point of a pixel position of the drawing (a mouse press).
  QPointF PointOf(QPointF pixel) const;

 signals:
  // A mouse button went down over the inner area: 1 left, 2 right, 4 middle.
  void MouseDown(int button, float x, float y);
  void GotFocus();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The one mapping from canvas units to image positions: the point (x, y)
  // lies at column x, row CanvasHeight - y, exactly (no rounding yet).
  QPointF ImagePosition(double x, double y) const { return {x, canvasHeight_ - y}; }

  // A drawing operation writes its pixels between these two: the image's
  // bits are taken once (no copy-on-write check a pixel), and the box of the
  // pixels it changed is repainted, not the whole inner area. A pixel that
  // already had its colour needs no repaint: the reference lines drawn again
  // every frame change only where the erased pose crossed them.
  void BeginPixels();
  void EndPixels();
  // Gathers the box of the pixels changed so far and starts a new one: a
  // long line is repainted as a few boxes along it, not as the box of its
  // ends (mostly pixels it does not touch).
  void EndPiece();
  static constexpr long long PieceLength = 96;  // pixels along a line's longer axis
  static constexpr std::size_t MostGathered = 24;
  // Asks for the repaint of a box, merged with the boxes asked for since the
  // last paint that it overlaps much: the toolkit then merges a few large
  // boxes a frame instead of one for every line and circle.
  void AddDirty(const QRect& box);
  void WatchWindow();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Sets a pixel that lies in the image; does nothing elsewhere.
  void SetPixel(long long column, long long row, QRgb colour);
  // Sets the pixel at `pixel`, which lies in the image at (column, row), and
  // widens the box of the changed pixels when its colour changes.
  void SetInside(QRgb* pixel, long long column, long long row, QRgb colour) {
    if (*pixel == colour) return;
    *pixel = colour;
    dirtyLeft_ = std::min(dirtyLeft_, column);
    dirtyRight_ = std::max(dirtyRight_, column);
    dirtyTop_ = std::min(dirtyTop_, row);
    dirtyBottom_ = std::max(dirtyBottom_, row);
  }
  // Whether any pixel from (left, top) to (right, bottom) lies in the image.
  bool Meets(long long left, long long top, long long right, long long bottom) const;
  void RasterLine(QPointF from, QPointF to, QRgb colour);

  QImage drawing_;
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  long long width_ = 0, height_ = 0;  // of the drawing, while bits_ is taken
  QPoint innerOrigin_;                // of the inner area, while bits_ is taken
  // The box of the pixels changed since BeginPixels, as columns and rows.
  long long dirtyLeft_ = 0, dirtyTop_ = 0, dirtyRight_ = -1, dirtyBottom_ = -1;
  std::vector<QRect> askedDirty_;
  bool repaintAsked_ = false;  // a box was asked for since the last hand-over
  QWidget* watchedWindow_ = nullptr;
  float canvasWidth_ = 0;
  float canvasHeight_ = 0;
  QPointF current_{0, 0};
};

// Values made once per text (sizes, layouts, pictures of a label) while what
// they were made with stays the same; at most a few thousand are kept.
template <typename Value, typename Setting>
class KeptPerText {
 public:
  template <typename Make>
  const Value& Get(const QString& key, const Setting& setting, Make&& make) {
    constexpr qsizetype MostTexts = 4096;
    if (!(setting == setting_) || values_.size() >= MostTexts) {
      values_.clear();
      setting_ = setting;
    }
    auto known = values_.find(key);
    if (known == values_.end()) known = values_.insert(key, make());
    return *known;
  }

 private:
  QHash<QString, Value> values_;
  Setting setting_{};
};

// A label shown on the canvas: transparent, and it keeps the mouse presses
// made on it, so that they do not reach the canvas below.
class CanvasLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CanvasLabel(QWidget* parent = nullptr);

  // The size of a one-line plain text is measured once per text and font:
  // the angle caption shows the same few texts in every run, frame by frame.
  QSize sizeHint() const override;

  // Paints the drawing below itself, opaque, while it lies wholly on the
  // drawing of its canvas; transparent otherwise.
  void UpdateOpaque();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The canvas below, when the label lies wholly on its drawing.
  const Canvas* DrawingBelow() const;
  // A one-line plain text is drawn from its layout, made once per text and
  // font: the angle caption shows the same few texts in every run.
  bool IsOneLineOfPlainText() const;
  const QStaticText& LaidOut(const QString& shown) const;
  void DrawText(QPainter& painter) const;
  // The label as shown over its drawing when the drawing below it is of one
  // colour, drawn once per text; null where it must be drawn afresh.
  const QImage* OverGround(QPainter& painter, const Canvas& canvas);

  // How the label's pictures are drawn: they are kept while this stays.
  struct Look {
    QImage::Format format = QImage::Format_Invalid;
    QRgb ground = 0;
    QColor ink;
    QFont font;
    int dpi = 0;
    bool operator==(const Look&) const = default;
  };

  mutable KeptPerText<QSize, QFont> sizes_;
  mutable KeptPerText<QStaticText, QFont> laidOut_;
  KeptPerText<QImage, Look> shown_;
};

}  // namespace fourbar
