// A push button drawn as one flat face colour in every state: a raised 3-D
// edge, sunken while pressed, and a dotted focus mark inside the face. The
// caption is laid out by the style, as a plain button's is.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QRect>

class QPainter;

namespace fourbar {

class FaceButton : public QPushButton {
  Q_OBJECT

 public:
  // The edge: a light line at the top and left; a dark line inside a darker
  // one at the bottom and right. Pressed, the two sides swap.
  static constexpr QRgb LightEdge = 0xFFFFFFFF;
  static constexpr QRgb DarkEdge = 0xFF808080;
  static constexpr QRgb ShadowEdge = 0xFF404040;
  // The focus mark lies this many pixels in from the button's edge.
  static constexpr int FocusInset = 3;

  FaceButton(const QString& text, const QColor& face, QWidget* parent = nullptr);

  QColor Face() const { return face_; }

  // A dotted rectangle, one pixel wide: every other pixel of its outline, in
  // the phase of a checkerboard so that the dots meet at the corners.
  static void DrawFocusMark(QPainter& painter, const QRect& outline, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_;
};

}  // namespace fourbar
