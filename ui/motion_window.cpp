#include "ui/motion_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <cmath>

#include "display/field_text.h"
#include "display/platform.h"
#include "export/plot_table.h"
#include "export/saved_file.h"
#include "kinematics/design_fields.h"
#include "ui/field_edit.h"
#include "ui/number_marks.h"
#include "ui/save_command.h"
#include "ui/save_dialogs.h"

namespace fourbar {
namespace {

constexpr const char* SavePrompt = WINDOW_TEXT("core", "請輸入圖表的檔案名稱:");
constexpr const char* SaveTitle = WINDOW_TEXT("core", "儲存圖表");

// The size a chart is laid out at in a PNG and an SVG file, in pixels.
constexpr QSize ChartFileSize(640, 400);

struct ChartFileKind {
  ChartFile File;
  const char* Name;       // of the button
  const char* Extension;  // appended to a typed name with none
  FileFormat Format;      // for the confirmation
  const char* ToolTip;
};
constexpr ChartFileKind ChartFiles[] = {
    {ChartFile::Png, "PNG", ".png", FileFormat::Png,
     QT_TRANSLATE_NOOP("MotionWindow", "把這張圖存成 PNG 圖片(檔名會詢問)")},
    {ChartFile::Svg, "SVG", ".svg", FileFormat::Svg,
     QT_TRANSLATE_NOOP("MotionWindow", "把這張圖存成 SVG 向量圖(檔名會詢問)")},
    {ChartFile::Csv, "CSV", ".csv", FileFormat::Csv,
     QT_TRANSLATE_NOOP("MotionWindow", "把這張圖的數據表(θ 與其值,每 0.5 度一列)存成 CSV 檔(檔名會詢問)")},
};

const ChartFileKind& KindOf(ChartFile file) { return ChartFiles[static_cast<int>(file)]; }

// A plot is found by its quantity: the window holds them in that order.
static_assert([] {
  for (std::size_t i = 0; i < MotionPlots.size(); ++i) {
    if (MotionPlots[i].Quantity != static_cast<PlotQuantity>(i)) return false;
  }
  return true;
}());

// The window's face, in either language: a sans-serif with the Chinese
// glyphs, named as it is installed, so that an SVG file names a face its
// reader can find.
QFont WindowFont() {
  QFont font(QStringLiteral("Noto Sans CJK TC"));
  font.setPointSizeF(9);
  return font;
}

std::string AbsolutePath(const QString& fileName) {
  return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()).toStdString();
}

}  // namespace

MotionChartView::MotionChartView(MotionChart* chart, QWidget* parent) : QChartView(chart, parent), chart_(chart) {
  setRenderHint(QPainter::Antialiasing);
  // The pointer is read out here; the chart's items take no mouse events,
  // so that a move tests no curve's outline for hovering.
  setInteractive(false);
  setMouseTracking(true);
  setMinimumSize(300, 200);
}

void MotionChartView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  emit PointerAt(chart_->ThetaAt(chart_->mapFromScene(mapToScene(event->position().toPoint()))));
}

void MotionChartView::leaveEvent(QEvent* event) {
  QChartView::leaveEvent(event);
  emit PointerAt(std::nullopt);
}

MotionWindow::MotionWindow(Platform& platform, std::function<bool()> busy, QWidget* parent)
    : QWidget(parent, Qt::Window), platform_(platform), busy_(std::move(busy)) {
  setObjectName(QStringLiteral("MotionWindow"));
  setWindowTitle(MotionText(QT_TRANSLATE_NOOP("MotionWindow", "運動分析")));
  setFont(WindowFont());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeCrankRow());
  pages_ = new QStackedWidget(this);
  auto* waiting = new QLabel(MotionText(QT_TRANSLATE_NOOP("MotionWindow", "這次模擬結束後畫出運動圖。")), pages_);
  waiting->setObjectName(QStringLiteral("Waiting"));
  waiting->setAlignment(Qt::AlignCenter);
  pages_->addWidget(waiting);
  layout->addWidget(pages_, 1);
  // As large as the plots read well, on a smaller screen what it leaves.
  QSize size(1120, 900);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
  // Precise timers: a coarse one may be moved to fire with another timer,
  // a frame's wake-up among them, which would then wait for its handler.
  later_.setSingleShot(true);
  later_.setTimerType(Qt::PreciseTimer);
  connect(&later_, &QTimer::timeout, this, &MotionWindow::RedrawWhenIdle);
  pointerLater_.setSingleShot(true);
  pointerLater_.setTimerType(Qt::PreciseTimer);
  connect(&pointerLater_, &QTimer::timeout, this, &MotionWindow::ShowPendingPointers);
  ShowCrankSpeed();
  RedrawWhenIdle();
}

