// The canvas's pixels: lines and circles set in an image, clipped to it, in
// image positions (columns right, rows down, not yet rounded). No widget:
// the canvas on the screen and a picture made without a window draw with it.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace fourbar {

// The pixel a position falls in, halves up: 2.5 is pixel 3, -2.5 is -2.
inline long long RoundToPixel(double v) { return static_cast<long long>(std::floor(v + 0.5)); }

// Told the boxes, in image pixels, of the pixels an operation changed.
class ChangedPixels {
 public:
  virtual void Changed(const QRect& box) = 0;

 protected:
  ~ChangedPixels() = default;
};

// One drawing operation's access to an image of 32-bit pixels (RGB32): the
// bits are taken once, when it is made (no copy-on-write check a pixel).
// A pixel that already has its colour is not changed, and the boxes of the
// changed pixels go to `changed` (when given): the reference lines drawn
// again every frame change only where the erased pose crossed them. A long
// line gives a few boxes along it, not the box of its ends (mostly pixels
// it does not touch).
class Raster {
 public:
  Raster(QImage& image, ChangedPixels* changed);
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  // Bresenham between the nearest pixels of the two ends, both ends set.
  // Ends that are not finite draw nothing.
  void Line(QPointF from, QPointF to, QRgb colour);
  // A midpoint circle around the nearest pixel of `centre`.
  void Circle(QPointF centre, double radius, QRgb colour);

  // Pixels along a line's longer axis that make one box of changed pixels.
  static constexpr long long PieceLength = 96;

 private:
  // Hands the box of the pixels changed so far over and starts a new one.
  void EndPiece();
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
  QRgb* Row(long long row) const { return reinterpret_cast<QRgb*>(bits_ + row * bytesPerLine_); }
  // Whether any pixel from (left, top) to (right, bottom) lies in the image.
  bool Meets(long long left, long long top, long long right, long long bottom) const;

  uchar* bits_;
  qsizetype bytesPerLine_;
  long long width_, height_;
  ChangedPixels* changed_;
  // The box of the pixels changed since the last piece, as columns and rows.
  long long dirtyLeft_, dirtyTop_, dirtyRight_ = -1, dirtyBottom_ = -1;
};

}  // namespace fourbar
