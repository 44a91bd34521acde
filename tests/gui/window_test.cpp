// The window at start-up: controls, looks, tab order, flags and the small handlers.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "resources/resource_paths.h"
#include "tests/gui/window_fixture.h"
#include "ui/control_table.h"
#include "ui/kept_pixels.h"

namespace fourbar::testing {
namespace {

// The families that reach each face the table names: the Debian faces that
// stand in for it, in their order (scripts/setup.sh installs them all).
QStringList StandIns(const char* face) {
  const std::map<std::string, QStringList> standIns = {
      {"新細明體", {"Noto Serif CJK TC", "AR PL UMing TW"}},
      {"標楷體", {"AR PL UKai TW"}},
      {"微軟正黑體", {"Noto Sans CJK TC"}},
      {"Kozuka Gothic Pro H", {"Noto Sans CJK TC"}},
      {"Arial", {"Liberation Sans"}},
  };
  return standIns.at(face);
}

TEST_F(WindowTest, EveryControlStandsWhereTheTableSaysWithItsLooks) {
  EXPECT_EQ(form->font().families(), StandIns("新細明體"));
  const QPoint canvasInner = form->Picture1->contentsRect().topLeft();
  for (const ControlDescription& description : ControlTable()) {
    SCOPED_TRACE(description.name);
    auto* widget = form->findChild<QWidget*>(QString::fromUtf8(description.name));
    ASSERT_NE(widget, nullptr);
    const QPoint offset = description.onCanvas ? canvasInner : QPoint(0, 0);
    EXPECT_EQ(widget->parentWidget(), description.onCanvas ? static_cast<QWidget*>(form->Picture1) : form.get());
    EXPECT_EQ(widget->pos(), QPoint(description.left / 15, description.top / 15) + offset);
    if (description.kind != ControlKind::CanvasLabel || description.wrapped) {
      EXPECT_EQ(widget->size(), QSize(description.width / 15, description.height / 15));
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(field->text(), QString::fromUtf8(description.text));
      EXPECT_EQ(field->alignment(), Qt::AlignCenter);
      EXPECT_EQ(field->isReadOnly(), description.kind == ControlKind::LockedField);
      // The limit of 65535 characters, whose test is below, by a validator.
      ASSERT_NE(field->validator(), nullptr);
      EXPECT_EQ(field->palette().color(QPalette::Base), QColor(description.background));
      if (description.foreground) {
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(description.foreground));
      }
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(description.text));
      EXPECT_TRUE(button->styleSheet().contains("#FFC080"));
    }
    if (description.kind == ControlKind::CaptionLabel) {
      EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), QString::fromUtf8(description.text));
    }
    if (description.kind == ControlKind::CanvasLabel) {
      EXPECT_FALSE(widget->autoFillBackground());
      EXPECT_EQ(qobject_cast<QLabel*>(widget)->alignment() & Qt::AlignHCenter,
                description.centred ? Qt::AlignHCenter : 0);
      EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(description.foreground));
    }
    if (description.font.family) {
      // Reached by the families of its stand-ins, not through the
      // substitutes of a family that is missing.
      EXPECT_EQ(widget->font().families(), StandIns(description.font.family));
      EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), description.font.pointSize);
      EXPECT_EQ(widget->font().weight(), description.font.weight);
    }
    EXPECT_EQ(widget->toolTip(), description.toolTip ? QString::fromUtf8(description.toolTip) : QString());
  }
}

TEST_F(WindowTest, PlacesAtNinetySixDotsPerInch) {
  // A few places worked out by hand, against a slip in the table.
  EXPECT_EQ(form->size(), QSize(988, 662));
  EXPECT_EQ(form->Picture1->geometry(), QRect(6, 9, 733, 644));
  EXPECT_EQ(form->Picture1->contentsRect(), QRect(2, 2, 729, 640));
  EXPECT_EQ(form->Text1->geometry(), QRect(837, 5, 140, 24));
  EXPECT_EQ(form->VScroll1->geometry(), QRect(786, 552, 31, 34));
  EXPECT_EQ(form->Command4->geometry(), QRect(863, 621, 109, 27));
  EXPECT_EQ(form->Label10->geometry(), QRect(105 + 2, 9 + 2, 491, 92));
  EXPECT_EQ(form->Label19->geometry(), QRect(10 + 2, 560 + 2, 450, 70));
  EXPECT_EQ(form->Control<QLabel>("Image1")->geometry(), QRect(747, 339, 229, 202));
}

