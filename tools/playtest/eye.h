#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"

// What a player would see on the interface, without drawing it.
namespace reeflark::playtest {

// In drawing order; leaves out those that are empty, faded out or scrolled away.
std::vector<const engine::Label*> visible_labels();
// With or without its markup.
bool text_visible(std::string_view part);

// One line for each: a missing text, sprite or letter, raw markup, text that overflows, and a control or text that is
// off screen or a control that another covers. What lies behind a window or a page is not held against it.
std::vector<std::string> layout_faults();

}  // namespace reeflark::playtest
