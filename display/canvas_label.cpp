#include "display/canvas_label.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "display/canvas.h"
#include "display/caption_text.h"
#include "display/palette.h"

namespace fourbar {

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
  if (canvas == nullptr && !laidOut && !backed_) {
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
  // The backing hides the drawing below it: only the rest is copied.
  const QRegion* backing = backed_ && !laidOut ? &Backing() : nullptr;
  if (canvas != nullptr) {
    const QPoint offset = pos() - canvas->contentsRect().topLeft();
    for (const QRect& exposed : backing != nullptr ? event->region().subtracted(*backing) : event->region()) {
      painter.drawImage(exposed.topLeft(), canvas->Drawing(), exposed.translated(offset));
    }
  }
  if (!laidOut) {
    if (backing != nullptr) {
      const QColor ground(PaletteColor(palette::Black));
      for (const QRect& part : event->region().intersected(*backing)) painter.fillRect(part, ground);
    }
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  DrawText(painter);
}

void CanvasLabel::SetBacked(bool backed) {
  if (backed == backed_) return;
  backed_ = backed;
  update();
}

const QRegion& CanvasLabel::Backing() {
  const QString& shown = text();
  const QString key = shown + QChar(0) + QString::number(width()) + QChar('x') + QString::number(height());
  return backings_.Get(key, font(), [&] { return RichCaptionBacking(size(), shown, font()); });
}

// The text as a plain label draws it, from its layout kept per text.
void CanvasLabel::DrawText(QPainter& painter) const {
  if (text().isEmpty()) return;
  DrawOneLine(painter, contentsRect().topLeft(), LaidOut(text()), palette().brush(foregroundRole()));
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
  // A text is drawn from its layout the first time it shows, and pictured
  // when it comes back, shown again after another text (a repaint of the
  // text still showing does not count): making a picture costs more than
  // drawing the text, and at a fine step, where no text comes back within a
  // run, the pictures would be made for nothing and only churn the heap.
  const bool comesBack = text() != lastOverGround_ && laidOut_.Contains(text(), font());
  lastOverGround_ = text();
  if (!comesBack && !shown_.Contains(key, look)) return nullptr;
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
  return laidOut_.Get(shown, font(), [&] { return OneLineLayout(shown, font()); });
}

QSize CanvasLabel::sizeHint() const {
  if (!IsOneLineOfPlainText()) return QLabel::sizeHint();
  const QString shown = text();
  const QMargins margins = contentsMargins();
  return sizes_.Get(shown, font(), [&] { return OneLineSize(shown, font()); }) +
         QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void CanvasLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace fourbar

#include "moc_canvas_label.cpp"
