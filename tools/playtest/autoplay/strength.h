#pragma once

#include "data/data_fwd.h"

// What a player can work out from the gauge and the gear page.
namespace reeflark::playtest {

// The damage that they expect to deal in a fight of this length, as a multiple of the fish's life.
double odds_against(const data_fish_element& fish, int lv);

// The longest cast, 0..1, whose fish they can all land.
float best_charge();

}  // namespace reeflark::playtest
