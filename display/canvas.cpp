#include "display/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "display/canvas_label.h"
#include "display/refresh_limiter.h"

namespace fourbar {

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
  image_ = CanvasImage(contentsRect().size());
  image_.ReportChangesTo(this);
  Changed(image_.Image().rect());
}

void Canvas::LimitRepaintsToRefreshes() {
  limitRefreshes_ = true;
  WatchWindow(true);
}

void Canvas::Changed(const QRect& box) { AddDirty(box); }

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
    update(merged.translated(contentsRect().topLeft()));
    repaintAsked_ = true;
  }
}

// The canvas watches its window's repaint requests, and so does the refresh
// limiter when it has one. A window's event filters run the last installed
// first: the limiter, installed after the canvas, sees a request first and
// may hold it, and the canvas hands its boxes over only to a request that
// goes through.
void Canvas::WatchWindow(bool again) {
  QWidget* top = window();
  if (top == watchedWindow_ && !again) return;
  if (watchedWindow_ != nullptr) watchedWindow_->removeEventFilter(this);
  delete limiter_;
  watchedWindow_ = top;
  top->installEventFilter(this);
  if (limitRefreshes_) limiter_ = new RefreshLimiter(top);
}

// The toolkit repaints a window on a request posted to it, which gathers
// every region asked for since its last repaint: the canvas hands over its
// boxes as one region when that request comes, instead of one box for every
// line and circle (each of which the toolkit would merge into its region).
bool Canvas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::UpdateRequest && repaintAsked_) {
    const QPoint inner = contentsRect().topLeft();
    QRegion gathered;
    for (const QRect& box : askedDirty_) gathered += box.translated(inner);
    update(gathered);
    repaintAsked_ = false;
  }
  return QFrame::eventFilter(watched, event);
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
  if (border) focusShown_ = ShowsFocus();
  if (border && focusShown_) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(BorderWidth - 1, BorderWidth - 1, -BorderWidth, -BorderWidth));
  }
  // Only what the repaint asks for is copied from the kept drawing.
  // In bands of a few rows: the toolkit hands a copy of more rows to its
  // thread pool, whose start and wait cost more than so small a copy.
  constexpr int BandRows = 48;
  const QImage& drawing = image_.Image();
  for (const QRect& exposed : event->region()) {
    const QRect target = exposed & inner;
    for (int top = target.top(); top <= target.bottom(); top += BandRows) {
      const QRect band(target.left(), top, target.width(), std::min(BandRows, target.bottom() - top + 1));
      painter.drawImage(band.topLeft(), drawing, band.translated(-inner.topLeft()));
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

bool Canvas::ShowsFocus() const {
  return hasFocus() || (!windowWasActive_ && window()->focusWidget() == this);
}

void Canvas::UpdateFocusBorder() {
  if (ShowsFocus() != focusShown_) update(QRegion(rect()).subtracted(contentsRect()));
}

// Only the border shows the focus: a change of focus repaints it alone, and
// only when what it shows changes.
void Canvas::focusInEvent(QFocusEvent*) {
  windowWasActive_ = true;
  UpdateFocusBorder();
  emit GotFocus();
}

void Canvas::focusOutEvent(QFocusEvent*) { UpdateFocusBorder(); }

void Canvas::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    windowWasActive_ = true;
    UpdateFocusBorder();
  }
}

}  // namespace fourbar

#include "moc_canvas.cpp"
