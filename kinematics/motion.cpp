// The motion of the linkage from the loop-closure equation
//   a e^(i th2) + b e^(i th3) - c e^(i th4) - d = 0
// (crank a = A, coupler b = B, rocker c = C, fixed link d = D, angles from
// D), differentiated once and twice and solved for the coupler and the
// rocker: Norton, Design of Machinery, ch. 6 eq. 6.18 for the angular
// velocities and ch. 7 eq. 7.12 for the angular accelerations, here in the
// form that projects the loop onto the normal of one link to drop the other
// link's unknown (the same solution, with the sines and cosines of the angle
// differences in place of Norton's A..F). The points follow from
// V = omega x R and A = alpha x R - omega^2 R along each link, P3 as
// Norton's coupler point: the motion of P1 plus that of E about it
// (ch. 6 and 7).
//
// The pose is the one the program's solver draws: P2 lies on the diagonal
// O4->P1 turned clockwise about O4, found here as the intersection of the
// circles about O4 and P1. In that mode sin(th4 - th3) is the triangle's
// height form sqrt(((B+C)^2 - f^2)(f^2 - (B-C)^2)) / (2 B C) with f the
// diagonal, positive wherever the linkage closes and zero at a dead point,
// where the formulas are not evaluated.
#include "kinematics/motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "kinematics/bracket_search.h"

namespace fourbar {
namespace {

PlaneVector operator+(PlaneVector p, PlaneVector q) { return {p.X + q.X, p.Y + q.Y}; }
PlaneVector operator-(PlaneVector p, PlaneVector q) { return {p.X - q.X, p.Y - q.Y}; }
PlaneVector operator*(double k, PlaneVector p) { return {k * p.X, k * p.Y}; }
double Dot(PlaneVector p, PlaneVector q) { return p.X * q.X + p.Y * q.Y; }
// sin of the angle from p to q, times both lengths.
double Cross(PlaneVector p, PlaneVector q) { return p.X * q.Y - p.Y * q.X; }
// p turned a quarter turn counter-clockwise: omega x p for a unit omega.
PlaneVector Perp(PlaneVector p) { return {-p.Y, p.X}; }
PlaneVector Turned(PlaneVector p, double cosine, double sine) {
  return {cosine * p.X - sine * p.Y, sine * p.X + cosine * p.Y};
}

bool PositiveFinite(double v) { return v > 0 && std::isfinite(v); }

// The lengths scaled by a power of two, which is exact, so that the squares
// below neither overflow nor underflow whatever the lengths; positions and
// point motions are scaled back at the end. Angular values do not change.
struct ScaledLengths {
  explicit ScaledLengths(const LinkageParams& p)
      : valid(PositiveFinite(p.LinkA) && PositiveFinite(p.LinkB) && PositiveFinite(p.LinkC) &&
              PositiveFinite(p.LinkD)) {
    if (!valid) return;
    const int exponent = std::ilogb(std::max({p.LinkA, p.LinkB, p.LinkC, p.LinkD}));
    scale = std::ldexp(1.0, exponent);
    a = std::ldexp(p.LinkA, -exponent);
    b = std::ldexp(p.LinkB, -exponent);
    c = std::ldexp(p.LinkC, -exponent);
    d = std::ldexp(p.LinkD, -exponent);
    e = std::ldexp(p.LinkE, -exponent);
  }
  bool valid;
  double scale = 1;
  double a = 0, b = 0, c = 0, d = 0, e = 0;
};

// How far the loop is from not closing at a diagonal O4-P1 squared of f2:
// the linkage closes where both are >= 0, and is at a dead point where one
// of them is 0.
struct Closure {
  Closure(const ScaledLengths& s, double f2)
      : stretched((s.b + s.c) * (s.b + s.c) - f2), folded(f2 - (s.b - s.c) * (s.b - s.c)) {}
  double stretched;  // (B + C)^2 - f^2
  double folded;     // f^2 - (B - C)^2

