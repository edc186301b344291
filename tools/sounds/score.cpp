/*
 * Turns the words of a track into notes with a start, a length and a pitch. notes_of drops the bar
 * lines, works out how many steps to play, and walks them; for each one that sounds, pitches_of
 * reads the names, and chord_pitches looks up the chord that holds at that beat. Positions are
 * counted in beats from the start of the recipe and become seconds only when a note is made. Text
 * that cannot be read ends in std::runtime_error.
 */
#include "sounds/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace sounds {
namespace {

constexpr int kOctave = 12;
constexpr int kConcertA = 69;
constexpr float kSoft = 0.55F;
constexpr double kSlack = 0.01;  // beats, so that thirds may be written 0.3333

// The key is what take_letter leaves of a chord's name: "F#m7" is looked up as "m7". std::less<>
// lets find take that string_view as it is.
const std::map<std::string, std::vector<int>, std::less<>> kChordShapes = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},   {"dim", {0, 3, 6}},
    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}};

[[noreturn]] void refuse(std::string_view text, std::string_view kind) {
  throw std::runtime_error(fmt::format("\"{}\" is no {}", text, kind));
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// Takes "C", "F#" or "Bb" off the front, as semitones above C.
int take_letter(std::string_view& text) {
  // The place in the string is the number of semitones: G stands at 7, A at 9.
  const size_t semitones = text.empty() ? std::string_view::npos : std::string_view("C_D_EF_G_A_B").find(text.front());
  if (semitones == std::string_view::npos) refuse(text, "note");
  text.remove_prefix(1);
  // One for a sharp, minus one for a flat. The result may leave the octave: "Cb" gives -1 and "B#"
  // gives 12.
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return int(semitones) + accidental;
}

// Within the octave around the track's C, so that a change of chord moves each voice as little as it can.
int near_home(int pitch, const Track& track) {
  // For octave 4 this is 55, so pitches land in 55 to 66: C becomes 60 and G becomes 55. Adding an
  // octave before the remainder keeps a root of -1 from going negative.
  const int lowest = (int(track.octave) + 1) * kOctave - 5;
  return lowest + (pitch - lowest % kOctave + kOctave) % kOctave;
}

std::vector<int> chord_pitches(char tone, double beat, const Track& track, const Recipe& recipe) {
  if (recipe.chords.empty()) refuse({&tone, 1}, "note without chords");
  double whole_bars = 0;
  // The slack keeps a step that falls a hair short in its proper bar: in bars of 4, beat 3.9999
  // belongs to the second bar. The chords start over when the bars run past them.
  const double within_bar = std::modf((beat + kSlack) / recipe.bar, &whole_bars);
  const std::vector<std::string> in_bar = split(recipe.chords[size_t(whole_bars) % recipe.chords.size()], ',');
  // Chords that share a bar split it evenly: with "C,G" in a bar of 4, G takes over at beat 2. The
  // view points into in_bar, and take_letter shortens it to the kind of chord.
  std::string_view name = in_bar[size_t(within_bar * double(in_bar.size()))];
  const int root = take_letter(name);
  const auto shape = kChordShapes.find(name);
  if (shape == kChordShapes.end()) refuse(name, "kind of chord");

  const std::vector<int>& tones = shape->second;
  if (tone != '*') {
    const int index = tone - '1';
    // Digits climb from the root through the first three tones, then again an octave higher. Over
    // C in octave 4, "1" is 60, "3" is 67 and "5" is 64 + 12 = 76.
    return {near_home(root, track) + tones[index % 3] + index / 3 * kOctave};
  }
  std::vector<int> pitches;
  for (const int interval : tones) pitches.push_back(near_home(root + interval, track));
  // Each voice was placed by itself, so C comes out as 60, 64, 55. Sorting makes a strum run from
  // low to high.
  std::ranges::sort(pitches);
  return pitches;
}

std::vector<int> pitches_of(const std::string& step, double beat, const Track& track, const Recipe& recipe) {
  std::vector<int> pitches;
  for (const std::string& part : split(step, '+')) {
    if (part == "x") {
      pitches.push_back(kConcertA);
    } else if (part == "*" || (part.size() == 1 && part[0] >= '1' && part[0] <= '9')) {
      std::ranges::copy(chord_pitches(part[0], beat, track, recipe), std::back_inserter(pitches));
    } else {
      std::string_view rest = part;
      const int letter = take_letter(rest);
      if (rest.size() != 1 || !std::isdigit(rest[0])) refuse(part, "note");
      // "C4" gives 0 + 5 * 12 = 60, and "A4" gives 69.
      pitches.push_back(letter + (rest[0] - '0' + 1) * kOctave);
    }
  }
  return pitches;
}

// Checks the bar lines, which catch a dropped or doubled step, and leaves them out.
std::vector<std::string> counted_steps(const Track& track, const Recipe& recipe) {
  std::vector<std::string> steps;
  for (const std::string& step : track.steps) {
    const double beat = double(steps.size()) * track.step;
    if (step != "|") {
      // remainder measures to the nearest bar on either side, so twelve steps of 0.3333 pass at
      // beat 3.9996. Beats count from the track's own start, whatever its first bar.
      steps.push_back(step);
    } else if (std::abs(std::remainder(beat, recipe.bar)) > kSlack) {
      throw std::runtime_error(fmt::format("a bar line stands {:g} bars into a track", beat / recipe.bar));
    }
  }
  if (steps.empty() || track.instrument.empty()) throw std::runtime_error("a track needs a sound and some notes");
  return steps;
}

double first_beat(const Track& track, const Recipe& recipe) { return (track.from - 1) * recipe.bar; }

// Counts one pass through each track; repeats in a loop fill this length and do not extend it.
double beats_of(const Recipe& recipe) {
  double beats = double(recipe.chords.size()) * recipe.bar;
  for (const Track& track : recipe.tracks)
    beats = std::max(beats, first_beat(track, recipe) + double(counted_steps(track, recipe).size()) * track.step);
  return beats;
}

}  // namespace

