#include <benchmark/benchmark.h>

#include "bench/late_game.h"

namespace reeflark {
namespace {

// All but the flush. The budget is 2 ms.
void WritingALateSave(benchmark::State& state) {
  const LateGame game;
  for (auto _ : state) {
    player::ins->write_document();
    benchmark::DoNotOptimize(player::ins->json.save_text());
  }
}
BENCHMARK(WritingALateSave)->Unit(benchmark::kMillisecond);

// With every redraw that a load sets off. The budget is 10 ms.
void LoadingALateSave(benchmark::State& state) {
  LateGame game;
  for (auto _ : state) {
    player::ins->Load();
    state.PauseTiming();
    game.frame();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadingALateSave)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace reeflark
