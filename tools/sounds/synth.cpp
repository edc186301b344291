/*
 * Renders one layer of one note into mono samples. synthesize works in short blocks: at each block
 * it asks the envelope for the level and pitch_offset for the pitch, and tunes the filter, then
 * runs every sample through oscillator, filter and level. The helpers keep references to the
 * layer, which must outlive them. The random generator belongs to the caller and moves on with
 * each noise or string note, so the order of calls affects the sound.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace sounds {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Even a release of 0 fades this long, as a sudden stop would click.
constexpr float kShortestRelease = 0.03F;
constexpr int kControlStep = 16;  // samples between looks at the slow things: pitch, envelope and cut-off

float white(std::minstd_rand& random) { return float(random()) / float(std::minstd_rand::max()) * 2 - 1; }
float hertz(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }
// Down 60 dB after `seconds`.
float dying(float t, float seconds) { return std::exp(-6.9F * t / seconds); }
// Clamped first, so an attack of 0 is harmless: t / 0 is infinite for any t above 0 and gives 1.
float eased(float x) { return x >= 1 ? 1 : x <= 0 ? 0 : x * x * (3 - 2 * x); }

class Oscillator {
 public:
  Oscillator(const Layer& layer, float frequency, std::minstd_rand& random) : layer_(layer), random_(random) {
    // A string's pitch is settled here by the length of its line. ring takes no step, so bend,
    // glide and vibrato do not reach it.
    if (layer.wave == Wave::string) pluck(frequency);
  }

  // `step` is in cycles for each sample.
  float next(float step, float fm_depth) {
    phase_ += step;
    // Kept within one cycle, as a growing float would lose the fine part of the phase.
    phase_ -= std::floor(phase_);
    switch (layer_.wave) {
      case Wave::sine: return std::sin(kTurn * phase_ + modulation(step, fm_depth));
      case Wave::triangle: return 1 - 4 * std::abs(phase_ - 0.5F);
      case Wave::saw: return saw(phase_, step);
      // Two saws half a cycle apart cancel their slopes: at phase 0.25 this is -0.5 - 0.5 = -1, at
      // 0.75 it is 1. Both edges come rounded from saw.
      case Wave::square: return saw(phase_, step) - saw(phase_ < 0.5F ? phase_ + 0.5F : phase_ - 0.5F, step);
      case Wave::string: return ring();
      case Wave::noise: return white(random_);
    }
    return 0;
  }

 private:
  // The jump is rounded off, or high notes would alias.
  static float saw(float phase, float step) {
    // These two are above 0 only within one step of the jump. At the jump itself both sides come
    // to 0, so the wave passes through the middle instead of leaping from 1 to -1.
    const float after = std::max(1 - phase / step, 0.0F);
    const float before = std::max(1 - (1 - phase) / step, 0.0F);
    return 2 * phase - 1 + after * after - before * before;
  }

  float modulation(float step, float depth) {
    if (layer_.fm == 0) return 0;
    // A phase of its own, because phase_ wraps each cycle and a ratio that is not whole would jump
    // there.
    modulator_ += step * layer_.fm_ratio;
    modulator_ -= std::floor(modulator_);
    return depth * std::sin(kTurn * modulator_);
  }

  // A delay line of one period, filled with soft noise. The part of a sample that is left over keeps it in tune.
  void pluck(float frequency) {
    // The averaging in ring delays by half a sample, which is taken off here. For 440 Hz the
    // period is 100.227 samples: 99 in the line, 0.727 in fraction_ and 0.5 in the average.
    const float period = kSampleRate / frequency - 0.5F;
    line_.resize(std::max(size_t(period), size_t{2}));
    fraction_ = period - float(line_.size());
    float smoothed = 0;
    for (float& sample : line_) sample = smoothed += (white(random_) * 2.5F - smoothed) * 0.2F;
    // Averaging neighbours never wears down a constant offset, so it has to go before the string
    // starts to ring.
    const float offset = std::reduce(line_.begin(), line_.end()) / float(line_.size());
    for (float& sample : line_) sample -= offset;
  }

  float ring() {
    const float out = line_[cursor_];
    // Each trip round the line averages neighbouring samples, which dulls high partials sooner
    // than low ones, as on a real string.
    const float damped = (out + last_out_) / 2;
    line_[cursor_] = std::lerp(damped, last_damped_, fraction_);
    last_out_ = out;
    last_damped_ = damped;
    cursor_ = (cursor_ + 1) % line_.size();
    return out;
  }

  const Layer& layer_;
  std::minstd_rand& random_;
  float phase_ = 0, modulator_ = 0;
  std::vector<float> line_;
  size_t cursor_ = 0;
  float fraction_ = 0, last_out_ = 0, last_damped_ = 0;
};

// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
 public:
  // A layer is meant to set one of the three, so the sum is simply that one. With all at 0, next
  // passes its input through.
  explicit Filter(const Layer& layer) : layer_(layer), cutoff_(layer.lowpass + layer.highpass + layer.bandpass) {}

  void tune(float progress) {
    // The tangent below runs off to infinity at half the sample rate, so the cut-off stops short
    // of it. A sweep of 1 ends the note at twice the cut-off.
    const float cutoff = std::min(cutoff_ * std::exp2(layer_.sweep * progress), kSampleRate * 0.45F);
    slope_ = std::tan(kTurn / 2 * cutoff / kSampleRate);
    scale_ = 1 / (1 + slope_ * (slope_ + 1 / layer_.q));
  }

  float next(float in) {
    if (cutoff_ <= 0) return in;
    const float band = (band_state_ + slope_ * (in - low_state_)) * scale_;
    const float low = low_state_ + slope_ * band;
    // The states are updated only after both outputs are worked out from the old ones.
    band_state_ = 2 * band - band_state_;
    low_state_ = 2 * low - low_state_;
    if (layer_.lowpass > 0) return low;
    // Dividing by q keeps the peak of the band at the input's level, however narrow it is.
    return layer_.bandpass > 0 ? band / layer_.q : in - band / layer_.q - low;
  }

 private:
  const Layer& layer_;
  float cutoff_;
  float slope_ = 0, scale_ = 1, band_state_ = 0, low_state_ = 0;
};

struct Envelope {
  const Layer& layer;
  float held;
  float release = std::max(layer.release, kShortestRelease);

  // What decays and has no release is struck: it rings out whatever the note's length.
  float seconds() const {
    // With a decay of 2, an attack of 0.003 and no release, a note lasts 2.003 seconds. A release
    // of 0.1 would end one held for 0.5 at 0.6.
    if (layer.decay <= 0) return held + release;
    const float ring = layer.attack + layer.decay;
    return layer.release > 0 ? std::min(ring, held + release) : ring;
  }

  float at(float t) const {
    // A struck sound may be shorter than the release, so the fade is cut to fit; otherwise it
    // would never reach full level.
    float level = eased(t / layer.attack) * eased((seconds() - t) / std::min(release, seconds()));
    if (layer.decay > 0) level *= dying(std::max(t - layer.attack, 0.0F), layer.decay);
    return level * (1 - layer.tremolo * (0.5F - 0.5F * std::cos(kTurn * layer.tremolo_rate * t)));
  }
};

float pitch_offset(const Layer& layer, float t, float progress) {
  // As a singer's does, the vibrato comes in after the attack.
  const float vibrato = layer.vibrato * eased(t / 0.2F) * std::sin(kTurn * layer.vibrato_rate * t);
  // The bend starts whole and dies away: 12 semitones are down to about 4.4 after bend_time. The
  // glide grows evenly and is complete at the end of the note.
  return layer.detune + layer.bend * std::exp(-t / layer.bend_time) + layer.glide * progress + vibrato;
}

}  // namespace

std::vector<float> synthesize(const Layer& layer, const Note& note, std::minstd_rand& random) {
  const Envelope envelope{layer, float(note.length)};
  Oscillator oscillator(layer, hertz(note.pitch) * layer.ratio, random);
  Filter filter(layer);

  std::vector<float> samples(size_t(envelope.seconds() * kSampleRate));
  float level = 0;
  for (size_t begin = 0; begin < samples.size(); begin += kControlStep) {
    // The end of the block, since level climbs towards this value in equal steps and so changes
    // without clicks.
    const float t = float(begin + kControlStep) / kSampleRate;
    const float progress = t / envelope.seconds();
    const float step = hertz(note.pitch + pitch_offset(layer, t, progress)) * layer.ratio / kSampleRate;
    const float fm_depth = layer.fm * dying(t, layer.fm_decay);
    // A step of half a cycle or more is a pitch the sample rate cannot carry, so the sound fades
    // out for as long as it stays there.
    const float level_step = (step < 0.5F ? envelope.at(t) - level : -level) / kControlStep;
    filter.tune(progress);
    for (size_t i = begin; i < std::min(begin + kControlStep, samples.size()); ++i) {
      level += level_step;
      samples[i] = filter.next(oscillator.next(step, fm_depth)) * level * layer.gain * note.velocity;
    }
  }
  return samples;
}

}  // namespace sounds
