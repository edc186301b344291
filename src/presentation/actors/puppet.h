// The strings of the crew's figures: what clips alone cannot pose.
#pragma once

#include "engine/scene/node.h"

namespace engine {
class Model;
}

namespace reeflark {

// Bends whichever rod is worn below its node.
class fishing_rod : public engine::Component {
 public:
  float bend = 0;  // degrees at the tip

  engine::Vec3 tip();

  void late_update() override;

 private:
  engine::Model* model();

  engine::Handle<engine::Model> model_;
};

// An arm, modelled one unit long along +z, that reaches from its node to a sibling hand.
class puppet_arm : public engine::Component {
 public:
  engine::Handle<engine::Node> hand;

  void late_update() override;
};

// The drivers turn a figure right round, which would show its back. This undoes that and flips it over like a paper
// doll instead, so that its face stays in sight whichever way it goes.
class puppet_turn : public engine::Component {
 public:
  bool pinned = false;  // to the right, where the fish are

  void late_update() override;

 private:
  float side_ = 1;  // -1 is left
};

}  // namespace reeflark
