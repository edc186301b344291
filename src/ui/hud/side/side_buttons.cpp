/*
 * Builds the buttons along the foot of the side layer and decides when each one shows. They come
 * in two shared shapes: a switch goes through build_switch and then answers on(), unlocked() and
 * turn(), while an offer goes through build_offer and answers offered(). The travel switch stands
 * apart and handles its own lock. Nothing about the game is remembered here: a redraw or a click
 * asks the game and player objects afresh.
 */
#include "ui/hud/side/side_buttons.h"

#include <fmt/core.h>

#include "data/data_place.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game.h"
#include "gameplay/game_automove.h"
#include "gameplay/game_character.h"
#include "gameplay/game_helper.h"
#include "gameplay/game_sonar.h"
#include "player/feedback.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "ui/ui.h"
#include "ui/ui_effect.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

// A place's own panel shows over any page of the bottom bar; these are the pages that go best with it.
constexpr int kBagPage = 2;
constexpr int kRelicPage = 4;

bool travelling() { return game::ins->automove->state_now != game_automove::State::off; }

// A ship with no current place gives false, so callers need no null test of their own.
bool ship_rests_at(std::string_view place_name) {
  const data_place_element* place = player::ins->ship->place_now();
  return place && place->name == place_name;
}

}  // namespace

void ui_side_autoMove::Build(kit::Ui root) {
  switch_ = hud::Switch(root.as_row(), "auto_move", "wheel", "hud_auto_move", OnClick);
  obj_disactivated = kit::Ui(switch_.button->node()).icon("locked", 15).at(At::top_right, -3, -3);
  ui::ins->effect->pos_automove = node();
}

// A locked travel switch stays in view under its lock icon, while the switches built on
// ui_side_switch go inactive until unlocked.
void ui_side_autoMove::Refresh_UI() {
  const bool unlocked = game::ins->automove->unlocked();
  switch_.show(travelling(), unlocked);
  kit::show(obj_disactivated, !unlocked);
}

// The lock is tested first, so a locked press only brings the refusal. Otherwise a press under way
// clears the ship's place, and a press at rest opens the window.
void ui_side_autoMove::OnClick() {
  if (!game::ins->automove->unlocked()) return refuse("alert_mastery_move");
  if (travelling()) return player::ins->ship->UnSet_Place();
  ui::ins->window->Open("win_autoMove");
}

// Refresh_UI may deactivate this view's own node and is also what activates it again, so the view
// must go on listening while hidden. The click reads on() when pressed, not as it was at the last
// redraw.
void ui_side_switch::build_switch(kit::Ui root, std::string_view name, std::string_view sprite) {
  listen = kit::Listen::always;
  switch_ = hud::Switch(root.as_row(), name, sprite, fmt::format("hud_{}", name), [this] { turn(!on()); });
}

void ui_side_switch::Refresh_UI() {
  switch_.show(on(), on());
  node().set_active(unlocked());
}

bool ui_side_sonar::unlocked() const { return player::ins->status.sonar_enabled(); }
bool ui_side_sonar::on() const { return game::ins->sonar->isActive(); }

// The redraw is raised after the change, so that on() already gives the new state.
void ui_side_sonar::turn(bool on) {
  game::ins->sonar->set_isActive(on);
  Refresher::UI.raise();
}

bool ui_side_autoFight::unlocked() const { return game::ins->character->autofight_enabled(); }
bool ui_side_autoFight::on() const { return game::ins->character->autofight; }
void ui_side_autoFight::turn(bool on) { game::ins->character->Set_autofight(on); }

// As with the switches, offered() can hide the view's own node, and only a later redraw brings it
// back.
void ui_side_offer::build_offer(kit::Ui root, std::string_view name, std::string_view sprite, kit::Action on_click) {
  listen = kit::Listen::always;
  root.as_row().side_button(name, sprite, fmt::format("hud_{}", name), std::move(on_click));
  node().add<kit::PopIn>();
}

void ui_side_cancel::Build(kit::Ui root) {
  build_offer(root, "reel_in", "hook", [] { game::ins->Force_Idle(); });
}

bool ui_side_cancel::offered() const {
  return game::ins->state_now() == game::state::wait || game::ins->state_now() == game::state::found;
}

void ui_side_helper::Build(kit::Ui root) {
  build_offer(root, "hint", "help", [] { game::ins->helper->Show_Tutorial(); });
}

bool ui_side_helper::offered() const { return game::ins->helper->tutorial_now() && tips_wanted(); }

void ui_side_farm::Build(kit::Ui root) {
  build_offer(root, "craft", "hammer", [] { ui::ins->tab_bottom->Open_Page(kBagPage); });
}

// Both kinds of place need the sonar. A special place is then judged by crafts_for_upgrade alone,
// whatever the rank; elsewhere only place_farm_000 counts, where rank 15 gets no button and rank
// 16 does.
bool ui_side_farm::offered() const {
  constexpr int kFarmRank = 16;
  const data_place_element* place = player::ins->ship->place_now();
  if (!place || !player::ins->status.sonar_enabled()) return false;

  if (const auto* special = place->as<data_place_element_special>()) return special->crafts_for_upgrade != nullptr;
  return ship_rests_at("place_farm_000") && base_rank() >= kFarmRank;
}

void ui_side_special_003::Build(kit::Ui root) {
  build_offer(root, "relics", "shell", [] { ui::ins->tab_bottom->Open_Page(kRelicPage); });
}

bool ui_side_special_003::offered() const { return ship_rests_at("place_special_003") && !game::ins->isFighting(); }

}  // namespace reeflark
