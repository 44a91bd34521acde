#include "export/table_copy.h"

#include <sstream>

#include "export/drawing.h"
#include "export/sweep_table.h"
#include "kinematics/number_reading.h"

namespace fourbar {

TableCopy CopyTable(const SaveRequest& request, const LinkageModel& model) {
  if (request.RunActive) return {};
  if (request.BaseMoved) return {.Text = std::nullopt, .Refusal = BaseMovedMessage};
  const DrawingSource source{.Model = model,
                             .Step = ReadNumber(request.StepText),
                             .SetAngle = SetAngleOf(request.SetAngleText),
                             .CanvasWidth = request.CanvasWidth,
                             .CanvasHeight = request.CanvasHeight};
  if (auto refusal = CheckDrawing(source)) return {.Text = std::nullopt, .Refusal = std::move(refusal)};
  std::ostringstream out(std::ios::out | std::ios::binary);
  WriteCsv(out, BuildSweepTable(model, source.Step));
  return {.Text = std::move(out).str(), .Refusal = std::nullopt};
}

}  // namespace fourbar
