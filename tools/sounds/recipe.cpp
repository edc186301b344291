/*
 * Reads a recipe file line by line into a Recipe. Each line loses its comment and is split into
 * words; the first word decides what the others mean, and name=number words are written straight
 * into struct fields through tables of member pointers. Reader remembers which instrument or track
 * is open, so the order of lines matters: layers and steps go to the one opened last. An error in
 * a line travels up as std::runtime_error and gains the line number in Recipe::read.
 */
#include "sounds/recipe.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>

namespace sounds {
namespace {

using Words = std::span<const std::string>;
// Maps a setting's name to the float member it fills, so that apply can serve layers, tracks and
// recipes alike. A new float setting needs its field and an entry in one of the tables below to be
// readable.
template <class T>
using Settings = std::map<std::string, float T::*>;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::sine},     {"triangle", Wave::triangle},
                                            {"saw", Wave::saw},       {"square", Wave::square},
                                            {"string", Wave::string}, {"noise", Wave::noise}};

const Settings<Layer> kLayerSettings = {{"gain", &Layer::gain},         {"pan", &Layer::pan},
                                        {"delay", &Layer::delay},       {"attack", &Layer::attack},
                                        {"decay", &Layer::decay},       {"release", &Layer::release},
                                        {"ratio", &Layer::ratio},       {"detune", &Layer::detune},
                                        {"bend", &Layer::bend},         {"bend_time", &Layer::bend_time},
                                        {"glide", &Layer::glide},       {"fm", &Layer::fm},
                                        {"fm_ratio", &Layer::fm_ratio}, {"fm_decay", &Layer::fm_decay},
                                        {"vibrato", &Layer::vibrato},   {"vibrato_rate", &Layer::vibrato_rate},
                                        {"tremolo", &Layer::tremolo},   {"tremolo_rate", &Layer::tremolo_rate},
                                        {"lowpass", &Layer::lowpass},   {"highpass", &Layer::highpass},
                                        {"bandpass", &Layer::bandpass}, {"q", &Layer::q},
                                        {"sweep", &Layer::sweep}};

const Settings<Track> kTrackSettings = {{"gain", &Track::gain},     {"pan", &Track::pan},     {"step", &Track::step},
                                        {"octave", &Track::octave}, {"swing", &Track::swing}, {"strum", &Track::strum},
                                        {"hold", &Track::hold},     {"from", &Track::from},   {"to", &Track::to}};

const Settings<Recipe> kRecipeSettings = {
    {"tempo", &Recipe::tempo}, {"bar", &Recipe::bar}, {"loudness", &Recipe::loudness}, {"reverb", &Recipe::reverb}};

template <class Map>
const auto& look_up(const Map& map, const std::string& name, std::string_view kind) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::runtime_error(fmt::format("no {} is called \"{}\"", kind, name));
  return found->second;
}

// Settings that no word names keep their value, and a repeated name keeps its last number.
template <class T>
void apply(Words words, const Settings<T>& settings, T& target) {
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" is not name=number", word));
    float& setting = target.*look_up(settings, word.substr(0, equals), "setting");
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data() + equals + 1, last, setting);
    // The number must reach the end of the word: "gain=0.5x" stops at the x, while "gain=" and
    // "gain=+1" yield no number, since from_chars takes no plus sign.
    if (error != std::errc() || end != last) throw std::runtime_error(fmt::format("\"{}\" has no number", word));
  }
}

class Reader {
 public:
  explicit Reader(Recipe& recipe) : recipe_(recipe) {}

  void read_line(Words words) {
    const std::string& first = words.front();
    const Words rest = words.subspan(1);
    if (first == "once" || first == "loop") {
      recipe_.loop = first == "loop";
      apply(rest, kRecipeSettings, recipe_);
    } else if (first == "chords") {
      recipe_.chords.insert(recipe_.chords.end(), rest.begin(), rest.end());
    } else if (first == "instrument" && rest.size() == 1) {
      // A new name gets an empty entry; a known one is opened again and gains further layers. Map
      // entries stay where they are, so the pointer survives later insertions.
      instrument_ = &recipe_.instruments[rest.front()];
      // Closes the track, so that steps written below an instrument are refused and not added to
      // the track above it.
      track_ = nullptr;
    } else if (first == "track") {
      begin_track(rest);
    } else if (kWaves.contains(first) && instrument_) {
      apply(rest, kLayerSettings, instrument_->emplace_back(Layer{.wave = kWaves.at(first)}));
    } else if (track_) {
      // The first word is a step like the others, hence words and not rest.
      track_->steps.insert(track_->steps.end(), words.begin(), words.end());
    } else {
      throw std::runtime_error(fmt::format("\"{}\" means nothing here", first));
    }
  }

 private:
  void begin_track(Words words) {
    // emplace_back may move the tracks already there, so both pointers are set anew with each
    // track.
    track_ = &recipe_.tracks.emplace_back();
    instrument_ = &track_->instrument;
    if (!words.empty() && words.front().find('=') == std::string::npos) {
      // A copy: layers written below the track change its own sound and not the named instrument,
      // which has to be defined further up.
      track_->instrument = look_up(recipe_.instruments, words.front(), "instrument");
      words = words.subspan(1);
    }
    apply(words, kTrackSettings, *track_);
    // notes_of divides by the step to count how many fit into a loop.
    if (track_->step <= 0) throw std::runtime_error("a step must be above 0");
  }

  Recipe& recipe_;
  Instrument* instrument_ = nullptr;
  Track* track_ = nullptr;
};

}  // namespace

void Recipe::read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  Reader reader(*this);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Without a // find returns npos, and substr then keeps the whole line.
    std::istringstream text(line.substr(0, line.find("//")));
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    try {
      // read_line takes the first word unasked, so blank lines must stop here.
      if (!words.empty()) reader.read_line(words);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {} of {}: {}", number, file.filename().string(), error.what()));
    }
  }
}

}  // namespace sounds