  MotionState State() const {
    if (stretched > 0 && folded > 0) return MotionState::Moving;
    if ((stretched == 0 && folded >= 0) || (folded == 0 && stretched >= 0)) return MotionState::DeadPoint;
    return MotionState::NotAssembled;  // also where a value is not a number
  }
};

// The diagonal O4->P1 at crank angle t (radians), in the frame of D.
PlaneVector CrankPinFromRockerPivot(const ScaledLengths& s, double t) {
  return {s.a * std::cos(t) - s.d, s.a * std::sin(t)};
}

// A dead point: its crank angle and whether the crank is in line with the
// others there too (the flat pose of a change-point linkage, where the
// speeds stay bounded).
struct DeadPoint {
  double Theta;
  bool Flat;
};

std::vector<DeadPoint> FindDeadPoints(const LinkageParams& params) {
  const ScaledLengths s(params);
  std::vector<DeadPoint> points;
  if (!s.valid) return points;
  // The diagonal is r where cos t = (a^2 + d^2 - r^2) / (2 a d). The angles
  // are true radians, turned into the program's degrees.
  const double twiceAD = 2 * s.a * s.d;
  if (!(twiceAD > 0)) return points;  // a crank too short beside D to compute
  for (const double r : {s.b + s.c, std::fabs(s.b - s.c)}) {
    const double cosine = ((s.a * s.a + s.d * s.d) - r * r) / twiceAD;
    if (cosine == 1) {
      points.push_back({0, true});
    } else if (cosine == -1) {
      points.push_back({Degrees(std::numbers::pi), true});
    } else if (cosine > -1 && cosine < 1) {
      const double t = std::acos(cosine);
      points.push_back({Degrees(t), false});
      const double other = Degrees(2 * std::numbers::pi - t);
      if (other < 360) points.push_back({other, false});
    }
  }
  std::sort(points.begin(), points.end(), [](const DeadPoint& p, const DeadPoint& q) { return p.Theta < q.Theta; });
  return points;
}

// The motion of one setup at any angle; what does not change with the angle
// is worked out once.
class MotionSolver {
 public:
  explicit MotionSolver(const MotionSetup& setup)
      : s_(setup.Params),
        base_(setup.Base),
        omega2_(CrankRadiansPerSecond(setup.Crank.Rpm)),
        alpha2_(setup.Crank.AngularAcceleration),
        cosDelta_(std::cos(setup.Params.Delta)),
        sinDelta_(std::sin(setup.Params.Delta)),
        cosAlpha_(std::cos(static_cast<double>(setup.Params.Alpha))),
        sinAlpha_(std::sin(static_cast<double>(setup.Params.Alpha))) {}

  bool HasCouplerPoint() const { return s_.valid && s_.e != 0; }

  MotionState StateAt(double thetaDegrees) const {
    if (!s_.valid) return MotionState::NotAssembled;
    const PlaneVector u = CrankPinFromRockerPivot(s_, Radians(thetaDegrees));
    return Closure(s_, Dot(u, u)).State();
  }

