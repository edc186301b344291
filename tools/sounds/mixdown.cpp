/*
 * Mixes a recipe down to two equally long sides. Each layer of each note is synthesized and added
 * at its start, then reverb is added, a loop's overhang is folded back to its beginning, and the
 * level is set on the result. The order matters: folding needs the reverb's tail, and the level
 * must be measured on what will be heard. The layers share one random generator with a fixed seed,
 * so a recipe renders the same each time, but changing an early note can alter the noise in later
 * ones.
 */
#include "sounds/mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "sounds/score.h"
#include "sounds/synth.h"

namespace sounds {
namespace {

constexpr float kPeak = 0.6F;  // leaves room for music, ambience and effects to add up
constexpr float kInaudible = 0.0005F;
constexpr size_t kRoomTail = kSampleRate * 2;
constexpr size_t kLoudnessWindow = kSampleRate / 10;

void place(const std::vector<float>& samples, size_t start, float gain, float pan, Stereo& mix) {
  // Maps pan -1 to 1 onto a quarter circle, so the squares of the two gains add up to a constant:
  // the middle gives each side about 0.71 of the gain, and -1 gives the left all of it.
  const float angle = (std::clamp(pan, -1.0F, 1.0F) + 1) * std::numbers::pi_v<float> / 4;
  const std::array gains = {gain * std::cos(angle), gain * std::sin(angle)};
  for (size_t side = 0; side < mix.size(); ++side) {
    // Only ever grows, as a later layer may end before an earlier one.
    mix[side].resize(std::max(mix[side].size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[side][start + i] += samples[i] * gains[side];
  }
}

// Damped echoes side by side, then blurred. `spread` detunes the room, so that the two ears hear different ones.
void add_room(std::vector<float>& samples, float amount, size_t spread) {
  constexpr float kFeedback = 0.8F, kDamping = 0.6F, kBlur = 0.5F, kEchoGain = 0.12F;
  // Silence for the echoes to ring out in.
  samples.resize(samples.size() + kRoomTail);
  std::vector<float> wet(samples.size());
  for (const size_t delay : {1163, 1259, 1361, 1481, 1583, 1709}) {
    std::vector<float> line(delay + spread);
    float damped = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      // The line is a ring: the slot holds what was put there one full delay ago, and is read
      // before it is overwritten.
      float& slot = line[i % line.size()];
      wet[i] += slot * kEchoGain;
      damped += (slot - damped) * kDamping;
      slot = samples[i] + damped * kFeedback;
    }
  }
  // An all-pass filter: it smears the echoes in time without favouring any pitch.
  for (const size_t delay : {571, 347, 211}) {
    std::vector<float> line(delay + spread);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      const float out = slot - wet[i] * kBlur;
      slot = wet[i] + out * kBlur;
      wet[i] = out;
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount;
}

void wrap_round(std::vector<float>& samples, size_t length) {
  // With a length of 100, sample 250 is added to sample 50, so a tail longer than the loop goes
  // round more than once.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// The mean power of a whole loop, or of an effect's loudest moment, leaving out the rumble that ears hardly count.
float power_of(const Stereo& mix, bool loop) {
  constexpr float kRumble = 2 * std::numbers::pi_v<float> * 120 / kSampleRate;
  // A running total with a leading zero, so the energy of any window is the difference of two
  // entries.
  std::vector<double> energy_until(mix[0].size() + 1);
  std::array<float, 2> rumble{};
  for (size_t i = 0; i < mix[0].size(); ++i) {
    energy_until[i + 1] = energy_until[i];
    for (size_t side = 0; side < mix.size(); ++side) {
      // Follows the slow part of the wave, below about 120 Hz, which is then taken away from the
      // sample.
      rumble[side] += (mix[side][i] - rumble[side]) * kRumble;
      energy_until[i + 1] += std::pow(mix[side][i] - rumble[side], 2) / 2;
    }
  }
  const size_t window = loop ? mix[0].size() : kLoudnessWindow;
  double most = 0;
  for (size_t i = 0; i < energy_until.size(); ++i)
    most = std::max(most, energy_until[i] - energy_until[i - std::min(i, window)]);
  return float(most / double(window));
}

void match_level(Stereo& mix, const Recipe& recipe) {
  float peak = 0;
  for (const auto& side : mix) {
    for (const float sample : side) peak = std::max(peak, std::abs(sample));
  }
  // Also keeps the divisions below from dividing by zero.
  if (peak == 0) throw std::runtime_error("the recipe is silent");
  // Loudness is in decibels: -20 asks for a level of 0.1. If the mix measures 0.05, the gain
  // wanted is 2, but a peak of 0.5 limits it to 1.2.
  const float wanted = std::pow(10.0F, recipe.loudness / 20) / std::sqrt(power_of(mix, recipe.loop));
  const float gain = std::min(wanted, kPeak / peak);
  for (auto& side : mix) {
    for (float& sample : side) sample *= gain;
  }
}

void trim_silent_tail(Stereo& mix) {
  while (mix[0].size() > 1 && std::max(std::abs(mix[0].back()), std::abs(mix[1].back())) < kInaudible) {
    // Both sides shrink together, which keeps them equally long.
    for (auto& side : mix) side.pop_back();
  }
}

}  // namespace

Stereo mix_down(const Recipe& recipe) {
  std::minstd_rand random;
  Stereo mix;
  for (const Track& track : recipe.tracks) {
    for (const Note& note : notes_of(track, recipe)) {
      for (const Layer& layer : track.instrument) {
        const auto start = size_t((note.start + layer.delay) * kSampleRate);
        place(synthesize(layer, note, random), start, track.gain, track.pan + layer.pan, mix);
      }
    }
  }
  for (size_t side = 0; side < mix.size(); ++side) {
    // Spread is 0 on the left and 29 on the right, so the first echo comes after 1163 samples on
    // one side and 1192 on the other.
    if (recipe.reverb > 0) add_room(mix[side], recipe.reverb, side * 29);
    if (recipe.loop) wrap_round(mix[side], size_t(std::lround(duration_of(recipe) * kSampleRate)));
  }
  match_level(mix, recipe);
  // Follows match_level(), because the threshold is meant for final levels. A loop is left alone,
  // since cutting its end would upset its timing.
  if (!recipe.loop) trim_silent_tail(mix);
  return mix;
}

}  // namespace sounds
