// A label shown on the canvas: transparent (but for the backing behind a
// rich text, when asked for), and it keeps the mouse presses made on it, so
// that they do not reach the canvas below.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QSize>
#include <QStaticText>

#include "display/kept_per_text.h"

class QPainter;

namespace fourbar {

class Canvas;

class CanvasLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CanvasLabel(QWidget* parent = nullptr);

  // A one-line plain text takes the size of its text alone (a plain label
  // also widens to its minimum size), measured once per text and font: the
  // angle caption shows the same few texts in every run, frame by frame.
  QSize sizeHint() const override;

  // The memory of the pictures kept for the texts shown, and its bound.
  qsizetype PictureBytes() const { return shown_.Bytes(); }
  static constexpr qsizetype MostPictureBytes = 2 << 20;

  // Whether the label fills the backing of its rich text (RichCaptionBacking)
  // with the drawing's ground colour before the text, so that the text reads
  // the same over any drawing. The drawing stays untouched.
  void SetBacked(bool backed);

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
  // colour, drawn once per text that comes back (shows again after another)
  // while the pictures kept stay within their bound; null where it must be
  // drawn afresh, as a text is the first time it shows.
  const QImage* OverGround(QPainter& painter, const Canvas& canvas);
  // The backing of the text shown, in the label's coordinates.
  const QRegion& Backing();

  // How the label's pictures are drawn: they are kept while this stays.
  struct Look {
    QImage::Format format = QImage::Format_Invalid;
    QRgb ground = 0;
    QColor ink;
    QFont font;
    int dpi = 0;
    bool operator==(const Look&) const = default;
  };

  // A run's texts down to a step of 1 degree (361) fit, the default step's
  // 73 with room. At finer steps each text is shown once a run and the
  // store is dropped before a run's end, so keeping more would hold memory
  // (about 2.4 MB of sizes and layouts for 4096 texts) for nothing reused.
  // Pictures fit those of a run at the default step of 5 degrees.
  static constexpr qsizetype MostTexts = 512;
  mutable KeptPerText<QSize, QFont> sizes_{MostTexts};
  mutable KeptPerText<QStaticText, QFont> laidOut_{MostTexts};
  KeptPerText<QImage, Look> shown_{MostTexts, MostPictureBytes};
  QString lastOverGround_;  // the text of the last paint over one colour
  // The backing is laid out once per text, size and font, not at every
  // repaint; the analysis caption changes only after a run.
  bool backed_ = false;
  KeptPerText<QRegion, QFont> backings_{4};
};

}  // namespace fourbar
