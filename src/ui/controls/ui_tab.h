#pragma once

#include "ui/kit/builder.h"

namespace reeflark {

// A group of pages inside a window. The open page's button is the disabled one.
class ui_tab : public engine::Component {
 public:
  engine::Node* parent_page = nullptr;
  engine::Node* parent_button = nullptr;
  bool allowSwitchOff = false;
  int page_now = 0;

  const std::vector<engine::Node*>& tab_pages() const { return parent_page->children(); }
  std::vector<ui_button*> tab_buttons() const;
  int element_num() const;

  // For laying out: a page is a column, and a tab's button may take a badge.
  kit::Ui page(int no) const { return *tab_pages().at(no); }
  kit::Ui tab(int no) const { return *parent_button->children().at(no); }

  void Open_Page(int no);
  void Close_All() { Open_Page(-1); }

  void wake() override;
};

}  // namespace reeflark
