// Timing of the position solver: one pose, and a whole Start sweep.
#include <benchmark/benchmark.h>

#include "kinematics/analysis.h"
#include "kinematics/linkage_model.h"

namespace fourbar {
namespace {

LinkageModel DefaultModel() {
  LinkageModel model;
  model.Params = ReadParams(InputTexts{});
  model.PlaceRockerPivot();
  return model;
}

void BM_SolvePose(benchmark::State& state) {
  LinkageModel model = DefaultModel();
  double theta = 60;
  for (auto _ : state) {
    benchmark::DoNotOptimize(theta);
    model.SolvePose(theta);
    benchmark::DoNotOptimize(model.Tables.TraceX[60]);
  }
}
BENCHMARK(BM_SolvePose);

// 0 to 360 at step 5: 73 poses, after placing O4 as a Start does.
void BM_Sweep(benchmark::State& state) {
  LinkageModel model = DefaultModel();
  constexpr int Poses = 73;
  for (auto _ : state) {
    model.PlaceRockerPivot();
    for (int k = 0; k < Poses; ++k) model.SolvePose(k * 5.0);
    benchmark::ClobberMemory();
  }
  // Time per pose, shown in seconds with an SI prefix.
  state.counters["per_pose"] =
      benchmark::Counter(Poses, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Sweep);

// The whole teaching analysis of the default linkage: closed forms, and the
// solver twice a limit to find the program's assembly mode.
void BM_Analysis(benchmark::State& state) {
  const LinkageParams params = ReadParams(InputTexts{});
  for (auto _ : state) {
    LinkageAnalysis analysis = AnalyseLinkage(params);
    benchmark::DoNotOptimize(analysis);
  }
}
BENCHMARK(BM_Analysis);

}  // namespace
}  // namespace fourbar

BENCHMARK_MAIN();
