/*
 * Builds the HUD's small signs hidden and shows each while its state holds. What changes with an
 * announced event is read in Refresh_UI, and what runs with time, such as the rings, is read every
 * frame in update. The dials share one construction and differ in what they watch.
 */
#include "ui/hud/center/indicators.h"

#include "data/data_place.h"
#include "data/data_skill.h"
#include "gameplay/game.h"
#include "gameplay/game_balloon.h"
#include "gameplay/game_character.h"
#include "player/player.h"
#include "player/player_relic.h"
#include "player/player_ship.h"
#include "player/player_skill.h"
#include "player/player_www.h"
#include "ui/hud/hud_parts.h"

namespace reeflark {
namespace {

// Starts hidden, so that nothing shows before the first refresh or update has decided. The PopIn
// sits on the face, the node that is switched on and off.
hud::Dial hidden_dial(kit::Ui root, std::string_view sprite, Tone tone) {
  const hud::Dial dial(root.as_row(), "dial", sprite, tone);
  dial.face.hidden().node().add<kit::PopIn>();
  return dial;
}

}  // namespace

void ui_center_placeState::Build(kit::Ui root) {
  img_placeState = root.icon("", 22).at(At::center).hidden();
  img_placeState->node().add<kit::Sway>().pulse = 0.08F;
}

void ui_center_placeState::Refresh_UI() {
  hud::show_mark(img_placeState, hud::field_mark(player::ins->ship->place_now()));
}

void ui_center_rampage::Build(kit::Ui root) {
  const hud::Dial dial = hidden_dial(root, "rampage", Tone::red);
  panel = dial.face;
  img_rampage = dial.ring;
  text_rampage = dial.face.label("lv", kit::kBody.light().centered()).size(hud::kDialSize, 12).at(At::bottom, 0, -4);
}

void ui_center_rampage::Refresh_UI() { text_rampage->set_text(std::to_string(game::ins->character->rampage_lv())); }

// The panel is polled along with the ring, while the level's text waits for a refresh.
void ui_center_rampage::update() {
  const game_character& angler = *game::ins->character;
  kit::show(panel, angler.rampage_lv() > 0);
  img_rampage->fill_amount = angler.rampage_time() / game_character::RAMPAGE_TIME;
}

void ui_center_skill::Build(kit::Ui root) {
  // Everything here is polled in update, so there is no refresh to listen for.
  listen = kit::Listen::never;
  const hud::Dial dial = hidden_dial(root, skill->icon, Tone::purple);
  icon_skill = dial.face;
  bar_skill = dial.ring;
  img_boost = dial.face.icon("up", 13).at(At::top_right, -2, -3);
}

void ui_center_skill::update() {
  if (!ready()) return;

  // A skill the player has no entry for reads as a default element instead of failing the lookup.
  const player_skill_element running = player::ins->skill->dic.value_or(skill, {});
  kit::show(icon_skill, running.isOn());
  kit::show(img_boost, running.boost_enabled);
  bar_skill->fill_amount = running.rate();
}

void ui_center_skill_buff::Build(kit::Ui root) { panel = hidden_dial(root, "buff", Tone::gold).face; }

void ui_center_skill_buff::Refresh_UI() { kit::show(panel, player::ins->www->Check_Buff()); }

void ui_side_autoBalloon::Build(kit::Ui root) {
  const hud::Dial dial = hidden_dial(root, "balloon", Tone::teal);
  // Relies on hidden_dial having put a PopIn on the face. Keeping the component rather than the
  // node lets On_Activated replay it.
  panel = dial.face.node().get<kit::PopIn>();
  img_fill = dial.ring;
  // The balloon must exist before this view is built.
  game::ins->balloon->OnAutoActivated.add(this, &ui_side_autoBalloon::On_Activated);
}

void ui_side_autoBalloon::On_Activated() { panel->play(); }

// Without a level in this relic the dial stays hidden, though update goes on filling its ring.
void ui_side_autoBalloon::Refresh_UI() { kit::show(panel, player::ins->relic->Get_element("relic_003").lv > 0); }

// Clamped, as the ring takes a share from 0 to 1.
void ui_side_autoBalloon::update() { img_fill->fill_amount = engine::clamp01(game::ins->balloon->cooltime_auto); }

}  // namespace reeflark