double duration_of(const Recipe& recipe) { return beats_of(recipe) * 60 / recipe.tempo; }

std::vector<Note> notes_of(const Track& track, const Recipe& recipe) {
  const std::vector<std::string> steps = counted_steps(track, recipe);
  const double begin = first_beat(track, recipe);
  // The last bar is played in full: 2 ends at beat 8 in bars of 4, and 0 means the end of the
  // recipe.
  const double end = track.to > 0 ? track.to * recipe.bar : beats_of(recipe);
  // Without the slack, 4 beats of 0.6667 would hold 5.9997 steps and lose the last one. Outside a
  // loop the steps play once, as written.
  const size_t count = recipe.loop ? size_t((end - begin + kSlack) / track.step) : steps.size();
  const double beat_seconds = 60 / recipe.tempo;

  std::vector<Note> notes;
  for (size_t i = 0; i < count; ++i) {
    std::string step = steps[i % steps.size()];
    if (step == "." || step == "-") continue;
    const bool soft = step.ends_with('\'');
    if (soft) step.pop_back();
    // Each "-" that follows lengthens the note by a step. In a loop the search wraps round to the
    // first steps, but it stops at the last step played.
    size_t held = 1;
    while (i + held < count && steps[(i + held) % steps.size()] == "-") ++held;

    const double beat = begin + double(i) * track.step;
    // Swing delays every second step by a share of its length. The chord is still chosen by the
    // unswung beat.
    double start = (beat + (i % 2 == 1 ? track.swing * track.step : 0)) * beat_seconds;
    for (const int pitch : pitches_of(step, beat, track, recipe)) {
      notes.push_back({start, double(held) * track.step * track.hold * beat_seconds, float(pitch), soft ? kSoft : 1});
      start += track.strum;
    }
  }
  return notes;
}

}  // namespace sounds
