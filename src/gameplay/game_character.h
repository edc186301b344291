#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// What the angler carries from catch to catch without saving it: the rampage streak and the autofight switch.
class game_character : public engine::Component {
 public:
  static constexpr float RAMPAGE_TIME = 180;

  // An unanswered bite starts a fight instead of failing.
  bool autofight = false;

  int rampage_lv() const { return rampage_lv_; }
  float rampage_time() const { return rampage_time_; }
  bool autofight_enabled() const;

  void Add_rampage();
  void Set_autofight(bool on);
  void Refresher_Init();

  void wake() override;
  void update() override;

 private:
  int rampage_lv_ = 0;
  float rampage_time_ = 0;
};

}  // namespace reeflark
