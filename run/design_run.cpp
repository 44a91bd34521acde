#include "run/design_run.h"

#include "kinematics/number_reading.h"
#include "kinematics/single_precision.h"

namespace fourbar {

static_assert(DefaultNumber(Field("crank_rpm").Default) == DefaultCrankRpm);

CrankDrive CrankDriveOf(const Design& design) {
  return {.Rpm = ReadNumber(design.CrankRpm), .AngularAcceleration = ReadNumber(design.CrankAlpha2)};
}

std::pair<BaseCoordinate, BaseCoordinate> BasePivotOf(const Design& design) {
  if (design.BaseX == BaseXDefault && design.BaseY == BaseYDefault) {
    return {BaseCoordinate::Whole(BaseXDefault), BaseCoordinate::Whole(BaseYDefault)};
  }
  return {BaseCoordinate::Single(ToSingle(design.BaseX)), BaseCoordinate::Single(ToSingle(design.BaseY))};
}

RunResult RunDesign(const Design& design) {
  const auto [x, y] = BasePivotOf(design);
  return RunDesign(design, x, y);
}

RunResult RunDesign(const Design& design, BaseCoordinate baseX, BaseCoordinate baseY, SweepRows rows) {
  RunResult run;
  run.Inputs = design;
  for (std::size_t i = 0; i < InputFieldCount; ++i) run.Values[i] = ReadNumber(*TextOf(design, DesignFields[i]));
  run.Params = ReadParams(design);
  run.Crank = CrankDriveOf(design);
  run.Analysis = AnalyseLinkage(run.Params);
  run.SetAngle = SetAngleOf(design.Theta);

  LinkageModel& model = run.Model;
  model.Params = run.Params;
  model.BaseX = baseX;
  model.BaseY = baseY;
  const LinkageParams& p = run.Params;
  if (const auto failure = CheckDesign(p.LinkA, p.LinkB, p.LinkC, p.LinkD)) {
    run.Refused = failure;
    return run;
  }
  if (LoopAngleCount(p.StepT) > MaxLoopAngles) {
    run.Refused = p.StepT == 0 ? Refusal::StepZero : Refusal::StepTooSmall;
    return run;
  }

  model.BeginSweep(rows);
  run.Swept = true;
  for (double theta = 0; SweepGoesOn(theta, p.StepT); theta += p.StepT) {
    if (rows == SweepRows::Kept) {
      model.SolveSweepPose(theta);
    } else {
      model.SolvePose(theta);
    }
    if (!model.PoseIsFinite(*SlotOf(theta))) {
      run.Refused = Refusal::LinkageTooLarge;
      return run;
    }
  }
  const std::optional<int> slot = SlotOf(run.SetAngle);
  if (!slot) {
    run.Refused = Refusal::SetAngleOutOfRange;
    return run;
  }
  // A set angle that the sweep did not reach is solved for these inputs.
  if (!model.Tables.CrankX[*slot]) model.SolvePose(run.SetAngle);
  run.Readouts = model.ComputeReadouts(run.SetAngle);
  return run;
}

}  // namespace fourbar
