#pragma once

#include "ui/bottom/ui_bottom_page.h"

namespace reeflark {

// Mana and potions, the timed skills, and the buff that can be bought.
class ui_bottom_page_skill : public ui_bottom_page {
 public:
  void Refresh_UI() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;

  kit::Bar* bar_mana = nullptr;
  HyperText* text_potion = nullptr;
};

}  // namespace reeflark
