/*
 * Finds sounds by name in the content folder, checks their headers and hands out shared
 * descriptions of them. Listing and reading from JSON both go through find_audio_clip(), which
 * loads by way of the content store's cache. The samples are not kept with the clip;
 * read_samples() opens the file anew on each call.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/audio/wave_header.h"
#include "engine/content/content_store.h"
#include "engine/content/read.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Res/sound";
constexpr std::string_view kEnding = ".wav";

AudioClip load(std::string_view name, const std::filesystem::path& file) {
  WaveHeader header;
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || !header.playable())
    throw ContentError(file.string(), "not a 16-bit mono or stereo wave");
  // Later reads size their buffers by the header's frame count, so the file must hold at least
  // that much.
  if (std::filesystem::file_size(file) < sizeof header + header.data_size)
    throw ContentError(file.string(), "the sound is cut short");
  return {std::string(name), file, header.channels, int(header.sample_rate), header.frames()};
}

}  // namespace

std::vector<int16_t> AudioClip::read_samples() const {
  std::vector<int16_t> samples(size_t(frames) * channels);
  std::ifstream in(file, std::ios::binary);
  in.seekg(sizeof(WaveHeader));
  // A short read gives up the whole clip rather than return a tail of zeros.
  if (!in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(int16_t)))) return {};
  return samples;
}

AudioClipRef find_audio_clip(std::string_view name) {
  const auto file = content().locate(fmt::format("{}/{}{}", kFolder, name, kEnding));
  if (!file) return nullptr;
  return content().cached<AudioClip>(name, [&] { return load(name, *file); });
}

std::vector<AudioClipRef> all_audio_clips() {
  std::vector<AudioClipRef> clips;
  for (const std::filesystem::path path : content().list(kFolder, kEnding)) {
    if (auto clip = find_audio_clip(path.filename().string())) clips.push_back(std::move(clip));
  }
  return clips;
}

void read(const Json& json, AudioClipRef& clip) {
  const auto name = read_as<std::string>(json);
  clip = find_audio_clip(name);
  // By now the clip has been replaced, so a caller that catches this finds it null.
  if (!clip && !name.empty()) throw_expected("the name of a sound", json);
}

}  // namespace engine
