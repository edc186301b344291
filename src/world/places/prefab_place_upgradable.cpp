/*
 * Holds the steps that upgradable places share: testing the cap and the balance, asking the
 * question, and writing a price or a padlock into the same text. The subclasses decide the order
 * and do the upgrade itself.
 */
#include "world/places/prefab_place_upgradable.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "data/data_place.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "player/player_place.h"
#include "ui/controls/hyper_text.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {

// A level above the present maximum counts as capped too.
bool prefab_place_upgradable::at_cap() const { return myPlace().lv >= place->upgrade_manager.lv_max_now(); }

bool prefab_place_upgradable::affordable() const { return player::ins->currency->Can_Use(myPlace().Upgrade_need()); }

void prefab_place_upgradable::ask_to_upgrade() {
  // This price only fills the question. Nothing is reserved, so Upgrade has to test the balance
  // again when the player agrees.
  const CurNumPair price = myPlace().Upgrade_need();
  const auto agree = [self = engine::Handle(this)] {
    if (self) self->Upgrade();
  };
  ui::ins->warning->Add("warning_place_upgrade", "continue", "cancel", agree,
                        TextArgs{price.price_toStringFormat(true),
                                 player::ins->currency->get_currency(price.currency).toStringFormat(true)});
}

void prefab_place_upgradable::show_price(const data_currency_element& currency, std::string_view amount) {
  text_price->set_text(fmt::format("{} ×{}", currency.quad(), amount));
}

void prefab_place_upgradable::show_padlock() { text_price->set_text(stringFormat::get_quad("locked")); }

}  // namespace reeflark
