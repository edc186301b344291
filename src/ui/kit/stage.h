#pragma once

#include "ui/kit/builder.h"

namespace reeflark::kit {

// A coloured stage with slowly turning rays, for what is being celebrated.
Ui stage(const Ui& body, Tone tone, float height);
// The same, with a picture floating on it.
Ui showcase(const Ui& body, Text sprite, Tone tone);

}  // namespace reeflark::kit
