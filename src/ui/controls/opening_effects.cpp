/*
 * Two opening effects: one holds a scroll view at position 1 while its popup animates, the other
 * fades a group in and then removes itself.
 */
#include "ui/controls/opening_effects.h"

#include "engine/scene/world.h"

namespace reeflark {

void ui_scrollrect_position_snapper::on_enable() {
  scrollRect_ = node().get_in_parents<engine::ScrollView>();
  popup_animator_ = node().get_in_parents<kit::PopIn>();
}

void ui_scrollrect_position_snapper::update() {
  if (scrollRect_ && popup_animator_ && popup_animator_->playing()) scrollRect_->set_position(1);
}

void LazyLoadAlphaAnimation::Attatch_Script(engine::Group& canvas, float target_alpha) {
  canvas.node().add<LazyLoadAlphaAnimation>(canvas, target_alpha);
}

void LazyLoadAlphaAnimation::on_disable() {
  // Switching the node off in mid-fade lands on the target, so the group is not left half
  // transparent.
  canvas_.alpha = target_alpha_;
  destroy();
}

void LazyLoadAlphaAnimation::update() {
  const float progress = animate_time_count_ / animate_time;
  // Clamped, because a long frame can carry progress past 1.
  canvas_.alpha = target_alpha_ * engine::clamp01(progress);
  if (progress >= 1) destroy();
  animate_time_count_ += engine::delta_time();
}

}  // namespace reeflark
