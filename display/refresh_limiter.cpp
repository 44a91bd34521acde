#include "display/refresh_limiter.h"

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
  connect(&later_, &QTimer::timeout, this,
          [this] { QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority); });
  window_->installEventFilter(this);
}

qint64 RefreshLimiter::IntervalNs() const {
  const QScreen* screen = window_->screen();
  double rate = screen != nullptr ? screen->refreshRate() : 0.0;
  if (!std::isfinite(rate) || rate < 1.0) rate = FallbackRate;
  return static_cast<qint64>(1e9 / rate);
}

// The toolkit repaints a window on one posted request that gathers every
// region asked for since the last repaint; until that request is handled it
// posts no other. A request that comes too soon after the last repaint is
// held, and posted again when the refresh has come: nothing asked for is
// lost, it is only painted with the next refresh.
bool RefreshLimiter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::UpdateRequest) return QObject::eventFilter(watched, event);
  const qint64 interval = IntervalNs();
  if (sinceRepaint_.isValid()) {
    const qint64 elapsed = sinceRepaint_.nsecsElapsed();
    if (elapsed < interval - EarlyNs) {
      if (!later_.isActive()) later_.start(static_cast<int>((interval - elapsed + 999'999) / 1'000'000));
      return true;
    }
  }
  later_.stop();
  sinceRepaint_.start();
  return false;
}

}  // namespace fourbar
