#include "ui/report_pages.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QTimeZone>
#include <cmath>
#include <vector>

#include "display/analysis_caption.h"
#include "display/shown_text.h"
#include "kinematics/design_fields.h"
#include "ui/control_table.h"
#include "ui/report_drawing.h"
#include "ui/synthesis_texts.h"

namespace fourbar {
namespace {

// The report's words, in the window's language.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(Report)
};

QString Figure(double value) { return ReportFigure(value); }

bool Given(const std::optional<double>& value) { return value && std::isfinite(*value); }
bool Given(const std::optional<AngleAt>& at) { return at && std::isfinite(at->Angle) && std::isfinite(at->Theta); }

QString AngleWithTheta(const AngleAt& at) {
  return Words::tr("%1° (θ = %2°)").arg(Figure(at.Angle), Figure(at.Theta));
}

QString OrDash(const std::string& text) { return text.empty() ? ReportDash() : QString::fromStdString(text); }

// A smallest transmission angle below the floor of the canvas's caption is
// marked in this dark orange, which prints.
const QColor LowInk(0xB3, 0x59, 0x00);
const QColor RefusedInk(0xA0, 0x00, 0x00);

}  // namespace

ReportTexts ReportTextsOf(const Design& inputs, const ReadoutTexts& readouts, const LinkageAnalysis& analysis,
                          std::string fileName, const std::optional<Refusal>& refused) {
  return {.Inputs = inputs,
          .Readouts = readouts,
          .Analysis = analysis,
          .Header = {.Assignment = inputs.Assignment.Name(),
                     .Student = inputs.Assignment.Student(),
                     .FileName = std::move(fileName),
                     .Date = ReportDate()},
          .Refused = refused,
          .Targets = CheckTargets(TargetsOf(inputs.Assignment), analysis)};
}

QString ReportDash() { return QStringLiteral("—"); }

QString ReportFigure(double value) {
  QString text = QString::number(value, 'f', 2);
  if (text == QStringLiteral("-0.00")) text.remove(0, 1);
  return text;
}

std::string ReportDate() {
  const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
  bool read = false;
  const qint64 seconds = epoch.toLongLong(&read);
  const QDate date = read ? QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date() : QDate::currentDate();
  return date.toString(Qt::ISODate).toStdString();
}

// The page from the top: the title (26 pt), the header's two rows, the
// drawing's box, its legend, the tables.
QRectF ReportDrawingBox(const QRectF& page, double dot) {
  return {page.left(), page.top() + 84 * dot, page.width(), 300 * dot};
}

QString CaptionOf(const FieldDescription& field) { return QCoreApplication::translate("Form1", field.Caption); }

void DrawPageTitle(QPainter& painter, const QRectF& page, double dot, const QString& kind) {
  const QRectF box(page.left(), page.top(), page.width(), 24 * dot);
  painter.setPen(Qt::black);
  painter.setFont(ReportFont(16, true));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("Form1", WindowTitleText));
  painter.setFont(ReportFont(11));
  painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, kind);
}

namespace {

// The header's two rows at a fixed height: a text too long for its cell is
// cut with an ellipsis, so that the drawing's box stays in its place.
void DrawHeader(QPainter& painter, const QRectF& page, double dot, const ReportHeader& header) {
  const std::vector<ReportColumn> columns{{0.12}, {0.43}, {0.1}, {0.35}};
  const QFontMetricsF metrics(ReportFont(9), painter.device());
  const auto cut = [&](const QString& text, double share) {
    return metrics.elidedText(text, Qt::ElideRight, page.width() * share - 6 * dot);
  };
  const std::vector<ReportRow> rows{
      {{Words::tr("作業"), Qt::black, true}, {cut(OrDash(header.Assignment), 0.43)},
       {Words::tr("日期"), Qt::black, true}, {cut(OrDash(header.Date), 0.35)}},
      {{Words::tr("學生"), Qt::black, true}, {cut(OrDash(header.Student), 0.43)},
       {Words::tr("檔案"), Qt::black, true}, {cut(OrDash(header.FileName), 0.35)}}};
  DrawReportTable(painter, page.left(), page.right(), page.top() + 32 * dot, columns, rows, false, dot);
}

// What each line of the drawing is, under its box.
void DrawLegend(QPainter& painter, const QRectF& box, double dot) {
  const struct Item {
    QColor Ink;
    double Width;
    QString Text;
  } items[] = {{PrintColour(DrawingColour::Green), 1.2, Words::tr("P1 軌跡")},
               {PrintColour(DrawingColour::Cyan), 1.2, Words::tr("P2 軌跡")},
               {PrintColour(DrawingColour::Yellow), 1.2, Words::tr("P3 軌跡（E桿端點）")},
               {QColor::fromRgb(LimitPositionColour), 0.6, Words::tr("搖桿極限位置")}};
  painter.save();
  painter.setFont(ReportFont(8.5));
  const QFontMetricsF metrics(painter.font(), painter.device());
  double x = box.left();
  const double y = box.bottom() + 11 * dot;
  for (const Item& item : items) {
    painter.setPen(QPen(item.Ink, item.Width * dot, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, y), QPointF(x + 18 * dot, y));
    x += 22 * dot;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, y - 7 * dot, 200 * dot, 14 * dot), Qt::AlignLeft | Qt::AlignVCenter, item.Text);
    x += metrics.horizontalAdvance(item.Text) + 16 * dot;
  }
  painter.restore();
}

