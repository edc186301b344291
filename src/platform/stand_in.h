#pragma once

#include <functional>

#include "engine/scene/world.h"

// What the local stand-ins for a phone's services have in common.
namespace reeflark {

// The stand-in behind its interface, put there now unless it already is. A test sets its fields to script it.
template <class Local>
Local& stand_in() {
  using Interface = typename Local::Interface;
  if constexpr (std::is_default_constructible_v<Local>) {
    if (!engine::world().find_service<Interface>()) return engine::world().provide<Interface, Local>();
  }
  return dynamic_cast<Local&>(engine::service<Interface>());
}

// Calls back at the start of the next frame, unless the owner is gone by then.
void answer_later(const engine::Object& owner, std::function<void()> answer);

}  // namespace reeflark
