/*
 * Shows the two amounts at start, asks on a click, and trades only once the player agrees. The
 * wallet is checked at that moment and not when the question is put, since it may change in
 * between.
 */
#include "ui/controls/ui_currency_exchange.h"

#include "data/data_currency.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_warning.h"

namespace reeflark {

void ui_currency_exchange::start() {
  if (text_currency_from) text_currency_from->set_text(currency_from.toStringFormat(true));
  if (img_currency_target) img_currency_target->sprite = currency_target.currency->icon;
  if (text_currency_target) text_currency_target->set_text(currency_target.toStringFormat(false));
}

void ui_currency_exchange::Click_Button() {
  // The window can outlive this component; the handle then turns the answer into nothing.
  const auto agree = [self = engine::Handle(this)] {
    if (self) self->exchange();
  };
  ui::ins->warning->Add("warning_buy_simple", "continue", "cancel", agree,
                        TextArgs{currency_from.toStringFormat(true), currency_target.toStringFormat(true)});
}

void ui_currency_exchange::exchange() const {
  player_currency& wallet = *player::ins->currency;
  // Both checks come before the first change, so a refused trade costs nothing.
  if (!wallet.Can_Use(currency_from)) return ui::ins->alert->alert("alert_no_currency", true);
  if (!wallet.Can_Add(currency_target)) return ui::ins->alert->alert("alert_max", true);

  wallet.Use(currency_from);
  wallet.Add(currency_target, kit::point_of(node()), false);
  // Raised last, so that listeners read the wallet after both changes.
  Refresher::UI.raise();
}

}  // namespace reeflark
