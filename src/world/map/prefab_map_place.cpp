/*
 * Draws one place on the map, either as a live button or as a dimmed picture, and handles its
 * touch. Build makes the nodes for both, Instantiate names and positions the marker from its data,
 * and Refresh_UI picks which of the two is shown. Refresh_UI ends in Refresh_Sec, which renews
 * what changes with time: the charge mark and the line under the name. The map's state decides
 * both what that line says and what a touch does.
 */
#include "world/map/prefab_map_place.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_place.h"
#include "data/data_sprite.h"
#include "devtools/godmod.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_farm.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_ship.h"
#include "player/portal_mana_calculator.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "world/map.h"
#include "world/map/map_chart.h"

namespace reeflark {
namespace {

using Type = data_place::Type;

constexpr float kIconSize = 84;
constexpr float kIconLift = 20;  // the ship moors at the foot of the picture
constexpr float kMarkSize = 26;
constexpr float kNameY = -23;
constexpr engine::Color kAsleep = engine::Color::hex(0x8794B8, 0.75F);

// A place that the save knows nothing of is at level 0 and not charged.
const player_place_element* progress_at(const data_place_element* place) { return player::ins->place->Get_dic(place); }

// The marks share the height 20 + 26 = 46 and differ in x, so one stands on each side of the
// picture.
engine::Image* add_mark(kit::Ui parent, std::string_view sprite, float x) {
  const auto mark = parent.icon(sprite, kMarkSize).at(At::center, x, kIconLift + kMarkSize);
  mark.node().add<kit::Sway>().bob = 2;
  return mark;
}

// Returns the label, not its plate. The chart and the ship's marker reach the plate as the label's
// parent, so the label must stay a direct child of it.
HyperText* add_name(kit::Ui parent, engine::Color color) {
  const kit::Ui plate = parent.row("plate").plate(Look::hud).pad(7, 0).height(kit::kPillHeight);
  return plate.at(At::center, 0, kNameY).label("name", kit::kBody.in(color).centered());
}

}  // namespace

void prefab_map_place::Build(kit::Ui root) {
  listen = kit::Listen::while_enabled;
  // The chart scales its children by 1.6 and this by 1 / 1.6 = 0.625, so the two cancel out.
  map_chart::use_canvas_units(node());
  root.size(kIconSize).at(At::center);

  const kit::Ui asleep = root.child("disabled").hidden();
  panel_diabled = asleep;
  img_icon_disabled = asleep.icon("", kIconSize).at(At::center, 0, kIconLift);
  img_icon_disabled->color = kAsleep;
  text_name_disabled = add_name(asleep, kAsleep.with_alpha(1));

  const auto marker = root.add<ui_button_map>("button").blocks().hidden();
  button = marker;
  button->OnClick.add(this, &prefab_map_place::OnClick);
  img_icon = marker.icon("", kIconSize).at(At::center, 0, kIconLift);
  text_name = add_name(marker, kit::kWhite);
  text_time = marker.label("time", kit::kBody.light(kit::kSun).centered())
                  .size(kIconSize, 16)
                  .at(At::center, 0, kNameY - kit::kPillHeight);
  img_quest = add_mark(marker, "Icon/map/quest", -30);
  icon_charge = add_mark(marker, "", 30);
}

void prefab_map_place::Instantiate() {
  node().name = Data()->name;
  node().position = {Data()->position, 0};
  redraw();
}

void prefab_map_place::Refresh_UI() {
  const data_place_element& place = *Data();
  button->interactable = place.isInteractable();
  kit::show(button, button->interactable);
  // A place that cannot be touched is dimmed only if it is a visible legend; otherwise neither
  // panel shows.
  kit::show(panel_diabled, !button->interactable && place.type == Type::legend && place.isVisible());
  (button->interactable ? img_icon : img_icon_disabled)->sprite = place.icon;
  (button->interactable ? text_name : text_name_disabled)->set_text(name_text());

  const auto& wanted = player::ins->quest->doing_place;
  // The search compares addresses, so `place` must stay a reference to the data; a copy would not
  // be found.
  kit::show(img_quest, std::ranges::find(wanted, &place) != wanted.end());
  Refresh_Sec();
}

void prefab_map_place::Refresh_Sec() {
  // The mark and the time hang under the button, which is hidden in this case.
  if (!button->interactable) return;
  icon_charge->sprite = data::ins->sprite->find(charge_mark());
  kit::show(icon_charge, !icon_charge->sprite.empty());
  text_time->set_text(map::ins->state() == map::State::portal ? portal_cost_text() : countdown_text());
  kit::show(text_time, !text_time->text().empty());
}

// Any state but normal is taken as a jump, so a state added to the map would also end up there.
void prefab_map_place::OnClick() {
  player_ship& ship = *player::ins->ship;
  if (map::ins->state() == map::State::normal) return ship.Set_Place(Data(), false);
  // The place where the ship already is gives an alert and leaves the map's state as it was, so
  // another place can still be picked.
  if (ship.isPlace(Data())) return ui::ins->alert->alert("alert_map_portal_same", true);

  ship.Portal(Data());
  map::ins->set_state(map::State::normal);
}

// Level 3 adds " (3)" to the name; level 0, or no progress at all, leaves the name bare.
std::string prefab_map_place::name_text() const {
  const player_place_element* progress = progress_at(Data());
  const int lv = progress ? progress->lv_now() : 0;
  return lv > 0 ? fmt::format("{} ({})", Data()->display_name(), lv) : Data()->display_name();
}

std::string_view prefab_map_place::charge_mark() const {
  const Type type = Data()->type;
  // This comes before the charge is looked at, so a field of the player's own rank shows the boss
  // mark whether charged or not.
  if (type == Type::field && Data()->rank == player::ins->character->rank()) return "map_boss";
  // The farm's readiness comes from player_farm, so it is settled before the place's own progress
  // is read.
  if (type == Type::farm) return player::ins->farm->reward_isFull() ? "map_charge_ready" : "";

  const player_place_element* progress = progress_at(Data());
  if (!progress || !progress->charge_isReady()) return "";
  return type == Type::field ? "map_charge_fish" : "map_charge_ready";
}

std::string prefab_map_place::portal_cost_text() const {
  // The empty text makes Refresh_Sec hide the line.
  if (player::ins->ship->isPlace(Data())) return "";
  const int cost = PortalManaCalculator::Get_Portal_needMana(Data());
  return fmt::format("{} {}", data::ins->currecny->mana()->quad(),
                     cost == 0 ? stringFormat::get_language("free") : std::to_string(cost));
}

std::string prefab_map_place::countdown_text() const {
  const player_place_element* progress = progress_at(Data());
  const int charge_left = progress ? progress->charge_time_left() : 0;
  // The debug switch comes first, so it shows the charge time for every type of place, even when
  // that is 0.
  if (godmod::isGodmod() && godmod::ins->show_map_charge_time) return stringFormat::sec_toTime(charge_left, false);

  // Types other than farm and special keep 0 and get no countdown, though their charge mark may
  // still show.
  double left = 0;
  if (Data()->type == Type::farm) left = player::ins->farm->reward_time_need();
  if (Data()->type == Type::special && Data()->chargeable_place()) left = charge_left;
  return left > 0 ? stringFormat::sec_toTime(engine::to_int(left), false) : "";
}

}  // namespace reeflark
