#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace reeflark {

// A small fish that swims about, winds itself up and rams the angler, unless it is tapped away first.
class place_field_045_fish_object : public engine::Component {
 public:
  enum class state { swim, prepare_attack, attack_player, attack_cancelled };

  std::vector<engine::Handle<engine::Node>> meshes;  // one look for each kind, nose toward +z
  engine::Handle<engine::Node> move_target;
  engine::Handle<engine::Node> look_target;
  float speed = 2;
  float refresh_target_count_max = 4;
  float total_rotation_amount = 1080;
  int touch_counts_to_explode = 1;
  state cur_state = state::swim;

  void initialize(int type, engine::Vec3 fish_spawn_pos, engine::Node& box);
  void onTouched();
  void force_attack_cancelled() { cur_state = state::attack_cancelled; }

  void update() override;

 private:
  void swim();
  void spin();
  void ram();
  void pick_target();
  void face(engine::Vec3 point);
  void set_touchable(bool touchable);

  engine::Handle<engine::Node> fish_float_box;
  float refresh_target_count = 0;
  float current_rotation_amount = 0;
  int touch_count = 0;
};

}  // namespace reeflark
