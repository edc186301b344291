#pragma once

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "engine/json/json.h"

namespace reeflark {

// The platform's app events and analytics. Every answer comes on a later frame, and only while `owner` lives.
class Analytics {
 public:
  enum class Dependencies { available, disabled, missing, outdated };

  virtual ~Analytics() = default;

  // `game_shown` is told when the service's own overlay covers or uncovers the game.
  virtual void start_app_events(const engine::Object& owner, std::function<void()> done,
                                std::function<void(bool)> game_shown) = 0;
  virtual bool app_events_started() const = 0;
  virtual void activate_app() = 0;
  virtual void app_event(const std::string& name, const engine::Json& parameters) = 0;

  virtual void check_dependencies(const engine::Object& owner, std::function<void(Dependencies)> done) = 0;
  virtual void set_collecting(bool on) = 0;
  virtual void custom_event(const std::string& name, const engine::Json& parameters) = 0;
};

}  // namespace reeflark
