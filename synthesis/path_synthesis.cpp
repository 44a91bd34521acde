// The search on all cores, its end, and the check of what it found.
#include "synthesis/path_synthesis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "kinematics/single_precision.h"
#include "synthesis/path_search.h"
#include "synthesis/usable_cores.h"

namespace fourbar {
namespace {

using Clock = std::chrono::steady_clock;

// The best linkages of a search that spent its runs or its time are refined
// further: this many, for this many of Lawson's rounds.
constexpr std::size_t FinalRefined = 4;
constexpr int FinalLawsonRounds = 80;

// Canvas = centre + scale * normalised.
struct Normalisation {
  double CentreX = 0, CentreY = 0, Scale = 1;
};

PathSearchSpace MakeSpace(const PathSynthesisRequest& request, Normalisation* norm) {
  const std::vector<TargetPoint>& targets = request.Targets;
  double minX = targets[0].X, maxX = minX, minY = targets[0].Y, maxY = minY;
  for (const TargetPoint& t : targets) {
    minX = std::min(minX, t.X);
    maxX = std::max(maxX, t.X);
    minY = std::min(minY, t.Y);
    maxY = std::max(maxY, t.Y);
  }
  *norm = {(minX + maxX) / 2, (minY + maxY) / 2, TargetsDiagonal(targets)};
  PathSearchSpace space;
  space.Closed = request.Closed;
  for (const TargetPoint& t : targets) {
    space.Targets.push_back({(t.X - norm->CentreX) / norm->Scale, (t.Y - norm->CentreY) / norm->Scale});
  }
  // A twentieth of a canvas unit: the lengths the window rounds to hundredths
  // keep passing the design check.
  space.MarginFloor = 0.05 / norm->Scale;
  space.SizeLimit = request.SizeLimit >= 2 ? std::min(request.SizeLimit, 1e6) : 2.0;
  return space;
}

// The degrees of a field for an angle in radians: in [0, 360) where the
// program's radians (degrees / DegPerRad) are the same turn. The turn is
// taken off in radians, since 360 degrees are 2 Pi of the program's pi, a
// little less than a turn.
double TurnDegrees(double radians) {
  constexpr double TwoPi = 6.283185307179586;
  const double reduced = radians - TwoPi * std::floor(radians / TwoPi);
  const double degrees = reduced * DegPerRad;
  return degrees >= 360 ? degrees - 360 : degrees;
}

PathLinkage ToCanvas(const CurveLinkage& l, const Normalisation& norm) {
  double e = l.E, alpha = l.Alpha;
  if (e < 0) {
    // E of the other sign is E turned half round.
    e = -e;
    alpha += 3.141592653589793;
  }
  PathLinkage linkage;
  linkage.BaseX = ToSingle(norm.CentreX + norm.Scale * l.BaseX);
  linkage.BaseY = ToSingle(norm.CentreY + norm.Scale * l.BaseY);
  linkage.DeltaDegrees = TurnDegrees(l.Delta);
  linkage.LinkD = norm.Scale * l.D;
  linkage.LinkA = norm.Scale * l.A;
  linkage.LinkB = norm.Scale * l.B;
  linkage.LinkC = norm.Scale * l.C;
  linkage.LinkE = norm.Scale * e;
  linkage.AlphaDegrees = TurnDegrees(alpha);
  return linkage;
}

struct SearchState {
  std::mutex Mutex;
  std::condition_variable_any Changed;
  std::vector<std::optional<PathCandidate>> Done;  // by run index
  std::vector<PathCandidate> Running;               // by thread: the latest report of its run
  int DoneCount = 0;
  bool Dirty = false;  // a run ended since the controller last looked
  std::atomic<int> Next{0};
  std::atomic<int> ConvergedIndex{INT_MAX};
};

void Work(const PathSearchSpace& space, const PathSynthesisRequest& request, SearchState& state, std::size_t worker,
          const std::stop_token& stop) {
  const PathRunSettings settings;
  while (!stop.stop_requested()) {
    const int index = state.Next.fetch_add(1);
    if (index >= request.MaxRuns || index > state.ConvergedIndex.load()) return;
    const auto stopRun = [&] { return stop.stop_requested() || index > state.ConvergedIndex.load(); };
    const auto report = [&](const PathCandidate& c) {
      const std::lock_guard lock(state.Mutex);
      state.Running[worker] = c;
    };
    const PathCandidate candidate =
        RunPathSearch(space, settings, request.Seed, static_cast<std::uint64_t>(index), stopRun, report);
    // A run stopped before its end leaves nothing; one that ended without a
    // linkage within the margin counts as done with no linkage.
    if (!candidate.Valid && stopRun()) continue;
    const std::lock_guard lock(state.Mutex);
    PathCandidate recorded = candidate;
    if (!recorded.Valid) recorded.MaxError = std::numeric_limits<double>::infinity();
    state.Done[static_cast<std::size_t>(index)] = recorded;
    ++state.DoneCount;
    state.Running[worker] = {};
    if (recorded.MaxError <= PathConvergedError) {
      int current = state.ConvergedIndex.load();
      while (index < current && !state.ConvergedIndex.compare_exchange_weak(current, index)) {
      }
    }
    state.Dirty = true;
    state.Changed.notify_all();
  }
}

// The runs' candidates from best to worst (the lower run first among equals),
// then the latest linkages of the runs under way.
std::vector<PathCandidate> Ranked(const SearchState& state, int upTo, bool withRunning) {
  std::vector<PathCandidate> all;
  for (std::size_t i = 0; i < state.Done.size() && static_cast<int>(i) <= upTo; ++i) {
    if (state.Done[i] && state.Done[i]->Valid) all.push_back(*state.Done[i]);
  }
  if (withRunning) {
    for (const PathCandidate& c : state.Running) {
      if (c.Valid) all.push_back(c);
    }
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const PathCandidate& a, const PathCandidate& b) { return a.MaxError < b.MaxError; });
  return all;
}

}  // namespace

