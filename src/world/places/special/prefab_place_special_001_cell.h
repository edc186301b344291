#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace reeflark {

// One hole of the mole game.
class prefab_place_special_001_cell : public engine::Component {
 public:
  static constexpr int kPenaltyType = 0;

  engine::Handle<engine::Animator> myAnim;
  int type = 0;

  // Occupied, until the figure has gone all the way down.
  bool isPlaying() const { return isPlaying_; }
  // Its figure is up and has not been hit yet.
  bool can_be_hit() const { return show_.running(); }

  void Play(int figure_type);
  void Stop();
  void Click();
  void Anim_isPlaying_false();

 private:
  engine::Routine IE_Show();

  bool isPlaying_ = false;
  engine::RoutineHandle show_;
};

}  // namespace reeflark
