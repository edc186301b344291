#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

// A tutorial: each child of its template is the picture of one page.
class ui_popup_tutorial : public popup_view {
 public:
  void Open(const std::string& tutorial);
  void Open_Rank_Reached(int reached_rank);
  void Open_Page(int no);
  void Next() { Open_Page(page_now + 1); }
  void Before() { Open_Page(page_now - 1); }

 private:
  void Build(kit::Ui root) override;

  std::string code;
  int page_now = 0;
  engine::Handle<engine::Node> instance;
  engine::Node* Content = nullptr;
  engine::Node* button_next = nullptr;
  engine::Node* button_close = nullptr;
  engine::Node* corner_close = nullptr;
  ui_button* button_before = nullptr;
  HyperText* text_title = nullptr;
  HyperText* text_info = nullptr;
  HyperText* text_page = nullptr;
};

}  // namespace reeflark
