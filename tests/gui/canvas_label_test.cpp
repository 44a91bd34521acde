// A canvas label measures a one-line text once per text and font: its sizes
// stay those of a plain label whatever texts came before. A label wholly on
// the drawing paints the drawing below it itself: its pixels are those of a
// transparent plain label.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <string>

#include "display/canvas.h"
#include "display/canvas_label.h"
#include "display/kept_per_text.h"

namespace fourbar::testing {
namespace {

TEST(CanvasLabelTest, KeepsThePlainLabelsSizeForEveryTextAndFont) {
  CanvasLabel caption;
  QLabel plain;
  QFont big = caption.font();
  big.setPointSizeF(20.25);
  big.setBold(true);
  const struct {
    const char* text;
    bool bigFont;
  } steps[] = {{"θ= 0", false},  {"θ= 360", false}, {"θ= 0", false}, {"θ= 1.11", true},  {"θ= 0", true},
               {"θ= 360", true}, {"θ= 360", false}, {"", false},     {"<b>5</b>", false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.text) + (step.bigFont ? " (big)" : ""));
    for (QLabel* label : {static_cast<QLabel*>(&caption), &plain}) {
      label->setFont(step.bigFont ? big : QFont());
      label->setText(QString::fromUtf8(step.text));
      label->adjustSize();
    }
    EXPECT_EQ(caption.size(), plain.size());
  }
}

// A canvas with lines of several colours crossing where the labels lie, as
// the screen shows it after the labels' texts changed (a repaint of the
// labels alone).
QImage Shown(bool canvasLabels) {
  QWidget window;
  window.resize(220, 140);
  window.setPalette(QPalette(Qt::gray, Qt::gray));
  auto* canvas = new Canvas(&window);
  canvas->setPalette(QPalette(Qt::white, Qt::black));
  canvas->setGeometry(10, 10, 200, 120);
  canvas->SetUp();
  for (int i = 0; i < 12; ++i) canvas->DrawLine(0, i * 9.5, 196, 116 - i * 7.25, 9 + i % 6);
  canvas->DrawCircle(60, 90, 25, 14);
  const struct {
    QPoint at;
    const char* text;
    const char* later;
    bool wrapped;
  } labels[] = {
      {{10, 10}, "θ= 137.5", "θ= 4", false},       // wholly on the drawing
      {{120, 60}, "5\n4", "3\n2", false},          // two lines
      {{0, 80}, "on the border", "on it", false},  // over the border: stays transparent
      {{30, 40}, "notes that wrap over two lines", "short notes", true},
  };
  std::vector<QLabel*> made;
  for (const auto& description : labels) {
    QLabel* label = canvasLabels ? new CanvasLabel(canvas) : new QLabel(canvas);
    QPalette palette(Qt::yellow, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(description.wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // as the window's canvas labels
    label->setText(QString::fromUtf8(description.text));
    label->move(description.at);
    if (description.wrapped) {
      label->resize(90, 40);
    } else {
      label->adjustSize();
    }
    made.push_back(label);
  }
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(40);
  for (std::size_t i = 0; i < made.size(); ++i) {
    made[i]->setText(QString::fromUtf8(labels[i].later));
    if (!labels[i].wrapped) made[i]->adjustSize();
  }
  QTest::qWait(40);
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(CanvasLabelTest, PaintsTheDrawingBelowItAsATransparentLabelShowsIt) {
  const QImage withCanvasLabels = Shown(true);
  const QImage withPlainLabels = Shown(false);
  ASSERT_EQ(withCanvasLabels.size(), QSize(220, 140));
  EXPECT_EQ(withCanvasLabels, withPlainLabels);
}

// The screens of a caption on the black canvas as it shows a row of texts,
// some again, as the angle caption does in a run.
std::vector<QImage> CaptionFrames(bool canvasLabel, const QFont& font) {
  QWidget window;
  window.resize(220, 140);
  auto* canvas = new Canvas(&window);
  canvas->setPalette(QPalette(Qt::white, Qt::black));
  canvas->setGeometry(10, 10, 200, 120);
  canvas->SetUp();
  canvas->DrawLine(0, 5, 196, 5, 14);  // a line below the caption, not under it
  QLabel* caption = canvasLabel ? new CanvasLabel(canvas) : new QLabel(canvas);
  QPalette palette(Qt::white, Qt::black);
  palette.setColor(QPalette::WindowText, QColor(0xC0, 0xFF, 0xC0));
  caption->setPalette(palette);
  caption->setFont(font);
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // as the window's canvas labels
  caption->move(20, 30);
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::vector<QImage> frames;
  for (const char* text : {"θ= 0", "θ= 5", "θ= 137.5", "θ= 5", "θ= 360", "θ= 0", "θ=-12.25", "θ= 137.5"}) {
    caption->setText(QString::fromUtf8(text));
    caption->adjustSize();
    QTest::qWait(30);
    frames.push_back(window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32));
  }
  return frames;
}

TEST(CanvasLabelTest, ACaptionOverOneColourShowsAsAPlainLabel) {
  QFont latin;
  latin.setPointSize(11);
  QFont cjk(QStringLiteral("Noto Sans CJK TC"));
  cjk.setPointSizeF(10.5);
  cjk.setBold(true);
  for (const QFont& font : {latin, cjk}) {
    SCOPED_TRACE(font.family().toStdString());
    const std::vector<QImage> canvasFrames = CaptionFrames(true, font);
    const std::vector<QImage> plainFrames = CaptionFrames(false, font);
    ASSERT_EQ(canvasFrames.size(), plainFrames.size());
    for (std::size_t i = 0; i < canvasFrames.size(); ++i) EXPECT_EQ(canvasFrames[i], plainFrames[i]) << "frame " << i;
  }
}

TEST(KeptPerTextTest, KeepsItsValuesWithinItsBoundAndMakesThemAgainAfterADrop) {
  const QImage picture(40, 20, QImage::Format_RGB32);
  const qsizetype oneEntry = [&] {
    KeptPerText<QImage, int> one(10);
    one.Get(QStringLiteral("a"), 0, [&] { return picture; });
    return one.Bytes();
  }();
  ASSERT_GE(oneEntry, picture.sizeInBytes());
  KeptPerText<QImage, int> kept(10, 3 * oneEntry);
  int made = 0;
  const auto get = [&](const char* text, int setting = 0) {
    kept.Get(QString::fromLatin1(text), setting, [&] {
      ++made;
      return picture;
    });
    EXPECT_LE(kept.Bytes(), 3 * oneEntry);
  };
  const struct {
    const char* text;
    int setting;
    int madeAfter;  // values made so far
    qsizetype kept;
  } steps[] = {
      {"a", 0, 1, 1}, {"b", 0, 2, 2}, {"c", 0, 3, 3}, {"a", 0, 3, 3},  // kept
      {"d", 0, 4, 1}, {"a", 0, 5, 2},                                  // past the bound: all dropped first
      {"a", 1, 6, 1},                                                  // another setting: all dropped
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.text) + " " + std::to_string(step.setting));
    get(step.text, step.setting);
    EXPECT_EQ(made, step.madeAfter);
    EXPECT_EQ(kept.Size(), step.kept);
  }
  KeptPerText<QSize, int> counted(2);
  for (const char* text : {"a", "b", "c"}) counted.Get(QString::fromLatin1(text), 0, [] { return QSize(1, 1); });
  EXPECT_EQ(counted.Size(), 1);
}

// The angle caption of the window on a black canvas, as a run shows it.
struct AngleCaption {
  AngleCaption() : caption(&canvas) {
    canvas.resize(400, 120);
    canvas.SetUp();
    QPalette palette(Qt::white, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
    caption.setPalette(palette);
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPointSizeF(20.25);
    font.setBold(true);
    caption.setFont(font);
    caption.setTextFormat(Qt::PlainText);
    caption.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption.move(20, 6);
    canvas.show();
  }
  // The caption shows a text, painted as the screen's repaint paints it.
  void Show(const QString& text) {
    caption.setText(text);
    caption.adjustSize();
    Paint();
  }
  void Paint() {
    if (shown.size() != caption.size()) shown = QImage(caption.size(), QImage::Format_RGB32);
    caption.render(&shown);
  }

  Canvas canvas;
  CanvasLabel caption;
  QImage shown;
};

// A caption over one colour keeps pictures of the texts that came back,
// within their bound, however many texts it shows. Each text is shown once
// a pass, as a run shows each angle; the first pass pictures none.
TEST(CanvasLabelTest, KeepsItsPicturesWithinTheirBound) {
  AngleCaption angle;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&angle.canvas));
  qsizetype most = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 300; ++i) {
      angle.Show(QStringLiteral("θ= %1").arg(i * 0.37, 0, 'f', 2));
      most = std::max(most, angle.caption.PictureBytes());
    }
    if (pass == 0) {
      EXPECT_EQ(most, 0);
    }
  }
  EXPECT_GT(most, CanvasLabel::MostPictureBytes / 2);
  EXPECT_LE(most, CanvasLabel::MostPictureBytes);
}

