#pragma once

#include <string>

namespace reeflark {

// The phone's other apps. A world service; on its own it knows of none.
class InstalledApps {
 public:
  virtual ~InstalledApps() = default;

  // False when the package is not installed. Throws when it is, but does not start.
  virtual bool launch(const std::string& /*package_id*/) { return false; }
};

}  // namespace reeflark
