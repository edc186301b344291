#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// Asks for a review after a catch: a few times at most, and never again once the player has agreed.
class addon_review : public engine::Component {
 public:
  float time_term = 900;
  float time_left = 0;
  int num_max = 3;
  int num = 0;
  bool isloaded = false;

  void Show();
  void Refresh_init();

  void wake() override;
  void update() override;
  void on_pause(bool /*paused*/) override { Save(); }
  void on_quit() override { Save(); }

 private:
  void Save() const;
};

}  // namespace reeflark
