/*
 * Lets an Autoplayer play for a given time or up to a given rank. Both commands call act in a loop
 * while a TapWatch counts the presses of each frame through the playtest's after_frame hook. The
 * pace and the player's amounts are checked at the end of a timed run and after each rank of a
 * ranked one, and a breach throws Failure.
 */
#include <fmt/core.h>

#include <cmath>

#include "data/data_currency.h"
#include "engine/input/input.h"
#include "player/player_time.h"
#include "player/shortcuts.h"
#include "playtest/autoplay/autoplayer.h"
#include "playtest/autoplay/tap_meter.h"
#include "playtest/command.h"

namespace reeflark::playtest {
namespace {

constexpr double kHour = 3600;
// The most that one rank may take, not the whole run: 43200 seconds on the playtest's clock.
constexpr double kLongestRank = 12 * kHour;

// Infinity and NaN pass through later sums without an error, so they have to be looked for.
void require_sound_amounts() {
  const player_character& angler = *player::ins->character;
  require(std::isfinite(angler.exp()) && std::isfinite(angler.dps_total()), "the angler's figures are not finite");
  for (const data_currency_element* currency : data::ins->currecny->dic) {
    require(std::isfinite(wallet().get_currency(currency).num), currency->name + " is not finite");
  }
}

// Measured where the presses reach the game, apart from the finger that paces itself.
class TapWatch {
 public:
  explicit TapWatch(Playtest& playtest) : playtest_(playtest), meter_(playtest.options.step) {
    // The hook holds this, so the watch cannot be copied and its destructor must clear the hook.
    // There is one hook to assign, so a second TapWatch would replace the first.
    playtest_.after_frame = [this] { meter_.count(playtest_.elapsed(), engine::input().presses().size()); };
  }
  ~TapWatch() { playtest_.after_frame = nullptr; }
  TapWatch(const TapWatch&) = delete;
  TapWatch& operator=(const TapWatch&) = delete;

  int most_in_a_second() const { return meter_.most_in_a_second(); }
  void require_a_human_pace() const {
    require(meter_.most_in_a_second() <= Finger::kTapsPerSecond,
            fmt::format("{} taps within a second", meter_.most_in_a_second()));
  }

 private:
  Playtest& playtest_;
  TapMeter meter_;
};

void report_rank() {
  const player_character& angler = *player::ins->character;
  fmt::print("{} {} at {:.3f} h, level {}, rod {}\n", away_from_base() ? "parallel rank" : "rank", angler.rank(),
             player::ins->time->passed / kHour, angler.lv(), angler.rod_lv());
  // Shows the progress of a long run at once, even when the output is a pipe or a file.
  std::fflush(stdout);
}

const Command autoplay("autoplay", [](Playtest& playtest, Arguments& arguments) {
  const double end = playtest.elapsed() + arguments.number();
  const TapWatch taps(playtest);
  // The clock is read between acts, so the last act may run past the end.
  for (Autoplayer player(playtest); playtest.elapsed() < end;) player.act();
  taps.require_a_human_pace();
  require_sound_amounts();
});

// The last rank is not the end of the voyage: it goes on through the parallel dimension.
const Command autoplay_rank("autoplay rank", [](Playtest& playtest, Arguments& arguments) {
  const int target = engine::to_int(arguments.number());
  const player_character& angler = *player::ins->character;
  // The sum also grows in the parallel dimension, so a rank won there counts as progress too.
  const auto ranks_won = [&] { return angler.base_rank() + angler.parallel_rank(); };
  // Below MAX_RANK the base rank is enough; from MAX_RANK on, a dimension must have been cleared
  // as well.
  const auto arrived = [&] {
    return base_rank() >= target &&
           (target < data_setting::MAX_RANK || player::ins->dimension->highest_cleared_dimension > 0);
  };

  const TapWatch taps(playtest);
  for (Autoplayer player(playtest); !arrived();) {
    const int before = ranks_won();
    // Set anew for each rank, so only a standstill of that length fails.
    const double deadline = playtest.elapsed() + kLongestRank;
    while (ranks_won() == before && playtest.elapsed() < deadline) player.act();
    require(ranks_won() != before, fmt::format("stuck at rank {}, level {}", angler.rank(), angler.lv()));
    taps.require_a_human_pace();
    require_sound_amounts();
    report_rank();
  }
  fmt::print("at most {} taps within a second\n", taps.most_in_a_second());
});

}  // namespace
}  // namespace reeflark::playtest
