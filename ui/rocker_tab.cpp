#include "ui/rocker_tab.h"

#include <QChart>
#include <QChartView>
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
#include <limits>

#include "kinematics/linkage_params.h"
#include "ui/synthesis_texts.h"

namespace fourbar {
namespace {

// The texts of the Design window, under one context; named with the
// namespace where they are used, so that lupdate finds the context without
// reading the headers.
struct RockerText {
  Q_DECLARE_TR_FUNCTIONS(DesignWindow)
};

// The inputs to start with: a swing and a ratio of the course's exercises,
// the default cap, and the 40° that the analysis caption asks of mu min.
constexpr char SwingStart[] = "80";
constexpr char RatioStart[] = "1.2";
constexpr char CapStart[] = "6";
constexpr char FloorStart[] = "40";

QLineSeries* DashedSeries(const QColor& colour) {
  auto* series = new QLineSeries;
  QPen pen(colour);
  pen.setWidthF(1.5);
  pen.setStyle(Qt::DashLine);
  series->setPen(pen);
  return series;
}

}  // namespace

RockerTab::RockerTab(const QString& linkD, QWidget* parent) : DesignTab(parent) {
  setObjectName(QStringLiteral("RockerTab"));
  auto* form = new QFormLayout;
  Swing = AddNumberField(*form, fourbar::RockerText::tr("搖桿擺角 ψ ="), QStringLiteral("°"),
                         fourbar::RockerText::tr("搖桿C在兩個極限位置之間擺動的角度，大於0°且小於180°。"),
                         QString::fromUtf8(SwingStart), "Swing");
  TimeRatio =
      AddNumberField(*form, fourbar::RockerText::tr("時間比 Q ="), QString(),
                     fourbar::RockerText::tr("急回比：曲柄在兩極限位置之間較長一段的轉角除以較短一段的轉角，至少為1。"),
                     QString::fromUtf8(RatioStart), "TimeRatio");
  LinkD = AddNumberField(
      *form, fourbar::RockerText::tr("固定桿 D ="), QString(),
      fourbar::RockerText::tr("固定桿D的長度，即設計的尺度：其餘三桿的長度與它成比例。預設為主視窗的D。"), linkD,
      "LinkD");
  MaxLinkRatio = AddNumberField(
      *form, fourbar::RockerText::tr("最長桿／曲柄 ≤"), QString(),
      fourbar::RockerText::tr("最長桿與曲柄A的長度比的上限。比值愈大傳動角愈好，但機構愈細長；預設為6。"),
      QString::fromUtf8(CapStart), "MaxLinkRatio");
  MinTransmission = AddNumberField(
      *form, fourbar::RockerText::tr("最小傳動角 ≥"), QStringLiteral("°"),
      fourbar::RockerText::tr(
          "希望最小傳動角至少達到的角度，0°到90°；空白表示不要求。達不到時仍列出最好的設計，並說明最多能達到多少。"),
      QString::fromUtf8(FloorStart), "MinTransmission");

  auto* chart = new QChart;
  chart->setTitle(fourbar::RockerText::tr("同擺角與時間比的各曲柄搖桿的最小傳動角"));
  chart->legend()->setAlignment(Qt::AlignBottom);
  PlusBranch = new QLineSeries;
  PlusBranch->setName(fourbar::RockerText::tr("分支 180°+α"));
  MinusBranch = new QLineSeries;
  MinusBranch->setName(fourbar::RockerText::tr("分支 180°−α"));
  Floor = DashedSeries(QColor(0xC0, 0x40, 0x00));
  Cap = DashedSeries(QColor(0x60, 0x60, 0x60));
  Chosen = new QScatterSeries;
  Chosen->setName(fourbar::RockerText::tr("設計"));
  Chosen->setMarkerSize(11);
  Chosen->setColor(QColor(0xD0, 0x00, 0x00));
  axisX_ = new QValueAxis;
  axisX_->setTitleText(fourbar::RockerText::tr("最長桿／曲柄"));
  axisY_ = new QValueAxis;
  axisY_->setTitleText(fourbar::RockerText::tr("最小傳動角 μ (°)"));
  axisY_->setRange(0, 90);
  axisY_->setTickCount(10);
  axisY_->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{PlusBranch, MinusBranch, Floor, Cap, Chosen}) {
    chart->addSeries(series);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
  }
  Chart = ChartView(
      chart,
      fourbar::RockerText::tr(
          "每條曲線是擺角與時間比都如所求的一族曲柄搖桿（兩個分支），橫軸為其最長桿與曲柄之比，縱軸為其最小傳動角。\n"
          "α = 180°(Q−1)/(Q+1) 是兩極限位置間曲柄的夾角；兩分支在搖桿由伸直的死點擺到折疊的死點時，曲柄分別轉 180°+α "
          "與 180°−α。\n"
          "紅點是所得的設計，虛線是下限與上限。"),
      "RockerChart");

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(Status);
  left->addWidget(Results, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addWidget(Chart, 1);
  Solve();
}

void RockerTab::Solve() {
  QLineEdit* fields[] = {Swing, TimeRatio, LinkD, MaxLinkRatio};
  const QString names[] = {fourbar::RockerText::tr("搖桿擺角ψ"), fourbar::RockerText::tr("時間比Q"),
                           fourbar::RockerText::tr("固定桿D"), fourbar::RockerText::tr("最長桿與曲柄之比的上限")};
  double values[4] = {};
  std::optional<QString> notNumber;
  for (int i = 0; i < 4; ++i) {
    const std::optional<double> value = WhollyNumber(fields[i]->text());
    if (!Marked(*fields[i], value.has_value()) && !notNumber) notNumber = names[i];
    values[i] = value.value_or(0);
  }
  std::optional<double> floor;
  if (!MinTransmission->text().trimmed().isEmpty()) {
    floor = WhollyNumber(MinTransmission->text());
    if (!Marked(*MinTransmission, floor.has_value()) && !notNumber) {
      notNumber = fourbar::RockerText::tr("最小傳動角的下限");
    }
  } else {
    Marked(*MinTransmission, true);
  }
  if (notNumber) {
    synthesis_.reset();
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{PlusBranch, MinusBranch, Floor, Cap, Chosen}) {
      series->clear();
    }
    ShowNothing(fourbar::RockerText::tr("%1不是數字。").arg(*notNumber));
    return;
  }
  const RockerRequest request{.Swing = values[0],
                              .TimeRatio = values[1],
                              .LinkD = values[2],
                              .MaxLinkRatio = values[3],
                              .MinTransmissionFloor = floor};
  synthesis_ = SynthesiseCrankRocker(request);
  ShowChart(request);
  if (synthesis_->Refusal) {
    ShowNothing(RockerRefusalText(*synthesis_->Refusal, request));
    return;
  }

