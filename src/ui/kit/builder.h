// Lays a view out in code. A Ui is one place in the tree: the nouns add a child and give it back, and the modifiers
// change the place itself and chain.
//
//   kit::Ui row = body.card("rod");
//   row.tile("rod", Tone::blue);
//   text_name = row.label("name", kit::kName).grow();
//   row.text_button("equip", "equip", Tone::green, [this] { Equip(); }).width(70);
//
// In a row or column a child has its set size, a share of the rest (grow) or its content's size, and is stretched the
// other way. Anywhere else it fills its parent until it is given a size. at, fill, top and bottom take it out of a row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/rect.h"
#include "ui/kit/theme.h"

namespace engine {
class Box;
class Image;
class Slider;
class TextInput;
class Toggle;
}  // namespace engine

namespace reeflark {

class HyperText;
class ui_button;
class ui_tab;

namespace kit {

class Bar;
class Options;
class PriceButton;
class Ui;
template <class T>
class Made;

using Action = std::function<void()>;
using Text = std::string_view;

enum class At { top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right };

// The modifiers, each giving back the same kind of place that it was called on.
template <class Self>
class Modifiers {
 public:
  Self named(Text name) const { return self().node().name = name, self(); }
  // A size of 0 leaves that way to the content.
  Self size(float w, float h) const { return width(w).height(h); }
  Self size(float side) const { return size(side, side); }
  Self width(float units) const { return self().set_extent(0, units), self(); }
  Self height(float units) const { return self().set_extent(1, units), self(); }
  Self grow(float share = 1) const { return self().rect().grow = share, self(); }
  // x and y lead inward from an edge, and right or up from the middle.
  Self at(At anchor, float x = 0, float y = 0) const { return self().pin(anchor, {x, y}), self(); }
  Self fill(float margin = 0) const { return fill(margin, margin, margin, margin); }
  Self fill(float left, float top, float right, float bottom) const {
    return self().stretch({left, bottom, right, top}), self();
  }
  // A strip across the parent, `y` from that edge.
  Self top(float h, float y = 0, float sides = 0) const { return self().strip(1, h, y, sides), self(); }
  Self bottom(float h, float y = 0, float sides = 0) const { return self().strip(0, h, y, sides), self(); }

  // For rows, columns and grids.
  Self pad(float all) const { return pad(all, all); }
  Self pad(float x, float y) const { return pad(x, y, x, y); }
  Self pad(float left, float top, float right, float bottom) const {
    return self().set_padding({left, bottom, right, top}), self();
  }
  Self gap(float units) const { return self().set_gap(units), self(); }
  Self centered() const { return self().set_justify(0.5F), self(); }
  Self at_end() const { return self().set_justify(1), self(); }

  // Gives it a background, or changes the one it has; a button's too.
  Self plate(Look look, Tone tone = Tone::blue) const { return self().set_plate(look, tone), self(); }
  Self hidden() const { return self().node().set_active(false), self(); }
  // Presses on it do not reach the sea.
  Self blocks() const { return self().rect().touchable = true, self(); }
  Self clips() const { return self().rect().clips = true, self(); }
  Self tilt(float degrees) const { return self().node().euler.z = degrees, self(); }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

// The nouns. A `name` is the node's name, by which play scripts touch it; a `code` is a localisation code; a `sprite`
// is a name in Icon/ui or a path.
class Place {
 public:
  // Any node will do; it gets a rectangle if it has none.
  Place(engine::Node& node);

  engine::Node& node() const { return *node_; }
  engine::Rect& rect() const { return *engine::Rect::of(*node_); }
  operator engine::Node*() const { return node_; }

  Ui child(Text name) const;
  Ui row(Text name = "row") const;
  Ui column(Text name = "column") const;
  Ui grid(Text name, int columns, float cell_height = 0) const;
  Ui spacer() const;
  // A child with a component of its own, usually a view.
  template <class T, class... Args>
  Made<T> add(Text name, Args&&... args) const;

  // These lay out the children of this place itself, such as a view's or a cell's root.
  Ui as_row() const;
  Ui as_column() const;
  Ui as_grid(int columns, float cell_height = 0) const;
  Ui as_card() const;
  Made<ui_button> as_button(Action on_click) const;  // without a look of its own

