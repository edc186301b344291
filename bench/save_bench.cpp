#include <benchmark/benchmark.h>

#include "bench/late_game.h"
#include "player/player_character.h"

namespace reeflark {
namespace {

// A save that failed to load would leave a fresh game, which is quick to write and proves nothing.
bool late_game_loaded(benchmark::State& state) {
  if (player::ins->character->base_rank() >= 40) return true;
  state.SkipWithError("the late save did not load");
  return false;
}

// All but the flush. The budget is 2 ms.
void WritingALateSave(benchmark::State& state) {
  const LateGame game;
  if (!late_game_loaded(state)) return;
  for ([[maybe_unused]] auto _ : state) {
    player::ins->write_document();
    benchmark::DoNotOptimize(player::ins->json.save_text());
  }
}
BENCHMARK(WritingALateSave)->Unit(benchmark::kMillisecond);

// With every redraw that a load sets off. The budget is 10 ms.
void LoadingALateSave(benchmark::State& state) {
  LateGame game;
  if (!late_game_loaded(state)) return;
  for ([[maybe_unused]] auto _ : state) {
    player::ins->Load();
    state.PauseTiming();
    game.frame();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadingALateSave)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace reeflark
