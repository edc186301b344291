/*
 * Draws a sideways-scrolling chart of places and hidden spots, filtered by a rank slider. Build()
 * sizes the sea from the places' positions and lays two layers on it with the same origin.
 * Refresh() hands each list the entries up to the chosen rank, and the cells then position
 * themselves from their data. Build() has to come first, since Refresh() uses the lists, label and
 * slider it makes.
 */
#include "devtools/scenes/editor_map.h"

#include "data/data.h"
#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_item.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "engine/widgets/slider.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr float kMapHeight = 340;
constexpr float kMapMargin = 60;

// Filters a copy taken by value, so the game data keeps its full list. The bound is inclusive: at
// rank 5 an entry of rank 5 stays and one of rank 6 goes.
template <class Entry>
std::vector<const Entry*> known_at(int rank, std::vector<const Entry*> entries) {
  std::erase_if(entries, [rank](const Entry* entry) { return entry->rank > rank; });
  return entries;
}

// Hung on its layer's corner, which is the map's origin.
engine::Image* marker(const kit::Ui& cell, float side) {
  cell.rect().anchor_min = cell.rect().anchor_max = {0, 0};
  return cell.size(side).icon("", side);
}

template <class Entry>
void place_cell(engine::Node& cell, const Entry& entry) {
  // Rounds to one decimal: 12.34 becomes 123, then 12.3.
  const auto to_tenths = [](float value) { return static_cast<float>(engine::round_to_int(value * 10.0)) / 10; };
  cell.name = entry.name;
  cell.position = {to_tenths(entry.position.x), to_tenths(entry.position.y), cell.position.z};
}

void send_down(engine::Node& node, std::string_view method) {
  engine::send(node, method);
  for (engine::Node* child : node.children()) send_down(*child, method);
}

}  // namespace

void editor_map::Build(kit::Ui root) {
  // Needs at least one place, since minmax() has no result for an empty range.
  const auto [west, east] = std::ranges::minmax(data::ins->place->list, {}, [](auto* p) { return p->position.x; });
  const kit::Ui body = dev::window(root, "Map Layout", kit::kWindowHeight);
  const kit::Ui sea = body.scroll_sideways("chart").child("sea").plate(Look::pastel, Tone::blue);
  // Places from x = -200 to 300 give a width of 500 + 120 = 620.
  sea.size(east->position.x - west->position.x + 2 * kMapMargin, kMapHeight);
  const auto add_origin = [&](std::string_view name) {
    // Shifts the origin so that the westernmost place lands on the margin: with west at -200 the
    // layer starts at 260, and -200 + 260 = 60.
    const kit::Ui layer = sea.child(name).fill(kMapMargin - west->position.x, 0, 0, 0);
    layer.rect().pivot = {0, 0};
    return layer;
  };
  pool_hidden = kit::list_of<editor_map_hidden>(add_origin("hidden"));
  pool_place = kit::list_of<editor_map_place>(add_origin("places"));

  const kit::Ui controls = dev::row(body, "Rank");
  text_rank = controls.label("rank", kit::kName.centered()).width(24);
  // The callback uses both lists and text_rank, so they are made before the slider.
  slider_rank = controls.slider("slider_rank", [this](float) { Refresh(); }).width(170);
  slider_rank->max = data_setting::MAX_RANK;
  dev::button(controls, "Save", Tone::blue, [this] { Save(); }).width(50);
}

void editor_map::Refresh() {
  const int rank = engine::to_int(slider_rank->value());
  text_rank->set_text(std::to_string(rank));
  pool_place->Use_withList(known_at(rank, data::ins->place->list));
  pool_hidden->Use_withList(known_at(rank, data::ins->hidden->elements));
}

void editor_map::Save() { send_down(node(), "Save_Map"); }

void editor_map_place::Build(kit::Ui root) {
  img_icon = marker(root, 24);
  text_name = root.label("name", kit::kSmall.sized(6.5F).centered()).size(90, 9).at(At::bottom, 0, -9);
}

void editor_map_place::Instantiate() {
  place_cell(node(), *Data());
  img_icon->sprite = Data()->icon;
  text_name->set_text(Data()->name);
}

void editor_map_hidden::Build(kit::Ui root) { img_icon = marker(root, 14); }

void editor_map_hidden::Instantiate() {
  place_cell(node(), *Data());
  // Either link may be null, so both are tested before the icon is read.
  const data_item_element* reward = Data()->fish ? Data()->fish->reward_item : nullptr;
  img_icon->sprite = reward ? reward->icon : "";
}

}  // namespace reeflark
