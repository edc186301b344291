/*
 * Lists the save's levels as editable fields and writes the typed numbers back. all_levels gathers
 * each level's name, present value and a function that stores a new one; Build makes a field for
 * each, on_enable fills the fields in, and Click_Submit reads them. The three meet only through
 * the field name, which is the key of inputDic, so names must be unique and stay the same between
 * calls.
 */
#include "devtools/ui_godmod_simulator.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/data_enhance.h"
#include "data/data_place.h"
#include "devtools/dev_controls.h"
#include "engine/widgets/text_input.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_enhance.h"
#include "player/player_pet.h"
#include "player/player_place.h"
#include "player/player_turret.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

// now is a copy taken when the list is made, while store writes to the live object.
struct Level {
  std::string name;
  int now;
  std::function<void(int)> store;

  std::string field() const { return "input_" + name; }
};

Level plain_level(const std::string& name, int& lv) {
  // The function holds a reference to lv, not a copy, so it must not outlive the element that lv
  // belongs to.
  return {name, lv, [&lv](int value) { lv = value; }};
}

// To be used at once: a load replaces what it points into.
std::vector<Level> all_levels() {
  player_character* character = player::ins->character;
  std::vector<Level> levels = {{"lv", character->lv(), std::bind_front(&player_character::set_lv, character)},
                               {"rod", character->rod_lv(), std::bind_front(&player_character::set_rod_lv, character)},
                               {"pet", player::ins->pet->lv(), std::bind_front(&player_pet::set_lv, player::ins->pet)}};
  for (player_turret* turret : player::ins->turret) {
    levels.push_back(
        {fmt::format("turret_{}", turret->no), turret->lv(), std::bind_front(&player_turret::set_lv, turret)});
  }
  for (const data_enhance_element* stat : data::ins->enhance->list) {
    levels.push_back(plain_level(stat->name, player::ins->enhance->Get_element(stat)->lv));
  }
  for (const data_place_element* place : data::ins->place->list) {
    player_place_element* progress = player::ins->place->Get_dic(place);
    // A place is listed only if it is a monument and the player has an entry for it, so the list
    // can grow while the game runs.
    if (progress && place->type == data_place::Type::monument) levels.push_back(plain_level(place->name, progress->lv));
  }
  return levels;
}

}  // namespace

// First shown from the overlay's panel, which opens only once the save is loaded.
void ui_godmod_simulator::Build(kit::Ui root) {
  constexpr int kDigits = 6;
  const kit::Ui grid = root.as_column().grid("fields", 2, 28).gap(4).grow();
  for (const Level& level : all_levels()) {
    const kit::Ui row = grid.row(level.name);
    // Only the caption loses its prefix: "place_reef" is shown as "reef", while its field stays
    // "input_place_reef".
    dev::words(row, level.name.substr(level.name.starts_with("place_") ? 6 : 0), kit::kSmall.right()).grow();
    inputDic[level.field()] = row.input(level.field(), "", kDigits).width(56);
  }
  dev::button(root, "Apply", Tone::green, [this] { Click_Submit(); });
}

void ui_godmod_simulator::on_enable() {
  ui_view::on_enable();
  if (!player::isLoaded()) return;
  for (const Level& level : all_levels()) {
    // A level may have no field, for one because it joined the list after Build. Asking first
    // matters, as the square brackets would insert a null pointer for a missing key.
    if (inputDic.contains(level.field())) inputDic[level.field()]->set_text(std::to_string(level.now));
  }
}

void ui_godmod_simulator::Click_Submit() {
  // Gathers the levels afresh instead of keeping those from Build, whose references a load may
  // have made stale.
  for (const Level& level : all_levels()) {
    if (!inputDic.contains(level.field())) continue;
    const std::optional<int> typed = dev::read_count(level.field(), inputDic[level.field()]->text());
    // Leaves before the refresh below as well. If the "rod" field cannot be read, "lv" is already
    // stored, and the pet and all that follow keep their old levels.
    if (!typed) return;
    level.store(*typed);
  }
  Refresher::UI.raise();
}

}  // namespace reeflark
