#pragma once

#include <string>

#include "engine/scene/node.h"

namespace reeflark {

// A falling shard: it costs a second when it reaches the deck, unless it is tapped first.
class prefab_fish_legend_essence_prj : public engine::Component {
 public:
  std::string onExplodeParticle;  // an effect of anim_particle's
  bool fired = false;
  engine::Vec2 fireSpeed{0};

  void Fire(engine::Vec2 speed);
  void onTouched();

  void wake() override;
  void update() override { onUpdate(); }

 protected:
  virtual void onUpdate();
  virtual void onExplode();

 private:
  void disarm();
  engine::Routine IE_Shrink();
};

// A harmless one that crosses the sky.
class prefab_fish_legend_essence_background_prj : public prefab_fish_legend_essence_prj {
 protected:
  void onUpdate() override;
};

}  // namespace reeflark
