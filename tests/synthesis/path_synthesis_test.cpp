// Path synthesis: the fast evaluator against the program's solver, reading
// targets, the check of a found linkage, and the search on the coupler
// curves of known crank-rockers and on published targets.
#include <gtest/gtest.h>
#include <sched.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kinematics/linkage_model.h"
#include "synthesis/path_check.h"
#include "synthesis/path_curve.h"
#include "synthesis/path_linkage.h"
#include "synthesis/path_synthesis.h"
#include "synthesis/target_points.h"
#include "synthesis/usable_cores.h"

namespace fourbar {

void PrintTo(const TargetError& e, std::ostream* out) {
  *out << "failure " << static_cast<int>(e.Failure) << " line " << e.Line << " field " << e.Field << " count "
       << e.Count;
}

namespace {

const std::string DataFolder = FOURBAR_TEST_DATA;

// P3 by the program's solver at a crank angle in degrees.
TargetPoint SolvedTrace(LinkageModel& model, double thetaDegrees) {
  model.SolvePose(thetaDegrees);
  const int slot = SlotOf(thetaDegrees).value();
  return {model.Tables.TraceX.ValueAt(slot), model.Tables.TraceY.ValueAt(slot)};
}

// Targets on the coupler curve of a linkage, from the program's solver: count
// points at equal steps of the crank from `from` to `to` degrees (a closed
// path of a whole turn leaves out 360, which is 0 again).
std::vector<TargetPoint> CurveTargets(const PathLinkage& linkage, int count, double from, double to) {
  LinkageModel model = ModelOf(linkage);
  const bool whole = to - from >= 360;
  std::vector<TargetPoint> targets;
  for (int k = 0; k < count; ++k) {
    targets.push_back(SolvedTrace(model, from + (to - from) * k / (whole ? count : count - 1)));
  }
  return targets;
}

// The largest distance from the targets to P3 over a sweep of the program's
// solver at steps of 0.005 degree: independent of the check's refinement.
double SweptMaxError(const PathLinkage& linkage, const std::vector<TargetPoint>& targets) {
  LinkageModel model = ModelOf(linkage);
  std::vector<TargetPoint> trace;
  for (int k = 0; k <= 72000; ++k) trace.push_back(SolvedTrace(model, k * 0.005));
  double largest = 0;
  for (const TargetPoint& t : targets) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const TargetPoint& p : trace) nearest = std::min(nearest, std::hypot(p.X - t.X, p.Y - t.Y));
    largest = std::max(largest, nearest);
  }
  return largest;
}

// The linkages the two papers published, in the program's inputs, scaled to
// the canvas as the target files are (see their comments). Bulatovic et al.:
// ground pivot (-2.31301, 2.86189), ground link 9.99432 at -0.61763 rad,
// crank 1.93027, coupler 4.57242, rocker 7.36674, coupler point 8.0425 at
// 0.1874 rad; Ullah and Kota: (-11.77, 5.38), 9.33 at 4.90315 rad, 1.41,
// 7.39, 3.6, 13.57 at 0.74526 rad. The solver's one assembly mode is theirs.
PathLinkage PublishedBulatovic() {
  return {static_cast<float>(150 + 40 * -2.31301), static_cast<float>(100 + 40 * 2.86189), -0.61763 * DegPerRad,
          40 * 9.99432, 40 * 1.93027, 40 * 4.57242, 40 * 7.36674, 40 * 8.0425, 0.1874 * DegPerRad};
}
PathLinkage PublishedUllahKota() {
  return {static_cast<float>(300 + 50 * -11.77), static_cast<float>(150 + 50 * 5.38), 4.9031534676276705 * DegPerRad,
          50 * 9.33, 50 * 1.41, 50 * 7.39, 50 * 3.6, 50 * 13.57, 0.7452555906015788 * DegPerRad};
}

std::vector<TargetPoint> ReadData(const std::string& name) {
  TargetReading reading = ReadTargetFile(DataFolder + "/" + name);
  EXPECT_FALSE(reading.Error.has_value()) << name;
  return reading.Points;
}

TEST(DeterministicSinCosTest, AgreesWithTheLibrary) {
  for (int k = -200000; k <= 200000; ++k) {
    const double x = k * 0.0500123;
    const SinCosPair sc = DeterministicSinCos(x);
    ASSERT_NEAR(sc.Sin, std::sin(x), 4e-16) << x;
    ASSERT_NEAR(sc.Cos, std::cos(x), 4e-16) << x;
  }
}

