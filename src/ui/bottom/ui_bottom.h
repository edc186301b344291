#pragma once

#include "ui/kit/view.h"

namespace reeflark {

class ui_button_selectable;

// One button of the bottom bar. While its page is locked it shows a padlock and the rank that opens it.
struct bottom_tab {
  bottom_tab() = default;
  bottom_tab(kit::Ui place, std::string_view sprite, int page);

  // The caption is shown while the currency is unlocked.
  void show(const std::string& caption, std::string_view currency) const;

  ui_button_selectable* button = nullptr;
  HyperText* text = nullptr;
};

class ui_bottom_button_gold : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  bottom_tab tab_;
  HyperText* img_noice = nullptr;
};

class ui_bottom_button_skill : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  bottom_tab tab_;
  HyperText* text_skill_mana = nullptr;
  HyperText* img_noice = nullptr;
};

// The row of tabs along the bottom of the screen.
class ui_bottom : public ui_view {
 public:
  // In the order of the tabs and of their pages.
  enum Page { gold, skill, inven, mastery, gem, amber, dimension };

  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  bottom_tab button_inven, button_mastery, button_gem, button_amber, button_dimension;
  engine::Node* icon_harbor = nullptr;
  engine::Node* icon_invenFull = nullptr;
};

// Shows the place's own panels while any page is open.
class ui_bottom_sub : public engine::Component {
 public:
  std::vector<engine::Node*> panels;

  void late_update() override;
};

}  // namespace reeflark
