/*
 * Builds the side buttons for the legend, the shop, the running event and the reward videos. Each
 * view reads the player's or the server's state on refresh and shows or hides its marks to match.
 * Clicks check the state again for themselves, since it can change between a refresh and a tap.
 * The views for legend, shop and event also give their node to ui_effect.
 */
#include "ui/hud/side/notice_buttons.h"

#include <fmt/core.h>

#include "core/main_hub.h"
#include "core/string_format.h"
#include "data/data_currency.h"
#include "data/data_events.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "platform/ads/addon_ads.h"
#include "player/feedback.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "player/player_www.h"
#include "player/shortcuts.h"
#include "ui/hud/hud_parts.h"
#include "ui/ui.h"
#include "ui/ui_effect.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"
#include "ui/ui_win_base.h"

namespace reeflark {
namespace {

using Ads_Type = player_www::Ads_Type;

constexpr int kBuffSeconds = 1200;

// Decides both whether a button shows and whether its click goes through, so the two cannot
// disagree on the rule.
bool video_due(Ads_Type type) { return !addon::ins->ads->showing && player::ins->www->Can_Get_Ads(type); }

void offer_video(Ads_Type type, int reward, std::string question, TextArgs details) {
  if (!video_due(type)) return;
  // A full potion stock turns down both offers, the buff as well as the potion.
  if (wallet().potion().isFull()) return refuse("alert_max_potion_consume");

  const auto watch = [type, reward] {
    // The cooldown starts as soon as the player agrees, before the video is shown. The reward
    // waits for the callback handed to Show.
    player::ins->www->Set_Ads_Cooltime(type);
    addon::ins->ads->Show([type, reward] { player::ins->www->Get_Ads(type, reward); }, true, true);
  };
  ui::ins->warning->Add(std::move(question), "continue", "cancel", watch, std::move(details));
}

}  // namespace

kit::Made<ui_button> notice_button(kit::Ui row, std::string_view name, std::string_view sprite, kit::Action on_click) {
  // The name serves twice: shop names the node and also gives the text code hud_shop.
  return row.side_button(name, sprite, fmt::format("hud_{}", name), std::move(on_click)).at(At::top, 0, 5);
}

void ui_side_legend::Build(kit::Ui root) {
  const auto button = notice_button(root, "legend", "trace", Click).plate(Look::round, Tone::purple);
  img_fill = button.ring("trail", kit::kSun, kit::kSideButton - 3).at(At::center, 0, 0.5F);
  text_rate = button.label("rate", kit::kNote.light().centered()).size(32, 12).at(At::center, 0, -4);
  icon_upgrade = button.icon("essence", 14).at(At::top_left, -4, -3);
  CanUpgrade = button.icon("up", 14).at(At::top_left, -4, -3);
  icon_new = button.badge();
  ui::ins->effect->pos_trace = node();
}

void ui_side_legend::Refresh_UI() {
  player_place& places = *player::ins->place;
  const player_currency_element& trace = wallet().trace();
  const bool found = places.place_legend() != nullptr;
  img_fill->fill_amount = static_cast<float>(hud::share(trace.num, trace.element->max));
  kit::show(icon_new, found);
  kit::show(icon_upgrade, found && places.place_legend_upgrade);
  kit::show(CanUpgrade, found && places.legend_canUpgrade());
  // The rate and the marks take turns: the rate counts up to a legend, and once one is found only
  // the marks matter.
  kit::show(text_rate, !found);
  text_rate->set_text(fmt::format("{}%", engine::to_int(trace.num)));
}

// Three cases: without a legend the click is refused, at the legend's place it upgrades, and
// anywhere else it asks before moving the ship there.
void ui_side_legend::Click() {
  const data_place_element* legend = player::ins->place->place_legend();
  if (!legend) return refuse("alert_legend_notyet");
  if (player::ins->ship->place() == legend) return player::ins->place->Upgrade_Legend();
  ui::ins->warning->Add("warning_legend", "move", "cancel", [legend] { player::ins->ship->Set_Place(legend); });
}

void ui_side_shop::Build(kit::Ui root) {
  icon_daily_new = notice_button(root, "shop", "gift", [] { kit::show(ui::ins->window->shop, true); }).badge().hidden();
  ui::ins->effect->pos_shop = node();
}

void ui_side_shop::Refresh_UI() {
  // Tester builds leave the badge hidden, as Build made it.
  if (Main::ins->BuildOptions.TesterMod) return;
  kit::show(icon_daily_new, player::ins->www->can_daily_reward() || player::ins->www->can_daily_vip_reward());
}

// Registers OnClick under a text name, so a change to the method's name has to keep that text in
// mind.
ENGINE_COMPONENT(ui_side_event) { type.method("OnClick", &ui_side_event::OnClick); }

void ui_side_event::Build(kit::Ui /*root*/) { ui::ins->effect->pos_event = node(); }

void ui_side_event::OnClick() { ui::ins->window->Open("win_events"); }

void ui_side_event::Refresh_UI() {
  const data_events_element* running = addon::ins->www->events_skin();
  // Stores the running event and stops if it is the same as before, so the button is not built
  // anew at each refresh.
  if (std::exchange(events, running) == running) return;

  // The old button goes before the new one comes, so two events never stand side by side. When no
  // event runs, the pointer returns to null.
  if (button) button->destroy();
  button = running ? engine::instantiate(running->prefab_button(), node()) : nullptr;
}

void ui_side_ads::Build(kit::Ui root) {
  panel_buff = notice_button(root, "video_buff", "buff", OnClick_Buff);
  panel_potion = notice_button(root, "video_potion", "potion", OnClick_Potion);
  for (ui_button* panel : {panel_buff, panel_potion})
    kit::Ui(panel->node()).icon("video", 15).at(At::top_right, -4, -4);
}

void ui_side_ads::Refresh_UI() {
  const bool buff_due = video_due(Ads_Type::buff);
  kit::show(panel_buff, buff_due);
  // One offer at a time: the potion shows only while no buff is due.
  kit::show(panel_potion, !buff_due && video_due(Ads_Type::potion));
}

void ui_side_ads::OnClick_Buff() {
  // The same constant sets the reward and fills in the question, so the promised time matches what
  // is passed on as the reward.
  offer_video(Ads_Type::buff, kBuffSeconds, "warning_ads_buff",
              {stringFormat::sec_toTime_short(kBuffSeconds, true, 2, true)});
}

void ui_side_ads::OnClick_Potion() { offer_video(Ads_Type::potion, 1, "warning_ads_potion", {}); }

}  // namespace reeflark