// The evaluator and SolvePose over random crank-rockers, some at the edge of
// the design check, at angles all round.
TEST(CouplerCurveTest, AgreesWithSolvePose) {
  std::mt19937_64 engine(20240501);
  const auto uniform = [&](double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(engine() >> 11) * 0x1.0p-53;
  };
  int linkages = 0;
  double worst = 0;
  while (linkages < 300) {
    const double d = uniform(50, 300), b = uniform(20, 400), c = uniform(20, 400);
    const double room = std::min({b + c - d, c + d - b, b + d - c});
    if (room <= 1) continue;
    // Every tenth linkage a thousandth of D from the edge of a full turn.
    const double a = linkages % 10 == 0 ? room - 1e-3 * d : uniform(0.05, 0.98) * room;
    const PathLinkage linkage{static_cast<float>(uniform(0, 700)), static_cast<float>(uniform(0, 500)),
                              uniform(0, 360), d, a, b, c, uniform(0, 400), uniform(0, 360)};
    ASSERT_FALSE(CheckDesign(a, b, c, d).has_value());
    ++linkages;
    LinkageModel model = ModelOf(linkage);
    const LinkageParams& p = model.Params;
    // The evaluator in radians as the program holds the inputs.
    const CouplerCurve curve({linkage.BaseX, linkage.BaseY, p.Delta, p.LinkD, p.LinkA, p.LinkB, p.LinkC, p.LinkE,
                              static_cast<double>(p.Alpha)});
    for (double theta = 0; theta <= 360; theta += 3.7) {
      const TargetPoint solved = SolvedTrace(model, theta);
      const CurvePoint fast = curve.At(theta / DegPerRad);
      const double scale = d + a + b + c + linkage.LinkE;
      worst = std::max(worst, std::hypot(fast.X - solved.X, fast.Y - solved.Y) / scale);
    }
  }
  EXPECT_LT(worst, 1e-12);
}

