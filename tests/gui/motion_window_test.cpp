// The motion window through the real windows: opened from the canvas's
// context menu and with Ctrl+M, its plots after each completed Start against
// the core's motion, the read-out under the pointer, the crank speed, its
// files read back by readers nobody here wrote, and runs it never disturbs.
// Mouse events go through the platform's windows, as a user's do, so that
// a right press on the canvas brings its context menu.
#include "ui/motion_window.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kinematics/motion.h"
#include "kinematics/motion_plot.h"
#include "tests/export/file_helpers.h"
#include "tests/gui/window_fixture.h"
#include "ui/motion_chart.h"
#include "ui/translations.h"

namespace fourbar::testing {
namespace {

// A mouse event at a point of a widget, sent through the platform's window
// that shows it (the widget's center where no point is given). QTest's own
// widget functions do so only in a file that defines
// QTEST_QPA_MOUSE_HANDLING, and they are inline functions of one name for
// every file of the program: which body a call got would depend on the
// linker.
void Mouse(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button = Qt::NoButton, QPoint at = {}) {
  if (at.isNull()) at = widget->rect().center();
  QWindow* window = widget->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  QTest::mouseEvent(action, window, button, Qt::KeyboardModifiers(), window->mapFromGlobal(widget->mapToGlobal(at)));
}

constexpr PlotQuantity AllQuantities[] = {PlotQuantity::Beta,    PlotQuantity::Transmission,
                                          PlotQuantity::Omega4,  PlotQuantity::Alpha4,
                                          PlotQuantity::SpeedP3, PlotQuantity::AccelerationP3};

class MotionWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QuietTimer();
    SetSpeedBar(10);  // 10 ms frames
  }

  // A click of Start; the motion window, where it is open, plots the run
  // once Start has returned.
  void Start() {
    form->Command1_Click();
    WaitUntilPlotted();
  }
  void WaitUntilPlotted() {
    MotionWindow* motion = form->Motion();
    if (motion == nullptr || !motion->isVisible()) return;
    for (int i = 0; i < 200 && !motion->Plotted(); ++i) QTest::qWait(5);
    EXPECT_TRUE(motion->Plotted());
  }

  // Ctrl+M in the main window, the active one, on the control that has the
  // focus (the canvas unless another is given).
  MotionWindow& OpenWithCtrlM(QWidget* focused = nullptr) {
    QApplication::setActiveWindow(form.get());
    if (focused) focused->setFocus();
    QTest::keyClick(focused ? focused : form->Picture1, Qt::Key_M, Qt::ControlModifier);
    EXPECT_NE(form->Motion(), nullptr);
    return *form->Motion();
  }

  // Types a text into a field as a user does: selects what it holds first.
  static void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
  }

  // The linkage of the default run with a crank drive.
  static MotionSetup DefaultSetup(CrankDrive crank = {}) { return {ReadParams(Design{}), {300, 200}, crank}; }

  // The value a chart shows at an angle of its samples; nothing in a gap.
  static std::optional<double> Shown(const MotionChart& chart, double theta) {
    for (const QLineSeries* piece : chart.Pieces()) {
      for (const QPointF& p : piece->points()) {
        if (p.x() == theta) return p.y();
      }
    }
    return std::nullopt;
  }

  // The point of a chart view over the plot at a crank angle and a value.
  static QPoint ViewPoint(MotionChartView& view, double theta, double value) {
    const QPointF inChart = view.Chart().mapToPosition(QPointF(theta, value), view.Chart().Pieces().front());
    return view.mapFromScene(view.Chart().mapToScene(inChart));
  }

  // Every plot against the core at angles of its samples.
  void ExpectPlotsOf(const MotionWindow& motion, const MotionSetup& setup) const {
    for (const PlotQuantity quantity : AllQuantities) {
      SCOPED_TRACE(PlotOf(quantity).Key);
      const MotionChart& chart = motion.Chart(quantity);
      ASSERT_EQ(chart.Pieces().size(), 1u);  // the crank turns fully: no gap
      EXPECT_EQ(chart.Pieces().front()->count(), 721);
      for (const double theta : {0.0, 0.5, 60.0, 137.5, 271.0, 359.5, 360.0}) {
        EXPECT_EQ(Shown(chart, theta), PlotValue(quantity, MotionAt(setup, theta), setup.Params)) << theta;
      }
    }
  }

  TempFolder folder;
};

