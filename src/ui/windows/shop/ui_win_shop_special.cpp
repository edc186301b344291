/*
 * Lays out the special shop: two daily gifts, a store of skins, and rows for a buff, potions and a
 * loyalty skin. What can be claimed, and when, is kept by player_www, which the window reaches
 * through rewards(); the window itself holds the controls that Build made. Clicks are passed on to
 * player_www with the button's place on screen where a gift is given. Refresh_UI covers the gifts
 * and the store, while the three rows below are views with a refresh of their own.
 */
#include "ui/windows/shop/ui_win_shop_special.h"

#include <fmt/format.h>

#include "online/addon.h"
#include "online/addon_www.h"
#include "player/player_www.h"
#include "player/shortcuts.h"
#include "ui/controls/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/skin_card.h"

namespace reeflark {
namespace {

player_www& rewards() { return *player::ins->www; }

// Puts all the amounts of a gift on one line, two spaces apart. An empty gift gives an empty text.
std::string contents_text(const std::vector<CurNumPair>& gift) {
  std::vector<std::string> amounts;
  for (const CurNumPair& pair : gift) amounts.push_back(pair.toStringFormat(true));
  return fmt::format("{}", fmt::join(amounts, "  "));
}

}  // namespace

void ui_win_shop_special::Build(kit::Ui /*root*/) {
  // The window's content goes into the body that Frame returns, which is why root is unused.
  const kit::Ui body = Frame("menu_shop", "shop", 0).gap(6);
  const kit::Ui gifts = body.grid("gifts", 2, 112).gap(6);
  daily_ = add_gift(gifts, "daily", "gift", [this] { Click_Daily_Reward(); });
  vip_ = add_gift(gifts, "daily_vip", "vip", [this] { Click_Daily_Reward_Vip(); });
  Build_Store(body.column("store"));
  // These rows copy what they are given, so a later change to offers doesn't reach them.
  body.add<ui_win_shop_special_buff>("buff", offers.buff);
  body.add<ui_win_shop_special_potions>("potions", offers.potions_pay, offers.potions_get);
  body.add<ui_win_shop_special_vip_skin>("loyalty", offers.skins);
}

// The name serves for several things at once: daily makes the node daily_gift, the title code
// shop_daily and the name of the button. Another gift therefore needs a text under its own shop_
// code.
ui_win_shop_special::Gift ui_win_shop_special::add_gift(kit::Ui row, std::string_view name, std::string_view sprite,
                                                        kit::Action claim) {
  const kit::Ui card = row.column(fmt::format("{}_gift", name)).plate(Look::card).pad(7, 6).gap(2).centered();
  const kit::Ui header = card.row("header").height(38);
  header.icon(sprite, 36);
  const kit::Ui lines = header.column("lines").grow().centered().gap(0);
  lines.caption(fmt::format("shop_{}", name), kit::kName);

  Gift gift;
  gift.text_note = lines.label("note", kit::kNote.sized(8.5F));
  gift.text_contents = card.label("contents", kit::kBody.centered()).height(22);
  gift.button = card.text_button(name, "claim", Tone::green, std::move(claim)).height(32);
  gift.img_done = card.icon("check", 24).at(At::top_right, -4, -5);
  return gift;
}

void ui_win_shop_special::Build_Store(kit::Ui section) {
  // Kept so that Refresh_UI can hide the header and the shelves together.
  obj_store = section;
  const kit::Ui header = section.row("header").height(26).pad(3, 0, 0, 0).gap(8);
  header.caption("shop_store", kit::kName).grow();
  kit::counter(header, "cur_diamond", 66);
  // The window doesn't disable this button while the wait runs, so it is up to store_refill what
  // an early click does.
  const kit::Ui refill =
      header.button("refill", Tone::blue, [] { rewards().store_refill(); }).size(104, 26).pad(5, 0, 6, 2);
  refill.icon("refresh", 15);
  text_store_refill = refill.label("time", kit::kButtonText.sized(10)).grow();
  // The grid gets STORE_MAX as its number of columns, so that a full store fits in one row.
  button_store_skins = kit::list_of<skin_for_sale>(section.grid("shelves", player_www::STORE_MAX, skin_card::kHeight));
}

void ui_win_shop_special::Click_Daily_Reward() const {
  rewards().Get_daily_reward(kit::point_of(daily_.button->node()), false);
}

void ui_win_shop_special::Click_Daily_Reward_Vip() const {
  rewards().Get_daily_vip_reward(kit::point_of(vip_.button->node()), false);
}

void ui_win_shop_special::Refresh_UI() {
  Refresh_Gifts();
  // Without a skin to sell the whole section disappears, and the next line then saves the work of
  // filling shelves that nobody sees.
  kit::show(obj_store, !rewards().Get_store_skin_target().empty());
  if (obj_store->active_self()) Refresh_Store();
}

void ui_win_shop_special::Refresh_Gifts() {
  const int today = addon::ins->www->date();
  daily_.text_note->set_code("shop_daily_buff");
  daily_.text_contents->set_text(contents_text(rewards().daily_reward));
  daily_.button->interactable = rewards().can_daily_reward();
  // The tick goes by the stored date and the button by can_daily_reward, so the two are set apart.
  // If today is 120, a stored 120 shows the tick and 119 doesn't.
  kit::show(daily_.img_done, rewards().daily_date >= today);

  const player_currency_element& days = wallet().vip();
  // Only the note depends on the days left. The contents are set either way, so that a player
  // without any days still sees what the gift holds.
  if (days.num > 0) {
    vip_.text_note->set_code("win_shop_special_vip_left", {days.toStringFormat(false)});
  } else {
    vip_.text_note->set_code("win_shop_special_vip_none");
  }
  vip_.text_contents->set_text(contents_text(rewards().daily_vip_reward));
  vip_.button->interactable = rewards().can_daily_vip_reward();
  kit::show(vip_.img_done, rewards().daily_vip_date >= today);
}

void ui_win_shop_special::Refresh_Store() {
  button_store_skins->Use_withList(rewards().skin_store);
  const double wait = stringFormat::Ceil_Seconds(rewards().store_time_next() - player_www::server_time(), 60);
  // A wait of zero or less means that the refill is due, and the label says so. Otherwise it shows
  // the time left.
  if (wait <= 0) return text_store_refill->set_code("win_shop_special_store_refill");
  text_store_refill->set_code("win_shop_special_store_refill_time",
                              {stringFormat::sec_toTime_short(wait, false, 2, true)});
}

}  // namespace reeflark