  const RockerDesign& d = *synthesis_->Design;
  const RoundedLengths rounded = Rounded(d.Lengths, Decimals());
  const LinkLengths& r = rounded.Lengths;
  const std::optional<Refusal> check = OfferRounded(rounded);
  const LinkageAnalysis a = AnalyseLinkage(ParamsOf(r));
  auto orNone = [](const std::optional<double>& v, int places) {
    return v && std::isfinite(*v) ? QString::number(*v, 'f', places) : fourbar::RockerText::tr("不適用");
  };
  // A crank rounded to nothing has no ratios.
  const double none = std::numeric_limits<double>::quiet_NaN();
  const double roundedRatio = r.A > 0 ? std::max({r.A, r.B, r.C, r.D}) / r.A : none;
  const double roundedParameter = r.A > 0 ? r.B / r.A : none;
  const bool low = !synthesis_->FloorMet;
  const std::vector<ResultRow> rows = {
      {fourbar::RockerText::tr("固定桿 D"), LengthText(d.Lengths.D), rounded.Texts[0]},
      {fourbar::RockerText::tr("連桿 A（曲柄）"), LengthText(d.Lengths.A), rounded.Texts[1]},
      {fourbar::RockerText::tr("連桿 B（連結桿）"), LengthText(d.Lengths.B), rounded.Texts[2]},
      {fourbar::RockerText::tr("連桿 C（搖桿）"), LengthText(d.Lengths.C), rounded.Texts[3]},
      {fourbar::RockerText::tr("最小傳動角 μ"), AngleText(d.MuMin), AngleText(a.MinTransmission), low},
      {fourbar::RockerText::tr("最大傳動角 μ"), AngleText(d.MuMax), AngleText(a.MaxTransmission)},
      {fourbar::RockerText::tr("搖桿擺角 ψ"), QString::number(d.Swing, 'f', 3) + QStringLiteral("°"),
       orNone(a.Swing, 3) + (a.Swing ? QStringLiteral("°") : QString())},
      {fourbar::RockerText::tr("時間比 Q"), QString::number(d.TimeRatio, 'f', 4), orNone(a.TimeRatio, 4)},
      {fourbar::RockerText::tr("最長桿／曲柄"), QString::number(d.LinkRatio, 'f', 3), orNone(roundedRatio, 3)},
      {fourbar::RockerText::tr("參數 λ = B/A"), QString::number(d.Parameter, 'f', 4), orNone(roundedParameter, 4)},
      {fourbar::RockerText::tr("分支"), BranchText(d.Branch), QString()},
      {fourbar::RockerText::tr("葛拉索夫類型"), GrashofText(GrashofClass::CrankRocker), GrashofText(a.Grashof)},
      {fourbar::RockerText::tr("設計檢查"), CheckText(std::nullopt), CheckText(check), check.has_value()},
  };
  QStringList status;
  if (low) status << FloorNotMetText(*floor, d.MuMin.Angle);
  if (d.Capped) {
    status << fourbar::RockerText::tr("上限決定了設計：最長桿再長一些，最小傳動角還能更大。");
  } else if (!low) {
    status << fourbar::RockerText::tr("這是一族中最小傳動角最大的設計。");
  }
  if (check) status << fourbar::RockerText::tr("取位後的設計無法執行：%1").arg(CheckText(check));
  ShowResult(rows, status.join(QLatin1Char('\n')), low || check);
}