TEST_F(MotionWindowTest, OpensFromTheCanvasMenuAndWithCtrlM) {
  Start();
  EXPECT_FALSE(form->State().BaseMoved);
  EXPECT_EQ(form->Motion(), nullptr);  // made when first opened

  // A right press still only marks the base as moved, and brings the menu.
  Mouse(QTest::MousePress, form->Picture1, Qt::RightButton, QPoint(200, 300));
  EXPECT_TRUE(form->State().BaseMoved);
  EXPECT_EQ(form->State().Model.BaseX.Value(), 300);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu, form->CanvasMenu);
  ASSERT_EQ(menu->actions().size(), 3);  // 設計…, 運動分析, 另存新檔…
  QAction* entry = menu->actions().value(1);
  EXPECT_EQ(entry->text(), QStringLiteral("運動分析"));
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  Mouse(QTest::MouseRelease, form->Picture1, Qt::RightButton, QPoint(200, 300));
  ASSERT_TRUE(menu->isVisible());
  Mouse(QTest::MouseClick, menu, Qt::LeftButton, menu->actionGeometry(entry).center());
  EXPECT_FALSE(menu->isVisible());

  MotionWindow* motion = form->Motion();
  ASSERT_NE(motion, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(motion));
  EXPECT_TRUE(motion->isWindow());
  EXPECT_NE(motion->window(), form->window());
  EXPECT_EQ(motion->windowModality(), Qt::NonModal);
  EXPECT_EQ(motion->windowTitle(), QStringLiteral("運動分析"));
  // Opened after the run, it shows that run.
  EXPECT_EQ(motion->Run(), form->State().LastRun);
  ExpectPlotsOf(*motion, DefaultSetup());

  // Esc closes it and leaves the program running; Ctrl+M on the main window
  // opens the same window again.
  QTest::keyClick(motion, Qt::Key_Escape);
  EXPECT_FALSE(motion->isVisible());
  EXPECT_FALSE(platform.ended);
  // From a field too, which takes no text from the keys.
  EXPECT_EQ(&OpenWithCtrlM(form->Text1), motion);
  EXPECT_TRUE(motion->isVisible());
  EXPECT_EQ(form->Text1->text(), QStringLiteral("150"));
}

