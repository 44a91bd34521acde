// A real window on the test platform, shown and focused as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <QSignalBlocker>
#include <QTest>
#include <memory>
#include <optional>
#include <ostream>

#include "display/palette.h"
#include "tests/gui/fake_platform.h"
#include "ui/form1.h"
#include "ui/translations.h"

// Lets GoogleTest print Qt texts in its failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace fourbar::testing {

// The title of the window's notices.
inline const QString Notice = QStringLiteral("注意!");

// The window on a platform, shown and focused as at start-up; nothing when
// it is not shown.
inline std::unique_ptr<Form1> ShowWindow(Platform& platform) {
  auto form = std::make_unique<Form1>(platform);
  form->ShowCentred();
  if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
  QApplication::setActiveWindow(form.get());
  return form;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = ShowWindow(platform);
    ASSERT_TRUE(form);
  }

  // The colour of the canvas pixel at a point in canvas units.
  QRgb ColourAt(double x, double y) const {
    return form->Picture1->Drawing().pixel(form->Picture1->PixelOf(x, y)) | 0xFF000000u;
  }

  // A mouse press on the canvas pixel in column c and row r of the inner area.
  void PressCanvasPixel(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint inner = form->Picture1->contentsRect().topLeft();
    QTest::mouseClick(form->Picture1, button, {}, inner + QPoint(column, row));
  }

  // Timer ticks follow the real clock; tests of runs and waits follow the
  // test clock alone.
  void QuietTimer() { timerQuiet.emplace(form->Timer1); }

  void ClickStart() { QTest::mouseClick(form->Command1, Qt::LeftButton); }
  void ClickSave() { QTest::mouseClick(form->Command3, Qt::LeftButton); }

  // Sets the speed bar without counting it as an edit of the coming run.
  void SetSpeedBar(int value) {
    form->VScroll1->setValue(value);
    form->State().InputsChanged = 0;
  }

  // The window opened anew in `language`, on the test clock, at the fastest
  // speed.
  void OpenWindowIn(Language language) {
    timerQuiet.reset();
    form.reset();
    ASSERT_TRUE(SetLanguage(language));
    form = ShowWindow(platform);
    ASSERT_TRUE(form);
    QuietTimer();
    SetSpeedBar(10);
  }

  FakePlatform platform;
  std::unique_ptr<Form1> form;
  std::optional<QSignalBlocker> timerQuiet;
};

inline QRgb Palette(int number) { return PaletteColor(number) | 0xFF000000u; }

}  // namespace fourbar::testing