void RockerTab::ShowChart(const RockerRequest& request) {
  const double leastRatio = std::isfinite(request.Swing) && request.Swing > 0 && request.Swing < 180
                                ? 1 / std::sin(request.Swing / 2 / DegPerRad)
                                : 1;
  const double cap = std::isfinite(request.MaxLinkRatio) ? request.MaxLinkRatio : 6;
  double right = std::max({1.5 * cap, 2 * leastRatio, 2.0});
  if (synthesis_->Design) right = std::max(right, 1.2 * synthesis_->Design->LinkRatio);
  right = std::min(right, 1e6);
  QLineSeries* branches[] = {PlusBranch, MinusBranch};
  for (std::size_t b = 0; b < 2; ++b) {
    QList<QPointF> points;
    for (const FamilySample& sample : synthesis_->Branches[b].Samples) {
      if (sample.LinkRatio > right) break;
      points.append(QPointF(sample.LinkRatio, sample.MuMin));
    }
    branches[b]->replace(points);
  }
  Floor->clear();
  Floor->setVisible(request.MinTransmissionFloor.has_value());
  if (request.MinTransmissionFloor) {
    Floor->setName(fourbar::RockerText::tr("下限 %1°").arg(QString::number(*request.MinTransmissionFloor)));
    Floor->append(1, *request.MinTransmissionFloor);
    Floor->append(right, *request.MinTransmissionFloor);
  } else {
    Floor->setName(fourbar::RockerText::tr("下限"));
  }
  Cap->setName(fourbar::RockerText::tr("上限 %1").arg(QString::number(cap)));
  Cap->clear();
  Cap->append(cap, 0);
  Cap->append(cap, 90);
  Chosen->clear();
  if (synthesis_->Design) Chosen->append(synthesis_->Design->LinkRatio, synthesis_->Design->MuMin.Angle);
  axisX_->setRange(1, right);
}

}  // namespace fourbar

#include "moc_rocker_tab.cpp"