  Made<HyperText> label(Text name, Type type = kBody) const;
  Made<HyperText> caption(Text code, Type type = kBody) const;  // follows the language by itself
  Made<HyperText> pill(Text name, Tone tone) const;             // these three grow with their text
  Made<HyperText> tag(Text name, Tone tone = Tone::blue) const;
  Made<HyperText> badge(Text name = "badge") const;  // a red "!" on the top right corner
  Made<engine::Image> icon(Text sprite, float side) const;
  Made<engine::Image> tile(Text sprite, Tone tone, float side = kTileSize) const;
  Made<engine::Image> ring(Text name, Color color, float side) const;  // set its fill_amount
  Made<engine::Box> wash(Text name, Color color) const;                // a flat colour
  Made<Bar> bar(Text name, Tone tone, float height = kBarHeight) const;
  Ui card(Text name) const;  // a white row, kRowHeight high
  Ui heading(Text code) const;

  // A button is a centred row, to which more can be added. It turns grey while it is not interactable.
  Made<ui_button> button(Text name, Tone tone, Action on_click) const;
  Made<ui_button> text_button(Text name, Text code, Tone tone, Action on_click) const;
  Made<ui_button> icon_button(Text name, Text sprite, Tone tone, Action on_click, float side = kSmallButton) const;
  Made<ui_button> side_button(Text name, Text sprite, Text code, Action on_click) const;  // its label is "text"
  Made<ui_button> help_button(Text tutorial) const;
  Made<PriceButton> price_button(Text name, Text code, Action on_click) const;
  Made<PriceButton> repeat_button(Text name, Text code, Action on_click) const;  // the same, repeating while held
  // One of a few; `texts` are codes, or are shown as they stand where no such code exists. Buttons are
  // "<name>_<index>".
  Made<Options> options(Text name, const std::vector<std::string>& texts, std::function<void(int)> on_pick) const;
  Made<engine::Toggle> toggle(Text name, std::function<void(bool)> on_change) const;
  Made<engine::Slider> slider(Text name, std::function<void(float)> on_change) const;
  Made<engine::TextInput> input(Text name, Text placeholder_code, int character_limit) const;

  // These take the rest of a column. A scroll gives its content, a column until as_grid says otherwise.
  Ui scroll(Text name = "list") const;
  Ui scroll_sideways(Text name) const;
  Made<ui_tab> tabs(const std::vector<std::string>& codes) const;  // see ui_tab::page; buttons are named by their codes
  // Covers its parent with a faded icon and a line that says why nothing is here.
  Made<HyperText> empty_state(Text sprite, Text code) const;

  // These give the column inside. A height of 0 fits the content; without an action there is no close button.
  Ui window(Text title_code, Text sprite, float height, Action on_close, float width = kWindowWidth) const;
  Ui page(Text title_code, Text sprite, Action on_close) const;  // fills its place; the row "header" takes more

 private:
  template <class Self>
  friend class Modifiers;

  void set_extent(int axis, float units) const;
  void pin(At anchor, engine::Vec2 inward) const;
  void stretch(engine::Vec4 margins) const;
  void strip(float edge, float height, float y, float sides) const;
  void set_padding(engine::Vec4 padding) const;
  void set_gap(float units) const;
  void set_justify(float share) const;
  void set_plate(Look look, Tone tone) const;

  engine::Node* node_;
};

class Ui : public Place, public Modifiers<Ui> {
 public:
  using Place::Place;
  Ui(const Place& place) : Place(place) {}
};

// A place together with the component that it was made for, which a view keeps as a plain pointer.
template <class T>
class Made : public Place, public Modifiers<Made<T>> {
 public:
  Made(const Place& place, T& made) : Place(place), made_(&made) {}

  operator T*() const { return made_; }
  T* operator->() const { return made_; }
  T& operator*() const { return *made_; }

 private:
  T* made_;
};

template <class T, class... Args>
Made<T> Place::add(Text name, Args&&... args) const {
  const Ui place = child(name);
  return {place, place.node().template add<T>(std::forward<Args>(args)...)};
}

// Where a widget is on the interface, for ui::Effect. A hidden one counts as its nearest visible ancestor.
engine::Vec3 point_of(engine::Node& widget);

inline void show(engine::Node* node, bool shown) { node->set_active(shown); }
inline void show(const engine::Component* part, bool shown) { part->node().set_active(shown); }

}  // namespace kit
}  // namespace reeflark
