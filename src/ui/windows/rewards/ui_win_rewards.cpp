/*
 * Sets up a window of five tabs, puts one page component on each and keeps marks on three of the
 * tabs up to date.
 */
#include "ui/windows/rewards/ui_win_rewards.h"

#include "player/player.h"
#include "player/player_mail.h"
#include "player/player_quest_group.h"
#include "player/player_record.h"
#include "ui/controls/ui_tab.h"
#include "ui/kit/kit.h"
#include "ui/windows/rewards/ui_win_rewards_fish.h"
#include "ui/windows/rewards/ui_win_rewards_mail.h"
#include "ui/windows/rewards/ui_win_rewards_quest.h"
#include "ui/windows/rewards/ui_win_rewards_rank.h"
#include "ui/windows/rewards/ui_win_rewards_record.h"

namespace reeflark {

void ui_win_rewards::Build(kit::Ui /*root*/) {
  ui_tab* tabs = Frame("menu_rewards", "book", 500)
                     .tabs({"rewards_fish", "rewards_mail", "rewards_quest", "rewards_rank", "rewards_record"});
  // Pages and badges are addressed by position in the list of tabs above. Moving a tab there means
  // changing its numbers here too, or its content and mark land on another tab.
  tabs->page(0).node().add<ui_win_rewards_fish>();
  tabs->page(1).node().add<ui_win_rewards_mail>();
  tabs->page(2).node().add<ui_win_rewards_quest>();
  tabs->page(3).node().add<ui_win_rewards_rank>();
  tabs->page(4).node().add<ui_win_rewards_record>();
  icon_mail_new = tabs->tab(1).badge();
  icon_questgroup_new = tabs->tab(2).badge();
  icon_records_new = tabs->tab(4).badge();
}

// Mail is marked while the list holds anything at all; quest groups and records are marked when
// their own checks say so.
void ui_win_rewards::Refresh_UI() {
  kit::show(icon_mail_new, !player::ins->mail->list.empty());
  kit::show(icon_questgroup_new, player::ins->quest_group->Has_completedGroup());
  kit::show(icon_records_new, player::ins->record->Has_Can_reward());
}

}  // namespace reeflark
