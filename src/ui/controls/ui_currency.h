#pragma once

#include "ui/kit/view.h"

namespace reeflark {

class data_currency_element;
class player_currency_element;

// Keeps a label showing how much of a currency the wallet holds.
class ui_currency : public ui_view {
 public:
  ui_currency(HyperText* label, const data_currency_element* shown) : text_currency(label), currency(shown) {}

  HyperText* text_currency;
  const data_currency_element* currency;
  bool update_ = false;  // counts toward the amount instead of jumping to it
  bool withMax = false;
  bool withColor = false;
  double num_now = 0;

  void Draw(double num);
  void Refresh_UI() override;

  void wake() override;
  void on_enable() override;
  void update() override;

 private:
  void snap();
  const player_currency_element& player_cur() const;
};

namespace kit {

// A dark capsule with the currency's icon overhanging its left end and the amount counting at its right.
Made<ui_currency> counter(const Place& parent, Text currency_name, float width);

}  // namespace kit
}  // namespace reeflark
