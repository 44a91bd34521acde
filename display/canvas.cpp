#include "display/canvas.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "display/palette.h"
#include "kinematics/single_precision.h"

namespace fourbar {

namespace {

// Clips the segment to the rectangle [xMin, xMax] x [yMin, yMax] (Liang-Barsky).
// Returns false when nothing of it is inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xMin, double yMin, double xMax, double yMax) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xMin, xMax - x1, y1 - yMin, yMax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double startX = x1;
  const double startY = y1;
  x1 = startX + t0 * dx;
  y1 = startY + t0 * dy;
  x2 = startX + t1 * dx;
  y2 = startY + t1 * dy;
  return true;
}

long long RoundToPixel(double v) { return static_cast<long long>(std::floor(v + 0.5)); }

// A coordinate as the canvas holds it: the nearest 32-bit float, widened back.
double Held(double v) { return static_cast<double>(ToSingle(v)); }

}  // namespace

Canvas::Canvas(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(BorderWidth);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
  // Every pixel is painted: the border by the frame, the inside from the
  // kept drawing. The window need not fill its background below.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::SetUp() {
  const QRect inner = contentsRect();
  canvasWidth_ = static_cast<float>(inner.width());
  canvasHeight_ = static_cast<float>(inner.height());
  drawing_ = QImage(inner.size(), QImage::Format_RGB32);
  ClearCanvas();
}

QPoint Canvas::PixelOf(double x, double y) const {
  const QPointF at = ImagePosition(x, y);
  return QPoint(static_cast<int>(RoundToPixel(at.x())), static_cast<int>(RoundToPixel(at.y())));
}

// The mapping is its own inverse: y = CanvasHeight - row.
QPointF Canvas::PointOf(QPointF pixel) const { return ImagePosition(pixel.x(), pixel.y()); }

void Canvas::ClearCanvas() {
  drawing_.fill(PaletteColor(0));
  current_ = QPointF(0, 0);
  AddDirty(contentsRect());
}

void Canvas::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  const QPointF from(Held(x1), Held(y1));
  const QPointF to(Held(x2), Held(y2));
  BeginPixels();
  RasterLine(ImagePosition(from.x(), from.y()), ImagePosition(to.x(), to.y()), PaletteColor(colour));
  EndPixels();
  current_ = to;
}

void Canvas::DrawLineTo(double x2, double y2, int colour) { DrawLine(current_.x(), current_.y(), x2, y2, colour); }

void Canvas::DrawCircle(double x, double y, double radius, int colour) {
  current_ = QPointF(Held(x), Held(y));
  const double r = std::fabs(Held(radius));
  if (!std::isfinite(current_.x()) || !std::isfinite(current_.y()) || !std::isfinite(r)) return;
  const double w = drawing_.width();
  const double h = drawing_.height();
  const QPointF centre = ImagePosition(current_.x(), current_.y());
  if (centre.x() < -r - 1 || centre.x() > w + r || centre.y() < -r - 1 || centre.y() > h + r) return;

  BeginPixels();
  // Midpoint circle around the nearest pixel, all eight octants at once.
  const long long cx = RoundToPixel(centre.x());
  const long long cy = RoundToPixel(centre.y());
  const QRgb rgb = PaletteColor(colour);
  long long dx = RoundToPixel(r);
  long long dy = 0;
  // Every pixel of the circle lies within dx of its centre on both axes.
  if (!Meets(cx - dx, cy - dx, cx + dx, cy + dx)) {
    EndPixels();
    return;
  }
  long long error = 1 - dx;
  while (dx >= dy) {
    const long long px[8] = {dx, dy, -dy, -dx, -dx, -dy, dy, dx};
    const long long py[8] = {dy, dx, dx, dy, -dy, -dx, -dx, -dy};
    for (int i = 0; i < 8; ++i) SetPixel(cx + px[i], cy + py[i], rgb);
    ++dy;
    if (error < 0) {
      error += 2 * dy + 1;
    } else {
      --dx;
      error += 2 * (dy - dx) + 1;
    }
  }
  EndPixels();
}

void Canvas::BeginPixels() {
  innerOrigin_ = contentsRect().topLeft();
  bits_ = drawing_.bits();
  bytesPerLine_ = drawing_.bytesPerLine();
  width_ = drawing_.width();
  height_ = drawing_.height();
  dirtyLeft_ = dirtyTop_ = std::numeric_limits<long long>::max();
  dirtyRight_ = dirtyBottom_ = -1;
}

void Canvas::EndPixels() {
  bits_ = nullptr;
  EndPiece();
}