  MotionSample At(double thetaDegrees) const {
    MotionSample sample;
    sample.Theta = thetaDegrees;
    if (!s_.valid) return sample;
    const double a = s_.a, b = s_.b, c = s_.c, d = s_.d;
    const double t = Radians(thetaDegrees);
    const PlaneVector e2{std::cos(t), std::sin(t)};
    const PlaneVector r2 = a * e2;             // O2 -> P1
    const PlaneVector u = r2 - PlaneVector{d, 0};  // O4 -> P1, the diagonal
    const double f2 = Dot(u, u);
    const Closure closure(s_, f2);
    sample.State = closure.State();
    if (sample.State != MotionState::Moving) return sample;

    // P2 on the circles of radius C about O4 and B about P1, on the
    // clockwise side of O4->P1: along the diagonal by `along`, off it by
    // `off`. Both factors of the closure are positive here, so f > 0.
    const double f = std::sqrt(f2);
    const double rootStretched = std::sqrt(closure.stretched);
    const double rootFolded = std::sqrt(closure.folded);
    const double along = ((c * c - b * b) + f2) / (2 * f);
    const double off = rootStretched * rootFolded / (2 * f);
    const PlaneVector r4 = (1 / f) * PlaneVector{along * u.X + off * u.Y, along * u.Y - off * u.X};  // O4 -> P2
    const PlaneVector r3 = r4 - u;                                                                   // P1 -> P2
    const PlaneVector e3 = (1 / b) * r3;
    const PlaneVector e4 = (1 / c) * r4;
    // sin(th4 - th3), the sine of the angle at P2 between coupler and rocker;
    // it rounds to 0 only at a hair's breadth from a dead point.
    const double sine = rootStretched * rootFolded / (2 * b * c);
    if (!(sine > 0)) {
      sample.State = MotionState::DeadPoint;
      return sample;
    }

    // Norton eq. 6.18: omega3 = a w2 sin(th4 - th2) / (b sin(th3 - th4)),
    // omega4 = a w2 sin(th2 - th3) / (c sin(th4 - th3)).
    const double w2 = omega2_, al2 = alpha2_;
    const double sin42 = Cross(e2, e4), sin23 = Cross(e3, e2);
    const double cos24 = Dot(e2, e4), cos34 = Dot(e3, e4), cos23 = Dot(e2, e3);
    const double w3 = -(a * w2 * sin42) / (b * sine);
    const double w4 = (a * w2 * sin23) / (c * sine);
    // The loop's second derivative projected onto the rocker's and the
    // coupler's normals (Norton eq. 7.12 solved the same pair by Cramer's rule):
    //   b al3 sin(th3-th4) = -a al2 sin(th2-th4) - a w2^2 cos(th2-th4) - b w3^2 cos(th3-th4) + c w4^2
    //   c al4 sin(th4-th3) =  a al2 sin(th2-th3) + a w2^2 cos(th2-th3) + b w3^2 - c w4^2 cos(th4-th3)
    const double al3 = ((a * al2 * sin42 - a * w2 * w2 * cos24) - b * w3 * w3 * cos34 + c * w4 * w4) / (-b * sine);
    const double al4 = ((a * al2 * sin23 + a * w2 * w2 * cos23) + b * w3 * w3 - c * w4 * w4 * cos34) / (c * sine);

    // E at the angle alpha from the coupler, P1 -> P3.
    const PlaneVector rE = s_.e * Turned(e3, cosAlpha_, sinAlpha_);
    const PlaneVector v1 = a * w2 * Perp(e2);
    const PlaneVector acc1 = a * al2 * Perp(e2) - a * w2 * w2 * e2;
    const PlaneVector v2 = w4 * Perp(r4);
    const PlaneVector acc2 = al4 * Perp(r4) - w4 * w4 * r4;
    const PlaneVector v3 = v1 + w3 * Perp(rE);
    const PlaneVector acc3 = acc1 + (al3 * Perp(rE) - w3 * w3 * rE);

    LinkageMotion& m = sample.Motion;
    m.CouplerAngle = Direction(e3);
    m.RockerAngle = Direction(e4);
    m.Omega3 = w3;
    m.Omega4 = w4;
    m.Alpha3 = al3;
    m.Alpha4 = al4;
    m.P1 = Canvas(r2, v1, acc1);
    m.P2 = Canvas(PlaneVector{d, 0} + r4, v2, acc2);
    m.P3 = Canvas(r2 + rE, v3, acc3);
    if (!AllFinite(m)) {
      sample.State = MotionState::DeadPoint;
      sample.Motion = {};
    }
    return sample;
  }

 private:
  // The direction in the canvas of a direction in the frame of D.
  double Direction(PlaneVector inFrame) const {
    const PlaneVector p = Turned(inFrame, cosDelta_, sinDelta_);
    return std::atan2(p.Y, p.X);
  }
  PointMotion Canvas(PlaneVector position, PlaneVector velocity, PlaneVector acceleration) const {
    return {base_ + s_.scale * Turned(position, cosDelta_, sinDelta_),
            s_.scale * Turned(velocity, cosDelta_, sinDelta_), s_.scale * Turned(acceleration, cosDelta_, sinDelta_)};
  }
  static bool AllFinite(const LinkageMotion& m) {
    std::array<double, 24> values = {m.CouplerAngle, m.RockerAngle, m.Omega3, m.Omega4, m.Alpha3, m.Alpha4};
    std::size_t i = 6;
    for (const PointMotion* p : {&m.P1, &m.P2, &m.P3}) {
      for (const PlaneVector* v : {&p->Position, &p->Velocity, &p->Acceleration}) {
        values[i++] = v->X;
        values[i++] = v->Y;
      }
    }
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
  }

