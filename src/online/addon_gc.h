#pragma once

#include "engine/scene/component.h"

namespace reeflark {

class TolvarMemoryLogger;

// Every few minutes: saves the game and forgets the content that nothing uses.
class addon_gc : public engine::Component {
 public:
  static constexpr float TIME_REFRESH_MAX = 900;
  static constexpr float time_refresh_min = 300;

  engine::Handle<TolvarMemoryLogger> memoryLogger;
  int fish_num = 0;
  float time_now = 0;
  float time_min = 0;

  void GC();

  void update() override;

 private:
  engine::Routine IE_GC_With_Reports();
};

}  // namespace reeflark