void Canvas::EndPiece() {
  if (dirtyRight_ < dirtyLeft_) return;
  const QRect dirty(static_cast<int>(dirtyLeft_), static_cast<int>(dirtyTop_),
                    static_cast<int>(dirtyRight_ - dirtyLeft_ + 1), static_cast<int>(dirtyBottom_ - dirtyTop_ + 1));
  dirtyLeft_ = dirtyTop_ = std::numeric_limits<long long>::max();
  dirtyRight_ = dirtyBottom_ = -1;
  AddDirty(dirty.translated(innerOrigin_));
}

namespace {

long long Area(const QRect& r) { return static_cast<long long>(r.width()) * r.height(); }

}  // namespace

void Canvas::AddDirty(const QRect& box) {
  // A box within one gathered since the last paint needs nothing.
  for (const QRect& asked : askedDirty_) {
    if (asked.contains(box)) return;
  }
  // Otherwise it is merged with those gathered that it overlaps much (their
  // bounding box is not much larger than they are together), or with the
  // nearest when many are gathered already.
  QRect merged = box;
  for (;;) {
    auto best = askedDirty_.end();
    long long bestGrowth = 0;
    for (auto p = askedDirty_.begin(); p != askedDirty_.end(); ++p) {
      const long long growth = Area(*p | merged) - Area(*p) - Area(merged);
      const bool worth = growth * 4 <= Area(*p) + Area(merged) || askedDirty_.size() >= MostGathered;
      if (worth && (best == askedDirty_.end() || growth < bestGrowth)) {
        best = p;
        bestGrowth = growth;
      }
    }
    if (best == askedDirty_.end()) break;
    merged |= *best;
    askedDirty_.erase(best);
  }
  askedDirty_.push_back(merged);
  // The toolkit is told of the boxes together just before it repaints (see
  // eventFilter); the first box since then asks it for that repaint.
  WatchWindow();
  if (!repaintAsked_) {
    update(merged);
    repaintAsked_ = true;
  }
}

void Canvas::WatchWindow() {
  QWidget* top = window();
  if (top == watchedWindow_) return;
  if (watchedWindow_ != nullptr) watchedWindow_->removeEventFilter(this);
  watchedWindow_ = top;
  top->installEventFilter(this);
}

// The toolkit repaints a window on a request posted to it, which gathers
// every region asked for since its last repaint: the canvas hands over its
// boxes as one region when that request comes, instead of one box for every
// line and circle (each of which the toolkit would merge into its region).
bool Canvas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::UpdateRequest && repaintAsked_) {
    QRegion gathered;
    for (const QRect& box : askedDirty_) gathered += box;
    update(gathered);
    repaintAsked_ = false;
  }
  return QFrame::eventFilter(watched, event);
}

void Canvas::SetPixel(long long column, long long row, QRgb colour) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  SetInside(reinterpret_cast<QRgb*>(bits_ + row * bytesPerLine_) + column, column, row, colour);
}

bool Canvas::Meets(long long left, long long top, long long right, long long bottom) const {
  return std::max(0LL, left) <= std::min(width_ - 1, right) && std::max(0LL, top) <= std::min(height_ - 1, bottom);
}