  ScaledLengths s_;
  PlaneVector base_;
  double omega2_, alpha2_;
  double cosDelta_, sinDelta_;
  double cosAlpha_, sinAlpha_;
};

// The four magnitudes whose extremes are sought.
enum Quantity : std::size_t { RockerSpeed, RockerAcceleration, TraceSpeed, TraceAcceleration, QuantityCount };

double QuantityOf(const MotionSample& sample, std::size_t quantity) {
  if (sample.State != MotionState::Moving) return -1;  // below every magnitude
  const LinkageMotion& m = sample.Motion;
  switch (quantity) {
    case RockerSpeed:
      return std::fabs(m.Omega4);
    case RockerAcceleration:
      return std::fabs(m.Alpha4);
    case TraceSpeed:
      return m.P3.Velocity.Length();
    default:
      return m.P3.Acceleration.Length();
  }
}

// The step of the scan that brackets each extreme before it is refined.
constexpr double ScanStep = 0.05;
// How many of a span's highest local maxima of the scan are refined.
constexpr std::size_t RefinedMaxima = 3;

struct Best {
  double Theta = 0;
  double Value = -1;
  void Offer(double theta, double value) {
    if (value > Value) {
      Theta = theta;
      Value = value;
    }
  }
};

// The largest value of `quantity` on [low, high] near a local maximum of the
// scan: a golden-section search, which needs no derivatives and keeps the
// maximum bracketed. It is written here because it is a dozen lines and the
// core takes no library but the standard one.
void Refine(const MotionSolver& solver, std::size_t quantity, double low, double high, Best& best) {
  // The largest value is the least of its negative; every value looked at is
  // offered, so the best seen is kept whatever the search ends on.
  GoldenSectionMinimum(
      [&](double theta) {
        const double v = QuantityOf(solver.At(theta), quantity);
        best.Offer(theta, v);
        return -v;
      },
      low, high, 1e-11);
}

// The scan of one span for every quantity at once, then the refinement of
// each quantity's highest local maxima. A span of the whole turn is scanned
// as the circle it is, so that a maximum at 0 degrees is bracketed too.
void ScanSpan(const MotionSolver& solver, CrankSpan span, bool wholeTurn, const std::array<bool, QuantityCount>& wanted,
              std::array<Best, QuantityCount>& best) {
  const double width = span.To - span.From;
  const auto steps = static_cast<std::size_t>(std::max(2.0, std::ceil(width / ScanStep)));
  const double step = width / static_cast<double>(steps);
  const std::size_t count = wholeTurn ? steps : steps + 1;
  std::vector<std::array<double, QuantityCount>> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double theta = span.From + step * static_cast<double>(i);
    const MotionSample sample = solver.At(theta);
    for (std::size_t q = 0; q < QuantityCount; ++q) {
      values[i][q] = QuantityOf(sample, q);
      best[q].Offer(theta, values[i][q]);
    }
  }
  for (std::size_t q = 0; q < QuantityCount; ++q) {
    if (!wanted[q]) continue;
    std::vector<std::size_t> maxima;
    for (std::size_t i = 0; i < count; ++i) {
      const bool hasBefore = wholeTurn || i > 0, hasAfter = wholeTurn || i + 1 < count;
      const double here = values[i][q];
      if (here < 0) continue;
      if (hasBefore && values[(i + count - 1) % count][q] > here) continue;
      if (hasAfter && values[(i + 1) % count][q] > here) continue;
      maxima.push_back(i);
    }
    const std::size_t kept = std::min(maxima.size(), RefinedMaxima);
    std::partial_sort(maxima.begin(), maxima.begin() + static_cast<std::ptrdiff_t>(kept), maxima.end(),
                      [&](std::size_t i, std::size_t j) { return values[i][q] > values[j][q]; });
    for (std::size_t k = 0; k < kept; ++k) {
      const double theta = span.From + step * static_cast<double>(maxima[k]);
      const double low = wholeTurn ? theta - step : std::max(span.From, theta - step);
      const double high = wholeTurn ? theta + step : std::min(span.To, theta + step);
      Refine(solver, q, low, high, best[q]);
    }
  }
}

// An angle of the whole turn brought into [0, 360).
double IntoTurn(double degrees) {
  if (degrees < 0) return degrees + 360;
  if (degrees >= 360) return degrees - 360;
  return degrees;
}

}  // namespace