QWidget* MotionWindow::MakePlots() {
  auto* plots = new QWidget(pages_);
  auto* grid = new QGridLayout(plots);
  grid->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < MotionPlots.size(); ++i) {
    grid->addWidget(MakePlot(plots_[i], MotionPlots[i].Quantity), static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  return plots;
}

QWidget* MotionWindow::MakeCrankRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  struct Input {
    QLineEdit** field;
    const char* unit;
    const char* meaning;
  };
  const Input inputs[] = {
      {&CrankRpm, "rpm",
       QT_TRANSLATE_NOOP("MotionWindow",
                         "曲柄的轉速,每分鐘轉數(rpm);正值使 θ "
                         "增加(逆時針)。改變它即重畫各圖(模擬進行中則在其結束時),不必重新按開始。")},
      {&CrankAlpha2, "rad/s²",
       QT_TRANSLATE_NOOP("MotionWindow", "曲柄的角加速度(rad/s²),在每個角度都取這個值;0 表示曲柄等速轉動。")},
  };
  for (const Input& input : inputs) {
    const FieldDescription& field = *FieldByControl(input.field == &CrankRpm ? "CrankRpm" : "CrankAlpha2");
    // The meaning is the tool tip of the field's whole box, so that it
    // stays behind the field's own tip for a text that is no number.
    auto* box = new QWidget(row);
    box->setToolTip(MotionText(input.meaning));
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 12, 0);
    auto* caption = new QLabel(QCoreApplication::translate("Form1", field.Caption), box);
    caption->setObjectName(QString::fromUtf8(field.Label));
    auto* edit = new FieldEdit(QString::fromUtf8(field.Default), box);
    edit->setObjectName(QString::fromUtf8(field.Control));
    edit->setMaxLength(FieldMaxLength);
    edit->setFixedWidth(90);
    edit->setAlignment(Qt::AlignCenter);
    caption->setBuddy(edit);
    boxLayout->addWidget(caption);
    boxLayout->addWidget(edit);
    boxLayout->addWidget(new QLabel(QString::fromUtf8(input.unit), box));
    *input.field = edit;
    if (input.field == &CrankRpm) {
      CrankRadians = new QLabel(box);
      CrankRadians->setObjectName(QStringLiteral("CrankRadians"));
      boxLayout->addWidget(CrankRadians);
    }
    layout->addWidget(box);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
      MarkNumberField(*edit);
      ShowCrankSpeed();
      pending_ = true;
      RedrawWhenIdle();
    });
  }
  Note = new QLabel(row);
  Note->setObjectName(QStringLiteral("Note"));
  layout->addWidget(Note, 1);
  return row;
}

QWidget* MotionWindow::MakePlot(Plot& plot, PlotQuantity quantity) {
  const QString key = QString::fromUtf8(PlotOf(quantity).Key);
  auto* cell = new QWidget(pages_);
  auto* layout = new QVBoxLayout(cell);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  plot.view = new MotionChartView(new MotionChart(quantity, font()), cell);
  plot.view->setObjectName(QStringLiteral("Chart_") + key);
  layout->addWidget(plot.view, 1);
  auto* bar = new QHBoxLayout;
  plot.readout = new QLabel(cell);
  plot.readout->setObjectName(QStringLiteral("Readout_") + key);
  plot.readout->setTextFormat(Qt::PlainText);
  bar->addWidget(plot.readout, 1);
  for (const ChartFileKind& kind : ChartFiles) {
    auto* button = new QPushButton(QString::fromUtf8(kind.Name), cell);
    button->setObjectName(QStringLiteral("Save%1_").arg(QString::fromUtf8(kind.Name)) + key);
    button->setToolTip(MotionText(kind.ToolTip));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, quantity, file = kind.File] { SaveChart(quantity, file); });
    plot.save[static_cast<std::size_t>(kind.File)] = button;
    bar->addWidget(button);
  }
  layout->addLayout(bar);
  connect(plot.view, &MotionChartView::PointerAt, this,
          [this, &plot](std::optional<double> theta) { PointerMoved(plot, theta); });
  return cell;
}

