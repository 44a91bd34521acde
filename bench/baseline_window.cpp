// The baseline of the start-up bench: a plain Qt Widgets window of the main
// window's size with as many child controls of the same kinds (a 733 x 644
// framed canvas painting a retained 729 x 640 image, four labels on it,
// fifteen caption labels, fourteen fields of which one is read-only, four
// buttons, a vertical scroll bar, a framed picture label) and a 100 ms timer.
// With --faces its controls get the window's faces, through the same
// substitutions as the program (ui/fonts.cpp): the three CJK faces that the
// program's first paint shows (Noto Serif CJK TC, Noto Sans CJK TC, AR PL
// UKai TW).
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <cstring>

#include "ui/fonts.h"

namespace {

class ImageCanvas : public QFrame {
 public:
  explicit ImageCanvas(QWidget* parent) : QFrame(parent), image_(729, 640, QImage::Format_RGB32) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    image_.fill(Qt::black);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
  }

 private:
  QImage image_;
};

QFont Face(const char* family, double points, QFont::Weight weight) {
  QFont font(QString::fromUtf8(family));
  font.setPointSizeF(points);
  font.setWeight(weight);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  const bool faces = argc > 1 && std::strcmp(argv[1], "--faces") == 0;
  QApplication app(argc, argv);
  if (faces) fourbar::InstallFontSubstitutes();

  QWidget window;
  window.setWindowTitle(QStringLiteral("baseline"));
  window.setFixedSize(988, 662);
  if (faces) window.setFont(Face("新細明體", 13.5, QFont::Normal));

  auto* canvas = new ImageCanvas(&window);
  canvas->setGeometry(6, 9, 733, 644);
  // As on the program's canvas, only the notes label shows at start-up.
  const char* const canvasFaces[] = {"標楷體", "微軟正黑體", "Arial", "微軟正黑體"};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(QStringLiteral("曲柄搖桿機構設計要點:"), canvas);
    label->setGeometry(20 + 100 * i, 20, 90, 30);
    label->setVisible(i == 0);
    if (faces) label->setFont(Face(canvasFaces[i], 14.25, i == 0 ? QFont::Normal : QFont::Bold));
  }
  for (int i = 0; i < 15; ++i) {
    auto* label = new QLabel(QStringLiteral("連桿 A ="), &window);
    label->setGeometry(747, 9 + 27 * i, 78, 20);
    if (faces) label->setFont(Face("新細明體", 12, QFont::Bold));
  }
  for (int i = 0; i < 14; ++i) {
    auto* field = new QLineEdit(QStringLiteral("150"), &window);
    field->setGeometry(837, 5 + 27 * i, 140, 24);
    field->setAlignment(Qt::AlignCenter);
    field->setReadOnly(i == 13);
    if (faces) field->setFont(Face("Kozuka Gothic Pro H", 12, QFont::Black));
  }
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QStringLiteral("開始"), &window);
    button->setGeometry(750 + 113 * (i % 2), 588 + 33 * (i / 2), 109, 27);
    if (faces) button->setFont(Face("微軟正黑體", 12, QFont::Bold));
  }
  auto* bar = new QScrollBar(Qt::Vertical, &window);
  bar->setGeometry(786, 552, 31, 34);
  auto* picture = new QLabel(&window);
  picture->setGeometry(747, 339, 229, 202);
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);

  QTimer timer;
  timer.start(100);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  window.show();
  return QApplication::exec();
}
