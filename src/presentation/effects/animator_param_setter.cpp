/*
 * Each set stores its value and starts a routine that writes the whole remembered map to the
 * animator, so a key's last value wins.
 */
#include "presentation/effects/animator_param_setter.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(Animator_paramSetter) {}

void Animator_paramSetter::Set_float(const std::string& key, float value) {
  remembered_[key] = value;
  start_routine(IE_Apply());
}

engine::Routine Animator_paramSetter::IE_Apply() {
  co_await engine::end_of_frame();
  auto* animator = node().get<engine::Animator>();
  // The values stay in remembered_ for a later run.
  if (!animator) co_return;
  for (const auto& [key, value] : remembered_) animator->set_float(key, value);
}

}  // namespace reeflark