CrankDrive MotionWindow::Crank() const {
  return {.Rpm = NumberIn(*CrankRpm), .AngularAcceleration = NumberIn(*CrankAlpha2)};
}

std::optional<MotionSetup> MotionWindow::Setup() const {
  if (!run_) return std::nullopt;
  return MotionSetup{run_->Params, {run_->Model.BaseX.Value(), run_->Model.BaseY.Value()}, Crank()};
}

void MotionWindow::ShowRun(std::shared_ptr<const RunResult> run) {
  run_ = std::move(run);
  pending_ = true;
  RedrawWhenIdle();
}

void MotionWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RedrawWhenIdle();
}

void MotionWindow::ShowCrankSpeed() {
  CrankRadians->setText(QStringLiteral("= ") + QString::number(CrankRadiansPerSecond(Crank().Rpm), 'g', 6) +
                        QStringLiteral(" rad/s"));
}

void MotionWindow::RedrawWhenIdle() {
  if (!pending_ || !isVisible()) return;
  if (busy_ && busy_()) {
    // At once when the handler in progress has returned (a completed run
    // asks from within its Start), then every 50 ms: a run's end posts no
    // event of its own.
    later_.start(sender() == &later_ ? 50 : 0);
    return;
  }
  later_.stop();
  Redraw();
}

void MotionWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MotionWindow::Redraw() {
  pending_ = false;
  if (pages_->count() == 1) pages_->addWidget(MakePlots());
  pages_->setCurrentIndex(1);
  const std::optional<MotionSetup> setup = Setup();
  if (!setup) {
    Note->setText(MotionText(QT_TRANSLATE_NOOP("MotionWindow", "按主視窗的「開始」完成一次模擬後,這裡畫出它的運動。")));
    for (Plot& plot : plots_) {
      plot.samples.clear();
      plot.view->Chart().Clear();
      plot.readout->clear();
    }
    return;
  }
  Note->setText(MotionText(QT_TRANSLATE_NOOP(
      "MotionWindow", "最近一次完成的模擬的連桿,曲柄轉一圈;虛線:設定角 θ 與搖桿的極限位置。指標移到圖上即讀出其值。")));
  const std::vector<MotionSample> sweep = SweepMotion(*setup, PlotStep);
  const PlotMarks marks = MarksOf(run_->SetAngle, run_->Analysis);
  for (Plot& plot : plots_) {
    MotionChart& chart = plot.view->Chart();
    plot.samples = PlotSamples(chart.Quantity(), sweep, setup->Params);
    chart.Show(plot.samples, marks);
    // A pointer resting on the plot reads out the new value there.
    ShowPointer(plot, plot.pointer);
  }
}

void MotionWindow::PointerMoved(Plot& plot, std::optional<double> theta) {
  if (!(busy_ && busy_())) {
    plot.pointerPending.reset();
    ShowPointer(plot, theta);
    return;
  }
  plot.pointerPending = theta;
  if (!pointerLater_.isActive()) pointerLater_.start(50);
}

void MotionWindow::ShowPendingPointers() {
  for (Plot& plot : plots_) {
    if (!plot.pointerPending) continue;
    const std::optional<double> theta = *plot.pointerPending;
    plot.pointerPending.reset();
    ShowPointer(plot, theta);
  }
}

