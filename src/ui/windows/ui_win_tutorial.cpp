/*
 * Lists the tutorials that are visible in the menu, sorted under a heading for each group. The
 * window finds the group numbers and hands them to one pool; each group cell then picks its own
 * entries and hands them to a pool of tutorial cells. Clicking such a cell opens its tutorial as a
 * popup.
 */
#include "ui/windows/ui_win_tutorial.h"

#include <fmt/core.h>

#include <set>

#include "data/data.h"
#include "data/data_tutorial.h"
#include "ui/controls/opening_effects.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using Tutorial = const data_tutorial_element*;

class ui_win_tutorial_cell : public ui_cell<Tutorial> {
  void Build(kit::Ui root) override {
    // Data() is read at the click and not here, so the cell opens the entry it holds at that
    // moment.
    img_icon = root.as_card().as_button([this] { ui::ins->popup->Add_tutorial(Data()->name); }).icon("", 25);
    text_title = root.label("title", kit::kBody).grow();
  }

  void Refresh_UI() override {
    node().name = Data()->name;
    img_icon->sprite = Data()->icon;
    text_title->set_code(Data()->name);
  }

  engine::Image* img_icon = nullptr;
  HyperText* text_title = nullptr;
};

class ui_win_tutorial_group : public ui_cell<int> {
  void Build(kit::Ui root) override {
    text_title = root.as_column().gap(3).label("title", kit::kName.in(kit::kMuted));
    text_title->padding.x = 4;
    pool = kit::list_of<ui_win_tutorial_cell>(root.grid("entries", 2, 35).gap(4));
  }

  void Refresh_UI() override {
    std::vector<Tutorial> entries = data::ins->tutorial->dic.values();
    // Filters a local list of pointers, so the shared tutorial data is left as it is. The
    // visibility test must agree with the one in ui_win_tutorial::Refresh_UI, or a heading could
    // stand over an empty grid.
    std::erase_if(entries, [this](Tutorial entry) { return entry->group != Data() || !entry->menu_visible(); });
    node().name = std::to_string(Data());
    // The number is padded to two digits: group 3 looks up "tutorialgroup_03".
    text_title->set_code(fmt::format("tutorialgroup_{:02}", Data()));
    pool->Use_withList(entries);
  }

  HyperText* text_title = nullptr;
  kit::List<Tutorial> pool;
};

}  // namespace

void ui_win_tutorial::Build(kit::Ui /*root*/) {
  listen = kit::Listen::never;
  const kit::Ui list = Frame("menu_tutorial", "help").scroll().gap(9);
  // The help always opens at its first topic.
  list.node().add<ui_scrollrect_position_snapper>();
  pool_group = kit::list_of<ui_win_tutorial_group>(list);
}

void ui_win_tutorial::Refresh_UI() {
  // The set drops duplicates and sorts upwards, so entries of groups 3, 1 and 3 give the headings
  // 1 and 3.
  std::set<int> groups;
  for (const Tutorial entry : data::ins->tutorial->dic) {
    if (entry->menu_visible()) groups.insert(entry->group);
  }
  pool_group->Use_withList({groups.begin(), groups.end()});
}

}  // namespace reeflark
