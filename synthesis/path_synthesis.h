// Path synthesis: the nine inputs whose coupler curve passes through given
// points, found by a seeded search on all cores and checked by the
// program's solver.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "synthesis/path_check.h"
#include "synthesis/path_linkage.h"
#include "synthesis/target_points.h"

namespace fourbar {

// The search is made of runs, numbered from 0, each determined by the
// targets, Closed, SizeLimit and the seed: random starts from its own stream,
// each settled by Levenberg-Marquardt, the best of them refined (see
// path_search.h). Threads take the runs in order. The search ends
// - Converged: at the lowest-numbered run whose largest distance is within
//   PathConvergedError of the targets' diagonal, once every run before it is
//   done; that run is the result;
// - BudgetSpent: when MaxRuns runs are done; the best of them (the
//   lowest-numbered among equals), after a further refinement of the best
//   four, is the result;
// - TimeLimit: a little before the limit, with the best of the runs done and
//   the best linkages of the runs under way, refined as after BudgetSpent;
// - Cancelled: at once, with the best of those as they are.
// The first two give the same linkage from the same request on any machine
// and any number of threads; the last two depend on how far the threads got.
enum class PathSearchEnd { Converged, BudgetSpent, TimeLimit, Cancelled };

// A run's largest distance to the targets, as a fraction of their diagonal,
// at which the search stops looking further.
inline constexpr double PathConvergedError = 1e-4;
inline constexpr int DefaultPathRuns = 512;

struct PathSynthesisRequest {
  std::vector<TargetPoint> Targets;  // canvas units, in any order
  // Closed: the targets lie along the whole curve of a crank turn, and the
  // search starts from curves whose bounding box is about theirs. Open: along
  // a part of it, and the starts' curves may be up to about five times as
  // large and lie off centre. The error is measured alike.
  bool Closed = true;
  double TimeLimitSeconds = 10;  // 0 or less: a few starts only
  std::uint64_t Seed = 1;
  int Threads = 0;  // 0: one for each core it may run on (UsableCores)
  int MaxRuns = DefaultPathRuns;
  // The longest link, and the farthest the base pivot may lie from the
  // targets' centre, in diagonals of the targets' bounding box; taken as 2
  // when less.
  double SizeLimit = 4;
};

struct PathSynthesisProgress {
  double BestMaxError = 0;       // canvas units, of the best linkage so far
  double BestRelativeError = 0;  // percent of the targets' diagonal
  double Seconds = 0;
  int RunsDone = 0;
  // How far the search is, 0 to 1: its runs against MaxRuns, or its time
  // against the limit, whichever is further.
  double Fraction = 0;
};

// Called on the thread that called SynthesizePath, about ten times a second
// while the search runs.
using PathProgressHandler = std::function<void(const PathSynthesisProgress&)>;

struct PathSynthesisResult {
  PathLinkage Linkage;
  // From CheckPathLinkage: the program's solver, a sweep of its own.
  double MaxError = 0;       // canvas units
  double MeanError = 0;      // canvas units
  double RelativeError = 0;  // percent of the targets' diagonal
  double Seconds = 0;        // the whole call, check included
  std::uint64_t Seed = 0;
  PathSearchEnd End = PathSearchEnd::Converged;
  int RunsDone = 0;  // runs finished when the search ended
};

struct PathSynthesisOutcome {
  std::optional<PathSynthesisResult> Result;
  std::optional<TargetError> InputError;  // the targets cannot be used; no result
};

// Finds the linkage. Cancelled through stop: the call then returns within
// milliseconds with the best so far. Every linkage returned has passed
// CheckPathLinkage, and its figures are that check's.
PathSynthesisOutcome SynthesizePath(const PathSynthesisRequest& request, std::stop_token stop = {},
                                    const PathProgressHandler& progress = {});

}  // namespace fourbar
