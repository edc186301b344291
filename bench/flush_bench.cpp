#include <benchmark/benchmark.h>

#include "engine/host/paths.h"
#include "engine/store/preferences.h"

namespace {

// The durable part of a save, which is nearly all waiting for the disk.
void FlushOfASave(benchmark::State& state) {
  const engine::TemporaryDirectory directory;
  engine::Preferences preferences(directory.path());
  std::string save(40'000, 'x');
  for ([[maybe_unused]] auto _ : state) {
    save.front() ^= 1;
    preferences.set_string("player_data", save);
    preferences.flush();
  }
}
BENCHMARK(FlushOfASave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
