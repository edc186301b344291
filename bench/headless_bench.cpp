#include <benchmark/benchmark.h>

#include "playtest/autoplay/autoplayer.h"
#include "playtest/command_line.h"

namespace reeflark::playtest {
namespace {

// The whole game without drawing, at 30 steps a second, with a player at work. The goal is 1,000 times real time.
void MinuteOfPlay(benchmark::State& state, const char* save) {
  constexpr double kMinute = 60;
  Playtest playtest(std::get<CommandLine>(parse_command_line({"--offline", "--save", save})).options);
  playtest.start();

  Autoplayer player(playtest);
  const double begun = playtest.elapsed();
  for ([[maybe_unused]] auto _ : state) {
    for (const double end = playtest.elapsed() + kMinute; playtest.elapsed() < end;) player.act();
  }
  state.counters["times_real_time"] = benchmark::Counter(playtest.elapsed() - begun, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(MinuteOfPlay, early, "fixtures/saves/early.json")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MinuteOfPlay, late, "fixtures/saves/late.json")->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reeflark::playtest