PathSynthesisOutcome SynthesizePath(const PathSynthesisRequest& request, std::stop_token stop,
                                    const PathProgressHandler& progress) {
  const Clock::time_point start = Clock::now();
  if (const std::optional<TargetError> error = CheckTargets(request.Targets)) return {std::nullopt, error};
  Normalisation norm;
  const PathSearchSpace space = MakeSpace(request, &norm);
  const int maxRuns = std::max(1, request.MaxRuns);
  PathSynthesisRequest runRequest = request;
  runRequest.MaxRuns = maxRuns;

  unsigned threads = request.Threads > 0 ? static_cast<unsigned>(request.Threads) : UsableCores();
  threads = std::clamp(threads, 1u, static_cast<unsigned>(std::min(maxRuns, 1024)));
  SearchState state;
  state.Done.resize(static_cast<std::size_t>(maxRuns));
  state.Running.resize(threads);

  std::stop_source workersStop;
  PathSearchEnd end = PathSearchEnd::BudgetSpent;
  {
    std::vector<std::jthread> workers;
    for (unsigned w = 0; w < threads; ++w) {
      workers.emplace_back([&, w] { Work(space, runRequest, state, w, workersStop.get_token()); });
    }
    // The search stops a little before the limit, leaving time for the
    // final refinement and the check.
    const double limit = request.TimeLimitSeconds > 0 ? std::min(request.TimeLimitSeconds, 1e7) : 0.0;
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(limit - std::min(0.3, 0.1 * limit)));
    Clock::time_point lastProgress = start;
    std::unique_lock lock(state.Mutex);
    while (true) {
      const int converged = state.ConvergedIndex.load();
      if (converged != INT_MAX) {
        bool prefixDone = true;
        for (int i = 0; i < converged && prefixDone; ++i) prefixDone = state.Done[static_cast<std::size_t>(i)].has_value();
        if (prefixDone) {
          end = PathSearchEnd::Converged;
          break;
        }
      }
      if (state.DoneCount >= maxRuns) {
        end = PathSearchEnd::BudgetSpent;
        break;
      }
      if (stop.stop_requested()) {
        end = PathSearchEnd::Cancelled;
        break;
      }
      const Clock::time_point now = Clock::now();
      if (now >= deadline) {
        end = PathSearchEnd::TimeLimit;
        break;
      }
      if (progress && now - lastProgress >= std::chrono::milliseconds(100)) {
        lastProgress = now;
        const std::vector<PathCandidate> ranked = Ranked(state, INT_MAX, true);
        PathSynthesisProgress report;
        report.Seconds = std::chrono::duration<double>(now - start).count();
        report.RunsDone = state.DoneCount;
        report.Fraction = std::min(1.0, std::max(static_cast<double>(state.DoneCount) / maxRuns,
                                                 limit > 0 ? report.Seconds / limit : 1.0));
        if (!ranked.empty()) {
          report.BestMaxError = ranked.front().MaxError * norm.Scale;
          report.BestRelativeError = ranked.front().MaxError * 100;
        } else {
          report.BestMaxError = report.BestRelativeError = std::numeric_limits<double>::infinity();
        }
        lock.unlock();
        progress(report);
        lock.lock();
        continue;
      }
      const auto wait = std::min<Clock::duration>(std::chrono::milliseconds(20), deadline - now);
      state.Changed.wait_for(lock, stop, wait, [&] { return state.Dirty; });
      state.Dirty = false;
    }
    workersStop.request_stop();
    lock.unlock();
  }

  // The candidates, best first. After a search that was not cancelled, the
  // best few of other errors are refined further, each on a thread of its own.
  std::vector<PathCandidate> candidates;
  if (end == PathSearchEnd::Converged) {
    // The converged run, and the runs before it should its linkage ever fail
    // the check.
    const int converged = state.ConvergedIndex.load();
    candidates = Ranked(state, converged - 1, false);
    candidates.insert(candidates.begin(), *state.Done[static_cast<std::size_t>(converged)]);
  } else {
    candidates = Ranked(state, end == PathSearchEnd::BudgetSpent ? maxRuns : INT_MAX, end != PathSearchEnd::BudgetSpent);
  }
  if (end == PathSearchEnd::BudgetSpent || end == PathSearchEnd::TimeLimit) {
    std::vector<PathCandidate> distinct;
    for (const PathCandidate& c : candidates) {
      if (distinct.size() < FinalRefined && (distinct.empty() || c.MaxError != distinct.back().MaxError)) {
        distinct.push_back(c);
      }
    }
    std::vector<PathCandidate> polished(distinct.size());
    {
      std::vector<std::jthread> polishers;
      for (std::size_t k = 0; k < distinct.size(); ++k) {
        polishers.emplace_back([&, k] { polished[k] = LowerLargestDistance(space, distinct[k], FinalLawsonRounds); });
      }
    }
    std::stable_sort(polished.begin(), polished.end(),
                     [](const PathCandidate& a, const PathCandidate& b) { return a.MaxError < b.MaxError; });
    candidates.insert(candidates.begin(), polished.begin(), polished.end());
  }
  if (candidates.empty()) {
    // Cancelled before any run had a linkage: a few starts of run 0, settled
    // briefly, take a few milliseconds.
    PathRunSettings brief;
    brief.Starts = 4;
    brief.Refined = 1;
    brief.RefineIterations = 20;
    brief.LawsonRounds = 0;
    const PathCandidate first = RunPathSearch(space, brief, request.Seed, 0, [] { return false; }, {});
    if (first.Valid) candidates.push_back(first);
  }

  PathSynthesisOutcome outcome;
  for (const PathCandidate& candidate : candidates) {
    const PathLinkage linkage = ToCanvas(candidate.Linkage, norm);
    const LinkageCheck check = CheckPathLinkage(linkage, request.Targets);
    if (check.Failure) continue;
    PathSynthesisResult result;
    result.Linkage = linkage;
    result.MaxError = check.Fit.MaxError;
    result.MeanError = check.Fit.MeanError;
    result.RelativeError = check.Fit.RelativeError;
    result.Seed = request.Seed;
    result.End = end;
    result.RunsDone = state.DoneCount;
    result.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    outcome.Result = result;
    break;
  }
  return outcome;
}

}  // namespace fourbar
