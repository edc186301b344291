#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The story lines that have begun. One at a time unfolds into its quests.
class ui_win_rewards_quest : public ui_view {
 public:
  using Group = const data_quest_group_element*;

  // None until the tab has first been opened.
  static inline engine::Handle<ui_win_rewards_quest> ins;

  Group group_selected = nullptr;

  // The open group closes.
  void Open_group(Group group_target);
  // Whether the group's row is the first of a run of its type.
  bool starts_section(Group group) const;

  void Refresh_UI() override;
  void Refresh_Target_UI(const data_quest_element* quest);
  void on_disable() override;

 private:
  void Build(kit::Ui root) override;

  // A group that begins while the tab is open joins at the end, so that no row moves under a finger.
  std::vector<Group> groups_;
  kit::List<Group> pool_group;
  HyperText* text_status = nullptr;
  engine::Node* panel_empty = nullptr;
};

}  // namespace reeflark
