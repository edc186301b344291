/*
 * Opens one page of a group by activating it and disabling its button, matching pages to buttons
 * by index.
 */
#include "ui/controls/ui_tab.h"

#include <algorithm>

#include "ui/controls/ui_button.h"

namespace reeflark {

void ui_tab::wake() { Open_Page(allowSwitchOff ? -1 : 0); }

std::vector<ui_button*> ui_tab::tab_buttons() const {
  // Inactive buttons count too, or hiding one would shift the indices of those after it.
  return parent_button->all_in_children<ui_button>(engine::Inactive::include);
}

int ui_tab::element_num() const { return static_cast<int>(std::min(tab_pages().size(), tab_buttons().size())); }

void ui_tab::Open_Page(int no) {
  const int count = element_num();
  if (count <= 0) return;
  int target = std::clamp(no, allowSwitchOff ? -1 : 0, count);
  // Choosing the open page again closes it: with page 1 open, Open_Page(1) leaves none.
  if (allowSwitchOff && target == page_now) target = -1;

  const std::vector<ui_button*> buttons = tab_buttons();
  page_now = target;
  for (int i = 0; i < count; ++i) {
    tab_pages()[i]->set_active(i == target);
    buttons[i]->interactable = i != target;
  }
}

}  // namespace reeflark
