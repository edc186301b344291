/*
 * Reads the shop's settings and draws the rows that sell a buff, sell potions and give a skin for
 * days of daily gifts. The settings come from load, and each row takes its part through its
 * constructor and keeps a copy. Build makes a row's controls once; Refresh_UI fills in the texts
 * and prices and checks what the player can afford or has earned. The skin row counts on the order
 * that load gives the skins.
 */
#include "ui/windows/shop/shop_offers.h"

#include <algorithm>

#include "data/data_currency.h"
#include "data/loading/read_document.h"
#include "player/player_skin.h"
#include "player/player_www.h"
#include "player/shortcuts.h"
#include "ui/controls/ui_currency_exchange.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {

shop_settings shop_settings::load() {
  return read_document("SO/shop", [](const engine::Json& document) {
    shop_settings settings;
    read(document["buff"]["price"], settings.buff.price);
    engine::read(document["buff"]["time_buff"], settings.buff.time_buff);
    read(document["potions"]["pay"], settings.potions_pay);
    read(document["potions"]["get"], settings.potions_get);
    // The document has the skin as the key and its days as the value, while vip_skin holds the
    // days first.
    for (const auto& [skin, days] : document["skins"].members()) {
      settings.skins.push_back({engine::read_as<int>(days), engine::read_as<const data_skin_element*>(skin)});
    }
    // The shop row takes the first skin that isn't owned as the next one, which is right only in
    // ascending order of days. Skins that need equally many days keep the order in which they were
    // read.
    std::ranges::stable_sort(settings.skins, {}, &vip_skin::need_days);
    return settings;
  });
}

void ui_win_shop_special_buff::Build(kit::Ui root) {
  row = {root, "buff", Tone::gold};
  row.buy = kit::Ui(*row.controls).price_button("buy_buff", "", [this] {
    offer.ask(stringFormat::sec_toTime(offer.time_buff));
  });
}

void ui_win_shop_special_buff::Refresh_UI() {
  row.name->set_code("skill_buff");
  row.level->set_text(stringFormat::sec_toTime_short(offer.time_buff, true, 1, true));
  row.info->set_code("skill_buff_info");
  row.buy->show(offer.price.price_toStringFormat(true), wallet().Can_Use(offer.price));
}

void ui_win_shop_special_potions::Build(kit::Ui root) {
  row_ = {root, get_.currency->icon, Tone::purple};
  // The exchange doesn't exist yet. The action looks exchange_ up through this when it is clicked,
  // and by then the lines below have set it.
  buy_ = kit::Ui(*row_.controls).price_button("buy_potions", "", [this] { exchange_->Click_Button(); });
  // On the button, so that the potions fly from it.
  auto& exchange = buy_->node().add<ui_currency_exchange>(pay_, get_);
  exchange_ = &exchange;
  exchange.text_currency_from = buy_->price;
  exchange.text_currency_target = row_.level;
  exchange.img_currency_target = row_.icon;
}

void ui_win_shop_special_potions::Refresh_UI() {
  row_.name->set_code(get_.currency->name);
  row_.info->set_code("shop_potions_info");
  buy_->show(pay_.price_toStringFormat(true), wallet().Can_Use(pay_));
}

void ui_win_shop_special_vip_skin::Build(kit::Ui root) {
  // The row hides itself when no skin is left to earn. It has to go on listening while hidden, or
  // it couldn't show itself again.
  listen = kit::Listen::always;
  row = {root, "", Tone::purple};
  row.buy = kit::Ui(*row.controls).price_button("loyalty_skin", "", [this] { Click(); });
}

void ui_win_shop_special_vip_skin::Refresh_UI() {
  const auto next = std::ranges::find_if(skins, [](const auto& entry) { return !player::ins->skin->owns(entry.skin); });
  // Points into skins, which is const and so never moves its entries; the pointer stays good
  // between refreshes. With skins at 7, 14 and 28 days and only the first one owned, it points to
  // the one at 14.
  skin_target = next == skins.end() ? nullptr : &*next;
  kit::show(this, skin_target != nullptr);
  if (!skin_target) return;

  const int days = player::ins->www->daily_date_num;
  // Reaching the exact number is enough: 14 days earn a skin that needs 14. Until then the button
  // names the days needed and a click on it only opens the skin's popup.
  const bool earned = days >= skin_target->need_days;
  row.icon->sprite = skin_target->skin->icon();
  row.name->set_code(skin_target->skin->name);
  row.level->set_code("shop_free");
  row.info->set_code("win_shop_special_daily_done", {days});
  row.buy->tone = earned ? Tone::green : Tone::blue;
  row.buy->show(earned ? stringFormat::get_language("claim")
                       : stringFormat::get_language("win_shop_special_loyalty_days", {skin_target->need_days}),
                true);
}

void ui_win_shop_special_vip_skin::Click() {
  // There is no target before the first refresh or when every skin is owned.
  if (!skin_target) return;
  if (player::ins->www->daily_date_num < skin_target->need_days) {
    return ui::ins->popup->Add_Skin(skin_target->skin, ui_popup::SkinState::none);
  }
  player::ins->skin->Add(skin_target->skin, kit::point_of(row.buy->node()), false);
  // The refresh moves the row on to the next skin, or hides it after the last.
  Refresher::UI.raise();
}

}  // namespace reeflark