// A caption of the field table in the window's language.

std::vector<ReportRow> InputRows(const ReportTexts& texts) {
  std::vector<ReportRow> rows{{{Words::tr("輸入")}, {Words::tr("值")}}};
  for (std::size_t i = 0; i < InputFieldCount; ++i) {
    rows.push_back({{CaptionOf(DesignFields[i])}, {QString::fromStdString(*TextOf(texts.Inputs, DesignFields[i]))}});
  }
  const std::string* readouts[] = {&texts.Readouts.X, &texts.Readouts.Y, &texts.Readouts.Beta};
  for (std::size_t i = 0; i < std::size(readouts); ++i) {
    const QString value = readouts[i]->empty() ? ReportDash() : ShownText(*readouts[i]);
    rows.push_back({{CaptionOf(*FieldByControl("Text" + std::to_string(12 + i)))}, {value}});
  }
  return rows;
}

std::vector<ReportRow> AnalysisRows(const ReportTexts& texts) {
  const LinkageAnalysis& a = texts.Analysis;
  const QString notApplicable = Words::tr("不適用");
  std::vector<ReportRow> rows{{{Words::tr("分析")}, {Words::tr("結果")}}};
  rows.push_back({{Words::tr("葛拉索夫分類")}, {GrashofText(a.Grashof)}});
  if (Given(a.MinTransmission)) {
    // Judged by the figure as shown, as the canvas's caption judges it.
    const bool low = Figure(a.MinTransmission->Angle).toDouble() < LowTransmissionDegrees;
    rows.push_back({{Words::tr("最小傳動角 μ")},
                    {AngleWithTheta(*a.MinTransmission) + (low ? Words::tr(" 偏低") : QString()),
                     low ? LowInk : QColor(Qt::black)}});
  } else {
    rows.push_back({{Words::tr("最小傳動角 μ")}, {notApplicable}});
  }
  rows.push_back({{Words::tr("最大傳動角 μ")},
                  {Given(a.MaxTransmission) ? AngleWithTheta(*a.MaxTransmission) : notApplicable}});
  rows.push_back({{Words::tr("搖桿極限位置 β（小）")}, {Given(a.RockerMin) ? AngleWithTheta(*a.RockerMin) : notApplicable}});
  rows.push_back({{Words::tr("搖桿極限位置 β（大）")}, {Given(a.RockerMax) ? AngleWithTheta(*a.RockerMax) : notApplicable}});
  rows.push_back({{Words::tr("搖桿擺角")},
                  {Given(a.Swing) && Given(a.RockerMin) && Given(a.RockerMax)
                       ? Words::tr("%1° (%2° 至 %3°)").arg(Figure(*a.Swing), Figure(a.RockerMin->Angle),
                                                          Figure(a.RockerMax->Angle))
                       : notApplicable}});
  rows.push_back({{Words::tr("時間比")}, {Given(a.TimeRatio) ? Figure(*a.TimeRatio) : notApplicable}});
  if (texts.Refused) {
    rows.push_back({{Words::tr("設計檢查")},
                    {Words::tr("未通過：%1").arg(ShownMessage(RefusalMessage(*texts.Refused))), RefusedInk}});
  } else {
    rows.push_back({{Words::tr("設計檢查")}, {Words::tr("通過")}});
  }
  return rows;
}

