// A sound as its recipe describes it. content/Res/sound/README.md explains the format and every setting.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;

enum class Wave { sine, triangle, saw, square, string, noise };

// One oscillator with its envelope and filter. Times are seconds, pitches semitones, sweeps octaves.
struct Layer {
  Wave wave = Wave::sine;
  float gain = 1, pan = 0, delay = 0;
  float attack = 0.003F, decay = 0, release = 0;
  float ratio = 1, detune = 0, bend = 0, bend_time = 0.05F, glide = 0;
  float vibrato = 0, vibrato_rate = 5.5F, tremolo = 0, tremolo_rate = 6;
  float fm = 0, fm_ratio = 1, fm_decay = 1;
  float lowpass = 0, highpass = 0, bandpass = 0, q = 0.7F, sweep = 0;
};

using Instrument = std::vector<Layer>;

struct Track {
  Instrument instrument;
  std::vector<std::string> steps;
  float gain = 1, pan = 0, step = 1, octave = 4, swing = 0, strum = 0, hold = 1;
  float from = 1, to = 0;  // bars
};

struct Recipe {
  std::map<std::string, Instrument> instruments;
  std::vector<Track> tracks;
  std::vector<std::string> chords;  // one entry for each bar
  bool loop = false;
  float tempo = 60, bar = 4, loudness = -20, reverb = 0;

  // Adds what the file holds. Throws std::runtime_error, naming the line.
  void read(const std::filesystem::path& file);
};

}  // namespace sounds
