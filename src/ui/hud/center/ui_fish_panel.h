#pragma once

#include "ui/kit/kit.h"

namespace reeflark {

class game_fish_tracker;

// The hooked fish's portrait, name and life, with the fight's timer and the player's pace.
class ui_fish_panel : public ui_view {
 public:
  void on_enable() override;
  void update() override;

 protected:
  void Build(kit::Ui root) override;
  // When a fight begins, and in each of its frames.
  virtual void Refresh();
  virtual void draw_life() = 0;
  virtual double damage_dealt() const = 0;

  void show_name(int lv);
  void ease_life_bar(double target, float rate);

  kit::Bar* bar_fish_life = nullptr;
  HyperText* text_aside = nullptr;  // at the far end of the life bar
  engine::Image* icon_charge = nullptr;
  float life_shown = 0;

 private:
  void draw_time();

  engine::Image* img_fish = nullptr;
  kit::Plate* plate_fish_type = nullptr;
  HyperText* text_fish_type = nullptr;
  HyperText* text_fish_name = nullptr;
  HyperText* text_fish_life = nullptr;
  HyperText* text_time = nullptr;
  HyperText* text_tps = nullptr;
  HyperText* text_dps = nullptr;
  engine::Image* ring_time = nullptr;
  engine::Rect* bar_time = nullptr;
  kit::Bar* bar_tps = nullptr;
  float tps_shown = 0;
};

// For a fish with life: the bar empties, in the colour of the fish's level on the charge gauge.
class ui_fish_default : public ui_fish_panel {
 private:
  void Refresh() override;
  void draw_life() override;
  double damage_dealt() const override;

  float trail_ = 0;
};

// For a fish without: the bar fills again for each ten levels' worth of damage.
class ui_fish_infinite : public ui_fish_panel {
 protected:
  void draw_life() override;
  double damage_dealt() const override;
  virtual const game_fish_tracker& tracker() const;
};

class ui_fish_legend : public ui_fish_infinite {
 private:
  void draw_life() override;
  const game_fish_tracker& tracker() const override;
};

}  // namespace reeflark
