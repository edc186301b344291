/*
 * Builds two views for events: one sells skins and potions for the event's own currency, the other
 * gives away a skin with some potions. Templates choose the event, the tone and the skin through
 * the fields registered at the end. Refresh_UI draws prices, balance and ownership as they are at
 * that moment, while the click handlers test the same conditions again before they change
 * anything. After a change they raise Refresher::UI, so that other views follow too.
 */
#include "ui/windows/shop/event_views.h"

#include "data/data_currency.h"
#include "data/data_events.h"
#include "engine/host/device.h"
#include "engine/scene/registry.h"
#include "player/feedback.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"
#include "ui/progress_texts.h"
#include "ui/skin_card.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

class ui_win_events_skin_cell : public skin_card {
  void Refresh_UI() override { Show_Price({Data()->events->currency, Data()->events->skin_price}); }
  void OnClick() override { ui::ins->popup->Add_Skin(Data(), ui_popup::SkinState::events); }
};

// Days, hours and minutes, by the device's clock. The last minute counts as a whole one.
TextArgs time_left(const data_events_element& event) {
  const engine::Device& device = engine::device();
  const double end = engine::DateTime{device.utc_now().year, event.date_end.month, event.date_end.day}.to_unix();
  // The one added minute makes the count run out at the end and not a minute early, and max holds
  // it at zero afterwards. With 90000 seconds left this gives 1501 minutes, which the next line
  // splits into 1 day, 1 hour and 1 minute.
  const int minutes = std::max(0, engine::to_int((end - device.unix_time) / 60 + 1));
  return {minutes / (24 * 60), minutes / 60 % 24, minutes % 60};
}

// A picture, a name and a line; gives the row, for a button to follow.
kit::Ui offer_row(kit::Ui place, std::string_view sprite, Tone tone, std::string_view name_code,
                  std::string_view line_code) {
  place.as_card().tile(sprite, tone);
  const kit::Ui lines = place.column("lines").grow().centered().gap(0);
  lines.caption(name_code, kit::kName);
  lines.caption(line_code, kit::kNote);
  return place;
}

}  // namespace

void ui_win_events_skin::Build(kit::Ui root) {
  const kit::Ui banner = kit::showcase(root.as_column().gap(6), events->currency->icon, tone);
  banner.help_button("tutorial_events").at(At::top_left, 6, 6);
  root.caption(events->name, kit::kTitle.centered());

  const kit::Ui status = root.row("status").height(20).pad(4, 0);
  text_date = status.label("time_left", kit::kBody.in(kit::kMuted)).grow();
  text_currency = status.label("balance", kit::kName.sized(14));
  cells = kit::list_of<ui_win_events_skin_cell>(root.row("skins").centered());
  // The button is made without a label, as the price is filled in by Refresh_UI.
  button_potion = offer_row(root.child("potion"), "potion", Tone::purple, "cur_potion", "events_potion_info")
                      .price_button("buy_potion", "", [this] { Click_potion(); });
}

void ui_win_events_skin::Refresh_UI() {
  const CurNumPair price{events->currency, POTION_EVENTS_PRICE};
  cells->Use_withList(events->skins());
  button_potion->show(price.price_toStringFormat(true), wallet().Can_Use(price));
  text_date->set_code("events_date", time_left(*events));
  text_currency->set_text(events->currency->quad() + ' ' + balance_text(events->currency));
}

void ui_win_events_skin::Click_potion() const {
  const CurNumPair price{events->currency, POTION_EVENTS_PRICE};
  // Holds its own copy of the price, because it can run after Click_potion has returned, once the
  // player has answered.
  const auto buy = [price] {
    // The balance and the room for a potion are tested when the player agrees, as both may have
    // changed since the question was put. Both tests stand before Use, so that nobody pays for a
    // potion that can't be added.
    if (!wallet().Can_Use(price)) return refuse("alert_no_currency");
    if (!wallet().potion().Can_Add(1)) return refuse("alert_max_potion_consume");

    wallet().Use(price);
    wallet().potion().Add(1, kWorldOrigin, true);
    Refresher::UI.raise();
  };
  confirm("warning_buy", buy, {price.price_toStringFormat(true)});
}

void ui_win_events_002::Build(kit::Ui root) {
  button_skin = offer_row(root, skin_exam->icon(), Tone::gold, skin_exam->name, "events_gift_info")
                    .text_button("gift", "claim", Tone::green, [this] { Click_Skin(); })
                    .width(kit::kPriceWidth);
}

// Owning the skin is the only sign that the gift has been taken, so a player who got the skin in
// another way can't claim the potions either.
void ui_win_events_002::Refresh_UI() { button_skin->interactable = !player::ins->skin->owns(skin_exam); }

void ui_win_events_002::Click_Skin() const {
  // Repeats the button's condition, so that a click that arrives before the button is redrawn
  // can't give the potions twice.
  if (player::ins->skin->owns(skin_exam)) return;
  // Comes before the skin is added. If it came after, a player without room for the potions would
  // own the skin, and the gift would count as taken with the potions lost.
  if (!wallet().potion().Can_Add(kPotions)) return refuse("alert_max_potion_consume");

  const engine::Vec3 from = kit::point_of(button_skin->node());
  player::ins->skin->Add(skin_exam, from, false);
  wallet().potion().Add(kPotions, from, false);
  Refresher::UI.raise();
}

// Build reads the event's currency and name straight away, so a template has to fill in the event
// before the view is built.
ENGINE_COMPONENT(ui_win_events_skin) {
  type.field("events", &ui_win_events_skin::events).field("tone", &ui_win_events_skin::tone);
}

ENGINE_COMPONENT(ui_win_events_002) { type.field("skin_exam", &ui_win_events_002::skin_exam); }

}  // namespace reeflark
