#include "ui/function_tab.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/field_edit.h"
#include "ui/synthesis_texts.h"

namespace fourbar {
namespace {

// The texts of the Design window, under one context; named with the
// namespace where they are used, so that lupdate finds the context without
// reading the headers.
struct FunctionText {
  Q_DECLARE_TR_FUNCTIONS(DesignWindow)
};

// The textbook's logarithm generator to start with (Shigley and Uicker,
// Freudenstein's equation): y = log10(x) on [1, 2], the crank from 45° over
// 60°, the rocker from 135° over 90°.
constexpr char ExpressionStart[] = "log10(x)";
constexpr char FirstXStart[] = "1", LastXStart[] = "2";
constexpr char CrankStartStart[] = "45", CrankSpanStart[] = "60";
constexpr char RockerStartStart[] = "135", RockerSpanStart[] = "90";

QString Figure(double value, int places) {
  return std::isfinite(value) ? QString::number(value, 'f', places) : fourbar::FunctionText::tr("不適用");
}

// An axis from `low` to `high` widened to whole steps of 1, 2 or 5 times a
// power of ten, about five of them ("nice numbers for graph labels",
// Heckbert, Graphics Gems, 1990), set in one change of range: each change
// lays the chart's curves out again.
void SetNiceRange(QValueAxis& axis, double low, double high) {
  const double span = std::max(high - low, 1e-12);
  const double rough = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / power;
  const double step = (fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10) * power;
  const double first = std::floor(low / step) * step, last = std::ceil(high / step) * step;
  axis.setTickCount(static_cast<int>(std::lround((last - first) / step)) + 1);
  axis.setRange(first, last);
}

// A precision point at Chebyshev spacing as its field shows it: six figures.
QString PointText(double x) { return QString::number(x, 'g', 6); }

}  // namespace

FunctionTab::FunctionTab(const QString& linkD, QWidget* parent) : DesignTab(parent) {
  setObjectName(QStringLiteral("FunctionTab"));
  auto* form = new QFormLayout;

  Expression = new FieldEdit(QString::fromUtf8(ExpressionStart), this);
  Expression->setObjectName(QStringLiteral("Expression"));
  Expression->setToolTip(fourbar::FunctionText::tr(
      "要產生的函數 y = f(x)，以 x 寫成的式子，例如 log10(x)、x^2、sin(x)、sqrt(x)、exp(x)。\n"
      "ln 與 log 都是自然對數，^ 是乘冪，_pi 是圓周率，sin 等三角函數以弧度計。"));
  connect(Expression, &QLineEdit::textChanged, this, [this] { Solve(); });
  auto* expressionLabel = new QLabel(fourbar::FunctionText::tr("y = f(x) ="), this);
  expressionLabel->setToolTip(Expression->toolTip());
  expressionLabel->setBuddy(Expression);
  form->addRow(expressionLabel, Expression);

  const QString rangeTip = fourbar::FunctionText::tr("x 的範圍：曲柄由起始角轉到終了角時，x 由起點變到終點。");
  FirstX = NumberField(rangeTip, QString::fromUtf8(FirstXStart), "FirstX");
  LastX = NumberField(rangeTip, QString::fromUtf8(LastXStart), "LastX");
  auto* range = new QHBoxLayout;
  range->addWidget(FirstX, 1);
  auto* to = new QLabel(fourbar::FunctionText::tr("到"), this);
  to->setToolTip(rangeTip);
  range->addWidget(to);
  range->addWidget(LastX, 1);
  auto* rangeLabel = new QLabel(fourbar::FunctionText::tr("x 從"), this);
  rangeLabel->setToolTip(rangeTip);
  rangeLabel->setBuddy(FirstX);
  form->addRow(rangeLabel, range);

  CrankStart =
      AddNumberField(*form, fourbar::FunctionText::tr("曲柄起始角 ="), QStringLiteral("°"),
                     fourbar::FunctionText::tr("x 在起點時曲柄A的角度，在O2由O2→O4的方向逆時針量起，即主視窗的θ。"),
                     QString::fromUtf8(CrankStartStart), "CrankStart");
  CrankSpan = AddNumberField(*form, fourbar::FunctionText::tr("曲柄轉角範圍 ="), QStringLiteral("°"),
                             fourbar::FunctionText::tr("x 由起點變到終點時曲柄轉過的角度，逆時針為正。"),
                             QString::fromUtf8(CrankSpanStart), "CrankSpan");
  const QString rockerConvention = fourbar::FunctionText::tr(
      "搖桿角在O4由O4→O2的方向逆時針量起（Freudenstein 方程式的慣例）。主視窗的β則由D的方向量起並取在0°到180°之間，"
      "所以β顯示的是此角減180°後的值。");
  RockerStart =
      AddNumberField(*form, fourbar::FunctionText::tr("搖桿起始角 ="), QStringLiteral("°"),
                     fourbar::FunctionText::tr("y 為 f(起點) 時搖桿C的角度。") + QLatin1Char('\n') + rockerConvention,
                     QString::fromUtf8(RockerStartStart), "RockerStart");
  RockerSpan = AddNumberField(*form, fourbar::FunctionText::tr("搖桿擺角範圍 ="), QStringLiteral("°"),
                              fourbar::FunctionText::tr("y 由 f(起點) 變到 f(終點) 時搖桿轉過的角度，逆時針為正。"),
                              QString::fromUtf8(RockerSpanStart), "RockerSpan");
  auto* note = new QLabel(rockerConvention, this);
  note->setObjectName(QStringLiteral("RockerNote"));
  note->setWordWrap(true);
  note->setToolTip(rockerConvention);
  form->addRow(note);

  TypedPoints = new QCheckBox(fourbar::FunctionText::tr("自訂精確點"), this);
  TypedPoints->setObjectName(QStringLiteral("TypedPoints"));
  TypedPoints->setToolTip(fourbar::FunctionText::tr(
      "不勾選時，三個精確點取柴比雪夫間距，使範圍內的結構誤差較小；勾選後可自行輸入三個 x。"));
  auto* points = new QHBoxLayout;
  points->addWidget(TypedPoints);
  const char* pointNames[] = {"Point1", "Point2", "Point3"};
  for (std::size_t i = 0; i < 3; ++i) {
    Points[i] = NumberField(fourbar::FunctionText::tr("精確點 %1 的 x：連桿在此 x 必須正好產生 f(x)。").arg(i + 1),
                            QString(), pointNames[i]);
    Points[i]->setReadOnly(true);
    points->addWidget(Points[i], 1);
  }
  connect(TypedPoints, &QCheckBox::toggled, this, [this](bool typed) {
    for (QLineEdit* point : Points) point->setReadOnly(!typed);
    Solve();
  });
  form->addRow(points);
  LinkD = AddNumberField(
      *form, fourbar::FunctionText::tr("固定桿 D ="), QString(),
      fourbar::FunctionText::tr("固定桿D的長度，即設計的尺度：其餘三桿的長度與它成比例。預設為主視窗的D。"), linkD,
      "LinkD");

  auto* chart = new QChart;
  chart->setTitle(fourbar::FunctionText::tr("結構誤差：連桿的搖桿角減去所求的搖桿角"));
  chart->legend()->setAlignment(Qt::AlignBottom);
  FoundError = new QLineSeries;
  FoundError->setName(fourbar::FunctionText::tr("所得設計"));
  RoundedError = new QLineSeries;
  RoundedError->setName(fourbar::FunctionText::tr("取位後"));
  QPen dashed(QColor(0x60, 0x60, 0x60));
  dashed.setWidthF(1.5);
  dashed.setStyle(Qt::DashLine);
  RoundedError->setPen(dashed);
  PrecisionPoints = new QScatterSeries;
  PrecisionPoints->setName(fourbar::FunctionText::tr("精確點"));
  PrecisionPoints->setMarkerSize(9);
  LargestError = new QScatterSeries;
  LargestError->setName(fourbar::FunctionText::tr("最大誤差"));
  LargestError->setMarkerSize(11);
  LargestError->setColor(QColor(0xD0, 0x00, 0x00));
  axisX_ = new QValueAxis;
  axisX_->setTitleText(QStringLiteral("x"));
  axisY_ = new QValueAxis;
  axisY_->setTitleText(fourbar::FunctionText::tr("誤差 (°)"));
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  for (QAbstractSeries* series :
       std::initializer_list<QAbstractSeries*>{FoundError, RoundedError, PrecisionPoints, LargestError}) {
    chart->addSeries(series);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
  }
  Chart =
      ChartView(chart,
                fourbar::FunctionText::tr("在x的範圍內，程式的求解器給出的搖桿角與所求搖桿角之差；在三個精確點為0。\n"
                                          "虛線是長度取位後的設計的誤差。"),
                "FunctionChart");

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(Status);
  left->addWidget(Results, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addWidget(Chart, 1);
  Solve();
}

void FunctionTab::ClearChart() {
  for (QXYSeries* series : std::initializer_list<QXYSeries*>{FoundError, RoundedError, PrecisionPoints, LargestError}) {
    series->clear();
  }
}

void FunctionTab::Solve() {
  if (showingPoints_) return;
  QLineEdit* fields[] = {FirstX, LastX, CrankStart, CrankSpan, RockerStart, RockerSpan, LinkD};
  const QString names[] = {fourbar::FunctionText::tr("x 的起點"),   fourbar::FunctionText::tr("x 的終點"),
                           fourbar::FunctionText::tr("曲柄起始角"), fourbar::FunctionText::tr("曲柄轉角範圍"),
                           fourbar::FunctionText::tr("搖桿起始角"), fourbar::FunctionText::tr("搖桿擺角範圍"),
                           fourbar::FunctionText::tr("固定桿D")};
  double values[7] = {};
  std::optional<QString> notNumber;
  for (int i = 0; i < 7; ++i) {
    const std::optional<double> value = WhollyNumber(fields[i]->text());
    if (!Marked(*fields[i], value.has_value()) && !notNumber) notNumber = names[i];
    values[i] = value.value_or(0);
  }
  FunctionRequest request{.Expression = Expression->text().toStdString(),
                          .FirstX = values[0],
                          .LastX = values[1],
                          .CrankStart = values[2],
                          .CrankSpan = values[3],
                          .RockerStart = values[4],
                          .RockerSpan = values[5],
                          .LinkD = values[6]};
  if (TypedPoints->isChecked()) {
    std::array<double, 3> typed{};
    for (std::size_t i = 0; i < 3; ++i) {
      const std::optional<double> value = WhollyNumber(Points[i]->text());
      if (!Marked(*Points[i], value.has_value()) && !notNumber) {
        notNumber = fourbar::FunctionText::tr("精確點 %1").arg(i + 1);
      }
      typed[i] = value.value_or(0);
    }
    request.Points = typed;
  } else {
    // The Chebyshev points of the range, shown where they would be typed.
    const std::array<double, 3> chebyshev = ChebyshevPoints(request.FirstX, request.LastX);
    showingPoints_ = true;
    for (std::size_t i = 0; i < 3; ++i) {
      Marked(*Points[i], true);
      Points[i]->setText(notNumber ? QString() : PointText(chebyshev[i]));
    }
    showingPoints_ = false;
  }
  if (notNumber) {
    synthesis_.reset();
    ClearChart();
    ShowNothing(fourbar::FunctionText::tr("%1不是數字。").arg(*notNumber));
    return;
  }
  synthesis_ = SynthesiseFunctionGenerator(request);
  Marked(*Expression, !(synthesis_->Refusal && synthesis_->Refusal->Kind == FunctionRefusal::Expression));
  if (synthesis_->Refusal) {
    ClearChart();
    ShowNothing(FunctionRefusalText(*synthesis_->Refusal));
    return;
  }

  const FunctionDesign& d = *synthesis_->Design;
  const RoundedLengths rounded = Rounded(d.Lengths, Decimals());
  const LinkLengths& r = rounded.Lengths;
  const std::optional<Refusal> check = OfferRounded(rounded);
  const LengthsError errors = ErrorsOf(d, r);
  const GrashofClass roundedGrashof = ClassifyGrashof(r.A, r.B, r.C, r.D);
  const std::optional<Refusal> foundCheck = CheckDesign(d.Lengths.A, d.Lengths.B, d.Lengths.C, d.Lengths.D);
  const QString defects = DefectsText(d);

  std::vector<ResultRow> rows = {
      {fourbar::FunctionText::tr("固定桿 D"), LengthText(d.Lengths.D), rounded.Texts[0]},
      {fourbar::FunctionText::tr("連桿 A（曲柄）"), LengthText(d.Lengths.A), rounded.Texts[1]},
      {fourbar::FunctionText::tr("連桿 B（連結桿）"), LengthText(d.Lengths.B), rounded.Texts[2]},
      {fourbar::FunctionText::tr("連桿 C（搖桿）"), LengthText(d.Lengths.C), rounded.Texts[3]},
      {fourbar::FunctionText::tr("葛拉索夫類型"), GrashofText(d.Grashof), GrashofText(roundedGrashof)},
      {fourbar::FunctionText::tr("結構誤差（最大）"),
       fourbar::FunctionText::tr("%1° (x = %2)").arg(Figure(d.StructuralError, 4), Figure(d.StructuralErrorAt, 4)),
       fourbar::FunctionText::tr("%1° (x = %2)").arg(Figure(errors.Largest, 4), Figure(errors.LargestAt, 4))},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const PrecisionPoint& p = d.Points[i];
    rows.push_back({fourbar::FunctionText::tr("精確點 %1").arg(i + 1),
                    fourbar::FunctionText::tr("x = %1：θ = %2°，搖桿 %3°")
                        .arg(Figure(p.X, 4), Figure(p.Theta, 2), Figure(p.Beta, 2)),
                    fourbar::FunctionText::tr("誤差 %1°").arg(Figure(errors.AtPoints[i], 4)),
                    p.Mode != Assembly::Drawn});
  }
  QStringList named;
  if (d.BranchDefect) named << fourbar::FunctionText::tr("分支缺陷");
  if (d.CircuitDefect) named << fourbar::FunctionText::tr("迴路缺陷 (θ = %1°)").arg(Figure(d.DeadPoint.value_or(0), 2));
  rows.push_back({fourbar::FunctionText::tr("缺陷"),
                  named.isEmpty() ? fourbar::FunctionText::tr("無") : named.join(fourbar::FunctionText::tr("、")),
                  QString(), !named.isEmpty()});
  rows.push_back({fourbar::FunctionText::tr("設計檢查"), CheckText(foundCheck), CheckText(check), check.has_value()});

  QStringList status;
  if (!defects.isEmpty()) {
    status << defects;
  } else {
    status << fourbar::FunctionText::tr("連桿正好通過三個精確點；範圍內最大的結構誤差為 %1°，在 x = %2。")
                  .arg(Figure(d.StructuralError, 4), Figure(d.StructuralErrorAt, 4));
  }
  if (check) {
    status << fourbar::FunctionText::tr("此設計無法執行，開始會拒絕它：%1").arg(CheckText(check));
    if (d.Grashof != GrashofClass::CrankRocker) {
      status << fourbar::FunctionText::tr("函數產生器不一定是曲柄搖桿機構；本程式只執行曲柄能轉整圈的曲柄搖桿。");
    }
  }
  ShowChart(d, errors);
  ShowResult(rows, status.join(QLatin1Char('\n')), !defects.isEmpty() || check.has_value());
}

void FunctionTab::ShowChart(const FunctionDesign& design, const LengthsError& rounded) {
  // Every tenth sample of the sweep, and its last: the curves are smooth at
  // that spacing, and Qt Charts takes a few milliseconds for a thousand
  // points, which a keystroke should not wait for.
  constexpr std::size_t Spacing = 10;
  QList<QPointF> found, roundedPoints;
  double low = 0, high = 0;
  for (std::size_t k = 0; k < design.Sweep.size(); ++k) {
    if (k % Spacing != 0 && k + 1 != design.Sweep.size()) continue;
    const ErrorSample& s = design.Sweep[k];
    if (std::isfinite(s.Error)) {
      found.append(QPointF(s.X, s.Error));
      low = std::min(low, s.Error);
      high = std::max(high, s.Error);
    }
    if (std::isfinite(rounded.Sweep[k])) {
      roundedPoints.append(QPointF(s.X, rounded.Sweep[k]));
      low = std::min(low, rounded.Sweep[k]);
      high = std::max(high, rounded.Sweep[k]);
    }
  }
  FoundError->replace(found);
  RoundedError->replace(roundedPoints);
  QList<QPointF> points;
  for (const PrecisionPoint& p : design.Points) points.append(QPointF(p.X, p.Error));
  PrecisionPoints->replace(points);
  LargestError->clear();
  if (std::isfinite(design.StructuralError)) {
    const auto at = std::min_element(design.Sweep.begin(), design.Sweep.end(), [&](const auto& a, const auto& b) {
      return std::fabs(a.X - design.StructuralErrorAt) < std::fabs(b.X - design.StructuralErrorAt);
    });
    const double sign = at != design.Sweep.end() && at->Error < 0 ? -1 : 1;
    LargestError->append(design.StructuralErrorAt, sign * design.StructuralError);
  }
  const double first = design.Sweep.front().X, last = design.Sweep.back().X;
  axisX_->setRange(std::min(first, last), std::max(first, last));
  SetNiceRange(*axisY_, low, high);
}

}  // namespace fourbar

#include "moc_function_tab.cpp"
