#include "display/canvas_image.h"

#include <cmath>

#include "display/palette.h"
#include "display/raster.h"
#include "kinematics/single_precision.h"

namespace fourbar {

namespace {

// A coordinate as the canvas holds it: the nearest 32-bit float, widened back.
double Held(double v) { return static_cast<double>(ToSingle(v)); }

}  // namespace

CanvasImage::CanvasImage(QSize size)
    : image_(size, QImage::Format_RGB32),
      width_(static_cast<float>(size.width())),
      height_(static_cast<float>(size.height())) {
  Clear();
}

QPoint CanvasImage::PixelOf(double x, double y) const {
  const QPointF at = ImagePosition(x, y);
  return QPoint(static_cast<int>(RoundToPixel(at.x())), static_cast<int>(RoundToPixel(at.y())));
}

// The mapping is its own inverse: y = Height - row.
QPointF CanvasImage::PointOf(QPointF pixel) const { return ImagePosition(pixel.x(), pixel.y()); }

void CanvasImage::Clear() {
  image_.fill(PaletteColor(0));
  current_ = QPointF(0, 0);
  if (changed_ != nullptr) changed_->Changed(image_.rect());
}

void CanvasImage::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  const QPointF from(Held(x1), Held(y1));
  const QPointF to(Held(x2), Held(y2));
  Raster(image_, changed_).Line(ImagePosition(from.x(), from.y()), ImagePosition(to.x(), to.y()), PaletteColor(colour));
  current_ = to;
}

void CanvasImage::DrawLineTo(double x2, double y2, int colour) { DrawLine(current_.x(), current_.y(), x2, y2, colour); }

void CanvasImage::DrawCircle(double x, double y, double radius, int colour) {
  current_ = QPointF(Held(x), Held(y));
  Raster(image_, changed_).Circle(ImagePosition(current_.x(), current_.y()), std::fabs(Held(radius)),
                                  PaletteColor(colour));
}

}  // namespace fourbar
