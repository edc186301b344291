#pragma once

#include "core/build_options.h"
#include "core/hub.h"

namespace reeflark {

// The first hub of the game scene: carries the build options and runs the start-up sequence.
class Main : public Hub<Main> {
 public:
  explicit Main(const BuildHelper_Asset& options) : BuildOptions(options) {}

  const BuildHelper_Asset BuildOptions;
  bool ch_check_done = false;

  void start() override;
  engine::Routine CH_Check();
  void IOS_PopupAdTracking() {}

 private:
  engine::Routine IE_Start();
};

}  // namespace reeflark
