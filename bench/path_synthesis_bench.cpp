// One path synthesis over a fixed target set, timed on this machine's cores:
// the default request (its budget of runs, the seed 1) on the 25 points of
// Bulatovic, Miodragovic and Boskovic (2016), on all cores and, with
// --scaling, on 1, 2, 4, 8 and all of them. The machine's load average and
// the CPU time the solve used are printed beside the times, since others
// may be building here too.
//
//   path_synthesis_bench [--file targets.csv] [--open] [--repeat N] [--scaling]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "synthesis/path_synthesis.h"
#include "synthesis/usable_cores.h"

namespace {

using fourbar::PathSynthesisOutcome;
using fourbar::PathSynthesisRequest;

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

const char* EndName(fourbar::PathSearchEnd end) {
  switch (end) {
    case fourbar::PathSearchEnd::Converged:
      return "converged";
    case fourbar::PathSearchEnd::BudgetSpent:
      return "budget spent";
    case fourbar::PathSearchEnd::TimeLimit:
      return "time limit";
    default:
      return "cancelled";
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string file = std::string(FOURBAR_TEST_DATA) + "/path_bulatovic_2016.csv";
  bool closed = true, scaling = false;
  int repeat = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--file" && i + 1 < argc) {
      file = argv[++i];
    } else if (arg == "--open") {
      closed = false;
    } else if (arg == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--scaling") {
      scaling = true;
    } else {
      std::fprintf(stderr, "usage: %s [--file targets.csv] [--open] [--repeat N] [--scaling]\n", argv[0]);
      return 2;
    }
  }
  const fourbar::TargetReading reading = fourbar::ReadTargetFile(file);
  if (reading.Error) {
    std::fprintf(stderr, "%s: cannot be read (failure %d, line %d)\n", file.c_str(),
                 static_cast<int>(reading.Error->Failure), reading.Error->Line);
    return 1;
  }
  const int cores = static_cast<int>(fourbar::UsableCores());
  std::vector<int> threadCounts = {cores};
  if (scaling) {
    threadCounts = {1, 2, 4, 8};
    if (cores > 8) threadCounts.push_back(cores);
  }
  std::printf("%s: %zu points, %s; %d cores; load average before %s\n", file.c_str(), reading.Points.size(),
              closed ? "closed" : "open", cores, LoadAverage().c_str());
  std::printf("threads  median s  min s   CPU s/s  runs  end           max error  relative %%  load after\n");
  double oneThread = 0;
  for (int threads : threadCounts) {
    std::vector<double> seconds;
    double cpu = 0;
    PathSynthesisOutcome last;
    for (int k = 0; k < repeat; ++k) {
      PathSynthesisRequest request;
      request.Targets = reading.Points;
      request.Closed = closed;
      request.Threads = threads;
      request.TimeLimitSeconds = 600;
      const double cpuBefore = CpuSeconds();
      const auto begin = std::chrono::steady_clock::now();
      last = fourbar::SynthesizePath(request);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
      cpu += CpuSeconds() - cpuBefore;
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    double total = 0;
    for (double s : seconds) total += s;
    if (threads == 1) oneThread = median;
    const fourbar::PathSynthesisResult& r = *last.Result;
    std::printf("%7d  %8.2f  %6.2f  %7.1f  %4d  %-12s  %9.4f  %10.4f  %s", threads, median, seconds.front(),
                cpu / total, r.RunsDone, EndName(r.End), r.MaxError, r.RelativeError, LoadAverage().c_str());
    if (oneThread > 0 && threads > 1) std::printf("  (%.1f x one thread)", oneThread / median);
    std::printf("\n");
  }
  return 0;
}
