// Places, and how they are arranged.
#include "ui/kit/builder.h"

#include "engine/widgets/layouts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/controls/ui_button.h"
#include "ui/kit/parts.h"

namespace reeflark::kit {
namespace {

using engine::Axis;
using engine::Vec2;
using engine::Vec4;

// Turns the builder's modifiers into changes to a node's Rect, Layout and Plate. The nouns add a
// child node and wrap it in a Place, whose constructor gives it a filling Rect if it has none. A
// change of arrangement goes through arrange_as, which hands the spacing of the enabled layout to
// the new one and disables the old, so padding and gap may be set before or after as_row or
// as_grid. Pinning and stretching mark the Rect as floating, which takes it out of a row.
engine::Layout* layout_of(const engine::Node& node) {
  for (const auto& component : node.components()) {
    auto* layout = dynamic_cast<engine::Layout*>(component.get());
    if (layout && layout->enabled()) return layout;
  }
  return nullptr;
}

// A layout that it had before hands over its spacing.
template <class T>
T& arrange_as(engine::Node& node) {
  engine::Layout* before = layout_of(node);
  T& layout = node.get_or_add<T>();
  // as_row on a column finds the same Stack, so the spacing stays and the caller just changes the
  // axis. Going on from here would disable the very layout that was asked for.
  if (before == &layout) return layout;
  layout.set_enabled(true);
  layout.gap = before ? before->gap : kGap;
  if (before) {
    layout.padding = before->padding;
    before->set_enabled(false);
  }
  return layout;
}

// Padding or gap set on a place with no layout yet makes it a Stack, which holds the value until
// an as_ call keeps or replaces it.
engine::Layout& any_layout(engine::Node& node) {
  engine::Layout* layout = layout_of(node);
  return layout ? *layout : arrange_as<engine::Stack>(node);
}

Ui scrolling(const Place& parent, Text name, Axis axis) {
  const Made<engine::ScrollView> view = parent.add<engine::ScrollView>(name).grow();
  view->axis = axis;
  view->thumb_color = kSilhouette.with_alpha(0.55F);
  // Room for the cards' shadows and badges, which the view would cut off.
  return view.column("content").pad(3, 3, 4, 5);
}

}  // namespace

Place::Place(engine::Node& node) : node_(&node) {
  if (!engine::Rect::of(node)) node.add<engine::Rect>().fill(Vec4(0));
}

Ui Place::child(Text name) const { return node_->add_child(std::string(name)); }

Ui Place::row(Text name) const { return child(name).as_row(); }

Ui Place::column(Text name) const { return child(name).as_column(); }

Ui Place::grid(Text name, int columns, float cell_height) const { return child(name).as_grid(columns, cell_height); }

Ui Place::spacer() const { return child("spacer").grow(); }

Ui Place::scroll(Text name) const { return scrolling(*this, name, Axis::vertical); }

Ui Place::scroll_sideways(Text name) const { return scrolling(*this, name, Axis::horizontal).as_row(); }

Ui Place::as_row() const {
  arrange_as<engine::Stack>(*node_).axis = Axis::horizontal;
  return *this;
}

Ui Place::as_column() const {
  arrange_as<engine::Stack>(*node_).axis = Axis::vertical;
  return *this;
}

Ui Place::as_grid(int columns, float cell_height) const {
  auto& grid = arrange_as<engine::Grid>(*node_);
  grid.columns = columns;
  grid.cell_height = cell_height;
  return *this;
}

Ui Place::as_card() const { return as_row().plate(Look::card).pad(6, 4).gap(6).height(kRowHeight); }

// A filled axis has its anchors apart, and a size brings both to the middle: fill(4) then
// height(20) gives a box 20 high, centred vertically and still stretched sideways. A pinned axis
// keeps its anchor and offset.
void Place::set_extent(int axis, float units) const {
  engine::Rect& own = rect();
  own.size[axis] = units;
  if (own.anchor_min[axis] == own.anchor_max[axis]) return;
  own.anchor_min[axis] = own.anchor_max[axis] = 0.5F;
  own.offset[axis] = 0;
}

void Place::pin(At anchor, Vec2 inward) const {
  const int index = static_cast<int>(anchor);
  // Relies on the order of At, three to a row from the top: bottom is 7, which gives (1, 0) / 2 =
  // (0.5, 0).
  const Vec2 point = Vec2(index % 3, 2 - index / 3) / 2.0F;
  rect().pin(point);
  // A negative inward leads outside the parent: -4 at the top becomes +4, above the edge.
  rect().offset = {point.x == 1 ? -inward.x : inward.x, point.y == 1 ? -inward.y : inward.y};
  rect().floats = true;
}

void Place::stretch(Vec4 margins) const {
  rect().fill(margins);
  rect().floats = true;
}

void Place::strip(float edge, float height, float y, float sides) const {
  stretch({sides, 0, sides, 0});
  engine::Rect& own = rect();
  // Undoes the vertical fill alone, so the side margins hold.
  own.anchor_min.y = own.anchor_max.y = own.align.y = edge;
  own.size.y = height;
  own.offset.y = edge == 1 ? -y : y;
}

void Place::set_padding(Vec4 padding) const { any_layout(*node_).padding = padding; }

void Place::set_gap(float units) const { any_layout(*node_).gap = units; }

void Place::set_justify(float share) const { any_layout(*node_).justify = share; }

void Place::set_plate(Look look, Tone tone) const {
  engine::Node* normal = node_->find(ui_button::NAME_NORMAL);
  Plate& plate = (normal ? normal : node_)->get_or_add<Plate>();
  plate.set_look(look);
  plate.set_tone(tone);
  const engine::Node* disabled = node_->find(ui_button::NAME_DISABLED);
  // The disabled face takes the new shape but not the tone, so a green button still turns grey.
  if (Plate* grey = disabled ? disabled->get<Plate>() : nullptr) grey->set_look(look);
}

engine::Vec3 point_of(engine::Node& widget) {
  engine::Node* shown = &widget;
  while (!shown->active() && shown->parent()) shown = shown->parent();
  engine::lay_out(*shown);
  return shown->world_position();
}

}  // namespace reeflark::kit
