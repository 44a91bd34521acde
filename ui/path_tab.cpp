#include "ui/path_tab.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>
#include <string>

#include "display/canvas.h"
#include "display/platform.h"
#include "display/shown_text.h"
#include "kinematics/linkage_params.h"
#include "kinematics/number_reading.h"
#include "kinematics/single_precision.h"
#include "synthesis/path_check.h"
#include "ui/save_command.h"
#include "ui/target_marks.h"

namespace fourbar {
namespace {

// The texts of the Design window, under one context; named with the
// namespace where they are used, so that lupdate finds the context without
// reading the headers.
struct PathText {
  Q_DECLARE_TR_FUNCTIONS(DesignWindow)
};

constexpr char SecondsStart[] = "10";
constexpr char SeedStart[] = "1";
constexpr double MostSeconds = 3600;
constexpr int ProgressSteps = 1000;

// A coordinate of the table as the CSV reader reads it, once the reader has
// taken the table: C's form, a '+' allowed, too small for a double as 0.
double CoordinateOf(const QString& text) {
  std::string number = text.trimmed().toStdString();
  if (number.starts_with('+')) number.erase(0, 1);
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  return value;
}

// A coordinate as the table shows it: the shortest text of the double.
QString CoordinateText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QString ErrorText(double error, double relative) {
  return fourbar::PathText::tr("%1（對角線的 %2%）").arg(QString::number(error, 'f', 3), QString::number(relative, 'f', 3));
}

QString EndText(const PathSynthesisResult& r) {
  const QString seconds = QString::number(r.Seconds, 'f', 2);
  switch (r.End) {
    case PathSearchEnd::Converged:
      return fourbar::PathText::tr("搜尋收斂：第 %1 輪的連桿機構幾乎通過每一點（%2 秒，種子 %3）。")
          .arg(r.RunsDone)
          .arg(seconds)
          .arg(r.Seed);
    case PathSearchEnd::BudgetSpent:
      return fourbar::PathText::tr("搜尋完 %1 輪，所示為其中最好的連桿機構（%2 秒，種子 %3）。")
          .arg(r.RunsDone)
          .arg(seconds)
          .arg(r.Seed);
    case PathSearchEnd::TimeLimit:
      return fourbar::PathText::tr("時間到：所示為 %1 輪中最好的連桿機構（%2 秒，種子 %3）；時間再長一些，可能更好。")
          .arg(r.RunsDone)
          .arg(seconds)
          .arg(r.Seed);
    case PathSearchEnd::Cancelled:
      break;
  }
  return fourbar::PathText::tr("已取消：所示為到此為止最好的連桿機構（%1 輪，%2 秒，種子 %3）。")
      .arg(r.RunsDone)
      .arg(seconds)
      .arg(r.Seed);
}

QString CheckFailureText(const PathLinkage& linkage, LinkageCheckFailure failure) {
  switch (failure) {
    case LinkageCheckFailure::DesignCheck:
      if (const auto refusal = CheckDesign(linkage.LinkA, linkage.LinkB, linkage.LinkC, linkage.LinkD)) {
        return ShownMessage(RefusalMessage(*refusal));
      }
      return fourbar::PathText::tr("曲柄不能轉整圈");
    case LinkageCheckFailure::DoesNotClose:
      return fourbar::PathText::tr("有些曲柄角下連桿接不起來");
    case LinkageCheckFailure::NotFinite:
      break;
  }
  return fourbar::PathText::tr("有些曲柄角下的位置不是有限的數字");
}

}  // namespace

PathTab::PathTab(Canvas& canvas, Platform& platform, QWidget* parent)
    : DesignTab(parent), canvas_(canvas), platform_(platform) {
  setObjectName(QStringLiteral("PathTab"));
  PointTable = new QTableWidget(0, 2, this);
  PointTable->setObjectName(QStringLiteral("PointTable"));
  PointTable->setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y")});
  PointTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  PointTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  PointTable->verticalHeader()->setDefaultSectionSize(PointTable->fontMetrics().height() + 6);
  PointTable->setToolTip(fourbar::PathText::tr(
      "曲線要通過的點，畫布的座標（y 向上），5 到 100 個，順序不拘。可直接修改表中的數字。"));
  connect(PointTable, &QTableWidget::itemChanged, this, &PathTab::TableChanged);

  auto button = [this](const QString& text, const QString& tip, const char* name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  Paste = button(fourbar::PathText::tr("貼上"), fourbar::PathText::tr("以剪貼簿的文字取代表中的點：每行一點 x,y，可有標題行與 # 註解。"),
                 "Paste");
  OpenFile = button(fourbar::PathText::tr("開啟CSV…"),
                    fourbar::PathText::tr("以CSV檔的點取代表中的點：每行一點 x,y，可有標題行與 # 註解。"), "OpenFile");
  Pick = button(fourbar::PathText::tr("在畫布上點選"),
                fourbar::PathText::tr("按下時，在主視窗的畫布上按左鍵即加入一點，基點不會移動；再按一次結束點選。"), "Pick");
  Pick->setCheckable(true);
  Clear = button(fourbar::PathText::tr("清除"), fourbar::PathText::tr("刪除表中所有的點。"), "Clear");
  connect(Paste, &QPushButton::clicked, this, &PathTab::Paste_Click);
  connect(OpenFile, &QPushButton::clicked, this, &PathTab::Open_Click);
  connect(Clear, &QPushButton::clicked, this, [this] { SetPoints({}); });

  Closed = new QCheckBox(fourbar::PathText::tr("封閉路徑（曲柄轉一整圈）"), this);
  Closed->setObjectName(QStringLiteral("Closed"));
  Closed->setChecked(true);
  Closed->setToolTip(
      fourbar::PathText::tr("勾選：點分布在曲柄轉一整圈的整條耦點曲線上。不勾選：點只在曲線的一段上（開放路徑）。"));
  auto* form = new QFormLayout;
  form->addRow(Closed);
  Seconds = NumberField(fourbar::PathText::tr("搜尋的時間上限，秒；預設為10。收斂時會提早結束。"),
                        QString::fromUtf8(SecondsStart), "Seconds");
  Seed = NumberField(fourbar::PathText::tr("亂數種子，0以上的整數：相同的點與種子得到相同的連桿機構。"),
                     QString::fromUtf8(SeedStart), "Seed");
  // The fields are read when Solve is pressed, not solved as they change.
  for (QLineEdit* field : {Seconds, Seed}) {
    disconnect(field, &QLineEdit::textChanged, this, nullptr);
    connect(field, &QLineEdit::textChanged, this, &PathTab::UpdateButtons);
  }
  auto* secondsLabel = new QLabel(fourbar::PathText::tr("時間上限（秒）"), this);
  secondsLabel->setBuddy(Seconds);
  secondsLabel->setToolTip(Seconds->toolTip());
  auto* seedLabel = new QLabel(fourbar::PathText::tr("亂數種子"), this);
  seedLabel->setBuddy(Seed);
  seedLabel->setToolTip(Seed->toolTip());
  form->addRow(secondsLabel, Seconds);
  form->addRow(seedLabel, Seed);

  SolveButton = button(fourbar::PathText::tr("求解"),
                       fourbar::PathText::tr("搜尋九個輸入（基點、δ、D、A、B、C、E、α），使E桿端點的曲線通過表中的點。"),
                       "SolveButton");
  Cancel = button(fourbar::PathText::tr("取消"), fourbar::PathText::tr("停止搜尋，立即得到到此為止最好的連桿機構。"), "Cancel");
  connect(SolveButton, &QPushButton::clicked, this, &PathTab::Solve_Click);
  connect(Cancel, &QPushButton::clicked, this, &PathTab::Cancel_Click);
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, ProgressSteps);
  Progress->setValue(0);
  Progress->setToolTip(fourbar::PathText::tr("搜尋的進度：已做的輪數或已用的時間，取其較多者。"));
  Best = new QLabel(this);
  Best->setObjectName(QStringLiteral("Best"));
  Best->setTextFormat(Qt::PlainText);
  Best->setToolTip(fourbar::PathText::tr("到目前為止最好的連桿機構，點到曲線的最大距離。"));

  auto* pointButtons = new QHBoxLayout;
  for (QPushButton* b : {Paste, OpenFile, Pick, Clear}) pointButtons->addWidget(b);
  auto* solveButtons = new QHBoxLayout;
  solveButtons->addWidget(SolveButton);
  solveButtons->addWidget(Cancel);
  solveButtons->addWidget(Progress, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(PointTable, 1);
  left->addLayout(pointButtons);
  left->addLayout(form);
  left->addLayout(solveButtons);
  left->addWidget(Best);
  auto* right = new QVBoxLayout;
  right->addWidget(Status);
  right->addWidget(Results, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 2);
  layout->addLayout(right, 3);

  Marks = new TargetMarks(canvas);
  canvas.installEventFilter(this);
  TableChanged();
}

PathTab::~PathTab() {
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
  delete Marks.data();
}

void PathTab::SetPoints(const std::vector<TargetPoint>& points) {
  {
    const QSignalBlocker blocker(PointTable);
    PointTable->setRowCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
      PointTable->setItem(static_cast<int>(i), 0, new QTableWidgetItem(CoordinateText(points[i].X)));
      PointTable->setItem(static_cast<int>(i), 1, new QTableWidgetItem(CoordinateText(points[i].Y)));
    }
  }
  TableChanged();
  if (!points.empty()) PointTable->scrollToBottom();
}

// The rows are read as the lines of a CSV file after a header line, so
// that a failure names its row as the reader names a line.
void PathTab::TableChanged() {
  std::string text = "x,y\n";
  for (int row = 0; row < PointTable->rowCount(); ++row) {
    const QTableWidgetItem* x = PointTable->item(row, 0);
    const QTableWidgetItem* y = PointTable->item(row, 1);
    text += (x ? x->text() : QString()).toStdString() + "," + (y ? y->text() : QString()).toStdString() + "\n";
  }
  TargetReading reading = ReadTargetText(text);
  pointsError_ = reading.Error;
  if (pointsError_ && pointsError_->Line > 0) --pointsError_->Line;
  points_.clear();
  const bool allNumbers = !pointsError_ || pointsError_->Failure == TargetFailure::TooFewPoints ||
                          pointsError_->Failure == TargetFailure::AllPointsCoincide;
  if (allNumbers) {
    for (int row = 0; row < PointTable->rowCount(); ++row) {
      points_.push_back({CoordinateOf(PointTable->item(row, 0)->text()), CoordinateOf(PointTable->item(row, 1)->text())});
    }
  }
  if (Marks) Marks->SetPoints(points_);
  ShowPointsState();
  UpdateButtons();
}

void PathTab::ShowPointsState() {
  if (searching_) return;
  if (result_) {
    Solve();
    return;
  }
  if (pointsError_) {
    ShowNothing(ShownMessage(TargetErrorMessage(*pointsError_, TargetSource::Table)));
  } else {
    ShowNothing(fourbar::PathText::tr("%1 個點：按「求解」搜尋通過它們的連桿機構。").arg(points_.size()));
    Status->setStyleSheet(QString());
  }
}

bool PathTab::TakeText(const std::string& text, TargetSource source, const std::string& fileName) {
  const TargetReading reading = ReadTargetText(text);
  if (reading.Error) {
    platform_.ShowMessage(window(), ShownMessage(TargetErrorMessage(*reading.Error, source, fileName)),
                          ShownText(NoticeTitle), MessageIcon::Stop);
    return false;
  }
  SetPoints(reading.Points);
  return true;
}

void PathTab::Paste_Click() {
  if (platform_.Ending()) return;
  TakeText(QGuiApplication::clipboard()->text().toStdString(), TargetSource::Clipboard, {});
}

void PathTab::Open_Click() {
  if (platform_.Ending()) return;
  const QString path = platform_.OpenFileName(window(), fourbar::PathText::tr("開啟點的CSV檔"),
                                              fourbar::PathText::tr("CSV 檔 (*.csv *.txt);;所有檔案 (*)"));
  if (path.isEmpty()) return;
  const TargetReading reading = ReadTargetFile(QFile::encodeName(path).toStdString());
  if (reading.Error) {
    platform_.ShowMessage(window(),
                          ShownMessage(TargetErrorMessage(*reading.Error, TargetSource::File, path.toStdString())),
                          ShownText(NoticeTitle), MessageIcon::Stop);
    return;
  }
  SetPoints(reading.Points);
}

void PathTab::UpdateButtons() {
  const std::optional<double> seconds = WhollyNumber(Seconds->text());
  bool seedOk = false;
  Seed->text().trimmed().toULongLong(&seedOk);
  Marked(*Seconds, seconds && *seconds > 0 && *seconds <= MostSeconds);
  Marked(*Seed, seedOk);
  const bool ready = !pointsError_ && seconds && *seconds > 0 && *seconds <= MostSeconds && seedOk;
  SolveButton->setEnabled(ready && !searching_);
  Cancel->setEnabled(searching_);
  for (QWidget* w : std::initializer_list<QWidget*>{PointTable, Paste, OpenFile, Clear, Closed, Seconds, Seed}) {
    w->setEnabled(!searching_);
  }
}

void PathTab::Solve_Click() {
  if (searching_ || pointsError_ || !SolveButton->isEnabled()) return;
  PathSynthesisRequest request;
  request.Targets = points_;
  request.Closed = Closed->isChecked();
  request.TimeLimitSeconds = WhollyNumber(Seconds->text()).value_or(10);
  request.Seed = Seed->text().trimmed().toULongLong();
  searching_ = true;
  result_.reset();
  inputs_.reset();
  OfferNothing();
  Progress->setValue(0);
  Best->setText(fourbar::PathText::tr("搜尋中…"));
  ShowResult({}, fourbar::PathText::tr("搜尋中：%1 個點，時間上限 %2 秒。").arg(points_.size()).arg(request.TimeLimitSeconds),
             false);
  UpdateButtons();
  // The progress and the result come back to this thread as queued calls;
  // the destructor waits for the worker, so none outlives the tab.
  worker_ = std::jthread([this, request](std::stop_token stop) {
    const PathSynthesisOutcome outcome = SynthesizePath(request, stop, [this](const PathSynthesisProgress& p) {
      QMetaObject::invokeMethod(this, [this, p] { ShowProgress(p); }, Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(
        this, [this, outcome, targets = request.Targets] { Finished(outcome, targets); }, Qt::QueuedConnection);
  });
}

void PathTab::Cancel_Click() {
  if (searching_) worker_.request_stop();
}

void PathTab::ShowProgress(const PathSynthesisProgress& progress) {
  if (!searching_) return;
  Progress->setValue(static_cast<int>(std::lround(std::clamp(progress.Fraction, 0.0, 1.0) * ProgressSteps)));
  Best->setText(fourbar::PathText::tr("目前最好：最大誤差 %1，%2 輪，%3 秒")
                    .arg(ErrorText(progress.BestMaxError, progress.BestRelativeError))
                    .arg(progress.RunsDone)
                    .arg(QString::number(progress.Seconds, 'f', 1)));
}

void PathTab::Finished(const PathSynthesisOutcome& outcome, const std::vector<TargetPoint>& targets) {
  if (worker_.joinable()) worker_.join();
  searching_ = false;
  result_ = outcome.Result;
  resultTargets_ = targets;
  Progress->setValue(ProgressSteps);
  if (result_) {
    Best->setText(fourbar::PathText::tr("最大誤差 %1").arg(ErrorText(result_->MaxError, result_->RelativeError)));
  } else {
    Best->clear();
  }
  UpdateButtons();
  if (outcome.InputError) {
    ShowNothing(ShownMessage(TargetErrorMessage(*outcome.InputError, TargetSource::Table)));
  } else if (!result_) {
    ShowNothing(fourbar::PathText::tr("找不到曲柄能轉整圈的連桿機構。"));
  } else {
    Solve();
  }
  emit SearchEnded();
}

void PathTab::Solve() {
  if (searching_) return;
  if (!result_) {
    inputs_.reset();
    ShowPointsState();
    return;
  }
  const PathLinkage& f = result_->Linkage;
  const double found[] = {f.BaseX, f.BaseY, f.DeltaDegrees, f.LinkD, f.LinkA, f.LinkB, f.LinkC, f.LinkE, f.AlphaDegrees};
  QString texts[9];
  double values[9];
  for (int i = 0; i < 9; ++i) {
    texts[i] = RoundedText(found[i], Decimals());
    values[i] = ReadNumber(texts[i].toStdString());
  }
  // The linkage as Apply leaves it: the base as a click holds it, the
  // fields as a Start reads them.
  const PathLinkage r{ToSingle(values[0]), ToSingle(values[1]), values[2], values[3], values[4],
                      values[5],           values[6],           values[7], values[8]};
  const LinkageCheck check = CheckPathLinkage(r, resultTargets_);
  if (check.Failure) {
    inputs_.reset();
    OfferNothing();
  } else {
    inputs_ = PathInputs{{texts[3], texts[4], texts[5], texts[6], texts[7], texts[2], texts[8]}, r.BaseX, r.BaseY};
    Offer({texts[3], texts[4], texts[5], texts[6]});
  }
  const QString degree = QStringLiteral("°");
  auto angle = [&](double v) { return LengthText(v) + degree; };
  auto errorRow = [&](const QString& name, double foundError, double roundedError, const QString& unit) {
    return ResultRow{name, QString::number(foundError, 'f', 3) + unit,
                     check.Failure ? fourbar::PathText::tr("不適用") : QString::number(roundedError, 'f', 3) + unit};
  };
  const std::vector<ResultRow> rows = {
      {fourbar::PathText::tr("基點 O2 的 X"), LengthText(f.BaseX), texts[0]},
      {fourbar::PathText::tr("基點 O2 的 Y"), LengthText(f.BaseY), texts[1]},
      {fourbar::PathText::tr("角度 δ"), angle(f.DeltaDegrees), texts[2] + degree},
      {fourbar::PathText::tr("固定桿 D"), LengthText(f.LinkD), texts[3]},
      {fourbar::PathText::tr("連桿 A（曲柄）"), LengthText(f.LinkA), texts[4]},
      {fourbar::PathText::tr("連桿 B（連結桿）"), LengthText(f.LinkB), texts[5]},
      {fourbar::PathText::tr("連桿 C（搖桿）"), LengthText(f.LinkC), texts[6]},
      {fourbar::PathText::tr("連桿 E"), LengthText(f.LinkE), texts[7]},
      {fourbar::PathText::tr("角度 α"), angle(f.AlphaDegrees), texts[8] + degree},
      errorRow(fourbar::PathText::tr("最大誤差"), result_->MaxError, check.Fit.MaxError, QString()),
      errorRow(fourbar::PathText::tr("平均誤差"), result_->MeanError, check.Fit.MeanError, QString()),
      errorRow(fourbar::PathText::tr("最大誤差／對角線"), result_->RelativeError, check.Fit.RelativeError, QStringLiteral("%")),
      {fourbar::PathText::tr("檢查"), fourbar::PathText::tr("通過"),
       check.Failure ? CheckFailureText(r, *check.Failure) : fourbar::PathText::tr("通過"), check.Failure.has_value()},
  };
  QString status = EndText(*result_);
  if (check.Failure) status += QLatin1Char('\n') + fourbar::PathText::tr("取位後的連桿機構無法執行：請多取幾位。");
  ShowResult(rows, status, check.Failure.has_value());
}

// While Pick is down, a left press on the canvas adds a point there and
// goes no further: the base pivot stays, the drawing is untouched.
bool PathTab::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (watched == &canvas_ && press && Pick->isChecked() && !searching_) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      if (event->type() == QEvent::MouseButtonPress && canvas_.contentsRect().contains(mouse->position().toPoint())) {
        // The point as a click holds it: 32-bit floats.
        const QPointF point = canvas_.PointOf(mouse->position() - QPointF(canvas_.contentsRect().topLeft()));
        {
          const QSignalBlocker blocker(PointTable);
          const int row = PointTable->rowCount();
          PointTable->insertRow(row);
          PointTable->setItem(row, 0, new QTableWidgetItem(CoordinateText(static_cast<float>(point.x()))));
          PointTable->setItem(row, 1, new QTableWidgetItem(CoordinateText(static_cast<float>(point.y()))));
        }
        TableChanged();
        PointTable->scrollToBottom();
      }
      return true;
    }
  }
  return DesignTab::eventFilter(watched, event);
}

}  // namespace fourbar

#include "moc_path_tab.cpp"
