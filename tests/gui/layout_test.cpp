// The fixed layout holds the texts of every language: each caption, button
// and field text fits its control's width in its font, and the wrapped texts
// on the canvas fit their boxes with no break but their own.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include "display/analysis_caption.h"
#include "display/shown_text.h"
#include "tests/default_design.h"
#include "tests/gui/window_fixture.h"
#include "ui/control_table.h"
#include "ui/translations.h"

namespace fourbar::testing {
namespace {

// The width a text takes in a widget's font, line by line: its widest line.
// Blanks at the end of a line take no room: a wrapped line hangs them.
int TextWidth(const QWidget& widget, const QString& text) {
  const QFontMetrics metrics(widget.font());
  static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
  int widest = 0;
  for (QString line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line.remove(trailingBlanks)));
  }
  return widest;
}

// The room a push button gives its caption: the contents rect of the style.
int ButtonRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The room a field gives its text: inside its frame and Qt's two-pixel
// margin on each side.
int FieldRoom(const QLineEdit& field) {
  const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
  const QMargins margins = field.textMargins();
  return field.width() - 2 * frame - 2 * 2 - margins.left() - margins.right();
}

// Whether a wrapped label's text fits its box: its height for its width, and
// each of its own lines on one line (a rich text's lines end at <br>).
void ExpectFitsItsBox(const QLabel& label, const QString& text) {
  SCOPED_TRACE(label.objectName().toStdString() + ": " + text.toStdString());
  EXPECT_LE(label.heightForWidth(label.width()), label.height());
  QString plain = text;
  plain.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
  plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  EXPECT_LE(TextWidth(label, plain), label.contentsRect().width());
}

class LayoutTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetLanguage(GetParam()));
    form = ShowWindow(platform);
    ASSERT_TRUE(form);
  }
  void TearDown() override {
    form.reset();
    SetLanguage(Language::TraditionalChinese);
  }

  FakePlatform platform;
  std::unique_ptr<Form1> form;
};

TEST_P(LayoutTest, EveryCaptionButtonAndFieldTextFitsItsControl) {
  for (const ControlDescription& description : ControlTable()) {
    SCOPED_TRACE(description.name);
    QWidget* widget = form->Control(description.name);
    ASSERT_NE(widget, nullptr);
    switch (description.kind) {
      case ControlKind::CaptionLabel: {
        const auto* label = qobject_cast<QLabel*>(widget);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_LE(TextWidth(*label, label->text()), label->contentsRect().width()) << label->text().toStdString();
        break;
      }
      case ControlKind::Button: {
        const auto* button = qobject_cast<QPushButton*>(widget);
        EXPECT_FALSE(button->text().isEmpty());
        EXPECT_LE(TextWidth(*button, button->text()), ButtonRoom(*button)) << button->text().toStdString();
        break;
      }
      case ControlKind::Field:
      case ControlKind::LockedField: {
        const auto* field = qobject_cast<QLineEdit*>(widget);
        QStringList texts{field->text()};
        // The read-outs may say that a value is too large.
        if (field == form->Text12 || field == form->Text13 || field == form->Text14) {
          texts << ShownText(ReadoutTooLargeText);
        }
        for (const QString& text : texts) EXPECT_LE(TextWidth(*field, text), FieldRoom(*field)) << text.toStdString();
        break;
      }
      case ControlKind::CanvasLabel:
        if (description.wrapped && *description.text)
          ExpectFitsItsBox(*qobject_cast<QLabel*>(widget), qobject_cast<QLabel*>(widget)->text());
        break;
      case ControlKind::Canvas:
      case ControlKind::ScrollBar:
      case ControlKind::Image:
        break;
    }
  }
}

// The widest figures that a crank-rocker gives: three digits before the
// point, a low minimum.
LinkageAnalysis WidestAnalysis() {
  LinkageAnalysis widest{};
  widest.MinTransmission = AngleAt{39.99, 359.99};
  widest.MaxTransmission = AngleAt{89.99, 359.99};
  widest.RockerMin = AngleAt{100.99, 359.99};
  widest.RockerMax = AngleAt{179.99, 359.99};
  widest.Swing = 179.99;
  widest.TimeRatio = 999.99;
  return widest;
}

// The analysis caption of the default run, and one with the widest figures
// that a crank-rocker gives (three digits before the point, a low minimum),
// and one whose figures do not apply.
TEST_P(LayoutTest, TheAnalysisCaptionFitsItsBox) {
  QLabel& caption = *form->Label19;
  caption.setTextFormat(Qt::RichText);
  const LinkageAnalysis widest = WidestAnalysis();
  for (const LinkageAnalysis& analysis : {AnalyseLinkage(ParamsWith({})), widest, LinkageAnalysis{}}) {
    const QString text = AnalysisCaptionText(analysis);
    caption.setText(text);
    ExpectFitsItsBox(caption, text);
  }
}

// The marks of targets with long numbers still leave the caption in its box.
TEST_P(LayoutTest, TheAnalysisCaptionWithTargetsFitsItsBox) {
  QLabel& caption = *form->Label19;
  caption.setTextFormat(Qt::RichText);
  const LinkageAnalysis widest = WidestAnalysis();
  const Targets targets{.Swing = 179.75, .SwingTolerance = 0.125, .TimeRatio = 12.375, .TimeRatioTolerance = 0.125,
                        .MinTransmission = 39.75};
  for (const LinkageAnalysis& analysis : {AnalyseLinkage(ParamsWith({})), widest, LinkageAnalysis{}}) {
    const QString text = AnalysisCaptionText(analysis, targets);
    caption.setText(text);
    ExpectFitsItsBox(caption, text);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LayoutTest, ::testing::Values(Language::TraditionalChinese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return info.param == Language::English ? "English" : "TraditionalChinese";
                         });

}  // namespace
}  // namespace fourbar::testing
