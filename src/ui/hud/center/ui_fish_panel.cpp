/*
 * Draws a fight from the game's state, polled in each frame rather than sent by events. Enabling a
 * panel runs Refresh for what stays fixed during the fight, then update for what moves. The base
 * class lays out and draws the parts that all panels have, and leaves the life bar and the count
 * of damage to draw_life and damage_dealt. Fish with life measure against that life, the others
 * against the current band of a tracker.
 */
#include "ui/hud/center/ui_fish_panel.h"

#include <fmt/core.h>

#include "core/string_format.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_fish.h"
#include "engine/base/enum_names.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "gameplay/game_fish_tracker.h"
#include "ui/hud/center/ui_center.h"
#include "ui/hud/center/ui_center_charge.h"
#include "ui/hud/hud_parts.h"
#include "ui/ui.h"

namespace reeflark {
namespace {

constexpr float kLastSeconds = 3;  // the timer turns red

const game_fish& hooked() { return *game::ins->fish; }

// Legend and infinite fish fall through to gold.
Tone tone_of(data_fish::Type type) {
  if (type == data_fish::Type::nor) return Tone::blue;
  if (type == data_fish::Type::rare) return Tone::purple;
  return type == data_fish::Type::boss ? Tone::red : Tone::gold;
}

}  // namespace

void ui_fish_panel::Build(kit::Ui root) {
  listen = kit::Listen::never;
  root.node().add<kit::PopIn>();
  const kit::Ui plate = root.child("plate").fill(18, 0, 16, 0).plate(Look::hud);
  const kit::Type aside = kit::kSmall.in(kit::kSky);

  const kit::Ui title = plate.row("title").top(20, 2, 38).gap(4);
  text_fish_name = title.label("name", kit::kName.sized(13).light());
  const kit::Ui kind = title.row("kind").height(13).pad(6, 0).plate(Look::pill);
  plate_fish_type = kind.node().get_in_children<kit::Plate>();
  text_fish_type = kind.label("text", kit::kSmall.light());

  const auto life = plate.bar("life", Tone::cream, 16).top(16, 22, 26);
  bar_fish_life = life;
  text_fish_life = life.label("amount", kit::kBody.light()).fill(14, 0, 60, 0);
  text_aside = life.label("aside", kit::kNote.light(kit::kSky).right()).fill(100, 0, 12, 0);

  // The wash fills the track until draw_time moves its right anchor. The spark hangs on that right
  // edge and travels with it.
  const kit::Ui fuse = plate.child("fuse").top(3, 40, 36).plate(Look::track).wash("left", kit::kSun).fill();
  bar_time = &fuse.rect();
  fuse.child("spark").size(7).at(At::right, -3.5F).plate(Look::disc, Tone::cream);

  const kit::Ui pace = plate.row("pace").bottom(12, 2, 38).gap(4);
  bar_tps = pace.bar("tap_rate", Tone::blue, 7).width(40);
  text_tps = pace.label("taps", aside).width(44);
  text_dps = pace.label("damage", aside.right()).grow();

  const kit::Ui portrait = root.child("portrait").size(52).at(At::left).plate(Look::disc, Tone::gold);
  portrait.child("water").fill(4).plate(Look::disc, Tone::blue);
  img_fish = portrait.icon("", 42).at(At::center);
  icon_charge = portrait.icon("", 20).at(At::top_left, -3, -4).hidden();

  const kit::Ui clock = root.child("clock").size(46).at(At::right).plate(Look::track);
  ring_time = clock.ring("left", kit::kSun, 41).at(At::center);
  const kit::Ui face = clock.child("face").size(31).at(At::center).plate(Look::disc, Tone::cream);
  text_time = face.label("seconds", kit::kTitle.centered());
}

void ui_fish_panel::on_enable() {
  // A panel can be enabled outside a fight, and then the fish is not read.
  if (game::ins->state_now() != game::state::fight) return;

  // Refresh resets the shown values before update draws them, so the first frame has nothing left
  // from the last fight.
  Refresh();
  update();
}

void ui_fish_panel::Refresh() {
  const data_fish_element& fish = *hooked().fish();
  // From zero, both bars sweep up to their values as the fight opens.
  life_shown = tps_shown = 0;
  img_fish->sprite = fish.icon();
  plate_fish_type->set_tone(tone_of(fish.type));
  text_fish_type->set_code(fmt::format("popup_fish_{}", engine::enum_name(fish.type)));
}

void ui_fish_panel::update() {
  constexpr float kTapRate = 10;
  const game& loop = *game::ins;
  if (loop.state_now() != game::state::fight) return;

  text_fish_life->set_text(stringFormat::bigNum_toString(loop.life_left()));
  draw_life();
  draw_time();

  tps_shown = hud::eased(tps_shown, loop.tps_rate(), kTapRate);
  bar_tps->set_value(tps_shown);
  text_tps->set_text(fmt::format("{} / s", loop.tps()));
  // Averages over the time fought so far: 600 damage with 18 of 30 seconds left is 600 / 12 = 50.
  // In the first instant no time has passed, and share returns 0 instead of dividing by it.
  const double dps = hud::share(damage_dealt(), hooked().time() - loop.time_left);
  text_dps->set_code("hud_damage_rate", {stringFormat::bigNum_toString(dps)});
}

void ui_fish_panel::draw_time() {
  // Keeps a timer that has run past its end from showing a negative figure.
  const float seconds = std::max(game::ins->time_left, 0.0F);
  const float left = engine::clamp01(static_cast<float>(hud::share(seconds, hooked().time())));
  // Rounds down, so 2.9 seconds reads 2. The figure therefore changes from 3 to 2 just as the ring
  // turns red.
  text_time->set_text(std::to_string(engine::floor_to_int(seconds)));
  ring_time->fill_amount = left;
  ring_time->color = seconds < kLastSeconds ? kit::shades(Tone::red).top : kit::kSun;
  bar_time->anchor_max.x = left;
}

void ui_fish_panel::show_name(int lv) {
  text_fish_name->set_text(
      fmt::format("{} <style=leafgreen><size=10>Lv.{}</size></style>", hooked().fish()->display_name(), lv));
}

void ui_fish_panel::ease_life_bar(double target, float rate) {
  // The clamp comes before the easing, so damage beyond the target cannot push the bar past its
  // end.
  life_shown = hud::eased(life_shown, engine::clamp01(static_cast<float>(target)), rate);
  bar_fish_life->set_value(life_shown);
}

void ui_fish_default::Refresh() {
  ui_fish_panel::Refresh();
  trail_ = 0;
  show_name(hooked().lv());
  text_aside->set_text(stringFormat::bigNum_toString(hooked().life()));
  // The mark depends on rank_add, but a fish of type nor gets an empty name, which hides the icon.
  const std::string_view mark = hooked().rank_add() ? hud::kBossMark : hud::kChargeMark;
  hud::show_mark(icon_charge, hooked().fish()->type == data_fish::Type::nor ? std::string_view() : mark);
}

void ui_fish_default::draw_life() {
  constexpr float kLifeRate = 20;
  constexpr float kTrailRate = 2.5F;
  ease_life_bar(hud::share(game::ins->life_left(), hooked().life()), kLifeRate);
  // The trail sinks more slowly than the bar, so a hit leaves a visible strip. With the trail at
  // 0.8 and life at 0.5, a frame of 0.02 seconds moves it to 0.785. The maximum keeps it from
  // falling behind a bar that grows, as at the start of a fight.
  trail_ = std::max(hud::eased(trail_, life_shown, kTrailRate), life_shown);
  bar_fish_life->set_trail(trail_);

  const level_band& band = ui::ins->center->charge->band;
  bar_fish_life->fill->color = band.Get_Color(band.Get_Rate(hooked().lv()));
}

double ui_fish_default::damage_dealt() const { return hooked().life() - game::ins->life_left(); }

const game_fish_tracker& ui_fish_infinite::tracker() const { return *game::ins->fish_infinite; }

// For these fish life_left counts the damage up, so it is taken as it stands.
double ui_fish_infinite::damage_dealt() const { return game::ins->life_left(); }

void ui_fish_infinite::draw_life() {
  constexpr float kBandRate = 15;
  const double passed = tracker().life_target_rate_before;
  // The level climbs during the fight, so the name is written again in each frame.
  show_name(tracker().lv_now);
  // In a band from 1000 to 3000, damage of 1500 fills (1500 - 1000) / 2000 = 0.25. Once the
  // tracker moves to the next band the share drops, and the bar eases back down.
  ease_life_bar(hud::share(damage_dealt() - passed, tracker().life_target_rate - passed), kBandRate);
  bar_fish_life->fill->color = engine::lerp(kit::shades(Tone::purple).top, kit::kSun, life_shown);
}

const game_fish_tracker& ui_fish_legend::tracker() const { return *game::ins->fish_legend; }

void ui_fish_legend::draw_life() {
  // The inherited drawing calls tracker(), which is overridden here, so the bar and level follow
  // the legend's own tracker.
  ui_fish_infinite::draw_life();
  const std::string amber = stringFormat::bigNum_toString(game::ins->fish_legend->amber_num);
  text_aside->set_text(fmt::format("{} {}", data::ins->currecny->amber()->quad(), amber));
}

}  // namespace reeflark
