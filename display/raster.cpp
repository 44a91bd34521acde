#include "display/raster.h"

#include <cmath>
#include <cstdlib>
#include <limits>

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

constexpr long long NoPixel = std::numeric_limits<long long>::max();

}  // namespace

Raster::Raster(QImage& image, ChangedPixels* changed)
    : bits_(image.bits()),
      bytesPerLine_(image.bytesPerLine()),
      width_(image.width()),
      height_(image.height()),
      changed_(changed),
      dirtyLeft_(NoPixel),
      dirtyTop_(NoPixel) {}

void Raster::EndPiece() {
  if (dirtyRight_ < dirtyLeft_) return;
  const QRect dirty(static_cast<int>(dirtyLeft_), static_cast<int>(dirtyTop_),
                    static_cast<int>(dirtyRight_ - dirtyLeft_ + 1), static_cast<int>(dirtyBottom_ - dirtyTop_ + 1));
  dirtyLeft_ = dirtyTop_ = NoPixel;
  dirtyRight_ = dirtyBottom_ = -1;
  if (changed_ != nullptr) changed_->Changed(dirty);
}

void Raster::SetPixel(long long column, long long row, QRgb colour) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  SetInside(Row(row) + column, column, row, colour);
}

bool Raster::Meets(long long left, long long top, long long right, long long bottom) const {
  return std::max(0LL, left) <= std::min(width_ - 1, right) && std::max(0LL, top) <= std::min(height_ - 1, bottom);
}

void Raster::Circle(QPointF centre, double radius, QRgb colour) {
  const double r = radius;
  if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(r)) return;
  const double w = static_cast<double>(width_);
  const double h = static_cast<double>(height_);
  if (centre.x() < -r - 1 || centre.x() > w + r || centre.y() < -r - 1 || centre.y() > h + r) return;

  // All eight octants at once.
  const long long cx = RoundToPixel(centre.x());
  const long long cy = RoundToPixel(centre.y());
  long long dx = RoundToPixel(r);
  long long dy = 0;
  // Every pixel of the circle lies within dx of its centre on both axes.
  if (!Meets(cx - dx, cy - dx, cx + dx, cy + dx)) return;
  long long error = 1 - dx;
  while (dx >= dy) {
    const long long px[8] = {dx, dy, -dy, -dx, -dx, -dy, dy, dx};
    const long long py[8] = {dy, dx, dx, dy, -dy, -dx, -dx, -dy};
    for (int i = 0; i < 8; ++i) SetPixel(cx + px[i], cy + py[i], colour);
    ++dy;
    if (error < 0) {
      error += 2 * dy + 1;
    } else {
      --dx;
      error += 2 * (dy - dx) + 1;
    }
  }
  EndPiece();
}

void Raster::Line(QPointF from, QPointF to, QRgb colour) {
  double c1 = from.x(), r1 = from.y(), c2 = to.x(), r2 = to.y();
  if (!std::isfinite(c1) || !std::isfinite(r1) || !std::isfinite(c2) || !std::isfinite(r2)) return;
  // Clipped to a margin around the image so that far-away points cost nothing.
  if (!ClipSegment(c1, r1, c2, r2, -2.0, -2.0, static_cast<double>(width_) + 1.0, static_cast<double>(height_) + 1.0))
    return;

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
    QRgb* row = Row(top);
    for (long long column = std::max(0LL, left); column <= std::min(width_ - 1, right); ++column) {
      SetInside(row + column, column, top, colour);
    }
    EndPiece();
    return;
  }
  if (left == right) {
    for (long long row = std::max(0LL, top); row <= std::min(height_ - 1, bottom); ++row) {
      SetInside(Row(row) + left, left, row, colour);
    }
    EndPiece();
    return;
  }
  // A piece that changed a pixel is repainted as the box of its walk (its
  // first and last pixel): no box to widen at every pixel.
  long long pieceC = c, pieceR = r;
  bool changed = false;
  for (long long steps = 1;; ++steps) {
    if (c >= 0 && r >= 0 && c < width_ && r < height_) {
      QRgb& pixel = Row(r)[c];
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

}  // namespace fourbar