double PlaneVector::Length() const { return std::hypot(X, Y); }

MotionSample MotionAt(const MotionSetup& setup, double thetaDegrees) { return MotionSolver(setup).At(thetaDegrees); }

std::vector<MotionSample> MotionAtEach(const MotionSetup& setup, const std::vector<double>& thetas) {
  const MotionSolver solver(setup);
  std::vector<MotionSample> samples;
  samples.reserve(thetas.size());
  for (const double theta : thetas) samples.push_back(solver.At(theta));
  return samples;
}

std::vector<MotionSample> SweepMotion(const MotionSetup& setup, double stepDegrees) {
  std::vector<MotionSample> samples;
  if (!(stepDegrees > 0)) return samples;
  const double step = std::max(stepDegrees, MinimumSweepStep);
  const MotionSolver solver(setup);
  // k * step rather than a running sum, so that no error builds up.
  const auto whole = static_cast<std::size_t>(std::floor(360 / step));
  samples.reserve(whole + 2);
  for (std::size_t k = 0; k <= whole; ++k) {
    const double theta = static_cast<double>(k) * step;
    if (theta > 360) break;
    samples.push_back(solver.At(theta));
  }
  if (samples.back().Theta < 360) samples.push_back(solver.At(360));
  return samples;
}

std::vector<double> DeadPointAngles(const LinkageParams& params) {
  std::vector<double> angles;
  for (const DeadPoint& p : FindDeadPoints(params)) angles.push_back(p.Theta);
  return angles;
}

std::vector<CrankSpan> AssembledSpans(const LinkageParams& params) {
  std::vector<double> ends = {0};
  for (const double theta : DeadPointAngles(params)) ends.push_back(theta);
  ends.push_back(360);
  const MotionSolver solver(MotionSetup{params, {}, {}});
  std::vector<CrankSpan> spans;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const double from = ends[i], to = ends[i + 1];
    if (!(to > from) || solver.StateAt((from + to) / 2) != MotionState::Moving) continue;
    if (!spans.empty() && spans.back().To == from) {
      spans.back().To = to;  // across a flat dead point, where the linkage goes on
    } else {
      spans.push_back({from, to});
    }
  }
  return spans;
}

MotionExtremes FindMotionExtremes(const MotionSetup& setup) {
  MotionExtremes extremes;
  const std::vector<CrankSpan> spans = AssembledSpans(setup.Params);
  if (spans.empty()) return extremes;
  const MotionSolver solver(setup);

  // Towards a dead point where the crank is not in line with the others,
  // the coupler and the rocker turn ever faster: omega4 and alpha4 grow
  // without bound, and so do P3's speed and acceleration unless E is 0.
  std::optional<double> unboundedAt;
  for (const DeadPoint& p : FindDeadPoints(setup.Params)) {
    if (!p.Flat) {
      unboundedAt = p.Theta;
      break;
    }
  }
  std::array<bool, QuantityCount> wanted{};
  wanted.fill(!unboundedAt);
  if (unboundedAt && !solver.HasCouplerPoint()) wanted[TraceSpeed] = wanted[TraceAcceleration] = true;

  std::array<Best, QuantityCount> best{};
  if (std::any_of(wanted.begin(), wanted.end(), [](bool w) { return w; })) {
    const bool wholeTurn = spans.size() == 1 && spans[0].From == 0 && spans[0].To == 360;
    for (const CrankSpan& span : spans) ScanSpan(solver, span, wholeTurn, wanted, best);
  }
  auto extreme = [&](std::size_t q) -> std::optional<MotionExtreme> {
    if (!wanted[q]) return MotionExtreme{*unboundedAt, std::nullopt};
    if (best[q].Value < 0) return std::nullopt;
    return MotionExtreme{IntoTurn(best[q].Theta), best[q].Value};
  };
  extremes.Omega4 = extreme(RockerSpeed);
  extremes.Alpha4 = extreme(RockerAcceleration);
  extremes.SpeedP3 = extreme(TraceSpeed);
  extremes.AccelerationP3 = extreme(TraceAcceleration);
  return extremes;
}

}  // namespace fourbar
