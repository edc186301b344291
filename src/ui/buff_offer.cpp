/*
 * Sells time on the buff after a confirmation.
 */
#include "ui/buff_offer.h"

#include "core/refresher.h"
#include "player/feedback.h"
#include "player/player_www.h"
#include "player/shortcuts.h"

namespace reeflark {

void BuffOffer::ask(const std::string& duration) const {
  // The offer is copied into the handler, which may run after this object is gone. Balance and
  // connection are checked on agreement, before payment.
  const auto buy = [*this] {
    if (!wallet().Can_Use(price)) return refuse("alert_no_currency");
    if (!player_www::connected()) return refuse("alert_www_notConnected");

    wallet().Use(price);
    player::ins->www->Add_Buff(time_buff);
    play_sfx("sfx_fx_skill");
    Refresher::UI.raise();
  };
  confirm("warning_shop_special_buff", buy, {price.price_toStringFormat(true), duration});
}

}  // namespace reeflark
