/*
 * Lists the monuments and then the legends in a scrolling body, under a header with currency
 * counters and a farm button. Build makes one cell per matching place; a cell keeps its
 * data_place_element and looks up the player's state through progress() when it draws or asks
 * about a refund. A confirmed refund changes that state first and raises Refresher::UI afterwards,
 * so the redraw shows the new level. The travel buttons and the farm button share the check in
 * Click_ShortCut, while update() moves the farm ring without waiting for a refresh.
 */
#include "ui/bottom/pages/ui_bottom_page_amber.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "data/data_place.h"
#include "player/feedback.h"
#include "player/player_farm.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "ui/controls/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

void Click_ShortCut(const data_place_element* place) {
  // Refusing here keeps SmartMove from being called for a place that is not interactable yet.
  if (!place->isInteractable()) return refuse("alert_place_notyet");
  player::ins->ship->SmartMove(place);
}

void Click_Amber() {
  const player_currency_element& amber = wallet().amber();
  announce("alert_print", {format_text("{0} {1:n0}", {amber.element->quad(), amber.num})});
}

class ui_bottom_page_amber_cell : public ui_view {
 public:
  explicit ui_bottom_page_amber_cell(const data_place_element* shown) : place(shown) {}

 private:
  player_place_element& progress() const { return player::ins->place->at(place->name); }

  void Build(kit::Ui root) override {
    row = {root, place->icon, place->type == data_place::Type::legend ? Tone::purple : Tone::gold};
    root.height(52);
    text_need = kit::Ui(*row.details).label("need", kit::kNote.in(kit::kInk));
    const kit::Ui controls(*row.controls);
    button_refund = controls.icon_button("refund", "minus", Tone::red, [this] { Click_Refund(); });
    controls.icon_button("portal", "map_special_portal", Tone::purple, [this] { player::ins->ship->Portal(place); });
    controls.text_button("travel", "place_travel", Tone::blue, [this] { Click_ShortCut(place); })
        .size(46, 30)
        .pad(3, 0, 3, 2.6F);
  }

  void Refresh_UI() override {
    row.name->set_code(place->name);
    if (!place->isInteractable()) {
      // A place that is visible but not interactable gets the asleep text, an unseen one the rank
      // that opens it. The early return leaves level, price and refund button as they were last
      // drawn.
      const bool asleep = place->isVisible();
      return row.set_locked(
          stringFormat::get_language(asleep ? "place_legend_asleep" : "opens_at", {rank_text(place->rank)}));
    }

    const player_place_element& state = progress();
    row.set_locked("");
    row.level->set_text(fmt::format("Lv.{}", state.lv_now()));
    row.info->set_text(state.Get_Stat_Info());
    // The cap is compared with lv, not with the lv_now() shown above: at lv 4 with a cap of 5 the
    // next price appears, at lv 5 the capped text.
    text_need->set_text(state.lv < place->upgrade_manager.lv_max_now()
                            ? fmt::format("{} : {}", stringFormat::get_language("next"),
                                          state.Upgrade_need().price_toStringFormat(true))
                            : capped_text(place->upgrade_manager));
    // At level 0 there is nothing to give back, so the button stays hidden.
    kit::show(button_refund, state.lv > 0);
  }

  void Click_Refund() const {
    // Captures the place pointer and not the cell, so the stored action does not need this row to
    // exist when it runs.
    const auto refund = [refunded = place] {
      player::ins->place->Get_dic(refunded)->Refund();
      Refresher::UI.raise();
    };
    confirm("warning_place_refund", refund, {progress().Refund_need().toStringFormat(true)});
  }

  const data_place_element* const place;
  kit::UpgradeRow row;
  HyperText* text_need = nullptr;
  ui_button* button_refund = nullptr;
};

}  // namespace

void ui_bottom_page_amber::Build(kit::Ui /*root*/) {
  const auto [header, body] = Page("page_amber", "amber");
  obj_essence = kit::counter(header.gap(8), "cur_essence", 52);
  kit::counter(header, "cur_amber", 66).as_button(Click_Amber);

  const kit::Ui farm =
      header.icon_button("farm", "map_farm", Tone::cream, [] { Click_ShortCut(player::ins->place->farm().place); })
          .plate(Look::round, Tone::cream);
  img_farm = farm.ring("time", kit::shades(Tone::gold).bottom, kit::kSmallButton + 3).at(At::center);
  img_farm_glow = farm.badge();

  const kit::Ui list = body.scroll().gap(3.5F);
  // Looping over the types on the outside puts the monuments before the legends and keeps the
  // order of dic within both groups.
  for (const data_place::Type type : {data_place::Type::monument, data_place::Type::legend}) {
    for (const data_place_element* place : data::ins->place->dic) {
      if (place->type == type) list.add<ui_bottom_page_amber_cell>(place->name, place);
    }
  }
}

void ui_bottom_page_amber::Refresh_UI() {
  kit::show(obj_essence, data::ins->currecny->essence()->check_currency_unlocked());
}

void ui_bottom_page_amber::update() {
  // The image pointers are null until Build has run, so nothing below may be reached before that.
  if (!ready()) return;
  const player_farm& farm = *player::ins->farm;
  // A need of 30 against a maximum of 120 fills a quarter of the ring.
  img_farm->fill_amount = static_cast<float>(farm.reward_time_need() / farm.reward_time_max());
  kit::show(img_farm_glow, farm.reward_isFull() && player::ins->place->farm().place->isVisible());
}

}  // namespace reeflark
