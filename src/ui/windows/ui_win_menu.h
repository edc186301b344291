#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// The way to every window that has no place of its own in the world.
class ui_win_menu : public ui_win_base {
 public:
  void Refresh_UI() override;
  void Refresh_Sec() override;

 private:
  using Test = bool (*)();

  struct Entry {
    engine::Node* tile;
    engine::Node* badge;
    Test shown;
    Test has_news;
  };

  void Build(kit::Ui root) override;
  void Build_Skipper(kit::Ui row);
  // The tile is named "open_<name>" and captioned "menu_<name>".
  void add(std::string_view name, std::string_view sprite, kit::Action on_click, Test shown = nullptr,
           Test has_news = nullptr);
  kit::Action child(std::string window);

  engine::Node* grid_ = nullptr;
  std::vector<Entry> entries_;
  HyperText* text_rank = nullptr;
  HyperText* text_playtime = nullptr;
  HyperText* text_exp = nullptr;
  HyperText* text_gold = nullptr;
};

}  // namespace reeflark
