/*
 * Keeps a column of notice rows, each paired with a test that says whether it is due. Build
 * registers the rows through add_row, or add_notice where a plain button will do. Each redraw runs
 * the tests, shows or hides the rows and fits the list to the number left. The connect button also
 * has a cooldown, started by its click and counted down in late_update.
 */
#include "ui/hud/side/ui_side_notice.h"

#include <fmt/core.h>

#include "online/addon.h"
#include "online/addon_url.h"
#include "online/addon_www.h"
#include "player/player_mail.h"
#include "player/player_quest_group.h"
#include "player/player_record.h"
#include "player/player_ship.h"
#include "player/player_www.h"
#include "player/shortcuts.h"
#include "ui/hud/side/notice_buttons.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {
namespace {

using hud::RewardsTab;

constexpr float kRowsInView = 5;
constexpr float kConnectCooltime = 10;

// These tests are stored with their rows and run again at every redraw, so they should stay quick
// and change nothing.
bool update_offered() { return addon::ins->www->updateState() != addon_www::UpdateState::none; }
bool disconnected() { return !addon::ins->www->isConnected(); }
bool event_running() { return addon::ins->www->events_skin() != nullptr; }
bool mail_waiting() { return !player::ins->mail->list.empty(); }
bool story_finished() { return player::ins->quest_group->Has_completedGroup(); }
bool record_reached() { return player::ins->record->Has_Can_reward(); }
bool video_offered() { return player::ins->www->Can_Get_Ads(); }
bool not_yet_shared() { return player::ins->sharestate != player::share_state::shared; }

// Both are needed: some trace in the wallet, and a base rank that has reached amber_need_rank.
bool on_a_legends_trail() { return wallet().trace().num > 0 && base_rank() >= balance().amber_need_rank; }

kit::Action rewards(RewardsTab tab) {
  return [tab] { hud::open_rewards(tab); };
}

}  // namespace

void ui_side_notice::Build(kit::Ui root) {
  // Must come before the first add_row, which hangs its row on list->rows.
  list.emplace(root, kit::kSidePitch, kRowsInView);

  add_notice("update", "up", update_offered, Need_Version).badge();
  // This badge is kept because Refresh_UI shows it only from CLEAR_RANK on. The other badges in
  // this column are left as built and come and go with their rows.
  img_parallel_isDone = add_notice("way_home", "dimension", away_from_base, Click_parallel).badge();
  // A row made by add_row holds a view of its own. The test decides whether the row shows, and the
  // view looks after what is in it.
  add_row("legend_row", on_a_legends_trail).node().add<ui_side_legend>();
  add_notice("mail", "mail", mail_waiting, rewards(RewardsTab::mail)).badge();
  add_notice("stories", "book", story_finished, rewards(RewardsTab::quests)).badge();
  add_notice("records", "cup", record_reached, rewards(RewardsTab::records)).badge();
  add_row("shop_row", player_www::connected).node().add<ui_side_shop>();
  add_row("event_row", event_running).node().add<ui_side_event>();
  add_row("video_row", video_offered).node().add<ui_side_ads>();
  button_connect = add_notice("connect", "globe", disconnected, [this] { Click_Connect(); });
  add_notice("share", "share", not_yet_shared, hud::opener("win_share"));
}

kit::Ui ui_side_notice::add_row(std::string_view name, std::function<bool()> due) {
  const kit::Ui row = list->rows.child(name).height(kit::kSidePitch);
  notices.push_back({row, std::move(due)});
  return row;
}

kit::Made<ui_button> ui_side_notice::add_notice(std::string_view name, std::string_view sprite,
                                                std::function<bool()> due, kit::Action on_click) {
  // The row and the button get separate names: "mail" sits in "mail_row", and its caption is still
  // looked up as "hud_mail".
  return notice_button(add_row(fmt::format("{}_row", name), std::move(due)), name, sprite, std::move(on_click));
}

void ui_side_notice::Refresh_UI() {
  int shown = 0;
  for (const Notice& notice : notices) {
    kit::show(notice.row, notice.due());
    // Counts the state just set by kit::show, so due() runs once per row and the count matches
    // what is on view.
    shown += notice.row->active_self();
  }
  list->fit(shown);
  kit::show(img_parallel_isDone, player::ins->character->rank() >= player_dimension::CLEAR_RANK);
}

// The count may stop a little below zero, as when 0.01 is left and a frame takes 0.016, so the
// button opens at zero or less.
void ui_side_notice::late_update() {
  if (cooltime > 0) cooltime -= engine::delta_time();
  button_connect->interactable = cooltime <= 0;
}

// The cooldown starts with the press and does not wait to learn whether the connection succeeded.
void ui_side_notice::Click_Connect() {
  addon::ins->www->Connect(true, true);
  cooltime = kConnectCooltime;
}

void ui_side_notice::Need_Version() {
  ui::ins->warning->Add("warning_addon_www_version", "continue", "cancel", [] { addon::ins->url->Open_Market(); });
}

void ui_side_notice::Click_parallel() { player::ins->ship->Portal(player::ins->dimension->solid_other_dimension()); }

}  // namespace reeflark
