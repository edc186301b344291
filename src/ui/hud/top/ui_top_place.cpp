/*
 * Shows the ship's place, a mark for what can be met there, a quest sign and the time left to
 * sail; a press opens the map. Refresh_UI sets what depends on the place and the quests, then
 * calls Refresh_Sec for the mark, the notice badge and the travel time. Refresh_Sec relies on the
 * button state that Refresh_UI has set.
 */
#include "ui/hud/top/ui_top_place.h"

#include <fmt/core.h>

#include "core/string_format.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "gameplay/fishing_rules.h"
#include "player/player.h"
#include "player/player_quest.h"
#include "player/player_ship.h"
#include "presentation/cam.h"
#include "ui/hud/hud_parts.h"

namespace reeflark {
namespace {

// Gives null for no place, for a place that is not a field, and for a field without another boss,
// so callers have a single case to test.
const data_fish_element* further_boss_at(const data_place_element* place) {
  const auto* field = place ? place->as<data_place_element_field>() : nullptr;
  return field ? field->another_avaliable_boss() : nullptr;
}

// An empty mark stands for no fish as well as for one that is neither boss nor rare.
std::string_view mark_of(const data_fish_element* further_boss) {
  if (further_boss && further_boss->type == data_fish::Type::boss) return hud::kBossMark;
  return further_boss && further_boss->type == data_fish::Type::rare ? hud::kChargeMark : std::string_view();
}

}  // namespace

void ui_top_place::Build(kit::Ui root) {
  button = root.as_row().plate(Look::hud).pad(24, 2, 5, 2).gap(2).as_button([] { cam::ins->Set_Mod(cam::mode::map); });

  const kit::Ui lines = root.column("lines").gap(0).grow();
  text_place = lines.label("name", kit::kName.sized(12).light()).height(15);
  const kit::Ui state = lines.row("state").height(11).gap(2);
  img_placeState = state.icon("", 12);
  img_quest = state.icon("quest", 12);
  text_timeLeft = state.label("time_left", kit::kSmall.in(kit::kSky)).grow();

  const auto map = root.icon("map", 21);
  img_map = map;
  icon_notice = map.badge();
  icon_notice->add<kit::Sway>().pulse = 0.12F;
}

void ui_top_place::Refresh_UI() {
  const data_place_element* place = player::ins->ship->place();
  const auto& quest_places = player::ins->quest->doing_place;
  // Before the first catch the map cannot be opened, and its icon is dimmed to match. This has to
  // precede Refresh_Sec, which keeps the notice badge off while the button is disabled.
  button->interactable = !before_first_catch();
  img_map->color.a = button->interactable ? 1 : 0.4F;
  text_place->set_code(place ? place->name : "place_pleaseSet");
  kit::show(img_quest, place && std::ranges::find(quest_places, place) != quest_places.end());
  Refresh_Sec();
}

void ui_top_place::Refresh_Sec() {
  const player_ship& ship = *player::ins->ship;
  const data_place_element* place = ship.place();

  bool worth_a_stay = true;
  // Other kinds of place show their own icon and always count as worth a stay. A null place goes
  // the lower way together with the fields.
  if (place && place->type != data_place::Type::field) {
    kit::show(img_placeState, true);
    img_placeState->sprite = place->icon;
  } else {
    const std::string_view mark = hud::field_mark(place);
    const data_fish_element* further_boss = further_boss_at(place);
    // The field's own mark comes first, and the further boss is used only when there is none.
    hud::show_mark(img_placeState, mark.empty() ? mark_of(further_boss) : mark);
    worth_a_stay = !mark.empty() || further_boss;
  }
  // The badge nudges the player to the map when the ship rests at a place with neither mark nor
  // further boss.
  kit::show(icon_notice, !worth_a_stay && !ship.moving() && button->interactable);

  if (!ship.moving()) return text_timeLeft->set_text("...");
  // Reached only while the ship is moving. A distance of 90 at speed 3 gives 30 seconds to format.
  const std::string time = stringFormat::sec_toTime(engine::to_int(ship.distance() / ship.speed()), false);
  text_timeLeft->set_text(fmt::format("{}..({})", stringFormat::get_language("moving"), time));
}

}  // namespace reeflark