TEST_F(WindowTest, TheWindowIsFixedWithoutMinimizeOrMaximize) {
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("四連桿")));
  EXPECT_FALSE(form->windowIcon().isNull());
  EXPECT_EQ(form->Control<QLabel>("Image1")->pixmap().deviceIndependentSize().toSize(), QSize(227, 200));
}

// The pixels kept of the legend at the window's size are the JPEG decoded at
// that size, and those of the window icon are its PNG's, and the window
// shows them.
TEST_F(WindowTest, TheKeptPixelsAreThoseOfTheLegendDecodedAtItsSizeAndOfTheIcon) {
  QImageReader reader(QString::fromUtf8(LegendResource));
  reader.setScaledSize(QSize(LegendShownWidth, LegendShownHeight));
  const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
  const QImage kept = KeptPixels(LegendShownPixels, QSize(227, 200));
  ASSERT_EQ(kept.size(), QSize(227, 200));
  EXPECT_EQ(kept, decoded);
  EXPECT_TRUE(KeptPixels(LegendShownPixels, QSize(227, 199)).isNull());
  const QImage icon = KeptPixels(IconPixels, QSize(32, 32));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon, QImage(QString::fromUtf8(IconResource)).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(form->windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32), icon);
  const QPixmap shown = form->Control<QLabel>("Image1")->pixmap();
  if (shown.devicePixelRatio() == 1.0) {
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32), kept);
  }
}

TEST_F(WindowTest, TheLegendIsDecodedAtItsShownSizeAndLooksAsTheWholePictureScaled) {
  auto* legend = form->Control<QLabel>("Image1");
  // Decoded at the size of the label's inside: the label has nothing to scale.
  EXPECT_EQ(legend->pixmap().deviceIndependentSize().toSize(), legend->contentsRect().size());
  EXPECT_TRUE(legend->hasScaledContents());

  // The label as it was made with the whole 857 x 773 picture, which it
  // scaled down smoothly itself.
  QLabel whole(form.get());
  const QPixmap picture(QString::fromUtf8(LegendResource));
  ASSERT_EQ(picture.size(), QSize(857, 773));
  whole.setPixmap(picture);
  whole.setScaledContents(true);
  whole.setFrameStyle(QFrame::Box | QFrame::Plain);
  whole.setLineWidth(1);
  whole.setGeometry(legend->geometry());

  const QImage shown = legend->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage before = whole.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), before.size());
  // In device pixels, which the grabs hold.
  const qreal ratio = shown.devicePixelRatio();
  const QRect inside(legend->contentsRect().topLeft() * ratio, legend->contentsRect().size() * ratio);
  int largest = 0;
  double sum = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb a = shown.pixel(x, y);
      const QRgb b = before.pixel(x, y);
      if (!inside.contains(x, y)) {
        ASSERT_EQ(a, b) << "frame pixel " << x << "," << y;
        continue;
      }
      for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
        largest = std::max(largest, std::abs(d));
        sum += std::abs(d);
      }
    }
  }
  // libjpeg's scaled decoding differs only along the edges of the drawn
  // lines (measured: at most 103 and 1.96 on average; 139 and 2.38 at a
  // device pixel ratio of 2); a wrong picture, a lost aspect or an unsmoothed
  // scaling (200 and 3.68) gives more.
  const double mean = sum / (3.0 * inside.width() * inside.height());
  EXPECT_LE(largest, 150) << "mean " << mean;
  EXPECT_LT(mean, 3.0);
}

