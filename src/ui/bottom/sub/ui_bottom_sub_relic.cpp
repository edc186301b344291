/*
 * Runs the relic place, where relics are gained by a random draw for gems or by handing in items
 * for a chosen one. Build makes a cell for every relic in the data list, and a cell's Refresh_UI
 * decides whether it can be used. Both ways of gaining go through player_relic and then raise
 * Refresher::UI. The panel is visible at one special place only.
 */
#include "ui/bottom/sub/ui_bottom_sub_relic.h"

#include "data/data_currency.h"
#include "data/data_item.h"
#include "data/data_place.h"
#include "data/data_relic.h"
#include "player/feedback.h"
#include "player/player_inven.h"
#include "player/player_relic.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "ui/bottom/sub/craft_here.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

// The price covers the whole batch of RANDOM_NUM draws, not a single one.
CurNumPair draw_price() { return {data::ins->currecny->gem(), player_relic::RANDOM_PRICE * player_relic::RANDOM_NUM}; }

class ui_bottom_sub_relic_cell : public ui_view {
 public:
  explicit ui_bottom_sub_relic_cell(const data_relic_element* shown) : element(shown) {}

 private:
  player_relic_element& relic() const { return *player::ins->relic->Get_element(element); }

  void Build(kit::Ui root) override {
    button = root.as_button([this] { OnClick(); });
    img_icon = root.icon(element->icon, 32).at(At::top, 0, 3);
    const kit::Ui price = root.row("price").bottom(17, 3).centered().gap(1);
    price.icon(element->needItem.element->icon, 17);
    // The cost is written once, because it comes from the relic's fixed data and does not depend
    // on its level.
    price.label("count", kit::kBody)->set_text(std::to_string(element->needItem.num));
    obj_hasItems = hand_in_arrow(root);
  }

  void Refresh_UI() override {
    // A relic takes clicks while it is below its top level and the base rank has reached
    // need_rank; a rank equal to need_rank is enough. Missing items do not lock the cell, they
    // just leave out the arrow.
    button->interactable = !relic().isLvMax() && base_rank() >= element->need_rank;
    // The plate follows the button's state, so interactable has to be set first.
    kit::Ui(node()).plate(button->interactable ? Look::card : Look::locked);
    img_icon->color.a = button->interactable ? 1 : 0.4F;
    kit::show(obj_hasItems, button->interactable && player::ins->inven->Can_Consume(element->needItem));
  }

  void OnClick() const {
    relic().Add_withItem(kit::point_of(node()), false);
    Refresher::UI.raise();
  }

  const data_relic_element* const element;
  ui_button* button = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Node* obj_hasItems = nullptr;
};

}  // namespace

void ui_bottom_sub_relic::Build(kit::Ui root) {
  const kit::Ui column = sub_panel(root);
  const kit::Ui header = column.row("header").pad(3, 0, 0, 0);
  header.caption("relic_hint", kit::kNote.wrapped()).grow();
  button_random = header.price_button("draw", "relic_draw", [this] { OnClick_random_withWarn(); });

  const kit::Ui grid = column.grid("relics", 6, 56).gap(4);
  for (const data_relic_element* relic : data::ins->relic->list) grid.add<ui_bottom_sub_relic_cell>(relic->name, relic);
  panel = column;
}

void ui_bottom_sub_relic::Refresh_UI() {
  kit::show(panel, player::ins->ship->isPlace(data::ins->place->dic.at("place_special_003")));
  button_random->show(draw_price().price_toStringFormat(true), wallet().Can_Use(draw_price()));
}

void ui_bottom_sub_relic::OnClick_random_withWarn() {
  // Refusing here spares the player a question about a price they cannot pay.
  if (!wallet().Can_Use(draw_price())) return refuse("alert_no_currency");
  // The draw waits for the player's consent; the message receives the total price and the number
  // of draws.
  confirm("warning_relic_random", [this] { OnClick_random(); },
          {draw_price().price_toStringFormat(true), player_relic::RANDOM_NUM});
}

void ui_bottom_sub_relic::OnClick_random() {
  player::ins->relic->Add_Randoms(kit::point_of(button_random->node()), false);
  Refresher::UI.raise();
}

}  // namespace reeflark
