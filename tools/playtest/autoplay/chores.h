#pragma once

#include "data/data_fwd.h"
#include "playtest/autoplay/finger.h"

// What an attentive player does between bites. Each is false when there was nothing to do.
namespace reeflark::playtest {

// Dialogs, popups, windows and the map: anything that lies over the sea.
bool clear_the_screen(Finger& finger);
void close_page(Finger& finger);

bool pop_balloon(Finger& finger);
bool claim_quest(Finger& finger);
bool upgrade_gear(Finger& finger);
bool charge_skill(Finger& finger);
bool learn_mastery(Finger& finger);

// Whatever the place where the ship rests is for: selling, a game, a monument, the dream door.
void visit(Finger& finger, const data_place_element& place);

// The monument whose next level is cheapest, if the wallet can pay for it.
const data_place_element* monument_to_raise();

}  // namespace reeflark::playtest