TEST_F(WindowTest, NamedFacesHaveStandInsWithChineseGlyphs) {
  const struct {
    QWidget* widget;
    const char* family;
  } cases[] = {
      {form->Control("Label1"), "Noto Serif CJK TC"},
      {form->Label10, "AR PL UKai TW"},
      {form->Command1, "Noto Sans CJK TC"},
      {form->Text1, "Noto Sans CJK TC"},
      {form->Label13, "Liberation Sans"},
      {form->Label19, "Noto Sans CJK TC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    EXPECT_EQ(QFontInfo(c.widget->font()).family(), QString::fromUtf8(c.family));
  }
}

// The Greek letters of the captions come from an upright serif face, as the
// Chinese beside them do, not from one that draws them slanted.
TEST_F(WindowTest, GreekLettersOfTheCaptionsAreUpright) {
  for (const char* name : {"Label6", "Label7", "Label14", "Label16"}) {
    SCOPED_TRACE(name);
    const QLabel* label = form->Control<QLabel>(name);
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      EXPECT_EQ(run.rawFont().familyName().toLower(), "noto serif cjk tc");
      EXPECT_EQ(run.rawFont().style(), QFont::StyleNormal);
    }
    EXPECT_FALSE(layout.glyphRuns().isEmpty());
  }
}

TEST_F(WindowTest, DesignNotesAndTheirToolTip) {
  EXPECT_STREQ(DesignNotes,
               "曲柄搖桿機構設計要點:\r\n1.(最長桿長度)+(最短桿長度)<=(其餘兩桿的長度和).\r"
               "2.A+B+C>D；A+D+C>B；A+B<C+D；B+C>A+D          3.最短桿必需是A桿或固定桿D.");
  // Shown with a new line at each break, the last point on a line of its own.
  EXPECT_EQ(form->Label10->text().split('\n'),
            QStringList({"曲柄搖桿機構設計要點:", "1.(最長桿長度)+(最短桿長度)<=(其餘兩桿的長度和).",
                         "2.A+B+C>D；A+D+C>B；A+B<C+D；B+C>A+D          ", "3.最短桿必需是A桿或固定桿D."}));
  EXPECT_EQ(form->Label10->toolTip(), QStringLiteral("A+B+C>D\r\nA+D+C>B\r\nA+B<C+D\r\nB+C>A+D"));
}

TEST_F(WindowTest, TabOrderFollowsTheTabNumbers) {
  QStringList order;
  QWidget* w = form->Picture1;
  do {
    if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(form.get())) order << w->objectName();
    w = w->nextInFocusChain();
  } while (w != form->Picture1);
  EXPECT_EQ(order, QStringList({"Picture1", "Command1", "Command2", "Command3", "Command4", "Text1", "Text2",
                                "Text3",    "Text4",    "Text5",    "Text6",    "Text7",    "Text8", "Text9",
                                "Text10",   "VScroll1", "Text11",   "Text12",   "Text13",   "Text14"}));

  EXPECT_EQ(QApplication::focusWidget(), form->Picture1);
  using Step = std::pair<QWidget*, QWidget*>;
  for (const auto& [from, to] :
       {Step{form->Command4, form->Text1}, Step{form->Text10, form->VScroll1}, Step{form->Text14, form->Picture1}}) {
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
  }
}

// The core's default input texts (the command line and the tests start
// from them) are the texts the window's fields start with.
TEST_F(WindowTest, InputFieldsStartWithTheCoresDefaultTexts) {
  const InputTexts defaults;
  for (int n = 1; n <= 8; ++n) {
    const QString name = QStringLiteral("Text%1").arg(n);
    EXPECT_EQ(form->Control<QLineEdit>(name.toStdString())->text().toStdString(), defaults.TextNumbered(n)) << n;
  }
}

