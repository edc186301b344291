// The start of a plain 16-bit wave file, as the sound build step writes it and AudioClip reads it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

// Builds and checks the 44 bytes that stand before the samples. of() derives every size from the
// channels, the rate and the frame count, and playable() turns that round: it accepts a header
// only when of() would build the same one.
struct WaveHeader {
  using Tag = std::array<char, 4>;

  Tag riff{'R', 'I', 'F', 'F'};
  uint32_t riff_size = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  uint32_t format_size = 16;
  uint16_t encoding = 1;  // whole-number samples
  uint16_t channels = 0;
  uint32_t sample_rate = 0;
  uint32_t bytes_per_second = 0;
  uint16_t bytes_per_frame = 0;
  uint16_t bits_per_sample = 16;
  Tag data{'d', 'a', 't', 'a'};
  uint32_t data_size = 0;

  static WaveHeader of(uint16_t channels, uint32_t sample_rate, uint32_t frames) {
    WaveHeader header{.channels = channels, .sample_rate = sample_rate};
    header.bytes_per_frame = channels * sizeof(int16_t);
    header.bytes_per_second = header.bytes_per_frame * sample_rate;
    header.data_size = header.bytes_per_frame * frames;
    // Counts what follows this field: 100 stereo frames take 400 bytes, so it holds 44 - 4 - 4 +
    // 400 = 436.
    header.riff_size = sizeof(WaveHeader) - sizeof(riff) - sizeof(riff_size) + header.data_size;
    return header;
  }

  // Needs a bytes_per_frame other than 0, which playable() tests first.
  int frames() const { return int(data_size / bytes_per_frame); }
  bool playable() const {
    if ((channels != 1 && channels != 2) || sample_rate == 0 || bytes_per_frame == 0) return false;
    // A part of a frame fails here: 401 bytes at 4 a frame give 100 frames, for which of() writes
    // 400.
    return frames() > 0 && *this == of(channels, sample_rate, frames());
  }

  bool operator==(const WaveHeader&) const = default;
};

static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little, "it is copied byte for byte");

}  // namespace engine
