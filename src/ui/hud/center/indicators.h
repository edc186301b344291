#pragma once

#include "data/data_fwd.h"
#include "ui/kit/kit.h"

// The small signs of what is running now. Each sits in a row and takes no room while it is off.
namespace reeflark {

// A boss, or a charged field's fish, is waiting at this place.
class ui_center_placeState : public ui_view {
 public:
  void Refresh_UI() override;
  // A charge ripens without any change of state to announce it.
  void Refresh_Sec() override { Refresh_UI(); }

 private:
  void Build(kit::Ui root) override;

  engine::Image* img_placeState = nullptr;
};

class ui_center_rampage : public ui_view {
 public:
  void Refresh_UI() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* panel = nullptr;
  engine::Image* img_rampage = nullptr;
  HyperText* text_rampage = nullptr;
};

class ui_center_skill : public ui_view {
 public:
  explicit ui_center_skill(const data_skill_element* shown) : skill(shown) {}

  void update() override;

 private:
  void Build(kit::Ui root) override;

  const data_skill_element* skill;
  engine::Node* icon_skill = nullptr;
  engine::Image* bar_skill = nullptr;
  engine::Node* img_boost = nullptr;
};

class ui_center_skill_buff : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* panel = nullptr;
};

// How near the balloon relic is to its next pop.
class ui_side_autoBalloon : public ui_view {
 public:
  void On_Activated();
  void Refresh_UI() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;

  kit::PopIn* panel = nullptr;
  engine::Image* img_fill = nullptr;
};

}  // namespace reeflark
