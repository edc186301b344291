/*
 * Offers the skins of the current harbor that the player does not own yet, cheapest first. Build
 * keeps the nodes, and Refresh_UI hides the panel away from a harbor, or else shows the gem
 * balance with either the shelf or the sold-out note.
 */
#include "ui/bottom/sub/ui_bottom_sub_harbor.h"

#include "data/data_currency.h"
#include "data/data_place.h"
#include "player/player_ship.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"
#include "ui/bottom/sub/craft_here.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"
#include "ui/skin_card.h"

namespace reeflark {

void ui_bottom_sub_harbor::Build(kit::Ui root) {
  const kit::Ui column = sub_panel(root).gap(1).pad(13, 10, 13, 8);
  const kit::Ui header = column.row("header").height(20).pad(3, 0);
  header.icon("map_harbor", 18);
  header.caption("harbor_shop", kit::kName).grow();
  text_gem = header.label("gems", kit::kName.right());

  const kit::Ui shelf = column.column("shelf").height(skin_card::kHeight + 8);
  cells = kit::list_of<skin_for_sale>(shelf.scroll_sideways("skins"));
  panel = column;
  panel_scrollRect = shelf;
  panel_soldout = column.caption("harbor_soldout", kit::kParagraph.in(kit::kMuted)).height(34);
}

void ui_bottom_sub_harbor::Refresh_UI() {
  const player_ship& ship = *player::ins->ship;
  kit::show(panel, ship.isHarbor());
  // Leave before the cast below, which relies on the place being a harbor.
  if (!ship.isHarbor()) return;

  std::vector<const data_skin_element*> offer = ship.place()->as<data_place_element_harbor>()->skin;
  // Works on a copy of the harbor's list, so owned skins vanish from the shelf but stay in the
  // data.
  std::erase_if(offer, [](const data_skin_element* skin) { return player::ins->skin->owns(skin); });
  // Prices are compared as whole numbers, and equal ones keep the harbor's order.
  std::ranges::stable_sort(offer, {}, [](const data_skin_element* skin) { return engine::to_int(skin->price.num); });

  const data_currency_element* gem = data::ins->currecny->gem();
  text_gem->set_text(gem->quad() + ' ' + balance_text(gem));
  cells->Use_withList(offer);
  kit::show(panel_scrollRect, !offer.empty());
  kit::show(panel_soldout, offer.empty());
}

}  // namespace reeflark