TEST_F(MotionWindowTest, EveryCompletedStartFillsThePlotsWithTheCoresMotion) {
  MotionWindow& motion = OpenWithCtrlM();
  for (const PlotQuantity quantity : AllQuantities) EXPECT_TRUE(motion.Chart(quantity).Pieces().empty());
  EXPECT_FALSE(motion.Note->text().isEmpty());

  Start();
  ExpectPlotsOf(motion, DefaultSetup());
  // Against the window's own figures: the rocker angle read out at the set
  // angle, and the smallest transmission angle of the analysis at 0.
  EXPECT_NEAR(*Shown(motion.Chart(PlotQuantity::Beta), 60), form->Text14->text().toDouble(), 0.01);
  const LinkageAnalysis& analysis = form->State().LastRun->Analysis;
  EXPECT_NEAR(*Shown(motion.Chart(PlotQuantity::Transmission), 0), analysis.MinTransmission->Angle, 1e-6);
  // The marks: the set angle, and the rocker's two limit positions.
  for (const PlotQuantity quantity : AllQuantities) {
    const MotionChart& chart = motion.Chart(quantity);
    ASSERT_NE(chart.SetAngleMark(), nullptr);
    EXPECT_EQ(chart.SetAngleMark()->at(0).x(), 60);
    EXPECT_EQ(chart.SetAngleMark()->at(1).x(), 60);
    EXPECT_EQ(chart.SetAngleMark()->at(0).y(), chart.AxisY()->min());
    EXPECT_EQ(chart.SetAngleMark()->at(1).y(), chart.AxisY()->max());
    ASSERT_EQ(chart.LimitMarks().size(), 2u);
    EXPECT_EQ(chart.LimitMarks()[0]->at(0).x(), analysis.RockerMin->Theta);
    EXPECT_EQ(chart.LimitMarks()[1]->at(0).x(), analysis.RockerMax->Theta);
    EXPECT_EQ(chart.AxisX()->min(), 0);
    EXPECT_EQ(chart.AxisX()->max(), 360);
    const std::optional<PlotRange> range = RangeOf(motion.Samples(quantity));
    EXPECT_LE(chart.AxisY()->min(), range->Low);
    EXPECT_GE(chart.AxisY()->max(), range->High);
  }
  // The line of 40 degrees on the plot of mu.
  const MotionChart& mu = motion.Chart(PlotQuantity::Transmission);
  const auto hasForty = [&] {
    for (QAbstractSeries* series : mu.series()) {
      const auto* line = qobject_cast<QLineSeries*>(series);
      if (line && line->count() == 2 && line->at(0).y() == 40 && line->at(1).y() == 40) return true;
    }
    return false;
  };
  EXPECT_TRUE(hasForty());

  // A new design, a new set angle: the next completed run, closed or open.
  motion.close();
  form->Text2->setText("100");
  form->Text11->setText("90");
  Start();
  motion.show();
  MotionSetup changed = DefaultSetup();
  changed.Params.LinkA = 100;
  ExpectPlotsOf(motion, changed);
  EXPECT_EQ(motion.Chart(PlotQuantity::Omega4).SetAngleMark()->at(0).x(), 90);

  // A Start that fails its check leaves the plots of the last completed run.
  form->Text1->setText("526");
  Start();
  ASSERT_EQ(platform.messages.size(), 1u);
  ExpectPlotsOf(motion, changed);
}

// A linkage that the window cannot run, shown to the motion window as a run
// of it: the plots have their gaps where B and C cannot meet.
TEST_F(MotionWindowTest, GapsWhereTheLinkageCannotBeAssembled) {
  MotionWindow& motion = OpenWithCtrlM();
  Design design;
  design.A = "100";
  design.B = "50";
  design.C = "60";
  design.D = "70";
  design.Delta = "0";
  motion.ShowRun(std::make_shared<const RunResult>(RunDesign(design)));
  const std::vector<CrankSpan> spans = AssembledSpans(motion.Run()->Params);
  ASSERT_EQ(spans.size(), 2u);
  for (const PlotQuantity quantity : AllQuantities) {
    SCOPED_TRACE(PlotOf(quantity).Key);
    const MotionChart& chart = motion.Chart(quantity);
    ASSERT_EQ(chart.Pieces().size(), 2u);
    EXPECT_LT(chart.Pieces()[0]->points().back().x(), spans[0].To);
    EXPECT_GT(chart.Pieces()[1]->points().front().x(), spans[1].From);
    EXPECT_FALSE(Shown(chart, 180));
  }
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&motion));
  MotionChartView& view = *motion.View(PlotQuantity::Omega4);
  const MotionChart& chart = view.Chart();
  Mouse(QTest::MouseMove, view.viewport(), Qt::NoButton, ViewPoint(view, 180, 0));
  EXPECT_TRUE(motion.Readout(PlotQuantity::Omega4)->text().endsWith(QStringLiteral("連桿在此無法組裝或處於死點")))
      << motion.Readout(PlotQuantity::Omega4)->text().toStdString();
  EXPECT_FALSE(chart.PointerMark());
}

