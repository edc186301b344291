#include "ui/hud/center/ui_center_gameState.h"

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

using anim_state = ui_center_gameState::anim_state;

// None for the states in between, which leave the banner as it is.
std::optional<anim_state> banner_of(game::state state) {
  switch (state) {
    case game::state::sleep: return anim_state::sleep;
    case game::state::idle: return player::ins->ship->isHarbor() ? anim_state::harbor : anim_state::idle;
    case game::state::wait: return anim_state::wait;
    case game::state::found: return anim_state::found;
    case game::state::fight: return anim_state::fight;
    case game::state::done: return anim_state::done;
    default: return std::nullopt;
  }
}

}  // namespace

void ui_center_gameState::Build(kit::Ui root) {
  const kit::Ui banner = root.child("banner");
  pop_ = &banner.node().add<kit::PopIn>();

  const auto ripple = banner.icon("tap_ripple", 60).at(At::center);
  ripple_ = ripple;
  auto& beat = ripple_->add<kit::Sway>();
  beat.period = 0.4F;
  beat.pulse = 0.12F;

  shout_ = banner.label("shout", kit::kDisplay.sized(23)).tilt(4);
  hint_ = banner.label("hint", kit::kName.light().centered());
  hint_->node().add<kit::Sway>().pulse = 0.04F;
}

void ui_center_gameState::Set_State(anim_state state_target) {
  if (state_target == state_now) return;

  state_now = state_target;
  success_ = game::ins->success();
  pop_->play();
}

void ui_center_gameState::Refresh_UI() {
  if (const auto banner = banner_of(game::ins->state_now())) Set_State(*banner);

  const bool wants_taps = state_now == anim_state::found || state_now == anim_state::fight;
  const bool lost = state_now == anim_state::done && !success_;
  const bool shouts = state_now >= anim_state::found && !lost;
  // The banner stays as it was while the line is charged and flies, but the cast it invites is already under way.
  const game::state now = game::ins->state_now();
  const bool casting = now == game::state::charge || now == game::state::shot;
  kit::show(ripple_, wants_taps);
  kit::show(shout_, shouts);
  // Where nothing can be cast, an invitation to cast would mislead.
  kit::show(hint_, !shouts && !casting && (state_now != anim_state::idle || !player::ins->ship->isUnFishable()));
  shout_->foot_tint = wants_taps ? kit::kSun : kit::kLime;
  (shouts ? shout_ : hint_)->set_code(fmt::format("hud_state_{}", lost ? "lost" : engine::enum_name(state_now)));
}

}  // namespace reeflark
