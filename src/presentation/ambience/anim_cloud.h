#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace reeflark {

// Sends clouds drifting along a lane, faster while the haste skill runs.
class anim_cloud : public engine::Component {
 public:
  std::vector<std::string> prefabs;
  engine::Vec3 pos_start{0}, pos_end{0};
  float term_min = 1, term_max = 1;
  float speed = 1;
  engine::Color color;

  void start() override;
  void update() override;

 private:
  struct Cloud {
    engine::Handle<engine::Node> node;
    int type;
  };

  float random_term() const;
  int next_type();
  void launch(float x);

  float time = 0;
  int type_last = -1;
  std::vector<Cloud> clouds_;  // the inactive ones are parked
  engine::Color tinted_;
};

}  // namespace reeflark