TEST_F(MotionWindowTest, TheValueUnderThePointerIsTheCoresAtTheAngleShown) {
  Start();
  MotionWindow& motion = OpenWithCtrlM();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&motion));
  const MotionSetup setup = DefaultSetup();
  const QRegularExpression shown(QStringLiteral("^θ = (\\d+\\.\\d)°: (-?\\d+(\\.\\d+)?)(°| .*)$"));
  for (const PlotQuantity quantity : AllQuantities) {
    SCOPED_TRACE(PlotOf(quantity).Key);
    MotionChartView& view = *motion.View(quantity);
    QLabel& readout = *motion.Readout(quantity);
    for (const double theta : {30.0, 90.0, 200.0, 330.0}) {
      SCOPED_TRACE(theta);
      const double value = *PlotValue(quantity, MotionAt(setup, theta), setup.Params);
      Mouse(QTest::MouseMove, view.viewport(), Qt::NoButton, ViewPoint(view, theta, value));
      const QRegularExpressionMatch match = shown.match(readout.text());
      ASSERT_TRUE(match.hasMatch()) << readout.text().toStdString();
      // Within the width of a pixel of the angle aimed at, and the value
      // there as the core has it.
      const double at = match.captured(1).toDouble();
      EXPECT_NEAR(at, theta, 360.0 / view.Chart().plotArea().width());
      const double there = *PlotValue(quantity, MotionAt(setup, at), setup.Params);
      EXPECT_EQ(readout.text(), QStringLiteral("θ = %1°: ").arg(at, 0, 'f', 1) + PlotValueText(quantity, there));
      EXPECT_NEAR(match.captured(2).toDouble(), there, 1e-3 * std::max(1.0, std::fabs(there)));
      EXPECT_EQ(view.Chart().PointerMark(), QPointF(at, there));
    }
    // Off the plot (over the title) and out of the view: nothing.
    Mouse(QTest::MouseMove, view.viewport(), Qt::NoButton, QPoint(view.viewport()->width() / 2, 2));
    EXPECT_TRUE(readout.text().isEmpty()) << readout.text().toStdString();
    EXPECT_FALSE(view.Chart().PointerMark());
  }
}

// The crank drive is the motion window's: a new speed plots again at once,
// without a Start, and leaves the run and the canvas alone.
TEST_F(MotionWindowTest, TheCrankSpeedRedrawsThePlotsWithoutARun) {
  Start();
  MotionWindow& motion = OpenWithCtrlM();
  const std::shared_ptr<const RunResult> run = form->State().LastRun;
  const QImage canvas = form->Picture1->Drawing().copy();
  EXPECT_EQ(motion.CrankRadians->text(), QStringLiteral("= 6.28319 rad/s"));

  Type(motion.CrankRpm, "120");
  EXPECT_TRUE(motion.Plotted());  // no run in progress: at once
  EXPECT_EQ(form->State().LastRun, run);
  EXPECT_EQ(form->Picture1->Drawing(), canvas);
  EXPECT_EQ(form->State().InputsChanged, 0);
  EXPECT_EQ(motion.CrankRadians->text(), QStringLiteral("= 12.5664 rad/s"));
  ExpectPlotsOf(motion, DefaultSetup({120, 0}));
  // Against the plots of 60 rpm: twice the speeds, four times the
  // accelerations, the same angles.
  const MotionSetup slow = DefaultSetup();
  for (const double theta : {0.0, 90.0, 250.5}) {
    const MotionSample s = MotionAt(slow, theta);
    EXPECT_NEAR(*Shown(motion.Chart(PlotQuantity::Omega4), theta), 2 * s.Motion.Omega4, 1e-12 * 20);
    EXPECT_NEAR(*Shown(motion.Chart(PlotQuantity::Alpha4), theta), 4 * s.Motion.Alpha4, 1e-12 * 2000);
    EXPECT_EQ(*Shown(motion.Chart(PlotQuantity::Beta), theta), *PlotValue(PlotQuantity::Beta, s, slow.Params));
  }
  // The angular acceleration of the crank adds alpha2 * omega4 / omega2 to alpha4.
  Type(motion.CrankAlpha2, "5");
  const MotionSample fast = MotionAt(DefaultSetup({120, 0}), 90);
  EXPECT_NEAR(*Shown(motion.Chart(PlotQuantity::Alpha4), 90),
              fast.Motion.Alpha4 + 5 * fast.Motion.Omega4 / CrankRadiansPerSecond(120), 1e-9);
  ExpectPlotsOf(motion, DefaultSetup({120, 5}));

  // The fields hold texts as the others do: a text that is no number is
  // marked and reads as 0, and each box says what it holds.
  Type(motion.CrankRpm, "fast");
  EXPECT_TRUE(motion.CrankRpm->property("notANumber").toBool());
  EXPECT_EQ(*Shown(motion.Chart(PlotQuantity::Omega4), 90), 0);
  for (QLineEdit* field : {motion.CrankRpm, motion.CrankAlpha2}) {
    EXPECT_FALSE(field->parentWidget()->toolTip().isEmpty());
  }
  EXPECT_EQ(form->Picture1->Drawing(), canvas);
}

