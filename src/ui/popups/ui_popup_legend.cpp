/*
 * Offers the amber again against a running clock. Open stores the amount and the place it flies
 * from, update redraws the time each time it runs and closes the popup when the bonus is over, and
 * Click_Ads hands the ads a callback that pays. The clock itself, time_legend_bonus, belongs to
 * the game's fish and is shared by all three steps.
 */
#include "ui/popups/ui_popup_legend.h"

#include <fmt/core.h>

#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "online/addon.h"
#include "platform/ads/addon_ads.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"

namespace reeflark {

void ui_popup_legend::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("popup_legend_title", "text_legend");
  const kit::Ui pair = kit::stage(body, Tone::gold, 96).row("pair").centered().gap(2);
  pair.icon("amber", 68);
  pair.label("twice", kit::kDisplay.sized(32))->set_text("×2");
  text_popup_legend_amber = body.label("amber", kit::kParagraph.sized(12));
  bar_time = body.bar("time", Tone::gold, 18);
  text_popup_legend_time = bar_time->text;
  const auto watch = body.button("watch", Tone::purple, [this] { Click_Ads(); }).width(200);
  watch.icon("video", 22);
  watch.caption("popup_legend_button_ads", kit::kButtonText);
}

void ui_popup_legend::Open(double amber, engine::Vec3 position) {
  Show();
  num_amber = amber;
  effect_pos = position;
  text_popup_legend_amber->set_code("popup_legend_amber", {stringFormat::bigNum_toString(amber)});
  // Fills in the time at once, and closes the popup again if the bonus is already over.
  update();
}

void ui_popup_legend::update() {
  const float left = game::ins->fish->time_legend_bonus;
  if (left <= 0) return Close();
  text_popup_legend_time->set_code("popup_legend_time", {fmt::format("{:.0f}", left)});
  bar_time->set_value(left / game_fish::TIME_LEGEND_BONUS_MAX);
}

void ui_popup_legend::Click_Ads() {
  // Amount and position are copied, so the callback pays for the catch that was on show at the
  // tap, whatever Open stores later.
  const auto reward = [amber = num_amber, from = effect_pos] {
    // Checked again when the callback runs, since the bonus may have ended after the tap.
    if (game::ins->fish->time_legend_bonus <= 0) return;
    player::ins->currency->amber().Add(amber, from, true);
    // Spends the offer: a second callback stops at the check above, and the next update closes the
    // popup.
    game::ins->fish->time_legend_bonus = 0;
  };
  addon::ins->ads->Show(reward, true, true);
}

}  // namespace reeflark
