/*
 * Runs a round of the mole game from the start button to the payment. button_start draws a random
 * schedule, IE_Play counts in and hands it to IE_Raise_Figures, and taps reach button_cell, which
 * changes play_score. The charge is used only after the last figure, so leaving earlier costs
 * nothing and pays nothing. Finishing, disabling, quitting and resetting all go through end_game,
 * which relies on playing and prize_owed_ to know what is left to undo or pay.
 */
#include "world/places/special/prefab_place_special_001.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_place.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "gameplay/game_balloon.h"
#include "online/addon.h"
#include "platform/ads/addon_admob_interstitial.h"
#include "player/player.h"
#include "player/player_place.h"
#include "presentation/sound.h"
#include "ui/controls/hyper_text.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "world/places/special/prefab_place_special_001_cell.h"
#include "world/places/special/prefab_place_special_001_time.h"

namespace reeflark {
namespace {

constexpr std::string_view kMusicChannel = "special_001";
constexpr float kCountIn = 1;  // for each of "ready" and "start"
constexpr float kGrace = 1;
constexpr float kFinishPause = 3;
constexpr float kScorePause = 2;

}  // namespace

ENGINE_COMPONENT(prefab_place_special_001) {
  using Moles = prefab_place_special_001;
  type.field("place", &Moles::place)
      .field("cells", &Moles::cells)
      .field("timer_text", &Moles::timer_text)
      .field("text_score", &Moles::text_score)
      .field("mole_types", &Moles::mole_types)
      .field("total_turns", &Moles::total_turns)
      .field("total_play_time", &Moles::total_play_time)
      .method("button_start", &Moles::button_start)
      .method("Help", &Moles::button_help)
      .method("button_cell", &Moles::button_cell);
}

void read(const engine::Json& json, prefab_place_special_001::mole_type& type) {
  type = {engine::read_as<int>(json["num"]), engine::read_as<int>(json["score"])};
}

void prefab_place_special_001::button_start() {
  if (playing || !myPlace().charge_isReady()) return;
  std::deque<Keymap> schedule = Get_Keymap();
  // IE_Raise_Figures reads the last entry straight away, so an empty schedule must not start a
  // game.
  if (!schedule.empty()) game_ = start_routine(IE_Play(std::move(schedule)));
}

void prefab_place_special_001::button_help() {
  if (!playing) Help();
}

void prefab_place_special_001::button_cell(int no) {
  // A figure that was already hit, or is on its way down, fails can_be_hit, so a double tap scores
  // once.
  if (!playing || no < 0 || no >= std::ssize(cells) || !cells[no]->can_be_hit()) return;
  // The total never drops below zero: 3 points and a figure worth -5 give 0, and the next hit
  // counts up from there.
  play_score = std::max(play_score + mole_types[cells[no]->type].score, 0);
  text_score->set_text(std::to_string(play_score));
  cells[no]->Click();
}

std::deque<prefab_place_special_001::Keymap> prefab_place_special_001::Get_Keymap() const {
  std::deque<Keymap> schedule;
  for (int type = 0; type < std::ssize(mole_types); ++type) {
    for (int i = 0; i < mole_types[type].num; ++i)
      schedule.push_back({engine::world().random.range(0, total_turns), type});
  }
  // The stable sort keeps figures of the same turn in the order of their types.
  std::ranges::stable_sort(schedule, {}, &Keymap::turn);
  const int first_turn = schedule.empty() ? 0 : schedule.front().turn;
  // Turns 3, 5 and 9 become 0, 2 and 6, so the first figure does not keep the player waiting.
  for (Keymap& figure : schedule) figure.turn -= first_turn;
  return schedule;
}

engine::Routine prefab_place_special_001::IE_Play(std::deque<Keymap> schedule) {
  playing = true;
  // Alerts are held back until pay or end_game releases them, and the balloon until end_game does.
  ui::ins->alert->set_pause(true);
  game::ins->balloon->pause = true;
  play_score = 0;
  timer_text->Set_timer_text(true, engine::to_int(total_play_time));
  text_score->set_code("ready");
  co_await engine::seconds(kCountIn);

  text_score->set_code("start");
  sound::ins->Play_Sfx("sfx_fx_bell");
  co_await engine::seconds(kCountIn);

  sound::ins->Play_Channel(kMusicChannel, "bgm_special", true, sound::group_type::bgm);
  text_score->set_text("0");
  co_await IE_Raise_Figures(std::move(schedule));
  co_await engine::seconds(kGrace);

  clear_field();
  myPlace().Use_charge();
  // Set with no wait after the charge is used, so a player cannot leave between the two and lose
  // the prize.
  prize_owed_ = true;
  text_score->set_code("finish");
  sound::ins->Play_Sfx("sfx_fx_event");
  co_await engine::seconds(kFinishPause);

  text_score->set_text(fmt::format("{} : {}", stringFormat::get_language("score"), play_score));
  // Clears the debt, so the end_game call below does not pay a second time.
  pay();
  Refresher::UI.raise();
  co_await engine::seconds(kScorePause);

  // Must come before Refresh_Sec, which does nothing while playing is set.
  end_game();
  player::ins->Save();
  Refresh_Sec();
  addon::ins->admob_interstitial->ShowInterstitial();
}

engine::Routine prefab_place_special_001::IE_Raise_Figures(std::deque<Keymap> schedule) {
  const int play_turn_max = schedule.back().turn;
  // With 30 seconds of play and a last turn of 10, a turn takes 3 seconds and a figure of turn 4
  // is due at 12. If all share turn 0, they are due at once.
  const float turn_time = play_turn_max > 0 ? total_play_time / float(play_turn_max) : 0;
  // Lasts the full play time even when the schedule runs out early, and beyond it while figures
  // remain, since a frame raises one at most.
  for (float play_time_count = 0; play_time_count <= total_play_time || !schedule.empty();) {
    co_await engine::next_frame();
    play_time_count += engine::delta_time();
    timer_text->Set_timer_text(true, std::max(engine::to_int(total_play_time - play_time_count), 0));
    if (schedule.empty() || play_time_count < turn_time * float(schedule.front().turn)) continue;
    raise_figure(schedule.front().type);
    schedule.pop_front();
  }
}

void prefab_place_special_001::raise_figure(int type) {
  // Works on a copy of the handles, so erasing the busy ones leaves cells whole. With no free hole
  // the figure is dropped, not postponed.
  auto free = cells;
  std::erase_if(free, [](const auto& cell) { return cell->isPlaying(); });
  if (!free.empty()) free[engine::world().random.range(0, int(free.size()))]->Play(type);
}

void prefab_place_special_001::clear_field() {
  for (const auto& cell : cells) cell->Stop();
  sound::ins->Stop_Channel(kMusicChannel);
}

void prefab_place_special_001::pay() {
  prize_owed_ = false;
  // Released before paying, because pay_prize raises an alert of its own.
  ui::ins->alert->set_pause(false);
  pay_prize(play_score, text_score->node().world_position());
}

void prefab_place_special_001::end_game() {
  // Makes repeated calls harmless: once a game has ended, a quit after a disable finds nothing to
  // do.
  if (!playing) return;
  playing = false;
  game_.stop();
  clear_field();
  ui::ins->alert->set_pause(false);
  game::ins->balloon->pause = false;
  if (!prize_owed_) return;
  // The charge is spent already, so a player who leaves now is paid now.
  pay();
  player::ins->Save();
}

void prefab_place_special_001::Refresh_Initiate() {
  // Dropping the debt first lets end_game tidy up without paying or saving.
  prize_owed_ = false;
  end_game();
}

void prefab_place_special_001::on_disable() {
  end_game();
  prefab_place_special::on_disable();
}

void prefab_place_special_001::on_quit() { end_game(); }

void prefab_place_special_001::Refresh_Sec() {
  // During a game both texts belong to IE_Play and its helpers.
  if (playing) return;
  const int left = myPlace().charge_time_left();
  text_score->set_text(left > 0 ? stringFormat::get_language("waiting") : "");
  timer_text->Set_timer_text(false, left);
}

}  // namespace reeflark
