/*
 * Draws level, experience and play time from the player's data. Refresh_UI sets a target for the
 * experience bar, and update moves the bar towards it frame by frame. The clock has its own path
 * through Refresh_Sec, which Refresh_UI also calls so that a full refresh leaves nothing stale.
 */
#include "ui/hud/center/ui_character.h"

#include <fmt/core.h>

#include "core/string_format.h"
#include "data/data_skill.h"
#include "player/player_skill.h"
#include "player/player_time.h"
#include "player/shortcuts.h"
#include "ui/hud/hud_parts.h"

namespace reeflark {

void ui_character::Build(kit::Ui root) {
  // The screensaver's button stands at the right end.
  const kit::Ui strip = root.row("strip").fill(12, 0, 29, 0).plate(Look::hud).pad(46, 3, 7, 3).gap(4).blocks();
  bar_exp = strip.bar("exp", Tone::teal, 13).grow();
  const auto clock = strip.icon("time", 13);
  icon_up = clock.icon("up", 10).at(At::top_right, -4, -5);
  text_time = strip.label("time", kit::kCounter.sized(9.5F)).width(48);

  const kit::Ui badge = root.child("badge").size(54, 24).at(At::left).plate(Look::button, Tone::blue);
  text_lv = badge.label("lv", kit::kButtonText).fill(5, 0, 5, 3);
}

void ui_character::Refresh_UI() {
  const player_character& angler = *player::ins->character;
  const bool capped = angler.lv() >= level_cap();
  // At the level cap the bar stands full and no share is worked out. Below it, 250 of 1000 gives
  // 0.25, shown as 25.0 %.
  exp_target = capped ? 1 : engine::clamp01(angler.exp() / angler.exp_need());
  bar_exp->text->set_text(capped ? "Max" : fmt::format("{:.1f} %", exp_target * 100));
  text_lv->set_code("hud_level", {angler.lv()});
  kit::show(icon_up, player::ins->skill->isOn(data::ins->skill->haste()));
  Refresh_Sec();
}

void ui_character::Refresh_Sec() {
  const int seconds = engine::to_int(player::ins->time->passed);
  // Writes the text only when the whole second changes. The field starts at -1, so even a clock at
  // 0 gets its first text.
  if (std::exchange(seconds_shown_, seconds) != seconds) text_time->set_text(stringFormat::sec_toTime(seconds, false));
}

void ui_character::update() {
  constexpr float kFillRate = 10;
  exp_shown = hud::eased(exp_shown, exp_target, kFillRate);
  bar_exp->set_value(exp_shown);
}

}  // namespace reeflark
