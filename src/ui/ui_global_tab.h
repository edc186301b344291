#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reeflark {

class ui_button_selectable;

// The bottom bar's tab group: the pages are the children of one node, the buttons lie under another.
class ui_global_tab : public engine::Component {
 public:
  engine::Node* parent_page = nullptr;
  engine::Node* parent_button = nullptr;
  bool allowSwitchOff = true;

  const std::vector<engine::Node*>& tab_pages();
  const std::vector<ui_button_selectable*>& tab_buttons();
  int element_num();
  int page_opened();  // -1 when none is open

  void Open_Page(int no);
  void Close_All();

  void wake() override;

 private:
  std::vector<engine::Node*> tab_pages_;
  std::vector<ui_button_selectable*> tab_buttons_;
};

}  // namespace reeflark
