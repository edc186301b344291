#include <fmt/core.h>

#include <cmath>

#include "data/data_currency.h"
#include "player/player_time.h"
#include "player/shortcuts.h"
#include "playtest/autoplay/autoplayer.h"
#include "playtest/command.h"

namespace reeflark::playtest {
namespace {

constexpr double kHour = 3600;
constexpr double kLongestRank = 12 * kHour;

void require_sound_amounts() {
  const player_character& angler = *player::ins->character;
  require(std::isfinite(angler.exp()) && std::isfinite(angler.dps_total()), "the angler's figures are not finite");
  for (const data_currency_element* currency : data::ins->currecny->dic) {
    require(std::isfinite(wallet().get_currency(currency).num), currency->name + " is not finite");
  }
}

void report_rank() {
  const player_character& angler = *player::ins->character;
  fmt::print("{} {} at {:.3f} h, level {}, rod {}\n", away_from_base() ? "parallel rank" : "rank", angler.rank(),
             player::ins->time->passed / kHour, angler.lv(), angler.rod_lv());
  std::fflush(stdout);
}

const Command autoplay("autoplay", [](Playtest& playtest, Arguments& arguments) {
  const double end = playtest.elapsed() + arguments.number();
  for (Autoplayer player(playtest); playtest.elapsed() < end;) player.act();
  require_sound_amounts();
});

// The last rank is not the end of the voyage: it goes on through the parallel dimension.
const Command autoplay_rank("autoplay rank", [](Playtest& playtest, Arguments& arguments) {
  const int target = engine::to_int(arguments.number());
  const player_character& angler = *player::ins->character;
  const auto ranks_won = [&] { return angler.base_rank() + angler.parallel_rank(); };
  const auto arrived = [&] {
    return base_rank() >= target &&
           (target < data_setting::MAX_RANK || player::ins->dimension->highest_cleared_dimension > 0);
  };

  for (Autoplayer player(playtest); !arrived();) {
    const int before = ranks_won();
    const double deadline = playtest.elapsed() + kLongestRank;
    while (ranks_won() == before && playtest.elapsed() < deadline) player.act();
    require(ranks_won() != before, fmt::format("stuck at rank {}, level {}", angler.rank(), angler.lv()));
    require_sound_amounts();
    report_rank();
  }
});

}  // namespace
}  // namespace reeflark::playtest
