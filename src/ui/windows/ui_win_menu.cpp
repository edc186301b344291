/*
 * Builds a window of tiles that open other windows, with the player's rank, play time and bonus
 * factors above them. Build comes first: it makes the labels and fills entries_ through add, which
 * pairs each tile with plain function tests. Refresh_UI runs those tests again at every call to
 * show or hide tiles and badges, so no answer is stored here that could go stale. Refresh_Sec
 * rewrites the play time alone.
 */
#include "ui/windows/ui_win_menu.h"

#include <fmt/core.h>

#include "online/addon.h"
#include "online/addon_www.h"
#include "player/player_mail.h"
#include "player/player_quest_group.h"
#include "player/player_record.h"
#include "player/player_time.h"
#include "player/player_www.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

bool rewards_wait() {
  const player& me = *player::ins;
  return !me.mail->list.empty() || me.quest_group->Has_completedGroup() || me.record->Has_Can_reward();
}

bool daily_gift_waits() { return player::ins->www->can_daily_reward() || player::ins->www->can_daily_vip_reward(); }
bool event_runs() { return addon::ins->www->events_skin() != nullptr; }
bool not_shared() { return player::ins->sharestate != player::share_state::shared; }

// Below 1000 the pattern keeps at most two decimals, so 1.5 ends in "×1.5"; from 1000 upwards
// bigNum_toString writes the number instead.
std::string factor_text(std::string_view sprite, float factor) {
  const std::string digits = factor < 1000 ? format_text("{0:0.##}", {factor}) : stringFormat::bigNum_toString(factor);
  return fmt::format("{} ×{}", stringFormat::get_quad(sprite), digits);
}

}  // namespace

void ui_win_menu::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("win_menu", "menu", 0).gap(7);
  Build_Skipper(body.card("skipper").height(56));

  // add puts its tiles into grid_ and dereferences it, so it must be set before the first call.
  grid_ = body.grid("entries", 5, 64);
  add("rewards", "book", child("win_rewards"), nullptr, rewards_wait);
  add("skin", "skin_hat", child("win_skin"));
  // The fourth argument decides whether the tile is shown and the fifth whether its badge is. A
  // null test means a tile that is always shown, or a badge that never is.
  add("shop", "shop", child("win_shop"), player_www::connected, daily_gift_waits);
  add("currency", "gem", child("win_currency"));
  add("events", "calendar", child("win_events"), event_runs);
  add("tutorial", "journal", child("win_tutorial"));
  add("profile", "cloud", child("win_profile"));
  add("setting", "gear", child("win_setting"));
  add("share", "share", child("win_share"), not_shared);
  add("credit", "heart", child("win_credit"));
}

void ui_win_menu::Build_Skipper(kit::Ui row) {
  row.tile("angler", Tone::teal, 44);
  const kit::Ui who = row.column("who").grow().centered().gap(1);
  text_rank = who.label("rank", kit::kName);
  text_playtime = who.label("playtime", kit::kNote);
  const kit::Ui bonuses = row.column("bonuses").width(70).centered().gap(2);
  text_exp = bonuses.label("exp", kit::kBody);
  text_gold = bonuses.label("gold", kit::kBody);
}

void ui_win_menu::add(std::string_view name, std::string_view sprite, kit::Action on_click, Test shown, Test has_news) {
  const kit::Ui tile =
      kit::Ui(*grid_).child(fmt::format("open_{}", name)).plate(Look::card).as_button(std::move(on_click));
  tile.icon(sprite, 36).at(At::top, 0, 7);
  tile.caption(fmt::format("menu_{}", name), kit::kBody.sized(10).centered()).bottom(14, 6, 3);
  // Tiles without a has_news test get a badge too; Refresh_UI keeps it hidden.
  entries_.push_back({tile, tile.badge(), shown, has_news});
}

kit::Action ui_win_menu::child(std::string window) {
  // The name is captured by value, because the action runs on a later click, when the parameter no
  // longer exists.
  return [this, window] { Open_Child(window); };
}

void ui_win_menu::Refresh_UI() {
  for (const Entry& entry : entries_) {
    kit::show(entry.tile, !entry.shown || entry.shown());
    kit::show(entry.badge, entry.has_news && entry.has_news());
  }
  text_rank->set_code("menu_skipper", {player::ins->character->rank(), player::ins->character->lv()});
  text_exp->set_text(factor_text("stat_exp", player::ins->status.exp_mult()));
  text_gold->set_text(factor_text("gold", player::ins->status.gold_mult()));
  // Ends with the play time, so that a full refresh fills all four labels.
  Refresh_Sec();
}

void ui_win_menu::Refresh_Sec() {
  text_playtime->set_code("menu_playtime", {stringFormat::sec_toTime(player::ins->time->passed, false)});
}

}  // namespace reeflark
