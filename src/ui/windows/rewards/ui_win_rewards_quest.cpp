/*
 * Lists the story groups that have begun and unfolds the selected one into a row for each of its
 * quests. The tab holds the selection and the order of the groups, and the group rows ask it for
 * both through its static handle. A click on a group row changes the selection or claims the
 * reward, then raises Refresher::UI so that the rows are drawn from the new state. Disabling the
 * tab forgets both the selection and the gathered groups.
 */
#include "ui/windows/rewards/ui_win_rewards_quest.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/data_quest.h"
#include "data/data_quest_group_element.h"
#include "player/entry_lists.h"
#include "player/player.h"
#include "player/player_quest_group.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using Group = ui_win_rewards_quest::Group;

class ui_win_rewards_quest_group_cell : public ui_cell<const data_quest_element*> {
  void Build(kit::Ui root) override {
    button = root.as_row().height(24).pad(7, 0).as_button([this] { OnClick_quest(); });
    img_state = root.icon("", 15);
    ui_quest_name = root.label("name", kit::kBody).grow();
  }

  void Refresh_UI() override {
    using enum data_quest_element::Status;
    const data_quest_element::Status status = Data()->currentStatus();
    node().name = Data()->name;
    button->interactable = status != Hidden;
    kit::Ui(node()).plate(status == Hidden ? Look::well : Look::card);
    img_state->sprite = status == Hidden ? "" : status == Done ? "check" : "quest";
    ui_quest_name->set_text(status == Hidden ? "???" : Data()->display_name());
    ui_quest_name->color = status == Hidden ? kit::kMuted : kit::kInk;
  }

  void OnClick_quest() const { ui::ins->popup->Add_Quest(Data(), ui_popup::State::none); }

  ui_button* button = nullptr;
  engine::Image* img_state = nullptr;
  HyperText* ui_quest_name = nullptr;
};

class ui_win_rewards_quest_group : public ui_cell<Group> {
  // Works only after the tab's Build has set ins. The rows are made by the tab's own list, so it
  // is set by the time they ask.
  ui_win_rewards_quest& tab() const { return *ui_win_rewards_quest::ins; }

  void Build(kit::Ui root) override {
    text_section = root.as_column().gap(3).label("section", kit::kBody.in(kit::kMuted)).height(15);
    text_section->padding.x = 4;

    const kit::Ui row = root.card("unfold").as_button([this] { OnClick_ShowQuest(); });
    img_isOpened = row.icon("", 16);
    const kit::Ui lines = row.column("lines").grow().centered().gap(3);
    text_title = lines.label("title", kit::kName);
    bar_progress = lines.bar("progress", Tone::teal, 8);
    text_progress = row.label("count", kit::kName.centered()).width(kit::kPriceWidth);
    button_reward = row.price_button("claim", "claim", [this] { OnClick_GroupReward(); });

    quest_cells_parent = root.column("quests").pad(16, 0, 8, 3).gap(3);
    pool_quest = kit::list_of<ui_win_rewards_quest_group_cell>(*quest_cells_parent);
  }

  void Refresh_UI() override {
    using enum data_quest_group_element::Status;
    const data_quest_group_element::Status status = Data()->currentStatus();
    const int completed = Data()->completed_child_quest_count();
    const int total = Data()->total_child_quest_count();
    const std::string progress = fmt::format("( {} / {} )", completed, total);

    node().name = Data()->name;
    text_section->set_code(fmt::format("story_kind_{}", engine::enum_name(Data()->type)));
    // Each row carries a heading but shows it only where the type changes: for groups of types A,
    // A, B, the first and the third row show theirs.
    kit::show(text_section, tab().starts_section(Data()));
    text_title->set_code(Data()->name);
    // The casts come before the division, as whole numbers would give 0 until the last quest is
    // done. Three of four quests fill the bar to 0.75.
    bar_progress->set_value(static_cast<float>(completed) / static_cast<float>(total));
    // The count and the claim button take turns. Completed shows the button and hides the count;
    // with any other status the count is back, in green for Done.
    text_progress->set_text(status == Done ? fmt::format("<style=green>{}</style>", progress) : progress);
    kit::show(text_progress, status != Completed);
    button_reward->show(Data()->quest_group_reward.toStringFormat(true), true);
    kit::show(button_reward, status == Completed);

    const bool open = tab().group_selected == Data();
    // Stays empty for a folded group, which leaves its list without rows. Only the open group
    // searches all the quests for those whose parent it is.
    data_quest::Quests quests;
    if (open) {
      std::ranges::copy_if(data::ins->quest->quest_list(), std::back_inserter(quests),
                           [this](const data_quest_element* quest) { return quest->parent_group == Data(); });
    }
    img_isOpened->sprite = open ? "arrow_down" : "arrow_right";
    kit::show(quest_cells_parent, open);
    pool_quest->Use_withList(quests);
  }

