#pragma once

#include "data/data_fwd.h"
#include "playtest/autoplay/finger.h"

namespace reeflark::playtest {

// Sets the ship on the next leg of the quickest way there, by sail and free portals. False when it already is.
bool steer_for(Finger& finger, const data_place_element& goal);

}  // namespace reeflark::playtest