// `from` and `to` are image positions (rows grow downward).
void Canvas::RasterLine(QPointF from, QPointF to, QRgb colour) {
  double c1 = from.x(), r1 = from.y(), c2 = to.x(), r2 = to.y();
  if (!std::isfinite(c1) || !std::isfinite(r1) || !std::isfinite(c2) || !std::isfinite(r2)) return;
  // Clipped to a margin around the image so that far-away points cost nothing.
  if (!ClipSegment(c1, r1, c2, r2, -2.0, -2.0, drawing_.width() + 1.0, drawing_.height() + 1.0)) return;

  // Bresenham between the nearest pixels of the two ends, both ends set.
  long long c = RoundToPixel(c1), r = RoundToPixel(r1);
  const long long cEnd = RoundToPixel(c2), rEnd = RoundToPixel(r2);
  const long long dc = std::llabs(cEnd - c), dr = -std::llabs(rEnd - r);
  const long long sc = c < cEnd ? 1 : -1, sr = r < rEnd ? 1 : -1;
  long long error = dc + dr;
  // Every pixel of the line lies in the box of its two ends.
  const long long left = std::min(c, cEnd), right = std::max(c, cEnd);
  const long long top = std::min(r, rEnd), bottom = std::max(r, rEnd);
  if (!Meets(left, top, right, bottom)) return;
  // A row or a column, such as the reference lines: the same pixels as the
  // steps below, walked over their part inside the image.
  if (top == bottom) {
    QRgb* row = reinterpret_cast<QRgb*>(bits_ + top * bytesPerLine_);
    for (long long column = std::max(0LL, left); column <= std::min(width_ - 1, right); ++column) {
      SetInside(row + column, column, top, colour);
    }
    return;
  }
  if (left == right) {
    for (long long row = std::max(0LL, top); row <= std::min(height_ - 1, bottom); ++row) {
      SetInside(reinterpret_cast<QRgb*>(bits_ + row * bytesPerLine_) + left, left, row, colour);
    }
    return;
  }
  // A piece that changed a pixel is repainted as the box of its walk (its
  // first and last pixel): no box to widen at every pixel.
  long long pieceC = c, pieceR = r;
  bool changed = false;
  for (long long steps = 1;; ++steps) {
    if (c >= 0 && r >= 0 && c < width_ && r < height_) {
      QRgb& pixel = reinterpret_cast<QRgb*>(bits_ + r * bytesPerLine_)[c];
      if (pixel != colour) {
        pixel = colour;
        changed = true;
      }
    }
    const bool last = c == cEnd && r == rEnd;
    if (last || steps % PieceLength == 0) {
      if (changed) {
        dirtyLeft_ = std::min(dirtyLeft_, std::max(0LL, std::min(pieceC, c)));
        dirtyRight_ = std::max(dirtyRight_, std::min(width_ - 1, std::max(pieceC, c)));
        dirtyTop_ = std::min(dirtyTop_, std::max(0LL, std::min(pieceR, r)));
        dirtyBottom_ = std::max(dirtyBottom_, std::min(height_ - 1, std::max(pieceR, r)));
      }
      EndPiece();
      changed = false;
    }
    if (last) break;
    const long long twice = 2 * error;
    if (twice >= dr) {
      error += dr;
      c += sc;
    }
    if (twice <= dc) {
      error += dc;
      r += sr;
    }
    if (steps % PieceLength == 0) {
      pieceC = c;
      pieceR = r;
    }
  }
}

void Canvas::paintEvent(QPaintEvent* event) {
  // Whatever was asked for is painted now (a paint of the toolkit's own
  // paints all it was asked for).
  askedDirty_.clear();
  const QRect inner = contentsRect();
  // The border is drawn only where the repaint reaches it.
  const bool border = !event->region().subtracted(inner).isEmpty();
  if (border) QFrame::paintEvent(event);
  QPainter painter(this);
  // The focus shows on the border alone: its inner line, next to the
  // drawing, takes the highlight colour. The drawing is never touched.
  if (border && hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(BorderWidth - 1, BorderWidth - 1, -BorderWidth, -BorderWidth));
  }
  // Only what the repaint asks for is copied from the kept drawing.
  // In bands of a few rows: the toolkit hands a copy of more rows to its
  // thread pool, whose start and wait cost more than so small a copy.
  constexpr int BandRows = 48;
  for (const QRect& exposed : event->region()) {
    const QRect target = exposed & inner;
    for (int top = target.top(); top <= target.bottom(); top += BandRows) {
      const QRect band(target.left(), top, target.width(), std::min(BandRows, target.bottom() - top + 1));
      painter.drawImage(band.topLeft(), drawing_, band.translated(-inner.topLeft()));
    }
  }
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  int button = 0;
  switch (event->button()) {
    case Qt::LeftButton:
      button = 1;
      break;
    case Qt::RightButton:
      button = 2;
      break;
    case Qt::MiddleButton:
      button = 4;
      break;
    default:
      break;
  }
  const QPointF inner = event->position() - QPointF(contentsRect().topLeft());
  if (button != 0 && contentsRect().contains(event->position().toPoint())) {
    const QPointF point = PointOf(inner);
    emit MouseDown(button, static_cast<float>(point.x()), static_cast<float>(point.y()));
  }
  event->accept();
}

// The labels on the canvas follow its inner area.
void Canvas::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  for (auto* label : findChildren<CanvasLabel*>(Qt::FindDirectChildrenOnly)) label->UpdateOpaque();
}

void Canvas::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  emit GotFocus();
}

CanvasLabel::CanvasLabel(QWidget* parent) : QLabel(parent) {}

const Canvas* CanvasLabel::DrawingBelow() const {
  const auto* canvas = qobject_cast<const Canvas*>(parentWidget());
  if (canvas == nullptr || !canvas->contentsRect().contains(geometry())) return nullptr;
  return canvas;
}

