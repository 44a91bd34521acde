#include "ui/class_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <variant>

#include "designs/design_messages.h"
#include "display/shown_text.h"
#include "export/drawing.h"
#include "kinematics/number_reading.h"
#include "kinematics/sample_tables.h"
#include "kinematics/single_precision.h"
#include "run/design_run.h"
#include "ui/control_table.h"
#include "ui/report_pages.h"
#include "ui/synthesis_texts.h"

namespace fourbar {
namespace {

// The class summary's words, among the report's, in the window's language.
struct ClassWords {
  Q_DECLARE_TR_FUNCTIONS(Report)
};

QString NameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

QString Degrees(const std::optional<double>& value) {
  return value && std::isfinite(*value) ? ReportFigure(*value) + QStringLiteral("°") : ReportDash();
}

const QColor MissedInk(0xA0, 0x00, 0x00);

// A target's outcome in its column: a dash where the file sets none.
ReportCell TargetCell(const SummaryRow& row, TargetKind kind) {
  for (const TargetResult& result : row.TargetResults) {
    if (result.Kind == kind) {
      return result.Met ? ReportCell{ClassWords::tr("達成"), MetInk} : ReportCell{ClassWords::tr("未達成"), MissedInk};
    }
  }
  return {ReportDash()};
}

ReportRow SummaryRowCells(const std::vector<SummaryRow>& rows, const SummaryRow& row) {
  const QString file = NameOf(row.File);
  if (!row.Read()) {
    return {{file}, {ReportDash()}, {ReportDash()}, {ReportDash()}, {ReportDash()}, {ReportDash()}, {ReportDash()}, {ReportDash()}, {ReportDash()},
            {ClassWords::tr("無法讀取"), MissedInk}, {}};
  }
  const LinkageAnalysis& a = row.Analysis;
  const QString student = row.Assignment.Student().empty() ? ReportDash() : QString::fromStdString(row.Assignment.Student());
  const QString ratio = a.TimeRatio && std::isfinite(*a.TimeRatio) ? ReportFigure(*a.TimeRatio) : ReportDash();
  const ReportCell check = row.Check ? ReportCell{ClassWords::tr("未通過（%1）").arg(QString::fromUtf8(RefusalCode(*row.Check))),
                                                  MissedInk}
                                     : ReportCell{ClassWords::tr("通過")};
  QStringList same;
  for (const std::size_t other : row.SameInputsAs) same << NameOf(rows[other].File);
  const ReportCell duplicate = row.DuplicateGroup == 0
                                   ? ReportCell{}
                                   : ReportCell{ClassWords::tr("重複（第 %1 組）：%2").arg(row.DuplicateGroup).arg(same.join(
                                                    ClassWords::tr("、"))),
                                                MissedInk};
  return {{file},
          {student},
          {GrashofText(a.Grashof)},
          {Degrees(a.MinTransmission ? std::optional(a.MinTransmission->Angle) : std::nullopt)},
          {Degrees(a.Swing)},
          {ratio},
          TargetCell(row, TargetKind::Swing),
          TargetCell(row, TargetKind::TimeRatio),
          TargetCell(row, TargetKind::MinTransmission),
          check,
          duplicate};
}

// The page of a design of the class, the design its row was read as: run
// as the command line runs a design file (the base held as floats), drawn
// where the run lets it be.
void WriteClassDesignPage(ReportDocument& document, const SummaryRow& row, float canvasWidth, float canvasHeight) {
  const Design& design = row.Inputs;
  const RunResult run =
      RunDesign(design, BaseCoordinate::Single(ToSingle(design.BaseX)), BaseCoordinate::Single(ToSingle(design.BaseY)));
  const ReportTexts texts =
      ReportTextsOf(design, run.Readouts, run.Analysis, NameOf(row.File).toStdString(), run.Refused);
  if (run.Refused && IsLengthCheck(*run.Refused)) {
    WriteDesignPage(document, texts, nullptr);
    return;
  }
  const DrawingSource source{.Model = run.Model,
                             .Step = ReadNumber(design.StepT),
                             .SetAngle = SetAngleOf(design.Theta),
                             .CanvasWidth = canvasWidth,
                             .CanvasHeight = canvasHeight};
  if (const auto refusal = CheckDrawing(source)) {
    WriteDesignPage(document, texts, nullptr, ShownText(*refusal));
    return;
  }
  WriteDesignPage(document, texts, &source);
}

}  // namespace

void WriteSummaryPages(ReportDocument& document, const std::vector<SummaryRow>& rows) {
  const std::vector<ReportColumn> columns{{0.11}, {0.09}, {0.08}, {0.07}, {0.065}, {0.055},
                                          {0.065}, {0.065}, {0.065}, {0.115}, {0.21}};
  std::vector<ReportRow> table{{{ClassWords::tr("檔案")},
                                {ClassWords::tr("學生")},
                                {ClassWords::tr("葛拉索夫分類")},
                                {ClassWords::tr("最小 μ")},
                                {ClassWords::tr("擺角")},
                                {ClassWords::tr("時間比")},
                                {ClassWords::tr("擺角目標")},
                                {ClassWords::tr("時間比目標")},
                                {ClassWords::tr("傳動角下限")},
                                {ClassWords::tr("設計檢查")},
                                {ClassWords::tr("重複")}}};
  std::size_t unread = 0;
  for (const SummaryRow& row : rows) {
    table.push_back(SummaryRowCells(rows, row));
    if (!row.Read()) ++unread;
  }
  std::size_t next = 1;
  do {
    // On its side, so that the eleven columns keep their headings on a line.
    QPainter& painter = document.BeginPage(QPageLayout::Landscape);
    const QRectF page = document.Page();
    const double dot = document.Dot();
    DrawPageTitle(painter, page, dot, ClassWords::tr("全班總覽"));
    painter.setFont(ReportFont(9));
    painter.drawText(QRectF(page.left(), page.top() + 30 * dot, page.width(), 14 * dot), Qt::AlignLeft | Qt::AlignVCenter,
                     ClassWords::tr("日期 %1，共 %2 個設計檔，%3 個無法讀取")
                         .arg(QString::fromStdString(ReportDate()))
                         .arg(rows.size())
                         .arg(unread));
    next = DrawReportTablePart(painter, page.left(), page.right(), page.top() + 52 * dot, columns, table, next,
                               page.bottom(), dot, 8.5)
               .Next;
  } while (next < table.size());
}

void WriteUnreadPage(ReportDocument& document, const std::vector<SummaryRow>& rows) {
  std::vector<ReportRow> table{{{ClassWords::tr("檔案")}, {ClassWords::tr("無法讀取的原因")}}};
  for (const SummaryRow& row : rows) {
    if (!row.ReadError) continue;
    table.push_back({{QString::fromStdString(row.File)}, {ShownMessage(DesignErrorMessage(*row.ReadError, row.File))}});
  }
  if (table.size() == 1) return;
  const std::vector<ReportColumn> columns{{0.35}, {0.65}};
  std::size_t next = 1;
  do {
    QPainter& painter = document.BeginPage();
    const QRectF page = document.Page();
    const double dot = document.Dot();
    DrawPageTitle(painter, page, dot, ClassWords::tr("無法讀取的檔案"));
    next = DrawReportTablePart(painter, page.left(), page.right(), page.top() + 36 * dot, columns, table, next,
                               page.bottom(), dot)
               .Next;
  } while (next < table.size());
}

std::string ClassReportPdf(const std::vector<std::string>& paths, float canvasWidth, float canvasHeight) {
  const std::vector<SummaryRow> rows = SummarizeClass(paths);
  ReportDocument document(QCoreApplication::translate("Form1", WindowTitleText));
  WriteSummaryPages(document, rows);
  for (const SummaryRow& row : rows) {
    if (row.Read()) WriteClassDesignPage(document, row, canvasWidth, canvasHeight);
  }
  WriteUnreadPage(document, rows);
  return document.Finish();
}

}  // namespace fourbar
