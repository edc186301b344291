// For the first moments in which something is shown.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/kit/parts.h"

namespace reeflark {

// Holds the scroll view on its node at its start while the window around it is still popping in.
class ui_scrollrect_position_snapper : public engine::Component {
 public:
  void on_enable() override;
  void update() override;

 private:
  engine::Handle<engine::ScrollView> scrollRect_;
  engine::Handle<kit::PopIn> popup_animator_;
};

// Fades a group in once and removes itself. Hidden half-way, it shows the group whole, so that nothing stays faded.
class LazyLoadAlphaAnimation : public engine::Component {
 public:
  static constexpr float animate_time = 0.3F;

  LazyLoadAlphaAnimation(engine::Group& canvas, float target_alpha) : canvas_(canvas), target_alpha_(target_alpha) {}

  static void Attatch_Script(engine::Group& canvas, float target_alpha);

  void start() override { canvas_.alpha = 0; }
  void update() override;
  void on_disable() override;

 private:
  engine::Group& canvas_;
  float target_alpha_;
  float animate_time_count_ = 0;
};

}  // namespace reeflark