TEST_F(WindowTest, StartUpState) {
  const WindowState& s = form->State();
  EXPECT_FALSE(s.RunActive);
  EXPECT_TRUE(s.BaseMoved);
  EXPECT_EQ(s.PauseFlag, 0);
  EXPECT_EQ(s.Model.BaseX.Value(), 300);
  EXPECT_FALSE(s.Model.BaseX.IsSingle());
  EXPECT_EQ(s.Model.BaseY.Value(), 200);
  EXPECT_EQ(s.Model.Params.LinkD, 150);
  EXPECT_FALSE(s.Model.PivotX.has_value());

  EXPECT_EQ(form->Text12->text(), "");
  EXPECT_EQ(form->Text13->text(), "");
  EXPECT_EQ(form->Text14->text(), "");
  EXPECT_EQ(form->Text9->text(), "100");
  EXPECT_EQ(form->VScroll1->value(), 110);
  EXPECT_EQ(form->VScroll1->minimum(), 10);
  EXPECT_EQ(form->VScroll1->maximum(), 210);
  EXPECT_FALSE(form->Label18->isVisible());
  EXPECT_FALSE(form->Label13->isVisible());
  EXPECT_FALSE(form->Label19->isVisible());
  EXPECT_TRUE(form->Label10->isVisible());
  EXPECT_FALSE(form->Timer1->isActive());

  EXPECT_EQ(form->Picture1->CanvasWidth(), 729.0f);
  EXPECT_EQ(form->Picture1->CanvasHeight(), 640.0f);
  const QImage& drawing = form->Picture1->Drawing();
  EXPECT_EQ(drawing.size(), QSize(729, 640));
  for (int r = 0; r < drawing.height(); ++r) {
    for (int c = 0; c < drawing.width(); ++c) ASSERT_EQ(drawing.pixel(c, r) & 0xFFFFFF, 0u) << c << "," << r;
  }
}

TEST_F(WindowTest, LeftClickMovesTheBasePivotAndMarksIt) {
  form->State().BaseMoved = false;
  PressCanvasPixel(100, 590);  // the point (100, 50)
  const WindowState& s = form->State();
  EXPECT_EQ(s.Model.BaseX.Value(), 100);
  EXPECT_EQ(s.Model.BaseY.Value(), 50);
  EXPECT_TRUE(s.Model.BaseX.IsSingle());
  EXPECT_TRUE(s.BaseMoved);

  // A white ring of radius 5 and a light red cross from 93 to 107 and 43 to 57.
  for (const auto& [x, y] : {std::pair{105, 51}, {104, 47}, {96, 53}, {101, 55}, {99, 45}}) {
    EXPECT_EQ(ColourAt(x, y), Palette(15)) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{93, 50}, {107, 50}, {100, 43}, {100, 57}, {100, 50}, {103, 50}}) {
    EXPECT_EQ(ColourAt(x, y), Palette(12)) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{92, 50}, {108, 50}, {100, 42}, {100, 58}, {103, 53}}) {
    EXPECT_EQ(ColourAt(x, y), Palette(0)) << x << "," << y;
  }
  // The current position is the top of the vertical bar.
  EXPECT_EQ(form->Picture1->CurrentPosition(), QPointF(100, 57));
  // What the screen shows is the kept drawing.
  const QImage shown = form->Picture1->grab().toImage();
  EXPECT_EQ(shown.pixel(QPoint(2 + 93, 2 + 590)) | 0xFF000000u, Palette(12));
}

TEST_F(WindowTest, ClicksAtTheCornersReportTheirPoints) {
  PressCanvasPixel(0, 639);
  EXPECT_EQ(form->State().Model.BaseX.Value(), 0);
  EXPECT_EQ(form->State().Model.BaseY.Value(), 1);
  PressCanvasPixel(0, 0);
  EXPECT_EQ(form->State().Model.BaseY.Value(), 640);
  // Both markers stay, clipped at the edges.
  EXPECT_EQ(ColourAt(4, 4), Palette(15));
  EXPECT_EQ(ColourAt(4, 637), Palette(15));
}

