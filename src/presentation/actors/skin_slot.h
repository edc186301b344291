#pragma once

#include "presentation/actors/skin_model.h"

namespace engine {
class Model;
}

namespace reeflark {

// Where the angler or the pet wears one skin. The skin's model goes under this node, and its "_sub" material, if any,
// repaints the wearer.
class skin_slot : public engine::Component {
 public:
  data_skin::Type type = data_skin::Type::hat;
  std::vector<engine::Handle<engine::Model>> painted;
  skin_model model;

  // Brings every slot at or below the node in line with the player's selection.
  static void dress(engine::Node& wearer);
};

}  // namespace reeflark