// A text is pictured when it comes back after another, not when it is
// painted again while it shows (the screen's repaint and another of the
// same frame), and a pictured text keeps its picture.
TEST(CanvasLabelTest, PicturesATextWhenItComesBack) {
  AngleCaption angle;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&angle.canvas));
  const struct {
    const char* text;  // shown, or nullptr for a repaint of the text showing
    bool pictured;     // whether any picture is kept after it
  } steps[] = {
      {"θ= 5", false}, {nullptr, false}, {nullptr, false}, {"θ= 10", false},
      {"θ= 5", true},  {nullptr, true},  {"θ= 10", true},
  };
  qsizetype before = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text != nullptr ? step.text : "repaint");
    if (step.text != nullptr) {
      angle.Show(QString::fromUtf8(step.text));
    } else {
      angle.Paint();
    }
    EXPECT_EQ(angle.caption.PictureBytes() > 0, step.pictured);
    EXPECT_GE(angle.caption.PictureBytes(), before);
    before = angle.caption.PictureBytes();
  }
}

TEST(CanvasLabelTest, IsOpaqueOnlyWhileWhollyOnTheDrawing) {
  Canvas canvas;
  canvas.resize(200, 120);
  canvas.SetUp();
  CanvasLabel label(&canvas);
  label.setText(QStringLiteral("θ= 5"));
  label.adjustSize();
  label.move(10, 10);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  EXPECT_TRUE(label.testAttribute(Qt::WA_OpaquePaintEvent));
  label.move(1, 10);  // over the border
  EXPECT_FALSE(label.testAttribute(Qt::WA_OpaquePaintEvent));
  label.move(195, 10);  // beyond the right edge
  EXPECT_FALSE(label.testAttribute(Qt::WA_OpaquePaintEvent));
  label.move(10, 10);
  EXPECT_TRUE(label.testAttribute(Qt::WA_OpaquePaintEvent));
  label.resize(300, 20);  // grown beyond the drawing
  EXPECT_FALSE(label.testAttribute(Qt::WA_OpaquePaintEvent));
  label.resize(20, 20);
  canvas.resize(20, 20);  // the drawing shrank below it
  EXPECT_FALSE(label.testAttribute(Qt::WA_OpaquePaintEvent));
}

}  // namespace
}  // namespace fourbar::testing
