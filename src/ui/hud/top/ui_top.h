#pragma once

#include "ui/kit/kit.h"

namespace reeflark {

// The bar along the top: rank, place, counters and the menu.
class ui_top : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* counter_amber = nullptr;
  engine::Node* counter_mastery = nullptr;
};

// The rank shield; it opens the rewards.
class ui_top_character : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Image* img_shield = nullptr;
  HyperText* text_rank = nullptr;
  HyperText* text_parallel = nullptr;
  engine::Node* img_new = nullptr;
};

}  // namespace reeflark
