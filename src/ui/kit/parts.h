// The kit's own small components.
#pragma once

#include <optional>

#include "engine/widgets/box.h"
#include "ui/kit/builder.h"

namespace reeflark::kit {

// A themed background.
class Plate : public engine::Box {
 public:
  Plate() { rebuild(); }

  void set_look(Look look);
  void set_tone(Tone tone);
  Tone tone() const { return tone_; }

 private:
  void rebuild();

  Look look_ = Look::button;
  Tone tone_ = Tone::blue;
};

class Bar : public engine::Component {
 public:
  HyperText* text = nullptr;  // centred on it; empty at first
  Plate* fill = nullptr;
  Plate* trail = nullptr;

  // Shares of the whole; what is out of range or no number counts as the nearest end, or as 0.
  void set_value(float share);
  void set_trail(float share);  // a pale band behind the fill
};

// A caption over a price. It stays touchable while grey, so that the refusal can say why.
class PriceButton : public engine::Component {
 public:
  ui_button* button = nullptr;
  HyperText* caption = nullptr;
  HyperText* price = nullptr;
  Tone tone = Tone::green;

  // The price carries its currency's inline sprite.
  void show(Text price_text, bool affordable);

 private:
  std::optional<Tone> shown_;
};

// The selected option is the one whose button is disabled.
class Options : public engine::Component {
 public:
  std::vector<ui_button*> buttons;

  void select(int index);
};

// Bounces its node in whenever it is shown.
class PopIn : public engine::Component {
 public:
  void play();
  bool playing() const { return routine_.running(); }

  void on_enable() override { play(); }

 private:
  engine::Routine IE_Play();

  engine::RoutineHandle routine_;
};

// Keeps its node gently moving. It runs on the unscaled clock.
class Sway : public engine::Component {
 public:
  float period = 1.4F;
  float pulse = 0;  // a share of its size
  float bob = 0;    // units up and down
  float rock = 0;   // degrees each way
  float spin = 0;   // degrees a second

  void update() override;

 private:
  float lifted_ = 0;
};

// An icon tile, a name with a level tag, a line below and a price button: the row of every upgrade list.
struct UpgradeRow {
  UpgradeRow() = default;
  // Turns `place` into the row, as yet without controls.
  UpgradeRow(Ui place, Text sprite, Tone tone);
  // The same with the price button, which repeats while it is held.
  UpgradeRow(Ui place, Text sprite, Tone tone, Text button_name, Action on_buy);

  // With a reason it greys out and shows that and a padlock in place of its level, line and button.
  void set_locked(Text reason) const;

  engine::Node* node = nullptr;
  engine::Image* icon = nullptr;
  HyperText* name = nullptr;
  HyperText* level = nullptr;
  HyperText* info = nullptr;
  PriceButton* buy = nullptr;
  // Where more goes: beside the level, under the line, and at the right end.
  engine::Node* tags = nullptr;
  engine::Node* details = nullptr;
  engine::Node* controls = nullptr;

 private:
  Tone tone_ = Tone::blue;
  HyperText* reason_ = nullptr;
  engine::Node* padlock_ = nullptr;
};

}  // namespace reeflark::kit
