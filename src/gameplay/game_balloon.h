#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace reeflark {

// The bonus balloon that drifts over the boat with gold or mana until it is popped or leaves.
// It is the root of the template Prefab/balloon, and moves along x only.
class game_balloon : public engine::Component {
 public:
  enum class State { gold, mana, disabled };

  static constexpr float COOLTIME = 40;
  static constexpr float TIME_ROAM = 60;

  float speed = 0.5F;
  float pos_start = 0;
  float pos_end = 0;
  float pos_roam_min = 0;
  float pos_roam_max = 0;
  engine::Handle<engine::Node> myCollider;          // the press area: active while the balloon can be popped
  engine::Handle<engine::Animator> myAnim;          // bool "activated"
  std::vector<engine::Handle<engine::Node>> icons;  // one look for each State
  engine::Handle<engine::Node> pos_effect;

  engine::Vec3 pos_target{0};
  float cooltime_auto = 0;  // at 1, the balloon relic pops the balloon
  engine::Event<> OnAutoActivated;
  bool pause = false;  // no new balloon appears meanwhile, and one in the air hurries away

  State state_now() const { return state_now_; }
  void set_state_now(State value);

  void Reward();
  void Reset();
  // One frame's drift, at `pace` times its speed; true on arrival.
  bool MoveTo(float pace = 1);
  void Set_Icon(State state);
  void Refresh_init();

  void wake() override;
  void update() override;

 private:
  engine::Routine IE_Play();
  engine::Routine roam();
  engine::Routine leave();
  void pay_gold(float mult, engine::Vec3 from);
  bool flying() const { return state_now_ != State::disabled; }

  engine::RoutineHandle cycle_;
  State state_now_ = State::disabled;
};

}  // namespace reeflark