TEST_F(WindowTest, OtherButtonsOnlySetBaseMoved) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    form->State().BaseMoved = false;
    PressCanvasPixel(100, 590, button);
    EXPECT_TRUE(form->State().BaseMoved);
    EXPECT_EQ(form->State().Model.BaseX.Value(), 300);
    EXPECT_EQ(ColourAt(105, 51), Palette(0));
  }
}

TEST_F(WindowTest, APressOnAShownLabelStaysWithTheLabel) {
  form->State().BaseMoved = false;
  const QPoint inNotes = form->Label10->geometry().center();
  QTest::mouseClick(form->Label10, Qt::LeftButton, {}, form->Label10->mapFrom(form->Picture1, inNotes));
  EXPECT_FALSE(form->State().BaseMoved);
  EXPECT_EQ(form->State().Model.BaseX.Value(), 300);
}

TEST_F(WindowTest, ClickDuringARunMovesNothing) {
  form->State().RunActive = true;
  form->State().BaseMoved = false;
  PressCanvasPixel(100, 590);
  EXPECT_TRUE(form->State().BaseMoved);
  EXPECT_EQ(form->State().Model.BaseX.Value(), 300);
  EXPECT_EQ(ColourAt(105, 51), Palette(0));
}

TEST_F(WindowTest, FocusOnTheCanvasShowsTheDesignNotes) {
  form->Command1->setFocus();
  form->Label10->hide();
  PressCanvasPixel(400, 400);
  EXPECT_TRUE(form->Label10->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), form->Picture1);
}

TEST_F(WindowTest, OnlyARealChangeOfAFieldCountsAsAnEdit) {
  form->State().InputsChanged = 0;
  form->Text1->setText("150");  // the text it holds already
  EXPECT_EQ(form->State().InputsChanged, 0);

  form->Text1->setFocus();
  QTest::keyClick(form->Text1, Qt::Key_End);
  QTest::keyClick(form->Text1, Qt::Key_7);
  QTest::keyClick(form->Text1, Qt::Key_Backspace);
  EXPECT_EQ(form->Text1->text(), "150");
  EXPECT_EQ(form->State().InputsChanged, 1);

  // The read-outs have no change handler.
  form->State().InputsChanged = 0;
  form->Text12->setText("9");
  form->Text14->setText("9");
  EXPECT_EQ(form->State().InputsChanged, 0);
}

TEST_F(WindowTest, APasteOfTenMillionCharactersIsCutToTheFieldsLength) {
  QApplication::clipboard()->setText(QString(10'000'000, QLatin1Char('7')));
  form->Text1->setFocus();
  form->Text1->selectAll();
  QTest::keySequence(form->Text1, QKeySequence::Paste);
  EXPECT_EQ(form->Text1->text(), QString(65535, QLatin1Char('7')));
}