// The crank drive goes into design files and comes out of them: the window
// keeps what it read, whether or not the motion window was open.
TEST_F(MotionWindowTest, TheCrankDriveRoundTripsThroughDesignFiles) {
  const WorkingFolder inFolder(folder.Path());
  WriteFile(folder / "in.fourbar", "fourbar design 1\ncrank_rpm = ９0\ncrank_alpha2 = -1.5\n");
  ASSERT_TRUE(form->OpenDesign(QString::fromStdString(folder / "in.fourbar")));
  EXPECT_EQ(form->FieldsAsDesign().CrankRpm, "９0");
  platform.answers = {"out.fourbar"};
  form->Command3_Click();
  EXPECT_NE(ReadFile(folder / "out.fourbar").find("\ncrank_rpm = ９0\ncrank_alpha2 = -1.5\n"), std::string::npos);

  MotionWindow& motion = OpenWithCtrlM();
  EXPECT_EQ(motion.CrankRpm->text(), QStringLiteral("９0"));
  EXPECT_EQ(motion.CrankAlpha2->text(), QStringLiteral("-1.5"));
  EXPECT_EQ(motion.Crank().Rpm, 90);
  Type(motion.CrankRpm, "45");
  platform.answers = {"edited.fourbar"};
  form->Command3_Click();
  EXPECT_NE(ReadFile(folder / "edited.fourbar").find("\ncrank_rpm = 45\ncrank_alpha2 = -1.5\n"), std::string::npos);

  // An older file, without the crank drive, gives its defaults.
  WriteFile(folder / "old.fourbar", "fourbar design 1\nD = 160\n");
  ASSERT_TRUE(form->OpenDesign(QString::fromStdString(folder / "old.fourbar")));
  EXPECT_EQ(motion.CrankRpm->text(), QStringLiteral("60"));
  EXPECT_EQ(motion.CrankAlpha2->text(), QStringLiteral("0"));
  Start();
  ExpectPlotsOf(motion, [] {
    MotionSetup setup = DefaultSetup();
    setup.Params.LinkD = 160;
    return setup;
  }());
}

class MotionFilesTest : public MotionWindowTest {
 protected:
  void SetUp() override {
    MotionWindowTest::SetUp();
    inFolder.emplace(folder.Path());
    Start();
    motion = &OpenWithCtrlM();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(motion));
  }

  // Clicks a chart's button and answers the prompt with `name`: the
  // confirmation told.
  QString Save(PlotQuantity quantity, ChartFile file, const QString& name) {
    platform.messages.clear();
    platform.prompts.clear();
    platform.answers = {name};
    Mouse(QTest::MouseClick, motion->SaveButton(quantity, file), Qt::LeftButton);
    EXPECT_EQ(platform.prompts.size(), 1u);
    return platform.messages.empty() ? QString() : platform.messages.back().text;
  }

  MotionWindow* motion = nullptr;
  std::optional<WorkingFolder> inFolder;
};

