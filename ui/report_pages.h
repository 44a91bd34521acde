// The pages of the PDF report, one function a page on one ReportDocument: a
// design's page, as a student hands it in, and the pages of a class's report.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "export/drawing.h"
#include "kinematics/analysis.h"
#include "kinematics/design.h"
#include "kinematics/linkage_model.h"
#include "kinematics/refusal.h"
#include "kinematics/targets.h"
#include "ui/report_document.h"

namespace fourbar {

// Who handed the design in and for what, at the head of its page. Empty texts
// are shown as a dash.
struct ReportHeader {
  std::string Assignment{};
  std::string Student{};
  std::string FileName{};  // the design file's name, without its folder
  std::string Date{};      // yyyy-mm-dd (ReportDate)
};

// What a design's page says beside its drawing: the texts of the inputs the
// drawing was computed from (the step and the set angle as the drawing uses
// them), the read-outs of its pose, the analysis of its linkage, the design
// check's outcome and the targets that the design's assignment sets.
struct ReportTexts {
  Design Inputs;
  ReadoutTexts Readouts;
  LinkageAnalysis Analysis;
  ReportHeader Header;
  std::optional<Refusal> Refused;
  std::vector<TargetResult> Targets{};
};

// The texts of a design's page from its run: the header's student and
// assignment from the design, the targets checked against the analysis.
ReportTexts ReportTextsOf(const Design& inputs, const ReadoutTexts& readouts, const LinkageAnalysis& analysis,
                          std::string fileName, const std::optional<Refusal>& refused);

// The date a report is made, yyyy-mm-dd (ISO 8601, read alike in both
// languages): the UTC date of SOURCE_DATE_EPOCH where it is set (a build
// that must give the same bytes), else today's local date.
std::string ReportDate();

// The box of a design's page that the drawing is fitted to, device units.
QRectF ReportDrawingBox(const QRectF& page, double dot);

// A design's page: the title, the header, the drawing of `source` fitted to
// ReportDrawingBox with its limit positions, scale bar and legend (without a
// source, why nothing is drawn: `whyNotDrawn`, else the design check's
// refusal), then the inputs and read-outs, the analysis
// and the design check, and the targets met or missed, as tables, in the
// window's language.
void WriteDesignPage(ReportDocument& document, const ReportTexts& texts, const DrawingSource* source,
                     const QString& whyNotDrawn = {});

// A field's caption as the window shows it, in the window's language.
QString CaptionOf(const FieldDescription& field);

// The page's title: the program's name at the left, `kind` at the right.
void DrawPageTitle(QPainter& painter, const QRectF& page, double dot, const QString& kind);

// Two decimals; a value that rounds to zero shows no minus sign, as the
// canvas's analysis caption shows its figures.
QString ReportFigure(double value);

// What a report shows in place of a figure or a text it cannot give.
QString ReportDash();

// The ink of a target that is met.
inline const QColor MetInk(0x00, 0x64, 0x00);

}  // namespace fourbar
