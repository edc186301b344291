#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace reeflark {

// The legend that sings bubbles at the angler.
class prefab_fish_legend_mermaid : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Node> trans_pos;
  std::string prefab_projectile;

  // Starts one attack, unless one is under way.
  void WaitAndAttack();

 private:
  engine::Routine IE_WaitAndAttack();
  void blow_bubble() const;

  engine::RoutineHandle cor;
};

class prefab_fish_legend_mermaid_face : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> texture_faces;  // one small model for each expression

  void Change_Face(int no);
};

// A bubble: it floats out, then homes in on the angler, unless it is tapped first.
class prefab_fish_legend_mermaid_prj : public engine::Component {
 public:
  std::string onExplodeParticle;  // an effect of anim_particle's
  engine::Vec3 randomPos{0};
  bool reached = false;
  bool destroy_ = false;

  void OnPointerClick() { destroy_ = true; }

  void update() override;

 private:
  void float_out();
  void home_in();
  void vanish();
};

}  // namespace reeflark
