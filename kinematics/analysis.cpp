// Grashof's rule; the transmission angle from the law of cosines in the
// triangle P1-P2-O4, whose extremes lie where the crank is in line with D
// (theta 0 and 180); the rocker's limits where crank and coupler are in line
// (|O2-P2| = B + A and B - A), and the time ratio of the crank turns between
// them. These are the textbook forms (Norton, Design of Machinery, ch. 2 and
// 4; Uicker, Pennock and Shigley, Theory of Machines and Mechanisms, ch. 1).
#include "kinematics/analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "kinematics/linkage_model.h"

namespace fourbar {
namespace {

// An angle brought into [0, 360).
double FullTurn(double degrees) {
  const double a = std::fmod(degrees, 360.0);
  return a < 0 ? a + 360.0 : a;
}

bool Positive(const LinkageParams& p) { return p.LinkA > 0 && p.LinkB > 0 && p.LinkC > 0 && p.LinkD > 0; }

// The angle at P2 between coupler and rocker for a diagonal O4-P1 of length
// `diagonal`, 0 to 180 degrees; nothing where B and C cannot meet.
std::optional<double> AngleAtJoint(const LinkageParams& p, double diagonal) {
  const double b = p.LinkB, c = p.LinkC;
  const double cosine = (b * b + c * c - diagonal * diagonal) / (2 * b * c);
  if (!(cosine >= -1 - 1e-12 && cosine <= 1 + 1e-12)) return std::nullopt;
  return Degrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

// The acute angle between two lines that meet at `angle` degrees, 0 to 90.
// The fold comes after the conversion to degrees and takes the angle modulo
// 180, as the solver's transmission angle does: with the program's pi, the
// straight angle of an acos of -1 is 180.000003 of its degrees, which
// 180 - angle alone would make -0.000003.
double Acute(double angle) {
  const double folded = std::fmod(std::fabs(angle), 180.0);
  return std::min(folded, 180.0 - folded);
}

// The pose of the program's solver at theta, with O2 at the origin and D
// along the x axis, so that it shows the assembly mode the program keeps.
struct Frame {
  explicit Frame(const LinkageParams& p) {
    model.Params = p;
    model.Params.Delta = 0;
    model.BaseX = BaseCoordinate::Whole(0);
    model.BaseY = BaseCoordinate::Whole(0);
    model.PlaceRockerPivot();
  }
  SlotPoint JointAt(double theta) {
    model.SolvePose(theta);
    return model.Tables.Joint(*SlotOf(theta));
  }
  double BetaAt(double theta) {
    model.SolvePose(theta);
    return model.RockerAngleToD(*SlotOf(theta));
  }
  LinkageModel model;
};

// A limit position: the crank angle, and for a flat one (the whole linkage
// in line with D, which only a change point has) the direction of the rocker
// there, 0 or 180 degrees from D.
struct Limit {
  double Theta;
  std::optional<double> FlatDirection;
};

// The limit position with crank and coupler stretched out (`folded` false,
// |O2-P2| = B + A, P1 on the ray to P2) or folded (B - A, P1 opposite): P2 at
// that distance from O2 and C from O4; of the two such places of P2, the one
// that the program's solver reaches.
std::optional<Limit> LimitAt(const LinkageParams& p, Frame& frame, bool folded) {
  const double a = p.LinkA, b = p.LinkB, c = p.LinkC, d = p.LinkD;
  const double reach = folded ? b - a : b + a;
  const double x = (reach * reach - c * c + d * d) / (2 * d);
  // The height of P2 above D from the triangle O2-O4-P2 by Heron's formula,
  // 4 d^2 y^2 = (c + d - r)(r + c - d)(r + d - c)(r + c + d), each factor a
  // sum of lengths less a sum of lengths: at a change point (two sums equal,
  // as the Grashof test finds them) one factor is exactly 0, and the limit
  // lies on D.
  const double factors = folded ? ((a + c + d) - b) * ((b + c) - (a + d)) * ((b + d) - (a + c)) * ((b + c + d) - a)
                                : ((c + d) - (a + b)) * ((a + b + c) - d) * ((a + b + d) - c) * (a + b + c + d);
  const double ySquared = factors / (4 * d * d);
  if (!(ySquared >= -1e-9 * reach * reach)) return std::nullopt;
  if (ySquared <= 1e-12 * reach * reach) {
    // On D: the only place of P2, whatever the mode. The solver need not
    // reach it exactly (at theta 0 it moves a pose whose half-perimeter is
    // B), so its pose is not asked.
    const double theta = FullTurn((x >= 0 ? 0.0 : 180.0) + (folded ? 180.0 : 0.0));
    return Limit{theta, x > d ? 0.0 : 180.0};
  }
  const double y = std::sqrt(ySquared);
  const double scale = std::max({a, b, c, d});
  std::optional<double> best;
  double bestDistance = 0;
  for (const double side : {1.0, -1.0}) {
    const double theta = FullTurn(Degrees(std::atan2(side * y, x)) + (folded ? 180.0 : 0.0));
    const SlotPoint joint = frame.JointAt(theta);
    const double distance = std::hypot(joint.XValue() - x, joint.YValue() - side * y);
    if (!best || distance < bestDistance) {
      best = theta;
      bestDistance = distance;
    }
  }
  if (bestDistance > 1e-6 * scale) return std::nullopt;
  return Limit{*best, std::nullopt};
}

// The rocker's angle beta at the two limits. At a flat limit the rocker
// lies along D, and which of 0 and 180 the half turn of beta gives it
// depends on the side of D that the rocker swings on, which a pose halfway
// between the limits tells: beta there lies between the limits' angles.
std::pair<double, double> LimitBetas(Frame& frame, const Limit& first, const Limit& second) {
  if (first.FlatDirection && second.FlatDirection) return {*first.FlatDirection, *second.FlatDirection};
  if (!first.FlatDirection && !second.FlatDirection) return {frame.BetaAt(first.Theta), frame.BetaAt(second.Theta)};
  const Limit& flat = first.FlatDirection ? first : second;
  const Limit& other = first.FlatDirection ? second : first;
  const double otherBeta = frame.BetaAt(other.Theta);
  const double halfway = frame.BetaAt(FullTurn(flat.Theta + FullTurn(other.Theta - flat.Theta) / 2));
  const double flatBeta = halfway < otherBeta ? 0.0 : 180.0;
  return first.FlatDirection ? std::pair{flatBeta, otherBeta} : std::pair{otherBeta, flatBeta};
}

}  // namespace

const char* GrashofName(GrashofClass grashof) {
  switch (grashof) {
    case GrashofClass::CrankRocker:
      return "crank-rocker";
    case GrashofClass::DoubleCrank:
      return "double-crank";
    case GrashofClass::DoubleRocker:
      return "double-rocker";
    case GrashofClass::RockerCrank:
      return "rocker-crank";
    case GrashofClass::ChangePoint:
      return "change-point";
    case GrashofClass::NonGrashof:
      break;
  }
  return "non-grashof";
}

GrashofClass ClassifyGrashof(double linkA, double linkB, double linkC, double linkD) {
  // In the order of the roles whose shortness names the class.
  const std::array<double, 4> lengths = {linkA, linkD, linkB, linkC};
  const auto shortest = static_cast<std::size_t>(std::min_element(lengths.begin(), lengths.end()) - lengths.begin());
  const auto longest = static_cast<std::size_t>(std::max_element(lengths.begin(), lengths.end()) - lengths.begin());
  double others = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (i != shortest && i != longest) others += lengths[i];
  }
  if (shortest == longest) others = lengths[0] + lengths[1];  // all four equal
  const double extremes = lengths[shortest] + lengths[longest];
  if (extremes == others) return GrashofClass::ChangePoint;
  if (extremes > others) return GrashofClass::NonGrashof;
  // Two links tied for shortest never meet s + l < p + q, so one role is shortest.
  constexpr std::array<GrashofClass, 4> byShortest = {GrashofClass::CrankRocker, GrashofClass::DoubleCrank,
                                                      GrashofClass::DoubleRocker, GrashofClass::RockerCrank};
  return byShortest[shortest];
}

bool CrankTurnsFully(const LinkageParams& p) {
  if (!Positive(p)) return false;
  return std::fabs(p.LinkD - p.LinkA) >= std::fabs(p.LinkB - p.LinkC) && p.LinkD + p.LinkA <= p.LinkB + p.LinkC;
}

std::optional<double> TransmissionAngleAt(const LinkageParams& p, double thetaDegrees) {
  if (!Positive(p)) return std::nullopt;
  const double a = p.LinkA, d = p.LinkD;
  // The diagonal O4-P1 by the law of cosines, as the solver forms it.
  const double diagonal = std::sqrt(std::fabs((a * a + d * d) - ((2 * a) * d) * std::cos(Radians(thetaDegrees))));
  const std::optional<double> angle = AngleAtJoint(p, diagonal);
  if (!angle) return std::nullopt;
  return Acute(*angle);
}

LinkageAnalysis AnalyseLinkage(const LinkageParams& p) {
  LinkageAnalysis result{ClassifyGrashof(p.LinkA, p.LinkB, p.LinkC, p.LinkD), {}, {}, {}, {}, {}, {}};
  if (!CrankTurnsFully(p)) return result;

  // The angle at P2 grows with the diagonal, from theta 0 (D - A) to 180
  // (D + A); the acute angle is smallest at one of the two ends and largest
  // at one of them too, or 90 where the angle at P2 passes a right angle.
  const double a = p.LinkA, b = p.LinkB, c = p.LinkC, d = p.LinkD;
  const double at0 = Acute(AngleAtJoint(p, std::fabs(d - a)).value_or(0));
  const double at180 = Acute(AngleAtJoint(p, d + a).value_or(0));
  result.MinTransmission = at0 <= at180 ? AngleAt{at0, 0} : AngleAt{at180, 180};
  const double rightCosine = (a * a + d * d - b * b - c * c) / (2 * a * d);
  if (rightCosine > -1 && rightCosine < 1) {
    result.MaxTransmission = AngleAt{90, Degrees(std::acos(rightCosine))};
  } else {
    result.MaxTransmission = at0 >= at180 ? AngleAt{at0, 0} : AngleAt{at180, 180};
  }

  // The rocker's limits: crank and coupler stretched out and folded. Two
  // limits at one crank angle (a kite, A = D and B = C, whose crank pin
  // meets O4 there) bound no swing.
  if (!(b > a)) return result;
  Frame frame(p);
  const std::optional<Limit> stretched = LimitAt(p, frame, false);
  const std::optional<Limit> folded = LimitAt(p, frame, true);
  if (!stretched || !folded || stretched->Theta == folded->Theta) return result;
  const auto [stretchedBeta, foldedBeta] = LimitBetas(frame, *stretched, *folded);
  const AngleAt first{stretchedBeta, stretched->Theta};
  const AngleAt second{foldedBeta, folded->Theta};
  result.RockerMin = first.Angle <= second.Angle ? first : second;
  result.RockerMax = first.Angle <= second.Angle ? second : first;
  result.Swing = result.RockerMax->Angle - result.RockerMin->Angle;
  const double turn = FullTurn(folded->Theta - stretched->Theta);
  const double longer = std::max(turn, 360.0 - turn);
  const double shorter = std::min(turn, 360.0 - turn);
  if (shorter > 0) result.TimeRatio = longer / shorter;
  return result;
}

}  // namespace fourbar
