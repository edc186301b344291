#pragma once

#include "ui/kit/builder.h"

namespace reeflark {

class player_craft_element;

// The recipe of the place where the ship lies, or null.
player_craft_element* craft_here();
// A bobbing mark on the corner of whatever the bag can give something to.
engine::Node* hand_in_arrow(kit::Ui cell);
// A small panel that rests on top of the open page and is as high as its content; gives the column inside.
kit::Ui sub_panel(kit::Ui place);

}  // namespace reeflark
