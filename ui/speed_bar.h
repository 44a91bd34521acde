// The vertical speed bar: a scroll bar that shows a dotted focus mark inside
// its edge while it has the focus.
#pragma once

#include <QScrollBar>

namespace fourbar {

class SpeedBar : public QScrollBar {
  Q_OBJECT

 public:
  // The focus mark lies this many pixels in from the bar's edge.
  static constexpr int FocusInset = 2;

  explicit SpeedBar(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace fourbar
