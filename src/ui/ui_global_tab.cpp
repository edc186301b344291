/*
 * Pairs pages with buttons by their index and keeps at most one page open, looking both lists up
 * on first use and keeping them once they are not empty.
 */
#include "ui/ui_global_tab.h"

#include <algorithm>

#include "ui/controls/ui_button.h"

namespace reeflark {

void ui_global_tab::wake() { allowSwitchOff ? Close_All() : Open_Page(0); }

const std::vector<engine::Node*>& ui_global_tab::tab_pages() {
  if (tab_pages_.empty() && parent_page) tab_pages_ = parent_page->children();
  return tab_pages_;
}

const std::vector<ui_button_selectable*>& ui_global_tab::tab_buttons() {
  if (tab_buttons_.empty() && parent_button) tab_buttons_ = parent_button->all_in_children<ui_button_selectable>();
  return tab_buttons_;
}

// Counts complete pairs, so 5 pages and 4 buttons give 4. The call also fills both lists, which
// Open_Page and Close_All then index directly.
int ui_global_tab::element_num() { return static_cast<int>(std::min(tab_pages().size(), tab_buttons().size())); }

int ui_global_tab::page_opened() {
  const auto open = std::ranges::find_if(tab_pages(), &engine::Node::active_self);
  return open == tab_pages_.end() ? -1 : static_cast<int>(open - tab_pages_.begin());
}

void ui_global_tab::Open_Page(int no) {
  for (int i = 0; i < element_num(); ++i) {
    // With allowSwitchOff, asking for the page that is already open closes it.
    const bool shown = i == no && !(allowSwitchOff && tab_pages_[i]->active_self());
    tab_pages_[i]->set_active(shown);
    if (allowSwitchOff) {
      tab_buttons_[i]->selected = shown;
    } else {
      // Without switching off, the open page's button is disabled instead of marked.
      tab_buttons_[i]->interactable = !shown;
    }
  }
}

void ui_global_tab::Close_All() {
  for (int i = 0; i < element_num(); ++i) {
    tab_pages_[i]->set_active(false);
    tab_buttons_[i]->selected = false;
  }
}

}  // namespace reeflark
