// The rocker pivot, the position solver and the read-outs.
#include "kinematics/linkage_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kinematics/number_text.h"

namespace fourbar {
namespace {

// num / den, with the IEEE limit written out for a zero divisor: dividing by
// zero is undefined behaviour in C++, so it must never execute. 0/0 gives 0
// so that degenerate linkages stay finite.
double SafeQuotient(double num, double den) {
  if (den != 0) return num / den;
  if (num == 0) return 0.0;
  if (std::isnan(num)) return num;
  const double infinity = std::copysign(std::numeric_limits<double>::infinity(), num);
  return std::signbit(den) ? -infinity : infinity;
}

// atan(num / den) for a segment's direction. A vertical segment gives the
// limit +-pi/2; a segment of length zero has no direction and is taken as 0.
double AtanRatio(double num, double den) { return std::atan(SafeQuotient(num, den)); }

// A read-out's text; a value too large to compute says so instead of
// leaving the field blank.
std::string ReadoutText(double value) { return std::isfinite(value) ? FieldText(value) : ReadoutTooLargeText; }

}  // namespace

void LinkageModel::BeginSweep(SweepRows rows) {
  Tables = SampleTables{};
  PlaceRockerPivot();
  Sweep = {Params, BaseX, BaseY};
  Swept.Inputs = SolvingInputs();
  const double step = Params.StepT;
  const std::size_t angles =
      rows == SweepRows::Kept && step > 0
          ? static_cast<std::size_t>(std::min(360 / step + 2, static_cast<double>(MostSweptRows)))
          : 0;
  // The store of the last sweep is kept when it fits this one with at most
  // twice the room it needs (a Start at the same step): freed and asked for
  // again, 2.6 MB at the finest step, the C library would serve the next one
  // from the heap, where the hole it leaves is split by the frames' small
  // allocations. A coarse sweep after a fine one gets a fresh store, so that
  // it does not keep the room of the fine one.
  const std::size_t room = Swept.Rows.capacity();
  if (angles > 0 && room >= angles && room <= 2 * angles) {
    Swept.Rows.clear();
    return;
  }
  Swept.Rows = std::vector<SweepRow>();
  if (angles > 0) Swept.Rows.reserve(angles);
}

void LinkageModel::PlaceRockerPivot() {
  PivotX = BaseX.Value() + Params.LinkD * std::cos(Params.Delta);
  PivotY = BaseY.Value() + Params.LinkD * std::sin(Params.Delta);
}

// The solver keeps one assembly mode for every crank angle: the rocker lies
// along the diagonal O4->P1 turned clockwise by the triangle angle psi at O4.
// A parallelogram linkage keeps that mode too and never switches over.
// The groupings below are deliberate: they fix the last bits of each value.
void LinkageModel::SolvePose(double thetaDegrees) {
  const std::optional<int> slot = SlotOf(thetaDegrees);
  if (!slot) return;
  const int i = *slot;
  const double a = Params.LinkA, b = Params.LinkB, c = Params.LinkC, d = Params.LinkD;
  const double pivotX = PivotX.value_or(0.0);
  const double pivotY = PivotY.value_or(0.0);

  const double t = thetaDegrees / DegPerRad;
  double crankX = BaseX.Value() + a * std::cos(t + Params.Delta);
  const double crankY = BaseY.Value() + a * std::sin(t + Params.Delta);

  // Diagonal O4-P1 by the law of cosines; theta is measured from D.
  const double diagonal = std::sqrt(std::fabs((a * a + d * d) - ((2 * a) * d) * std::cos(t)));
  double s = ((b + c) + diagonal) / 2;
  // s == B would make the half-angle formula divide by zero.
  if (s == b) s = b + 0.0001;
  // Half-angle formula for the angle at O4 of the triangle O4-P1-P2. The
  // absolute value yields a pose even where the linkage cannot close.
  const double psi =
      2 * std::atan(std::sqrt(std::fabs(SafeQuotient(SafeQuotient((s - c) * (s - diagonal), s), s - b))));

  // P1 straight above or below O4 would make the direction of O4->P1 divide
  // by zero; the shifted pin is what gets drawn and exported.
  if (crankX == pivotX) crankX = pivotX + 0.0001;
  Tables.CrankX[i] = crankX;
  Tables.CrankY[i] = crankY;

  double g = Pi - AtanRatio(crankY - pivotY, crankX - pivotX);
  if (crankX < pivotX) g = g - Pi;
  const double rocker = (Pi - psi) - g;
  Tables.RockerAngle[i] = rocker;

  const double jointX = pivotX + c * std::cos(rocker);
  const double jointY = pivotY + c * std::sin(rocker);
  Tables.JointX[i] = jointX;
  Tables.JointY[i] = jointY;

  double coupler = AtanRatio(jointY - crankY, jointX - crankX);
  if (jointX < crankX) coupler = Pi + coupler;
  Tables.CouplerAngle[i] = coupler;

  const double alpha = static_cast<double>(Params.Alpha);
  Tables.TraceX[i] = crankX + Params.LinkE * std::cos(coupler + alpha);
  Tables.TraceY[i] = crankY + Params.LinkE * std::sin(coupler + alpha);
}

bool LinkageModel::PoseIsFinite(int slot) const {
  const auto finite = [](const SlotPoint& p) { return p.X && p.Y && std::isfinite(*p.X) && std::isfinite(*p.Y); };
  return finite(Tables.CrankPin(slot)) && finite(Tables.Joint(slot)) && finite(Tables.TracePoint(slot)) &&
         finite(RockerPivot());
}

void LinkageModel::SolveSweepPose(double thetaDegrees) {
  SolvePose(thetaDegrees);
  const std::optional<int> slot = SlotOf(thetaDegrees);
  if (!slot || Swept.Rows.size() >= static_cast<std::size_t>(MostSweptRows)) return;
  if (!(SolvingInputs() == Swept.Inputs)) return;
  Swept.Rows.push_back(RowAt(thetaDegrees, *slot));
}

PoseInputs LinkageModel::SolvingInputs() const {
  return {.LinkD = Params.LinkD,
          .LinkA = Params.LinkA,
          .LinkB = Params.LinkB,
          .LinkC = Params.LinkC,
          .LinkE = Params.LinkE,
          .Delta = Params.Delta,
          .Alpha = Params.Alpha,
          .BaseX = BaseX.Value(),
          .BaseY = BaseY.Value(),
          .PivotX = PivotX.value_or(0.0),
          .PivotY = PivotY.value_or(0.0)};
}

SweepRow LinkageModel::RowAt(double thetaDegrees, int slot) const {
  const SlotPoint p1 = Tables.CrankPin(slot), p2 = Tables.Joint(slot), p3 = Tables.TracePoint(slot);
  return {thetaDegrees, p1.XValue(), p1.YValue(), p2.XValue(), p2.YValue(), p3.XValue(), p3.YValue(),
          RockerAngleToD(slot), TransmissionAngle(slot)};
}

ReadoutTexts LinkageModel::ComputeReadouts(double thetaDegrees) const {
  const std::optional<int> slot = SlotOf(thetaDegrees);
  if (!slot) return {};
  const int i = *slot;
  const double x = std::floor(100 * (Tables.TraceX.ValueAt(i) - BaseX.Value())) / 100;
  const double y = std::floor(100 * (Tables.TraceY.ValueAt(i) - BaseY.Value())) / 100;
  const double beta = std::floor(100 * RockerAngleToD(i)) / 100;
  return {ReadoutText(x), ReadoutText(y), ReadoutText(beta)};
}

double LinkageModel::RockerAngleToD(int slot) const {
  // The inclination of O4->P2 to D; atan knows it only up to a half turn, so
  // it is brought into 0 up to 180 degrees, whatever delta is. (For a value
  // from -180 up, that is the same as lifting a negative one once.)
  double beta = (AtanRatio(Tables.JointY.ValueAt(slot) - PivotY.value_or(0.0),
                           Tables.JointX.ValueAt(slot) - PivotX.value_or(0.0)) -
                 Params.Delta) *
                DegPerRad;
  beta = std::fmod(beta, 180.0);
  if (beta < 0) beta = beta + 180;
  return beta;
}

double LinkageModel::TransmissionAngle(int slot) const {
  // The lines' directions as the solver gave them (a link of length zero
  // has direction 0), their difference folded into 0..90.
  const double between =
      std::fmod(std::fabs(Tables.CouplerAngle.ValueAt(slot) - Tables.RockerAngle.ValueAt(slot)) * DegPerRad, 180.0);
  return std::min(between, 180.0 - between);
}

}  // namespace fourbar
