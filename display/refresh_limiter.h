// Repaints of a window at most once per refresh of its screen. A run at the
// fastest speed draws about 90 frames a second; a screen shows 60 of them
// at most, and each repaint of a frame it cannot show costs a whole pass of
// the toolkit's painting and a round trip to the display server.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace fourbar {

class RefreshLimiter : public QObject {
  Q_OBJECT

 public:
  // Watches the repaint requests of `window`, a top-level widget.
  explicit RefreshLimiter(QWidget* window);

  // The shortest time between two repaints, in nanoseconds: one refresh of
  // the window's screen (60 a second where the screen does not tell).
  qint64 IntervalNs() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Posts the request held back.
  void Release();

  QWidget* window_;
  QElapsedTimer sinceRepaint_;
  bool held_ = false;
  // Asks again for a repaint held back when no wait of the program has.
  QTimer later_;
};

}  // namespace fourbar
