/*
 * Draws the charge as a gauge coloured by fish level, with a marker for the fish. Refresh_UI
 * repaints the colours when the level band changes and then reacts to a change of game state.
 * Between refreshes, update fills the gauge and eases the marker toward fishLv_target, which comes
 * from the hooked fish or, during the wait, from a swing.
 */
#include "ui/hud/center/ui_center_charge.h"

#include <cmath>

#include "engine/widgets/bitmap.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game_fish.h"
#include "ui/hud/hud_parts.h"

namespace reeflark {
namespace {

constexpr int texture_resolution = 64;
constexpr float kSwingSeconds = 3;  // for the marker to cross the whole gauge while nothing bites
constexpr float kMarkerRate = 8;

float inside_the_ends(float rate) { return std::clamp(rate, 0.03F, 0.97F); }

}  // namespace

void ui_center_charge::Build(kit::Ui root) {
  // Forgets the state, so the next refresh sets the marker up again even if the new game is in the
  // same one.
  Refresher::Initiate.add(*this, [this] { state_now.reset(); });
  texture = std::make_shared<engine::Texture>(glm::ivec2(1, texture_resolution));
  root.plate(Look::hud);

  const auto ramp = [&](std::string_view name) {
    const auto image = root.add<engine::Image>(name).fill(4, 6, 4, 6);
    image->texture = texture;
    image->keep_aspect = false;
    return image;
  };
  // Both images share one texture: this one shows the whole ramp faintly, and the next shows it at
  // full strength up to the charge.
  ramp("unreached")->color.a = 0.42F;
  img_charge = ramp("reached");
  img_charge->fill = engine::Image::Fill::vertical;

  const kit::Type figure = kit::kNote.light().centered();
  text_lvMax = root.label("max", figure).size(36, 12).at(At::top, 0, -14);
  text_lvMin = root.label("min", figure).size(36, 12).at(At::bottom, 0, -14);

  const auto marker = root.icon("fish", 20).at(At::bottom, 1, -10).hidden();
  trans_fishLv = marker;
  icon_isNew = &marker.badge("beyond_record").hidden().node();
}

void ui_center_charge::Refresh_UI() {
  const level_band before = std::exchange(band, level_band::now());
  // painted_ forces the first painting, even if the band equals its default. The band is replaced
  // before the marker is set, since the marker's place is read from it.
  if (!painted_ || band != before) paint_ramp();
  Refresh_UI_Pingpong();
}

void ui_center_charge::paint_ramp() {
  for (int row = 0; row < texture_resolution; ++row) {
    texture->set_pixel(0, row, band.Get_Color(static_cast<float>(row) / texture_resolution));
  }
  text_lvMax->set_text(std::to_string(band.max));
  text_lvMin->set_text(std::to_string(band.min));
  painted_ = true;
}

void ui_center_charge::Refresh_UI_Pingpong() {
  const game& loop = *game::ins;
  // Only a change of state passes, so repeated refreshes do not restart the swing.
  if (std::exchange(state_now, loop.state_now()) == loop.state_now()) return;

  const bool waiting = state_now == game::state::wait;
  const bool hooked = loop.isFighting() && state_now != game::state::done;
  kit::show(trans_fishLv, waiting || hooked);
  kit::show(icon_isNew, hooked && !loop.fish->canAuto() && has_perk(auto_perk::quiet_bites));
  // Capped at the charge to stay on the filled part: a fish at 0.8 with a charge of 0.6 is marked
  // at 0.6.
  if (hooked) fishLv_target = inside_the_ends(std::clamp(band.Get_Rate(loop.fish->lv()), 0.0F, loop.charge_now()));
  if (waiting) fishLv = swing_clock_ = 0;
}

void ui_center_charge::update() {
  if (!ready()) return;

  const float charge = game::ins->charge_now();
  img_charge->fill_amount = charge;
  // An empty charge would make the fmod below divide by zero and give the marker no valid place.
  if (charge > 0) {
    if (state_now == game::state::wait) {
      swing_clock_ += engine::delta_time() / kSwingSeconds;
      // A triangle wave between 0 and the charge. At a charge of 0.5 it peaks when the clock reads
      // 0.5, after 1.5 seconds, and is back at 0 when it reads 1; inside_the_ends then trims the
      // lowest part to 0.03.
      fishLv_target = inside_the_ends(charge - std::abs(std::fmod(swing_clock_, 2 * charge) - charge));
    }
    fishLv = hud::eased(fishLv, fishLv_target, kMarkerRate);
  }
  engine::Rect& marker = *engine::Rect::of(*trans_fishLv);
  // Moving both anchors together shifts the marker without stretching it.
  marker.anchor_min.y = marker.anchor_max.y = fishLv;
}

}  // namespace reeflark
