/*
 * Holds the pieces that several HUD views build on: marks for places and fish, small composite
 * widgets, and ways to open windows. The widgets create their nodes in the constructor and keep
 * pointers to them, so later calls only change what is already there.
 */
#include "ui/hud/hud_parts.h"

#include "data/data.h"
#include "data/data_place.h"
#include "data/data_sprite.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_place.h"
#include "ui/controls/ui_tab.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark::hud {

std::string_view field_mark(const data_place_element* place) {
  if (!place || place->type != data_place::Type::field) return {};
  // The boss goes first, so a field that has one never shows the charge mark.
  if (place->isCurrentBoss()) return kBossMark;

  const player_place_element* progress = player::ins->place->Get_dic(place);
  // A place without a progress entry gives null and counts as not charged.
  const bool charged = place->rank < player::ins->character->rank() && progress && progress->charge_isReady();
  return charged ? kChargeMark : std::string_view();
}

void show_mark(engine::Image* image, std::string_view name) {
  kit::show(image, !name.empty());
  // With an empty name the image keeps its old sprite, which is hidden by then.
  if (!name.empty()) image->sprite = data::ins->sprite->find(name);
}

// The ring is built out of face, so face has to stay declared before ring in the struct.
Dial::Dial(kit::Ui parent, std::string_view name, std::string_view sprite, Tone tone)
    : face(parent.child(name).size(kDialSize).plate(Look::track)),
      ring(face.ring("left", kit::kSun, kDialSize - 2).at(At::center)) {
  face.child("disc").size(kDialSize - 6).at(At::center).plate(Look::disc, tone);
  face.icon(sprite, kDialSize - 11).at(At::center);
}

Switch::Switch(kit::Ui parent, std::string_view name, std::string_view sprite, std::string_view code,
               kit::Action on_click) {
  const auto made = parent.side_button(name, sprite, code, std::move(on_click)).plate(Look::round, Tone::cream);
  button = made;
  group_ = &made.node().add<engine::Group>();
  const kit::Ui glow = made.child("on").size(10).at(At::top_right, -1, -1).plate(Look::disc, Tone::green);
  glow.node().add<kit::Sway>().pulse = 0.15F;
  glow_ = glow;
}

void Switch::show(bool on, bool bright) const {
  constexpr float kDimmed = 0.5F;
  group_->alpha = bright ? 1 : kDimmed;
  kit::show(glow_, on);
}

ShortList::ShortList(kit::Ui place, float row_pitch, float most_rows)
    : window(place.as_column()),
      rows(window.scroll().pad(0).gap(0)),
      icon_updown(window.icon("arrow_down", 12).at(At::bottom, 0, -10)),
      row_pitch_(row_pitch),
      most_rows_(most_rows) {}

void ShortList::fit(int row_count) const {
  const auto count = static_cast<float>(row_count);
  // With a pitch of 20 and a limit of 4.5, three rows give a height of 60, and seven give 90 and
  // the arrow. No rows still leave a height of 1.
  window.height(std::max(std::min(count, most_rows_) * row_pitch_, 1.0F));
  kit::show(icon_updown, count > most_rows_);
}

void open_rewards(RewardsTab tab) {
  // Opened before the search for its tabs. If the window or its tabs are not found, the page is
  // left alone.
  ui::ins->window->Open("win_rewards");
  engine::Node* window = ui::ins->window->node().find_descendant("win_rewards");
  if (ui_tab* tabs = window ? window->get_in_children<ui_tab>() : nullptr) tabs->Open_Page(static_cast<int>(tab));
}

kit::Action opener(std::string_view window) {
  // Copies the name, because the action can outlive the text that the view points to.
  return [name = std::string(window)] { ui::ins->window->Open(name); };
}

}  // namespace reeflark::hud