TEST_F(MotionFilesTest, AChartSavesAsPngReadBack) {
  EXPECT_EQ(Save(PlotQuantity::Omega4, ChartFile::Png, "omega"),
            QStringLiteral("PNG圖片已儲存好了!!\n") + QString::fromStdString(folder / "omega.png"));
  EXPECT_EQ(platform.prompts.front().defaultText, QStringLiteral("omega4.png"));
  EXPECT_EQ(platform.prompts.front().title, QStringLiteral("儲存圖表"));
  const QImage png(QString::fromStdString(folder / "omega.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(640, 400));
  // The curve's blue and the set angle's red are on it.
  int blue = 0, red = 0;
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) {
      const QColor c = png.pixelColor(x, y);
      blue += c.blue() > 120 && c.red() < 80 && c.green() < 110 ? 1 : 0;
      red += c.red() > 150 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
    }
  }
  EXPECT_GT(blue, 500);
  EXPECT_GT(red, 100);
  // The pointer's dot is not saved, and the view is left as it was.
  EXPECT_FALSE(motion->Chart(PlotQuantity::Omega4).PointerMark());
  EXPECT_EQ(motion->View(PlotQuantity::Omega4)->isVisible(), true);
}

TEST_F(MotionFilesTest, AChartSavesAsSvgThatLibrsvgDraws) {
  EXPECT_EQ(Save(PlotQuantity::Transmission, ChartFile::Svg, "mu.svg"),
            QStringLiteral("SVG圖檔已儲存好了!!\n") + QString::fromStdString(folder / "mu.svg"));
  const std::string svg = ReadFile(folder / "mu.svg");
  const CommandResult wellFormed = RunCommand("xmllint --noout --nonet '" + folder / "mu.svg" + "' 2>&1");
  EXPECT_EQ(wellFormed.status, 0) << wellFormed.output;
  // Vectors and text: the curve as a path, the title and the angles as text
  // (in runs of one script each).
  EXPECT_NE(svg.find("<path"), std::string::npos);
  EXPECT_NE(svg.find("<title>傳動角 μ (度)</title>"), std::string::npos);
  for (const char* text :
       {">傳動角 </text>", ">曲柄角度 </text>", ">μ = 40°</text>", ">θ = 60°</text>", ">360</text>"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  const CommandResult drawn =
      RunCommand("rsvg-convert -o '" + folder / "mu.png" + "' '" + folder / "mu.svg" + "' 2>&1");
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  const QImage png(QString::fromStdString(folder / "mu.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(640, 400));
  int blue = 0;
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) {
      const QColor c = png.pixelColor(x, y);
      blue += c.alpha() > 200 && c.blue() > 120 && c.red() < 80 && c.green() < 110 ? 1 : 0;
    }
  }
  EXPECT_GT(blue, 500);
}

TEST_F(MotionFilesTest, AChartsTableSavesAsCsvForPythonsCsvModule) {
  EXPECT_EQ(Save(PlotQuantity::SpeedP3, ChartFile::Csv, "v3.csv"),
            QStringLiteral("CSV資料檔已儲存好了!!\n") + QString::fromStdString(folder / "v3.csv"));
  const CommandResult read = RunCommand(
      "/usr/bin/python3 -c \"import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
      "assert rows[0] == ['theta', 'v3'], rows[0]\n"
      "assert all(len(r) == 2 for r in rows)\n"
      "print(len(rows) - 1)\n"
      "for r in rows[1:]:\n"
      "    if float(r[0]) in (0, 60, 137.5, 360): print(repr(float(r[0])), repr(float(r[1])))\" '" +
      folder / "v3.csv" + "' 2>&1");
  ASSERT_EQ(read.status, 0) << read.output;
  std::istringstream lines(read.output);
  int count = 0;
  lines >> count;
  EXPECT_EQ(count, 721);
  const MotionSetup setup = DefaultSetup();
  int checked = 0;
  for (double theta = 0, value = 0; lines >> theta >> value; ++checked) {
    EXPECT_EQ(value, MotionAt(setup, theta).Motion.P3.Velocity.Length()) << theta;
  }
  EXPECT_EQ(checked, 4);

  // A gap is an empty value.
  Design design;
  design.A = "100";
  design.B = "50";
  design.C = "60";
  design.D = "70";
  motion->ShowRun(std::make_shared<const RunResult>(RunDesign(design)));
  Save(PlotQuantity::Beta, ChartFile::Csv, "gap.csv");
  const std::string csv = ReadFile(folder / "gap.csv");
  EXPECT_NE(csv.find("\r\n180,\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\r\n0,"), std::string::npos);
}

TEST_F(MotionFilesTest, SavesAreSilentDuringARunAndCancelWritesNothing) {
  platform.answers = {""};
  Mouse(QTest::MouseClick, motion->SaveButton(PlotQuantity::Beta, ChartFile::Png), Qt::LeftButton);
  EXPECT_EQ(platform.prompts.size(), 1u);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(folder.Entries().empty());

  platform.prompts.clear();
  platform.At(platform.now + 0.2, [this] {
    Mouse(QTest::MouseClick, motion->SaveButton(PlotQuantity::Beta, ChartFile::Svg), Qt::LeftButton);
  });
  Start();
  EXPECT_TRUE(platform.prompts.empty());
  EXPECT_TRUE(folder.Entries().empty());

  // A name that cannot be written says why, as Save does.
  EXPECT_EQ(Save(PlotQuantity::Beta, ChartFile::Csv, "no/such/folder/b.csv"),
            QStringLiteral("無法寫入檔案 no/such/folder/b.csv: 資料夾不存在"));
  EXPECT_EQ(platform.messages.back().title, QStringLiteral("注意!"));
}

// The motion window opened, the pointer moving over a chart and the crank
// speed typed during runs: each run shows the same frames at the same times
// and leaves the same drawing as a run without them. What the window plots
// waits for the run's end; the pointer's read-out does not.
TEST_F(MotionWindowTest, OpeningPointingAndTypingDuringARunNeverDisturbIt) {
  QStringList captions;
  std::vector<double> times;
  platform.onPass = [&] {
    if (captions.isEmpty() || captions.back() != form->Label18->text()) {
      captions << form->Label18->text();
      times.push_back(platform.now);
    }
  };
  // A run, its captions and the frames' times from its start.
  double begin = 0;
  const auto run = [&] {
    captions.clear();
    times.clear();
    form->Command1_Click();
    for (double& t : times) t -= begin;
  };
  run();
  const QStringList quietCaptions = captions;
  const std::vector<double> quietTimes = times;
  const QImage quietDrawing = form->Picture1->Drawing().copy();
  ASSERT_EQ(quietCaptions.size(), 73);
  const auto expectQuiet = [&] {
    EXPECT_EQ(captions, quietCaptions);
    ASSERT_EQ(times.size(), quietTimes.size());
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], quietTimes[i], 1e-9) << i;
    EXPECT_EQ(form->Picture1->Drawing(), quietDrawing);
    EXPECT_FALSE(form->State().RunActive);
  };

  // Opened during a run: a note until the run has ended, then its plots.
  begin = platform.now;
  bool plottedDuringTheRun = true;
  platform.At(begin + 0.105, [&] {
    OpenWithCtrlM();
    EXPECT_TRUE(form->Motion()->isVisible());
    EXPECT_EQ(form->Motion()->View(PlotQuantity::Omega4), nullptr);
  });
  platform.At(begin + 0.305, [&] {
    Type(form->Motion()->CrankRpm, "90");
    EXPECT_EQ(form->Motion()->CrankRadians->text(), QStringLiteral("= 9.42478 rad/s"));
    plottedDuringTheRun = form->Motion()->Plotted();
  });
  run();
  expectQuiet();
  EXPECT_FALSE(plottedDuringTheRun);
  WaitUntilPlotted();
  ASSERT_NE(form->Motion()->View(PlotQuantity::Omega4), nullptr);
  EXPECT_EQ(form->Motion()->Run(), form->State().LastRun);
  ExpectPlotsOf(*form->Motion(), DefaultSetup({90, 0}));

  // Open with its plots: the canvas's menu, the pointer over the plots and
  // a new crank speed, all during the run.
  MotionWindow& motion = *form->Motion();
  MotionChartView& view = *motion.View(PlotQuantity::Omega4);
  bool replottedDuringTheRun = true;
  begin = platform.now;
  const QPoint last(view.width() / 2, view.height() / 2);
  platform.At(begin + 0.205, [&] {
    for (int x = 40; x < view.width() - 40; x += 25)
      Mouse(QTest::MouseMove, view.viewport(), Qt::NoButton, QPoint(x, view.height() / 2));
    Mouse(QTest::MouseMove, view.viewport(), Qt::NoButton, last);
  });
  platform.At(begin + 0.305, [&] {
    Type(motion.CrankRpm, "30");
    replottedDuringTheRun = motion.Plotted();
  });
  platform.At(begin + 0.155, [this] {
    Mouse(QTest::MousePress, form->Picture1, Qt::RightButton, QPoint(100, 100));
    Mouse(QTest::MouseRelease, form->Picture1, Qt::RightButton, QPoint(100, 100));
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  run();
  expectQuiet();
  EXPECT_FALSE(replottedDuringTheRun);
  WaitUntilPlotted();
  ExpectPlotsOf(motion, DefaultSetup({30, 0}));
  // The read-out of where the pointer was left, for the crank speed typed
  // during the run, within 50 ms of the run's end.
  QLabel& readout = *motion.Readout(PlotQuantity::Omega4);
  for (int i = 0; i < 40 && readout.text().isEmpty(); ++i) QTest::qWait(5);
  const std::optional<double> at = view.Chart().ThetaAt(view.Chart().mapFromScene(view.mapToScene(last)));
  ASSERT_TRUE(at);
  const double shown = std::round(*at * 10) / 10;
  EXPECT_EQ(readout.text(),
            QStringLiteral("θ = %1°: ").arg(shown, 0, 'f', 1) +
                PlotValueText(PlotQuantity::Omega4, MotionAt(DefaultSetup({30, 0}), shown).Motion.Omega4));
}

// The window in English: every text of it, the charts' included.
TEST(MotionWindowEnglishTest, EveryTextIsEnglish) {
  ASSERT_TRUE(SetLanguage(Language::English));
  {
    FakePlatform platform;
    const std::unique_ptr<Form1> form = ShowWindow(platform);
    ASSERT_TRUE(form);
    const QSignalBlocker quiet(form->Timer1);
    form->Command1_Click();
    EXPECT_EQ(form->CanvasMenu->actions().value(1)->text(), QStringLiteral("Motion"));
    form->ShowMotionWindow();
    MotionWindow& motion = *form->Motion();
    EXPECT_EQ(motion.windowTitle(), QStringLiteral("Motion"));
    EXPECT_EQ(motion.Chart(PlotQuantity::Omega4).title(), QStringLiteral("Rocker angular velocity ω4 (rad/s)"));
    EXPECT_EQ(motion.Chart(PlotQuantity::Beta).AxisX()->titleText(), QStringLiteral("Crank angle θ (°)"));
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    std::vector<QString> texts{motion.windowTitle()};
    for (const QWidget* widget : motion.findChildren<QWidget*>()) {
      texts.push_back(widget->toolTip());
      if (const auto* label = qobject_cast<const QLabel*>(widget)) texts.push_back(label->text());
      if (const auto* button = qobject_cast<const QPushButton*>(widget)) texts.push_back(button->text());
    }
    for (const PlotQuantity quantity : AllQuantities) {
      const MotionChart& chart = motion.Chart(quantity);
      texts.push_back(chart.title());
      for (const QAbstractAxis* axis : chart.axes()) texts.push_back(axis->titleText());
      for (const QAbstractSeries* series : chart.series()) texts.push_back(series->name());
    }
    for (const QString& text : texts) EXPECT_FALSE(text.contains(han)) << text.toStdString();
  }
  SetLanguage(Language::TraditionalChinese);
}

}  // namespace
}  // namespace fourbar::testing
