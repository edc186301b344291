#pragma once

#include <vector>

#include "ui/kit/view.h"

namespace engine {
class Animator;
}

namespace reeflark {

// The ship's marker, with the dotted line to where it is sailing and the sonar's ring. It stands in the chart's origin.
class map_player : public ui_view {
 public:
  engine::Handle<engine::Node> marker;
  engine::Handle<engine::Node> hull;  // turns to face the way it sails
  engine::Handle<engine::Node> obj_moving;
  engine::Handle<engine::Node> transform_sonar;
  engine::Handle<engine::Node> img_reach;
  engine::Handle<engine::Animator> animator;
  // On a layer of its own, so that it runs under the place markers.
  engine::Node* myLine = nullptr;

  void Refresh_Sonar();
  void Refresh_UI() override;
  void late_update() override;

 private:
  void Build(kit::Ui root) override;
  void draw_line(engine::Vec2 from, engine::Vec2 to);

  std::vector<engine::Node*> dots_;
  const engine::Node* halo_ = nullptr;  // the widest part of the ship, which the names of places keep clear of
};

}  // namespace reeflark