// A text far longer than a field is cut to the field's room before the field
// takes it, whichever way it comes in: QLineEdit, left to cut it, copies the
// whole text again for each character it inserts (seconds of a held window
// for this paste), and says it cut with inputRejected.
TEST_F(WindowTest, ALongTextIsCutBeforeTheFieldTakesItByEachWayItComesIn) {
  const QString text(10'000'000, QLatin1Char('7'));
  const struct {
    const char* way;
    std::function<void(QLineEdit&)> bringIn;
  } ways[] = {
      {"keys", [](QLineEdit& field) { QTest::keySequence(&field, QKeySequence::Paste); }},
      {"menu",
       [](QLineEdit& field) {
         QContextMenuEvent open(QContextMenuEvent::Keyboard, field.rect().center(),
                                field.mapToGlobal(field.rect().center()));
         QApplication::sendEvent(&field, &open);
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_NE(menu, nullptr);
         const auto actions = menu->actions();
         const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
           return action->text().startsWith(QLineEdit::tr("&Paste"));
         });
         ASSERT_NE(paste, actions.end());
         (*paste)->trigger();
         menu->close();
       }},
      {"drop",
       [&text](QLineEdit& field) {
         field.clear();
         QMimeData data;
         data.setText(text);
         QDragEnterEvent enter(field.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&field, &enter);
         QDropEvent drop(QPointF(field.rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&field, &drop);
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    form->Text1->setText(QStringLiteral("100"));
    QApplication::clipboard()->setText(text);
    form->Text1->setFocus();
    form->Text1->selectAll();
    QSignalSpy rejected(form->Text1, &QLineEdit::inputRejected);
    w.bringIn(*form->Text1);
    EXPECT_EQ(form->Text1->text(), QString(65535, QLatin1Char('7')));
    EXPECT_EQ(rejected.count(), 0);
  }
}

// The field's limit counts characters as a user sees them: 65535 emoji fit,
// one more does not, and a cut never splits one.
TEST_F(WindowTest, TheFieldsLengthCountsCharactersNotUnits) {
  const QString emoji = QString::fromUtf8("😀");
  form->Text3->setText(emoji.repeated(FieldMaxLength));
  EXPECT_EQ(form->Text3->text(), emoji.repeated(FieldMaxLength));
  form->Text3->setText(QStringLiteral("5"));
  QApplication::clipboard()->setText(emoji.repeated(FieldMaxLength + 1) + QStringLiteral("77"));
  form->Text3->setFocus();
  form->Text3->selectAll();
  QTest::keySequence(form->Text3, QKeySequence::Paste);
  EXPECT_EQ(form->Text3->text(), emoji.repeated(FieldMaxLength));
}

// A text that is not a number is marked while it stands; the value read
// stays what the reading rule gives, and nothing else changes.
TEST_F(WindowTest, AFieldThatIsNotANumberSaysSo) {
  const struct {
    const char* text;
    const char* toolTip;
  } cases[] = {
      {"abc", "不是數字，視為 0"},
      {"1,5", "不是數字，只讀作 1"},
      {"12abc", "不是數字，只讀作 12"},
      {"", ""},
      {"１０５", ""},
      {" 1 05 ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    form->Text2->setText(c.text);
    EXPECT_EQ(form->Text2->toolTip(), QString::fromUtf8(c.toolTip));
    const QImage field = form->Text2->grab().toImage();
    const bool marked = *c.toolTip != '\0';
    // The frame's colour at the left edge, half way down; the face keeps its colour.
    EXPECT_EQ(field.pixelColor(0, field.height() / 2) == QColor("#FF0000"), marked);
    EXPECT_EQ(field.pixelColor(6, 4), QColor("#C0FFC0"));
  }
  form->Text2->setText("abc");
  QuietTimer();
  SetSpeedBar(10);
  ClickStart();
  EXPECT_EQ(form->State().Model.Params.LinkA, 0);  // read as 0, as before
  form->Text2->setText("105");
  EXPECT_TRUE(form->Text2->toolTip().isEmpty());
  EXPECT_TRUE(form->Text2->styleSheet().isEmpty());
}

// The toolkit's own texts are Chinese like the window, whatever the locale.
TEST_F(WindowTest, AFieldsContextMenuAndTheDialogButtonsAreChinese) {
  const std::unique_ptr<QMenu> menu(form->Text1->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  EXPECT_EQ(texts.mid(0, 3), QStringList({"復原(&U)\tCtrl+Z", "重做(&R)\tCtrl+Y", "剪下(&T)\tCtrl+X"}));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "確定");
}

TEST_F(WindowTest, EscEndsTheProgramFromAnyControlAndNeverReachesAField) {
  form->Text3->setFocus();
  QTest::keyClick(form->Text3, Qt::Key_Escape);
  EXPECT_TRUE(platform.ended);
  EXPECT_EQ(form->Text3->text(), "225");
}

TEST_F(WindowTest, ExitAndTheCloseBoxEndTheProgram) {
  QTest::mouseClick(form->Command4, Qt::LeftButton);
  EXPECT_TRUE(platform.ended);

  FakePlatform other;
  Form1 second(other);
  second.show();
  second.close();
  EXPECT_TRUE(other.ended);
}

}  // namespace
}  // namespace fourbar::testing
