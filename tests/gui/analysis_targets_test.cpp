// The marks of the open design's targets in the analysis caption, in both
// languages; a design file with targets opened, run and saved again by the
// real window.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "display/analysis_caption.h"
#include "kinematics/analysis.h"
#include "tests/default_design.h"
#include "tests/default_design_file.h"
#include "tests/export/file_helpers.h"
#include "tests/gui/window_fixture.h"
#include "ui/translations.h"

namespace fourbar::testing {
namespace {

// Chinese again afterwards, whatever the outcome, for the other tests.
struct ChineseAfterwards {
  ~ChineseAfterwards() { SetLanguage(Language::TraditionalChinese); }
};

// The default design (min 9.18, swing 107.83, time ratio 2.35) with a floor
// it misses, a swing it meets and a time ratio it misses.
const Targets DefaultTargets{.Swing = 108, .TimeRatio = 2, .MinTransmission = 40};

const QString DefaultMarked = QStringLiteral(
    "傳動角 最小 <span style=\"color:#FF8000;\">9.18° (θ=0.00°) 偏低</span> ✗，最大 74.38° (θ=180.00°)<br>"
    "搖桿擺角 107.83° (34.22° 至 142.04°) ✓<br>"
    "時間比 2.35 ✗");
const QString DefaultMarkedInEnglish = QStringLiteral(
    "Transmission angle min <span style=\"color:#FF8000;\">9.18° (θ=0.00°) too low</span> ✗, "
    "max 74.38° (θ=180.00°)<br>"
    "Rocker swing 107.83° (34.22° to 142.04°) ✓<br>"
    "Time ratio 2.35 ✗");

TEST(AnalysisCaptionTargets, EachFigureWithATargetIsMarkedInBothLanguages) {
  const LinkageAnalysis steady = AnalyseLinkage(ParamsWith({{"A", "40"}, {"B", "150"}, {"C", "100"}}));
  // On the edge and just past it: the mark judges the figure, not the two
  // decimals shown.
  LinkageAnalysis atEdge{};
  atEdge.Swing = 60.5;
  atEdge.RockerMin = AngleAt{10, 0};
  atEdge.RockerMax = AngleAt{70.5, 180};
  LinkageAnalysis pastEdge = atEdge;
  pastEdge.Swing = 60.5 + 1e-7;
  const struct {
    const char* what;
    Language language;
    LinkageAnalysis analysis;
    Targets targets;
    QString text;
  } cases[] = {
      {"all three", Language::TraditionalChinese, AnalyseLinkage(ParamsWith({})), DefaultTargets, DefaultMarked},
      {"all three in English", Language::English, AnalyseLinkage(ParamsWith({})), DefaultTargets,
       DefaultMarkedInEnglish},
      {"the swing alone, met", Language::TraditionalChinese, steady, Targets{.Swing = 50, .SwingTolerance = 0.3},
       QStringLiteral("傳動角 最小 47.16° (θ=0.00°)，最大 90.00° (θ=134.43°)<br>"
                      "搖桿擺角 49.74° (83.11° 至 132.84°) ✓<br>時間比 1.12")},
      {"the floor and the time ratio, met", Language::English, steady,
       Targets{.TimeRatio = 1.1, .TimeRatioTolerance = 0.05, .MinTransmission = 47},
       QStringLiteral("Transmission angle min 47.16° (θ=0.00°) ✓, max 90.00° (θ=134.43°)<br>"
                      "Rocker swing 49.74° (83.11° to 132.84°)<br>Time ratio 1.12 ✓")},
      {"figures that do not apply are missed", Language::TraditionalChinese, LinkageAnalysis{},
       Targets{.Swing = 60, .TimeRatio = 1.25, .MinTransmission = 40},
       QStringLiteral("傳動角 不適用 ✗<br>搖桿擺角 不適用 ✗<br>時間比 不適用 ✗")},
      {"figures that do not apply, in English", Language::English, LinkageAnalysis{},
       Targets{.Swing = 60, .TimeRatio = 1.25, .MinTransmission = 40},
       QStringLiteral("Transmission angle n/a ✗<br>Rocker swing n/a ✗<br>"
                      "Time ratio n/a ✗")},
      {"a swing on the edge", Language::TraditionalChinese, atEdge, Targets{.Swing = 60},
       QStringLiteral("傳動角 不適用<br>搖桿擺角 60.50° (10.00° 至 70.50°) ✓<br>時間比 不適用")},
      {"a swing just past the edge", Language::TraditionalChinese, pastEdge, Targets{.Swing = 60},
       QStringLiteral("傳動角 不適用<br>搖桿擺角 60.50° (10.00° 至 70.50°) ✗<br>時間比 不適用")},
  };
  const ChineseAfterwards chineseAfterwards;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(SetLanguage(c.language));
    EXPECT_EQ(AnalysisCaptionText(c.analysis, c.targets), c.text);
    // Without targets, the caption as it always was.
    EXPECT_EQ(AnalysisCaptionText(c.analysis, Targets{}), AnalysisCaptionText(c.analysis));
  }
}

const std::string TargetsFile = DefaultDesignFile +
    "student = 林小華\n"
    "assignment = HW3\n"
    "target_swing = 108\n"
    "target_time_ratio = 2.0\n"
    "target_time_ratio_tolerance = 0.02\n"
    "target_min_transmission = 40\n";

class AnalysisTargetsWindowTest : public WindowTest {
 protected:
  std::string Path(const std::string& name) const { return folder / name; }
  TempFolder folder;
};

TEST_F(AnalysisTargetsWindowTest, TheOpenDesignsTargetsAreMarkedAndSavedAsTheyWereRead) {
  const ChineseAfterwards chineseAfterwards;
  WriteFile(Path("hw3.fourbar"), TargetsFile);
  WriteFile(Path("plain.fourbar"), ReadFile(FOURBAR_TEST_DATA "/handout.fourbar"));
  const struct {
    Language language;
    QString caption;
  } cases[] = {{Language::TraditionalChinese, DefaultMarked}, {Language::English, DefaultMarkedInEnglish}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language == Language::English ? "English" : "Chinese");
    OpenWindowIn(c.language);
    ASSERT_TRUE(form->OpenDesign(QString::fromStdString(Path("hw3.fourbar"))));
    ClickStart();
    ASSERT_TRUE(form->Label19->isVisible());
    EXPECT_EQ(form->Label19->text(), c.caption);

    // Save writes the file as it was read, after the run and edits undone.
    form->Text1->setText("151");
    form->Text1->setText("150");
    platform.answers = {QString::fromStdString(Path("again.fourbar"))};
    ClickSave();
    EXPECT_EQ(ReadFile(Path("again.fourbar")), TargetsFile);

    // Another design without targets: the caption has no marks again.
    ASSERT_TRUE(form->OpenDesign(QString::fromStdString(Path("plain.fourbar"))));
    ClickStart();
    EXPECT_EQ(form->Label19->text(), AnalysisCaptionText(AnalyseLinkage(ReadParams(form->FieldsAsDesign()))));
    platform.messages.clear();
  }
}

}  // namespace
}  // namespace fourbar::testing