QString TargetText(TargetKind kind) {
  switch (kind) {
    case TargetKind::Swing:
      return Words::tr("搖桿擺角");
    case TargetKind::TimeRatio:
      return Words::tr("時間比");
    case TargetKind::MinTransmission:
      break;
  }
  return Words::tr("最小傳動角 μ");
}

// A target's figure: angles to hundredths of a degree, the time ratio to
// thousandths (its tolerances are hundredths).
QString TargetFigure(TargetKind kind, double value) {
  return kind == TargetKind::TimeRatio ? QString::number(value, 'f', 3) : Figure(value) + QStringLiteral("°");
}


std::vector<ReportRow> TargetRows(const ReportTexts& texts) {
  std::vector<ReportRow> rows{{{Words::tr("目標")}, {Words::tr("要求")}, {Words::tr("實際")}, {Words::tr("結果")}}};
  for (const TargetResult& result : texts.Targets) {
    const QString asked = result.Kind == TargetKind::MinTransmission
                              ? QStringLiteral("≥ ") + TargetFigure(result.Kind, result.Target)
                              : TargetFigure(result.Kind, result.Target) + QStringLiteral(" ± ") +
                                    TargetFigure(result.Kind, result.Tolerance);
    rows.push_back({{TargetText(result.Kind)},
                    {asked},
                    {result.Actual ? TargetFigure(result.Kind, *result.Actual) : ReportDash()},
                    {result.Met ? Words::tr("達成") : Words::tr("未達成"), result.Met ? MetInk : RefusedInk, true}});
  }
  return rows;
}

}  // namespace

void WriteDesignPage(ReportDocument& document, const ReportTexts& texts, const DrawingSource* source,
                     const QString& whyNotDrawn) {
  QPainter& painter = document.BeginPage();
  const QRectF page = document.Page();
  const double dot = document.Dot();
  DrawPageTitle(painter, page, dot, Words::tr("設計報告"));
  DrawHeader(painter, page, dot, texts.Header);

  const QRectF box = ReportDrawingBox(page, dot);
  painter.setFont(ReportFont(8.5));
  if (source) {
    DrawReportDrawing(painter, BuildDrawing(*source), LimitPosesOf(*source, texts.Analysis), box, dot);
  } else {
    painter.save();
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.75 * dot));
    painter.drawRect(box);
    painter.setPen(RefusedInk);
    painter.setFont(ReportFont(11));
    const QString why =
        !whyNotDrawn.isEmpty() ? whyNotDrawn : texts.Refused ? ShownMessage(RefusalMessage(*texts.Refused)) : QString();
    painter.drawText(box.adjusted(24 * dot, 0, -24 * dot, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     Words::tr("未能繪圖：%1").arg(why));
    painter.restore();
  }
  DrawLegend(painter, box, dot);

  const double top = box.bottom() + 26 * dot;
  const double middle = page.left() + page.width() * 0.46;
  const std::vector<ReportColumn> inputColumns{{0.6}, {0.4}};
  const std::vector<ReportColumn> analysisColumns{{0.42}, {0.58}};
  const double inputsEnd = DrawReportTable(painter, page.left(), middle, top, inputColumns, InputRows(texts), true, dot);
  const double analysisEnd = DrawReportTable(painter, middle + page.width() * 0.04, page.right(), top, analysisColumns,
                                             AnalysisRows(texts), true, dot);
  const double targetsTop = std::max(inputsEnd, analysisEnd) + 16 * dot;
  if (texts.Targets.empty()) {
    painter.setFont(ReportFont(9));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), targetsTop, page.width(), 14 * dot), Qt::AlignLeft | Qt::AlignVCenter,
                     Words::tr("目標：此設計未設定目標。"));
  } else {
    const std::vector<ReportColumn> targetColumns{{0.3}, {0.3}, {0.2}, {0.2}};
    DrawReportTable(painter, page.left(), page.right(), targetsTop, targetColumns, TargetRows(texts), true, dot);
  }
}

}  // namespace fourbar