TEST(TargetReadingTest, ReadsPointsOrSaysWhyNot) {
  struct Case {
    std::string name;
    std::string text;
    std::optional<TargetError> error;
    int points = 0;
  };
  const std::string five = "1,2\n3,4\n5,6\n7,8.5\n-9,1e1\n";
  std::string hundredAndOne;
  for (int k = 0; k <= 100; ++k) hundredAndOne += std::to_string(k) + "," + std::to_string(k % 7) + "\n";
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const std::vector<Case> cases = {
      {"plain", five, std::nullopt, 5},
      {"header, comments, blanks, CR LF, a byte order mark",
       "\xEF\xBB\xBFx , y\r\n# a comment\r\n\r\n 1 , 2 \r\n3,4 # the second\r\n5,6\r\n+7,8.5\r\n-9,1E1", std::nullopt, 5},
      {"four points", "x,y\n1,2\n3,4\n5,6\n7,8\n",
       TargetError{.Failure = TargetFailure::TooFewPoints, .Count = 4}},
      {"no points", "x,y\n# nothing\n", TargetError{.Failure = TargetFailure::TooFewPoints, .Count = 0}},
      {"a point that is no number", "x,y\n1,2\n3,abc\n5,6\n7,8\n9,10\n",
       TargetError{.Failure = TargetFailure::NotANumber, .Line = 3, .Field = 2}},
      {"a number and more", "1,2\n3,4\n5x,6\n", TargetError{.Failure = TargetFailure::NotANumber, .Line = 3, .Field = 1}},
      {"an empty field", "1,2\n,4\n", TargetError{.Failure = TargetFailure::NotANumber, .Line = 2, .Field = 1}},
      {"a second header", "x,y\n1,2\nx,y\n", TargetError{.Failure = TargetFailure::NotANumber, .Line = 3, .Field = 1}},
      {"semicolons", "1;2\n3;4\n", TargetError{.Failure = TargetFailure::WrongFieldCount, .Line = 1}},
      {"decimal commas", "1,5,2,5\n", TargetError{.Failure = TargetFailure::WrongFieldCount, .Line = 1}},
      {"a letter", "Dear student,\nthe points are below.\n1,2\n",
       TargetError{.Failure = TargetFailure::WrongFieldCount, .Line = 2}},
      {"a picture", png, TargetError{.Failure = TargetFailure::NotText, .Line = 1}},
      {"Latin-1 text", "x,y\n1,2\n3\xB0,4\n", TargetError{.Failure = TargetFailure::NotText, .Line = 3}},
      {"infinity", "1,2\ninf,4\n", TargetError{.Failure = TargetFailure::NotFinite, .Line = 2, .Field = 1}},
      {"beyond a double", "1,2\n3,1e400\n", TargetError{.Failure = TargetFailure::NotFinite, .Line = 2, .Field = 2}},
      {"far off the canvas", "1,2\n3,4\n2e6,5\n",
       TargetError{.Failure = TargetFailure::CoordinateTooLarge, .Line = 3, .Field = 1}},
      {"101 points", hundredAndOne, TargetError{.Failure = TargetFailure::TooManyPoints, .Line = 101, .Count = 101}},
      {"one place", "2,3\n2,3\n2,3\n2,3\n2,3\n", TargetError{.Failure = TargetFailure::AllPointsCoincide}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TargetReading reading = ReadTargetText(c.text);
    EXPECT_EQ(reading.Error, c.error);
    EXPECT_EQ(reading.Points.size(), static_cast<std::size_t>(c.points));
  }
  const TargetReading plain = ReadTargetText(five);
  EXPECT_EQ(plain.Points.back(), (TargetPoint{-9, 10}));
}

TEST(TargetReadingTest, ReadsFilesOrSaysWhyNot) {
  EXPECT_EQ(ReadData("path_bulatovic_2016.csv").size(), 25u);
  EXPECT_EQ(ReadData("path_ullah_kota_1997.csv").size(), 70u);
  const TargetError cannotOpen{.Failure = TargetFailure::CannotOpen};
  EXPECT_EQ(ReadTargetFile(DataFolder + "/no such file.csv").Error, cannotOpen);
  EXPECT_EQ(ReadTargetFile(DataFolder).Error, cannotOpen);
  // A design file is text, but not points.
  EXPECT_EQ(ReadTargetFile(DataFolder + "/handout.fourbar").Error->Failure, TargetFailure::WrongFieldCount);
}

// The check's figures for the published linkages against a dense sweep of
// the solver, and what the sampling leaves uncertain.
TEST(PathCheckTest, FiguresAgreeWithADenseSweep) {
  struct Case {
    std::string file;
    PathLinkage linkage;
  };
  for (const Case& c : {Case{"path_bulatovic_2016.csv", PublishedBulatovic()},
                        Case{"path_ullah_kota_1997.csv", PublishedUllahKota()}}) {
    SCOPED_TRACE(c.file);
    const std::vector<TargetPoint> targets = ReadData(c.file);
    const LinkageCheck check = CheckPathLinkage(c.linkage, targets);
    ASSERT_FALSE(check.Failure.has_value());
    const double swept = SweptMaxError(c.linkage, targets);
    // The sweep's vertices are points of the curve, so never nearer than it;
    // at 0.005 degree they are within a few thousandths of a unit.
    EXPECT_LE(check.Fit.MaxError, swept + 1e-9);
    EXPECT_NEAR(check.Fit.MaxError, swept, 1e-3 * check.Fit.MaxError);
    EXPECT_LE(check.Fit.MaxError - check.Fit.MaxErrorLowerBound, 1e-3 * check.Fit.MaxError);
    EXPECT_NEAR(check.Fit.RelativeError, 100 * check.Fit.MaxError / TargetsDiagonal(targets), 1e-12);
    EXPECT_LE(check.Fit.MeanError, check.Fit.MaxError);
  }
  PathLinkage cannotTurn = PublishedBulatovic();
  cannotTurn.LinkA = cannotTurn.LinkB;
  EXPECT_EQ(CheckPathLinkage(cannotTurn, ReadData("path_bulatovic_2016.csv")).Failure,
            LinkageCheckFailure::DesignCheck);
}

// The default search on targets from the coupler curves of known
// crank-rockers, closed and open, from 10 to 40 points. One test each, so
// that CTest can run them side by side.
struct KnownCurve {
  std::string Name;
  PathLinkage Linkage;
  int Points;
  double From, To;  // crank angles in degrees
  bool Closed;
};

void PrintTo(const KnownCurve& known, std::ostream* out) { *out << known.Name; }

class KnownCurveTest : public testing::TestWithParam<KnownCurve> {};

TEST_P(KnownCurveTest, FoundWithinHalfAPercent) {
  const KnownCurve& known = GetParam();
  PathSynthesisRequest request;
  request.Targets = CurveTargets(known.Linkage, known.Points, known.From, known.To);
  request.Closed = known.Closed;
  const PathSynthesisOutcome outcome = SynthesizePath(request);
  ASSERT_TRUE(outcome.Result.has_value());
  const PathSynthesisResult& result = *outcome.Result;
  EXPECT_LT(result.RelativeError, 0.5);
  EXPECT_LE(result.Seconds, 10.5);
  // The figures are the check's, and a dense sweep of the solver agrees.
  const LinkageCheck check = CheckPathLinkage(result.Linkage, request.Targets);
  ASSERT_FALSE(check.Failure.has_value());
  EXPECT_EQ(result.MaxError, check.Fit.MaxError);
  EXPECT_EQ(result.MeanError, check.Fit.MeanError);
  const PathLinkage& l = result.Linkage;
  EXPECT_FALSE(CheckDesign(l.LinkA, l.LinkB, l.LinkC, l.LinkD).has_value());
  EXPECT_NEAR(SweptMaxError(l, request.Targets), result.MaxError, 1e-3 * TargetsDiagonal(request.Targets));
  EXPECT_GE(l.DeltaDegrees, 0);
  EXPECT_LT(l.DeltaDegrees, 360);
  EXPECT_GE(l.AlphaDegrees, 0);
  EXPECT_LT(l.AlphaDegrees, 360);
  EXPECT_GE(l.LinkE, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, KnownCurveTest,
    testing::Values(KnownCurve{"DefaultClosed10", {300, 200, 15, 150, 105, 225, 195, 60, 30}, 10, 0, 360, true},
                    KnownCurve{"LongCouplerClosed40", {250, 150, 0, 200, 50, 180, 120, 150, 300}, 40, 0, 360, true},
                    KnownCurve{"DefaultOpen12", {300, 200, 15, 150, 105, 225, 195, 60, 30}, 12, 30, 200, false},
                    KnownCurve{"TurnedOpen40", {200, 260, 340, 180, 60, 120, 160, 90, 200}, 40, 20, 170, false}),
    [](const testing::TestParamInfo<KnownCurve>& info) { return info.param.Name; });

// The published targets: the search does better than each paper's linkage
// by the same distance, within 64 runs of the default seed. Its runs are the
// same whatever the threads and its best so far only gets better, so the
// default search (512 runs, or 10 s) does as well wherever it gets that far;
// a bound of runs rather than of time checks the same runs on any machine.
// (The first run to beat Bulatovic's linkage is the 32nd.)
TEST(PublishedTargetsTest, BetterThanThePublishedLinkages) {
  struct Case {
    std::string file;
    PathLinkage published;
  };
  for (const Case& c : {Case{"path_bulatovic_2016.csv", PublishedBulatovic()},
                        Case{"path_ullah_kota_1997.csv", PublishedUllahKota()}}) {
    SCOPED_TRACE(c.file);
    PathSynthesisRequest request;
    request.Targets = ReadData(c.file);
    request.MaxRuns = 64;
    request.TimeLimitSeconds = 600;
    const PathSynthesisOutcome outcome = SynthesizePath(request);
    ASSERT_TRUE(outcome.Result.has_value());
    EXPECT_EQ(outcome.Result->End, PathSearchEnd::BudgetSpent);
    const LinkageCheck published = CheckPathLinkage(c.published, request.Targets);
    ASSERT_FALSE(published.Failure.has_value());
    EXPECT_LT(outcome.Result->MaxError, published.Fit.MaxError);
  }
}

// The same request and seed give the same linkage, whatever the number of
// threads: at the end of a budget of runs on targets no linkage meets
// exactly, and at the first run that meets targets from a known curve.
TEST(PathSynthesisTest, SameSeedSameLinkage) {
  PathSynthesisRequest budget;
  budget.Targets = ReadData("path_bulatovic_2016.csv");
  budget.MaxRuns = 12;
  budget.TimeLimitSeconds = 600;
  PathSynthesisRequest converging;
  converging.Targets = CurveTargets({300, 200, 15, 150, 105, 225, 195, 60, 30}, 20, 0, 360);
  converging.Seed = 7;
  converging.TimeLimitSeconds = 600;
  for (PathSynthesisRequest request : {budget, converging}) {
    std::vector<PathSynthesisResult> results;
    for (int threads : {1, 3, 8, 3}) {
      request.Threads = threads;
      const PathSynthesisOutcome outcome = SynthesizePath(request);
      ASSERT_TRUE(outcome.Result.has_value());
      results.push_back(*outcome.Result);
    }
    for (const PathSynthesisResult& r : results) {
      EXPECT_EQ(r.Linkage, results.front().Linkage);
      EXPECT_EQ(r.MaxError, results.front().MaxError);
      EXPECT_EQ(r.End, results.front().End);
      EXPECT_EQ(r.Seed, request.Seed);
    }
    EXPECT_EQ(results.front().End, request.MaxRuns == 12 ? PathSearchEnd::BudgetSpent : PathSearchEnd::Converged);
  }
  // Another seed searches elsewhere.
  budget.Seed = 2;
  const PathSynthesisOutcome other = SynthesizePath(budget);
  ASSERT_TRUE(other.Result.has_value());
  budget.Seed = 1;
  EXPECT_NE(other.Result->Linkage, SynthesizePath(budget).Result->Linkage);
}

// A cancel returns at once with the best linkage so far, checked; so does a
// time limit, and a cancel before the search begins.
TEST(PathSynthesisTest, CancelReturnsTheBestSoFar) {
  PathSynthesisRequest request;
  request.Targets = ReadData("path_ullah_kota_1997.csv");
  request.MaxRuns = 1 << 20;
  request.TimeLimitSeconds = 600;
  std::stop_source stop;
  std::optional<PathSynthesisProgress> last;
  const auto progress = [&](const PathSynthesisProgress& p) {
    last = p;
    if (p.RunsDone >= 2 && p.Seconds >= 1) stop.request_stop();
  };
  const auto begin = std::chrono::steady_clock::now();
  const PathSynthesisOutcome outcome = SynthesizePath(request, stop.get_token(), progress);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  ASSERT_TRUE(outcome.Result.has_value());
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(outcome.Result->End, PathSearchEnd::Cancelled);
  EXPECT_LT(seconds, last->Seconds + 5);  // not the 600 s of the limit
  EXPECT_GE(outcome.Result->RunsDone, 2);
  // No worse than the best so far the progress told (the two round the
  // linkage a little differently).
  EXPECT_LE(outcome.Result->MaxError, last->BestMaxError + 1e-3);
  EXPECT_FALSE(CheckPathLinkage(outcome.Result->Linkage, request.Targets).Failure.has_value());

  std::stop_source early;
  early.request_stop();
  const PathSynthesisOutcome before = SynthesizePath(request, early.get_token());
  ASSERT_TRUE(before.Result.has_value());
  EXPECT_EQ(before.Result->End, PathSearchEnd::Cancelled);
  EXPECT_FALSE(CheckPathLinkage(before.Result->Linkage, request.Targets).Failure.has_value());

  request.TimeLimitSeconds = 1;
  const PathSynthesisOutcome limited = SynthesizePath(request);
  ASSERT_TRUE(limited.Result.has_value());
  EXPECT_EQ(limited.Result->End, PathSearchEnd::TimeLimit);
  // Well within the default limit of 10 s, also in a sanitizer build on a
  // loaded machine.
  EXPECT_LT(limited.Result->Seconds, 6);
}

// A search on every core takes the cores the process may run on, as nproc
// counts them: under a taskset of one or two CPUs, one or two.
TEST(UsableCoresTest, AreThoseOfTheAffinity) {
  cpu_set_t original;
  ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
  EXPECT_EQ(UsableCores(), static_cast<unsigned>(CPU_COUNT(&original)));
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &original)) allowed.push_back(cpu);
  }
  for (std::size_t count : {std::size_t{1}, std::size_t{2}}) {
    if (count > allowed.size()) break;
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    for (std::size_t k = 0; k < count; ++k) CPU_SET(allowed[k], &fewer);
    ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    EXPECT_EQ(UsableCores(), count);
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
}

TEST(PathSynthesisTest, BadTargetsGetAReason) {
  struct Case {
    std::string name;
    std::vector<TargetPoint> targets;
    TargetError error;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {"four points", {{0, 0}, {1, 0}, {2, 1}, {3, 3}}, {.Failure = TargetFailure::TooFewPoints, .Count = 4}},
      {"no number", {{0, 0}, {1, 0}, {nan, 1}, {3, 3}, {4, 4}}, {.Failure = TargetFailure::NotFinite}},
      {"one place", std::vector<TargetPoint>(6, {5, 5}), {.Failure = TargetFailure::AllPointsCoincide}},
      {"too many", std::vector<TargetPoint>(101, {5, 5}), {.Failure = TargetFailure::TooManyPoints, .Count = 101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathSynthesisRequest request;
    request.Targets = c.targets;
    const PathSynthesisOutcome outcome = SynthesizePath(request);
    EXPECT_FALSE(outcome.Result.has_value());
    EXPECT_EQ(outcome.InputError, c.error);
  }
}

}  // namespace
}  // namespace fourbar
