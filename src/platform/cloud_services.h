#pragma once

#include <optional>
#include <string>

#include "engine/scene/routine.h"

namespace reeflark {

// What start-up waits for before it talks to any server. A world service; on its own it has nothing to bring up.
class CloudServices {
 public:
  virtual ~CloudServices() = default;

  // Ends on a later frame, with `error` set if it failed.
  engine::Routine initialize(std::string environment_name);

  std::string environment;
  std::optional<std::string> error;

  // For tests: the error that initialising ends with.
  std::optional<std::string> fail_with;

 protected:
  // Asked once a frame; throws when the services cannot come up.
  virtual bool ready() { return true; }
};

}  // namespace reeflark