void MotionWindow::ShowPointer(Plot& plot, std::optional<double> theta) {
  plot.pointer = theta;
  MotionChart& chart = plot.view->Chart();
  const std::optional<MotionSetup> setup = Setup();
  if (!theta || !setup) {
    chart.MarkPointer(std::nullopt);
    plot.readout->clear();
    return;
  }
  // The angle as the read-out shows it, to a tenth of a degree, and the
  // value computed there.
  const double at = std::round(*theta * 10) / 10;
  const std::optional<double> value = PlotValue(chart.Quantity(), MotionAt(*setup, at), setup->Params);
  const QString angle = QStringLiteral("θ = %1°: ").arg(at, 0, 'f', 1);
  // During a run the dot waits for the plots: they may not show the crank
  // speed of the read-out yet, and the dot's repaint costs the most.
  const bool dot = !(busy_ && busy_());
  if (value) {
    chart.MarkPointer(dot ? std::optional(QPointF(at, *value)) : std::nullopt);
    plot.readout->setText(angle + PlotValueText(chart.Quantity(), *value));
  } else {
    chart.MarkPointer(std::nullopt);
    plot.readout->setText(angle + MotionText(QT_TRANSLATE_NOOP("MotionWindow", "連桿在此無法組裝或處於死點")));
  }
}

MotionWindow::Plot& MotionWindow::PlotFor(PlotQuantity quantity) { return plots_[static_cast<std::size_t>(quantity)]; }
const MotionWindow::Plot& MotionWindow::PlotFor(PlotQuantity quantity) const {
  return plots_[static_cast<std::size_t>(quantity)];
}

MotionChartView* MotionWindow::View(PlotQuantity quantity) const { return PlotFor(quantity).view; }
QLabel* MotionWindow::Readout(PlotQuantity quantity) const { return PlotFor(quantity).readout; }
QPushButton* MotionWindow::SaveButton(PlotQuantity quantity, ChartFile file) const {
  return PlotFor(quantity).save[static_cast<std::size_t>(file)];
}
const std::vector<PlotSample>& MotionWindow::Samples(PlotQuantity quantity) const { return PlotFor(quantity).samples; }

std::string MotionWindow::ChartBytes(PlotQuantity quantity, ChartFile file) {
  Plot& plot = PlotFor(quantity);
  MotionChart& chart = plot.view->Chart();
  if (file == ChartFile::Csv) return PlotCsvText(PlotOf(quantity).Key, plot.samples);
  chart.MarkPointer(std::nullopt);
  const QRect box(QPoint(0, 0), ChartFileSize);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (file == ChartFile::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(ChartFileSize);
    svg.setResolution(96);  // a pixel of CSS, so that a reader draws it at its size
    svg.setViewBox(box);
    svg.setTitle(PlotTitle(quantity));
    svg.setDescription(MotionText(QT_TRANSLATE_NOOP("MotionWindow", "曲柄轉一圈的運動")));
    QPainter painter(&svg);
    PaintChart(chart, painter, box, ChartFileSize);
  } else {
    QImage image(ChartFileSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      PaintChart(chart, painter, box, ChartFileSize);
    }
    image.save(&buffer, "PNG");
  }
  return bytes.toStdString();
}

void MotionWindow::SaveChart(PlotQuantity quantity, ChartFile file) {
  if (platform_.Ending() || (busy_ && busy_()) || View(quantity) == nullptr) return;
  const ChartFileKind& kind = KindOf(file);
  PlatformSaveDialogs dialogs(platform_, this);
  const std::string typed =
      dialogs.PromptFileName(SavePrompt, SaveTitle, std::string(PlotOf(quantity).Key) + kind.Extension);
  if (typed.empty() || platform_.Ending()) return;
  if (HasControlCharacter(typed)) {
    dialogs.ShowMessage(ControlCharacterMessage, NoticeTitle);
    return;
  }
  QString name = QString::fromStdString(typed);
  if (QFileInfo(name).suffix().isEmpty()) name += QString::fromUtf8(kind.Extension);
  const std::string fileName = name.toStdString();
  if (const auto failure = WriteSavedFile(fileName, ChartBytes(quantity, file))) {
    dialogs.ShowMessage(*failure, NoticeTitle);
    return;
  }
  dialogs.ShowMessage(std::string(SavedMessage(kind.Format)) + "\n" + AbsolutePath(name), WINDOW_TEXT("core", "存檔"));
}

}  // namespace fourbar

#include "moc_motion_window.cpp"