  void OnClick_ShowQuest() const { tab().Open_group(Data()); }

  void OnClick_GroupReward() const {
    // The reward is claimed before the refresh is raised, so that the redraw finds the group's new
    // status and the button's place is read while it still shows.
    player::ins->quest_group->Finish_Quest_Group(Data(), kit::point_of(button_reward->node()));
    Refresher::UI.raise();
  }

  HyperText* text_section = nullptr;
  engine::Image* img_isOpened = nullptr;
  HyperText* text_title = nullptr;
  HyperText* text_progress = nullptr;
  kit::Bar* bar_progress = nullptr;
  kit::PriceButton* button_reward = nullptr;
  engine::Node* quest_cells_parent = nullptr;
  kit::List<const data_quest_element*> pool_quest;
};

}  // namespace

void ui_win_rewards_quest::Build(kit::Ui root) {
  // Comes first, because the group rows reach the tab through this handle.
  ins = this;
  pool_group = kit::list_of<ui_win_rewards_quest_group>(root.scroll().gap(4));
  text_status = root.label("bonus", kit::kBody.in(kit::kGain).centered()).height(16);
  panel_empty = root.empty_state("journal", "stories_empty");
}

void ui_win_rewards_quest::Open_group(Group group_target) {
  // A click on the open group passes the group that is already selected, and so folds it. Any
  // other group replaces the selection, which is why two are never open together.
  group_selected = group_target == group_selected ? nullptr : group_target;
  Refresher::UI.raise();
}

bool ui_win_rewards_quest::starts_section(Group group) const {
  // The test for the first row must stay on the left: it keeps std::prev from stepping back from
  // the beginning. The answer depends on the order in groups_, so a group should be in there
  // before its row asks.
  const auto row = std::ranges::find(groups_, group);
  return row == groups_.begin() || (*std::prev(row))->type != group->type;
}

void ui_win_rewards_quest::Refresh_UI() {
  // Groups are only added here. One that is already listed isn't asked again whether it is
  // activated, and keeps its row until the tab is disabled.
  for (const Group group : data::ins->quest->quest_group_list) {
    if (!contains(groups_, group) && group->isActivated()) groups_.push_back(group);
  }
  pool_group->Use_withList(groups_);
  kit::show(panel_empty, groups_.empty());
  // The sum is a fraction and the text wants a percentage: 0.05 is passed on as 5.
  text_status->set_code("questgroup_status", {player::ins->quest_group->Get_Buff_Stat_Sum() * 100});
}

void ui_win_rewards_quest::Refresh_Target_UI(const data_quest_element* quest) {
  // The quest's group may have no row, for example when it hasn't been gathered yet, and then
  // there is nothing to update.
  if (auto* row = pool_group->Get_Element(quest->parent_group)) row->Instantiate();
}

void ui_win_rewards_quest::on_disable() {
  ui_view::on_disable();
  // The next refresh gathers the groups afresh in the order of quest_group_list, so one that had
  // joined at the end moves to its regular place.
  group_selected = nullptr;
  groups_.clear();
}

}  // namespace reeflark
