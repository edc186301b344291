#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"

namespace reeflark {

// What the templates in content/Prefab/events/ui are made of.

// An event's banner, its currency, and the skins and potions that the currency buys.
class ui_win_events_skin : public ui_view {
 public:
  static constexpr double POTION_EVENTS_PRICE = 500;

  const data_events_element* events = nullptr;
  kit::Tone tone = kit::Tone::gold;

  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void Click_potion() const;

  HyperText* text_date = nullptr;
  HyperText* text_currency = nullptr;
  kit::PriceButton* button_potion = nullptr;
  kit::List<const data_skin_element*> cells;
};

// One skin and some potions, for nothing.
class ui_win_events_002 : public ui_view {
 public:
  static constexpr double kPotions = 10;

  const data_skin_element* skin_exam = nullptr;

  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void Click_Skin() const;

  ui_button* button_skin = nullptr;
};

}  // namespace reeflark
