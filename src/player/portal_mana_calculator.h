#pragma once

#include "data/data_fwd.h"
#include "engine/base/math.h"

namespace reeflark {

// What a portal jump costs: never more than a full bar of mana.
struct PortalManaCalculator {
  static int Get_Portal_needMana(const data_place_element* to);
  // The distance is the ship's own; `from`, which may be null, only decides whether the jump is free.
  static int Get_Portal_needMana(const data_place_element* from, const data_place_element* to);
  static int Get_Portal_needMana(engine::Vec2 to);
  static int Get_Portal_needMana(engine::Vec2 from, engine::Vec2 to);
  static int Get_Portal_needMana_For_Dimension_Switch() { return 0; }
};

}  // namespace reeflark
