#include "display/refresh_limiter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace fourbar {

namespace {

constexpr double FallbackRate = 60.0;
// A timer may fire a little before its time; a request this close to its
// refresh is let through rather than held for one more.
constexpr qint64 EarlyNs = 1'000'000;

}  // namespace

RefreshLimiter::RefreshLimiter(QWidget* window) : QObject(window), window_(window) {
  later_.setSingleShot(true);
  later_.setTimerType(Qt::PreciseTimer);
  connect(&later_, &QTimer::timeout, this, &RefreshLimiter::Release);
  // A held request goes out when the program next waits after its refresh
  // has come: a run's next frame waits about then anyway, so that the
  // repaint needs no wake of its own.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (held_ && sinceRepaint_.nsecsElapsed() >= IntervalNs() - EarlyNs) Release();
    });
  }
  window_->installEventFilter(this);
}

qint64 RefreshLimiter::IntervalNs() const {
  const QScreen* screen = window_->screen();
  double rate = screen != nullptr ? screen->refreshRate() : 0.0;
  if (!std::isfinite(rate) || rate < 1.0) rate = FallbackRate;
  return static_cast<qint64>(1e9 / rate);
}

void RefreshLimiter::Release() {
  if (!held_) return;
  held_ = false;
  later_.stop();
  QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

// The toolkit repaints a window on one posted request that gathers every
// region asked for since the last repaint; until that request is handled it
// posts no other. A request that comes too soon after the last repaint is
// held, and posted again once its refresh has come: nothing asked for is
// lost, it is only painted with a later refresh. Should the program not wait
// again soon (no frame follows), a timer sends it a refresh later.
bool RefreshLimiter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::UpdateRequest) return QObject::eventFilter(watched, event);
  const qint64 interval = IntervalNs();
  if (sinceRepaint_.isValid()) {
    const qint64 elapsed = sinceRepaint_.nsecsElapsed();
    if (elapsed < interval - EarlyNs) {
      held_ = true;
      if (!later_.isActive()) later_.start(static_cast<int>((2 * interval - elapsed + 999'999) / 1'000'000));
      return true;
    }
  }
  held_ = false;
  later_.stop();
  sinceRepaint_.start();
  return false;
}

}  // namespace fourbar

#include "moc_refresh_limiter.cpp"
