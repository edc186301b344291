#pragma once

#include <vector>

#include "world/places/special/prefab_place_special.h"

namespace reeflark {

// The wheel. It lands on the place's stored roll, so quitting in the middle of a spin cannot change the prize.
class prefab_place_special_000 : public prefab_place_special {
 public:
  engine::Handle<engine::Node> circle;
  engine::Handle<engine::Node> face;  // a canvas on the circle, where the scores are written
  float face_radius = 0;
  std::vector<int> scores;  // clockwise from the top
  float move_round_mult = 0;
  float move_speed_div = 1;
  float move_speed_min = 1;  // degrees a frame
  engine::Handle<HyperText> text_time;
  engine::Handle<engine::Node> button_spin;  // grey while it cannot spin, yet a tap still says why
  engine::Handle<engine::Animator> myAnim;

  bool isRunning() const { return spin_.running(); }
  int score_at(float angle) const;

  void Run();
  void Refresh_Sec() override;
  // A balloon would float in front of the wheel and hide where it stops.
  void on_enable() override;
  void on_disable() override;

 private:
  void Build(kit::Ui root) override;
  void Refresh_Initiate() override { spin_.stop(); }
  engine::Routine IE_Run(float target);

  engine::RoutineHandle spin_;
};

}  // namespace reeflark