// A label wholly on the drawing paints the drawing below it itself, so that
// the toolkit paints neither the window nor the canvas below it for the
// label's repaint (the angle caption changes every frame).
void CanvasLabel::UpdateOpaque() { setAttribute(Qt::WA_OpaquePaintEvent, DrawingBelow() != nullptr); }

void CanvasLabel::moveEvent(QMoveEvent* event) {
  QLabel::moveEvent(event);
  UpdateOpaque();
}

void CanvasLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateOpaque();
}

void CanvasLabel::paintEvent(QPaintEvent* event) {
  const Canvas* canvas = testAttribute(Qt::WA_OpaquePaintEvent) ? DrawingBelow() : nullptr;
  const bool laidOut = IsOneLineOfPlainText();
  if (canvas == nullptr && !laidOut) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (canvas != nullptr && laidOut) {
    // Over a drawing of one colour (the angle caption over the black canvas)
    // the label is the same every time it shows this text: it is drawn once.
    if (const QImage* shown = OverGround(painter, *canvas)) {
      for (const QRect& exposed : event->region()) painter.drawImage(exposed.topLeft(), *shown, exposed);
      return;
    }
  }
  if (canvas != nullptr) {
    const QPoint offset = pos() - canvas->contentsRect().topLeft();
    for (const QRect& exposed : event->region()) {
      painter.drawImage(exposed.topLeft(), canvas->Drawing(), exposed.translated(offset));
    }
  }
  if (!laidOut) {
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  DrawText(painter);
}

// The text as a plain label draws it, from its layout kept per text.
void CanvasLabel::DrawText(QPainter& painter) const {
  if (text().isEmpty()) return;
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  painter.drawStaticText(contentsRect().topLeft(), LaidOut(text()));
}

const QImage* CanvasLabel::OverGround(QPainter& painter, const Canvas& canvas) {
  // Only where the label's pixels are the image's own: a plain image of
  // the screen's scale, at a whole-pixel offset.
  const QPaintDevice* device = painter.paintEngine() != nullptr ? painter.paintEngine()->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image || device->devicePixelRatio() != 1.0 ||
      painter.deviceTransform().type() > QTransform::TxTranslate) {
    return nullptr;
  }
  const QImage& drawing = canvas.Drawing();
  const QRect area = geometry().translated(-canvas.contentsRect().topLeft());
  const QRgb ground = drawing.pixel(area.topLeft());
  for (int row = area.top(); row <= area.bottom(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(row));
    if (std::any_of(line + area.left(), line + area.right() + 1, [ground](QRgb p) { return p != ground; }))
      return nullptr;
  }
  const Look look{static_cast<const QImage*>(device)->format(), ground, palette().brush(foregroundRole()).color(),
                  font(), logicalDpiX()};
  const QString key = text() + QChar(0) + QString::number(width()) + QChar('x') + QString::number(height());
  return &shown_.Get(key, look, [&] {
    QImage image(size(), look.format);
    image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    image.fill(ground);
    QPainter onImage(&image);
    onImage.setFont(font());
    onImage.setPen(QPen(palette().brush(foregroundRole()), 1));
    DrawText(onImage);
    onImage.end();
    return image;
  });
}

// The texts a plain label draws as the static text below does: one line at
// the top left, nothing that a frame, margin, indent, shortcut or rich text
// would move or add.
bool CanvasLabel::IsOneLineOfPlainText() const {
  const QString& shown = text();
  return !wordWrap() && alignment() == (Qt::AlignLeft | Qt::AlignTop) && frameWidth() == 0 && margin() == 0 &&
         indent() <= 0 && isEnabled() && layoutDirection() == Qt::LeftToRight && buddy() == nullptr &&
         textFormat() != Qt::RichText && textFormat() != Qt::MarkdownText &&
         (textFormat() == Qt::PlainText || !Qt::mightBeRichText(shown)) && !shown.contains(QLatin1Char('\n')) &&
         !shown.contains(QLatin1Char('&')) && !shown.isRightToLeft();
}

const QStaticText& CanvasLabel::LaidOut(const QString& shown) const {
  return laidOut_.Get(shown, font(), [&] {
    QStaticText laidOut(shown);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font());
    return laidOut;
  });
}

QSize CanvasLabel::sizeHint() const {
  const QString shown = text();
  if (wordWrap() || textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
    return QLabel::sizeHint();
  }
  // The margins and the indent of a canvas label never change after it is made.
  return sizes_.Get(shown, font(), [this] { return QLabel::sizeHint(); });
}

void CanvasLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace fourbar
