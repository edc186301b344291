/*
 * Renders one sound: instruments and recipe are read into the same Recipe, mixed down and written
 * as a 16-bit wave file.
 */
#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "engine/audio/wave_header.h"
#include "sounds/mixdown.h"

namespace {

void write_wave(const sounds::Stereo& mix, const std::filesystem::path& file) {
  std::vector<int16_t> samples;
  for (size_t i = 0; i < mix[0].size(); ++i) {
    // Sides alternate, left first. A sample of 0.6 becomes 19660; mix_down() keeps peaks at about
    // that level, so the cast does not overflow.
    for (const auto& side : mix) samples.push_back(int16_t(std::lround(side[i] * INT16_MAX)));
  }
  const auto header = engine::WaveHeader::of(mix.size(), sounds::kSampleRate, mix[0].size());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(samples.data()), header.data_size);
  // A stream stays failed after its first error, so this one check covers opening and both writes.
  if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: reeflark-render-sound INSTRUMENTS RECIPE OUTPUT.wav\n");
    return 2;
  }
  try {
    sounds::Recipe recipe;
    recipe.read(argv[1]);
    recipe.read(argv[2]);
    write_wave(sounds::mix_down(recipe), argv[3]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[2], error.what());
    return 1;
  }
}
