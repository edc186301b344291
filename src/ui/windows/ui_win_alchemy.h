/*
 * Declares a window that knows nothing of the recipe: its caller supplies both the reward formula
 * and the action to run.
 */
#pragma once

#include "data/value_pairs.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// Asks how many potions to pour into the cauldron.
class ui_win_alchemy : public ui_win_base {
 public:
  using Calculator = std::function<std::vector<CurNumPair>(int potions)>;

  // Must not be negative, because std::clamp uses it as the upper bound with 0 as the lower.
  int potion_max = 50;

  void Open(std::function<void(int potions)> on_agree, Calculator calculator);

 private:
  void Build(kit::Ui root) override;
  int potions() const;
  void OnSlider_potion();
  void OnClick_play();

  std::function<void(int)> action;
  Calculator reward_calculator;
  engine::Slider* slider_potion = nullptr;
  ui_button* button_play = nullptr;
  HyperText* text_num = nullptr;
  engine::Image* img_reward = nullptr;
  HyperText* text_reward = nullptr;
};

}  // namespace reeflark
