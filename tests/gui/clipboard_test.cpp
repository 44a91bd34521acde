// Copying from the canvas: Ctrl+C puts the canvas on the clipboard as the
// picture Save writes, Ctrl+Shift+C the sample table as the CSV text Save
// writes, under Save's refusals; the fields keep their own Ctrl+C.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "tests/export/file_helpers.h"
#include "tests/gui/window_fixture.h"

namespace fourbar::testing {
namespace {

const QString Untouched = QStringLiteral("(untouched)");

class ClipboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QuietTimer();
    SetSpeedBar(10);
    inFolder.emplace(folder.Path());
    Clipboard()->setText(Untouched);
  }

  static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

  void Press(QWidget* widget, Qt::KeyboardModifiers modifiers) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_C, modifiers);
  }

  // The bytes Save writes for this name, its confirmation cleared.
  std::string Saved(const std::string& name) {
    platform.answers = {QString::fromStdString(name)};
    ClickSave();
    EXPECT_EQ(platform.messages.size(), 1u);
    platform.messages.clear();
    return ReadFile(folder / name);
  }

  TempFolder folder;
  std::optional<WorkingFolder> inFolder;
};

TEST_F(ClipboardTest, CtrlCOnTheCanvasCopiesThePictureSaveWrites) {
  ClickStart();
  Press(form->Picture1, Qt::ControlModifier);
  const QImage copied = Clipboard()->image().convertToFormat(QImage::Format_RGB32);
  const std::string png = Saved("shown.png");
  const QImage saved = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()))
                           .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copied.size(), QSize(729, 640));
  EXPECT_EQ(copied, saved);
  // The captions are on it: without the design notes the picture differs.
  ASSERT_TRUE(form->Label10->isVisible());
  form->Label10->hide();
  QTest::keyClick(form->Picture1, Qt::Key_C, Qt::ControlModifier);  // focused already
  form->Label10->show();
  EXPECT_NE(Clipboard()->image().convertToFormat(QImage::Format_RGB32), copied);
}

TEST_F(ClipboardTest, CtrlShiftCOnTheCanvasCopiesTheCsvSaveWrites) {
  ClickStart();
  Press(form->Picture1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(platform.messages.empty());
  const QString copied = Clipboard()->text();
  EXPECT_EQ(copied.toStdString(), Saved("table.csv"));
  EXPECT_TRUE(copied.startsWith(QStringLiteral(
      "theta,p1_x,p1_y,p2_x,p2_y,p3_x,p3_y,beta,mu,omega3,omega4,alpha3,alpha4,v3x,v3y,a3x,a3y\r\n0,")));
  // Copying changes nothing of the window: Save afterwards gives the same.
  EXPECT_EQ(form->State().Theta, 60);
}

// When Save would refuse, the copy refuses with Save's message and leaves the
// clipboard alone; during a run it is silent, as Save is.
TEST_F(ClipboardTest, TheTableCopyRefusesAsSaveDoes) {
  const struct {
    const char* name;
    std::function<void()> prepare;
    std::optional<QString> message;
  } cases[] = {
      {"before any Start", [] {}, QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!")},
      {"after a base move",
       [this] {
         ClickStart();
         PressCanvasPixel(200, 400);
       },
       QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!")},
      {"a step of 0",
       [this] {
         ClickStart();
         form->Text8->setText("0");
       },
       QStringLiteral("計算間隔角度T不可為0,請重新輸入!!")},
      {"a set angle without a slot",
       [this] {
         ClickStart();
         form->Text11->setText("500");
       },
       QStringLiteral("設定A桿角度θ必須在0到420度之間!!")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    timerQuiet.reset();  // it blocks the timer of the window that goes
    form = ShowWindow(platform);
    QuietTimer();
    SetSpeedBar(10);
    c.prepare();
    platform.messages.clear();
    Clipboard()->setText(Untouched);
    Press(form->Picture1, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, *c.message);
    EXPECT_EQ(platform.messages[0].title, Notice);
    EXPECT_EQ(Clipboard()->text(), Untouched);
  }
}

TEST_F(ClipboardTest, SilentDuringARun) {
  bool pressed = false;
  platform.At(0.1, [&] {
    ASSERT_TRUE(form->State().RunActive);
    Press(form->Picture1, Qt::ControlModifier | Qt::ShiftModifier);
    pressed = true;
  });
  ClickStart();
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Clipboard()->text(), Untouched);
  EXPECT_EQ(form->Text12->text(), "55.73");
}

TEST_F(ClipboardTest, TheFieldsKeepTheirOwnCtrlC) {
  ClickStart();
  form->Text1->selectAll();
  Press(form->Text1, Qt::ControlModifier);
  EXPECT_EQ(Clipboard()->text(), QStringLiteral("150"));
  Press(form->Text1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard()->text(), QStringLiteral("150"));
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace fourbar::testing
