#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

// What the fish that fight back have in common.
namespace reeflark {

// How near a missile must come to the angler to hit.
inline constexpr float kHitRange = 0.5F;

engine::Vec3 angler_position();

// The box is the node's unit cube, so its scale is its size.
engine::Vec3 random_point_in(const engine::Node& box);

// Covers this share of the remaining way in each second.
engine::Vec3 approach(engine::Vec3 from, engine::Vec3 to, float rate);

// One frame of a tapped missile's end. True once nothing is left of it.
bool shrink_away(engine::Node& node);

// Shows the one of several looks that has this index, or the nearest index that there is.
void show_only(const std::vector<engine::Handle<engine::Node>>& looks, int index);

// A legend's missile bursts, and costs a second if the fight is still on.
void burst_on_angler(const std::string& effect, engine::Vec3 position);

// Sets a trigger after a time that is drawn whenever its state is entered.
class attack_timer : public engine::StateHook {
 public:
  float nextAttackTimeOffsetMin = 0;
  float nextAttackTimeOffsetMax = 0;

  void on_state_enter(engine::Animator& animator, const engine::StateInfo& state) override;
  void on_state_update(engine::Animator& animator, const engine::StateInfo& state) override;

 protected:
  explicit attack_timer(std::string_view trigger) : trigger_(trigger) {}

 private:
  std::string_view trigger_;
  float nextAttackTime = 0;
  float nextAttackTimeCount = 0;
};

}  // namespace reeflark
