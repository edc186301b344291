#pragma once

#include "world/places/special/prefab_place_special.h"

namespace reeflark {

// The exchange's sign: the rate at which the bag's next sale turns into mastery, or the wait until then.
class prefab_place_special_002 : public prefab_place_special {
 public:
  engine::Handle<HyperText> text_time;
  engine::Handle<HyperText> text_ready;

  void Refresh_Sec() override;
};

}  // namespace reeflark
