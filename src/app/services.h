#pragma once

#include "app/application.h"

namespace reeflark {

// Puts something behind each outside service: what services.json names, or else a local stand-in.
void provide_services(engine::World& world, const Launch& launch);

}  // namespace reeflark
